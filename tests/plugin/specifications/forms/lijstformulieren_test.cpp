// The list forms without a window: their stored texts written, read back with
// a gap and refused where unreadable; totals, empty rows and input errors;
// the reinvestment reserve's year and percentage; consolidation and the
// yes/no answers through the question's dispatch; the printed heading and row.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "foutvan.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/specificatieformulieren.h"
#include "plugin/specifications/forms/specificatielijsten.h"
#include "plugin/specifications/forms/specificatiesimpel.h"
#include "vraagboom.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// A free text with everything the stored text escapes, and how it is stored.
const QString Vrij = QStringLiteral("a<b & \"c\" \u00e9 {x}");
const QString VrijXml = QStringLiteral("a&lt;b &amp; &quot;c&quot; &#233; {x}");

// Takes day, month, year as a Dutch date is read, and turns them round for fromYmd.
DateTime d(int dag, int maand, int jaar) { return DateTime::fromYmd(jaar, maand, dag); }
// The first number counts units of the last decimal: dec(125, 2) is 1.25, dec(125, 1) is 12.5 and
// dec(50, 0) is 50.
TDecimaal dec(std::int64_t eenheden, int decimalen) { return TDecimaal::VanEenheden(eenheden, decimalen); }

// Wraps the cells of one row as they are stored. The number is taken as given, so a test can leave
// a gap by passing 1 and then 3.
QString rij(int nr, const QString& inhoud) {
  return "<SREGEL><SNR>" + QString::number(nr) + "</SNR>" + inhoud + "</SREGEL>";
}

using Vul = std::function<void(TSpecificatieTemplate&, int regel)>;

// Makes the form through the factory, without a dialog, and loads the stored text into it; an
// empty text gives an empty form. A kind whose form is no row form is reported as a failure and
// comes back as null. An error thrown while the text is read passes through to the caller, which
// is what the tests of refused texts rely on.
std::unique_ptr<TSpecificatieTemplate> open(TSpecificatie soort, const QString& tekst = QString()) {
  std::unique_ptr<ISpecificatieFormulier> f = TSpecificatieFormulieren().Maak(soort);
  auto* t = dynamic_cast<TSpecificatieTemplate*>(f.get());
  EXPECT_TRUE(t) << soort;
  if (!t) return nullptr;
  // The cast only looks at the object, so the first pointer has to let go before the second takes
  // over; otherwise both would delete the form. On a failed cast this is not reached and the first
  // pointer still cleans up.
  f.release();
  std::unique_ptr<TSpecificatieTemplate> form(t);
  form->Init2(tekst, "Vraag");
  return form;
}

// Compares all five values a cell can hold, whatever the kind of its column, so a value that ends
// up in the wrong member shows as a difference. Comparing with TCel{} tests that a cell is
// untouched.
bool zelfde(const TCel& a, const TCel& b) {
  return a.tekst == b.tekst && a.bedrag == b.bedrag && a.decimaal == b.decimaal && a.datum.value() == b.datum.value() &&
         a.vink == b.vink;
}

// Each form once: one row as the user types it, and as it is stored with the
// totals after one and after two such rows.
struct Formulier {
  TSpecificatie soort;
  // Types one complete row at the given row number. It does not depend on what the form holds
  // already, so the same function fills a row here and in the print test.
  Vul vul;
  // The cells alone, without the row number and the SREGEL element; rij() or the test adds those.
  QString regel;
  // Empty for a form that stores no totals element at all, which differs from an element that is
  // there but has no content.
  QString totaal1, totaal2;
};

