/*
 * Draws a month calendar and turns mouse, keyboard and header input into calls on m_model, which
 * holds the dates and decides what an input means. After a change refresh() rewrites the two
 * header labels, places the header and asks for a repaint, and paintEvent() then reads the look of
 * the 42 cells from the model. The year label gives way to a spin box while the year is edited.
 * clicked() goes out on a left release inside the control or when the model answers a key with
 * Click; hiding the calendar is left to the receiver.
 */
#include "plugin/specifications/widgets/dategrid.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>

#include "platform/ui/guard.h"
#include "plugin/specifications/widgets/datespeedbutton.h"

namespace zelvo::specifications {

namespace {
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
}  // namespace

TDateGrid::TDateGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DateGrid"));
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(false);
  // The handler already on the date is moved into the capture before the new one takes its place,
  // and it runs first, so the repaint sees what it has updated. Replacing it without calling it
  // would cut off whatever it does.
  m_model.FirstDate().OnChange = [this, previous = std::move(m_model.FirstDate().OnChange)](TOltraDate& d) {
    previous(d);
    update();
  };

  for (QLabel** label : {&m_monthLabel, &m_yearLabel}) {
    *label = new QLabel(this);
    QFont f = font();
    f.setBold(true);
    (*label)->setFont(f);
    (*label)->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    (*label)->move((*label)->x(), 7);
    (*label)->installEventFilter(this);
    (*label)->setCursor(Qt::PointingHandCursor);
  }
  m_monthLabel->setObjectName(QStringLiteral("monthLabel"));
  m_yearLabel->setObjectName(QStringLiteral("yearLabel"));

  m_yearEdit = new QSpinBox(this);
  m_yearEdit->setObjectName(QStringLiteral("yearEdit"));
  // setValue() clamps to this range as well, so the year that closeYearEdit() hands to the model
  // lies between 1900 and 9999.
  m_yearEdit->setRange(1900, 9999);
  m_yearEdit->setFixedWidth(50);
  m_yearEdit->move(0, 3);
  m_yearEdit->hide();
  m_yearEdit->installEventFilter(this);
  connect(m_yearEdit, &QSpinBox::editingFinished, this, [this] {
    // Losing the focus also ends the editing. The visibility test ignores a signal that arrives
    // when the field is already hidden, so one edit is not closed twice.
    if (m_yearEdit->isVisible()) closeYearEdit();
  });

  m_yearBack = headerButton("yearBack", -12, int(TDateSpeedButton::Glyph::DecYear));
  m_monthBack = headerButton("monthBack", -1, int(TDateSpeedButton::Glyph::DecMonth));
  m_monthForward = headerButton("monthForward", 1, int(TDateSpeedButton::Glyph::IncMonth));
  m_yearForward = headerButton("yearForward", 12, int(TDateSpeedButton::Glyph::IncYear));
  // The buttons are 12 pixels wide, so the one at 5 ends where the one at 17 begins. The two on
  // the right depend on the width and are placed by placeHeader().
  m_yearBack->move(5, 8);
  m_monthBack->move(17, 8);

  m_monthMenu = new QMenu(this);
  m_monthMenu->setObjectName(QStringLiteral("monthMenu"));
  for (int month = 1; month <= 12; ++month) {
    QAction* item = m_monthMenu->addAction(QString());
    item->setData(month);
    connect(item, &QAction::triggered, this, [this, month] {
      m_model.chooseMonth(month);
      refresh();
    });
  }
  // The items were added without text and get their names here, so this must follow the loop.
  renameMonthItems();
  resize(sizeHint());
  // A hidden widget gets its resize event only when it is shown, so the header is filled and
  // placed here. This needs the labels and the forward buttons to exist.
  refresh();
}

// The glyph travels as an int because the header only forward-declares TDateSpeedButton, and its
// nested enum can't be named there.
TDateSpeedButton* TDateGrid::headerButton(const char* name, int months, int glyph) {
  auto* button = new TDateSpeedButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->resize(12, 12);
  button->AllowTimer = true;
  button->Accelerate = true;
  button->Flat = true;
  button->glyph = TDateSpeedButton::Glyph(glyph);
  connect(button, &QAbstractButton::clicked, this, [this, button, months] {
    ui::guarded(QStringLiteral("Kalender"), [&] {
      // The increment is read at the moment of the click, so a held button can take larger steps:
      // with an increment of 2 a year button moves 12 * 2 = 24 months, and yearBack the same
      // distance backwards.
      m_model.stepMonths(months * button->Increment());
      refresh();
    });
  });
  return button;
}

void TDateGrid::SetFirstDate(const TOltraDate& date) {
  m_model.FirstDate().Assign(date);
  refresh();
}
void TDateGrid::SetLastDate(const TOltraDate& date) {
  m_model.LastDate().Assign(date);
  refresh();
}

void TDateGrid::SetOptions(TGridOptions options) {
  m_model.SetOptions(options);
  // The size hint comes from the model and is read after the options are set. Resizing to an
  // unchanged size repaints nothing, hence the separate update().
  resize(sizeHint());
  update();
}

