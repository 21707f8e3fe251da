#include <gtest/gtest.h>

#include <set>

#include "rijboom.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/rijen/vraagnavigatie.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

struct Boom : RijBoom {
  TelPiep piep;
  VraagNavigatie nav{lijst, piep};
};

}  // namespace

TEST(VraagNavigatie, EnterAndArrowsVisitTheCandidatesInRowOrder) {
  Boom b;
  TVraag* janee = b.vraag(AT_JANEE_SPEC);  // its memo is off until "Ja"
  TVraag* berekend = b.vraag(AT_GETAL);
  berekend->SetIsBerekendAntwoord(true);  // read-only, still reached
  TVraag* mut = b.vraag(AT_MUT_CO_FI);    // slots 2 and 1 hidden
  TVraag* laatste = b.vraag(AT_DUO_GETALLEN);
  janee->AntwCtrl(0)->Klik();  // "Nee" switches the memo off

  std::vector<std::pair<TVraag*, int>> bezocht;
  NavigatieDoel d = b.nav.EersteControl(*b.hoofd);
  while (d) {
    bezocht.emplace_back(d.vraag, d.control->Slot());
    bool af = false;
    d = b.nav.Toets(*d.control, NavigatieToets::Enter, af);
    EXPECT_TRUE(af);
  }
  const std::vector<std::pair<TVraag*, int>> verwacht = {
      {janee, 0}, {berekend, 0}, {mut, 3}, {mut, 0}, {laatste, 1}, {laatste, 0}};
  EXPECT_EQ(bezocht, verwacht);
  EXPECT_EQ(b.piep.keer, 1);  // Enter in the last control beeps, nothing moves

  // "Ja" opens the memo for the keyboard as well.
  janee->AntwCtrl(1)->Klik();
  EXPECT_EQ(b.nav.Zoek(*janee, janee->AntwCtrl(0), true).control, janee->AntwCtrl(2));

  // Arrow up goes back across rows; at the very start it beeps.
  bool af = false;
  EXPECT_EQ(b.nav.Toets(*laatste->AntwCtrl(1), NavigatieToets::Omhoog, af).control, mut->AntwCtrl(0));
  EXPECT_EQ(b.nav.Toets(*berekend->AntwCtrl(0), NavigatieToets::Omhoog, af).control, janee->AntwCtrl(2));  // the open memo
  EXPECT_EQ(b.nav.GaNaarControl(*janee, janee->AntwCtrl(0), false).control, nullptr);
  EXPECT_EQ(b.piep.keer, 2);
  EXPECT_FALSE(b.host.OverruleTracking);  // set only while moving
  EXPECT_GE(b.host.zoekveldReset, 2);
}

TEST(VraagNavigatie, ArrowsInARadioPairStayThere) {
  Boom b;
  TVraag* janee = b.vraag(AT_JANEE);
  b.vraag(AT_GETAL);
  for (NavigatieToets t : {NavigatieToets::Omlaag, NavigatieToets::Omhoog, NavigatieToets::PaginaOmlaag}) {
    bool af = true;
    EXPECT_FALSE(b.nav.Toets(*janee->AntwCtrl(0), t, af));
    EXPECT_FALSE(af);  // the buttons switch between Nee and Ja themselves
  }
  bool af = false;
  TVraag* volgende = b.lijst.Naastgelegen(janee, true);
  EXPECT_EQ(b.nav.Toets(*janee->AntwCtrl(1), NavigatieToets::Enter, af).vraag, volgende);  // Enter does move on
  EXPECT_EQ(b.piep.keer, 0);
}

TEST(VraagNavigatie, PagesMoveFifteenNodesAndStopAtTheEnds) {
  Boom b;
  std::vector<TVraag*> v;
  for (int i = 0; i < 20; ++i) v.push_back(b.vraag(AT_GETAL));
  bool af = false;
  // Main group, group, then the questions: 15 nodes on from the first question.
  EXPECT_EQ(b.nav.Toets(*v[0]->AntwCtrl(0), NavigatieToets::PaginaOmlaag, af).vraag, v[15]);
  EXPECT_TRUE(af);
  EXPECT_EQ(b.nav.Toets(*v[15]->AntwCtrl(0), NavigatieToets::PaginaOmlaag, af).vraag, v[19]);
  EXPECT_EQ(b.nav.Toets(*v[19]->AntwCtrl(0), NavigatieToets::PaginaOmlaag, af).vraag, v[19]);
  EXPECT_EQ(b.nav.Toets(*v[19]->AntwCtrl(0), NavigatieToets::PaginaOmhoog, af).vraag, v[4]);
  // Back past the top lands on the main group, whose first control is the
  // first question's.
  EXPECT_EQ(b.nav.Toets(*v[4]->AntwCtrl(0), NavigatieToets::PaginaOmhoog, af).vraag, v[0]);
  EXPECT_EQ(b.piep.keer, 0);
}