// Built once and returned by reference, so begin() and end() from two separate calls belong to the
// same vector. The order matters: tests below pick the ships by index 4, the land transfer by 5
// and the reserve by 7, so a new form belongs at the end.
const std::vector<Formulier>& formulieren() {
  using WA = TSpecificatieWillekeurigeAfschrijving;
  using SL = TSpecificatieSchadeloosstelling;
  using PN = TSpecificatiePriveNatura;
  using VZ = TSpecificatieVoorziening;
  using ZS = TSpecificatieZeescheepvaart;
  using GO = TSpecificatieGrondOverdracht;
  using GT = TSpecificatieGrondOnttrekking;
  using HR = TSpecificatieHerinvesteringsreserve;
  static const std::vector<Formulier> lijst = {
      {SPEC_WILLEKEURIGE_AFSCHRIJVING,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, WA::KolomOmschrijving, Vrij);
         f.KlikVink(r, WA::KolomIsTijdelijk, true);
         f.TypBedrag(r, WA::KolomBoekwaarde, 1000);
         f.TypBedrag(r, WA::KolomBedrag, 250);
       },
       "<OMSCHRIJVING>" + VrijXml +
           "</OMSCHRIJVING><IS_TIJDELIJK>Ja</IS_TIJDELIJK><BOEKWAARDE>1000</BOEKWAARDE>"
           "<BEDRAG>250</BEDRAG>",
       "<TOTAAL_AFSCHRIJVINGEN>250</TOTAAL_AFSCHRIJVINGEN>", "<TOTAAL_AFSCHRIJVINGEN>500</TOTAAL_AFSCHRIJVINGEN>"},
      {SPEC_SCHADELOOSSTELLING,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, SL::KolomAard, Vrij);
         f.TypTekst(r, SL::KolomInstantie, "Gemeente \u00e9");
         // A negative amount keeps its sign in the row and in the total: one row gives -75, two
         // give -150.
         f.TypBedrag(r, SL::KolomBedrag, -75);
       },
       "<AARD_SCHADELOOSSTELLING>" + VrijXml +
           "</AARD_SCHADELOOSSTELLING><UITKERENDE_INSTANTIE>Gemeente &#233;</UITKERENDE_INSTANTIE><BEDRAG>-75</BEDRAG>",
       "<TOTAAL>-75</TOTAAL>", "<TOTAAL>-150</TOTAAL>"},
      {SPEC_PRIVE_NATURA,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, PN::KolomOmschrijving, Vrij);
         f.TypTekst(r, PN::KolomPrijsbepaling, "Marktwaarde");
         f.TypBedrag(r, PN::KolomBoekwaarde, 100);
         f.TypBedrag(r, PN::KolomBedrag, 250);
       },
       "<OMSCHRIJVING>" + VrijXml +
           "</OMSCHRIJVING><PRIJSBEPALING>Marktwaarde</PRIJSBEPALING><BOEKWAARDE>100</BOEKWAARDE><BEDRAG>250</BEDRAG>",
       "<TOTAAL_ONTTREKKINGEN>250</TOTAAL_ONTTREKKINGEN>", "<TOTAAL_ONTTREKKINGEN>500</TOTAAL_ONTTREKKINGEN>"},
      {SPEC_VOORZIENING,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, VZ::KolomOmschrijving, Vrij);
         f.TypBedrag(r, VZ::KolomDotatie, 500);
         f.TypBedrag(r, VZ::KolomOnttrekking, 200);
         f.TypBedrag(r, VZ::KolomBedrag, 4000);
       },
       "<OMSCHRIJVING>" + VrijXml +
           "</OMSCHRIJVING><DOTATIE>500</DOTATIE><ONTTREKKING>200</ONTTREKKING><BEDRAG>4000</BEDRAG>",
       "<TOTAAL>4000</TOTAAL>", "<TOTAAL>8000</TOTAAL>"},
      {SPEC_ZEESCHEEPVAART,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, ZS::KolomSchip, Vrij);
         f.TypBedrag(r, ZS::KolomTonnage, 1200);
         f.TypBedrag(r, ZS::KolomDagen, 365);
         // The stored number of decimals belongs to the column and not to the value typed: 1.25 is
         // stored as 1,250 in the rate, and 50 as 50,00 in the share.
         f.TypDecimaal(r, ZS::KolomTarief, dec(125, 2));
         f.TypDecimaal(r, ZS::KolomDeelname, dec(50, 0));
         f.TypBedrag(r, ZS::KolomWinst, 12000);
       },
       "<NAAM_SCHIP>" + VrijXml +
           "</NAAM_SCHIP><NETTO_TONNAGE>1200</NETTO_TONNAGE><AANTAL_DAGEN>365</AANTAL_DAGEN><TARIEF>1,250</TARIEF>"
           "<DEELNAME>50,00</DEELNAME><WINST>12000</WINST>",
       "<TOTAAL>12000</TOTAAL>", "<TOTAAL>24000</TOTAAL>"},
      {SPEC_GRONDOVERDRACHT,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, GO::KolomPerceel, "A 123");
         f.TypTekst(r, GO::KolomGemeente, Vrij);
         // The area is free text, so the unit and the comma are stored as typed and no number is
         // read from it.
         f.TypTekst(r, GO::KolomOppervlakte, "1,5 ha");
         f.KiesDatum(r, GO::KolomDatum, d(31, 12, 2011));
         f.TypBedrag(r, GO::KolomVerkoopprijs, 50000);
         f.TypBedrag(r, GO::KolomBoekwaarde, 20000);
       },
       "<PERCEEL>A 123</PERCEEL><GEMEENTE>" + VrijXml +
           "</GEMEENTE><OPPERVLAKTE>1,5 ha</OPPERVLAKTE><DATUM>31-12-2011</DATUM><VERKOOPPRIJS>50000</VERKOOPPRIJS>"
           "<BOEKWAARDE>20000</BOEKWAARDE>",
       "", ""},
      {SPEC_GRONDONTTREKKING,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, GT::KolomPerceel, "B 7");
         f.TypTekst(r, GT::KolomGemeente, Vrij);
         f.KiesDatum(r, GT::KolomDatum, d(15, 6, 1900));  // what the date edit holds is read back, 1900 too
         // The prices do add up in Totaal(), but the stored TOTAAL element stays empty for this
         // form, after one row as well as after two.
         f.TypBedrag(r, GT::KolomPrijs, 20000);
         f.TypBedrag(r, GT::KolomBoekwaarde, 5000);
       },
       "<PERCEEL>B 7</PERCEEL><GEMEENTE>" + VrijXml +
           "</GEMEENTE><DATUM>15-06-1900</DATUM><PRIJS>20000</PRIJS><BOEKWAARDE>5000</BOEKWAARDE>",
       "<TOTAAL></TOTAAL>", "<TOTAAL></TOTAAL>"},
      {SPEC_HERINVESTERINGSRESERVE,
       [](TSpecificatieTemplate& f, int r) {
         f.TypTekst(r, HR::KolomOmschrijving, Vrij);
         // Year and percentage are text cells, although they hold numbers. That lets a wrong entry
         // such as 7,5 be kept, stored and shown again with its error.
         f.TypTekst(r, HR::KolomJaar, "2009");
         f.TypBedrag(r, HR::KolomBoekwinst, 30000);
         f.TypTekst(r, HR::KolomPercentage, "20");
         f.TypBedrag(r, HR::KolomBoekwaarde, 10000);
       },
       "<OMSCHRIJVING>" + VrijXml +
           "</OMSCHRIJVING><JAAR>2009</JAAR><BOEKWINST>30000</BOEKWINST><AFSCHRIJVINGS_PERCENTAGE>20"
           "</AFSCHRIJVINGS_PERCENTAGE><BOEKWAARDE>10000</BOEKWAARDE>",
       "<TOTAAL_BOEKWINST>30000</TOTAAL_BOEKWINST>", "<TOTAAL_BOEKWINST>60000</TOTAAL_BOEKWINST>"},
  };
  return lijst;
}

