/*
 * Drives computed questions through the real recalculation: a test links questions, changes an
 * answer and reads what the dependent questions then hold. SetCalcVan ties a sum to its parts,
 * SetCalcVanSpeciaal ties a target to the operands of a special calculation, and the Copy fields
 * pass amounts straight on. Linking by itself calculates nothing; a later change to a part does,
 * and that change travels on through sums of sums. Where the amounts were filled in before the
 * link, the test calls Herbereken or HerberekenSpeciaal itself. Answers are compared as texts with
 * a semicolon between the columns.
 */
#include <gtest/gtest.h>

#include "vraagboom.h"
#include "foutvan.h"
#include "plugin/questions/model/herberekening.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// A return form's question list with its own (real) recalculation.
class Herberekenen : public VraagBoom {
protected:
  // The factor is the weight with which the question counts in a sum above it: 1 adds, -1
  // subtracts.
  TVraag* vraag(TAntwType type, int factor = 1) {
    TVraag* v = nieuweVraag(type);
    v->SetFactor(factor);
    return v;
  }
  TVraag* getal(std::int64_t waarde, int factor = 1) {
    TVraag* v = vraag(AT_GETAL, factor);
    v->SetBedragAntwoord(0, waarde);
    return v;
  }
  // A question that accepts decimals, used for rates; the operands typed into it below are written
  // with five decimals.
  TVraag* kommaGetal() {
    TVraag* v = nieuweVraag(AT_GETAL);
    v->SetFloatVraag(NIVO_TOTAAL, 1000, 5);
    return v;
  }
  FakeSpecificaties specificaties;

  void SetUp() override {
    // The recorder is a member of the fixture, so its lists start empty in each test. The
    // recalculation is not replaced.
    lijst.SetSpecificaties(&specificaties);
  }
};

double dag(int y, int m, int d) { return DateTime::fromYmd(y, m, d).value(); }

}  // namespace

TEST_F(Herberekenen, SumsAddTheirPartsByTypeAndFactorAndClampWhenAskedTo) {
  struct Case {
    std::vector<std::pair<std::int64_t, int>> delen;  // value, factor
    bool alleenPositief;
    QString som;
  } cases[] = {
      {{{100, 1}, {30, -1}, {5, 1}}, false, "75"},
      {{{10, 1}, {30, -1}}, true, "0"},
      {{{10, 1}, {30, -1}}, false, "-20"},
      {{{30, 1}, {30, -1}}, true, "0"},
  };
  for (const auto& c : cases) {
    TVraag* som = vraag(AT_GETAL);
    // With the flag on, 10 - 30 ends as 0; without it the -20 stays.
    som->SetAlleenPositiefMogelijk_Automatisch(c.alleenPositief);
    TVraagArray delen;
    for (const auto& [waarde, factor] : c.delen) delen.push_back(vraag(AT_GETAL, factor));
    som->SetCalcVan(delen);
    // Typed after the link, since it is the change of a part that makes the sum recalculate; the
    // last part typed leaves the final amount.
    for (size_t i = 0; i < delen.size(); ++i) delen[i]->AntwCtrl(0)->TypTekst(QString::number(c.delen[i].first));
    EXPECT_EQ(som->GetAntwAsString(), c.som);
  }

  // Two columns, the other columns of the mixed types, and a sum of sums
  // following a change below it.
  TVraag* duo = vraag(AT_DUO_GETALLEN);
  duo->SetAntwAsString("100;150");
  TVraag* open = vraag(AT_CO_OPEN, -1);
  open->SetAntwAsString("10;20;kas");
  TVraag* percentage = vraag(AT_PERCENTAGE);
  percentage->SetAntwAsString(";1000;12,5");
  TVraag* verlies = vraag(AT_VERLIESVERREK);
  verlies->SetAntwAsString(";;999");
  TVraag* duoSom = vraag(AT_DUO_GETALLEN);
  // First column 100 - 10, second 150 - 20, as open has factor -1. The 999 in the third field of
  // verlies adds to neither column.
  duoSom->SetCalcVan({duo, open, verlies});
  lijst.Herberekening()->Herbereken(*duoSom);
  EXPECT_EQ(duoSom->GetAntwAsString(), "90;130");
  TVraag* saldo = vraag(AT_GETAL);
  // A part with two columns counts in a sum with one column as the first minus the second. The
  // percentage question counts for 125, which is 12,5% of 1000.
  saldo->SetCalcVan({duoSom, percentage});
  EXPECT_EQ(saldo->GetAntwAsString(), "");  // nothing recalculates before a part changes
  // One change passes two levels: duoSom goes from 130 to 140 in its second column, and saldo
  // follows from that.
  duo->SetBedragAntwoord(1, 160);
  EXPECT_EQ(duoSom->GetAntwAsString(), "90;140");
  EXPECT_EQ(saldo->GetAntwAsString(), "75");  // 90 - 140 + 125

  TVraag* herw = vraag(AT_RESERVE_HERW);
  herw->SetAntwAsString(";400");
  TVraag* mutatie = vraag(AT_MUT_CO_FI);
  // The two columns of duo land in the first two fields; the 400 of herw lands in the last two,
  // once with a minus and once without.
  mutatie->SetCalcVan({herw, duo});
  duo->SetBedragAntwoord(0, 101);
  EXPECT_EQ(mutatie->GetAntwAsString(), "101;160;-400;400");

  TVraag* fout = vraag(AT_GETAL);
  TVraag* tekst = vraag(AT_TEKST1REGEL);
  // Linking a text question is accepted; the error comes when the sum is calculated, and it names
  // the part by its index in the list.
  fout->SetCalcVan({tekst});
  EXPECT_EQ(foutVan([&] { lijst.Herberekening()->Herbereken(*fout); }),
            "Onverwacht antwoordtype bij Herberekenen, subvraag " + QString::number(lijst.ZoekVraagIndex(tekst)));
}

