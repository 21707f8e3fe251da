/*
 * Edits a date, or a range of two, as text of fixed width that is overwritten in place, so the
 * field checks can rely on fixed offsets. Keys move m_caret and change m_text; CheckField repairs
 * the field just left and reads a finished date, while ParseText reads the whole text. The other
 * way round, a change of m_first or m_last comes back through OnChange to ShowDates, which
 * rewrites the text unless m_quiet is set.
 */
#include "plugin/specifications/core/dateeditmodel.h"

#include <algorithm>

#include "platform/core/formatsettings.h"

namespace zelvo::specifications {

namespace {
constexpr ushort kBackspace = 8;
constexpr ushort kEnter = 13;
constexpr ushort kEscape = 27;
}  // namespace

DateEditModel::DateEditModel() {
  watch(m_first);
  watch(m_last);
  m_text = TOltraDate::EmptyMask();
}

void DateEditModel::watch(TOltraDate& date) {
  date.OnChange = [this](TOltraDate&) {
    if (!m_quiet) ShowDates();
  };
}

void DateEditModel::dateChanged() {
  if (DateChanged) DateChanged();
}

QString DateEditModel::Mask() const {
  const QChar sep = formatSettings().dateSeparator;
  const QString one = QStringLiteral("NN") + sep + QStringLiteral("NN") + sep + QStringLiteral("NNNN");
  return m_type == TDateType::dtDateSingle ? one : one + QLatin1Char('-') + one;
}

// Counted from 0 these are 2 and 5 in a single date, and also 10, 13 and 16 in a range. An index
// outside the mask gives false.
bool DateEditModel::isSeparatorPlace(int index) const {
  const QString mask = Mask();
  return index >= 0 && index < mask.size() && mask[index] != QLatin1Char('N');
}

void DateEditModel::setSelection(int start, int length) {
  m_selStart = std::clamp(start, 0, int(m_text.size()));
  m_selLength = std::clamp(length, 0, int(m_text.size()) - m_selStart);
}

// The selected cell is the one the next digit overwrites; at the end there is none. m_caret itself
// is not clamped, since completing the last field leaves it at MaxLength() + 1.
void DateEditModel::selectAtCaret() {
  m_selStart = std::clamp(m_caret, 0, int(m_text.size()));
  m_selLength = m_caret < m_text.size() ? 1 : 0;
}

// One step is enough because no two separators are adjacent: right from 1 ends on 3, left from 3
// ends on 1.
void DateEditModel::skipSeparator(bool right) {
  if (right) {
    if (m_caret < MaxLength() && isSeparatorPlace(m_caret)) ++m_caret;
  } else if (isSeparatorPlace(m_caret)) {
    m_caret = std::max(m_caret - 1, 0);
  }
}

void DateEditModel::blank(int start, int length) {
  for (int i = std::max(start, 0); i < std::min(start + length, int(m_text.size())); ++i)
    if (!isSeparatorPlace(i)) m_text[i] = QLatin1Char(' ');
}

void DateEditModel::SetFirstDate(const TOltraDate& date) {
  m_first.Assign(date);
  dateChanged();
}

void DateEditModel::SetLastDate(const TOltraDate& date) {
  m_last.Assign(date);
  dateChanged();
}

void DateEditModel::SetDateType(TDateType type) {
  m_type = type;
  ShowDates();
}

void DateEditModel::SetLangType(TLangType language) {
  m_language = language;
  for (TOltraDate* d : {&m_work, &m_first, &m_last, &m_current}) d->SetLangType(language);
}

void DateEditModel::SetDate(int year, int month, int day) {
  m_first.SetYear(year);
  m_first.SetMonth(month);
  m_first.SetDay(day);
}

void DateEditModel::ShowDates() {
  m_text = m_type == TDateType::dtDateSingle ? m_first.DateToString()
                                             : m_first.DateToString() + QLatin1Char('-') + m_last.DateToString();
  // One place past the end stays allowed: the caret after a completed last field, 11 for a single
  // date and 22 for a range.
  m_caret = std::min(m_caret, MaxLength() + 1);
  setSelection(m_selStart, m_selLength);
}

// TypeChar does not ask this itself, so the caller has to filter first; EditorEnabled is tested
// here and not there.
bool DateEditModel::IsValidChar(QChar key) const {
  const ushort code = key.unicode();
  if (code < 32) {
    if (code == kEnter) return false;
    return EditorEnabled || code != kBackspace;
  }
  if (!EditorEnabled) return false;
  return (key.isDigit() && code < 128) || key == QLatin1Char('-') || key == formatSettings().dateSeparator ||
         key == formatSettings().decimalSeparator;
}

void DateEditModel::TypeChar(QChar key) {
  // Other control characters than these are ignored as well: they have no
  // place in a date.
  if (key.unicode() < 32 || ReadOnly) return;
  // At the end of the text a key needs a larger selection to replace, such as the one stepBy
  // leaves.
  if (!(m_caret < MaxLength() || m_selLength > 1)) return;
  const QChar dateSep = formatSettings().dateSeparator;
  const QChar decimalSep = formatSettings().decimalSeparator;
  if (key == QLatin1Char('-') || key == dateSep || key == decimalSep) {
    // Completes the field: what was typed of it moves to its right end,
    // the places before it become "0".
    int start = 0;
    for (int j = std::min(m_caret, int(m_text.size()) - 1); j >= 0; --j)
      if (isSeparatorPlace(j)) {
        start = j + 1;
        break;
      }
    int end = MaxLength();
    for (int j = m_caret + 1; j < MaxLength(); ++j)
      if (isSeparatorPlace(j)) {
        end = j;
        break;
      }
    if (end > start) {
      // Only the part before the caret counts as typed: with the caret on place 1, "5 " becomes
      // "05" and "15" becomes "01". With nothing typed the field fills with zeros, which
      // CheckField turns into "01" for a day or month.
      const QString typed = m_caret > start ? m_text.mid(start, m_caret - start) : QString();
      m_text.replace(start, end - start, padLeft(typed, end - start, QLatin1Char('0')));
    }
    const QString mask = Mask();
    int next = -1;
    // '-' looks for a '-' in the mask, the other keys for the next separator of either kind. With
    // '/' as date separator, '-' thus jumps from place 1 of a range to the second date at 11.
    for (int j = m_caret + 1; j < MaxLength(); ++j)
      if (key == QLatin1Char('-') ? mask[j] == QLatin1Char('-') : isSeparatorPlace(j)) {
        next = j;
        break;
      }
    m_caret = next >= 0 ? next + 1 : MaxLength() + 1;
    CheckField();
    selectAtCaret();
    return;
  }
  if (m_selLength > 1) {
    blank(m_selStart, m_selLength);
    m_caret = m_selStart;
  }
  if (isSeparatorPlace(m_caret)) ++m_caret;
  if (m_caret >= MaxLength() || m_caret >= m_text.size()) {
    selectAtCaret();
    return;
  }
  m_text[m_caret] = key;
  ++m_caret;
  skipSeparator(true);
  CheckField();
  selectAtCaret();
}

// The replacement has to be two characters wide to keep the offsets: "00" becomes "01", a day "45"
// becomes "31". The length of the month is not looked at, so 31-02 reaches StringToDate as it is.
void DateEditModel::checkDayOrMonth(int start, int high) {
  const QString field = m_text.mid(start, 2);
  const int value = lenientInt(field);
  if (!hasLeadingNumber(field) || value <= 0)
    m_text.replace(start, 2, QStringLiteral("01"));
  else if (value > high)
    m_text.replace(start, 2, QString::number(high));
}

void DateEditModel::checkYear(int start) {
  const QString field = m_text.mid(start, 4);
  if (!hasLeadingNumber(field) || lenientInt(field) <= 0) m_text.replace(start, 4, QStringLiteral("0000"));
}

// The caret has already moved on, so its place tells which field was left: 3 to 5 the day, 6 to 10
// the month, 11 to 13 the first year. The second date of a range repeats this 11 places further.
// The last digit of a single date leaves the caret at 10, so its year is read after a separator
// key (caret 11) or by ParseText.
void DateEditModel::CheckField() {
  const int c = m_caret;
  if (c >= 3 && c <= 5) {
    checkDayOrMonth(0, 31);
  } else if (c >= 6 && c <= 10) {
    checkDayOrMonth(3, 12);
  } else if (c >= 11 && c <= 13) {
    checkYear(6);
    m_first.StringToDate(m_text.left(10));
    if (m_type == TDateType::dtDateSingle) m_last.Assign(m_first);
    // The field just left shows the date it was read as, also when that
    // date did not change.
    m_text.replace(0, 10, m_first.DateToString());
    dateChanged();
  } else if (m_type == TDateType::dtDateRange && c >= 14 && c <= 16) {
    checkDayOrMonth(11, 31);
  } else if (m_type == TDateType::dtDateRange && c >= 17 && c <= 21) {
    checkDayOrMonth(14, 12);
  } else if (m_type == TDateType::dtDateRange && c == 22) {
    checkYear(17);
    m_last.StringToDate(m_text.right(10));
    m_text.replace(11, 10, m_last.DateToString());
    dateChanged();
  }
}

void DateEditModel::MoveCaret(bool right, bool shift, bool ctrl) {
  if (ctrl) return;
  // Shift moves the right end of the selection and leaves m_caret alone; only an empty selection
  // grows to the left.
  if (shift) {
    if (right) {
      if (m_selStart + m_selLength < m_text.size()) ++m_selLength;
    } else if (m_selLength > 0) {
      --m_selLength;
    } else if (m_selStart > 0) {
      --m_selStart;
      m_selLength = 1;
    }
    return;
  }
  if (right) {
    m_caret = std::min(m_caret + 1, MaxLength());
  } else {
    m_caret = std::clamp(m_caret - 1, 0, MaxLength());
  }
  skipSeparator(right);
  selectAtCaret();
}

void DateEditModel::HomeEnd(bool home, bool shift) {
  const int length = int(m_text.size());
  if (home) {
    const int oldEnd = m_selStart + m_selLength;
    m_caret = 0;
    if (shift)
      setSelection(0, oldEnd);
    else
      selectAtCaret();
  } else {
    const int from = std::min(m_caret, length);
    m_caret = length;
    if (shift)
      setSelection(from, length - from);
    else
      setSelection(length, 0);
  }
}

void DateEditModel::DeleteChars(bool backspace) {
  if (ReadOnly || !EditorEnabled) return;
  int start = m_selStart;
  int length = m_selLength;
  // Without a selection, as at the end of the text, the character next to the caret is taken. The
  // min brings back a caret past the end: 11 gives place 9.
  if (length == 0) {
    if (backspace) {
      if (m_caret <= 0) return;
      start = std::min(m_caret, int(m_text.size())) - 1;
    } else {
      if (m_caret >= m_text.size()) return;
      start = m_caret;
    }
    length = 1;
  }
  blank(start, length);
  // Repeated presses run leftwards through the text: after blanking place 3 the caret passes the
  // separator at 2 and ends on 1.
  if (backspace) {
    m_caret = std::max(start - 1, 0);
    skipSeparator(false);
  } else {
    m_caret = start + length;
    skipSeparator(true);
  }
  selectAtCaret();
}

// Without m_quiet, reading the first date could rewrite the text through ShowDates, and the right
// half would then yield the old last date. DateChanged is not called here; Paste and
// TakeCalendarDates do that afterwards.
void DateEditModel::ParseText() {
  m_quiet = true;
  m_first.StringToDate(m_text.left(10));
  if (m_type == TDateType::dtDateSingle) {
    m_last.Assign(m_first);
  } else {
    m_last.StringToDate(m_text.right(10));
    if (m_last.before(m_first)) {
      TOltraDate keep;
      keep.Assign(m_first);
      m_first.Assign(m_last);
      m_last.Assign(keep);
    }
  }
  m_quiet = false;
  ShowDates();
}

// A range steps its last date, a single date its first, which the last then follows. The whole
// text ends up selected, so the next digit starts it anew.
void DateEditModel::stepBy(int step) {
  if (ReadOnly) return;
  TOltraDate& date = m_type == TDateType::dtDateSingle ? m_first : m_last;
  switch (m_increment) {
    case TDateIncrement::diDay: step >= 0 ? date.Add(step) : date.Sub(-step); break;
    case TDateIncrement::diMonth: step >= 0 ? date.IncrementMonth(step) : date.DecrementMonth(-step); break;
    // From the date's own year: the work date may still hold a date typed over since.
    case TDateIncrement::diYear: date.SetYear(date.Year() + step); break;
  }
  if (m_type == TDateType::dtDateSingle) m_last.Assign(m_first);
  ShowDates();
  setSelection(0, int(m_text.size()));
  m_caret = MaxLength();
  m_work.Assign(m_first);
  dateChanged();
}

void DateEditModel::StepUp(int step) { stepBy(step); }
void DateEditModel::StepDown(int step) { stepBy(-step); }

QString DateEditModel::Cut() {
  // Taken before the blanking. When DeleteChars refuses because of ReadOnly or EditorEnabled, the
  // text is still returned, as for a copy.
  const QString cut = selectedText();
  if (m_selLength > 0) DeleteChars(false);
  return cut;
}

void DateEditModel::Paste(const QString& clipboard) {
  if (ReadOnly) return;
  if (m_selLength > 0) blank(m_selStart, m_selLength);
  int pos = m_selStart;
  // Each character uses up one place, also where a separator stands, so "05-03-2012" pasted at 0
  // fits place by place.
  for (QChar c : clipboard) {
    if (pos >= MaxLength() || pos >= m_text.size()) break;
    if (!isSeparatorPlace(pos)) m_text[pos] = c.isDigit() && c.unicode() < 128 ? c : QLatin1Char(' ');
    ++pos;
  }
  m_caret = pos;
  skipSeparator(true);
  ParseText();
  m_work.Assign(m_first);
  dateChanged();
  selectAtCaret();
}

void DateEditModel::FocusIn() {
  if (AutoSelect) {
    m_caret = 0;
    setSelection(0, int(m_text.size()));
  } else {
    m_caret = 0;
    selectAtCaret();
  }
}

void DateEditModel::MouseRelease(int start, int length, bool draggedRight) {
  // The platform's selection serves to find the caret, at the end where the mouse came to rest. A
  // plain click on the separator at 2 goes to 3.
  m_caret = std::clamp(draggedRight ? start + length : start, 0, int(m_text.size()));
  if (length == 0 && isSeparatorPlace(m_caret)) ++m_caret;
  selectAtCaret();
}

void DateEditModel::PrepareDropDown() {
  if (m_first.Year() == 1900) {
    m_first.SetYear(2011);
    m_last.SetYear(2011);
  }
}

void DateEditModel::TakeCalendarDates(const TOltraDate& first, const TOltraDate& last) {
  m_first.Assign(first);
  m_last.Assign(last);
  m_work.Assign(first);
  // ParseText reads the text, so the new dates must be shown first; it then puts a range in order.
  ShowDates();
  ParseText();
  dateChanged();
}

}  // namespace zelvo::specifications
