#pragma once
// The month calendar without its window: six weeks of seven days, Monday
// first, the work date that decides the month shown, the chosen date or range,
// the mouse and keyboard choice, paging by the header buttons and the month
// and year choosers, and what each cell shows. The widget paints from it.
#include <QPoint>
#include <QRect>
#include <optional>

#include "plugin/specifications/core/oltradate.h"

namespace zelvo::specifications {

enum class TGridOption { goViewToDay = 1, goViewWeekNumber = 2, goSingleDate = 4 };
using TGridOptions = int;  // a set of TGridOption bits
constexpr TGridOptions kDefaultGridOptions = int(TGridOption::goViewToDay) | int(TGridOption::goSingleDate);

// The steps of a held repeat button: 1, 2, 5, ... 100.
class RepeatAcceleration {
public:
  static constexpr int kTable[11] = {1, 2, 5, 10, 15, 20, 25, 30, 40, 50, 100};
  // The button went down.
  void press();
  // One repeat tick; with acceleration the increment grows every 21 ticks.
  void tick(bool accelerate);
  int increment() const { return m_increment; }

private:
  int m_ticks = 0;
  int m_position = 0;
  int m_increment = 1;
};

class DateGridModel {
public:
  DateGridModel();
  DateGridModel(const DateGridModel&) = delete;
  DateGridModel& operator=(const DateGridModel&) = delete;

  static constexpr int kHeaderHeight = 50;
  static constexpr int kHeaderBand = 26;

  TOltraDate& WorkDate() { return m_work; }
  TOltraDate& FirstDate() { return m_first; }
  TOltraDate& LastDate() { return m_last; }
  TOltraDate& CurrentDate() { return m_current; }
  const TOltraDate& WorkDate() const { return m_work; }
  const TOltraDate& FirstDate() const { return m_first; }
  const TOltraDate& LastDate() const { return m_last; }
  const TOltraDate& CurrentDate() const { return m_current; }

  // Both dates at once, as the date edit hands them over; the work date
  // follows the first.
  void setDates(const TOltraDate& first, const TOltraDate& last);

  TGridOptions Options() const { return m_options; }
  void SetOptions(TGridOptions options);
  bool has(TGridOption option) const { return (m_options & int(option)) != 0; }
  bool singleDate() const { return has(TGridOption::goSingleDate); }
  TLangType LangType() const { return m_language; }
  void SetLangType(TLangType language);

  int HSpacing() const { return m_hSpacing; }
  int VSpacing() const { return m_vSpacing; }
  void SetHSpacing(int spacing) { m_hSpacing = spacing; }
  void SetVSpacing(int spacing) { m_vSpacing = spacing; }
  int leftMargin() const { return has(TGridOption::goViewWeekNumber) ? 30 : 7; }
  int width() const { return leftMargin() + 7 * m_hSpacing; }
  int height() const { return kHeaderHeight + 6 * m_vSpacing; }
  // Spacings from a new size.
  void resized(int width, int height);
  QPoint cellOrigin(int column, int row) const;

  // A mouse press (or a move with the button down): true when the month shown
  // changed, so the pointer should move to cellOrigin(newCell) + (10, 10).
  bool mouseChoice(int x, int y, bool press);
  QPoint previousDayCell() const { return m_previousCell; }

  enum class KeyResult { Ignored, Handled, Click };
  KeyResult keyDown(int key, bool shift, bool ctrl, bool alt);

  // A header button: months forward (negative: back) times its increment.
  void stepMonths(int months);
  void chooseMonth(int month);
  void chooseYear(int year);
  // The focus came or went: the work date goes back to the first date.
  void focusChanged() { m_work.Assign(m_first); }

  // What one cell of the sheet shows.
  struct Cell {
    int day = 0;
    bool inMonth = false;   // else grey: a day of a neighbouring month
    bool marked = false;    // the first date: the ellipse with a white number
    bool inRange = false;   // a day of a range of more than one day (navy)
    bool rangeEnd = false;  // first or last day of such a range
    bool rangeStart = false;  // its first day
    bool today = false;
    bool focus = false;     // the work date
  };
  Cell cell(int column, int row) const;
  // The week number of a row, for the week column.
  int weekOfRow(int row) const;

private:
  void datesChanged();
  void collapseOnWork();
  void extendTo(const TOltraDate& date);
  bool dateOfCell(int column, int row, TOltraDate& out) const;

  TOltraDate m_work;
  TOltraDate m_first;
  TOltraDate m_last;
  TOltraDate m_current;
  TGridOptions m_options = kDefaultGridOptions;
  TLangType m_language = TLangType::ltEnglish;
  int m_hSpacing = 25;
  int m_vSpacing = 17;
  QPoint m_currentCell{9, 9};
  QPoint m_previousCell{9, 9};
  bool m_inChange = false;
};

}  // namespace zelvo::specifications
