#pragma once
// The list of tax offices, to pick the code of the client's tax office: Enter
// or a double click takes the chosen office's code into the client record, for
// the taxpayer or the partner by the main window's page shown. A click on the
// title of the code or place column orders the list by it. Made for one
// showing and freed after it.
#include <QDialog>

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class TDBGrid;

class TFrm_InspCodes : public QDialog {
  Q_OBJECT
public:
  TFrm_InspCodes(TDataModule1& dm, QWidget* hoofdvenster = nullptr);

  // The chosen row's code into INSPECTIECODE (main window on its taxpayer
  // page) or P_INSPECTIECODE (on its partner page), nothing on other pages;
  // the client record is posted either way, then the window closes.
  void KiesCode();
  // A click on a column title: CODE and WOONPLAATS order the list.
  void DBGrid1TitleClick(int column);

  TDBGrid* DBGrid1 = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TDataModule1& dm_;
};

}  // namespace zelvo::shell
