/*
 * Questions hang in a tree of main groups, groups and questions, and a list gives access to them
 * by slot number and in tree order. The tests build a small tree, set answers, links and flags on
 * its questions, and check what follows from these: numbers and letters, row colours, icon places
 * and the state of the answer controls. Setters act on more than their own question, since a link
 * between two of them affects both rows and changes are passed on to the host.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "foutvan.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The order of the members matters, as they are initialised from top to bottom: the list needs the
// host, the main group needs the list, and the group needs both the main group and the counter.
struct Boom {
  FakeAangifteHost host;
  TVraagLijst lijst{&host};
  TVraag* hoofd = TVraag::CreateHoofdGroep(lijst, "Balans", true);
  // Passed by reference and raised by each new group, so the first group gets number 1. Tests that
  // add a group pass the same counter on to continue the numbering.
  int nr = 0;
  TVraag* groep = TVraag::CreateGroep(hoofd, "Activa", nr);
};

}  // namespace

TEST(Vraag, NumberingLettersAndIds) {
  Boom b;
  EXPECT_EQ(b.groep->VraagNr, 1);
  // A group has no letter; a blank takes its place in the id.
  EXPECT_EQ(b.groep->ExternVraagID(), "1 ");
  EXPECT_EQ(b.groep->VraagNiveau(), NIVO_GROEP);
  EXPECT_TRUE(b.groep->IsBeschikbaarBijFEOnderdelen());  // from its main group
  QStringList letters;
  // 28 questions run past the alphabet: index 25 is z, after which a number is added to the z, so
  // index 26 gives z1.
  for (int i = 0; i < 28; ++i) letters << TVraag::Create(b.groep)->VraagLetter;
  EXPECT_EQ(letters[0], "a");
  EXPECT_EQ(letters[25], "z");
  EXPECT_EQ(letters[26], "z1");
  EXPECT_EQ(letters[27], "z2");
  TVraag* tweede = TVraag::CreateGroep(b.hoofd, "Passiva", b.nr);
  TVraag* v = TVraag::Create(tweede);
  EXPECT_EQ(v->ExternVraagID(), "2a");
  EXPECT_EQ(v->ParentVraag(), tweede);
  EXPECT_EQ(b.hoofd->ExternVraagID(), "0 ");
}

TEST(Vraag, FactorAppendixAndTextSearch) {
  Boom b;
  TVraag* v = TVraag::Create(b.groep);
  v->SetTypeVraag(NIVO_TOTAAL, AT_GETAL);
  // The sign is the only thing a factor may change, so 0 and values of size 2 are refused. The
  // message names the question by its external id.
  for (int f : {0, 2, -2}) EXPECT_EQ(foutVan([&] { v->SetFactor(f); }), "Ongeldige factor " + QString::number(f) + " bij vraag 1a");
  v->SetFactor(-1);
  EXPECT_EQ(v->Factor(), -1);
  EXPECT_EQ(foutVan([&] { v->SetGerelateerdeBijlage(nullptr); }), "Ongeldige waarde voor gerelateerde bijlage");

  v->SetVraagStr(0, "Immateriële vaste activa");
  v->SetVraagStr(5, "Toelichting over Goodwill");
  EXPECT_TRUE(v->BevatTekst("goodwill"));
  // The search ignores case for accented letters too, and covers the text in slot 5 as well as the
  // one in slot 0.
  EXPECT_TRUE(v->BevatTekst("IMMATERIËLE"));
  EXPECT_FALSE(v->BevatTekst("voorraad"));

  TVraag* w = TVraag::Create(b.groep);
  w->SetTypeVraag(NIVO_TOTAAL, AT_GETAL);
  w->SetVraagStr(1, "Gelijk aan vraag #GELIJKAAN#");
  // The link is set on v, but the placeholder in the text of w is filled as well, with the id of
  // v.
  v->SetGelijkAan(w);
  EXPECT_EQ(w->GetVraagStr(1), "Gelijk aan vraag 1a");
}

TEST(Vraag, SlotsAndTreeOrder) {
  Boom b;
  TVraag* a = TVraag::Create(b.groep);
  TVraag* c = TVraag::Create(b.groep);
  TVraag* h2 = TVraag::CreateHoofdGroep(b.lijst, "Winst", false);
  TVraag* g2 = TVraag::CreateGroep(h2, "Omzet", b.nr);
  b.lijst.ZetVraag(0, b.hoofd);
  b.lijst.ZetVraag(1, b.groep);
  b.lijst.ZetVraag(7, a);
  // 579 is the highest slot; 580 is refused below.
  b.lijst.ZetVraag(579, g2);
  EXPECT_EQ(b.lijst.ZoekVraagIndex(a), 7);
  EXPECT_EQ(b.lijst.ZoekVraagIndex(c), -1);  // not in a slot
  EXPECT_EQ(b.lijst.Vraag(579), g2);
  EXPECT_EQ(foutVan([&] { b.lijst.ZetVraag(580, a); }), "Ongeldig vraagnummer 580");
  // Tree order follows parents and creation, not slots: c and h2 are listed although neither was
  // given one.
  EXPECT_EQ(b.lijst.BoomVolgorde(), (std::vector<TVraag*>{b.hoofd, b.groep, a, c, h2, g2}));
  // The step forward from the last question of a group leads into the next main group.
  EXPECT_EQ(b.lijst.Naastgelegen(c, true), h2);
  EXPECT_EQ(b.lijst.Naastgelegen(b.hoofd, false), nullptr);
  EXPECT_FALSE(g2->IsBeschikbaarBijFEOnderdelen());
}

TEST(Vraag, RowColoursFollowTheStateFlagsInOneOrder) {
  Boom b;
  TVraag* v = TVraag::Create(b.groep);
  TVraag* w = TVraag::Create(b.groep);
  v->SetTypeVraag(NIVO_TOTAAL, AT_GETAL);
  w->SetTypeVraag(NIVO_TOTAAL, AT_DUO_GETALLEN);
  EXPECT_EQ(b.hoofd->Kleuren(), (RijKleuren{clNavy, clCream}));
  EXPECT_EQ(b.groep->Kleuren(), (RijKleuren{clBlue, clCream}));
  EXPECT_EQ(v->Kleuren(), (RijKleuren{clCream, clBlack}));

  // From here each flag outranks the one before it, and none is cleared: specification error,
  // maximum exceeded, unequal link, selection. A colour that returns later shows that the lower
  // flag was still set.
  v->SetSpecificatieStatus(SPECSTS_FOUT);
  EXPECT_EQ(v->Kleuren(), (RijKleuren{clPurple, clWhite}));
  v->SetMaximumOverschreden(true);
  EXPECT_EQ(v->Kleuren(), (RijKleuren{clFuchsia, clBlack}));
  v->SetGelijkAan(w);
  v->SetBedragAntwoord(0, 5);  // the end of w is 0: unequal
  EXPECT_EQ(v->Kleuren(), (RijKleuren{clRed, clBlack}));
  // The partner turns red too, though only v was changed.
  EXPECT_EQ(w->Kleuren(), (RijKleuren{clRed, clBlack}));
  v->SetSelected(true);
  EXPECT_EQ(v->Kleuren(), (RijKleuren{clYellow, clBlack}));
  // Leaving the row does not forget the mismatch.
  v->SetSelected(false);
  EXPECT_FALSE(v->GelijkAanOK());
  EXPECT_EQ(v->Kleuren(), (RijKleuren{clRed, clBlack}));
  // With the link laid in both directions, the change on w below settles v as well: the end of w
  // becomes 5, equal to the 5 in v.
  w->SetGelijkAan(v);
  w->SetBedragAntwoord(1, 5);
  EXPECT_TRUE(v->GelijkAanOK());
  // The mismatch is gone, and the exceeded maximum set earlier shows again.
  EXPECT_EQ(v->Kleuren(), (RijKleuren{clFuchsia, clBlack}));
  TVraag* x = TVraag::Create(b.groep);
  x->SetTypeVraag(NIVO_TOTAAL, AT_GETAL);
  x->SetVraagStr(0, "x");
  v->SetVraagStr(0, "v");
  // Linking two plain amounts is accepted; the unsupported pair is reported only when an answer
  // changes and the two are compared. The texts set above are there to be named in that message.
  v->SetGelijkAan(x);
  EXPECT_EQ(foutVan([&] { v->SetBedragAntwoord(0, 6); }), "Onverwacht antwoordtype bij GelijkAan x <--> v");
}

TEST(Vraag, SpecificationIconSlotAndStatus) {
  Boom b;
  // The icon's slot depends on the answer type, so a new type needs a place here.
  struct Case {
    TAntwType type;
    int slot;
  } cases[] = {{AT_JANEE, 0},         {AT_GETAL, 0},           {AT_DUO_GETALLEN, 1},    {AT_RESERVE_RISK, 1},
               {AT_CO_OPEN, 1},       {AT_CO_FIN_ACTIVA, 2},   {AT_MUT_CO_FI, 3},       {AT_CO_AFSCHRIJVING, 3}};
  for (const auto& c : cases) {
    TVraag* v = TVraag::Create(b.groep);
    v->SetTypeVraag(NIVO_TOTAAL, c.type);
    EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_NVT);
    v->SetSpecificatie(SPEC_SIMPEL);
    EXPECT_EQ(v->SpecificatieIconSlot(), c.slot) << c.type;
    EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_LEEG);
    v->SetSpecificatieAsXmlString("<SPEC/>");
    // Clearing the answers with true empties the specification too.
    v->WisAntwoorden(true);
    EXPECT_EQ(v->SpecificatieAsXmlString(), "");
  }
  EXPECT_TRUE(b.host.gewijzigd);
  TVraag* t = TVraag::Create(b.groep);
  t->SetTypeVraag(NIVO_TOTAAL, AT_TEKST);
  EXPECT_EQ(foutVan([&] { t->SetSpecificatie(SPEC_SIMPEL); }), "Onverwacht antwoordtype in SetSpecificatie");
  // The same text question gets another message here, so removal is refused before the answer type
  // is looked at.
  EXPECT_EQ(foutVan([&] { t->SetSpecificatie(SPEC_GEEN); }), "Specificatie weghalen gaat nog niet.");
}

TEST(Vraag, ComputedColumnsAndSetupChecks) {
  Boom b;
  TVraag* m = TVraag::Create(b.groep);
  m->SetTypeVraag(NIVO_TOTAAL, AT_MUT_CO_FI);
  m->SetIsBerekendAntwoord(true);
  EXPECT_TRUE(m->AntwCtrl(1)->Visible());
  // A computed answer of this type hides column 3 while column 1 stays in view.
  EXPECT_FALSE(m->AntwCtrl(3)->Visible());
  EXPECT_TRUE(m->AntwCtrl(0)->ReadOnly());
  EXPECT_TRUE(m->AntwCtrl(0)->PlatformEnabled());  // read-only, still focusable
  TVraag* t = TVraag::Create(b.groep);
  t->SetTypeVraag(NIVO_TOTAAL, AT_TEKST);
  EXPECT_EQ(foutVan([&] { t->SetIsBerekendAntwoord(true); }), "SetCalcVan: Onverwacht antwoordtype");
  EXPECT_EQ(foutVan([&] { t->SetGeenRestwaardeInvoerMogelijk(true); }),
            "SetGeenRestwaardeInvoerMogelijk: Onverwacht antwoordtype 9");
  // The 9 in these messages is the numeric value of AT_TEKST; renumbering the answer types changes
  // the texts.
  EXPECT_EQ(foutVan([&] { t->Disable(); }), "Disable: Onverwacht antwoordtype 9");
  TVraag* jn = TVraag::Create(b.groep);
  jn->SetTypeVraag(NIVO_TOTAAL, AT_JANEE);
  jn->Disable();
  // A yes/no question has two controls, and both must be switched off.
  EXPECT_FALSE(jn->AntwCtrl(0)->PlatformEnabled());
  EXPECT_FALSE(jn->AntwCtrl(1)->PlatformEnabled());
  TVraag* f = TVraag::Create(b.groep);
  f->SetFloatVraag(NIVO_SUBTOTAAL, 100, 2);
  // The two zeros after the point follow from the 2 decimals passed above; the part after the
  // semicolon is for negative values.
  EXPECT_EQ(f->AntwCtrl(0)->DisplayFormat(), " ,0.00;- ,0.00");
  EXPECT_EQ(f->AntwCtrl(0)->DecimalPlaces(), 2);
}