// The stored row with one element's value replaced.
QString metWaarde(const QString& regel, const QString& element, const QString& waarde) {
  QString s = regel;
  // The pattern matches an element without nested tags, and the new value goes in as it stands, so
  // it must already be in its stored form. With BEDRAG and 12a, <BEDRAG>250</BEDRAG> becomes
  // <BEDRAG>12a</BEDRAG>. An element that does not occur leaves the row unchanged.
  s.replace(QRegularExpression("<" + element + ">[^<]*</" + element + ">"),
            "<" + element + ">" + waarde + "</" + element + ">");
  return s;
}

}  // namespace

// Each form goes through a full round: type a row, save it, open a text with that row twice, and
// save again. Form f keeps the typed row and serves as the measure for what g reads.
TEST(Lijstformulieren, EachStoresItsRowsAndReadsThemBackAcrossAGap) {
  for (const Formulier& c : formulieren()) {
    SCOPED_TRACE(c.soort);
    auto f = open(c.soort);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsLeeg());
    c.vul(*f, 1);
    EXPECT_FALSE(f->IsLeeg());
    EXPECT_FALSE(f->IsFout());
    EXPECT_EQ(f->SaveToXml(), rij(1, c.regel) + c.totaal1);

    // Rows 1 and 3 stored, with a total the form does not read.
    auto g = open(c.soort, rij(1, c.regel) + rij(3, c.regel) + c.totaal1);
    // The highest stored row number decides the count, not the number of rows stored. This is an
    // ASSERT because the cells of row 3 are read below.
    ASSERT_EQ(g->AantalRegels(), 4);
    const int kolommen = int(g->Kolommen().size());
    for (int k = 0; k < kolommen; ++k) {
      EXPECT_TRUE(zelfde(g->Cel(1, k), f->Cel(1, k))) << "column " << k;
      EXPECT_TRUE(zelfde(g->Cel(3, k), f->Cel(1, k))) << "column " << k;
      // The row number that was skipped in the text must exist as a row of untouched cells, not be
      // filled by its neighbour.
      EXPECT_TRUE(zelfde(g->Cel(2, k), TCel{})) << "column " << k;
    }
    // The text carried the total of a single row, so a form that took its total from there would
    // fail: the first form would give 250 where 500 is expected.
    EXPECT_EQ(g->Totaal(), 2 * f->Totaal());
    // Saving closes the gap: the rows read as 1 and 3 are written as 1 and 2, and the total is
    // that of two rows.
    EXPECT_EQ(g->SaveToXml(), rij(1, c.regel) + rij(2, c.regel) + c.totaal2);
  }
}

// Builds one broken text for each combination of form and element, and expects the message to name
// that element. The second half covers texts that are incomplete or odd but do not lead to a
// message about a value.
TEST(Lijstformulieren, UnreadableValuesAreRefusedWithTheirElement) {
  struct Case {
    TSpecificatie soort;
    QString element, waarde, melding;
  };
  std::vector<Case> cases;
  for (const Formulier& c : formulieren()) {
    cases.push_back({c.soort, "SNR", "x", "Geen geldige tekenreeks tussen <SNR>-tag"});
    auto f = open(c.soort);
    // The amount columns come from the form's own column list, so an amount column added later is
    // tested without a change here, provided its element occurs in the row of the table above.
    for (const TKolom& k : f->Kolommen())
      if (k.soort == TCelSoort::Bedrag)
        cases.push_back({c.soort, k.element, "12a", "Geen geldige tekenreeks tussen <" + k.element + ">-tag"});
  }
  cases.push_back({SPEC_GRONDOVERDRACHT, "DATUM", "31-13-2011", "Geen geldige datum tussen <DATUM>-tag"});
  cases.push_back({SPEC_GRONDONTTREKKING, "DATUM", "31-13-2011", "Geen geldige datum tussen <DATUM>-tag"});
  cases.push_back(
      {SPEC_WILLEKEURIGE_AFSCHRIJVING, "IS_TIJDELIJK", "ja", "Ongeldige invoer : [ja]  Ja of Nee verwacht."});
  for (const Case& c : cases) {
    // The result is used without a check against end(), so a kind named in the cases must also be
    // in formulieren().
    const Formulier& f = *std::find_if(formulieren().begin(), formulieren().end(),
                                       [&](const Formulier& x) { return x.soort == c.soort; });
    // The row number is not part of the stored cells, so a wrong one is put in front of a good
    // row. In the other cases the number is a valid 1 and one cell is spoiled, which leaves a
    // single possible cause for the message.
    const QString regel = c.element == "SNR" ? "<SNR>" + c.waarde + "</SNR>" + f.regel
                                             : "<SNR>1</SNR>" + metWaarde(f.regel, c.element, c.waarde);
    // The totals element has to be there for the forms that have one. Without it the rows would be
    // passed over as an empty form and no message would come, as the check further down shows.
    EXPECT_EQ(foutVan([&] { open(c.soort, "<SREGEL>" + regel + "</SREGEL>" + f.totaal1); }), c.melding)
        << c.soort << " " << c.element.toStdString();
  }

  // A missing element, and rows without their totals element: an empty form.
  const Formulier& grond = formulieren()[5];
  // The land transfer has no totals element, so its rows are read from this short text and the
  // missing cell is noticed.
  QString zonder = grond.regel;
  zonder.remove(QRegularExpression("<GEMEENTE>[^<]*</GEMEENTE>"));
  EXPECT_EQ(foutVan([&] { open(SPEC_GRONDOVERDRACHT, rij(1, zonder)); }),
            "Ongeldigde xml-tekenreeks: geen <GEMEENTE> tag");
  for (const Formulier& c : formulieren()) {
    // A form without a totals element cannot miss it, so there is nothing to test.
    if (c.totaal1.isEmpty()) continue;
    EXPECT_TRUE(open(c.soort, rij(1, c.regel))->IsLeeg()) << c.soort;
  }

  // What the form itself accepts without a message: a rate or share that is no
  // number is 0; the reserve's amounts may be empty.
  const Formulier& schepen = formulieren()[4];
  auto z = open(SPEC_ZEESCHEEPVAART,
                rij(1, metWaarde(metWaarde(schepen.regel, "TARIEF", "x"), "DEELNAME", "12,5%")) + schepen.totaal1);
  EXPECT_TRUE(z->Cel(1, TSpecificatieZeescheepvaart::KolomTarief).decimaal.IsNul());
  // The comma is read as the decimal sign and the percent sign does not spoil the number: 12,5%
  // becomes 12.5, whereas the x in the rate gives 0.
  EXPECT_EQ(z->Cel(1, TSpecificatieZeescheepvaart::KolomDeelname).decimaal, dec(125, 1));
  const Formulier& reserve = formulieren()[7];
  auto h = open(SPEC_HERINVESTERINGSRESERVE,
                rij(1, metWaarde(metWaarde(reserve.regel, "BOEKWINST", ""), "BOEKWAARDE", "")) + reserve.totaal1);
  // The total follows the empty cell and is 0, although the stored totals element still says
  // 30000. The form is not empty, because the description, year and percentage are filled.
  EXPECT_EQ(h->Totaal(), 0);
  EXPECT_FALSE(h->IsLeeg());
}

