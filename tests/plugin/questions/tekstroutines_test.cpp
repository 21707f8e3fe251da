#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/questions/bestanden/tekstroutines.h"

using namespace zelvo::oltra;

TEST(Tekstroutines, ReplaceAndPositions) {
  EXPECT_EQ(VervangTekst("aaa", "a", "aa"), "aaaaaa");  // the replacement is not searched again
  EXPECT_EQ(VervangTekst("abab", "ab", "x"), "xx");
  EXPECT_EQ(VervangTekst("aaa", "aa", "b"), "ba");  // left to right, no overlap
  EXPECT_EQ(VervangTekst("abc", "", "x"), "abc");
  EXPECT_EQ(VervangTekst("Abc", "a", "x"), "Abc");  // case matters

  EXPECT_EQ(NdePositie(";", "a;b;c", 1), 2);
  EXPECT_EQ(NdePositie(";", "a;b;c", 2), 4);
  EXPECT_EQ(NdePositie(";", "a;b;c", 3), 0);
  EXPECT_EQ(NdePositie("", "abc", 1), 0);
}

TEST(Tekstroutines, FieldsAndTags) {
  EXPECT_EQ(VerwijderVoorloopSpaties("  \tab "), "\tab ");
  EXPECT_EQ(TekstTotTeken("12;34", ';'), "12");
  EXPECT_EQ(TekstTotTeken("1234", ';'), "1234");

  QString text = "12;  34;56", field;
  KnipVeld(text, ';', field);
  EXPECT_EQ(field, "12");
  EXPECT_EQ(text, ";  34;56");  // the rest starts at the separator
  VolgendVeld(text, ';', field);
  EXPECT_EQ(field, "");
  EXPECT_EQ(text, "  34;56");  // blanks after the separator stay
  text = "12;34";
  VolgendVeld(text, ';', field);
  EXPECT_EQ(field, "12");
  EXPECT_EQ(text, "34");

  EXPECT_EQ(VerwijderSlotRegeleinden("ab\r\n\r\n"), "ab");
  EXPECT_EQ(VerwijderSlotRegeleinden("ab\r\ncd\n"), "ab\r\ncd\n");

  QString xml = "<A>1</A><B>2</B>", before;
  KnipTotTag(xml, "</A>", before);
  EXPECT_EQ(before, "<A>1");
  EXPECT_EQ(xml, "<B>2</B>");
  EXPECT_EQ(foutVan([&] { KnipTotTag(xml, "<C>", before); }), "Ongeldigde xml-tekenreeks: geen <C> tag");
  EXPECT_EQ(xml, "<B>2</B>");

  EXPECT_EQ(LeesTagWaarde("B", "<A>1</A><B>2 &lt;</B>"), "2 &lt;");
  EXPECT_EQ(LeesTagWaarde("B", "<B>2"), "");
  EXPECT_EQ(LeesTagWaarde("C", "<B>2</B>"), "");
}

TEST(XmlEscaping, LineEndsStayInsideTheirLine) {
  struct Case {
    QString in, out;
  } cases[] = {
      {"regel 1\r\nregel 2", "regel 1&#13;&#10;regel 2"},
      {"\n\r", "&#10;&#13;"},
      {"&#10;", "&amp;#10;"},  // typed as text: comes back as typed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XmlEncode(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(XmlDecode(XmlEncode(c.in)), c.in) << c.in.toStdString();
  }
}

TEST(XmlEscaping, EncodeTable) {
  struct Case {
    QString in, out;
  } cases[] = {
      {"a & b", "a &amp; b"},
      {"&amp;", "&amp;amp;"},  // every ampersand, also one that looks like an entity
      {"&lt;", "&amp;lt;"},
      {QString::fromUtf8("caf\u00e9"), "caf&#233;"},
      {QString(QChar(160)), "&#160;"},
      {QString(QChar(255)), "&#255;"},
      {"\"<>^", "&quot;&lt;&gt;&circ;"},
      {QString::fromUtf8("\u2018\u2019\u2039\u203a"), "&lsquo;&rsquo;&lsaquo;&rsaquo;"},
      {QString::fromUtf8("\u0141\u00f3d\u017a \u20ac"), QString::fromUtf8("&#321;&#243;d&#378; \u20ac")},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XmlEncode(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(XmlDecode(XmlEncode(c.in)), c.in) << c.in.toStdString();
  }
}

TEST(XmlEscaping, DecodeReadsOlderFiles) {
  struct Case {
    QString in, out;
  } cases[] = {
      {"a &amp; b", "a & b"},
      {"&lt;x&gt;", "<x>"},             // as the older encoder left a typed "&lt;"
      {"&#65;", "&#65;"},               // two digits: not ours, stays
      {"&#300;", QString::fromUtf8("\u012c")},  // a character without a byte of the code page
      {"&#159;", QString(QChar(0x9f))},          // the same
      {"&#141;", "&#141;"},                      // a byte of its own: not ours, stays
      {"&#233;&#233;", QString::fromUtf8("\u00e9\u00e9")},
      {"&#23;&#233;", QString::fromUtf8("&#23;\u00e9")},
      {"a&#2&#233;b&#233", QString::fromUtf8("a&#2\u00e9b&#233")},  // a broken entity before one, none at the end
      {"&#255;&#0233;&#160;", QString::fromUtf8("\u00ff&#0233;\u00a0")},
      {"&amp;amp;", "&amp;"},
      {"& no entity", "& no entity"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlDecode(c.in), c.out) << c.in.toStdString();
}

// A character without a Windows-1252 byte would become "?" in the 8-bit files:
// it travels as its code point and comes back whole, also beyond 16 bits.
TEST(XmlEscaping, CharactersOutsideTheCodePageComeBack) {
  const QString tekst = QString::fromUtf8("Łódź ł € Š \xF0\x9F\x98\x80 ™");
  const QString encoded = XmlEncode(tekst);
  EXPECT_EQ(encoded, QString::fromUtf8("&#321;&#243;d&#378; &#322; € Š &#128512; ™"));
  EXPECT_EQ(XmlDecode(encoded), tekst);
  // Only the form the encoder writes is read: a typed entity, a leading zero,
  // a code with a byte of its own or no code point at all stays text.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"&amp;#322;", "&#322;"},
      {"&#0322;", "&#0322;"},
      {"&#65;", "&#65;"},
      {"&#8364;", "&#8364;"},
      {"&#55296;", "&#55296;"},
      {"&#1114112;", "&#1114112;"},
      {"&#322", "&#322"},
      {"a&#322;&#322;b", "a\xC5\x82\xC5\x82" "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlDecode(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