// A typed 0 is an answer and an empty part is not, so the sum counts as unanswered until b is
// filled in, although the 0 adds nothing to the amount.
TEST_F(Herberekenen, AComputedQuestionIsAnsweredWhenAllItsPartsAre) {
  TVraag* a = vraag(AT_GETAL);
  TVraag* b = vraag(AT_GETAL);
  TVraag* som = vraag(AT_GETAL);
  som->SetCalcVan({a, b});
  a->AntwCtrl(0)->TypTekst("5");
  EXPECT_FALSE(som->Ingevuld());
  b->AntwCtrl(0)->TypTekst("0");
  EXPECT_TRUE(som->Ingevuld());
  EXPECT_EQ(som->GetAntwAsString(), "5");
}

// The second minimum compares the first operand with the difference of the other two: for 100, 80
// and 30 that is the smaller of 100 and 50. The base in euros is the product of the operands,
// taken down to a multiple of 5: 21 gives 20, 57.5 gives 55 and 99999 gives 99995. Down means
// towards minus infinity, so -7 gives -10. The product must be exact in decimals, because
// 114.999... would drop to 110 instead of giving 115.
TEST_F(Herberekenen, SpecialCalculationsAtTheirEdges) {
  struct Case {
    TBerekeningswijze wijze;
    std::vector<QVariant> operanden;  // a real goes into a question with decimals
    QString uitkomst;
  } cases[] = {
      {BW_Minimum, {qlonglong(5), qlonglong(7)}, "5"},
      {BW_Minimum, {qlonglong(7), qlonglong(-5)}, "-5"},
      {BW_MinimumVanEenWaardeEnEenAftrekking, {qlonglong(100), qlonglong(80), qlonglong(30)}, "50"},
      {BW_MinimumVanEenWaardeEnEenAftrekking, {qlonglong(40), qlonglong(80), qlonglong(30)}, "40"},
      {BW_AftrekkingZonderFactorAanpassing, {qlonglong(100), qlonglong(130)}, "-30"},
      {BW_GrondslagInEuros, {qlonglong(3), qlonglong(7), qlonglong(1)}, "20"},
      {BW_GrondslagInEuros, {qlonglong(5), qlonglong(1), qlonglong(1)}, "5"},
      {BW_GrondslagInEuros, {qlonglong(100), 1.15, qlonglong(1)}, "115"},  // 114.999... in binary
      {BW_GrondslagInEuros, {qlonglong(100), 1.15, 0.5}, "55"},
      {BW_GrondslagInEuros, {qlonglong(100000), 0.99999, qlonglong(1)}, "99995"},
      {BW_GrondslagInEuros, {qlonglong(-7), qlonglong(1), qlonglong(1)}, "-10"},
      {BW_GrondslagInEuros, {qlonglong(-6), 0.5, qlonglong(1)}, "-5"},
  };
  for (const auto& c : cases) {
    TVraagArray ops;
    for (const QVariant& w : c.operanden) {
      if (w.typeId() == QMetaType::Double) {
        TVraag* v = kommaGetal();
        // Typed with a decimal comma, as a user would: 1.15 goes in as "1,15000".
        v->AntwCtrl(0)->TypTekst(QString::number(w.toDouble(), 'f', 5).replace('.', ','));
        ops.push_back(v);
      } else {
        ops.push_back(getal(w.toLongLong()));
      }
    }
    TVraag* doel = vraag(AT_GETAL);
    doel->SetCalcVanSpeciaal(c.wijze, ops);
    EXPECT_TRUE(doel->IsBerekendAntwoord());
    // The operands got their values before the link, so no change has set off the calculation yet.
    lijst.Herberekening()->HerberekenSpeciaal(*doel);
    EXPECT_EQ(doel->GetAntwAsString(), c.uitkomst) << "kind " << c.wijze << " first " << c.operanden[0].toLongLong();
  }
  // The first operand is 2 to the power 62; times 4 it no longer fits in 64 bits, which must throw
  // instead of wrapping round.
  EXPECT_EQ(foutVan([] { BerekenGrondslagInEuros({qlonglong(4611686018427387904), qlonglong(4), qlonglong(1)}); }),
            "Bedrag buiten bereik bij herberekenen");
}