TEST(VraagNavigatie, KeyHelpSelectionAndSpecification) {
  Boom b;
  FakeSpecificaties specs;
  b.lijst.SetSpecificaties(&specs);
  TVraag* bedrag = b.vraag(AT_GETAL);
  TVraag* memo = b.vraag(AT_TEKST);
  b.nav.ControlEnter(*memo->AntwCtrl(0));
  EXPECT_EQ(b.host.hulp, "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <CTRL-ENTER> volgende regel");
  EXPECT_EQ(b.host.huidige, memo);
  EXPECT_EQ(b.host.geselecteerd, memo);
  EXPECT_TRUE(memo->Selected());
  EXPECT_TRUE(b.host.VertScrollBarTracking);  // off only meanwhile

  bedrag->SetSpecificatie(SPEC_SIMPEL);
  b.nav.ControlEnter(*bedrag->AntwCtrl(0));
  EXPECT_EQ(b.host.hulp,
            "<S> specificeren | <TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag | "
            "<ALT-OMLAAG> rekenmachine");
  EXPECT_FALSE(memo->Selected());
  EXPECT_TRUE(bedrag->Selected());
  EXPECT_EQ(bedrag->Kleuren(), (RijKleuren{RGB(255, 255, 0), RGB(0, 0, 0)}));  // the yellow look
  EXPECT_EQ(memo->Kleuren(), TVraag::NiveauKleuren(NIVO_TOTAAL));

  bool af = false;
  b.nav.Toets(*bedrag->AntwCtrl(0), NavigatieToets::KleineS, af);
  EXPECT_TRUE(af);
  b.nav.Toets(*memo->AntwCtrl(0), NavigatieToets::KleineS, af);  // a memo takes the letter
  EXPECT_FALSE(af);
  EXPECT_EQ(specs.geopend, std::vector<TVraag*>{bedrag});

  struct Geval {
    TAntwType type;
    int slot;
    const char* eind;
  } gevallen[] = {
      {AT_DATUM, 0, "<ALT-OMLAAG> kalender"},
      {AT_JANEE, 0, "<LINKS> of <RECHTS> Ja <--> Nee"},
      {AT_VINK, 0, "<SPATIE> (De)selecteer"},
      {AT_CO_VOORRAAD, 2, "<SHIFT-TAB> vorige vraag | <ALT-OMLAAG> keuzelijst"},
      {AT_TEKST1REGEL, 0, "<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag"},
  };
  for (const Geval& g : gevallen) {
    TVraag* v = b.vraag(g.type);
    EXPECT_TRUE(ToetsHulp(*v->AntwCtrl(g.slot)).endsWith(g.eind)) << g.type;
  }
}

TEST(VraagNavigatie, EnterWalksAWholeVariantOnce) {
  FakeAangifteHost host;
  TVraagLijst lijst{&host};
  BouwVragen(lijst, VragenCatalogus::Instance().VariantBijLabel("VPB_1Balans")
                        ? VragenCatalogus::Instance().VariantBijLabel("VPB_1Balans")->vlaggen
                        : VragenCatalogus::Instance().Varianten().front().vlaggen);
  TelPiep piep;
  VraagNavigatie nav(lijst, piep);
  std::set<const AntwoordControl*> gezien;
  int stappen = 0;
  NavigatieDoel d = nav.EersteControl(*lijst.BoomVolgorde().front());
  while (d) {
    EXPECT_TRUE(IsKandidaat(*d.control));
    EXPECT_TRUE(gezien.insert(d.control).second);  // never twice
    bool af = false;
    d = nav.Toets(*d.control, NavigatieToets::Enter, af);
    ++stappen;
  }
  EXPECT_GT(stappen, 100);
  EXPECT_EQ(piep.keer, 1);
}

TEST(VraagNavigatie, TheTreeSelectionMarksItsRowWhileTheListFollowsTheTree) {
  struct Geval {
    bool tracking, overrule, volgt;
  } gevallen[] = {
      {true, false, true},   // the user chose a node
      {false, true, true},   // the keyboard moved the focus there
      {false, false, false}, // a control entered with the mouse selected it
  };
  for (const Geval& g : gevallen) {
    Boom b;
    TVraag* oud = b.vraag(AT_GETAL);
    TVraag* nieuw = b.vraag(AT_GETAL);
    b.nav.ControlEnter(*oud->AntwCtrl(0));
    b.host.VertScrollBarTracking = g.tracking;
    b.host.OverruleTracking = g.overrule;
    EXPECT_EQ(b.nav.KnoopGewisseld(oud, nieuw), g.volgt);
    EXPECT_FALSE(oud->Selected());
    EXPECT_EQ(nieuw->Selected(), g.volgt);
  }
  Boom b;
  TVraag* v = b.vraag(AT_GETAL);
  EXPECT_FALSE(b.nav.KnoopGewisseld(v, nullptr));  // a node without a question
  // Without a return form the navigation keeps the flags itself.
  TVraagLijst zonder;
  TelPiep piep;
  VraagNavigatie nav(zonder, piep);
  EXPECT_TRUE(nav.VertScrollBarTracking());
  EXPECT_FALSE(nav.OverruleTracking());
}