void TDateGrid::SetLangType(TLangType language) {
  m_model.SetLangType(language);
  renameMonthItems();
  refresh();
}

void TDateGrid::SetHSpacing(int spacing) {
  m_model.SetHSpacing(spacing);
  resize(sizeHint());
}
void TDateGrid::SetVSpacing(int spacing) {
  m_model.SetVSpacing(spacing);
  resize(sizeHint());
}

void TDateGrid::SetCtl3D(bool value) {
  m_ctl3D = value;
  update();
}

void TDateGrid::renameMonthItems() {
  // The pop-up speaks Czech or English, as it always did.
  const TLangType names = m_model.LangType() == TLangType::ltCzech ? TLangType::ltCzech : TLangType::ltEnglish;
  const QList<QAction*> items = m_monthMenu->actions();
  // Relies on the menu holding its items in month order, as the constructor adds them: item 0 gets
  // the name of month 1.
  for (int i = 0; i < items.size(); ++i) items[i]->setText(monthName(names, i + 1));
}

void TDateGrid::refresh() {
  m_monthLabel->setText(m_model.WorkDate().StrMonth());
  m_yearLabel->setText(QString::number(m_model.WorkDate().Year()));
  // The labels must take the size of their new texts before placeHeader(), which centres them by
  // their widths.
  m_monthLabel->adjustSize();
  m_yearLabel->adjustSize();
  placeHeader();
  update();
}

void TDateGrid::placeHeader() {
  const int gap = 6;
  const int total = m_monthLabel->width() + gap + m_yearLabel->width();
  // Month, gap and year are centred as one block. In a width of 200 with labels of 50 and 30 the
  // block is 86 wide, so the month starts at 57 and the year at 113.
  const int x = (width() - total) / 2;
  m_monthLabel->move(x, 7);
  m_yearLabel->move(x + m_monthLabel->width() + gap, 7);
  m_yearForward->move(width() - 16, 8);
  m_monthForward->move(width() - 16 - 12, 8);
}

void TDateGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_model.resized(width(), height());
  placeHeader();
}

void TDateGrid::paintEvent(QPaintEvent*) {
  // Later layers cover earlier ones: background and header band, day heads, cells, week numbers
  // and last the frame.
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.fillRect(QRect(0, 0, width(), DateGridModel::kHeaderBand), kNavy);

  const int left = m_model.leftMargin();
  const int h = m_model.HSpacing();
  const int v = m_model.VSpacing();
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics fm(font());
  // The wider of the plain and the bold "00" is used, so the bold heads and the plain day numbers
  // are centred over the same width.
  const int numberWidth = std::max(fm.horizontalAdvance(QStringLiteral("00")), QFontMetrics(bold).horizontalAdvance(QStringLiteral("00")));

  // Column heads in the grid's language.
  p.setFont(bold);
  p.setPen(kBlue);
  for (int c = 0; c < 7; ++c)
    p.drawText(QRect(left + c * h - 2, 32 - 4, numberWidth + 4, 14), Qt::AlignCenter,
               shortDayName(m_model.LangType(), c + 1));
  p.setPen(Qt::black);
  p.drawLine(left - 2, 46, left + 7 * h - 4, 46);
  p.setFont(font());

  // Equal first and last dates are not drawn as a range; the marked cells then get an ellipse, as
  // in single-date mode.
  const bool range = !m_model.singleDate() && !m_model.FirstDate().sameDate(m_model.LastDate());
  for (int row = 0; row < 6; ++row) {
    for (int c = 0; c < 7; ++c) {
      const DateGridModel::Cell cell = m_model.cell(c, row);
      const QPoint o = m_model.cellOrigin(c, row);
      const QRect number(o.x(), o.y(), numberWidth, v - 2);
      const QRect band(o.x() - 3, o.y() - 1, h, v - 1);
      const QRect ellipse(o.x() - 3, o.y() - 1, numberWidth + 6, v - 1);
      QColor ink = cell.inMonth ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::Text);
      if (range && cell.inRange) {
        ink = cell.inMonth ? QColor(Qt::white) : kSilver;
        // The band runs from the middle of one end's ellipse to the middle of the other's. With
        // o.x() 50, spacing 24 and numberWidth 14 the band covers x 47 to 70 and the ellipse
        // centre is at 56: the start cell fills 56 to 70, the last cell 47 to 55, and the ellipse
        // rounds off the outer side.
        if (cell.rangeEnd) {
          // From ellipse to ellipse: the inner half of each end is filled.
          const QRect half = cell.rangeStart ? QRect(ellipse.center().x(), band.y(), band.right() - ellipse.center().x() + 1, band.height())
                                     : QRect(band.x(), band.y(), ellipse.center().x() - band.x(), band.height());
          p.fillRect(half, kNavy);
          p.setRenderHint(QPainter::Antialiasing);
          p.setPen(Qt::NoPen);
          p.setBrush(kNavy);
          p.drawEllipse(ellipse);
          p.setRenderHint(QPainter::Antialiasing, false);
        } else {
          p.fillRect(band, kNavy);
        }
      }
      if (cell.marked && !range) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        p.drawEllipse(ellipse);
        p.setRenderHint(QPainter::Antialiasing, false);
        ink = Qt::white;
      }
      p.setPen(ink);
      p.drawText(number, Qt::AlignCenter, QString::number(cell.day));
      if (cell.today) {
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect() covers one pixel more than the rectangle's width and
        // height, so both are reduced by one to keep the outline within the ellipse's bounds.
        p.drawRect(ellipse.adjusted(0, 0, -1, -1));
      }
      // The dotted box depends on the keyboard focus, which is why both focus events end in a
      // repaint.
      if (cell.focus && hasFocus()) {
        p.setPen(QPen(kGrey, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(o.x() - 2 - 2, o.y() - 2, 19 + 2, 18 - 1));
      }
    }
  }

  // The week numbers stand in the left margin. With a margin of 34 their text may cover x 5 to 24,
  // and the dividing line is drawn at 27.
  if (m_model.has(TGridOption::goViewWeekNumber)) {
    p.setPen(Qt::black);
    p.drawLine(left - 7, DateGridModel::kHeaderHeight - 4, left - 7, height() - 3);
    p.setFont(bold);
    for (int row = 0; row < 6; ++row)
      p.drawText(QRect(5, m_model.cellOrigin(0, row).y(), left - 14, v - 2), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::number(m_model.weekOfRow(row)));
  }

  // The frame: a sunken bevel, or flat black and white.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  // The second colour is drawn last and so takes the top right and bottom left corners, which both
  // pairs of lines share.
  const auto frame = [&p](QRect box, QColor topLeft, QColor bottomRight) {
    p.setPen(topLeft);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
  };
  if (m_ctl3D) {
    frame(r, kGrey, Qt::white);
    frame(r.adjusted(1, 1, -1, -1), Qt::black, kSilver);
  } else {
    frame(r, Qt::black, Qt::black);
    frame(r.adjusted(1, 1, -1, -1), Qt::white, Qt::white);
  }
}

