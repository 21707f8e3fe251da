// The calculation aids over the book year: a car's private use, living in a
// business building, the innovation box. Worked figures to the euro, the
// checks in their order, book years over two calendar years, stored texts.
#include <gtest/gtest.h>

#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/specificatieinnovatiebox.h"
#include "plugin/specifications/forms/specificatieprivegebruikauto.h"
#include "plugin/specifications/forms/specificatieprivewoning.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The arguments are in the Dutch order of day, month, year and are turned round for fromYmd.
DateTime d(int dag, int maand, int jaar) { return DateTime::fromYmd(jaar, maand, dag); }
// The value comes in tenths with one decimal: 250 is 25,0 % and 23 is 2,3 %. This keeps binary
// fractions out of the expected figures.
TDecimaal pct(std::int64_t tienden) { return TDecimaal::VanEenheden(tienden, 1); }

// Opens a form of type F as the program would: first the book year, then the stored text. The
// dates must be set before Init2, because new rows take their start and end from them. The default
// of -1 stands for no book year given; the tests below then find rows running from 1-1-2011 to
// 31-12-2011. An empty text gives an empty form.
template <class F>
std::unique_ptr<F> open(const QString& tekst = QString(), DateTime van = DateTime(-1), DateTime tot = DateTime(-1)) {
  // The form gets no parent, so the unique_ptr is its sole owner.
  auto f = std::make_unique<F>(nullptr);
  f->SetBoekjaarVan(van.value());
  f->SetBoekjaarTot(tot.value());
  f->Init2(tekst, "Vraag");
  return f;
}

using Auto = TSpecificatiePrivegebruikAuto;
using Woning = TSpecificatiePrivewoning;
using Innovatie = TSpecificatieInnovatiebox;

}  // namespace

// ---- private use of a car -----------------------------------------------------

TEST(PrivegebruikAuto, WorkedFigures) {
  // The flat-rate amount is price x percentage x days / days in the year, and the balance is that
  // less the user's own costs. Row 1: 30000 x 25 % = 7500, less 1200 leaves 6300. Row 2 covers 184
  // of 365 days: 7500 x 184 / 365 = 3780,82, cut to 3780. Row 3 is exactly 230, a figure that
  // binary fractions could bring down to 229.
  struct Case {
    std::int64_t prijs;
    std::int64_t tienden;  // percentage in tenths
    DateTime van, tot;
    std::int64_t kosten;
    std::int64_t forfait, saldo;
  } cases[] = {
      {30000, 250, d(1, 1, 2011), d(31, 12, 2011), 1200, 7500, 6300},
      {30000, 250, d(1, 7, 2011), d(31, 12, 2011), 0, 3780, 3780},  // 3.780,82 truncated
      {10000, 23, d(1, 1, 2011), d(31, 12, 2011), 0, 230, 230},     // never 229
  };
  for (const Case& c : cases) {
    auto f = open<Auto>();
    f->TypBedrag(1, Auto::Catalogusprijs, c.prijs);
    f->TypDecimaal(1, Auto::Percentage, pct(c.tienden));
    f->KiesDatum(1, Auto::Vanaf, c.van);
    f->KiesDatum(1, Auto::TotEnMet, c.tot);
    f->TypBedrag(1, Auto::Kosten, c.kosten);
    EXPECT_EQ(f->Cel(1, Auto::Forfait).bedrag, c.forfait) << c.prijs;
    EXPECT_EQ(f->Cel(1, Auto::Saldo).bedrag, c.saldo) << c.prijs;
  }
  auto f = open<Auto>();
  f->TypBedrag(1, Auto::Catalogusprijs, 30000);
  f->TypBedrag(1, Auto::Kosten, 1200);
  // No percentage was typed, so the row's default of 25 % applies: 7500 less 1200 gives the
  // maximum of 6.300. A withdrawal of 0 while there is something to withdraw counts as not yet
  // filled in.
  EXPECT_EQ(f->Invoerfout(), "U moet de onttrekking nog invoeren. Maximaal  6.300 (zie F1 - help - Aangifte OLTRA IB)");
  f->TypBedrag(1, Auto::Onttrekking, 6300);
  EXPECT_EQ(f->Invoerfout(), "");
  // The total adds up the withdrawals entered, not the balances calculated.
  EXPECT_EQ(f->Totaal(), 6300);
  // 400 private kilometres with a trip register and no percentage: nothing to withdraw.
  f->TypBedrag(1, Auto::Onttrekking, 0);
  f->TypBedrag(1, Auto::Kosten, 0);
  // A percentage of 0 needs two things at once: a trip register and no more than 500 private
  // kilometres. The table in the next test breaks each condition in turn, with 501 kilometres and
  // with no register.
  f->TypBedrag(1, Auto::KM, 400);
  f->KlikVink(1, Auto::RitReg, true);
  f->TypDecimaal(1, Auto::Percentage, pct(0));
  EXPECT_EQ(f->Invoerfout(), "");
  EXPECT_EQ(f->Cel(1, Auto::Forfait).bedrag, 0);
}

