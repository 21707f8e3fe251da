/*
 * Keeps a line edit, a spin pair and a calendar popup in step with one date model. Handlers change
 * the model first and then call sync, which copies its text and its selection or caret back into
 * the edit. DropDown gives the model's dates to the grid; hiding the popup brings the grid's dates
 * back through eventFilter and CloseCalendar. m_formVisible limits that to one transfer per
 * opening.
 */
#include "plugin/specifications/widgets/oltradateedit.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/guard.h"
#include "plugin/specifications/widgets/datebutton.h"
#include "plugin/specifications/widgets/dategrid.h"
#include "plugin/specifications/widgets/datespeedbutton.h"

namespace zelvo::specifications {

TCustomDateEdit::TCustomDateEdit(QWidget* parent) : QLineEdit(parent) {
  // Cut, paste and drops of the platform would bypass the mask.
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setMaxLength(m_model.MaxLength());

  m_button = new TDateSpeedButton(this);
  m_button->setObjectName(QStringLiteral("calendarButton"));
  m_button->glyph = TDateSpeedButton::Glyph::Diary;
  m_button->setCursor(Qt::ArrowCursor);
  connect(m_button, &QAbstractButton::clicked, this, [this] { ui::guarded(QStringLiteral("Datum"), [this] { DropDown(); }); });

  m_spin = new TDateButton(this);
  m_spin->setObjectName(QStringLiteral("spinButtons"));
  m_spin->resize(16, 16);
  m_spin->hide();
  m_spin->SetFocusControl(this);
  m_spin->upButton()->Accelerate = true;
  m_spin->downButton()->Accelerate = true;
  connect(m_spin, &TDateButton::upClicked, this, [this] {
    readFlags();
    m_model.StepUp(m_spin->upButton()->Increment());
    sync();
  });
  connect(m_spin, &TDateButton::downClicked, this, [this] {
    readFlags();
    m_model.StepDown(m_spin->downButton()->Increment());
    sync();
  });

  // A Qt::Popup window also hides by itself on a click outside it, so the event filter below is
  // what notices the closing.
  m_form = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
  m_form->setObjectName(QStringLiteral("calendarForm"));
  m_grid = new TDateGrid(m_form);
  m_grid->setObjectName(QStringLiteral("calendar"));
  auto* layout = new QVBoxLayout(m_form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_grid);
  m_form->resize(m_grid->sizeHint());
  m_form->installEventFilter(this);
  connect(m_grid, &TDateGrid::clicked, this, [this] { GridClick(); });

  // The call goes through a lambda so that an override of the virtual DateChanged runs as well.
  m_model.DateChanged = [this] { DateChanged(); };
  setMinimumHeight(QLineEdit::minimumSizeHint().height());
  sync();
}

QWidget* TCustomDateEdit::calendarWindow() const { return m_form; }

// The model keeps its own read-only flag, so the key and spin handlers refresh it before they ask
// for an edit.
void TCustomDateEdit::readFlags() { m_model.ReadOnly = isReadOnly(); }

void TCustomDateEdit::sync() {
  // Setting the same text again would needlessly reset the cursor, selection and undo history.
  if (text() != m_model.text()) setText(m_model.text());
  if (m_model.selLength() > 0)
    setSelection(m_model.selStart(), m_model.selLength());
  else
    setCursorPosition(std::min(m_model.caret(), int(m_model.text().size())));
}

void TCustomDateEdit::SetFirstDate(const TOltraDate& date) {
  m_model.SetFirstDate(date);
  sync();
}

void TCustomDateEdit::SetLastDate(const TOltraDate& date) {
  m_model.SetLastDate(date);
  sync();
}

void TCustomDateEdit::SetDate(double value) {
  TOltraDate decoded;
  decoded.SetValue(value);
  m_model.SetDate(decoded.Year(), decoded.Month(), decoded.Day());
  sync();
}

void TCustomDateEdit::SetDateType(TDateType type) {
  m_model.SetDateType(type);
  // The limit must change before sync: two 10-character dates and a dash make 21 characters, which
  // QLineEdit would cut to a single date's limit.
  setMaxLength(m_model.MaxLength());
  sync();
}

void TCustomDateEdit::keyPressEvent(QKeyEvent* event) {
  readFlags();
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool alt = mods & Qt::AltModifier;
  const bool shift = mods & Qt::ShiftModifier;
  const bool ctrl = mods & Qt::ControlModifier;
  const int key = event->key();
  // Alt combinations leave before the switch, so Alt+Down opens or closes the calendar without
  // also stepping the date down.
  if (alt) {
    if (key == Qt::Key_Down) DropDown();
    QLineEdit::keyPressEvent(event);
    return;
  }
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: m_model.MoveCaret(key == Qt::Key_Right, shift, ctrl); sync(); return;
    // The hidden spin pair has no step of its own yet: the keys step by one.
    case Qt::Key_Up: m_model.StepUp(1); sync(); return;
    case Qt::Key_Down: m_model.StepDown(1); sync(); return;
    case Qt::Key_Home:
    case Qt::Key_End: m_model.HomeEnd(key == Qt::Key_Home, shift); sync(); return;
    case Qt::Key_Backspace: m_model.DeleteChars(true); sync(); return;
    case Qt::Key_Delete:
      // With Shift or Ctrl the key goes on to the tests below, as Shift+Delete is a standard Cut
      // key on some platforms.
      if (!shift && !ctrl) {
        m_model.DeleteChars(false);
        sync();
        return;
      }
      break;
    // These go to the platform and return here; Enter, for one, carries the character "\r", which
    // would otherwise be tested as typed input.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: QLineEdit::keyPressEvent(event); return;
    default: break;
  }
  if (event->matches(QKeySequence::Copy)) {
    if (m_model.selLength() > 0) QApplication::clipboard()->setText(m_model.selectedText());
    return;
  }
  if (event->matches(QKeySequence::Cut)) {
    // In a read-only edit Cut acts as Copy: the selected text is fetched but the model is not
    // changed. An empty result leaves the clipboard as it was.
    const QString cut = isReadOnly() ? m_model.selectedText() : m_model.Cut();
    if (!cut.isEmpty()) QApplication::clipboard()->setText(cut);
    sync();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    m_model.Paste(QApplication::clipboard()->text());
    sync();
    return;
  }
  const QString typed = event->text();
  if (typed.size() != 1) {
    event->ignore();
    return;
  }
  if (!m_model.IsValidChar(typed[0])) {
    QApplication::beep();
    return;
  }
  m_model.TypeChar(typed[0]);
  sync();
}

void TCustomDateEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Focus returning from a popup is not a new entry, just as focusOutEvent does not count losing
  // it to one as leaving.
  if (event->reason() == Qt::PopupFocusReason) return;
  m_model.FocusIn();
  sync();
}

void TCustomDateEdit::focusOutEvent(QFocusEvent* event) {
  const bool gelezen = event->reason() != Qt::PopupFocusReason;
  if (gelezen) {
    m_model.FocusOut();
    sync();
  }
  QLineEdit::focusOutEvent(event);
  // Emitted last, so a listener finds the text already read into the model and the base class
  // finished.
  if (gelezen) emit verlaten(event->reason());
}

void TCustomDateEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) m_buttonDownX = int(event->position().x());
}

void TCustomDateEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // selectionStart() is -1 without a selection, hence the cursor position instead.
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  // The last argument tells the drag direction: pressed at x 10 and released at 40 gives true,
  // released at 10 or further left gives false.
  m_model.MouseRelease(start, int(selectedText().size()), event->position().x() > m_buttonDownX);
  sync();
}

void TCustomDateEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int w = 16;
  // For an edit of 100 by 22 the button is at x 81, 16 wide and 18 high; the height does not drop
  // below 8.
  m_button->setGeometry(width() - w - 3, 2, w, std::max(height() - 4, 8));
  m_spin->setGeometry(m_button->x() - m_spin->width(), 2, m_spin->width(), std::max(height() - 4, 8));
  // The right margin keeps text clear of the buttons: 16 + 0 + 2 = 18 while the spin pair is
  // hidden, 34 when it shows at 16 wide.
  setTextMargins(0, 0, w + (m_spin->isVisible() ? m_spin->width() : 0) + 2, 0);
}

void TCustomDateEdit::enterEvent(QEnterEvent* event) {
  QLineEdit::enterEvent(event);
  emit mouseEntered();
}

void TCustomDateEdit::leaveEvent(QEvent* event) {
  QLineEdit::leaveEvent(event);
  emit mouseLeft();
}

void TCustomDateEdit::DropDown() {
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  if (m_formVisible) {
    // Hiding is enough: the event filter then runs CloseCalendar.
    m_form->hide();  // closing takes the calendar's dates
    return;
  }
  TGridOptions options = m_grid->Options();
  if (m_model.DateType() == TDateType::dtDateSingle)
    options |= int(TGridOption::goSingleDate);
  else
    options &= ~int(TGridOption::goSingleDate);
  m_grid->SetOptions(options);
  // Must come before the dates are handed to the grid below, which gets them as the model holds
  // them after this step.
  m_model.PrepareDropDown();
  sync();
  m_grid->SetLangType(m_model.LangType());
  m_grid->model().setDates(m_model.FirstDate(), m_model.LastDate());
  m_grid->refresh();

  m_form->resize(m_grid->sizeHint());
  const QPoint corner = mapToGlobal(QPoint(width(), height()));
  int left = std::max(corner.x() - 2 - m_form->width(), 0);
  int top = corner.y();
  const QScreen* screen = this->screen();
  // Without room below, the calendar goes above the edit. With the edit's bottom at 1000, its
  // height 22, a calendar of 160 and a screen ending at 1079, 1160 is too far, so top becomes 1000
  // - 22 - 160 - 2 = 816.
  if (screen && top + m_form->height() > screen->geometry().bottom())
    top = corner.y() - height() - m_form->height() - 2;
  m_form->move(left, top);
  m_formVisible = true;
  m_form->show();
  // The popup reason keeps focusOutEvent from reading the text and emitting verlaten while the
  // calendar opens.
  m_grid->setFocus(Qt::PopupFocusReason);
  DateChanged();
}

void TCustomDateEdit::CloseCalendar() {
  if (!m_formVisible) return;
  // Cleared before the dates are taken, so a further hide, or a DropDown from a dateChanged
  // listener, finds the calendar closed.
  m_formVisible = false;
  m_model.TakeCalendarDates(m_grid->FirstDate(), m_grid->LastDate());
  sync();
  setFocus(Qt::OtherFocusReason);
}

// Takes no dates itself; a click in the grid follows the same path as any other way of hiding the
// popup.
void TCustomDateEdit::GridClick() { m_form->hide(); }

bool TCustomDateEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_form && event->type() == QEvent::Hide)
    ui::guarded(QStringLiteral("Datum"), [this] { CloseCalendar(); });
  return QLineEdit::eventFilter(watched, event);
}

}  // namespace zelvo::specifications
