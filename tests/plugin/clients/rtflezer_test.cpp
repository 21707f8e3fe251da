/*
 * Checks LeesRtf, which turns RTF bytes into a QTextDocument and page margins, from two sides. In
 * the first test each case writes with TRtfBuilder, bytesVan makes a complete file of it, and the
 * case's own check looks at the blocks, fragments and formats that were read back. The second test
 * feeds in hand-written RTF with groups the reader must pass over, and then broken input.
 * Distances go in as twips, 1440 to the inch, and are compared in points, 72 to the inch.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <functional>

#include "klantenomgeving.h"
#include "platform/core/cp1252.h"
#include "plugin/clients/printen/rtflezer.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The builder keeps its unfinished line apart from Lines(), so that line is added here, together
// with the brace that closes the document. Each character becomes one cp1252 byte.
QByteArray bytesVan(const TRtfBuilder& b) {
  QByteArray out;
  for (const QString& l : b.Lines()) out += cp1252::encode(l) + "\r\n";
  out += cp1252::encode(b.CurrentLine()) + "\r\n}\r\n";
  return out;
}

QList<QTextBlock> blokken(const QTextDocument& doc) {
  QList<QTextBlock> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) out << b;
  return out;
}

// A fragment is a run of text in one format, so the number of fragments shows where the reader saw
// the format change.
QList<QTextFragment> stukken(const QTextBlock& b) {
  QList<QTextFragment> out;
  for (auto it = b.begin(); !it.atEnd(); ++it)
    if (it.fragment().isValid()) out << it.fragment();
  return out;
}

// The document holds distances in the reader's own units; dividing by the units per inch and
// multiplying by 72 gives points.
qreal punten(qreal eenheden) { return eenheden * 72.0 / RtfEenhedenPerInch(); }

}  // namespace

TEST(RtfLezer, WhatTheBuilderWrites) {
  const struct {
    const char* wat;
    std::function<void(TRtfBuilder&)> bouw;
    std::function<void(const RtfDocument&)> toets;
  } gevallen[] = {
      {"vet",
       [](TRtfBuilder& b) {
         b.Font(TFontID::ARIAL9);
         b.BoldOn();
         b.AddText("vet");
         b.BoldOff();
         b.AddText(" gewoon");
       },
       [](const RtfDocument& d) {
         const auto s = stukken(d.document->firstBlock());
         ASSERT_EQ(s.size(), 2);
         EXPECT_EQ(s[0].text(), "vet");
         EXPECT_EQ(s[0].charFormat().fontWeight(), QFont::Bold);
         // The blank after "\b0" ends the control word, as in every reader.
         EXPECT_EQ(s[1].text(), "gewoon");
         EXPECT_EQ(s[1].charFormat().fontWeight(), QFont::Normal);
         EXPECT_EQ(s[1].charFormat().fontPointSize(), 9);
         EXPECT_EQ(s[1].charFormat().fontFamilies().toStringList(), QStringList{"Arial"});
       }},
      {"tabs",
       [](TRtfBuilder& b) {
         // 1440 twips is one inch or 72 points, and 4320 is three inches or 216 points.
         b.TabStops({1440, 4320});
         b.AddText("a");
         b.Tab();
         b.AddText("b");
         b.NewLine();
       },
       [](const RtfDocument& d) {
         const QTextBlock eerste = d.document->firstBlock();
         EXPECT_EQ(eerste.text(), "a\tb");
         const auto tabs = eerste.blockFormat().tabPositions();
         ASSERT_EQ(tabs.size(), 2);
         EXPECT_NEAR(punten(tabs[0].position), 72, 0.01);
         EXPECT_NEAR(punten(tabs[1].position), 216, 0.01);
       }},
      {"pagina",
       [](TRtfBuilder& b) {
         b.AddText("een");
         b.NewLine();
         // The break must not become a block of its own: it is a property of the block that
         // follows, so "twee" is block 1.
         b.NewPage();
         b.AddText("twee");
         b.NewLine();
       },
       [](const RtfDocument& d) {
         const auto b = blokken(*d.document);
         ASSERT_GE(b.size(), 2);
         EXPECT_EQ(b[0].text(), "een");
         EXPECT_EQ(b[1].text(), "twee");
         EXPECT_EQ(b[0].blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
         EXPECT_EQ(b[1].blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
       }},
      {"kleur en onderstreept",
       [](TRtfBuilder& b) {
         // The lowest byte is red, so 0x0000FF has to come back as QColor(255, 0, 0).
         b.TextColor(0x0000FF);
         // With width 9, the five characters of "1.234" get four blanks in front, and these are
         // part of the underlined fragment.
         b.AddCurrencyEx(1234, 9, true, true);
         b.TextColor(0);
         b.AddText("x");
       },
       [](const RtfDocument& d) {
         const auto s = stukken(d.document->firstBlock());
         ASSERT_EQ(s.size(), 2);
         EXPECT_EQ(s[0].text(), "    1.234");
         EXPECT_EQ(s[0].charFormat().foreground().color(), QColor(255, 0, 0));
         EXPECT_TRUE(s[0].charFormat().fontUnderline());
         EXPECT_FALSE(s[1].charFormat().fontUnderline());
         // Colour 0 means the default: the text gets no brush at all, not a black one.
         EXPECT_EQ(s[1].charFormat().foreground().style(), Qt::NoBrush);
       }},
      {"tekens",
       [](TRtfBuilder& b) {
         b.Font(TFontID::COURIER10);
         // ł does not exist in cp1252, so it survives only if it is written as an escape. The
         // braces and the backslash are RTF's own signs and have to come back as plain text.
         b.AddUserText(QString::fromUtf8("ł é € {x} \\"));
       },
       [](const RtfDocument& d) {
         EXPECT_EQ(d.document->firstBlock().text(), QString::fromUtf8("ł é € {x} \\"));
         EXPECT_EQ(stukken(d.document->firstBlock())[0].charFormat().fontPointSize(), 10);
       }},
      {"marges",
       [](TRtfBuilder& b) {
         // The order is top, bottom, left, right: divided by 20 this gives 50, 60, 72 and 36
         // points, and QMarginsF lists them as left, top, right, bottom. The second call with 1 to
         // 4 must not change them.
         b.PaginaMarges(1000, 1200, 1440, 720);
         b.AddText("a");
         b.PaginaMarges(1, 2, 3, 4);
       },
       [](const RtfDocument& d) {
         EXPECT_TRUE(d.heeftMarges);
         EXPECT_EQ(d.marges, QMarginsF(72, 50, 36, 60));
       }},
      {"inspringen",
       [](TRtfBuilder& b) {
         b.AlineaMarges(720, 360);
         b.AddText("a");
         b.NewLine();
       },
       [](const RtfDocument& d) {
         EXPECT_NEAR(punten(d.document->firstBlock().blockFormat().leftMargin()), 36, 0.01);
         EXPECT_NEAR(punten(d.document->firstBlock().blockFormat().rightMargin()), 18, 0.01);
         // Indents of a paragraph do not count as page margins.
         EXPECT_FALSE(d.heeftMarges);
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TRtfBuilder b;
    g.bouw(b);
    const RtfDocument d = LeesRtf(bytesVan(b));
    // Stops here when there is no document, since the checks use the pointer without testing it.
    ASSERT_TRUE(d.document);
    g.toets(d);
  }
}

TEST(RtfLezer, WhatAWordProcessorAddsIsSkippedAndTheLetterKept) {
  const QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss{\\*\\panose 0}Arial;}}"
      "{\\colortbl;\\red0\\green0\\blue255;}"
      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Geheim}{\\author X}}{\\*\\generator Writer;}"
      "\\pard\\plain\\f1\\fs20 Geachte heer,\\par "
      "{\\*\\bkmkstart b}{\\pict\\pngblip 89504e47}Caf\\'e9 {\\cf1 blauw}\\u8364?\\~x\\par"
      "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}";
  const RtfDocument d = LeesRtf(rtf);
  const auto b = blokken(*d.document);
  // At least three, because the last \par may leave an empty block at the end.
  ASSERT_GE(b.size(), 3);
  EXPECT_EQ(b[0].text(), "Geachte heer,");
  EXPECT_EQ(b[1].text(), QString::fromUtf8("Café blauw€\u00a0x"));
  // Of the field only the result is text; the instruction PAGE is skipped.
  EXPECT_EQ(b[2].text(), "1");
  const auto s = stukken(b[1]);
  ASSERT_GE(s.size(), 2);
  EXPECT_EQ(s[0].charFormat().fontFamilies().toStringList(), QStringList{"Arial"});
  // \fs counts in half points, so 20 means 10 points.
  EXPECT_EQ(s[0].charFormat().fontPointSize(), 10);
  EXPECT_EQ(s[1].text(), "blauw");
  // Entry 0 of the colour table is the empty one before the first semicolon, so \cf1 is the blue
  // that follows.
  EXPECT_EQ(s[1].charFormat().foreground().color(), QColor(0, 0, 255));
  EXPECT_FALSE(d.document->toPlainText().contains("Geheim"));
  EXPECT_FALSE(d.document->toPlainText().contains("Normal"));

  // Broken input never throws: unbalanced groups and a cut-off escape.
  EXPECT_EQ(LeesRtf("}}{\\rtf1 a\\'e").document->toPlainText(), "a");
  // Empty input still has to give a document, as the pointer is used at once.
  EXPECT_EQ(LeesRtf("").document->toPlainText(), "");
}