// Press and drag both come through here. When the month changes, the same spot shows another date;
// moving the pointer onto the chosen date's cell keeps the next move of a drag from choosing that
// other date.
void TDateGrid::choose(QPoint at, bool press) {
  if (m_model.mouseChoice(at.x(), at.y(), press)) {
    // The month changed: the pointer follows the date onto its new cell.
    const QPoint cell = m_model.previousDayCell();
    QCursor::setPos(mapToGlobal(m_model.cellOrigin(cell.x(), cell.y()) + QPoint(10, 10)));
  }
  refresh();
}

void TDateGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The focus comes before the choice, because mouseMoveEvent() follows a drag only while this
  // control has it.
  setFocus(Qt::MouseFocusReason);
  m_leftDown = true;
  choose(event->position().toPoint(), true);
}

// Qt sends a double click in place of the second press, so without this the second of two quick
// clicks would choose nothing.
void TDateGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TDateGrid::mouseMoveEvent(QMouseEvent* event) {
  if (m_leftDown && hasFocus()) choose(event->position().toPoint(), false);
}

void TDateGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  m_leftDown = false;
  // A drag let go outside the control keeps the dates chosen so far but reports no click.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void TDateGrid::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers m = event->modifiers();
  switch (m_model.keyDown(event->key(), m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier)) {
    // The base class leaves an unused key unaccepted, so it can travel on to the parent widget.
    case DateGridModel::KeyResult::Ignored: QWidget::keyPressEvent(event); return;
    case DateGridModel::KeyResult::Handled: refresh(); return;
    case DateGridModel::KeyResult::Click: emit clicked(); return;
  }
}

void TDateGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  m_model.focusChanged();
  refresh();
}

void TDateGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  m_model.focusChanged();
  refresh();
}

void TDateGrid::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit mouseLeft();
}

void TDateGrid::openYearEdit() {
  m_yearLabel->hide();
  m_yearEdit->setValue(m_model.WorkDate().Year());
  m_yearEdit->move(m_yearLabel->x(), 3);
  m_yearEdit->show();
  m_yearEdit->setFocus();
  m_yearEdit->selectAll();
}

void TDateGrid::closeYearEdit() {
  // The field is hidden first, so an editingFinished sent later in this method finds it invisible
  // and does not close it again. The focus then returns to the calendar, so the arrow keys work
  // there.
  m_yearEdit->hide();
  m_model.chooseYear(m_yearEdit->value());
  m_yearLabel->show();
  refresh();
  setFocus();
}

bool TDateGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == m_monthLabel) {
      setFocus();
      m_monthMenu->popup(QCursor::pos());
      return true;
    }
    if (watched == m_yearLabel) {
      openYearEdit();
      return true;
    }
  }
  // Enter is consumed here, so neither the spin box nor a dialog around the calendar acts on it.
  // Other keys go on to the spin box.
  if (watched == m_yearEdit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      closeYearEdit();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelvo::specifications
