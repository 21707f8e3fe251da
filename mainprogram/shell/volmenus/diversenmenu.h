#pragma once
// The miscellaneous menu ("Diversen Menu"): two lines, refunds and interest,
// each opening its module library. Closing it reads the totals again.
#include <functional>

#include "mainprogram/shell/volmenus/volmenu.h"

namespace zelvo::shell {

class TFrm_DiversenMenu : public VolMenu {
  Q_OBJECT
public:
  // `voerUit` runs a module command of the main window by its caption.
  TFrm_DiversenMenu(TDataModule1& dm, QWidget* hoofdvenster, std::function<void(const QString&)> voerUit);

public slots:
  void done(int result) override;

protected:
  void gekozen(int index) override;
  void showEvent(QShowEvent* event) override;

private:
  TDataModule1& dm_;
  std::function<void(const QString&)> voerUit_;
  bool gesloten_ = false;
};

}  // namespace zelvo::shell
