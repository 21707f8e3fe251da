#pragma once
// The dialog "Partner-kopie": the fiscal number and enterprise sequence
// number of the partner, and "&Kopie maken", which copies the open return's
// file to the partner's return file (KopieerNaarPartner).
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zelvo::oltra {

class TfrmPartnerIdem : public QDialog {
  Q_OBJECT
public:
  explicit TfrmPartnerIdem(QWidget* parent = nullptr);

  void SetAangifteBestandsnaam(const QString& naam);
  void SetNieuwFiscaalNr(int nr);
  void SetNieuwVolgnrOnderneming(int nr);
  void SetVanafLijktLeeg(bool leeg) { m_vanafLijktLeeg = leeg; }
  // Multi-user work: the partner's file is taken for the copy.
  void SetMultiUser(bool multiUser) { m_multiUser = multiUser; }

  QLineEdit* edtNieuwFiscaalNr() const { return m_edtFiscaalNr; }
  QLineEdit* edtNieuwVolgnr() const { return m_edtVolgnr; }
  QPushButton* btnKopieMaken() const { return m_btnKopie; }

  void btnKopieMakenClick();

private:
  void knopBijwerken();

  QString m_aangifteBestandsnaam;
  int m_nieuwFiscaalNr = 0;
  int m_nieuwVolgnr = 0;
  bool m_vanafLijktLeeg = false;
  bool m_multiUser = false;
  QLineEdit *m_edtFiscaalNr = nullptr, *m_edtVolgnr = nullptr;
  QPushButton* m_btnKopie = nullptr;
};

// Opens the dialog modally (through ui::dialogs(), so tests answer it by
// its caption) for the open return's file.
void ToonPartnerIdem(const QString& aangifteBestandsnaam, bool vanafLijktLeeg, bool multiUser, QWidget* parent);

}  // namespace zelvo::oltra
