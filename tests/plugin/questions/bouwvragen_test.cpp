#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <map>
#include <set>

#include "fakes.h"
#include "foutvan.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

struct Aangifte {
  FakeAangifteHost host;
  TVraagLijst lijst{&host};
  explicit Aangifte(const QString& label) {
    const AangifteVariant* v = VragenCatalogus::Instance().VariantBijLabel(label);
    if (!v) throw Fout("geen variant " + label);
    vlaggen = v->vlaggen;
    BouwVragen(lijst, vlaggen);
  }
  TVraag* operator[](int slot) const { return lijst.Vraag(slot); }
  VariantVlaggen vlaggen;
};

// The letter the catalogue's letter column gives a question in a variant:
// "b (IB variants); g (VPB_1Balans, VPB_Agri)", or one letter for all.
QString letterVolgensTabel(const QString& kolom, const AangifteVariant& v) {
  for (const QString& deel : kolom.split("; ")) {
    static const QRegularExpression re(R"(^(\w+)(?: \((.*)\))?$)");
    const auto m = re.match(deel.trimmed());
    if (!m.hasMatch()) return "<onleesbaar: " + kolom + ">";
    if (m.captured(2).isEmpty()) return m.captured(1);
    for (const QString& naam : m.captured(2).split(", ")) {
      if (naam == v.label || (naam == "IB variants" && v.vlaggen.aanslagtype == atIB) ||
          (naam == "VPB variants" && v.vlaggen.aanslagtype == atVPB))
        return m.captured(1);
    }
  }
  return "<geen letter voor " + v.label + ">";
}

}  // namespace

// Every variant on the real question nodes: its entries in tree order, the
// group numbers of the group table and the letters of every question as the
// letter columns give them.
TEST(BouwVragen, NineVariantsNumberAndLetterAsTheCatalogueSays) {
  const VragenCatalogus& cat = VragenCatalogus::Instance();
  const std::map<QString, int> entries = {
      {"IB_1Balans", 198},     {"IB_Agri", 227},     {"IB_ZZP_1Balans", 183},
      {"IB_ZZP_Agri", 212},    {"IB_SamenwBalRes_1Balans", 131}, {"IB_SamenwBalRes_Agri", 159},
      {"VPB_1Balans", 322},    {"VPB_Agri", 350},    {"VPBbeperkt_1Balans", 145}};
  for (size_t i = 0; i < cat.Varianten().size(); ++i) {
    const AangifteVariant& variant = cat.Varianten()[i];
    SCOPED_TRACE(variant.label.toStdString());
    Aangifte a(variant.label);
    EXPECT_EQ(int(a.lijst.BoomVolgorde().size()), entries.at(variant.label));
    for (const PlanKnoop& k : Bouwplan(a.vlaggen)) {
      TVraag* v = a[k.slot];
      ASSERT_NE(v, nullptr) << k.slot;
      if (k.soort == PlanKnoop::Groep) {
        EXPECT_EQ(v->VraagNr, k.groepNr);
      }
      if (k.soort != PlanKnoop::Vraag) continue;
      EXPECT_EQ(v->VraagLetter, letterVolgensTabel(k.bron->letters, variant)) << "slot " << k.slot;
      bool geenNummer = false;
      for (const Instelling* in : k.instellingen) geenNummer |= in->soort == InstSoort::GeenNummer;
      EXPECT_EQ(v->VraagNr, geenNummer ? 0 : v->ParentVraag()->VraagNr) << "slot " << k.slot;
    }
  }
  // The examples everybody checks by eye.
  EXPECT_EQ(Aangifte("IB_1Balans")[398]->ExternVraagID(), "32f");
  EXPECT_EQ(Aangifte("IB_ZZP_1Balans")[398]->ExternVraagID(), "32f");
  EXPECT_EQ(Aangifte("IB_Agri")[398]->ExternVraagID(), "38g");
  EXPECT_EQ(Aangifte("IB_ZZP_Agri")[398]->ExternVraagID(), "38g");
  EXPECT_EQ(Aangifte("IB_ZZP_1Balans")[36]->VraagNr, 19);
  const Aangifte vpb("VPB_1Balans");
  EXPECT_EQ(vpb[475]->ExternVraagID(), "1q1");
  EXPECT_EQ(vpb[139]->ExternVraagID(), "1r");
  EXPECT_EQ(vpb[481]->ExternVraagID(), "0b");  // a row without number keeps its letter
  EXPECT_EQ(vpb[482]->ExternVraagID(), "45b");
  EXPECT_EQ(vpb[296]->ExternVraagID(), "0c");
  const Aangifte fe("VPBbeperkt_1Balans");
  EXPECT_EQ(fe.lijst.BoomVolgorde()[1]->GetVraagStr(0), "Immateriële vaste activa");
  EXPECT_EQ(fe.lijst.BoomVolgorde()[1]->VraagNr, 3);
  EXPECT_EQ(foutVan([] {
              TVraagLijst l;
              BouwVragen(l, atOnbekend, true, false, false, false);
            }),
            "Nog geen aanslagtype bekend.");
}