// Two separate rules are tested: the total adds up a single column, and a row counts as filled
// through any cell, also one outside that column. A form can therefore have total 0 and still not
// be empty.
TEST(Lijstformulieren, TotalsCountOneColumnAndEveryFilledCellMakesARow) {
  using PN = TSpecificatiePriveNatura;
  using VZ = TSpecificatieVoorziening;
  using ZS = TSpecificatieZeescheepvaart;
  using GT = TSpecificatieGrondOnttrekking;
  struct Case {
    const char* wat;
    TSpecificatie soort;
    Vul vul;  // row 0: the whole form
    std::int64_t totaal;
    QString tekst;  // empty: not compared
  } cases[] = {
      {"transfer prices", SPEC_PRIVE_NATURA,
       [](TSpecificatieTemplate& f, int) {
         // The total is 250 + 1000 = 1250; the book value of 100 stays out of it.
         f.TypBedrag(1, PN::KolomBedrag, 250);
         f.TypBedrag(1, PN::KolomBoekwaarde, 100);
         f.TypBedrag(2, PN::KolomBedrag, 1000);
       },
       1250, ""},
      {"a book value alone", SPEC_PRIVE_NATURA,
       [](TSpecificatieTemplate& f, int) { f.TypBedrag(1, PN::KolomBoekwaarde, 100); }, 0,
       rij(1,
           "<OMSCHRIJVING></OMSCHRIJVING><PRIJSBEPALING></PRIJSBEPALING><BOEKWAARDE>100</BOEKWAARDE><BEDRAG>0</"
           "BEDRAG>") +
           "<TOTAAL_ONTTREKKINGEN>0</TOTAAL_ONTTREKKINGEN>"},
      {"end amounts", SPEC_VOORZIENING,
       [](TSpecificatieTemplate& f, int) {
         // The amounts at year end add up to 4000 + 6000 = 10000. The addition of 1000 and the
         // withdrawal of 2500 do not change that.
         f.TypBedrag(1, VZ::KolomDotatie, 1000);
         f.TypBedrag(1, VZ::KolomBedrag, 4000);
         f.TypBedrag(2, VZ::KolomOnttrekking, 2500);
         f.TypBedrag(2, VZ::KolomBedrag, 6000);
       },
       10000, ""},
      {"ship profits", SPEC_ZEESCHEEPVAART,
       [](TSpecificatieTemplate& f, int) {
         // Tonnage, rate and days do not lead to a calculated profit: the total is the typed 12000
         // + 3500 = 15500.
         f.TypBedrag(1, ZS::KolomTonnage, 5000);
         f.TypDecimaal(1, ZS::KolomTarief, dec(908, 2));
         f.TypBedrag(1, ZS::KolomWinst, 12000);
         f.TypBedrag(2, ZS::KolomDagen, 200);
         f.TypBedrag(2, ZS::KolomWinst, 3500);
       },
       15500, ""},
      {"a share alone", SPEC_ZEESCHEEPVAART,
       [](TSpecificatieTemplate& f, int) { f.TypDecimaal(1, ZS::KolomDeelname, dec(50, 0)); }, 0,
       rij(1,
           "<NAAM_SCHIP></NAAM_SCHIP><NETTO_TONNAGE>0</NETTO_TONNAGE><AANTAL_DAGEN>0</AANTAL_DAGEN>"
           "<TARIEF>0,000</TARIEF><DEELNAME>50,00</DEELNAME><WINST>0</WINST>") +
           "<TOTAAL>0</TOTAAL>"},
      {"plot values", SPEC_GRONDONTTREKKING,
       [](TSpecificatieTemplate& f, int) {
         f.TypTekst(1, GT::KolomPerceel, "A 1");
         f.TypBedrag(1, GT::KolomPrijs, 20000);
         f.TypTekst(2, GT::KolomPerceel, "A 2");
         f.TypBedrag(2, GT::KolomPrijs, 35000);
         f.TypBedrag(2, GT::KolomBoekwaarde, 9000);
       },
       55000,
       rij(1,
           "<PERCEEL>A 1</PERCEEL><GEMEENTE></GEMEENTE><DATUM></DATUM><PRIJS>20000</PRIJS><BOEKWAARDE>0</BOEKWAARDE>") +
           rij(2,
               "<PERCEEL>A "
               "2</PERCEEL><GEMEENTE></GEMEENTE><DATUM></DATUM><PRIJS>35000</PRIJS><BOEKWAARDE>9000</BOEKWAARDE>") +
           "<TOTAAL></TOTAAL>"},
      {"a date alone", SPEC_GRONDONTTREKKING,
       [](TSpecificatieTemplate& f, int) { f.KiesDatum(1, GT::KolomDatum, d(1, 3, 2011)); }, 0,
       rij(1,
           "<PERCEEL></PERCEEL><GEMEENTE></GEMEENTE><DATUM>01-03-2011</DATUM><PRIJS>0</PRIJS><BOEKWAARDE>0</"
           "BOEKWAARDE>") +
           "<TOTAAL></TOTAAL>"},
      {"empty", SPEC_WILLEKEURIGE_AFSCHRIJVING, nullptr, 0, "<TOTAAL_AFSCHRIJVINGEN>0</TOTAAL_AFSCHRIJVINGEN>"},
      {"empty", SPEC_GRONDOVERDRACHT, nullptr, 0, ""},
      {"empty", SPEC_GRONDONTTREKKING, nullptr, 0, "<TOTAAL></TOTAAL>"},
      {"empty", SPEC_HERINVESTERINGSRESERVE, nullptr, 0, "<TOTAAL_BOEKWINST>0</TOTAAL_BOEKWINST>"},
  };
  for (const Case& c : cases) {
    auto f = open(c.soort);
    if (c.vul) c.vul(*f, 0);
    EXPECT_EQ(f->Totaal(), c.totaal) << c.wat;
    // Each case with a function fills at least one cell, so having no function is the same as
    // expecting an empty form.
    EXPECT_EQ(f->IsLeeg(), !c.vul) << c.wat;
    // A case without input is compared even when its expected text is empty, because an untouched
    // land transfer form must store nothing at all.
    if (!c.tekst.isEmpty() || !c.vul) {
      EXPECT_EQ(f->SaveToXml(), c.tekst) << c.wat;
    }
  }

  // A negative tonnage anywhere blocks saving; a later valid row does not clear it.
  auto z = open(SPEC_ZEESCHEEPVAART);
  z->TypBedrag(1, ZS::KolomTonnage, -1);
  z->TypBedrag(2, ZS::KolomTonnage, 800);
  EXPECT_EQ(z->Invoerfout(), "Tonnage mag niet negatief zijn");
  int gesloten = 0;
  // Counts how often the form asks to be closed. A refused save must leave the window open, so the
  // count stays 0 after Opslaan.
  z->OpSluiten = [&] { ++gesloten; };
  z->Opslaan();
  EXPECT_EQ(gesloten, 0);
  // Zero is allowed, and the error is gone once the cell is corrected: it depends on the present
  // cells and is not remembered.
  z->TypBedrag(1, ZS::KolomTonnage, 0);
  EXPECT_FALSE(z->IsFout());
}