TEST_F(Herberekenen, TypingOneIntoAnEmptyRateRecalculates) {
  TVraag* bedrag = getal(100);
  TVraag* koers = kommaGetal();
  TVraag* factor = kommaGetal();
  factor->AntwCtrl(0)->TypTekst("1");
  TVraag* grondslag = vraag(AT_GETAL);
  grondslag->SetCalcVanSpeciaal(BW_GrondslagInEuros, {bedrag, koers, factor});
  // bedrag and factor were filled before the link, so this typing is the one event that can start
  // the calculation: 100 times 1 times 1 gives 100.
  koers->AntwCtrl(0)->TypTekst("1");
  EXPECT_EQ(grondslag->GetAntwAsString(), "100");
  koers->AntwCtrl(0)->TypTekst("1,15");
  EXPECT_EQ(grondslag->GetAntwAsString(), "115");
}

// The amount is first taken down to a multiple of 10, so 200003 counts as 200000 and -7 as -10. Up
// to 200000 the rate is 20%, above that 25%. Halves go to the even side: 25% of 10 is 2.5 and
// gives 2, 25% of 30 is 7.5 and gives 8.
TEST_F(Herberekenen, CorporateTaxAtTheNormalRates) {
  struct Case {
    std::int64_t bedrag;
    double van, tot;
    std::int64_t belasting;
    // The explanation shown with the tax. Without a division over years it gives both brackets and
    // their sum, with the fourth line empty; for a year that ends in 2012 it gives the tax per
    // year's rate, the days and the weighted sum. From 1 July 2011 to 30 June 2012 that is 184
    // plus 182 days, as February 2012 has 29.
    std::array<QString, 4> regels;
  } cases[] = {
      {200003, dag(2011, 1, 1), dag(2011, 12, 31), 40000,
       {"20,0% van 200000 = 40000", "25,0% van 0 = 0", "40000 + 0 = 40000", ""}},
      {250000, dag(2011, 1, 1), dag(2011, 12, 31), 52500,
       {"20,0% van 200000 = 40000", "25,0% van 50000 = 12500", "40000 + 12500 = 52500", ""}},
      {200010, -1, -1, 40002, {"20,0% van 200000 = 40000", "25,0% van 10 = 2", "40000 + 2 = 40002", ""}},
      {200034, -1, -1, 40008, {"20,0% van 200000 = 40000", "25,0% van 30 = 8", "40000 + 8 = 40008", ""}},
      {-7, -1, -1, -2, {"20,0% van -10 = -2", "25,0% van 0 = 0", "-2 + 0 = -2", ""}},
      {250000, dag(2011, 7, 1), dag(2012, 6, 30), 52500,
       {"Belastingbedrag volgens tarief 2011 = 52500", "Belastingbedrag volgens tarief 2012 = 52500",
        "Dagen in boekjaar in 2011, 2012, totaal: 184, 182, 366", "(184/366 * 52500) + (182/366 * 52500) = 52500"}},
      {200010, dag(2011, 4, 1), dag(2012, 3, 31), 40002,
       {"Belastingbedrag volgens tarief 2011 = 40002", "Belastingbedrag volgens tarief 2012 = 40002",
        "Dagen in boekjaar in 2011, 2012, totaal: 275, 91, 366", "(275/366 * 40002) + (91/366 * 40002) = 40002"}},
      {1000, dag(2012, 1, 1), dag(2012, 12, 31), 200,
       {"Belastingbedrag volgens tarief 2011 = 200", "Belastingbedrag volgens tarief 2012 = 200",
        "Dagen in boekjaar in 2011, 2012, totaal: 0, 366, 366", "(0/366 * 200) + (366/366 * 200) = 200"}},
  };
  for (const auto& c : cases) {
    const VpbNormaalTarief t = BerekenBelastingNaarNormaalTarief(c.bedrag, c.van, c.tot);
    EXPECT_EQ(t.belasting, c.belasting) << c.bedrag;
    EXPECT_EQ(t.regels, c.regels) << c.bedrag;
  }

  // On the return: the lines go to the question that shows the tax.
  host.boekjaarVan = dag(2011, 7, 1);
  host.boekjaarTot = dag(2012, 6, 30);
  TVraag* grondslag = vraag(AT_GETAL);
  grondslag->BelastingTonen = true;
  TVraag* belasting = vraag(AT_GETAL);
  belasting->SetCalcVanSpeciaal(BW_BelastingNaarNormaalTarief, {grondslag});
  // The year on the host must be set by now, because this write sets off the calculation that uses
  // it.
  grondslag->SetBedragAntwoord(0, 250000);
  EXPECT_EQ(belasting->GetAntwAsString(), "52500");
  // The explanation lands on the operand, where BelastingTonen is set, and not on the question
  // that receives the amount.
  EXPECT_EQ(grondslag->BelastingRegel(2), "Dagen in boekjaar in 2011, 2012, totaal: 184, 182, 366");
  EXPECT_EQ(belasting->BelastingRegel(0), "");
}

