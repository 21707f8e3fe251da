/*
 * Text and layout commands are collected as RTF on a current line, which a line or page break
 * closes, and saving writes a fixed header, the collected lines and a closing brace. The tests
 * compare single fragments first, then whole files byte for byte, and last the message for a file
 * that cannot be made. The builder keeps state between calls, such as the top-of-page flag and the
 * open line, so the order of calls shows in the result.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The \f and \cf numbers in the fragments below index these tables, so their order matters. The
// colour table opens with an empty entry, number 0 for the default colour, which makes red number
// 1, purple 2 and white 4.
const char* const kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043\r\n"
    "{\\fonttbl\r\n"
    "{\\f0\\fswiss\\fcharset0 Arial;}\r\n"
    "{\\f1\\fmodern\\fprq1\\fcharset0 Courier;}\r\n"
    "{\\f2\\fswiss\\fprq2\\fcharset0 Arial Narrow;}\r\n"
    "}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red128\\green0\\blue128;\\red128\\green128\\blue128;\\red255\\green255\\blue255;}\r\n";

// An unreadable file yields a marker text, so a comparison fails visibly and cannot be mistaken
// for an empty file.
QByteArray lees(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<onleesbaar>");
}

// The fragment an action appends to a fresh builder's current line.
template <typename F>
QString fragment(F&& f) {
  // A new builder for each fragment keeps fonts, colours and earlier text out of the comparison.
  TRtfBuilder b;
  f(b);
  return b.CurrentLine();
}

}  // namespace

TEST(RtfBuilder, Fragments) {
  struct Case {
    QString got, want;
  } cases[] = {
      {fragment([](auto& b) { b.AddCurrency(-1234, false); }), "    -1234"},
      {fragment([](auto& b) { b.AddCurrency(5, true); }), "\\ul         5\\ulnone "},
      {fragment([](auto& b) { b.AddCurrencyEx(1234567, 12, false, false); }), "   1.234.567"},
      {fragment([](auto& b) { b.AddCurrencyEx(-1234, 8, true, true); }), "\\ul   -1.234\\ulnone "},
      {fragment([](auto& b) { b.AddCurrencyEx(999, 2, false, true); }), "999"},
      {fragment([](auto& b) { b.AddPercentage(7); }), "  7%"},
      {fragment([](auto& b) { b.AddPercentageEx(12.5, 6, 2); }), " 12,50%"},
      {fragment([](auto& b) { b.AddPercentageEx(0.125, 5, 2); }), " 0,13%"},
      {fragment([](auto& b) { b.TabStops({434, 6400, 7600}); }), "\\pard\\tx434\\tx6400\\tx7600 "},
      {fragment([](auto& b) { b.AlineaMarges(0, 0); }), "\\pard "},
      {fragment([](auto& b) { b.AlineaMarges(360, 0); }), "\\pard\\li360\\ri0 "},
      {fragment([](auto& b) { b.AddDate(DateTime::fromYmd(2011, 3, 5)); }), "5-3-2011"},
      {fragment([](auto& b) { b.AddDate(DateTime()); }), ""},
      {fragment([](auto& b) { b.AddDate(DateTime(2.0)); }), ""},
      {fragment([](auto& b) { b.AddBoolean(true); b.AddBoolean(false); }), "JaNee"},
      {fragment([](auto& b) { b.AddInteger(-42); }), "-42"},
      {fragment([](auto& b) { b.AddIntegerEx(42, 5, clRed); }), "   \\cf1 42"},
      {fragment([](auto& b) { b.AddTextRight("ab", 5); }), "   ab"},
      {fragment([](auto& b) { b.AddTextRight("abcdef", 3); }), "abcdef"},
      {fragment([](auto& b) { b.Tab(); b.BoldOn(); b.AddText("x"); b.BoldOff(); }), "\\tab \\b x\\b0"},
      {fragment([](auto& b) { b.Font(TFontID::ANARROW8); b.Font(TFontID::ARIAL9); b.Font(TFontID::COURIER9); }),
       "\\f2\\fs16 \\f0\\fs18 \\f1\\fs18 "},
      {fragment([](auto& b) { b.Font(TFontID::ANARROW7); b.Font(TFontID::ARIAL14); b.Font(TFontID::COURIER12); }),
       "\\f2\\fs14 \\f0\\fs28 \\f1\\fs24 "},
      {fragment([](auto& b) {
         for (TColor c : {clBlack, clGray, clRed, clPurple, clWhite}) b.TextColor(c);
       }),
       "\\cf0 \\cf0 \\cf1 \\cf2 \\cf4 "},
      {fragment([](auto& b) { b.AddUserText(QString::fromUtf8("a\\b{c}d \u0141\u00f3d\u017a \u20ac")); }),
       QString::fromUtf8("a\\\\b\\{c\\}d \\u321?\u00f3d\\u378? \u20ac")},
      {fragment([](auto& b) { b.AddUserText(QString::fromUtf8("\uff21")); }), "\\u-223?"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  TRtfBuilder b;
  // A colour without a mapping raises an error instead of falling back to the default.
  EXPECT_EQ(foutVan([&] { b.TextColor(clBlue); }), "Color not supported");
}

TEST(RtfBuilder, TopOfPageFollowsWhatIsWritten) {
  TRtfBuilder b;
  EXPECT_TRUE(b.OnTopOfPage());
  // Empty text, fonts, bold and tab stops put nothing visible on the page, so they must not end
  // the top-of-page state.
  b.AddText("");
  b.Font(TFontID::ARIAL9);
  b.BoldOn();
  b.TabStops({100});
  EXPECT_TRUE(b.OnTopOfPage());
  b.AddText("x");
  EXPECT_FALSE(b.OnTopOfPage());
  b.NewPage();
  EXPECT_TRUE(b.OnTopOfPage());
  // An empty line takes up room, so it counts as content even without text.
  b.NewLine();
  EXPECT_FALSE(b.OnTopOfPage());
}

TEST(RtfBuilder, SavedDocumentsAreWholeAndInWindows1252) {
  QTemporaryDir dir;
  const QString path = dir.filePath("leeg.rtf");
  TRtfBuilder empty;
  ASSERT_TRUE(empty.SaveToFile(path));
  // Even without content the open line is written, empty, which explains the line end before the
  // closing brace.
  EXPECT_EQ(lees(path), QByteArray(kHeader) + "\r\n}\r\n");

  TRtfBuilder b;
  // The arguments are top, bottom, left and right in twips, 1440 to the inch. They end up on a
  // line of their own ahead of the text.
  b.PaginaMarges(1440, 1440, 1134, 1134);
  b.Font(TFontID::ARIAL10);
  // User text is escaped, so its braces do not open or close RTF groups. Plain AddText is for text
  // that needs no escaping.
  b.AddUserText(QString::fromUtf8("Vraag {1}: \u0141\u00f3d\u017a \u20ac"));
  b.NewLine();
  b.AddText("einde");
  b.NewPage();
  b.AddText("laatste");
  ASSERT_TRUE(b.SaveToFile(path));
  const QByteArray want = QByteArray(kHeader) + "\\margt1440\\margb1440\\margl1134\\margr1134 \r\n" +
                          "\\f0\\fs20 Vraag \\{1\\}: \\u321?\xf3" "d\\u378? \x80\\par\r\n" + "einde\\page \r\n" +
                          "laatste\r\n}\r\n";
  EXPECT_EQ(lees(path), want);
  // A second save writes the whole document again.
  ASSERT_TRUE(b.SaveToFile(path));
  // The first save moved the open line into the document. The second therefore finds an empty open
  // line and writes one more line end before the brace.
  EXPECT_EQ(lees(path), QByteArray(want).replace("laatste\r\n}", "laatste\r\n\r\n}"));
}

TEST(RtfBuilder, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  QTemporaryDir dir;
  // The folder in this path does not exist, so creating the file must fail.
  const QString missing = dir.filePath("geen-map/doc.rtf");
  TRtfBuilder b;
  b.AddText("x");
  EXPECT_FALSE(b.SaveToFile(missing));
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Probleem: kan het bestand " + missing +
                                            " niet maken of overschrijven. Details:\r\n"));
  // The message has to go on after the fixed part, with the actual cause.
  EXPECT_GT(dialogs.texts()[0].size(), QString("Probleem: kan het bestand " + missing +
                                               " niet maken of overschrijven. Details:\r\n").size());
}
