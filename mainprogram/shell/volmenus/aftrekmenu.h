#pragma once
// The personal-deductions menu ("PGA Menu"): eight lines, each opening the
// module library of one kind of personal deduction, with per person a "+"
// where the return holds an amount of that kind, a mark where the data came
// from last year, and the two amounts already set off by third parties or
// abroad. The totals are read again when the menu is shown or activated and
// after each library call, never while it paints.
#include <array>
#include <functional>

#include "mainprogram/shell/volmenus/volmenu.h"

namespace zelvo::shell {

class TDBEdit;

class TFrm_PgA_Menu : public VolMenu {
  Q_OBJECT
public:
  // `voerUit` runs a module command of the main window by its caption
  // ("PGA 1" to "PGA 8").
  TFrm_PgA_Menu(TDataModule1& dm, QWidget* hoofdvenster, std::function<void(const QString&)> voerUit);

  // The "+" of an item (0-based) for a person (1, 2).
  QLabel* plus(int index, int persoon) const { return plussen_[std::size_t(persoon - 1)][std::size_t(index)]; }
  TDBEdit* PGABuitenland_Bpl = nullptr;
  TDBEdit* PGABuitenland_Par = nullptr;

  // Every "+" from the totals as they stand.
  void ZetPlussen();

public slots:
  void done(int result) override;

protected:
  void gekozen(int index) override;
  bool cijfersKiezen() const override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void herlees();
  // Stores what was typed into the two amounts and posts the totals record.
  void bewaarBedragen();

  TDataModule1& dm_;
  std::function<void(const QString&)> voerUit_;
  std::array<std::array<QLabel*, 8>, 2> plussen_{};
  QWidget* itemVlak_ = nullptr;
  bool gesloten_ = false;
};

}  // namespace zelvo::shell