// Each case changes a new form until one message is expected. Within a row the checks run in a set
// order, and across rows the last failing row decides which message stands.
TEST(PrivegebruikAuto, ChecksInOrderTheLastFailingRowsMessageStanding) {
  struct Case {
    std::function<void(Auto&)> regel;
    QString fout;
  } cases[] = {
      {[](Auto& f) { f.TypBedrag(1, Auto::Catalogusprijs, -1); }, "Negatieve catalogusprijs in regel 1"},
      {[](Auto& f) { f.KiesDatum(1, Auto::Vanaf, d(2, 2, 2011)), f.KiesDatum(1, Auto::TotEnMet, d(1, 2, 2011)); },
       "Ongeldig datuminterval in regel 1"},
      {[](Auto& f) { f.TypBedrag(1, Auto::KM, 501), f.KlikVink(1, Auto::RitReg, true), f.TypDecimaal(1, Auto::Percentage, pct(0)); },
       "Het percentage mag niet 0 zijn als u meer dan 500 prive-kilometers heeft gemaakt."},
      {[](Auto& f) { f.TypDecimaal(1, Auto::Percentage, pct(0)); },
       "Het percentage mag niet 0 zijn als u geen rittenadministratie heeft bijgehouden."},
      {[](Auto& f) { f.KiesDatum(1, Auto::Vanaf, d(1, 12, 2010)); },
       "Regel 1 valt niet binnen 1 kalenderjaar"},
      {[](Auto& f) { f.KiesDatum(1, Auto::Vanaf, d(1, 1, 2010)), f.KiesDatum(1, Auto::TotEnMet, d(31, 12, 2010)); },
       "Datuminterval op regel 1 valt niet binnen het boekjaar 1-1-2011 tot 31-12-2011"},
      {[](Auto& f) { f.TypBedrag(1, Auto::Catalogusprijs, 10000), f.TypBedrag(1, Auto::Onttrekking, 5000); },
       "Onttrekking mag niet groter zijn dan het saldo van forfait minus kosten."},
      {[](Auto& f) { f.TypBedrag(1, Auto::Catalogusprijs, 10000), f.TypBedrag(1, Auto::Onttrekking, -5); },
       "De onttrekking mag niet negatief zijn."},
      // Row 2 wrong, row 3 right: row 2's message stands; rows 1 and 2 wrong: row 2's.
      {[](Auto& f) {
         // Row 1 fails on its price and row 2 on a withdrawal of 5000 against a maximum of 2500.
         // Row 3 is right, with 250 being 25 % of 1000, and a right row does not wipe out an
         // earlier message.
         f.TypBedrag(1, Auto::Catalogusprijs, -1);
         f.TypBedrag(2, Auto::Catalogusprijs, 10000);
         f.TypBedrag(2, Auto::Onttrekking, 5000);
         f.TypBedrag(3, Auto::Catalogusprijs, 1000);
         f.TypBedrag(3, Auto::Onttrekking, 250);
       },
       "Onttrekking mag niet groter zijn dan het saldo van forfait minus kosten."},
      // Two rows still without their withdrawal: the maximum is the last one's.
      {[](Auto& f) {
         // Row 1 would allow 7.500, yet the message gives the 2.500 of row 2.
         f.TypBedrag(1, Auto::Catalogusprijs, 30000);
         f.TypBedrag(2, Auto::Catalogusprijs, 10000);
       },
       "U moet de onttrekking nog invoeren. Maximaal  2.500 (zie F1 - help - Aangifte OLTRA IB)"},
  };
  for (const Case& c : cases) {
    auto f = open<Auto>();
    c.regel(*f);
    EXPECT_EQ(f->Invoerfout(), c.fout);
    EXPECT_TRUE(f->IsFout());
  }
  auto f = open<Auto>();  // a negative price adds nothing
  f->TypBedrag(1, Auto::Catalogusprijs, -1);
  // The 99 was entered in a row with a negative price, so it is left out of the total although the
  // cell holds it.
  f->TypBedrag(1, Auto::Onttrekking, 99);
  EXPECT_EQ(f->Totaal(), 0);
}

TEST(PrivegebruikAuto, PlatesAreWrittenWithDashesAndStoredWithout) {
  const std::pair<const char*, const char*> platen[] = {
      {"ab12cd", "AB-12-CD"}, {"12abc3", "12-ABC-3"}, {"abcdef", "ABCDEF"}, {"ab-12-cd", "AB-12-CD"},
      {"1234567", "123456"},   {"", ""},
  };
  // The dashes go where letters and digits change: 2-2-2 for ab12cd, 2-3-1 for 12abc3. Six letters
  // have no such place and stay in one piece. Existing dashes do not count towards the length, and
  // a seventh character is cut off.
  for (const auto& [in, uit] : platen) EXPECT_EQ(Auto::KentekenOpmaken(in), uit) << in;
  auto f = open<Auto>();
  f->TypTekst(1, Auto::Kenteken, "ab12cd");
  // The plate is formatted when the cell is left, so a test that types one must leave the cell as
  // well.
  f->CelVerlaten({1, Auto::Kenteken});
  EXPECT_EQ(f->Cel(1, Auto::Kenteken).tekst, "AB-12-CD");
  const QString tekst = f->SaveToXml();
  // The stored form has the plate in capitals without dashes, dates with two-digit day and month,
  // and a comma in the percentage. Calculated amounts are written too, even when 0.
  EXPECT_TRUE(tekst.startsWith("<SREGEL><SNR>1</SNR><KENTEKEN>AB12CD</KENTEKEN><CATALOGUSPRIJS>0</CATALOGUSPRIJS>"
                               "<BEGINDATUM>01-01-2011</BEGINDATUM><EINDDATUM>31-12-2011</EINDDATUM>"
                               "<KILOMETERS>0</KILOMETERS><RITTENREGISTRATIE>Nee</RITTENREGISTRATIE>"
                               "<PERCENTAGE>25,0</PERCENTAGE><KOSTEN_EIGEN_REK>0</KOSTEN_EIGEN_REK>"
                               "<ONTTREKKING>0</ONTTREKKING><FORFAIT>0</FORFAIT><SALDO>0</SALDO></SREGEL>"))
      << tekst.toStdString();
  // The total follows after the last row, outside the row elements.
  EXPECT_TRUE(tekst.endsWith("<TOTAAL_ONTTREKKINGEN>0</TOTAAL_ONTTREKKINGEN>"));
  EXPECT_EQ(open<Auto>(tekst)->Cel(1, Auto::Kenteken).tekst, "AB-12-CD");  // formatted on loading
}

