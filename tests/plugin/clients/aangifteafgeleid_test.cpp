// The amounts other parts read of the return and the book year, on the real
// question lists: the derived answers by slot and column, the profit from
// co-entitlement, the book-year check with its recalculation, the reserves
// total with its balance hint, the front sheet's defaults, and the check on
// the front sheet's date edits offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "klantenomgeving.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/widgets/oltradateedit.h"

using namespace zelvo::oltra;
using zelvo::DateTime;
using V = TAangifteVariant;

namespace {

// One built model per variant for this program; every case starts cleared.
TAangifteModel& leeg(V variant) {
  static std::map<V, std::unique_ptr<TAangifteModel>> modellen;
  auto& m = modellen[variant];
  if (!m) {
    m = std::make_unique<TAangifteModel>(variant);
    m->InitialiseerVragen();
  }
  m->Leegmaken();
  return *m;
}

double dag(int d, int mnd, int j) { return DateTime::fromYmd(j, mnd, d).value(); }

// An amount typed into a column of a slot, as the user does.
struct Invoer {
  int slot;
  int kolom;
  const char* tekst;
};

void typ(TAangifteModel& m, const std::vector<Invoer>& invoer) {
  for (const Invoer& i : invoer) {
    TVraag* v = m.Vraag(i.slot);
    ASSERT_NE(v, nullptr) << i.slot;
    ASSERT_NE(v->AntwCtrl(i.kolom), nullptr) << i.slot;
    v->AntwCtrl(i.kolom)->TypTekst(QString::fromLatin1(i.tekst));
  }
}

}  // namespace