// The bounds themselves are valid: 1950 and 2050 for the year, 0 and 100 for the percentage. An
// empty cell passes too, while a fraction is refused even when it lies within the bounds.
TEST(Herinvesteringsreserve, YearAndPercentageAreWholeNumbersWithinTheirBounds) {
  using HR = TSpecificatieHerinvesteringsreserve;
  struct Case {
    int kolom;
    QString tekst;
    bool goed;
  } cases[] = {
      {HR::KolomJaar, "1949", false},      {HR::KolomJaar, "1950", true},      {HR::KolomJaar, "2050", true},
      {HR::KolomJaar, "2051", false},      {HR::KolomJaar, "", true},          {HR::KolomJaar, "7,5", false},
      {HR::KolomPercentage, "0", true},    {HR::KolomPercentage, "100", true}, {HR::KolomPercentage, "101", false},
      {HR::KolomPercentage, "7,5", false}, {HR::KolomPercentage, "", true},
  };
  for (const Case& c : cases) {
    auto f = open(SPEC_HERINVESTERINGSRESERVE);
    // Keeps the row filled when the tested text is empty, so those cases show that an empty cell
    // is accepted in a row that counts.
    f->TypTekst(1, HR::KolomOmschrijving, "Machine");
    f->TypTekst(1, c.kolom, c.tekst);
    const QString fout = c.kolom == HR::KolomJaar ? "Geen geldig jaar op regel 1" : "Geen geldig percentage op regel 1";
    EXPECT_EQ(f->Invoerfout(), c.goed ? "" : fout) << c.kolom << " " << c.tekst.toStdString();
  }

  // The last error found stands: a later row, and the percentage after the year.
  auto f = open(SPEC_HERINVESTERINGSRESERVE);
  for (int r = 1; r <= 4; ++r) f->TypTekst(r, HR::KolomOmschrijving, "Machine");
  // Rows 2 and 5 both get a wrong year, and the message names row 5. Adding a wrong percentage to
  // row 5 then replaces the message about its year.
  f->TypTekst(2, HR::KolomJaar, "1800");
  f->TypTekst(5, HR::KolomJaar, "3000");
  EXPECT_EQ(f->Invoerfout(), "Geen geldig jaar op regel 5");
  f->TypTekst(5, HR::KolomPercentage, "200");
  EXPECT_EQ(f->Invoerfout(), "Geen geldig percentage op regel 5");

  // A description alone is stored with an empty year and percentage.
  auto g = open(SPEC_HERINVESTERINGSRESERVE);
  g->TypTekst(1, HR::KolomOmschrijving, "Pand");
  // Cells that were not touched are stored by their kind: an amount as 0, a text cell as an empty
  // element.
  EXPECT_EQ(g->SaveToXml(), rij(1,
                                "<OMSCHRIJVING>Pand</OMSCHRIJVING><JAAR></JAAR><BOEKWINST>0</BOEKWINST>"
                                "<AFSCHRIJVINGS_PERCENTAGE></AFSCHRIJVINGS_PERCENTAGE><BOEKWAARDE>0</BOEKWAARDE>") +
                                "<TOTAAL_BOEKWINST>0</TOTAAL_BOEKWINST>");
}