TEST(PrivegebruikAuto, ABookYearOverTwoCalendarYears) {
  // A book year from April to March touches two calendar years, while a row may lie in one only.
  // That is why a car needs two rows here.
  auto f = open<Auto>(QString(), d(1, 4, 2011), d(31, 3, 2012));
  EXPECT_TRUE(f->Regelbeperking());
  EXPECT_TRUE(f->Labels().front().zichtbaar);
  EXPECT_EQ(f->Cel(1, Auto::Vanaf).datum.value(), d(1, 4, 2011).value());
  // A new row starts with the book year but stops at the end of the first calendar year, so it is
  // valid as it stands.
  EXPECT_EQ(f->Cel(1, Auto::TotEnMet).datum.value(), d(31, 12, 2011).value());
  EXPECT_FALSE(f->IsFout());  // the spare row is within one year
  f->TypBedrag(1, Auto::Catalogusprijs, 20000);
  f->TypBedrag(1, Auto::Onttrekking, 100);
  ASSERT_EQ(f->Invoerfout(), "");
  // The spare row below gets the same dates as the first one did; the second period has to be
  // chosen by the user.
  EXPECT_EQ(f->Cel(2, Auto::TotEnMet).datum.value(), d(31, 12, 2011).value());

  // The dialogs object records the messages instead of showing them, as long as the scope lives.
  // It is declared first, so it outlives the scope that refers to it.
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  f->NaarVolgendeControl(f->LaatsteControl(), true);  // paging out: no warning
  EXPECT_TRUE(dialogs.texts().isEmpty());
  f->Opslaan();
  // The row ends on 31-12-2011 and the book year on 31-3-2012. The message names the last covered
  // day as the start of the gap.
  EXPECT_EQ(dialogs.texts(), QStringList{"De periode 31-12-2011 tot 31-3-2012 wordt niet gedekt. Vergeet u niet om 2 "
                                         "regels per auto te gebruiken om het hele boekjaar af te dekken."});
  // The message is a warning and no refusal: the form is saved and closed all the same.
  EXPECT_TRUE(f->Gesloten());
  EXPECT_FALSE(f->Geannuleerd());

  // Rows from the start of the book year to its end: covered. Without a priced row: no warning.
  dialogs.clear();
  f->TypBedrag(2, Auto::Catalogusprijs, 20000);
  // The second row starts on the day after the first one ends, so together they cover the book
  // year without a gap.
  f->KiesDatum(2, Auto::Vanaf, d(1, 1, 2012));
  f->KiesDatum(2, Auto::TotEnMet, d(31, 3, 2012));
  f->TypBedrag(2, Auto::Onttrekking, 100);
  f->Opslaan();
  auto leeg = open<Auto>(QString(), d(1, 4, 2011), d(31, 3, 2012));
  leeg->Opslaan();
  // One check serves both saves, the fully covered form and the empty one, since the recorder was
  // cleared before the first.
  EXPECT_TRUE(dialogs.texts().isEmpty());
  // A priced row from later in the book year: the part before it is not covered.
  auto later = open<Auto>(QString(), d(1, 4, 2011), d(31, 3, 2012));
  later->TypBedrag(1, Auto::Catalogusprijs, 20000);
  later->KiesDatum(1, Auto::Vanaf, d(1, 6, 2011));
  later->TypBedrag(1, Auto::Onttrekking, 100);
  ASSERT_EQ(later->Invoerfout(), "");
  later->Opslaan();
  // The row still ends on 31-12-2011, so the months after it are uncovered as well, but a single
  // message appears and it is about the gap at the front.
  EXPECT_EQ(dialogs.texts(), QStringList{"De periode 1-4-2011 tot 1-6-2011 wordt niet gedekt. Vergeet u niet om 2 "
                                         "regels per auto te gebruiken om het hele boekjaar af te dekken."});

  // One calendar year: no label, new rows end with the book year.
  auto gewoon = open<Auto>(QString(), d(1, 2, 2011), d(30, 11, 2011));
  // Both dates lie in 2011, so the limit of one calendar year per row has no effect.
  EXPECT_FALSE(gewoon->Regelbeperking());
  EXPECT_EQ(gewoon->Cel(1, Auto::TotEnMet).datum.value(), d(30, 11, 2011).value());
}