// A lint over what every variant builds: texts unique, references that land,
// sums without loops and each question in one sum at most.
TEST(BouwVragen, CatalogueLintPerVariant) {
  const VragenCatalogus& cat = VragenCatalogus::Instance();
  // Slots that a sum names but no variant builds; they drop out of the sum.
  const std::set<int> bekendVervallen = {355, 357};
  std::set<int> vervallen;
  for (const AangifteVariant& variant : cat.Varianten()) {
    SCOPED_TRACE(variant.label.toStdString());
    Aangifte a(variant.label);
    EXPECT_EQ(DubbeleTeksten(a.lijst), QStringList());
    for (const PlanKnoop& k : Bouwplan(a.vlaggen)) {
      // A question has exactly one typed set-up in each variant.
      int setups = 0;
      for (const Instelling* in : k.instellingen) setups += in->soort <= InstSoort::ZonderAntwoord;
      EXPECT_EQ(setups, k.soort == PlanKnoop::Vraag ? 1 : 0) << "slot " << k.slot;
      for (const Instelling* in : k.instellingen) {
        if (!in->IsVerwijzing()) continue;
        if (in->soort == InstSoort::SomVan || in->soort == InstSoort::Speciaal) {
          for (int s : in->delen) {
            if (a[s]) continue;
            if (!cat.SlotBestaat(s)) vervallen.insert(s);
            // Else a part the variant leaves out (an agricultural withdrawal, a partnership's investments).
          }
        } else {
          EXPECT_NE(a[in->getal], nullptr) << "slot " << k.slot << " verwijst naar " << in->getal;
        }
      }
    }
    std::map<const TVraag*, int> inSommen;
    for (TVraag* v : a.lijst.BoomVolgorde())
      for (TVraag* deel : v->CalcVan())
        if (deel != v) ++inSommen[deel];
    for (const auto& [deel, n] : inSommen) EXPECT_EQ(n, 1) << deel->GetVraagStr(0).toStdString();
    // No sum reaches itself through other sums (a question that is its own
    // only part takes its value from its specification).
    std::function<bool(const TVraag*, const TVraag*, int)> bereikt = [&](const TVraag* van, const TVraag* doel,
                                                                         int diepte) {
      if (diepte > 600) return true;
      for (const TVraag* d : van->CalcVan()) {
        if (d == van) continue;
        if (d == doel || bereikt(d, doel, diepte + 1)) return true;
      }
      return false;
    };
    for (TVraag* v : a.lijst.BoomVolgorde()) EXPECT_FALSE(bereikt(v, v, 0)) << v->GetVraagStr(0).toStdString();
  }
  EXPECT_EQ(vervallen, bekendVervallen);
}

