/*
 * Keeps a chosen date or range beside a work date that the mouse and keys move and whose month
 * fills the sheet. Choices go through collapseOnWork (one day) or extendTo (a range), and cell()
 * derives what to paint from the same dates. Changes to the first or last date from outside arrive
 * in datesChanged, which restores their order; m_inChange holds it off while the model writes them
 * itself.
 */
#include "plugin/specifications/core/dategridmodel.h"

#include <Qt>
#include <algorithm>

namespace zelvo::specifications {

void RepeatAcceleration::press() {
  m_ticks = 0;
  m_position = 0;
  m_increment = 1;
}

void RepeatAcceleration::tick(bool accelerate) {
  if (!accelerate) return;
  // The 21st tick gives 2, the 42nd gives 5, and 100 is reached after 210 ticks, where the
  // position stays at the table's last index.
  if (++m_ticks > 20) {
    m_position = std::min(m_position + 1, 10);
    m_increment = kTable[m_position];
    m_ticks = 0;
  }
}

DateGridModel::DateGridModel() {
  const auto changed = [this](TOltraDate&) { datesChanged(); };
  m_first.OnChange = changed;
  m_last.OnChange = changed;
  SetLangType(TLangType::ltEnglish);
  // Today's mark shows the real today.
  m_current.SysDate();
}

void DateGridModel::SetOptions(TGridOptions options) { m_options = options; }

void DateGridModel::SetLangType(TLangType language) {
  m_language = language;
  for (TOltraDate* d : {&m_work, &m_first, &m_last, &m_current}) d->SetLangType(language);
}

void DateGridModel::resized(int width, int height) {
  // At least 1, because mouseChoice divides by both spacings.
  m_hSpacing = std::max((width - leftMargin()) / 7, 1);
  m_vSpacing = std::max((height - kHeaderHeight) / 6, 1);
}

QPoint DateGridModel::cellOrigin(int column, int row) const {
  return QPoint(leftMargin() + column * m_hSpacing, kHeaderHeight + row * m_vSpacing);
}

void DateGridModel::datesChanged() {
  if (m_inChange) return;
  m_inChange = true;
  if (singleDate()) {
    m_last.Assign(m_first);
  } else if (m_last.before(m_first)) {
    TOltraDate keep;
    keep.Assign(m_first);
    m_first.Assign(m_last);
    m_last.Assign(keep);
  }
  // Within the month shown the work date keeps its own day.
  if (m_work.Month() != m_first.Month() || m_work.Year() != m_first.Year()) m_work.Assign(m_first);
  m_inChange = false;
}

void DateGridModel::setDates(const TOltraDate& first, const TOltraDate& last) {
  // The handler must not see a half-set pair: a new first date later than the old last one would
  // be swapped with it before the new last date arrives.
  m_inChange = true;
  m_first.Assign(first);
  m_last.Assign(last);
  m_work.Assign(first);
  m_inChange = false;
  datesChanged();
}

void DateGridModel::collapseOnWork() {
  m_inChange = true;
  m_first.Assign(m_work);
  m_last.Assign(m_work);
  m_inChange = false;
}

// There is no fixed anchor: a date before the range moves its start, any other its end. From
// 10-15, day 12 gives 10-12 and day 5 gives 5-15; going on to 7 then gives 5-7.
void DateGridModel::extendTo(const TOltraDate& date) {
  m_inChange = true;
  if (date.before(m_first))
    m_first.Assign(date);
  else
    m_last.Assign(date);
  m_inChange = false;
}

bool DateGridModel::mouseChoice(int x, int y, bool press) {
  const int left = leftMargin();
  if (!(x > left && x < left + 7 * m_hSpacing - 3 && y > kHeaderHeight - 5 && y < kHeaderHeight + 6 * m_vSpacing))
    return false;
  // A cell begins 3 pixels left of its origin; the right bound above is 3 less as well, so the
  // column stays at most 6.
  const int column = (x - left + 3) / m_hSpacing;
  const int offset = y - kHeaderHeight + 1;
  // Division alone would round -3 / 17 to 0, the first row.
  const int row = offset < 0 ? -1 : offset / m_vSpacing;
  const QPoint cell(column, row);
  m_currentCell = cell;
  bool monthChanged = false;
  if (cell != m_previousCell || press) {
    const int month = m_work.Month(), year = m_work.Year();
    m_work.SetDateAsCalendarPoint(column, row);
    monthChanged = month != m_work.Month() || year != m_work.Year();
    // Choosing a day of a neighbouring month changes the sheet, and the date then stands in
    // another cell. Storing that cell keeps the next move there from choosing again.
    m_previousCell = m_work.CalendarPoint();
    if (press || singleDate())
      collapseOnWork();
    else
      extendTo(m_work);
  }
  return monthChanged;
}

DateGridModel::KeyResult DateGridModel::keyDown(int key, bool shift, bool ctrl, bool alt) {
  if (alt) return KeyResult::Ignored;
  if (singleDate() && (shift || ctrl)) return KeyResult::Handled;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyResult::Click;
    case Qt::Key_Left: m_work.Decrement(); break;
    case Qt::Key_Right: m_work.Increment(); break;
    case Qt::Key_Up: m_work.Sub(7); break;
    case Qt::Key_Down: m_work.Add(7); break;
    case Qt::Key_PageUp: m_work.DecrementMonth(1); break;
    case Qt::Key_PageDown: m_work.IncrementMonth(1); break;
    case Qt::Key_Home: m_work.SetDay(1); break;
    case Qt::Key_End: m_work.SetDay(m_work.DaysInMonth()); break;
    case Qt::Key_Space:
      if (shift && !singleDate())
        extendTo(m_work);
      else
        collapseOnWork();
      return KeyResult::Handled;
    default: return KeyResult::Ignored;
  }
  // Without Shift the keys above move just the work date; the choice waits for Space.
  if (shift && !singleDate()) extendTo(m_work);
  return KeyResult::Handled;
}