TEST_F(Herberekenen, DelegatedCalculationsAndAnUnknownKind) {
  TVraag* deel = getal(0);
  TVraag* kia = vraag(AT_GETAL);
  kia->SetCalcVanSpeciaal(BW_Investeringsaftrek, {deel});
  TVraag* spec = vraag(AT_GETAL);
  spec->SetCalcVanSpeciaal(BW_SpecificatieBijwerken, {deel});
  // Unlike the other kinds tried here, this one does not make its target a computed answer.
  EXPECT_FALSE(spec->IsBerekendAntwoord());
  // One change reaches both targets: the first goes to the host, the second to the specification
  // service, which is handed the target itself and not the part that changed.
  deel->AntwCtrl(0)->TypTekst("7");
  EXPECT_EQ(host.investeringsaftrek, 1);
  ASSERT_EQ(specificaties.bijgewerkt.size(), 1u);
  EXPECT_EQ(specificaties.bijgewerkt[0], spec);

  TVraag* geen = vraag(AT_GETAL);
  // This kind can be linked without complaint and fails on calculation, whereas BW_Minimum with a
  // single operand is already refused while linking.
  geen->SetCalcVanSpeciaal(BW_Geen, {getal(1)});
  EXPECT_EQ(foutVan([&] { lijst.Herberekening()->HerberekenSpeciaal(*geen); }), "Onverwachte speciale berekening");
  EXPECT_EQ(foutVan([&] { vraag(AT_GETAL)->SetCalcVanSpeciaal(BW_Minimum, {deel}); }),
            "Maximaal 2 mogelijk; ga een array gebruiken");
}

// The first column is copied to begin and the second to eind. A copied amount counts as an answer
// and as a change, so the sum above eind follows without being called.
TEST_F(Herberekenen, CopyLinksPassBeginEndAndRevaluationOn) {
  TVraag* begin = vraag(AT_GETAL);
  TVraag* eind = vraag(AT_GETAL);
  TVraag* doelSom = vraag(AT_GETAL);
  doelSom->SetCalcVan({eind});
  TVraag* vermogen = vraag(AT_DUO_GETALLEN);
  vermogen->CopyBeginNaar = begin;
  vermogen->CopyEindNaar = eind;
  vermogen->SetAntwAsString("1000;1250");
  EXPECT_EQ(begin->GetAntwAsString(), "1000");
  EXPECT_EQ(eind->GetAntwAsString(), "1250");
  EXPECT_TRUE(eind->Ingevuld());
  EXPECT_EQ(doelSom->GetAntwAsString(), "1250");

  struct Case {
    TAntwType doelType;
    QString reserve, doel;
  } cases[] = {
      {AT_DUO_GETALLEN, "500;300", "200;0"},
      {AT_DUO_GETALLEN, "300;500", "0;200"},
      {AT_GETAL, "500;300", "200"},
      {AT_GETAL, "300;500", "-200"},
  };
  // The revaluation is the first amount minus the second. A target with one column takes it with
  // its sign, 300 - 500 giving -200; a target with two columns takes an increase in the first and
  // a decrease, without its minus, in the second.
  for (const auto& c : cases) {
    TVraag* doel = vraag(c.doelType);
    TVraag* reserve = vraag(AT_RESERVE_RISK);
    reserve->CopyHerwaarderingNaar = doel;
    reserve->SetAntwAsString(c.reserve);
    EXPECT_EQ(doel->GetAntwAsString(), c.doel) << c.reserve.toStdString();
  }
}