// The links the second phase wires, forward references included.
TEST(BouwVragen, LinksAndSettingsPerVariant) {
  const Aangifte ib("IB_1Balans");
  // Equality both ways, each showing the other's number in its text.
  EXPECT_EQ(ib[196]->GelijkAan(), ib[230]);
  EXPECT_EQ(ib[230]->GelijkAan(), ib[196]);
  EXPECT_EQ(ib[196]->GetVraagStr(1), "De bedragen moeten gelijk zijn aan 16a");
  EXPECT_EQ(ib[230]->GetVraagStr(1), "De bedragen moeten gelijk zijn aan 9a");
  // A partnership's profit share is checked against the taxable profit; its
  // own profit and loss balance is not.
  EXPECT_EQ(ib[382]->GelijkAan(), ib[63]);
  EXPECT_EQ(ib[63]->GelijkAan(), ib[382]);
  EXPECT_EQ(ib[289]->GelijkAan(), nullptr);
  EXPECT_EQ(ib[289]->GetVraagStr(1), "");
  EXPECT_EQ(ib[201]->CopyHerwaarderingNaar, nullptr);
  EXPECT_EQ(ib[378]->CopyBeginNaar, ib[58]);
  EXPECT_EQ(ib[378]->CopyEindNaar, ib[56]);
  EXPECT_TRUE(ib[56]->IsBerekendAntwoord());
  // Sums in their order, with the parts this variant does not build left out.
  EXPECT_EQ(ib[57]->CalcVan(), (TVraagArray{ib[418], ib[419], ib[395], ib[397], ib[398], ib[461]}));
  EXPECT_EQ(ib[418]->CalcNaar(), ib[57]);
  EXPECT_EQ(ib[71]->CalcVanSpeciaal(), (TVraagArray{ib[559], ib[560]}));
  EXPECT_EQ(ib[559]->CalcNaarSpeciaal1(), ib[71]);
  EXPECT_EQ(ib[559]->CalcNaarSpeciaal2(), ib[73]);
  EXPECT_EQ(ib[250]->Factor(), -1);
  EXPECT_EQ(ib[161]->GetLedgaroCode(2), "goodwill_aanschaf");
  EXPECT_TRUE(ib[161]->AlleenPositiefMogelijk_Handmatig());
  EXPECT_EQ(ib[163]->Specificatie(), SPEC_OPTIONEEL);
  EXPECT_TRUE(ib[163]->Strepen.streep[2] && ib[163]->Strepen.streep[3]);
  EXPECT_EQ(ib[201]->OnderdeelVanBepaaldeReserves(), 1);
  EXPECT_EQ(ib[178]->GetVraagStr(0), "Financiële vaste activa ");
  EXPECT_EQ(ib[241]->GetVraagStr(0), "Ontvangen dividend");
  // Availability in fiscal-unity parts: from the main group, a group can refuse it.
  EXPECT_FALSE(ib[421]->IsBeschikbaarBijFEOnderdelen());
  EXPECT_TRUE(ib[161]->IsBeschikbaarBijFEOnderdelen());
  EXPECT_FALSE(ib[418]->IsBeschikbaarBijFEOnderdelen());

  const Aangifte zzp("IB_ZZP_1Balans");
  EXPECT_EQ(zzp[289]->GelijkAan(), zzp[63]);
  EXPECT_EQ(zzp[289]->GetVraagStr(1), "Moet gelijk zijn aan 32p");
  EXPECT_EQ(zzp[201]->CopyHerwaarderingNaar, zzp[319]);
  EXPECT_TRUE(zzp[71]->CalcVanSpeciaal().empty());  // the partnership's investments are not built
  EXPECT_FALSE(zzp[71]->IsBerekendAntwoord());

  const Aangifte vpb("VPB_1Balans");
  EXPECT_EQ(vpb[104]->IsMaximumVoor(), vpb[434]);
  EXPECT_EQ(vpb[434]->MaximumAfkomstigVan(), vpb[104]);
  EXPECT_EQ(vpb[288]->CalcVan(), (TVraagArray{vpb[285], vpb[287], vpb[332]}));
  EXPECT_EQ(vpb[119]->CalcNaarSpeciaal1(), vpb[501]);
  EXPECT_EQ(vpb[119]->CalcNaarSpeciaal2(), vpb[492]);
  // A question takes part in two special calculations at most.
  EXPECT_EQ(foutVan([&] { vpb[126]->SetCalcVanSpeciaal(BW_Minimum, {vpb[119]}); }),
            "Maximaal 2 mogelijk; ga een array gebruiken");
  EXPECT_EQ(vpb[111]->CalcVanSpeciaalBerekeningswijze(), BW_GrondslagInEuros);
  EXPECT_TRUE(vpb[111]->BelastingTonen);
  EXPECT_TRUE(vpb[577]->CalcVanSpeciaal() == TVraagArray{vpb[576]});
  EXPECT_FALSE(vpb[577]->IsBerekendAntwoord());
  EXPECT_EQ(vpb[241]->GetVraagStr(0), "Ontvangen dividend (niet zijnde");
  EXPECT_EQ(vpb[241]->GetVraagStr(1), "pos. resultaten uit deelnemingen)");
  EXPECT_EQ(vpb[4]->GetVraagStr(0), "Niet-aftrekbare  bedragen");
  EXPECT_TRUE(vpb[4]->RtfNewPage());
  EXPECT_TRUE(vpb[13]->RtfNewPage());
  EXPECT_EQ(vpb[109]->AntwCtrl(0)->DecimalPlaces(), 8);
  EXPECT_EQ(vpb[481]->AntwoordType(), AT_GEEN);
  EXPECT_EQ(vpb[196]->ExtraNewLinesToEnforcePageBreak, 1);
  EXPECT_EQ(vpb[498]->CursiefVanaf, 1);
  EXPECT_EQ(vpb[184]->Specificatie(), SPEC_BTW);
  EXPECT_TRUE(vpb[184]->GeenNominaleWaardeInvoerMogelijk());

  const Aangifte fe("VPBbeperkt_1Balans");
  EXPECT_EQ(fe[502]->Specificatie(), SPEC_GEEN);  // the buildings form is not offered to a member
  EXPECT_EQ(fe[281]->Specificatie(), SPEC_GEEN);
  EXPECT_EQ(fe[21], nullptr);
}

