#pragma once
// The totals window: the balance sheet's two sides next to each other and
// the (fiscal) profit and loss account below them, every line a sub-question
// of a total with its amount. It reads the answers and changes nothing.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace zelvo::oltra {

class TVraag;

class TfrmTotalen : public QDialog {
  Q_OBJECT
public:
  explicit TfrmTotalen(QWidget* parent = nullptr);

  void SetTotaalBalansDebet(TVraag* vraag);
  void SetTotaalBalansCredit(TVraag* vraag);
  void SetTotaalVW(TVraag* vraag);
  TVraag* TotaalBalansDebet() const { return m_debet; }
  TVraag* TotaalBalansCredit() const { return m_credit; }
  TVraag* TotaalVW() const { return m_vw; }

  QWidget* pnlBalans() const { return m_pnlBalans; }
  QWidget* pnlVW() const { return m_pnlVW; }
  QFrame* bevScheiding() const { return m_bevScheiding; }
  QPushButton* btnOK() const { return m_btnOK; }

private:
  void BouwKolom(const TVraag* totaal, QWidget* paneel, bool metTekens, int top, int left);
  void PasHoogteAan();
  void zetScheiding();

  TVraag* m_debet = nullptr;
  TVraag* m_credit = nullptr;
  TVraag* m_vw = nullptr;
  QWidget* m_pnlBalans = nullptr;
  QWidget* m_pnlVW = nullptr;
  QFrame* m_bevScheiding = nullptr;
  QPushButton* m_btnOK = nullptr;
};

}  // namespace zelvo::oltra