TEST_F(Herberekenen, MaximumSignAndAppendixTests) {
  TVraag* maximum = vraag(AT_GETAL);
  TVraag* begrensd = vraag(AT_GETAL);
  begrensd->SetAlleenPositiefMogelijk_Handmatig(true);
  maximum->SetIsMaximumVoor(begrensd);
  struct Case {
    std::int64_t max, waarde;
    bool goed;
  } cases[] = {{100, 100, true}, {100, 101, false}, {100, -1, false}, {-5, 0, true}, {-5, 1, false}, {100, 0, true}};
  // The bounds are inclusive, and a negative maximum works as 0: with -5 an answer of 0 passes and
  // 1 fails. A negative answer fails below a maximum of 100 too, since the question allows
  // positive amounts only. The panel colour must follow the outcome.
  for (const auto& c : cases) {
    maximum->SetBedragAntwoord(0, c.max);
    begrensd->SetBedragAntwoord(0, c.waarde);
    EXPECT_EQ(begrensd->MaximumWaardeTest(), c.goed) << c.max << " " << c.waarde;
    EXPECT_EQ(begrensd->Kleuren().paneel, c.goed ? clCream : clFuchsia);
  }
  maximum->SetBedragAntwoord(0, 1000);  // a new maximum tests the bounded question at once
  EXPECT_FALSE(begrensd->MaximumOverschreden());
  // Setting the maximum itself tests as well, whoever sets it.
  begrensd->SetBedragAntwoord(0, 50);
  EXPECT_FALSE(begrensd->MaximumOverschreden());
  begrensd->SetMaximumWaarde(10);
  EXPECT_TRUE(begrensd->MaximumOverschreden());
  EXPECT_EQ(begrensd->Kleuren().paneel, clFuchsia);
  begrensd->SetMaximumWaarde(100);
  EXPECT_FALSE(begrensd->MaximumOverschreden());
  EXPECT_EQ(begrensd->Kleuren().paneel, clCream);
  // The maximum test requires a question limited to positive amounts; without that setting it
  // throws instead of giving a result.
  begrensd->SetAlleenPositiefMogelijk_Handmatig(false);
  EXPECT_EQ(foutVan([&] { begrensd->MaximumWaardeTest(); }), "Onverwachte situatie bij MaximumWaardeTest");

  TVraag* uitdeling = vraag(AT_WINSTUITDELING);
  uitdeling->SetAlleenPositiefMogelijk_Handmatig(true);
  uitdeling->SetAntwAsString("5;-1;;");
  EXPECT_FALSE(uitdeling->AlleenPositiefMogelijkTest());
  uitdeling->SetBedragAntwoord(2, 0);
  EXPECT_TRUE(uitdeling->AlleenPositiefMogelijkTest());

  TVraag* bijlage = vraag(AT_JANEE);
  bijlage->WisAntwoorden(false);
  TVraag* activa = vraag(AT_CO_FIN_ACTIVA);
  activa->SetGerelateerdeBijlage(bijlage);
  EXPECT_TRUE(activa->GerelateerdeBijlageTest());
  // One amount other than zero is enough to require the appendix, and the test fails until the
  // appendix is answered with "Ja". While the amounts were still empty, nothing was required.
  activa->SetAntwAsString("0;10;0");
  EXPECT_FALSE(activa->GerelateerdeBijlageTest());
  bijlage->SetAntwAsString("Ja");
  EXPECT_TRUE(activa->GerelateerdeBijlageTest());
  TVraag* duo = vraag(AT_DUO_GETALLEN);
  duo->SetGerelateerdeBijlage(bijlage);
  // A type for which the test is not meant throws, even though the appendix has been answered.
  EXPECT_EQ(foutVan([&] { duo->GerelateerdeBijlageTest(); }), "Onverwacht antwoordtype bij GerelateerdeBijlageTest");
}