// Scenarios on a built return: what an amount typed into the catalogue's
// questions sets going, and the equality of the balance totals.
TEST(BouwVragen, TypedAmountsReachTheirSumsAndSpecialCalculations) {
  struct Geval {
    const char* variant;
    int slot, kolom;
    std::vector<int> sommen, speciaal;
  } gevallen[] = {
      {"IB_1Balans", 161, 1, {164}, {}},       // goodwill into the intangible assets
      {"IB_1Balans", 560, 0, {}, {71, 73}},   // a partner's share of the investments: both deductions
      {"VPB_1Balans", 109, 0, {}, {111}},       // the exchange rate into the basis in euros
      {"VPB_1Balans", 490, 0, {}, {492, 491}},  // the participation credit
      {"VPB_1Balans", 433, 0, {434}, {}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.variant) + " " + std::to_string(g.slot));
    Aangifte a(g.variant);
    FakeHerberekening herberekening;
    a.lijst.SetHerberekening(&herberekening);
    a[g.slot]->SetBedragAntwoord(g.kolom, 1250);
    EXPECT_EQ(a[g.slot]->GetAntwoord(g.kolom).toLongLong(), 1250);
    TVraagArray sommen, speciaal;
    for (int s : g.sommen) sommen.push_back(a[s]);
    for (int s : g.speciaal) speciaal.push_back(a[s]);
    EXPECT_EQ(herberekening.sommen, sommen);
    EXPECT_EQ(herberekening.speciaal, speciaal);
  }
}