void DateGridModel::stepMonths(int months) {
  if (months >= 0)
    m_work.IncrementMonth(months);
  else
    m_work.DecrementMonth(-months);
  // Paging chooses too: a range shrinks to the work date.
  collapseOnWork();
}

void DateGridModel::chooseMonth(int month) {
  if (month != m_work.Month()) m_work.SetMonth(month);
  collapseOnWork();
}

void DateGridModel::chooseYear(int year) {
  m_work.SetYear(year);
  collapseOnWork();
}

bool DateGridModel::dateOfCell(int column, int row, TOltraDate& out) const {
  out.Assign(m_work);
  out.SetDateAsCalendarPoint(column, row);
  return out.Month() == m_work.Month() && out.Year() == m_work.Year();
}

DateGridModel::Cell DateGridModel::cell(int column, int row) const {
  TOltraDate date;
  Cell c;
  c.inMonth = dateOfCell(column, row, date);
  c.day = date.Day();
  c.marked = c.inMonth && date.sameDate(m_first);
  const bool range = !singleDate() && !m_first.sameDate(m_last);
  // A range of one day counts as none. Unlike the mark, the range also covers days of neighbouring
  // months.
  if (range) {
    c.inRange = !date.before(m_first) && !m_last.before(date);
    c.rangeStart = c.inRange && date.sameDate(m_first);
    c.rangeEnd = c.rangeStart || (c.inRange && date.sameDate(m_last));
  }
  c.today = has(TGridOption::goViewToDay) && c.inMonth && date.sameDate(m_current);
  c.focus = date.sameDate(m_work);
  return c;
}

int DateGridModel::weekOfRow(int row) const {
  TOltraDate monday;
  // The result is ignored on purpose: a row's Monday may lie in the month before and still gives
  // the week.
  dateOfCell(0, row, monday);
  return monday.WeekOfYear();
}

}  // namespace zelvo::specifications