TEST(AangifteAfgeleid, EveryAccessorReadsItsSlotAndColumnOfTheRealList) {
  enum Wat { Eind, Mutatie, Bijtelling, Tussentelling };
  struct Geval {
    const char* naam;
    V variant;
    std::vector<Invoer> invoer;
    Wat wat;
    bool uitkomst;  // the Boolean result; true for the plain amounts
    std::int64_t bedrag;
    const char* vraagNummer;  // "" for the plain amounts
  };
  // Slot 394 sums 318 and 389 (the latter with factor -1) in an income
  // return; slot 576 sums 318 in a company return.
  const Geval gevallen[] = {
      {"end amount empty", V::IB_1Balans, {}, Eind, false, 0, "40a"},
      {"end amount from its parts", V::IB_1Balans, {{318, 0, "5000"}, {389, 0, "700"}}, Eind, true, 4300, "40a"},
      {"end amount without its question", V::VPB_1Balans, {{318, 0, "5000"}}, Eind, false, 0, "nvt"},
      {"old-age reserve both columns", V::IB_1Balans, {{392, 0, "1000"}, {392, 1, "1500"}}, Mutatie, true, 500, "39c"},
      {"old-age reserve end empty", V::IB_1Balans, {{392, 0, "1000"}}, Mutatie, false, -1000, "39c"},
      {"old-age reserve begin empty", V::IB_1Balans, {{392, 1, "1500"}}, Mutatie, false, 1500, "39c"},
      {"old-age reserve without its question", V::VPB_1Balans, {}, Mutatie, false, 0, "nvt"},
      {"last year's addition", V::IB_1Balans, {{389, 0, "700"}}, Bijtelling, true, 700, ""},
      {"last year's addition without its question", V::VPB_1Balans, {}, Bijtelling, true, 0, ""},
      {"interim profit", V::VPB_1Balans, {{318, 0, "100000"}}, Tussentelling, true, 100000, ""},
      {"interim profit without its question", V::IB_1Balans, {{318, 0, "100000"}}, Tussentelling, true, 0, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TAangifteModel& m = leeg(g.variant);
    typ(m, g.invoer);
    std::int64_t bedrag = -99;
    QString nr = "?";
    bool uitkomst = true;
    switch (g.wat) {
      case Eind: uitkomst = m.Eindbedrag(bedrag, nr); break;
      case Mutatie: uitkomst = m.MutatieFiscaleOudedagsreserve(bedrag, nr); break;
      case Bijtelling:
        bedrag = m.BijtellingMaximumverliesbepalingVorigBoekjaar();
        nr = "";
        break;
      case Tussentelling:
        bedrag = m.TussentellingBelastbareWinstBijBelangenwijziging();
        nr = "";
        break;
    }
    EXPECT_EQ(uitkomst, g.uitkomst);
    EXPECT_EQ(bedrag, g.bedrag);
    EXPECT_EQ(nr, QString::fromLatin1(g.vraagNummer));
    // The final amount handed to the caller is the end amount.
    if (g.wat == Eind) EXPECT_EQ(m.Eindbedrag(), g.bedrag);
  }
  // A question's slot is found by the object itself.
  TAangifteModel& ib = leeg(V::IB_1Balans);
  EXPECT_EQ(ib.ZoekVraagIndex(ib.Vraag(394)), 394);
  EXPECT_EQ(ib.ZoekVraagIndex(leeg(V::IB_Agri).Vraag(394)), -1);
  EXPECT_EQ(ib.ZoekVraagIndex(nullptr), -1);
}

TEST(AangifteAfgeleid, TheProfitFromCoEntitlementGoesIntoSlot390WhereThereIsOne) {
  TAangifteModel& ib = leeg(V::IB_1Balans);
  ib.SetWinstUitMedegerechtigdheid(1234);
  EXPECT_EQ(ib.Vraag(390)->GetAntwoord(0).toLongLong(), 1234);
  EXPECT_EQ(ib.Vraag(390)->AntwCtrl(0)->Tekst(), "1234");
  EXPECT_TRUE(ib.Gewijzigd());

  TAangifteModel& vpb = leeg(V::VPB_1Balans);
  ASSERT_EQ(vpb.Vraag(390), nullptr);
  vpb.SetWinstUitMedegerechtigdheid(1234);
  EXPECT_FALSE(vpb.Gewijzigd());
}

TEST(AangifteBoekjaar, TheCheckClearsAFaultyYearAndAlwaysChangesTheReturn) {
  const QString interval = "Het boekjaar-interval moet langer zijn dan 1 dag.";
  const QString eind = "Het boekjaar moet eindigen in 2011 of 2012";
  struct Geval {
    V variant;
    double van, tot;
    QString melding;
  };
  const Geval gevallen[] = {
      {V::IB_1Balans, dag(1, 1, 2011), dag(1, 1, 2011), interval},
      {V::IB_1Balans, dag(1, 1, 2011), dag(2, 1, 2011), interval},
      {V::IB_1Balans, dag(3, 1, 2011), dag(1, 1, 2011), interval},  // the end before the start
      {V::IB_1Balans, dag(1, 1, 2011), dag(3, 1, 2011), ""},
      {V::IB_1Balans, dag(1, 7, 2010), dag(30, 6, 2011), ""},
      {V::VPB_1Balans, dag(1, 7, 2010), dag(30, 6, 2011), "Het boekjaar mag niet beginnen voor 2011"},
      {V::IB_1Balans, dag(31, 12, 2009), dag(30, 6, 2011), "Het boekjaar mag niet beginnen voor 2010"},
      {V::VPB_1Balans, dag(1, 1, 2011), dag(31, 12, 2012), ""},
      {V::IB_1Balans, dag(1, 1, 2011), dag(1, 1, 2013), eind},
      {V::IB_1Balans, dag(1, 1, 2010), dag(31, 12, 2010), eind},
      // With a date missing nothing is checked.
      {V::IB_1Balans, 2.0, dag(1, 1, 2013), ""},
      {V::VPB_1Balans, dag(1, 1, 2009), 2.0, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE((DateTime(g.van).toText() + " " + DateTime(g.tot).toText()).toStdString());
    TAangifteModel& m = leeg(g.variant);
    EXPECT_EQ(BoekjaarMelding(g.van, g.tot, m.Aanslagtype()), g.melding);
    EXPECT_EQ(m.BoekjaarVerlaten(g.van, g.tot), g.melding);
    const bool gewist = !g.melding.isEmpty();
    EXPECT_EQ(m.Voorblad().boekjaarVan, gewist ? 2.0 : g.van);
    EXPECT_EQ(m.Voorblad().boekjaarTot, gewist ? 2.0 : g.tot);
    EXPECT_EQ(m.BoekjaarVan(), gewist || g.van == 2.0 ? -1 : g.van);
    EXPECT_TRUE(m.Gewijzigd());
  }

  TAangifteModel& m = leeg(V::IB_1Balans);
  EXPECT_EQ(m.BoekjaarAsString(), "1-1-2011 .. 31-12-2011");
  m.BoekjaarVerlaten(dag(1, 7, 2010), dag(30, 6, 2011));
  EXPECT_EQ(m.BoekjaarAsString(), "1-7-2010 .. 30-6-2011");
  m.BoekjaarVerlaten(2.0, dag(30, 6, 2011));
  EXPECT_EQ(m.BoekjaarAsString(), "");
}

TEST(AangifteBoekjaar, AValidYearRecalculatesTheTaxSpreadOverItsDays) {
  TAangifteModel& m = leeg(V::VPB_1Balans);
  typ(m, {{109, 0, "1"}, {110, 0, "1"}, {318, 0, "100000"}});
  TVraag* grondslag = m.Vraag(111);
  ASSERT_EQ(grondslag->GetAntwoord(0).toLongLong(), 100000);
  EXPECT_EQ(grondslag->BelastingRegel(0), "20,0% van 100000 = 20000");

  // A book year into 2012: the tax is spread over the days in each year.
  EXPECT_EQ(m.BoekjaarVerlaten(dag(1, 7, 2011), dag(30, 6, 2012)), "");
  EXPECT_EQ(grondslag->BelastingRegel(2), "Dagen in boekjaar in 2011, 2012, totaal: 184, 182, 366");
  EXPECT_EQ(grondslag->GetAntwoord(0).toLongLong(), 100000);
  // A refused year recalculates nothing: the cleared dates are not a year.
  EXPECT_FALSE(m.BoekjaarVerlaten(dag(1, 7, 2011), dag(1, 1, 2013)).isEmpty());
  EXPECT_EQ(grondslag->BelastingRegel(2), "Dagen in boekjaar in 2011, 2012, totaal: 184, 182, 366");
  m.BoekjaarVerlaten(dag(1, 1, 2011), dag(31, 12, 2011));
  EXPECT_EQ(grondslag->BelastingRegel(0), "20,0% van 100000 = 20000");

  // Without a base there is nothing to set to 0 and back.
  TAangifteModel& schoon = leeg(V::VPB_1Balans);
  schoon.HerberekenBoekjaarAfhankelijk();
  EXPECT_FALSE(schoon.Gewijzigd());
  EXPECT_FALSE(schoon.Vraag(111)->AntwoordZoalsOpgeslagen(0).isValid());
}

TEST(AangifteReserves, TheTotalFollowsTheReservesAndFeedsTheHintOf371Else200) {
  TAangifteModel& m = leeg(V::IB_1Balans);
  QString r1, r2, r3;
  m.ActivaPassivaGelijkMakenHint(r1, r2, r3);
  EXPECT_EQ(r1, "Als totaal activa ongelijk is aan totaal passiva, dan kunt u naar keuze");
  EXPECT_EQ(r2, "tussen a en f in kolom \"commercieel\" een bedrag verhogen met € 0 ");
  EXPECT_EQ(r3, "en in kolom \"op/afwaardering\" een bedrag verlagen met € 0 ");

  struct Geval {
    V variant;
    int reserve;  // a reserve whose end column counts in the total
    int hint;     // the question that shows the hint
  };
  for (const Geval& g : {Geval{V::IB_1Balans, 370, 371}, Geval{V::VPB_1Balans, 201, 200}}) {
    SCOPED_TRACE(g.hint);
    TAangifteModel& r = leeg(g.variant);
    TVraag* hint = r.Vraag(g.hint);
    hint->HeeftActivaPassivaGelijkMakenHint();
    typ(r, {{g.reserve, 1, "2500"}});
    EXPECT_EQ(r.TotaalVanBepaaldeReserves(), 2500);
    EXPECT_EQ(hint->HintLabel(2), "tussen a en f in kolom \"commercieel\" een bedrag verhogen met € 2500 ");
    EXPECT_TRUE(hint->HintLabelZichtbaar());
    typ(r, {{g.reserve, 1, "1000"}});
    EXPECT_EQ(r.TotaalVanBepaaldeReserves(), 1000);
    EXPECT_EQ(hint->HintLabel(3), "en in kolom \"op/afwaardering\" een bedrag verlagen met € 1000 ");
    r.ResetTotaalVanBepaaldeReserves();
    EXPECT_EQ(r.TotaalVanBepaaldeReserves(), 0);
    EXPECT_FALSE(hint->HintLabelZichtbaar());
    // The next client starts at 0 too.
    typ(r, {{g.reserve, 1, "300"}});
    r.Leegmaken();
    EXPECT_EQ(r.TotaalVanBepaaldeReserves(), 0);
    EXPECT_FALSE(hint->HintLabelZichtbaar());
  }
}

TEST(AangifteVoorblad, TheDefaultsBeforeAReturnKeepTheCompanyNames) {
  TAangifteModel& m = leeg(V::VPB_1Balans);
  TVoorblad& v = m.Voorblad();
  EXPECT_EQ(v.boekjaarVan, dag(1, 1, 2011));
  EXPECT_EQ(v.boekjaarTot, dag(31, 12, 2011));
  v = TVoorblad{1.0e4, 1.1e4, "Naam BV", "Oud BV", "BV", true, true, 4e4, "USD", "J. Jansen", "directeur",
                "Utrecht", "NL", "030", "handel", "NL01", 0};
  m.ResetVoorblad();
  TVoorblad verwacht{dag(1, 1, 2011), dag(31, 12, 2011), "Naam BV", "Oud BV", "BV", true};
  EXPECT_EQ(m.Voorblad(), verwacht);
}

// The date edits of the front sheet run the check as they are left.
class AangifteBoekjaarVenster : public zelvo::test::KlantenOmgeving {};

TEST_F(AangifteBoekjaarVenster, AFaultyYearIsClearedWithItsMessageAndTheFocusGoesToItsStart) {
  TfrmAangifte2 f(V::IB_1Balans);
  f.InitialiseerVragen();
  f.Leegmaken();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.SelecteerIndex(0);
  ASSERT_EQ(f.ZichtbaarPaneel(), "pnlOverige");
  auto* van = f.findChild<TOltraDateEdit*>("edtBoekjaarVan");
  auto* tot = f.findChild<TOltraDateEdit*>("edtBoekjaarTot");
  auto* verder = f.findChild<QLineEdit*>("edtOmschrActiviteiten");
  ASSERT_TRUE(verder->isVisible());
  EXPECT_EQ(van->text(), "01-01-2011");
  EXPECT_EQ(tot->text(), "31-12-2011");
  f.Model().SetGewijzigd(false);

  tot->setFocus();
  QTest::keyClicks(tot, "01012013");
  verder->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == van; }));
  EXPECT_EQ(dialogs.texts(), QStringList{"Het boekjaar moet eindigen in 2011 of 2012"});
  EXPECT_EQ(van->text(), "  -  -    ");
  EXPECT_EQ(tot->text(), "  -  -    ");
  EXPECT_EQ(van->Date(), 2.0);
  EXPECT_EQ(tot->Date(), 2.0);
  EXPECT_EQ(f.Model().BoekjaarVan(), -1);
  EXPECT_EQ(f.Model().BoekjaarTot(), -1);
  EXPECT_TRUE(f.Model().Gewijzigd());

  // A valid year typed into the cleared edits passes without a word and
  // keeps the focus where the user went.
  dialogs.clear();
  QTest::keyClicks(van, "01072010");
  tot->setFocus();
  QTest::keyClicks(tot, "30062011");
  verder->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == verder; }));
  EXPECT_TRUE(dialogs.texts().isEmpty());
  EXPECT_EQ(f.Model().BoekjaarAsString(), "1-7-2010 .. 30-6-2011");
  f.Model().SetGewijzigd(false);
  f.hide();
}

TEST(AangifteAfgeleid, AShareInAPartnershipRecalculatesTheDeductionThroughTheReturn) {
  TAangifteModel& m = leeg(V::IB_1Balans);
  ASSERT_NE(m.Vraag(560), nullptr);
  QString melding;
  m.GridCelBewerkt("grdS1D", 1, 1, "01-03-2011");
  m.GridCelBewerkt("grdS1D", 2, 1, "20000");
  ASSERT_TRUE(m.VerlaatCel("grdS1D", 2, 1, melding));
  const std::int64_t aftrek = TKIA::KIABedrag(20000, 2011);
  EXPECT_EQ(m.Vraag(559)->GetAntwoord(0).toLongLong(), 20000);
  // The share typed into its question: the question list asks the return to
  // recalculate, and the deduction follows the share of the investments.
  typ(m, {{560, 0, "5000"}});
  EXPECT_EQ(m.Vraag(71)->GetAntwoord(0).toLongLong(), aftrek / 4);
}