TEST(PrivegebruikAuto, WhatIsSavedOpensAgain) {
  auto f = open<Auto>();
  f->TypTekst(1, Auto::Kenteken, "ab12cd");
  f->CelVerlaten({1, Auto::Kenteken});
  f->TypBedrag(1, Auto::KM, 1500);  // kilometres alone do not make a row
  // 2.0 is the empty date. It is stored as 01-01-1900 and comes back as 2.0, so a cleared date
  // survives saving and loading.
  f->KiesDatum(2, Auto::Vanaf, DateTime(2.0));  // a cleared date edit
  f->TypDecimaal(2, Auto::Percentage, pct(123));
  const QString tekst = f->SaveToXml();
  EXPECT_TRUE(tekst.contains("<BEGINDATUM>01-01-1900</BEGINDATUM>"));
  auto terug = open<Auto>(tekst);
  // Saving what was loaded must give the same text, which also proves that the two rows kept their
  // order and number.
  EXPECT_EQ(terug->SaveToXml(), tekst);
  EXPECT_EQ(terug->Cel(1, Auto::Kenteken).tekst, "AB-12-CD");
  EXPECT_EQ(terug->Cel(2, Auto::Vanaf).datum.value(), 2.0);
  EXPECT_EQ(terug->Cel(2, Auto::Percentage).decimaal, pct(123));

  auto km = open<Auto>();
  km->TypBedrag(1, Auto::KM, 1500);
  // Both dates and the percentage have defaults in a new row, so the form cannot judge emptiness
  // by them; the kilometres do not count either.
  EXPECT_TRUE(km->IsLeeg());
  // An empty date element reads as the empty date.
  QString zonderDatum = tekst;
  // Row 2 holds 01-01-1900, so this replacement touches row 1 alone.
  zonderDatum.replace("<BEGINDATUM>01-01-2011</BEGINDATUM>", "<BEGINDATUM></BEGINDATUM>");
  EXPECT_EQ(open<Auto>(zonderDatum)->Cel(1, Auto::Vanaf).datum.value(), 2.0);
  QString kapot = tekst;
  // The two zeros are replaced by the letter O: a number that cannot be read stops the loading and
  // is not taken as 0.
  kapot.replace("<KILOMETERS>1500</KILOMETERS>", "<KILOMETERS>15OO</KILOMETERS>");
  EXPECT_EQ(foutVan([&] { open<Auto>(kapot); }), "Geen geldige tekenreeks tussen <KILOMETERS>-tag");
  kapot = tekst;
  // An impossible date in stored text is refused, whereas the date edit repairs the same date when
  // it is typed.
  kapot.replace("<EINDDATUM>31-12-2011</EINDDATUM>", "<EINDDATUM>31-02-2011</EINDDATUM>");
  EXPECT_EQ(foutVan([&] { open<Auto>(kapot); }), "Geen geldige datum tussen <EINDDATUM>-tag");
}

// ---- living in a business building ----------------------------------------------

TEST(Privewoning, WorkedFigures) {
  // Year amount = value x rate, then x days / days in the book year, cut to whole euros. 200000 x
  // 1,35 % = 2700; up to 30 June that is 2700 x 181 / 365 = 1338,9, so 1338. Up to 7 August it is
  // 219 / 365, exactly 1620. One euro above 12500 moves the whole value from 0,80 % to 1,00 %. In
  // 2010, 1500000 gives 13130 for the first 1010000 plus 1,45 % of the other 490000, which is
  // 7105.
  struct Case {
    std::int64_t waarde;
    DateTime van, tot;
    std::int64_t onttrekking;
    std::int64_t tariefHonderdsten;
  } cases[] = {
      {200000, d(1, 1, 2011), d(31, 12, 2011), 2700, 135},
      {200000, d(1, 1, 2011), d(30, 6, 2011), 1338, 135},
      {200000, d(1, 1, 2011), d(7, 8, 2011), 1620, 135},  // never 1619
      {12500, d(1, 1, 2011), d(31, 12, 2011), 100, 80},
      {12501, d(1, 1, 2011), d(31, 12, 2011), 125, 100},
      {1500000, d(1, 1, 2011), d(31, 12, 2011), 21450, 160},
      {1010000, d(1, 1, 2010), d(31, 12, 2010), 13130, 130},
      {1500000, d(1, 1, 2010), d(31, 12, 2010), 13130 + 7105, 145},
  };
  for (const Case& c : cases) {
    // The book year runs to 31 December even when the row ends earlier, so the shorter period
    // shows up in the days of the row and not in the length of the year.
    auto f = open<Woning>(QString(), c.van, d(31, 12, c.van.year()));
    f->TypBedrag(1, Woning::Woningwaarde, c.waarde);
    f->KiesDatum(1, Woning::TotEnMet, c.tot);
    EXPECT_EQ(f->Cel(1, Woning::Onttrekking).bedrag, c.onttrekking) << c.waarde;
    EXPECT_EQ(f->Cel(1, Woning::Tarief).decimaal, TDecimaal::VanEenheden(c.tariefHonderdsten, 2)) << c.waarde;
    // Here the withdrawal is calculated and not typed, so the total equals the cell.
    EXPECT_EQ(f->Totaal(), c.onttrekking);
    EXPECT_EQ(f->Invoerfout(), "");
  }
  auto f = open<Woning>();
  f->TypBedrag(1, Woning::WOZ, 300000);  // a WOZ value alone yields nothing
  EXPECT_EQ(f->Totaal(), 0);
  f->TypBedrag(1, Woning::Woningwaarde, 200000);
  // The share applies to the year amount; without it the row counts for 100 %.
  f->TypDecimaal(1, Woning::Aandeel, pct(505));  // 50,5 %
  EXPECT_EQ(f->Totaal(), 1363);                  // 2700 x 0,505 = 1363,5
}