// Saving the text does not refuse wrong entries, so the user finds them again on opening. The
// error is worked out anew from the cells that were read.
TEST(Herinvesteringsreserve, WhatWasTypedOpensAgainWithItsError) {
  using HR = TSpecificatieHerinvesteringsreserve;
  auto f = open(SPEC_HERINVESTERINGSRESERVE);
  f->TypTekst(1, HR::KolomOmschrijving, "Pand");
  f->TypTekst(1, HR::KolomPercentage, "7,5");
  // This is no valid year and also contains a character that must be escaped, so it tests both the
  // error and the way back from &amp; to the plain sign.
  f->TypTekst(2, HR::KolomJaar, "2&1");
  const QString tekst = f->SaveToXml();
  EXPECT_TRUE(tekst.contains("<AFSCHRIJVINGS_PERCENTAGE>7,5</AFSCHRIJVINGS_PERCENTAGE>"));
  EXPECT_TRUE(tekst.contains("<JAAR>2&amp;1</JAAR>"));
  auto g = open(SPEC_HERINVESTERINGSRESERVE, tekst);
  EXPECT_EQ(g->Cel(1, HR::KolomPercentage).tekst, "7,5");
  EXPECT_EQ(g->Cel(2, HR::KolomJaar).tekst, "2&1");
  // Row 1 has a wrong percentage as well, but the error of the later row is the one that stands.
  EXPECT_EQ(g->Invoerfout(), "Geen geldig jaar op regel 2");
  // Opening and saving without a change gives back the same text, wrong entries included.
  EXPECT_EQ(g->SaveToXml(), tekst);

  // Stored digits read as the number they are.
  const QString oud = rij(1,
                          "<OMSCHRIJVING>x</OMSCHRIJVING><JAAR>02011</JAAR><BOEKWINST>5</BOEKWINST>"
                          "<AFSCHRIJVINGS_PERCENTAGE> </AFSCHRIJVINGS_PERCENTAGE><BOEKWAARDE>0</BOEKWAARDE>") +
                      "<TOTAAL_BOEKWINST>5</TOTAAL_BOEKWINST>";
  // The leading zero of 02011 is dropped on reading, and a percentage of one blank becomes an
  // empty cell, which is valid. So neither leads to an error.
  auto h = open(SPEC_HERINVESTERINGSRESERVE, oud);
  EXPECT_EQ(h->Cel(1, HR::KolomJaar).tekst, "2011");
  EXPECT_EQ(h->Cel(1, HR::KolomPercentage).tekst, "");
  EXPECT_FALSE(h->IsFout());
}

// ---- through the question's dispatch ------------------------------------------

namespace {

// Stands in for the dialog: does what the test says, then closes the window.
class Gebruiker : public ISpecificatieToner {
 public:
  // Opslaan is not pressed unless the test does so in doet, so what happens to the entries depends
  // on how the form handles a closed window. Without doet the window closes untouched.
  void Toon(TSpecificatieTemplate& f) override {
    if (doet) doet(f);
    if (!f.Gesloten()) f.VensterGesloten();
  }
  std::function<void(TSpecificatieTemplate&)> doet;
};

class LijstDispatch : public VraagBoom {
 protected:
  LijstDispatch() { lijst.SetSpecificatieFormulieren(&fabriek); }
  // The answer is set last, after the old answers are cleared and the kind is chosen. An empty
  // antwoord skips that step.
  TVraag* vraag(TAntwType type, TSpecificatie soort, const QString& antwoord = QString()) {
    TVraag* v = nieuweVraag(type);
    v->SetVraagStr(0, "Vraag");
    v->WisAntwoorden(true);
    v->SetSpecificatie(soort);
    if (!antwoord.isEmpty()) v->SetAntwAsString(antwoord);
    return v;
  }
  Gebruiker gebruiker;
  // Holds the address of gebruiker, which is declared first and so is built before the factory and
  // destroyed after it. Keep this order.
  TSpecificatieFormulieren fabriek{&gebruiker};
};

}  // namespace

TEST_F(LijstDispatch, YesNoKindsAnswerYesForAnyFilledCell) {
  using WA = TSpecificatieWillekeurigeAfschrijving;
  struct Case {
    TSpecificatie soort;
    std::function<void(TSpecificatieTemplate&)> doet;
    QString antwoord;
    TSpecStatus status;
  } cases[] = {
      {SPEC_WILLEKEURIGE_AFSCHRIJVING, [](TSpecificatieTemplate& f) { f.KlikVink(1, WA::KolomIsTijdelijk, true); },
       "Ja", SPECSTS_VOL},
      {SPEC_GRONDOVERDRACHT,
       [](TSpecificatieTemplate& f) { f.KiesDatum(1, TSpecificatieGrondOverdracht::KolomDatum, d(1, 5, 2011)); }, "Ja",
       SPECSTS_VOL},
      {SPEC_SCHADELOOSSTELLING,
       [](TSpecificatieTemplate& f) { f.TypTekst(1, TSpecificatieSchadeloosstelling::KolomInstantie, "Rijk"); }, "Ja",
       SPECSTS_VOL},
      {SPEC_GRONDOVERDRACHT, nullptr, "Nee", SPECSTS_LEEG},
  };
  for (const Case& c : cases) {
    // Starts from the opposite of the expected answer, so the test passes only if the dispatch
    // really changes it: Nee where a cell gets filled, Ja where the form stays empty.
    TVraag* v = vraag(AT_JANEE, c.soort, c.doet ? "Nee" : "Ja");
    gebruiker.doet = c.doet;
    lijst.Specificaties()->Specificeren(*v);
    EXPECT_EQ(v->GetAntwAsString(), c.antwoord) << c.soort;
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << c.soort;
  }
}

TEST_F(LijstDispatch, AWrongEntryLeftByTheWindowIsSavedAndOpensAgain) {
  TVraag* v = vraag(AT_RESERVE_RISK, SPEC_HERINVESTERINGSRESERVE);
  gebruiker.doet = [](TSpecificatieTemplate& f) {
    f.TypTekst(1, TSpecificatieHerinvesteringsreserve::KolomPercentage, "7,5");
  };
  lijst.Specificaties()->Specificeren(*v);
  // Closing the window does not discard the wrong percentage: it is in the stored text, and the
  // status marks it as wrong.
  EXPECT_TRUE(v->SpecificatieAsXmlString().contains(">7,5<"));
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_FOUT);
  // Sets the status to a value that does not fit the text. The wrong status found afterwards must
  // then come from StatusBijwerken looking at the stored text again, and not from the first round.
  v->SetSpecificatieStatus(SPECSTS_LEEG);
  lijst.Specificaties()->StatusBijwerken(*v);  // the return opens again
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_FOUT);
}

