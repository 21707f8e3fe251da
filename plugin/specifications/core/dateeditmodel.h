#pragma once
// The date edit without its window: the masked text "dd-mm-yyyy" (two such
// masks joined by "-" for a range), typed over digit by digit, with the caret,
// the selection, the field completion and repair as the caret leaves a field,
// the dates it reads the text into, steps, paste and cut. The widget forwards
// keys, mouse and focus to it and shows its text and selection.
#include <QString>
#include <functional>

#include "plugin/specifications/core/oltradate.h"

namespace zelvo::specifications {

enum class TDateType { dtDateSingle, dtDateRange };
enum class TDateIncrement { diDay, diMonth, diYear };

class DateEditModel {
public:
  DateEditModel();
  DateEditModel(const DateEditModel&) = delete;
  DateEditModel& operator=(const DateEditModel&) = delete;

  const QString& text() const { return m_text; }
  int caret() const { return m_caret; }
  int selStart() const { return m_selStart; }
  int selLength() const { return m_selLength; }
  QString selectedText() const { return m_text.mid(m_selStart, m_selLength); }
  void setSelection(int start, int length);

  TOltraDate& FirstDate() { return m_first; }
  TOltraDate& LastDate() { return m_last; }
  TOltraDate& WorkDate() { return m_work; }
  TOltraDate& CurrentDate() { return m_current; }
  const TOltraDate& FirstDate() const { return m_first; }
  const TOltraDate& LastDate() const { return m_last; }
  // Assign a date and report the change.
  void SetFirstDate(const TOltraDate& date);
  void SetLastDate(const TOltraDate& date);

  TDateType DateType() const { return m_type; }
  void SetDateType(TDateType type);
  TDateIncrement DateIncrement() const { return m_increment; }
  void SetDateIncrement(TDateIncrement increment) { m_increment = increment; }
  TLangType LangType() const { return m_language; }
  void SetLangType(TLangType language);
  bool EditorEnabled = true;
  bool ReadOnly = false;
  bool AutoSelect = true;

  // The first date as the platform's day count; writing sets its year, month
  // and day in that order.
  double Date() const { return m_first.Value(); }
  void SetDate(int year, int month, int day);

  int MaxLength() const { return m_type == TDateType::dtDateSingle ? 10 : 21; }
  QString Mask() const;
  bool isSeparatorPlace(int index) const;

  // Called after every change of the dates by steps, pastes, field checks and
  // the calendar.
  std::function<void()> DateChanged;

  // Characters the edit accepts at all.
  bool IsValidChar(QChar key) const;
  void TypeChar(QChar key);
  void MoveCaret(bool right, bool shift, bool ctrl);
  void HomeEnd(bool home, bool shift);
  void DeleteChars(bool backspace);
  // Reads the text into the dates (a range in order) and rewrites it.
  void ParseText();
  void StepUp(int step = 1);
  void StepDown(int step = 1);
  // Removes the selection as Delete does and returns it for the clipboard.
  QString Cut();
  void Paste(const QString& clipboard);
  void FocusIn();
  void FocusOut() { ParseText(); }
  // After a mouse release: the selection the platform made, and whether the
  // mouse moved right while the button was down.
  void MouseRelease(int start, int length, bool draggedRight);
  // Before the calendar opens: the empty date opens on 2011.
  void PrepareDropDown();
  // The calendar closed with these dates.
  void TakeCalendarDates(const TOltraDate& first, const TOltraDate& last);
  void ShowDates();

private:
  void CheckField();
  void checkDayOrMonth(int start, int high);
  void checkYear(int start);
  void selectAtCaret();
  void skipSeparator(bool right);
  void blank(int start, int length);
  void dateChanged();
  void watch(TOltraDate& date);
  void stepBy(int step);

  QString m_text;
  int m_caret = 0;
  int m_selStart = 0;
  int m_selLength = 0;
  TDateType m_type = TDateType::dtDateSingle;
  TDateIncrement m_increment = TDateIncrement::diDay;
  TLangType m_language = TLangType::ltDutch;
  bool m_quiet = false;
  TOltraDate m_first;
  TOltraDate m_last;
  TOltraDate m_work;
  TOltraDate m_current;
};

}  // namespace zelvo::specifications