// Tries both borders of each bracket and the values just inside them. The borders belong to the
// bracket on both sides, so a new table must have brackets that neither overlap nor share a border
// at different rates.
TEST(Privewoning, EachValueTakesTheRateOfTheBracketItFallsIn) {
  for (int jaar : {2010, 2011}) {
    const TWoningTabel* tabel = WoningTabel(jaar);
    // The table is dereferenced below, and a year without one gives a null pointer, as 2012 shows
    // at the end.
    ASSERT_NE(tabel, nullptr);
    for (const TWoningSchijf& s : tabel->schijven)
      for (std::int64_t waarde : {s.van, s.van + 1, s.tot - 1, s.tot})
        EXPECT_EQ(Woningforfait(*tabel, waarde).tarief, s.tarief) << jaar << " " << waarde;
    EXPECT_EQ(Woningforfait(*tabel, 0).jaarwaarde, 0);
    EXPECT_EQ(Woningforfait(*tabel, -1).tarief, 0);  // below every bracket: none
  }
  EXPECT_EQ(WoningTabel(2012), nullptr);
}

TEST(Privewoning, RowsInTwoYearsTakeEachYearsTable) {
  auto f = open<Woning>(QString(), d(1, 7, 2010), d(30, 6, 2011));
  // The three rows start with the default dates, in the second half of 2010. Row 2 is then moved
  // to 2011, while row 3 keeps its dates and shows that the change does not affect later rows.
  for (int r : {1, 2, 3}) f->TypBedrag(r, Woning::Woningwaarde, 1500000);
  f->KiesDatum(2, Woning::Vanaf, d(1, 1, 2011));
  f->KiesDatum(2, Woning::TotEnMet, d(30, 6, 2011));
  EXPECT_EQ(f->Cel(1, Woning::Tarief).decimaal, TDecimaal::VanEenheden(145, 2));
  // The rate follows the year of the row's own dates and not the year in which the book year
  // begins.
  EXPECT_EQ(f->Cel(2, Woning::Tarief).decimaal, TDecimaal::VanEenheden(160, 2));
  EXPECT_EQ(f->Cel(3, Woning::Tarief).decimaal, TDecimaal::VanEenheden(145, 2));
  EXPECT_EQ(f->Invoerfout(), "");
}

TEST(Privewoning, ChecksAndTheYearWithoutATable) {
  struct Case {
    // A missing table is an error only if there is a value to calculate: 100000 in 2012 gives the
    // message, 0 in 2012 passes.
    std::int64_t waarde;
    DateTime van, tot;
    QString fout;
  } cases[] = {
      {-1, d(1, 1, 2011), d(31, 12, 2011), "Negatieve woningwaarde-waarde in regel 1"},
      {100, d(2, 1, 2011), d(1, 1, 2011), "Ongeldig datuminterval in regel 1"},
      {100, d(1, 12, 2011), d(31, 1, 2012),
       "Vanwege mogelijke tariefverschillen moet elk datuminterval binnen 1 kalenderjaar vallen: gebruik een extra "
       "regel en splits de periode"},
      {100000, d(1, 1, 2012), d(31, 3, 2012), "Onverwacht jaar bij bijtelling prive-gebruik woning: 1-1-2012"},
      {0, d(1, 1, 2012), d(31, 3, 2012), ""},
  };
  for (const Case& c : cases) {
    // The book year reaches into 2012, so the rows dated 2012 fall inside it and fail for want of
    // a table, not for lying outside the book year.
    auto f = open<Woning>(QString(), d(1, 4, 2011), d(31, 3, 2012));
    f->TypBedrag(1, Woning::Woningwaarde, c.waarde);
    f->KiesDatum(1, Woning::Vanaf, c.van);
    f->KiesDatum(1, Woning::TotEnMet, c.tot);
    EXPECT_EQ(f->Invoerfout(), c.fout) << c.waarde;
    // A row that fails a check yields no withdrawal, so the total stays 0 in all these cases.
    EXPECT_EQ(f->Totaal(), 0);
    // What was saved opens again, also with the year that has no table.
    EXPECT_EQ(open<Woning>(f->SaveToXml(), d(1, 4, 2011), d(31, 3, 2012))->Invoerfout(), c.fout);
  }
}

TEST(Privewoning, ABookYearOverTwoYearsStartsRowsInTheFirstAndTheSpareRowPasses) {
  auto f = open<Woning>(QString(), d(1, 4, 2011), d(31, 3, 2012));
  // 1 April 2011 to 31 March 2012 contains 29 February 2012, hence 366.
  EXPECT_EQ(f->AantalDagenInJaar(), 366);
  EXPECT_EQ(f->Cel(1, Woning::TotEnMet).datum.value(), d(31, 12, 2011).value());
  EXPECT_FALSE(f->IsFout());
  EXPECT_TRUE(f->IsLeeg());
  f->TypBedrag(1, Woning::Woningwaarde, 200000);
  EXPECT_FALSE(f->IsFout());  // row 2, the spare row, passes too
  // The row runs from 1 April to 31 December, 275 days, over the 366 days of the book year. The
  // integer division cuts 2028,7 to 2028, as the form does.
  EXPECT_EQ(f->Totaal(), 2700 * 275 / 366);
  int gesloten = 0;
  // OpSluiten is called when the form closes; the counter shows that one save closes it exactly
  // once.
  f->OpSluiten = [&] { ++gesloten; };
  f->Opslaan();
  EXPECT_EQ(gesloten, 1);
}