// The second number of the answer is the amount to be specified. Provisions renew their own
// consolidation row but leave a row of the user alone; the reserve does the reverse, overwriting
// the user's row and keeping an earlier consolidation row. The status is wrong where the total no
// longer matches the answer.
TEST_F(LijstDispatch, ConsolidationTakesRowOneAsEachFormSays) {
  const QString eigen = rij(1,
                            "<OMSCHRIJVING>Garantie</OMSCHRIJVING><DOTATIE>0</DOTATIE><ONTTREKKING>0</ONTTREKKING>"
                            "<BEDRAG>500</BEDRAG>") +
                        "<TOTAAL>500</TOTAAL>";
  const QString eigenReserve =
      rij(1,
          "<OMSCHRIJVING>Pand</OMSCHRIJVING><JAAR>2010</JAAR><BOEKWINST>500</BOEKWINST>"
          "<AFSCHRIJVINGS_PERCENTAGE>3</AFSCHRIJVINGS_PERCENTAGE><BOEKWAARDE>70</BOEKWAARDE>") +
      "<TOTAAL_BOEKWINST>500</TOTAAL_BOEKWINST>";
  struct Case {
    const char* wat;
    TAntwType type;
    TSpecificatie soort;
    QString tekst;               // stored before
    std::vector<QString> keren;  // the consolidated answers, one consolidation each
    QString eersteRegel;         // row 1's description afterwards
    std::int64_t totaal;
    TSpecStatus status;
  } cases[] = {
      {"provisions, empty",
       AT_DUO_GETALLEN,
       SPEC_VOORZIENING,
       "",
       {"100;900"},
       TSpecificatieSimpel::ConsolidatieTekst,
       900,
       SPECSTS_VOL},
      {"provisions, again",
       AT_DUO_GETALLEN,
       SPEC_VOORZIENING,
       "",
       {"100;900", "100;1200"},
       TSpecificatieSimpel::ConsolidatieTekst,
       1200,
       SPECSTS_VOL},
      {"provisions, the user's row",
       AT_DUO_GETALLEN,
       SPEC_VOORZIENING,
       eigen,
       {"100;900"},
       "Garantie",
       500,
       SPECSTS_FOUT},
      {"reserve, empty",
       AT_RESERVE_RISK,
       SPEC_HERINVESTERINGSRESERVE,
       "",
       {"0;900"},
       TSpecificatieSimpel::ConsolidatieTekst,
       900,
       SPECSTS_VOL},
      {"reserve, again",
       AT_RESERVE_RISK,
       SPEC_HERINVESTERINGSRESERVE,
       "",
       {"0;900", "0;1200"},
       TSpecificatieSimpel::ConsolidatieTekst,
       900,
       SPECSTS_FOUT},
      {"reserve, the user's row",
       AT_RESERVE_RISK,
       SPEC_HERINVESTERINGSRESERVE,
       eigenReserve,
       {"0;900"},
       TSpecificatieSimpel::ConsolidatieTekst,
       900,
       SPECSTS_VOL},
  };
  for (const Case& c : cases) {
    TVraag* v = vraag(c.type, c.soort);
    v->SetSpecificatieAsXmlString(c.tekst);
    // Each round works on the text the previous one left. With 900 and then 1200, the provisions
    // end at 1200, while the reserve stays at 900 and no longer matches.
    for (const QString& a : c.keren) {
      v->SetAntwAsString(a);
      TSpecificatieDispatch().BijwerkenNaConsolidatie(*v);
    }
    // The outcome is read by opening the stored text in a new form. Column 0 is the description in
    // both kinds used here.
    auto f = open(c.soort, v->SpecificatieAsXmlString());
    EXPECT_EQ(f->Cel(1, 0).tekst, c.eersteRegel) << c.wat;
    EXPECT_EQ(f->Totaal(), c.totaal) << c.wat;
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << c.wat;
  }
  // The reserve's other cells of row 1 stay.
  TVraag* v = vraag(AT_RESERVE_RISK, SPEC_HERINVESTERINGSRESERVE, "0;900");
  v->SetSpecificatieAsXmlString(eigenReserve);
  TSpecificatieDispatch().BijwerkenNaConsolidatie(*v);
  // In row 1 the gain goes from 500 to 900, while the year 2010 stays as the user entered it.
  EXPECT_TRUE(v->SpecificatieAsXmlString().contains("<JAAR>2010</JAAR><BOEKWINST>900</BOEKWINST>"));

  // Only a reserve question consolidates the reserve; the question keeps its text.
  TVraag* getal = vraag(AT_GETAL, SPEC_HERINVESTERINGSRESERVE, "900");
  getal->SetSpecificatieAsXmlString(eigenReserve);
  // A known status is set beforehand, so the checks below show that the refused consolidation
  // changed neither the text nor the status.
  getal->SetSpecificatieStatus(SPECSTS_VOL);
  EXPECT_EQ(foutVan([&] { TSpecificatieDispatch().BijwerkenNaConsolidatie(*getal); }),
            "Onverwacht antwoordtype bij SetConsolidatieTotaal - SpecHerinvesteringsreserve");
  EXPECT_EQ(getal->SpecificatieAsXmlString(), eigenReserve);
  EXPECT_EQ(getal->SpecificatieStatus(), SPECSTS_VOL);
}

// ---- print ------------------------------------------------------------------------

