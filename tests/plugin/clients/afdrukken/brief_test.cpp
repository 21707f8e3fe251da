// The covering letter: the difference rule, the Dutch date, the letter from
// a template with every placeholder (amounts known and unknown) against
// reviewed letters, a template without placeholders kept byte for byte, and
// no letter without a template.
#include <gtest/gtest.h>

#include <QDateTime>

#include "../klantenomgeving.h"
#include "afdrukhulp.h"
#include "platform/core/appservices.h"
#include "plugin/clients/afdrukken/brief.h"

using namespace zelvo;
using namespace zelvo::oltra;
using namespace zelvo::test;

namespace {

// The braces in the name check that the adviser's details are escaped in the letter as well.
const TConsulentGegevens kConsulent{"Advies {Punt}", "Markt 3", "3511 AA", "Utrecht", "123456"};

class Brief : public KlantenOmgeving {
protected:
  // The letter carries today's date, so the clock is held at 5 March 2012 to keep the output equal
  // to the reviewed copy.
  void SetUp() override {
    KlantenOmgeving::SetUp();
    Clock::setFixed(QDateTime(QDate(2012, 3, 5), QTime(10, 0)));
    VulKlant(klant);
  }
  void TearDown() override {
    // An empty time lifts the fixed date, so that it does not carry over into later tests.
    Clock::setFixed(QDateTime());
    KlantenOmgeving::TearDown();
  }
  // Called by the tests that need the template and not from SetUp, because other tests need a
  // template of their own or none at all.
  void sjabloon() { schrijf(map + "BRIEF.RTF", LeesBestand(ZELVO_AFDRUK_GOLDEN "/brief_sjabloon.rtf")); }
  TKlant klant;
};

}  // namespace

TEST(BriefBedragen, TheDifferenceBetweenTaxAndProvisionalAssessment) {
  struct Geval {
    std::int64_t afdragen, voorlopig;
    bool voorlopigOnbekend;
    const char *tekst, *bedrag, *regel;
  };
  // The difference is tax minus provisional assessment, shown without a sign: 1000 - 1500 = -500
  // gives 500 to receive. Zero counts as still to pay, and 2001500 - 500 is written with dots as
  // 2.001.000.
  const Geval gevallen[] = {
      {1000, 1500, false, "Terug te ontvangen", "500", "Terug te ontvangen: \u20ac  500"},
      {1500, 1500, false, "Nog te betalen", "0", "Nog te betalen: \u20ac  0"},
      {2001500, 500, false, "Nog te betalen", "2.001.000", "Nog te betalen: \u20ac  2.001.000"},
      {1500, 1000, true, "", "", ""},
  };
  for (const Geval& g : gevallen) {
    TBriefBedragen b;
    b.SetAfdragen(g.afdragen);
    b.SetVoorlopig(g.voorlopig);
    // Comes after the amount was set, so it also shows that marking it unknown overrides the 1000
    // and blanks the difference.
    if (g.voorlopigOnbekend) b.SetVoorlopigOnbekend("n.v.t.");
    EXPECT_EQ(b.VerschilTekst(), QString::fromUtf8(g.tekst)) << g.afdragen;
    EXPECT_EQ(b.VerschilBedrag(), QString::fromUtf8(g.bedrag)) << g.afdragen;
    EXPECT_EQ(b.Verschil(), QString::fromUtf8(g.regel)) << g.afdragen;
  }
  // Before both amounts are known the difference is unknown.
  TBriefBedragen b;
  b.SetAfdragen(10);
  EXPECT_EQ(b.Verschil(), "");
}

TEST(BriefBedragen, TheDateHasDutchMonthNamesWhateverTheSystemSays) {
  const std::pair<QDate, const char*> gevallen[] = {{QDate(2012, 3, 5), "5 maart 2012"},
                                                    {QDate(2011, 12, 31), "31 december 2011"},
                                                    {QDate(2012, 5, 1), "1 mei 2012"}};
  // The default locale is set to English on purpose: month names taken from it would come out as
  // "March" and fail. It is process-wide, so it is put back to the system's afterwards.
  QLocale::setDefault(QLocale(QLocale::English));
  for (const auto& [datum, tekst] : gevallen) EXPECT_EQ(BriefDatum(datum), tekst);
  QLocale::setDefault(QLocale::system());
}

TEST_F(Brief, KnownAmountsFillEveryPlaceholderEscaped) {
  sjabloon();
  TBriefBedragen b;
  // 25000 tax against 30000 provisional gives -5000, so this letter covers the wording for money
  // to be received.
  b.SetBelastbaarBedrag(125000);
  b.SetAfdragen(25000);
  b.SetVoorlopig(30000);
  VergelijkMetGolden([&](const QString& f) { return MaakBrief(f, klant, kConsulent, b); }, "brief_bekend.rtf");
}

TEST_F(Brief, UnknownAmountsGiveTheirTextsAndAnEmptyDifference) {
  sjabloon();
  TBriefBedragen b;
  b.SetAfdrachtOnbekend("(vraag 12a nog niet ingevuld; ook 0 expliciet invullen)");
  b.SetVoorlopigOnbekend("n.v.t.");
  VergelijkMetGolden([&](const QString& f) { return MaakBrief(f, klant, kConsulent, b); }, "brief_onbekend.rtf");
}

TEST_F(Brief, ATemplateWithoutPlaceholdersIsSavedByteForByte) {
  // The lone bytes above 0x7F are not valid UTF-8, so decoding and writing them back as such would
  // change the file. The @NIETS@ mark looks like a placeholder but is not a known one, and must
  // stay as it is.
  const QByteArray bytes("{\\rtf1 caf\xe9 \x81\x8d \\'e9 \\{@NIETS@\\}}\r\n");
  schrijf(map + "BRIEF.RTF", bytes);
  const QString brief = map + "brief.rtf";
  ASSERT_TRUE(MaakBrief(brief, klant, kConsulent, TBriefBedragen()));
  EXPECT_EQ(lees(brief), bytes);
}

TEST_F(Brief, WithoutATemplateNoLetterIsMadeAndTheOldOneStays) {
  const QString brief = map + "brief.rtf";
  // Puts a letter in place beforehand, so that the test can tell a file left alone from one
  // emptied or removed.
  schrijf(brief, "oud");
  EXPECT_FALSE(MaakBrief(brief, klant, kConsulent, TBriefBedragen()));
  // Stops the test unless exactly one message was shown, because the next line reads the first
  // entry.
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].text, "Er ontbreekt een bestand: " + GeleverdBriefSjabloon());
  EXPECT_EQ(lees(brief), "oud");
}