TEST(Privewoning, WhatIsSavedOpensAgain) {
  auto f = open<Woning>();
  // The "&" must be escaped in the stored text and come back as typed.
  f->TypTekst(1, Woning::Adres, "Dorpsstraat 1 & 3");
  f->TypBedrag(1, Woning::WOZ, 250000);
  f->TypBedrag(1, Woning::Woningwaarde, 200000);
  const QString tekst = f->SaveToXml();
  // The rate has no element of its own: it follows from the value and the dates and is worked out
  // again on loading.
  EXPECT_EQ(tekst, "<SREGEL><SNR>1</SNR><ADRES>Dorpsstraat 1 &amp; 3</ADRES><WOZ>250000</WOZ>"
                   "<WONINGWAARDE>200000</WONINGWAARDE><AANDEEL>100,0</AANDEEL><BEGINDATUM>01-01-2011</BEGINDATUM>"
                   "<EINDDATUM>31-12-2011</EINDDATUM><ONTTREKKING>2700</ONTTREKKING></SREGEL>"
                   "<TOTAAL_ONTTREKKINGEN>2700</TOTAAL_ONTTREKKINGEN>");
  auto terug = open<Woning>(tekst);
  EXPECT_EQ(terug->Cel(1, Woning::Adres).tekst, "Dorpsstraat 1 & 3");
  EXPECT_EQ(terug->SaveToXml(), tekst);
  QString vreemd = tekst;  // the stored withdrawal is not read: it is computed again
  vreemd.replace("<ONTTREKKING>2700</ONTTREKKING>", "<ONTTREKKING>x</ONTTREKKING>");
  EXPECT_EQ(open<Woning>(vreemd)->Totaal(), 2700);
  QString kapot = tekst;
  // Amounts are whole euros, so a comma makes the stored value unreadable and the form does not
  // open.
  kapot.replace("<WOZ>250000</WOZ>", "<WOZ>2,5</WOZ>");
  EXPECT_EQ(foutVan([&] { open<Woning>(kapot); }), "Geen geldige tekenreeks tussen <WOZ>-tag");
}

// ---- the innovation box ----------------------------------------------------------

TEST(Innovatiebox, FourFifthsOfTheBenefitsAboveTheThresholdForAnyBookYear) {
  // This form does not depend on days: short, long and broken book years give the same result. The
  // last pair ends before it starts, which would be trouble for any calculation that divided by
  // the number of days.
  const std::pair<DateTime, DateTime> jaren[] = {{DateTime(-1), DateTime(-1)},
                                                 {d(1, 1, 2011), d(31, 12, 2011)},
                                                 {d(1, 7, 2011), d(30, 6, 2012)},
                                                 {d(1, 4, 2011), d(31, 3, 2012)},
                                                 {d(1, 1, 2011), d(31, 12, 2010)}};  // no days at all
  for (const auto& [van, tot] : jaren) {
    auto f = open<Innovatie>(QString(), van, tot);
    // 10000 x 4 / 5 = 8000, found both as the total and in the calculated field.
    f->TypVast(Innovatie::GenotVoordGrDrempel, 10000);
    EXPECT_EQ(f->Totaal(), 8000);
    EXPECT_EQ(f->Veldwaarde(Innovatie::NietAanmOctrooi), 8000);
  }
  auto f = open<Innovatie>();
  f->TypVast(Innovatie::GenotVoordGrDrempel, 3);  // 2,4
  EXPECT_EQ(f->Totaal(), 2);
  f->TypVast(Innovatie::GenotVoordGrDrempel, 13);  // 10,4
  EXPECT_EQ(f->Totaal(), 10);
}