TEST(Lijstformulieren, EachPrintsItsHeadingItsRowsAndItsTotal) {
  // The tab stops, the heading lines, the row typed above, the stroke and the total.
  const QString v = "\\tab a<b & \"c\" \u00e9 \\{x\\}";
  struct Case {
    TSpecificatie soort;
    // A bar stands for the break between two lines. The headings carry their own \\par before it,
    // but the totals do not. Amounts are padded on the left: in the first case 250 is filled up to
    // ten characters, as wide as the ten dashes above it.
    QString tabs, kop, regel, totaal;
  } cases[] = {
      {SPEC_WILLEKEURIGE_AFSCHRIJVING, "500 7200 8200 9800",
       "\\tab \\tab Indicatie\\tab Boekwaarde\\tab Bedrag afschrijving\\par|"
       "\\tab Omschrijving bedrijfsmiddel\\tab tijdelijk\\tab einde boekjaar\\tab in dit boekjaar",
       v + "\\tab Ja\\tab      1.000\\tab        250",
       "\\tab \\tab \\tab \\tab ----------|\\tab \\tab \\tab \\tab        250"},
      {SPEC_SCHADELOOSSTELLING, "500 6500 12400",
       "\\tab Aard schadeloosstelling\\tab Naam uitkerende instantie\\tab Bedrag",
       v + "\\tab Gemeente \u00e9\\tab        -75", "\\tab \\tab \\tab ----------|\\tab \\tab \\tab        -75"},
      {SPEC_PRIVE_NATURA, "500 5800 12000 13400",
       "\\tab Omschrijving\\tab Wijze totstandkoming overdrachtsprijs\\tab Boekwaarde\\tab Overdrachtsprijs",
       v + "\\tab Marktwaarde\\tab        100\\tab        250",
       "\\tab \\tab \\tab \\tab ----------|\\tab \\tab \\tab \\tab        250"},
      {SPEC_VOORZIENING, "500 9200 10800 12400",
       "\\tab Soort voorziening\\tab Dotatie\\tab Onttreking\\tab Bedrag voorz. einde bj",
       v + "\\tab       500\\tab       200\\tab     4.000",
       "\\tab \\tab \\tab \\tab ---------|\\tab \\tab \\tab \\tab     4.000"},
      {SPEC_ZEESCHEEPVAART, "500 4000 5300 6200 7900 9000",
       "\\tab \\tab Netto-tonnage\\tab Aantal\\tab Tarief in\\tab Deelname\\par|"
       "\\tab Naam schip\\tab schip\\tab dagen\\tab euro's\\tab in schip\\tab euro's",
       v + "\\tab   1.200\\tab  365\\tab      1,250\\tab   50,00\\tab     12.000",
       "\\tab \\tab \\tab \\tab \\tab \\tab ----------|\\tab \\tab \\tab \\tab \\tab \\tab     12.000"},
      {SPEC_GRONDOVERDRACHT, "500 2600 6000 7000 8800 10200",
       "\\tab Sectie en nummer\\tab \\tab Kadastrale\\tab Datum\\tab \\tab Boekwaarde ver-\\par|"
       "\\tab (kadaster)\\tab Kadastrale gemeente\\tab maat\\tab vervreemding\\tab Verkoopprijs\\tab vreemd perceel",
       "\\tab A 123" + v + "\\tab 1,5 ha\\tab 31-12-2011\\tab     50.000\\tab     20.000", ""},
      {SPEC_GRONDONTTREKKING, "500 2600 6000 7500 9000",
       "\\tab Sectie en nummer\\tab \\tab \\tab \\tab Boekwaarde\\par|"
       "\\tab (kadaster)\\tab Gemeente\\tab Datum onttrekking\\tab Waarde\\tab perceel",
       "\\tab B 7" + v + "\\tab 15-06-1900\\tab     20.000\\tab      5.000",
       "\\tab \\tab \\tab \\tab \\tab ----------|\\tab \\tab \\tab \\tab \\tab     20.000"},
      {SPEC_HERINVESTERINGSRESERVE, "500 9100 10100 11700 12800",
       "\\tab Omschrijving vervreemd\\tab Jaar ver-\\tab \\tab Afschrijvings-\\tab Boekwaarde vervreemd\\par|"
       "\\tab bedrijfsmiddel\\tab vreemding\\tab Boekwinst\\tab percentage\\tab bedrijfsmiddel",
       v + "\\tab 2009\\tab    30.000\\tab 20\\tab    10.000",
       "\\tab \\tab \\tab ----------|\\tab \\tab \\tab    30.000"},
  };
  for (const Case& c : cases) {
    const Formulier& f = *std::find_if(formulieren().begin(), formulieren().end(),
                                       [&](const Formulier& x) { return x.soort == c.soort; });
    auto form = open(c.soort);
    f.vul(*form, 1);
    TRtfBuilder rtf;
    // The builder may already hold lines of its own, so the comparison starts after those.
    const qsizetype voor = rtf.Lines().size();
    form->PrintToRtf(rtf);
    QString stops = "\\pard";
    // Turns the list into tab stops, so 500 7200 becomes \\tx500\\tx7200 after the \\pard that
    // clears the earlier ones.
    for (const QString& t : c.tabs.split(' ')) stops += "\\tx" + t;
    QString totaal = c.totaal;
    // Adds the paragraph end that the table leaves out between the stroke and the total.
    totaal.replace("|", "\\par|");
    // The heading is set in another font and a smaller size, and the rows return to the normal
    // one. A form without a total ends with its row, so no stroke or empty line may follow.
    const QString verwacht = stops + " \\f2\\fs16 " + c.kop + "\\f1\\fs18 \\par|" + c.regel +
                             (totaal.isEmpty() ? QString() : "\\par|" + totaal);
    // The last printed line has not been ended yet and is still the current line, so it is added
    // to the finished ones. That is also why the expected text does not close with a \\par.
    EXPECT_EQ((rtf.Lines().mid(voor) + QStringList{rtf.CurrentLine()}).join("|"), verwacht) << c.soort;
  }
}
