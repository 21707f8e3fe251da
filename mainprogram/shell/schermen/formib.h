#pragma once
// The tax build-up screen: for the taxpayer and the fiscal partner, how the
// tax and premiums owed are built up from the taxable income of boxes I, II
// and III, with the box-I tax spread over the four brackets. Read-only; every
// amount but the bracket table is a field of the totals record.
#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QTabWidget;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TDBEdit;

class TFrm_IB : public QDialog {
  Q_OBJECT
public:
  // Takes `hoofdvenster`'s bounds; the module's totals records give the figures.
  TFrm_IB(TDataModule1& gegevens, QWidget* hoofdvenster = nullptr);

  void FormCreate();
  void FormShow();

  // One person's sheet.
  struct Blad {
    QWidget* sheet = nullptr;
    QFrame* kop = nullptr;  // header panel in the person's colour
    std::array<QLabel*, 4> tarief{}, inkomen{}, belasting{};
    QLabel* subtotaal = nullptr;
    QLabel* bronbelasting = nullptr;
  };
  QTabWidget* PageControl1 = nullptr;
  Blad BelP, Partner;
  QLabel* LabelAlgBelgComp = nullptr;
  QLabel* LabelAlgBelgCompBedrag = nullptr;
  QLabel* LabelBijzBelgComp = nullptr;
  QLabel* LabelBijzBelgCompBedrag = nullptr;

  bool partnerZichtbaar() const;
  // The edit of a field on a sheet (1 taxpayer, 2 partner); null when absent.
  TDBEdit* veld(int persoon, const QString& naam) const;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  Blad bouwBlad(int persoon);
  void vulSchijven(const Blad& blad, int persoon);

  TDataModule1& gegevens_;
  QWidget* hoofdvenster_;
  bool fiscaalPartner_ = false;
};

}  // namespace zelvo::shell