TEST_F(Herberekenen, BalanceHintShowsTheMutationOnlyWhenThereIsOne) {
  TVraag* v = vraag(AT_GEEN);
  v->UpdateActivaPassivaGelijkMakenHint(5);  // not marked: nothing
  EXPECT_EQ(v->GetVraagStr(2), "");
  // Marking the question fetches the texts from the host; before this, an update has no effect.
  v->HeeftActivaPassivaGelijkMakenHint();
  EXPECT_EQ(v->GetVraagStr(2), "commercieel € 0 ");
  v->UpdateActivaPassivaGelijkMakenHint(-1500);
  EXPECT_EQ(v->GetVraagStr(2), "commercieel € -1500 ");
  EXPECT_EQ(v->HintLabel(3), "op/afwaardering € -1500 ");
  EXPECT_TRUE(v->HintLabelZichtbaar());
  // A mutation of 0 puts the 0 back in the text as well as hiding the label, so no old amount is
  // left behind in it.
  v->UpdateActivaPassivaGelijkMakenHint(0);
  EXPECT_EQ(v->HintLabel(2), "commercieel € 0 ");
  EXPECT_FALSE(v->HintLabelZichtbaar());
}

// Saving may change a loaded text, but a second round of loading and saving must change nothing
// more. The long memo line ending in a hyphen has to come back as it was, without being joined to
// the next line.
TEST_F(Herberekenen, ALoadedReturnSavesTheSameTextTwice) {
  // slot, type, text as a client's file may hold it
  const std::vector<std::pair<TAntwType, QString>> bestand = {
      {AT_GETAL, "1200"},          {AT_GETAL, "-300"},        {AT_GETAL, "999"},  // the sum: recomputed
      {AT_DUO_GETALLEN, "5;"},     {AT_VERLIESVERREK, "2000;3000;5000"},
      {AT_PERCENTAGE, "1;1000;12,50"}, {AT_TEKST, "<MEMO><MEMOREGEL><MNR>1</MNR><REGELTEKST>" + QString(70, 'x') +
                                                     "-</REGELTEKST></MEMOREGEL><MEMOREGEL><MNR>2</MNR>"
                                                     "<REGELTEKST>y</REGELTEKST></MEMOREGEL></MEMO>"},
  };
  // Builds a fresh list, links the sum, clears the answers, loads the texts in slot order and
  // returns what each question would save.
  auto bouwEnLaad = [&](TVraagLijst& l, const std::vector<QString>& teksten) {
    TVraag* h = TVraag::CreateHoofdGroep(l, "Winst", false);
    int n = 0;
    TVraag* g = TVraag::CreateGroep(h, "Resultaat", n);
    std::vector<TVraag*> vragen;
    for (size_t i = 0; i < bestand.size(); ++i) {
      TVraag* v = TVraag::Create(g);
      v->SetTypeVraag(NIVO_TOTAAL, bestand[i].first);
      l.ZetVraag(int(i), v);
      vragen.push_back(v);
    }
    // Linked before loading, so that the amounts are recalculated as they come in. The 999 loaded
    // into the sum must not survive: 1200 - 300 gives 900.
    vragen[2]->SetCalcVan({vragen[0], vragen[1]});
    for (TVraag* v : vragen) {
      v->WisAntwoorden(true);
      v->WisAntwoordCtrls();
    }
    for (size_t i = 0; i < vragen.size(); ++i) vragen[i]->SetAntwAsString(teksten[i]);
    std::vector<QString> opgeslagen;
    for (TVraag* v : vragen) opgeslagen.push_back(v->GetAntwAsString());
    return opgeslagen;
  };
  std::vector<QString> teksten;
  for (const auto& b : bestand) teksten.push_back(b.second);
  TVraagLijst eerste(&host), tweede(&host);
  const auto s1 = bouwEnLaad(eerste, teksten);
  // Loads what the first list saved, so equal results mean the changes made on loading are settled
  // after one round.
  const auto s2 = bouwEnLaad(tweede, s1);
  EXPECT_EQ(s1[2], "900");
  EXPECT_EQ(s1[5], "125;1000;12,50");
  EXPECT_EQ(s1, s2);
  std::vector<QString> verwacht = teksten;
  verwacht[2] = "900";
  verwacht[3] = "5;0";  // an empty amount field loads as an answer of 0
  // The stored 1 is replaced by 12,5% of 1000.
  verwacht[5] = "125;1000;12,50";
  EXPECT_EQ(s1, verwacht);
}