TEST(VraagNavigatie, KeysComingUpResetTheSearchFieldButAltV) {
  Boom b;
  TVraag* v = b.vraag(AT_GETAL);
  TVraag* janee = b.vraag(AT_JANEE);
  struct Geval {
    AntwoordControl* c;
    NavigatieToets t;
    int resets;
  } gevallen[] = {
      {v->AntwCtrl(0), NavigatieToets::Anders, 1},
      {v->AntwCtrl(0), NavigatieToets::AltV, 0},
      {v->AntwCtrl(0), NavigatieToets::Omlaag, 1},
      {janee->AntwCtrl(0), NavigatieToets::Omlaag, 1},  // ignored in a radio button, after the reset
      {v->AntwCtrl(0), NavigatieToets::Enter, 0},       // Enter acts going down
  };
  for (const Geval& g : gevallen) {
    const int voor = b.host.zoekveldReset;
    bool af = false;
    b.nav.Toets(*g.c, g.t, af);
    EXPECT_EQ(b.host.zoekveldReset - voor, g.resets) << int(g.t);
  }
}

TEST(VraagNavigatie, TheIconFocusesTheAnsweredButtonOrAnOpenFirstControl) {
  Boom b;
  TVraag* nee = b.vraag(AT_JANEE);
  nee->AntwCtrl(0)->Klik();
  TVraag* ja = b.vraag(AT_JANEE);
  ja->AntwCtrl(1)->Klik();
  TVraag* open = b.vraag(AT_JANEE);  // unanswered counts as Nee
  TVraag* bedrag = b.vraag(AT_GETAL);
  TVraag* duo = b.vraag(AT_DUO_GETALLEN);
  TVraag* berekend = b.vraag(AT_GETAL);
  berekend->SetIsBerekendAntwoord(true);
  EXPECT_EQ(b.nav.SpecificatieIconDoel(*nee).control, nee->AntwCtrl(0));
  EXPECT_EQ(b.nav.SpecificatieIconDoel(*ja).control, ja->AntwCtrl(1));
  EXPECT_EQ(b.nav.SpecificatieIconDoel(*open).control, open->AntwCtrl(0));
  EXPECT_EQ(b.nav.SpecificatieIconDoel(*bedrag).control, bedrag->AntwCtrl(0));
  EXPECT_EQ(b.nav.SpecificatieIconDoel(*duo).control, duo->AntwCtrl(0));
  EXPECT_FALSE(b.nav.SpecificatieIconDoel(*berekend));  // read-only: the focus stays
}

TEST(VraagNavigatie, AfterTheSpecificationTheFocusMovesOnFromTheFirstControl) {
  Boom b;
  FakeSpecificaties specs;
  b.lijst.SetSpecificaties(&specs);
  TVraag* eerste = b.vraag(AT_DUO_GETALLEN);
  TVraag* midden = b.vraag(AT_GETAL);
  TVraag* laatste = b.vraag(AT_GETAL);
  for (TVraag* v : {eerste, midden, laatste}) v->SetSpecificatie(SPEC_SIMPEL);
  struct Geval {
    TVraag* vraag;
    NaSpecificatie na;
    AntwoordControl* verwacht;
    int piepen;
  } gevallen[] = {
      {midden, NaSpecificatie::Vooruit, laatste->AntwCtrl(0), 0},
      {midden, NaSpecificatie::Achteruit, eerste->AntwCtrl(0), 0},  // left the form going back
      {eerste, NaSpecificatie::Achteruit, eerste->AntwCtrl(1), 0},  // back from column 0 is column 1
      {midden, NaSpecificatie::Blijven, nullptr, 0},                // nothing was shown
      {laatste, NaSpecificatie::Vooruit, nullptr, 1},               // the end of the tree
  };
  for (const Geval& g : gevallen) {
    specs.daarna = g.na;
    const int piep = b.piep.keer;
    EXPECT_EQ(b.nav.Specificeren(*g.vraag).control, g.verwacht) << int(g.na);
    EXPECT_EQ(b.piep.keer - piep, g.piepen);
    EXPECT_FALSE(b.host.OverruleTracking);
  }
  // "s" in the amount opens it and moves on alike.
  specs.daarna = NaSpecificatie::Vooruit;
  bool af = false;
  EXPECT_EQ(b.nav.Toets(*midden->AntwCtrl(0), NavigatieToets::KleineS, af).control, laatste->AntwCtrl(0));
  EXPECT_TRUE(af);
  EXPECT_EQ(specs.geopend.size(), 6u);
}
