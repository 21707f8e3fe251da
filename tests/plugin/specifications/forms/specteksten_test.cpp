// The stored texts of the simple and text-only forms, their reader and codecs.
#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/specifications/forms/decimaal.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/specificatiealleentekst.h"
#include "plugin/specifications/forms/specificatiesimpel.h"
#include "plugin/specifications/forms/taglezer.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The description goes in without escaping, so pass texts free of markup characters. The amount is
// a string so that the tests can also write ones that cannot be read, such as "12a".
QString rij(int nr, const QString& omschrijving, const QString& bedrag) {
  return "<SREGEL><SNR>" + QString::number(nr) + "</SNR><OMSCHRIJVING>" + omschrijving + "</OMSCHRIJVING><BEDRAG>" +
         bedrag + "</BEDRAG></SREGEL>";
}

// A simple form opened on a stored text, as the question opens it.
std::unique_ptr<TSpecificatieSimpel> simpel(const QString& tekst) {
  auto f = std::make_unique<TSpecificatieSimpel>(nullptr);
  // Init2 makes the first row and then loads the text. LoadFromXml on a form that skipped this
  // step raises an error, as the last check on unreadable texts shows.
  f->Init2(tekst, "Van aftrek uitgesloten boete");
  return f;
}

// The counterpart of simpel() for the form whose rows have a description but no amount, and whose
// text has no total.
std::unique_ptr<TSpecificatieAlleenTekst> tekstForm(const QString& tekst) {
  auto f = std::make_unique<TSpecificatieAlleenTekst>(nullptr);
  f->Init2(tekst, "Overige buitengewone lasten");
  return f;
}

}  // namespace

TEST(SpecificatieTekst, SimpleFormWritesRowsAndTotalAndReadsThemBack) {
  auto f = simpel("");
  EXPECT_EQ(f->SaveToXml(), "<TOTAAL>0</TOTAAL>");  // untouched
  // Emptiness is judged by the rows, not by the stored text: the form counts as empty although it
  // saves a zero total.
  EXPECT_TRUE(f->IsLeeg());
  EXPECT_EQ(f->AantalRegels(), 1);
  f->TypTekst(1, 0, "boete");
  f->TypBedrag(1, 1, 250);
  const QString golden = rij(1, "boete", "250") + "<TOTAAL>250</TOTAAL>";
  EXPECT_EQ(f->SaveToXml(), golden);
  EXPECT_EQ(f->Totaal(), 250);
  EXPECT_FALSE(f->IsLeeg());

  auto terug = simpel(golden);
  EXPECT_EQ(terug->SaveToXml(), golden);
  EXPECT_EQ(terug->AantalRegels(), 2);  // and the spare row
  EXPECT_EQ(terug->Totalen().front().bedrag, 250);

  // A row of only an amount, or only a text with 0, is stored; negative amounts with a minus.
  auto g = simpel("");
  // Filling row 1 brings a spare row 2 into being, and the next line types into it. The other way
  // round there would be no second row to type in.
  g->TypBedrag(1, 1, -40);
  g->TypTekst(2, 0, "nul");
  EXPECT_EQ(g->SaveToXml(), rij(1, "", "-40") + rij(2, "nul", "0") + "<TOTAAL>-40</TOTAAL>");
}