TEST(Innovatiebox, TheAccountAndItsRulesFirstWins) {
  auto f = open<Innovatie>();
  f->TypVast(Innovatie::SaldoDrempelVB, 1000);
  f->TypVast(Innovatie::TotVoortbr, 500);
  f->TypVast(Innovatie::VoordVoorafgaandJaarOctrooiVerl, 200);
  f->TypVast(Innovatie::OvergDrempelVoegOntv, 300);
  // 1000 from last year + 500 costs - 200 earlier benefits + 300 added = 1600. Losses, not filled
  // in here, would be added too.
  EXPECT_EQ(f->Veldwaarde(Innovatie::VoortbrDB), 1600);
  f->TypVast(Innovatie::GenotVoordKlDrempel, 1700);
  // The closing balance is the 1600 less the 1700 of benefits below the threshold. It may not be
  // negative, although the 1700 itself is a valid entry.
  EXPECT_EQ(f->Veldwaarde(Innovatie::SaldoDrempelEB), -100);
  EXPECT_EQ(f->Invoerfout(),
            "\"Saldo in te lopen voortbrengingskosten per einde boekjaar\" moet een positief bedrag zijn");
  // A negative entry raises the balance to 1600 + 50 = 1650, so the check passes.
  f->TypVast(Innovatie::GenotVoordKlDrempel, -50);  // may be negative
  EXPECT_EQ(f->Invoerfout(), "");

  // Most cases break two rules at once to show which message comes first. In the one with -5 and
  // -10 the year's costs are -5 but the closing balance is -5 + 10 = 5, so that balance cannot be
  // the cause.
  struct Case {
    std::vector<std::pair<Innovatie::Veld, std::int64_t>> velden;
    std::vector<std::pair<int, std::int64_t>> regels;
    QString fout;
  } cases[] = {
      {{{Innovatie::VoordVoorafgaandJaarOctrooiVerl, 10}, {Innovatie::GenotVoordGrDrempel, -1}},
       {},
       "\"Voordelen voorafgaand aan jaar octrooi-verlening\" mag niet groter zijn dan 0"},
      {{{Innovatie::GenotVoordGrDrempel, -1}, {Innovatie::GenotVoordKlDrempel, 1}},
       {},
       "\"De in het boekjaar genoten voordelen boven de drempel\" moet een positief bedrag zijn"},
      {{{Innovatie::GenotVoordKlDrempel, 1}}, {}, "\"Saldo in te lopen voortbrengingskosten per einde boekjaar\" moet een positief bedrag zijn"},
      {{{Innovatie::SaldoDrempelVB, -1}, {Innovatie::TotVoortbr, 1}}, {}, "\"Saldo drempel vorig boekjaar\" moet een positief bedrag zijn"},
      {{{Innovatie::TotVoortbr, -1}, {Innovatie::ExplVerliezen, 1}}, {}, "\"Totaal voortbrengingskosten\" moet een positief bedrag zijn"},
      {{{Innovatie::ExplVerliezen, -1}, {Innovatie::SaldoDrempelVB, 1}}, {}, "\"Exploitatieverliezen in dit boekjaar\" moet een positief bedrag zijn"},
      {{{Innovatie::VoordVoorafgaandJaarOctrooiVerl, -1}}, {},
       "\"Voordelen voorafgaand aan jaar octrooi-verlening\" moet een positief bedrag zijn"},
      {{{Innovatie::OvergDrempelVoegOntv, -5}, {Innovatie::GenotVoordKlDrempel, -10}}, {},
       "\"In te lopen voortbrengingskosten in dit boekjaar\" moet een positief bedrag zijn"},
      {{}, {{1, 5}, {2, -1}, {3, 5}, {4, -2}}, "Een negatief bedrag aan voortbrengingskosten mag niet (regel 4)"},
  };
  for (const Case& c : cases) {
    auto g = open<Innovatie>();
    for (const auto& [veld, bedrag] : c.velden) g->TypVast(veld, bedrag);
    // Column 1 holds the amount. Rows 2 and 4 are both negative and the message names row 4: among
    // the rows the last one wins, while among the fixed fields it is the first.
    for (const auto& [regel, bedrag] : c.regels) g->TypBedrag(regel, 1, bedrag);
    EXPECT_EQ(g->Invoerfout(), c.fout);
  }
}

TEST(Innovatiebox, StoredTextAndEmptiness) {
  auto f = open<Innovatie>();
  EXPECT_TRUE(f->IsLeeg());
  // Without rows the block of fixed fields is still written, calculated ones included. The
  // four-fifths amount is not part of it and is worked out again after loading.
  EXPECT_EQ(f->SaveToXml(), "<GenotVoordGrDrempel>0</GenotVoordGrDrempel><SaldoDrempelVB>0</SaldoDrempelVB>"
                            "<TotVoortbr>0</TotVoortbr><ExplVerliezen>0</ExplVerliezen>"
                            "<VoordVoorafgaandJaarOctrooiVerl>0</VoordVoorafgaandJaarOctrooiVerl>"
                            "<OvergDrempelVoegOntv>0</OvergDrempelVoegOntv><VoortbrDB>0</VoortbrDB>"
                            "<GenotVoordKlDrempel>0</GenotVoordKlDrempel><SaldoDrempelEB>0</SaldoDrempelEB>");
  f->TypVast(Innovatie::ExplVerliezen, 7);  // the block alone fills the form
  EXPECT_FALSE(f->IsLeeg());
  f->TypTekst(1, 0, "Octrooi & co");
  f->TypBedrag(1, 1, 400);
  f->TypVast(Innovatie::GenotVoordGrDrempel, 10000);
  const QString tekst = f->SaveToXml();
  auto terug = open<Innovatie>(tekst);
  EXPECT_EQ(terug->SaveToXml(), tekst);
  EXPECT_EQ(terug->Cel(1, 0).tekst, "Octrooi & co");
  // The 7 of losses is the sole entry in the account, so it is also the year's costs.
  EXPECT_EQ(terug->Veldwaarde(Innovatie::VoortbrDB), 7);
  EXPECT_EQ(terug->Totaal(), 8000);

  // Keeps the text in front of the block, that is, the rows alone. The fixed fields are required:
  // the first missing one stops the loading.
  const QString rijen = tekst.section("<GenotVoordGrDrempel>", 0, 0);
  EXPECT_EQ(foutVan([&] { open<Innovatie>(rijen); }), "Ongeldigde xml-tekenreeks: geen <GenotVoordGrDrempel> tag");
  QString kapot = tekst;
  kapot.replace("<TotVoortbr>0</TotVoortbr>", "<TotVoortbr>x</TotVoortbr>");
  // For a fixed field the message names the input control and not the tag.
  EXPECT_EQ(foutVan([&] { open<Innovatie>(kapot); }), "Geen geldig bedrag tussen 2 xml-tags edtTotVoortbr");
}

