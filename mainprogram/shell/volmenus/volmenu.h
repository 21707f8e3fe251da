#pragma once
// A full-window menu of the main program: numbered menu lines on a dark
// panel, covering the main window exactly. Enter or a click chooses the line
// with the focus, the arrows move between the lines, the numeric keypad's
// digits choose a line by its number and F12 closes the menu. The line with
// the focus is yellow with black text.
#include <QDialog>
#include <QElapsedTimer>
#include <QList>

class QLabel;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class EBEdit;

class VolMenu : public QDialog {
  Q_OBJECT
public:
  VolMenu(QWidget* hoofdvenster, const QString& naam, const QString& titel);

  int aantal() const { return int(items_.size()); }
  EBEdit* item(int index) const { return items_.value(index); }
  // Chooses a line (0-based).
  void kies(int index);

protected:
  // The menu's background panel; the lines and labels go on it.
  QWidget* achtergrond() const { return achtergrond_; }
  EBEdit* voegItemToe(QWidget* ouder, const QString& naam, const QString& tekst);
  // A caption in the menus' yellow.
  QLabel* kopLabel(QWidget* ouder, const QString& naam, const QString& tekst);
  // What choosing the line does.
  virtual void gekozen(int index) = 0;
  // Whether the keypad's digits choose lines now.
  virtual bool cijfersKiezen() const { return true; }

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

  QWidget* hoofdvenster_;

private:
  bool toets(QKeyEvent* event);
  void volgHoofdvenster();

  QWidget* achtergrond_;
  QList<EBEdit*> items_;
  bool gepland_ = false;
  int correcties_ = 0;
  QElapsedTimer sindsCorrectie_;
};

}  // namespace zelvo::shell