TEST(SpecificatieTekst, GapsInRowNumbersLoadInPlaceAndSaveRenumbered) {
  // Three rows are needed to put c at number 3, and a spare one follows, which makes four. The
  // total of 99 is wrong on purpose.
  auto f = simpel(rij(1, "a", "1") + rij(3, "c", "3") + "<TOTAAL>99</TOTAAL>");
  // Stops the test here on a wrong count, since the cells read below would otherwise not exist.
  ASSERT_EQ(f->AantalRegels(), 4);
  EXPECT_EQ(f->Cel(2, 0).tekst, "");
  EXPECT_EQ(f->Cel(3, 0).tekst, "c");
  EXPECT_EQ(f->Totaal(), 4);  // the stored total is not read
  // The blank row 2 is not saved, so c moves up to number 2, and the total is added up afresh: 1 +
  // 3 = 4.
  EXPECT_EQ(f->SaveToXml(), rij(1, "a", "1") + rij(2, "c", "3") + "<TOTAAL>4</TOTAAL>");

  auto t = tekstForm("<SREGEL><SNR>1</SNR><OMSCHRIJVING>een</OMSCHRIJVING></SREGEL>"
                     "<SREGEL><SNR>2</SNR><OMSCHRIJVING>twee</OMSCHRIJVING></SREGEL>"
                     "<SREGEL><SNR>3</SNR><OMSCHRIJVING>drie</OMSCHRIJVING></SREGEL>");
  EXPECT_EQ(t->AantalRegels(), 4);
  // Emptying a row in the middle has the same effect as a gap in a stored text: the row is dropped
  // on saving and drie becomes number 2.
  t->TypTekst(2, 0, "");
  EXPECT_EQ(t->SaveToXml(), "<SREGEL><SNR>1</SNR><OMSCHRIJVING>een</OMSCHRIJVING></SREGEL>"
                            "<SREGEL><SNR>2</SNR><OMSCHRIJVING>drie</OMSCHRIJVING></SREGEL>");
  EXPECT_EQ(tekstForm("")->SaveToXml(), "");  // untouched: nothing at all
}

TEST(SpecificatieTekst, FreeTextsSurviveASaveAndALoad) {
  // Besides markup characters the list holds texts that already look escaped. If the ampersand of
  // "&lt;" were not escaped itself, that text would come back as "<".
  const QString teksten[] = {"a < b > c", "Jansen & Zn.", "&amp; blijft &amp;", "\"quote\" en 'enkel'", "café é",
                             "{accolade}", "&lt;", "100% ^ x"};
  for (const QString& t : teksten) {
    auto f = simpel("");
    f->TypTekst(1, 0, t);
    // Read by a new form, so the comparison sees what went through the stored text and not what
    // the first form still holds.
    auto terug = simpel(f->SaveToXml());
    EXPECT_EQ(terug->Cel(1, 0).tekst, t) << t.toStdString();
    auto tf = tekstForm("");
    tf->TypTekst(1, 0, t);
    EXPECT_EQ(tekstForm(tf->SaveToXml())->Cel(1, 0).tekst, t) << t.toStdString();
  }
  auto f = simpel("");
  f->TypTekst(1, 0, "a<b");
  EXPECT_FALSE(f->SaveToXml().contains("a<b"));  // escaped inside its element
}

TEST(SpecificatieTekst, UnreadableTextsRaiseTheFormsMessages) {
  // Row numbers must be whole and at most 10000, amounts must fit in 64 bits, and elements must be
  // closed. Row 2 followed by row 1 fails because loading a row sets the row count to its number,
  // and that may grow but not shrink.
  struct Case {
    QString tekst;
    const char* fout;
  } cases[] = {
      {rij(1, "a", "1").replace("<SNR>1", "<SNR>x") + "<TOTAAL>1</TOTAAL>", "Geen geldige tekenreeks tussen <SNR>-tag"},
      {rij(1, "a", "1").replace("<SNR>1", "<SNR>") + "<TOTAAL>1</TOTAAL>", "Geen geldige tekenreeks tussen <SNR>-tag"},
      {rij(10001, "a", "1") + "<TOTAAL>1</TOTAAL>", "Geen geldige tekenreeks tussen <SNR>-tag"},
      {rij(1, "a", "1").replace("<SNR>1", "<SNR>99999999999") + "<TOTAAL>1</TOTAAL>",
       "Geen geldige tekenreeks tussen <SNR>-tag"},
      {rij(1, "a", "12a") + "<TOTAAL>1</TOTAAL>", "Geen geldige tekenreeks tussen <BEDRAG>-tag"},
      {rij(1, "a", "99999999999999999999") + "<TOTAAL>1</TOTAAL>", "Geen geldige tekenreeks tussen <BEDRAG>-tag"},
      {rij(1, "a", "1").remove("</OMSCHRIJVING>") + "<TOTAAL>1</TOTAAL>",
       "Ongeldigde xml-tekenreeks: geen </OMSCHRIJVING> tag"},
      {rij(2, "a", "1") + rij(1, "b", "1") + "<TOTAAL>1</TOTAAL>", "Het aantal regels mag niet verminderen."},
  };
  for (const Case& c : cases) EXPECT_EQ(foutVan([&] { simpel(c.tekst); }), c.fout) << c.tekst.toStdString();

  // Rows without the closing total load as an empty form.
  EXPECT_TRUE(simpel(rij(1, "a", "1"))->IsLeeg());
  // This matches TTagLezer::TotTag, which gives a reader that is already finished when the end tag
  // is absent: no row is read and no error is raised.
  EXPECT_EQ(simpel(rij(1, "a", "1"))->AantalRegels(), 1);
  // Text-only rows are read to the end.
  EXPECT_EQ(foutVan([] { tekstForm("<SREGEL><SNR>1</SNR><OMSCHRIJVING>x</OMSCHRIJVING>"); }),
            "Ongeldigde xml-tekenreeks: geen </SREGEL> tag");
  // Loading needs the first row.
  TSpecificatieSimpel leeg(nullptr);
  // Even an empty text is refused, so the check on the first row comes before any reading.
  EXPECT_EQ(foutVan([&] { leeg.LoadFromXml(""); }), "Nog niet geinitialiseerd!");
}

