#pragma once
// Collects a printable document as RTF text, line by line, and writes it to a
// file in Windows-1252 with CR LF line ends. Each operation appends a fixed
// piece of RTF, because the printed layout depends on it.
//
// AddText takes RTF as it stands (control words and texts the program itself
// writes). Text that comes from a user or a file (question texts, memos, free
// texts) goes through AddUserText, which escapes "\", "{" and "}" and writes
// characters outside Windows-1252 as \uN?, so the document stays whole and no
// character is lost.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/core/datetime.h"
#include "plugin/questions/typen/kleur.h"

namespace zelvo::oltra {

enum class TFontID {
  ANARROW7,
  ANARROW8,
  ARIAL7,
  ARIAL8,
  ARIAL9,
  ARIAL10,
  ARIAL11,
  ARIAL12,
  ARIAL13,
  ARIAL14,
  COURIER9,
  COURIER10,
  COURIER12
};

class TRtfBuilder {
public:
  TRtfBuilder();

  bool OnTopOfPage() const { return m_onTopOfPage; }
  void SetOnTopOfPage(bool value) { m_onTopOfPage = value; }

  // Raw RTF; a non-empty text clears the top-of-page state.
  void AddText(const QString& s);
  void AddTextRight(const QString& s, int width);
  // A user's text, escaped (see above).
  void AddUserText(const QString& s);
  static QString EscapeUserText(const QString& s);

  void AddBoolean(bool b);
  // "d-m-yyyy" without leading zeros; nothing for a date below 10 (no date).
  void AddDate(DateTime d);
  void AddInteger(std::int64_t i);
  void AddIntegerEx(std::int64_t i, int digits, TColor color);
  // Right-aligned in 9 places, no separators; "\ul " ... "\ulnone " when underlined.
  void AddCurrency(std::int64_t i, bool underline);
  // Right-aligned in `width` places with thousands points; the last flag
  // changes nothing (the points are always written).
  void AddCurrencyEx(std::int64_t i, int width, bool underline, bool thousendSeparators);
  // Right-aligned in 3 places, then "%".
  void AddPercentage(int i);
  // Fixed notation with a decimal comma, right-aligned in `width`, then "%".
  void AddPercentageEx(double d, int width, int decimals);
  void Tab();
  void TabStops(const std::vector<int>& positions);
  void AlineaMarges(int left, int right);
  // A line of its own in the document, before the line under construction.
  void PaginaMarges(int top, int bottom, int left, int right);
  // An id outside the table appends nothing.
  void Font(TFontID id);
  // Black and grey, red, purple, white; any other colour raises Fout
  // "Color not supported".
  void TextColor(TColor c);
  void BoldOn();
  void BoldOff();
  void NewLine();
  void NewPage();

  // Writes the whole document and a closing "}" atomically (a temporary file
  // renamed over the old one). A file that cannot be written is reported to
  // the user and gives false; the old file then stays as it was. The builder
  // stays usable and may be saved again.
  bool SaveToFile(const QString& fileName);

  // The document as it would be written (tests, preview).
  QStringList Lines() const { return m_lst; }
  const QString& CurrentLine() const { return m_temp; }

private:
  void touch() { m_onTopOfPage = false; }

  QString m_temp;
  QStringList m_lst;
  bool m_onTopOfPage = true;
};

}  // namespace zelvo::oltra
