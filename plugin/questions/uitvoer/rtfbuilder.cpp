/*
 * Builds an RTF document in two stages: most operations append to the line under construction,
 * m_temp, and NewLine or NewPage moves that line to the finished lines in m_lst. The constructor
 * opens the outer RTF group and SaveToFile writes its closing brace. Beside the text runs the
 * top-of-page state: NewPage sets it and writing content or ending a line clears it, while fonts,
 * colours and margins leave it alone.
 */
#include "plugin/questions/uitvoer/rtfbuilder.h"

#include <QSaveFile>

#include "platform/core/cp1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/getallen.h"

namespace zelvo::oltra {

namespace {

// Pads with blanks on the left. A longer text comes back whole, so a number is never cut off but
// can push its column out of line.
QString rechts(const QString& s, int width) { return s.size() < width ? QString(width - s.size(), QChar(' ')) + s : s; }

QString metDuizendtallen(std::int64_t i) {
  const bool negative = i < 0;
  // The magnitude as unsigned, so the smallest 64-bit value has one too.
  const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(i) : std::uint64_t(i);
  const QString digits = QString::number(magnitude);
  QString out;
  for (qsizetype k = 0; k < digits.size(); ++k) {
    // Puts a point wherever a multiple of three digits remains: 1234567 has seven digits, so
    // points come before k = 1 and k = 4, giving 1.234.567.
    if (k > 0 && (digits.size() - k) % 3 == 0) out += QChar('.');
    out += digits[k];
  }
  return negative ? "-" + out : out;
}

bool inWindows1252(QChar c) {
  if (c.unicode() < 0x80) return true;
  // A character belongs to the code page when it survives the trip there and back.
  return cp1252::decode(cp1252::encode(QString(c))) == QString(c);
}

}  // namespace

TRtfBuilder::TRtfBuilder() {
  // Font and TextColor refer to these tables by number. The empty colour before the first
  // semicolon is entry 0, the automatic colour, so red is 1, purple 2, grey 3 and white 4.
  m_lst << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043"
        << "{\\fonttbl"
        << "{\\f0\\fswiss\\fcharset0 Arial;}"
        << "{\\f1\\fmodern\\fprq1\\fcharset0 Courier;}"
        << "{\\f2\\fswiss\\fprq2\\fcharset0 Arial Narrow;}"
        << "}"
        << "{\\colortbl ;\\red255\\green0\\blue0;\\red128\\green0\\blue128;\\red128\\green128\\blue128;\\red255\\green255\\blue255;}";
}

void TRtfBuilder::AddText(const QString& s) {
  m_temp += s;
  if (!s.isEmpty()) touch();
}

void TRtfBuilder::AddTextRight(const QString& s, int width) {
  // The width counts the characters of s as they stand, so RTF control words in it count too.
  if (width > s.size()) m_temp += QString(width - s.size(), QChar(' '));
  AddText(s);
}

QString TRtfBuilder::EscapeUserText(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (const QChar c : s) {
    if (c == QChar('\\') || c == QChar('{') || c == QChar('}')) {
      out += QChar('\\');
      out += c;
    } else if (inWindows1252(c)) {
      out += c;
    } else {
      // RTF counts the code unit as a signed 16-bit number; "?" is what a
      // reader without Unicode shows.
      out += "\\u" + QString::number(int(std::int16_t(c.unicode()))) + "?";
    }
  }
  return out;
}

void TRtfBuilder::AddUserText(const QString& s) { AddText(EscapeUserText(s)); }

void TRtfBuilder::AddBoolean(bool b) {
  m_temp += b ? "Ja" : "Nee";
  touch();
}

void TRtfBuilder::AddDate(DateTime d) {
  if (d.value() >= 10.0) {
    const QDate date = d.date();
    m_temp += QString("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
  }
  // Clears the top-of-page state even when no date was written.
  touch();
}

void TRtfBuilder::AddInteger(std::int64_t i) {
  m_temp += QString::number(i);
  touch();
}

void TRtfBuilder::AddIntegerEx(std::int64_t i, int digits, TColor color) {
  const QString text = QString::number(i);
  if (digits > text.size()) m_temp += QString(digits - text.size(), QChar(' '));
  // The blanks stand before the colour change, and the colour stays in force after the number.
  TextColor(color);
  m_temp += text;
  touch();
}

void TRtfBuilder::AddCurrency(std::int64_t i, bool underline) {
  // The line also runs under the padding blanks, so it spans at least 9 places whatever the
  // amount.
  if (underline) m_temp += "\\ul ";
  m_temp += rechts(QString::number(i), 9);
  if (underline) m_temp += "\\ulnone ";
  touch();
}

void TRtfBuilder::AddCurrencyEx(std::int64_t i, int width, bool underline, bool thousendSeparators) {
  if (underline) m_temp += "\\ul ";
  m_temp += rechts(metDuizendtallen(i), width);
  if (underline) m_temp += "\\ulnone ";
  touch();
}

void TRtfBuilder::AddPercentage(int i) {
  m_temp += rechts(QString::number(i), 3) + "%";
  touch();
}

void TRtfBuilder::AddPercentageEx(double d, int width, int decimals) {
  m_temp += rechts(FormatVast(d, decimals), width) + "%";
  touch();
}

void TRtfBuilder::Tab() {
  m_temp += "\\tab ";
  touch();
}

void TRtfBuilder::TabStops(const std::vector<int>& positions) {
  // \pard resets the paragraph, so each call replaces the earlier tab stops and also ends the
  // indents of AlineaMarges, which in turn drops the tab stops.
  m_temp += "\\pard";
  for (const int p : positions) m_temp += "\\tx" + QString::number(p);
  m_temp += " ";
}

void TRtfBuilder::AlineaMarges(int left, int right) {
  if (left != 0 || right != 0)
    m_temp += QString("\\pard\\li%1\\ri%2 ").arg(left).arg(right);
  else
    m_temp += "\\pard ";
}

void TRtfBuilder::PaginaMarges(int top, int bottom, int left, int right) {
  m_lst << QString("\\margt%1\\margb%2\\margl%3\\margr%4 ").arg(top).arg(bottom).arg(left).arg(right);
}

// \f picks the font from the constructor's table and \fs counts half points, so 9 points is \fs18.
void TRtfBuilder::Font(TFontID id) {
  switch (id) {
    case TFontID::ANARROW7: m_temp += "\\f2\\fs14 "; break;
    case TFontID::ANARROW8: m_temp += "\\f2\\fs16 "; break;
    case TFontID::ARIAL7: m_temp += "\\f0\\fs14 "; break;
    case TFontID::ARIAL8: m_temp += "\\f0\\fs16 "; break;
    case TFontID::ARIAL9: m_temp += "\\f0\\fs18 "; break;
    case TFontID::ARIAL10: m_temp += "\\f0\\fs20 "; break;
    case TFontID::ARIAL11: m_temp += "\\f0\\fs22 "; break;
    case TFontID::ARIAL12: m_temp += "\\f0\\fs24 "; break;
    case TFontID::ARIAL13: m_temp += "\\f0\\fs26 "; break;
    case TFontID::ARIAL14: m_temp += "\\f0\\fs28 "; break;
    case TFontID::COURIER9: m_temp += "\\f1\\fs18 "; break;
    case TFontID::COURIER10: m_temp += "\\f1\\fs20 "; break;
    case TFontID::COURIER12: m_temp += "\\f1\\fs24 "; break;
  }
}

void TRtfBuilder::TextColor(TColor c) {
  // Grey prints in the automatic colour; table entry 3 is never chosen.
  if (c == clBlack || c == clGray)
    m_temp += "\\cf0 ";
  else if (c == clRed)
    m_temp += "\\cf1 ";
  else if (c == clPurple)
    m_temp += "\\cf2 ";
  else if (c == clWhite)
    m_temp += "\\cf4 ";
  else
    throw Fout("Color not supported");
}

void TRtfBuilder::BoldOn() { m_temp += "\\b "; }
// Written without a closing space, so a control word should follow, as NewLine and TextColor give;
// a digit would be read as part of the \b0.
void TRtfBuilder::BoldOff() { m_temp += "\\b0"; }

void TRtfBuilder::NewLine() {
  // Needs no space behind it, because the line end that SaveToFile writes closes the control word.
  m_temp += "\\par";
  m_lst << m_temp;
  m_temp.clear();
  touch();
}

void TRtfBuilder::NewPage() {
  m_temp += "\\page ";
  m_lst << m_temp;
  m_temp.clear();
  m_onTopOfPage = true;
}

bool TRtfBuilder::SaveToFile(const QString& fileName) {
  // The line under construction becomes a finished one, without a \par. The closing brace goes
  // into the bytes and not into m_lst, so more can be added and saved later.
  m_lst << m_temp;
  m_temp.clear();
  QByteArray bytes;
  for (const QString& line : m_lst) bytes += cp1252::encode(line) + "\r\n";
  bytes += "}\r\n";
  QSaveFile file(fileName);
  // commit runs only after a complete write; without it QSaveFile drops the temporary file and
  // leaves the old one in place.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    ui::dialogs().error("Probleem: kan het bestand " + fileName + " niet maken of overschrijven. Details:\r\n" +
                        file.errorString());
    return false;
  }
  return true;
}

}  // namespace zelvo::oltra