TEST(TagLezer, CutsInOrderAndStaysPutOnAMissingTag) {
  TTagLezer l("voor<A>een</A><B>twee</B>");
  // Knip returns what stands before the tag and moves past the tag itself.
  EXPECT_EQ(l.Knip("<A>").toString(), "voor");
  EXPECT_EQ(foutVan([&] { l.Knip("<C>"); }), "Ongeldigde xml-tekenreeks: geen <C> tag");
  // The failed cut did not move the reader, so a caller can still try another tag from the same
  // place.
  EXPECT_EQ(l.Rest().toString(), "een</A><B>twee</B>");
  EXPECT_EQ(l.Knip("</A>").toString(), "een");
  EXPECT_EQ(l.Element("B").toString(), "twee");
  EXPECT_TRUE(l.Klaar());

  // The reader is limited to the part before the tag, so the total can be neither reached nor
  // taken for a row. A missing tag gives an empty reader and no error.
  TTagLezer deel = TTagLezer::TotTag("<X>1</X><TOTAAL>5</TOTAAL>", "<TOTAAL>");
  EXPECT_EQ(deel.Element("X").toString(), "1");
  EXPECT_TRUE(deel.Klaar());
  EXPECT_EQ(foutVan([&] { deel.Knip("<TOTAAL>"); }), "Ongeldigde xml-tekenreeks: geen <TOTAAL> tag");
  EXPECT_TRUE(TTagLezer::TotTag("<X>1</X>", "<TOTAAL>").Klaar());
}

TEST(SpecCodecs, DatesTheDateEditHoldsRoundTrip) {
  const char* goed[] = {"09-01-1900", "15-03-1900", "29-02-2012", "31-12-2199", "01-01-2200", "31-12-9999"};
  for (const char* t : goed) {
    const DateTime d = LeesDatum(QString(t), "DATUM");
    EXPECT_EQ(DatumNaarXml(d), t);
  }
  // The day number 2 is 1-1-1900 and stands for no date. A typed 01-01-1900 therefore reads as the
  // same value and would be written back as an empty element.
  EXPECT_EQ(LeesDatum(u"", "DATUM").value(), 2.0);
  EXPECT_EQ(DatumNaarXml(DateTime(2.0)), "");  // 1-1-1900, the cleared edit
  EXPECT_EQ(LeesDatum(u"01-01-1900", "DATUM").value(), 2.0);
  // Reading accepts a day and month without leading zeros, while writing always pads them, so this
  // text would be stored as 01-02-2011.
  EXPECT_EQ(LeesDatum(u"1-2-2011", "DATUM").value(), DateTime::fromYmd(2011, 2, 1).value());
  // Refused are days and months that do not exist, years before 1900 or of five digits, other
  // separators, letters, and a stray dash at either end. The message carries the tag name passed
  // in by the caller.
  for (const char* t : {"31-02-2011", "00-01-2011", "01-13-2011", "01-01-1899", "1-1-10000", "01/01/2011", "a-b-c",
                        "01-01-2011-", "-1-01-2011"})
    EXPECT_EQ(foutVan([&] { LeesDatum(QString(t), "BEGINDATUM"); }), "Geen geldige datum tussen <BEGINDATUM>-tag")
        << t;
}

