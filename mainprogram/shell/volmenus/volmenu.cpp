/*
 * Gives the menus their window, lines, key handling and placement over the main window. Derived
 * classes add lines with voegItemToe(); clicks, Enter and keypad digits all end in kies(), which
 * checks the index and calls their gekozen(). Every resize or move queues a check that puts the
 * window back over the main window.
 */
#include "mainprogram/shell/volmenus/volmenu.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/ebedit.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {
// Colours are written in Windows order, 0xBBGGRR: 0x00FFFF has full green and red, which makes
// yellow, and 0x9D6A00 is a blue without red.
constexpr std::uint32_t kKleurMenu = 0x9D6A00;
constexpr std::uint32_t kKleurGeel = 0x00FFFF;
}  // namespace

VolMenu::VolMenu(QWidget* hoofdvenster, const QString& naam, const QString& titel)
    : QDialog(hoofdvenster), hoofdvenster_(hoofdvenster) {
  setObjectName(naam);
  setWindowTitle(titel);
  auto* kolom = new QVBoxLayout(this);
  kolom->setContentsMargins(0, 0, 0, 0);
  achtergrond_ = new QWidget(this);
  achtergrond_->setObjectName(QStringLiteral("Panel_Achtergrond"));
  setControlColour(achtergrond_, windowsColour(kKleurMenu));
  kolom->addWidget(achtergrond_);
  // Takes over the main window's place at once; the queued check then corrects for the window
  // frame. Without a main window both are skipped.
  if (hoofdvenster_) setGeometry(hoofdvenster_->geometry());
  volgHoofdvenster();
}

EBEdit* VolMenu::voegItemToe(QWidget* ouder, const QString& naam, const QString& tekst) {
  auto* item = new EBEdit(tekst, ouder);
  item->setObjectName(naam);
  item->setFocusPolicy(Qt::StrongFocus);
  QFont f = item->font();
  f.setBold(true);
  item->setFont(f);
  setControlColour(item, windowsColour(kKleurMenu));
  setFontColour(item, windowsColour(kKleurWit));
  // Taken before the line is appended, so the first line gets 0. The list only grows, which keeps
  // the captured index valid.
  const int index = int(items_.size());
  connect(item, &EBEdit::clicked, this, [this, index] { kies(index); });
  connect(item, &EBEdit::entered, this, [item] {
    setControlColour(item, windowsColour(kKleurGeel));
    setFontColour(item, windowsColour(kKleurZwart));
  });
  connect(item, &EBEdit::exited, this, [item] {
    setControlColour(item, windowsColour(kKleurMenu));
    setFontColour(item, windowsColour(kKleurWit));
  });
  item->installEventFilter(this);
  items_ << item;
  return item;
}

QLabel* VolMenu::kopLabel(QWidget* ouder, const QString& naam, const QString& tekst) {
  auto* l = new QLabel(tekst, ouder);
  l->setObjectName(naam);
  setFontColour(l, windowsColour(kKleurGeel));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

void VolMenu::kies(int index) {
  if (index < 0 || index >= aantal()) return;
  ui::guarded(objectName(), [this, index] { gekozen(index); });
}

// Returns true when the key is used up. It is reached from the lines' event filter and from
// keyPressEvent(), so a key that a line leaves unhandled can pass here twice.
bool VolMenu::toets(QKeyEvent* event) {
  const int key = event->key();
  auto* focus = qobject_cast<EBEdit*>(focusWidget());
  // Stays -1 when the focus is not on a line; Enter and the arrows are then left to others.
  const int huidig = focus ? int(items_.indexOf(focus)) : -1;
  if (key == Qt::Key_F12) {
    close();
    return true;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && huidig >= 0) {
    kies(huidig);
    return true;
  }
  if ((key == Qt::Key_Up || key == Qt::Key_Down) && huidig >= 0) {
    const int naar = huidig + (key == Qt::Key_Up ? -1 : 1);
    // There is no wrapping: Down on the last line is used up without moving.
    if (naar >= 0 && naar < aantal()) items_[naar]->setFocus(Qt::TabFocusReason);
    return true;
  }
  // Only keypad digits count, not the top row. Keypad 3 chooses index 2; in a menu of eight lines
  // a 9 falls through unhandled.
  if ((event->modifiers() & Qt::KeypadModifier) && key >= Qt::Key_1 && key <= Qt::Key_9 && cijfersKiezen()) {
    const int nummer = key - Qt::Key_0;
    if (nummer <= aantal()) {
      kies(nummer - 1);
      return true;
    }
  }
  return false;
}

bool VolMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && items_.contains(static_cast<EBEdit*>(watched)))
    return toets(static_cast<QKeyEvent*>(event));
  return QDialog::eventFilter(watched, event);
}

void VolMenu::keyPressEvent(QKeyEvent* event) {
  if (!toets(event)) QDialog::keyPressEvent(event);
}

void VolMenu::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  volgHoofdvenster();
}

void VolMenu::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  volgHoofdvenster();
}

void VolMenu::volgHoofdvenster() {
  // The menu covers the main window, frame on frame, whatever is done to its
  // size or place; once the event has run its course, and only a few times in
  // a row, so that a window manager that will not have it ends the exchange.
  if (!hoofdvenster_ || gepland_) return;
  gepland_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before setGeometry(), so that the move and resize events it causes can queue the
    // next check.
    gepland_ = false;
    // More than 500 ms after the last correction the count starts afresh; within a series it stops
    // at three.
    if (!sindsCorrectie_.isValid() || sindsCorrectie_.elapsed() > 500) correcties_ = 0;
    const QMargins rand(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                        frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    // Turns the main window's outer frame into this window's inner area. With a frame of 800 by
    // 600 at (0, 0) and margins of 4 left, 30 top, 4 right and 4 bottom, the target is 792 by 566
    // at (4, 30).
    const QRect doel = hoofdvenster_->frameGeometry().marginsRemoved(rand);
    if (geometry() == doel || correcties_ >= 3) return;
    ++correcties_;
    sindsCorrectie_.restart();
    setGeometry(doel);
  });
}

}  // namespace zelvo::shell
