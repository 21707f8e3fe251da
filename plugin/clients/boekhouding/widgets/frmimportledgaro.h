#pragma once
// The dialog "Import vanuit boekhoudbestand": a bookkeeping file is chosen
// and checked against the open return (fiscal number, company name, book
// year, which amounts have a destination), and on request its amounts are
// written into the return's questions. The logic is TImportLedgaro's.
#include <QDialog>
#include <memory>

#include "plugin/clients/boekhouding/ledgaroimport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace zelvo::oltra {

class TfrmImportLedgaro : public QDialog {
  Q_OBJECT
public:
  // The return's question list (its host gives the book year) and client.
  TfrmImportLedgaro(TVraagLijst& lijst, const TKlant& klant, QWidget* parent = nullptr);
  ~TfrmImportLedgaro() override;

  QLineEdit* edtImportBestand() const { return m_edtBestand; }
  QCheckBox* chkInclVorigJaar() const { return m_chkVorigJaar; }
  QPushButton* btnStartControle() const { return m_btnControle; }
  QPushButton* btnStartImporteren() const { return m_btnImporteren; }
  QPushButton* btnAnnuleren() const { return m_btnAnnuleren; }
  QCheckBox* cbxOverruleOnjuistFiscaalNummer() const { return m_cbxOverrule; }
  QLabel* lblResultaat() const { return m_lblResultaat; }
  QWidget* pnlInner() const { return m_pnlInner; }
  QWidget* pnlFiscaalNummer() const { return m_stripFiscaal; }
  QWidget* pnlBedrijfsnaam() const { return m_stripNaam; }
  QWidget* pnlBoekjaar() const { return m_stripBoekjaar; }
  QLabel* lblFiscaalNummer() const { return m_lblFiscaal; }
  QLabel* lblBedrijfsnaam() const { return m_lblNaam; }
  QLabel* lblBoekjaar() const { return m_lblBoekjaar; }
  QLabel* lblVerwacht() const { return m_lblVerwacht; }
  QLabel* lblOnverwacht() const { return m_lblOnverwacht; }
  QTableWidget* grdOnverwacht() const { return m_grdOnverwacht; }

  void btnStartControleClick();
  void btnStartImporterenClick();

private:
  void edtImportBestandChange();
  void cbxOverruleOnjuistFiscaalNummerClick();
  void kiesBestand();

  TImportLedgaro m_import;
  QLineEdit* m_edtBestand = nullptr;
  QCheckBox* m_chkVorigJaar = nullptr;
  QPushButton *m_btnControle = nullptr, *m_btnImporteren = nullptr, *m_btnAnnuleren = nullptr;
  QCheckBox* m_cbxOverrule = nullptr;
  QLabel* m_lblResultaat = nullptr;
  QWidget* m_pnlInner = nullptr;
  QWidget *m_stripFiscaal = nullptr, *m_stripNaam = nullptr, *m_stripBoekjaar = nullptr;
  QLabel *m_lblFiscaal = nullptr, *m_lblNaam = nullptr, *m_lblBoekjaar = nullptr;
  QLabel *m_lblVerwacht = nullptr, *m_lblOnverwacht = nullptr;
  QTableWidget* m_grdOnverwacht = nullptr;
};

// Opens the dialog modally over the return form (through ui::dialogs(), so
// tests answer it by its caption); true when amounts were imported.
bool ToonImportLedgaro(TVraagLijst& lijst, const TKlant& klant, QWidget* parent);

}  // namespace zelvo::oltra