TEST(SpecCodecs, NumbersAndYesNo) {
  EXPECT_EQ(LeesRegelNummer(u"10000"), 10000);
  // The lowest 64-bit number has no positive counterpart that fits, so a reader that drops the
  // sign and negates afterwards would fail here.
  EXPECT_EQ(LeesBedrag(u"-9223372036854775808", "BEDRAG"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(foutVan([] { LeesBedrag(u"1,5", "WINST"); }), "Geen geldige tekenreeks tussen <WINST>-tag");
  EXPECT_TRUE(LeesJaNee(u"Ja"));
  EXPECT_EQ(foutVan([] { LeesJaNee(u"ja"); }), "Ongeldige invoer : [ja]  Ja of Nee verwacht.");
  EXPECT_EQ(DecimaalNaarXml(LeesDecimaal(u"12,5", 1, "PERCENTAGE")), "12,5");
  // A stored value with more decimals than asked for is rounded rather than refused: 12,25 at one
  // decimal becomes 12,3.
  EXPECT_EQ(DecimaalNaarXml(LeesDecimaal(u"12,25", 1, "PERCENTAGE")), "12,3");
  // Stored decimals may not carry thousands dots, although TDecimaal::Lees accepts them in what a
  // user types.
  EXPECT_EQ(foutVan([] { LeesDecimaal(u"1.000", 1, "PERCENTAGE"); }), "Geen geldige tekenreeks tussen <PERCENTAGE>-tag");
}

TEST(Decimaal, ReadsDutchNumbersExactly) {
  // eenheden counts the smallest step at the given decimals, so 12,5 at one decimal is 125. Extra
  // digits are refused unless they are zeros or afronden is set: 12,55 then gives 126 and -12,55
  // gives -126. Dots must separate groups of three digits, so 1.2 fails.
  struct Case {
    const char* tekst;
    int decimalen;
    bool afronden;
    std::optional<std::int64_t> eenheden;
  } cases[] = {
      {"12,5", 1, false, 125},   {"12", 1, false, 120},     {"  -3,25 ", 2, false, -325}, {"1.234,5", 1, false, 12345},
      {"12,50", 1, false, 125},  {"12,55", 1, false, {}},   {"12,55", 1, true, 126},     {"-12,55", 1, true, -126},
      {"", 1, false, 0},         {",5", 1, false, 5},       {"1,2,3", 1, false, {}},      {"1.2", 1, false, {}},
      {"abc", 1, false, {}},     {"-", 1, false, {}},       {"1..000", 1, false, {}},     {".5", 1, false, {}},
      {"99999999999999999999", 0, false, {}},
  };
  for (const Case& c : cases) {
    const std::optional<TDecimaal> d = TDecimaal::Lees(QString(c.tekst), c.decimalen, c.afronden);
    // Has to be an ASSERT: after it, a value in d guarantees one in eenheden, which the next lines
    // dereference.
    ASSERT_EQ(d.has_value(), c.eenheden.has_value()) << c.tekst;
    if (d) {
      EXPECT_EQ(d->Eenheden(), *c.eenheden) << c.tekst;
    }
  }
  const TDecimaal d = TDecimaal::VanEenheden(123450, 2);
  EXPECT_EQ(d.Tekst(), "1234,50");
  // For the screen the thousands get a dot and trailing zeros go, while Tekst() keeps every
  // decimal and adds no dots.
  EXPECT_EQ(d.Weergave(), "1.234,5");
  EXPECT_EQ(TDecimaal::VanGeheel(100, 1).Weergave(), "100");
  EXPECT_EQ(TDecimaal::VanEenheden(0, 1).Weergave(true), "");
  // Comparing looks at the value and not at the scale: 1000 tenths equal 100, and 1001 tenths, or
  // 100,1, are more than 100,00.
  EXPECT_TRUE(TDecimaal::VanEenheden(1000, 1) == TDecimaal::VanGeheel(100, 0));
  EXPECT_TRUE(TDecimaal::VanEenheden(1001, 1) > TDecimaal::VanGeheel(100, 2));
}