TEST(BouwVragen, BalanceTotalsComparedThroughTheirEqualityLink) {
  Aangifte a("VPB_1Balans");
  TVraag* activa = a[196];
  TVraag* passiva = a[230];
  activa->SetAntwoord(0, qlonglong(1000));
  activa->SetAntwoord(1, qlonglong(2000));
  passiva->SetAntwoord(0, qlonglong(1000));
  passiva->SetAntwoord(1, qlonglong(1900));
  EXPECT_TRUE(activa->OngelijkAanGelijkAan());
  EXPECT_TRUE(passiva->OngelijkAanGelijkAan());
  EXPECT_FALSE(passiva->GelijkAanOK());
  passiva->SetAntwoord(1, qlonglong(2000));
  EXPECT_FALSE(activa->OngelijkAanGelijkAan());
  EXPECT_TRUE(activa->GelijkAanOK() && passiva->GelijkAanOK());
  // The profit and loss balance against the taxable profit: two amounts
  // against one, the current year's counts.
  a[289]->SetAntwoord(0, qlonglong(7));
  a[289]->SetAntwoord(1, qlonglong(500));
  a[63]->SetAntwoord(0, qlonglong(500));
  EXPECT_TRUE(a[63]->GelijkAanOK());
  a[63]->SetAntwoord(0, qlonglong(501));
  EXPECT_FALSE(a[289]->GelijkAanOK());
}

// With the real recalculation: the capital comparison of a corporate-tax
// return follows the balance through the copies of its begin and end, the
// revaluation of a reserve is copied to its change, the profit and loss
// balance is held against the profit, and the taxable profit caps the losses
// that may be offset.
TEST(BouwVragen, CapitalComparisonFollowsTheBalanceThroughItsLinks) {
  Aangifte a("VPB_1Balans");
  auto bedrag = [&](int slot, int kolom) { return a[slot]->GetAntwoord(kolom).toLongLong(); };
  // Copy links: equity's begin and end become the capital comparison's.
  a[197]->SetBedragAntwoord(0, 1000);
  a[197]->SetBedragAntwoord(1, 1500);
  EXPECT_EQ(bedrag(208, 0), 1000);
  EXPECT_EQ(bedrag(208, 1), 1500);
  EXPECT_EQ(bedrag(58, 0), 1000);
  EXPECT_EQ(bedrag(56, 0), 1500);
  EXPECT_EQ(bedrag(61, 0), 500);
  EXPECT_EQ(bedrag(63, 0), 500);
  // The equalisation reserve's growth is its addition in the changes of reserves.
  a[201]->SetBedragAntwoord(0, 100);
  a[201]->SetBedragAntwoord(1, 300);
  EXPECT_EQ(bedrag(319, 1), 200);
  EXPECT_EQ(bedrag(319, 0), 0);
  EXPECT_EQ(bedrag(63, 0), 700);  // equity grew by the reserve as well
  // Equality link: the profit and loss balance against the profit.
  a[231]->SetBedragAntwoord(1, 650);
  EXPECT_EQ(bedrag(289, 1), 650);
  EXPECT_FALSE(a[289]->GelijkAanOK());
  a[246]->SetBedragAntwoord(1, 50);
  EXPECT_EQ(bedrag(289, 1), 700);
  EXPECT_TRUE(a[289]->GelijkAanOK() && a[63]->GelijkAanOK());
  // Maximum: the losses to offset may not exceed the taxable profit.
  EXPECT_GT(bedrag(104, 0), 0);
  const std::int64_t winst = bedrag(104, 0);
  a[105]->SetBedragAntwoord(0, winst + 1);
  EXPECT_TRUE(a[434]->MaximumOverschreden());
  EXPECT_FALSE(a[434]->MaximumWaardeTest());
  a[105]->SetBedragAntwoord(0, winst);
  EXPECT_FALSE(a[434]->MaximumOverschreden());
  EXPECT_EQ(bedrag(106, 0), 0);
}