TEST(Innovatiebox, EnterAndTheArrowsStepThroughTheBlock) {
  auto f = open<Innovatie>();
  int gesloten = 0;
  f->OpSluiten = [&] { ++gesloten; };
  // Filled in when the step leaves the block for the rows; otherwise the returned field says where
  // to go.
  TCelPositie cel;
  // The calculated year's costs stand between these two in the stored text, but the step passes
  // over them because the user cannot type there.
  EXPECT_EQ(f->NaarVolgendVast(Innovatie::OvergDrempelVoegOntv, true, cel), Innovatie::GenotVoordKlDrempel);
  EXPECT_EQ(f->NaarVolgendVast(Innovatie::GenotVoordKlDrempel, false, cel), Innovatie::OvergDrempelVoegOntv);
  // -1 means that no fixed field follows. Backwards from the first field it leads to the last cell
  // of the rows; forwards from the last field it closes the form, as the counter shows below.
  EXPECT_EQ(f->NaarVolgendVast(Innovatie::SaldoDrempelVB, false, cel), -1);
  EXPECT_EQ(cel, f->LaatsteControl());  // back into the rows
  EXPECT_EQ(gesloten, 0);
  EXPECT_EQ(f->NaarVolgendVast(Innovatie::GenotVoordGrDrempel, true, cel), -1);
  EXPECT_EQ(gesloten, 1);
  EXPECT_FALSE(f->Geannuleerd());
  EXPECT_FALSE(f->GebruikerBladertAchteruitBijVerlatenScherm());
}

TEST(BoekjaarPrint, TheCarsRowsAndTotal) {
  auto f = open<Auto>();
  f->TypTekst(1, Auto::Kenteken, "ab12cd");
  f->CelVerlaten({1, Auto::Kenteken});
  f->TypBedrag(1, Auto::Catalogusprijs, 30000);
  f->TypBedrag(1, Auto::Onttrekking, 7500);
  TRtfBuilder rtf;
  // The builder may already hold lines of its own. Their number is noted so that the comparison
  // starts with the form's first line.
  const qsizetype kop = rtf.Lines().size();
  f->PrintToRtf(rtf);
  // The total line has no closing "\\par" yet, so it is still the current line and has to be added
  // to the finished ones.
  const QStringList regels = rtf.Lines().mid(kop) << rtf.CurrentLine();
  ASSERT_EQ(regels.size(), 4);
  // Kilometres of 0 are printed as blanks, but own costs of 0 as a figure. The amounts are padded
  // on the left so that they line up.
  EXPECT_EQ(regels[1], "\\tab AB-12-CD\\tab  30.000\\tab 01-01-2011\\tab 31-12-2011\\tab       \\tab Nee\\tab  25,0%"
                       "\\tab   7.500\\tab       0\\tab   7.500\\tab   7.500\\par");
  // Eleven tabs put the total under the eleventh column, the withdrawals.
  EXPECT_EQ(regels[3], "\\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab   7.500");
}

TEST(BoekjaarPrint, TheDwellingsRowAndTheInnovationAccount) {
  auto w = open<Woning>();
  // Braces group text in RTF, so they must come out with a backslash or they would break the
  // document.
  w->TypTekst(1, Woning::Adres, "Dorpsstraat {1}");
  w->TypBedrag(1, Woning::WOZ, 250000);
  w->TypBedrag(1, Woning::Woningwaarde, 200000);
  TRtfBuilder rtf;
  const qsizetype kop = rtf.Lines().size();
  w->PrintToRtf(rtf);
  const QStringList regels = rtf.Lines().mid(kop) << rtf.CurrentLine();
  ASSERT_EQ(regels.size(), 5);
  EXPECT_EQ(regels[2], "\\tab Dorpsstraat \\{1\\}\\tab   250.000\\tab   200.000\\tab  1,35\\tab  100,0"
                       "\\tab 01-01-2011\\tab 31-12-2011\\tab     2.700\\par");
  // The withdrawal is the eighth column of this table, hence eight tabs.
  EXPECT_EQ(regels[4], "\\tab \\tab \\tab \\tab \\tab \\tab \\tab     2.700");

  auto i = open<Innovatie>();
  i->TypVast(Innovatie::SaldoDrempelVB, 1000);
  i->TypVast(Innovatie::VoordVoorafgaandJaarOctrooiVerl, 200);
  TRtfBuilder rtf2;
  i->PrintToRtf(rtf2);
  // Joined into one string, so the checks below can look for a line without depending on its
  // index.
  const QString tekst = rtf2.Lines().join("|");
  EXPECT_TRUE(tekst.contains("\\tab \\b Boxdrempel\\b0")) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains("\\tab Saldo drempel vorig boekjaar\\tab     1.000\\par"));
  // Entered as 200 but printed with a minus, because the account subtracts it: 1000 - 200 gives
  // the 800 that is printed one column further on.
  EXPECT_TRUE(tekst.contains("\\tab Voordelen voorafgaand aan jaar octrooi-verlening\\tab      -200\\par"));
  EXPECT_TRUE(tekst.contains("\\tab In te lopen voortbrengingskosten in dit boekjaar\\tab \\tab       800\\par"));
  EXPECT_TRUE(tekst.contains("\\tab \\tab \\tab --------- -\\par"));
}
