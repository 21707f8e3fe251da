/*
 * Exercises how one question takes in, stores and writes out its answers, through the scripted
 * controls as a user would and through the amount and memo setters as the program does. Questions
 * are made under one group in a small tree, and their effects are read back from the answer
 * columns, the saved text and the fakes that record sums, reserves, the changed mark and
 * specification updates. Control slots and answer columns are numbered apart: a yes/no question
 * has two buttons but one column, so its control 2 belongs to column 1.
 */
#include <gtest/gtest.h>

#include "vraagboom.h"
#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Adds the recalculation and specification fakes to the tree, so a test can see which questions
// were passed on and in what order.
class Antwoorden : public VraagBoom {
protected:
  TVraag* vraag(TAntwType type, TVraagNiveau niveau = NIVO_TOTAAL) { return nieuweVraag(type, niveau); }
  FakeHerberekening herberekening;
  FakeSpecificaties specificaties;

  // The base constructor has already built the tree. The list gets plain pointers to fixture
  // members here, before a test makes its first question, so even the first answer reaches the
  // fakes.
  void SetUp() override {
    lijst.SetHerberekening(&herberekening);
    lijst.SetSpecificaties(&specificaties);
  }
};

}  // namespace

TEST_F(Antwoorden, StoringSetsOffTheChangedMarkAndTheSumsButNotForASilentFirstFill) {
  TVraag* som = vraag(AT_GETAL);
  TVraag* deel = vraag(AT_GETAL);
  // The list of parts ends with a null, and the link works both ways: the part then names its
  // total through CalcNaar.
  som->SetCalcVan({deel, nullptr});
  EXPECT_TRUE(som->IsBerekendAntwoord());
  EXPECT_EQ(deel->CalcNaar(), som);

  deel->AntwCtrl(0)->TypTekst("0");  // 0 into an empty column: silent
  EXPECT_TRUE(host.gewijzigd);
  EXPECT_TRUE(herberekening.sommen.empty());
  EXPECT_TRUE(deel->Ingevuld());

  // The column goes from 0 to 1500, so the total is queued once. It is the total that is recorded
  // as needing a sum, not the part that was typed in.
  deel->AntwCtrl(0)->TypTekst("1500");
  ASSERT_EQ(herberekening.sommen.size(), 1u);
  EXPECT_EQ(herberekening.sommen[0], som);
  // Taken after the first real change, so the next check shows that retyping an equal value leaves
  // the changed counter as it was.
  const int changes = host.gewijzigdKeer;
  deel->AntwCtrl(0)->TypTekst("1500");  // the same value again: nothing
  EXPECT_EQ(host.gewijzigdKeer, changes);
  EXPECT_EQ(herberekening.sommen.size(), 1u);

  // This replaces 1500 by 0. Unlike the 0 typed into an empty column it is a real change, so a
  // second sum is recorded.
  deel->AntwCtrl(0)->TypTekst("-");  // "-" alone is 0
  EXPECT_EQ(deel->GetAntwoord(0), QVariant(qlonglong(0)));
  EXPECT_EQ(herberekening.sommen.size(), 2u);
  EXPECT_EQ(foutVan([&] { deel->AntwCtrl(0)->TypTekst("12a"); }), "'12a' is geen geldig geheel getal");
}

TEST_F(Antwoorden, ReservesTotalFollowsTheReserveAmount) {
  TVraag* herw = vraag(AT_RESERVE_HERW);
  herw->SetOnderdeelVanBepaaldeReserves(1);
  // The amount goes into column 1 and column 0 is derived from it with the sign reversed, so the
  // reserves total falls by 400.
  herw->SetBedragAntwoord(1, 400);  // column 0 shows -400 and stores it
  EXPECT_EQ(herw->GetAntwoord(0), QVariant(qlonglong(-400)));
  EXPECT_EQ(host.reserves, -400);
  // A new amount replaces the old one in the total instead of adding to it: the total goes from
  // -400 to -100, not to -500.
  herw->SetBedragAntwoord(1, 100);
  EXPECT_EQ(host.reserves, -100);

  TVraag* risk = vraag(AT_RESERVE_RISK);
  risk->SetOnderdeelVanBepaaldeReserves(1);
  risk->SetBedragAntwoord(0, 999);  // begin: not counted
  // Only the end column of this type counts, with its own sign: -100 + 250 = 150. The 999 in
  // column 0 leaves the total alone.
  risk->SetBedragAntwoord(1, 250);
  EXPECT_EQ(host.reserves, 150);

  TVraag* getal = vraag(AT_GETAL);
  // Marking a plain amount as part of the reserves is accepted; the error comes with the first
  // amount written. It names 1c because this is the third question under the group.
  getal->SetOnderdeelVanBepaaldeReserves(1);
  EXPECT_EQ(foutVan([&] { getal->SetBedragAntwoord(0, 5); }),
            "Alleen een reserve telt mee in het totaal van bepaalde reserves (vraag 1c)");
}

// Types differ in what they need before they count as answered. An empty text is enough for
// AT_TEKST1REGEL, but the explanation after "Ja" in AT_JANEE_SPEC1REGEL must hold something. For
// columns that belong together, one amount is not enough.
TEST_F(Antwoorden, AnsweredRulePerType) {
  struct Stap {
    int slot;
    QString tekst;  // amount, edit or list text; "<Ja>"/"<Nee>" clicks; "<datum>" picks a date
  };
  struct Case {
    TAntwType type;
    std::vector<Stap> stappen;
    bool ingevuld;
  } cases[] = {
      {AT_JANEE, {{0, "<Nee>"}}, true},
      {AT_JANEE_2DATUMS, {{1, "<Ja>"}}, false},
      {AT_JANEE_2DATUMS, {{1, "<Ja>"}, {2, "<datum>"}, {3, "<datum>"}}, true},
      {AT_JANEE_2DATUMS, {{0, "<Nee>"}}, true},
      {AT_JANEE_SPEC1REGEL, {{1, "<Ja>"}}, false},
      {AT_JANEE_SPEC1REGEL, {{1, "<Ja>"}, {2, "reden"}}, true},
      {AT_JANEE_SPEC1REGEL, {{1, "<Ja>"}, {2, ""}}, false},
      {AT_JANEE_BUITENLANDSE_VERGOEDINGEN, {{1, "<Ja>"}, {2, "10"}}, false},
      {AT_TEKST1REGEL, {{0, ""}}, true},
      {AT_GETAL, {{0, "7"}}, true},
      {AT_DUO_GETALLEN, {{0, "7"}}, false},
      {AT_DUO_GETALLEN, {{0, "7"}, {1, "8"}}, true},
      {AT_PERCENTAGE, {{0, "12,5"}}, false},
      {AT_PERCENTAGE, {{0, "12,5"}, {1, "1000"}}, true},
      {AT_VERLIESVERREK, {{0, "500"}, {1, "300"}}, true},
      {AT_WINSTUITDELING, {{2, "1"}, {3, "2"}}, false},
      {AT_CO_FIN_ACTIVA, {{0, "1"}, {1, "2"}}, false},
      {AT_CO_FIN_ACTIVA, {{0, "1"}, {1, "2"}, {2, "3"}}, true},
      {AT_MUT_CO_FI, {{0, "1"}, {3, "2"}}, true},  // slots 1 and 2 are switched off
      {AT_MUT_CO_FI, {{3, "2"}}, false},
      {AT_CO_VOORRAAD, {{0, "1"}, {3, "2"}}, false},
      {AT_CO_VOORRAAD, {{0, "1"}, {3, "2"}, {2, "K"}}, true},
      {AT_CO_OPEN, {{0, "1"}, {2, "omschrijving"}}, true},
      {AT_RESERVE_HERW, {{1, "40"}}, true},
  };
  for (const auto& c : cases) {
    // A new question for each case, so no answer is left over from an earlier one.
    TVraag* v = vraag(c.type);
    for (const auto& s : c.stappen) {
      // Stops the test on a wrong slot, since the steps below use the pointer at once.
      AntwoordControl* ctrl = v->AntwCtrl(s.slot);
      ASSERT_NE(ctrl, nullptr) << c.type << " slot " << s.slot;
      if (s.tekst == "<Ja>" || s.tekst == "<Nee>") {
        // The text only says that a click is meant; the slot picks the button, 0 for "Nee" and 1
        // for "Ja". A case must therefore keep its slot and text in agreement.
        ctrl->Klik();
      } else if (s.tekst == "<datum>") {
        ctrl->KiesDatum(DateTime::fromYmd(2011, 12, 31));
        ctrl->Verlaat();
      } else {
        ctrl->TypTekst(s.tekst);
        ctrl->Verlaat();
      }
    }
    EXPECT_EQ(v->Ingevuld(), c.ingevuld) << "type " << c.type << " steps " << c.stappen.size();
  }
  // A group has no answer type that can hold a value, so writing to it raises an error rather than
  // being ignored.
  EXPECT_EQ(foutVan([&] { groep->SetAntwoord(0, 1); }), "Onveracht antwoordtype bij SetAntwoord(0, ..) bij vraag 1");
}

TEST_F(Antwoorden, TextFormPerType) {
  TVraag* janeeSpec = vraag(AT_JANEE_SPEC);
  janeeSpec->AntwCtrl(1)->Klik();
  // The closing line break must not produce a second, empty memo line, and the ampersand is
  // written escaped.
  janeeSpec->SetMemoAntwoord(1, "a & b\r\n");
  TVraag* percentage = vraag(AT_PERCENTAGE);
  percentage->AntwCtrl(0)->TypTekst("12,5");
  percentage->SetBedragAntwoord(1, 1000);
  TVraag* verlies = vraag(AT_VERLIESVERREK);
  verlies->SetBedragAntwoord(0, 500);
  // An offset of 800 exceeds the amount of 500, so it is set back to 0 and the remainder becomes
  // 500 - 0 = 500. The text puts remainder, offset and amount in that order.
  verlies->SetBedragAntwoord(1, 800);
  TVraag* duoLeeg = vraag(AT_DUO_GETALLEN);
  TVraag* duo = vraag(AT_DUO_GETALLEN);
  // With one of two columns filled the separator is still written, giving "-1234;", while the
  // untouched duo above gives an empty text without separators.
  duo->SetBedragAntwoord(0, -1234);
  TVraag* tekst = vraag(AT_TEKST);
  // Memo lines hold 70 characters when there is no better place to break, so 75 become a line of
  // 70 and one of 5.
  tekst->SetMemoAntwoord(0, QString(75, QChar('x')));
  TVraag* regel = vraag(AT_TEKST1REGEL);
  regel->AntwCtrl(0)->TypTekst("<b> & \"c\"");
  TVraag* uitdeling = vraag(AT_WINSTUITDELING, NIVO_SUBTOTAAL);
  uitdeling->AntwCtrl(0)->KiesDatum(DateTime::fromYmd(2011, 5, 1));
  uitdeling->AntwCtrl(0)->Verlaat();
  // The saved order is not the column order here: column 3 is written as the first field and the
  // date from control 0 as the last.
  uitdeling->SetBedragAntwoord(3, 10000);
  TVraag* buitenland = vraag(AT_JANEE_BUITENLANDSE_VERGOEDINGEN);
  buitenland->AntwCtrl(1)->Klik();
  buitenland->SetBedragAntwoord(1, 75);
  TVraag* voorraad = vraag(AT_CO_VOORRAAD);
  voorraad->SetBedragAntwoord(0, 1);
  voorraad->AntwCtrl(2)->TypTekst("F");
  TVraag* open = vraag(AT_CO_OPEN);
  open->SetBedragAntwoord(1, 3);
  // The spaces around the free text are dropped when it is written.
  open->AntwCtrl(2)->TypTekst("  vrij  ");
  TVraag* vink = vraag(AT_VINK);
  vink->AntwCtrl(0)->Klik();
  vink->AntwCtrl(0)->Verlaat();
  // Made without the helper, because SetFloatVraag sets level and type itself, here with two
  // decimals.
  TVraag* kommagetal = TVraag::Create(groep);
  kommagetal->SetFloatVraag(NIVO_TOTAAL, 1000, 2);
  kommagetal->AntwCtrl(0)->TypTekst("2,75");

  struct Case {
    TVraag* v;
    QString text;
  } cases[] = {
      {janeeSpec,
       "<BOOLEAN>Ja</BOOLEAN><MEMO><MEMOREGEL><MNR>1</MNR><REGELTEKST>a &amp; b</REGELTEKST></MEMOREGEL></MEMO>"},
      {percentage, "125;1000;12,50"},
      {verlies, "500;0;500"},
      {duoLeeg, ""},
      {duo, "-1234;"},
      {tekst, "<MEMO><MEMOREGEL><MNR>1</MNR><REGELTEKST>" + QString(70, QChar('x')) +
                  "</REGELTEKST></MEMOREGEL><MEMOREGEL><MNR>2</MNR><REGELTEKST>xxxxx</REGELTEKST></MEMOREGEL></MEMO>"},
      {regel, "&lt;b&gt; &amp; &quot;c&quot;"},
      {uitdeling, "10000;;;01-05-2011"},
      {buitenland, "<BOOLEAN>Ja</BOOLEAN><BETAALD>75</BETAALD>"},
      {voorraad, "1;;F;"},
      {open, ";3;vrij"},
      {vink, "Ja"},
      {kommagetal, "2,75"},
      {groep, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v->GetAntwAsString(), c.text) << c.v->ExternVraagID().toStdString();
  // The computed amount, 12.5% of 1000 = 125, is stored in column 2 although it is the first field
  // of the text.
  EXPECT_EQ(percentage->GetAntwoord(2), QVariant(qlonglong(125)));

  // No type has been set, so there is no text form to choose and an error follows. The group above
  // has a type and simply gives an empty text.
  TVraag* leeg = TVraag::Create(groep);
  EXPECT_EQ(foutVan([&] { leeg->GetAntwAsString(); }), "GetAntwAsString: Onverwacht antwoordtype 0");
}

TEST_F(Antwoorden, AFreshlyClearedReturnWritesEmptyTextsNoAndPercentageZero) {
  std::vector<TVraag*> vragen;
  // Walks the enum by number, so a type added between these two ends is tested without further
  // work and needs an expected text below.
  for (int t = AT_JANEE; t <= AT_CO_OPEN; ++t) vragen.push_back(vraag(TAntwType(t)));
  for (TVraag* v : vragen) {
    // Puts something in the first control beforehand, so the clearing has an answer to remove.
    // Values and controls are cleared by separate calls.
    v->AntwCtrl(0)->TypTekst("5");
    v->WisAntwoorden(true);
    v->WisAntwoordCtrls();
  }
  for (TVraag* v : vragen) {
    const TAntwType t = v->AntwoordType();
    const QString want = t == AT_JANEE                                                    ? "Nee"
                         : t == AT_JANEE_2DATUMS                                          ? "Nee;;"
                         : t == AT_JANEE_SPEC1REGEL                                       ? "Nee;"
                         : t == AT_JANEE_BUITENLANDSE_VERGOEDINGEN || t == AT_JANEE_SPEC  ? "<BOOLEAN>Nee</BOOLEAN>"
                         : t == AT_PERCENTAGE                                             ? "0;;"
                                                                                          : "";
    EXPECT_EQ(v->GetAntwAsString(), want) << "type " << t;
    // Leans on the order of the enum: the types up to AT_JANEE_SPEC count as answered right after
    // clearing, the later ones do not.
    EXPECT_EQ(v->Ingevuld(), t <= AT_JANEE_SPEC) << "type " << t;
    // A radio button in slot 0 is the "Nee" button, which must be checked to agree with the "Nee"
    // in the text.
    if (AntwoordControl* c = v->AntwCtrl(0); c && c->Soort() == ControlSoort::Radio) {
      EXPECT_TRUE(c->Checked());
    }
  }
}

TEST_F(Antwoorden, NoSwitchesTheDependentControlsOffAndEmptiesBothDates) {
  TVraag* v = vraag(AT_JANEE_2DATUMS);
  // Before any click the dates are already off, as they would be after "Nee".
  EXPECT_FALSE(v->AntwCtrl(2)->Enabled());
  v->AntwCtrl(1)->Klik();
  EXPECT_TRUE(v->AntwCtrl(2)->Enabled());
  EXPECT_TRUE(v->AntwCtrl(3)->Enabled());
  for (int slot : {2, 3}) {
    v->AntwCtrl(slot)->KiesDatum(DateTime::fromYmd(2011, slot == 2 ? 12 : 1, slot == 2 ? 31 : 1));
    v->AntwCtrl(slot)->Verlaat();
  }
  EXPECT_EQ(v->GetAntwAsString(), "Ja;31-12-2011;01-01-2011");
  v->AntwCtrl(0)->Klik();
  EXPECT_FALSE(v->AntwCtrl(2)->Enabled());
  EXPECT_FALSE(v->AntwCtrl(3)->Enabled());
  // An emptied date reads as 2.0 in the control and in the column alike, and is written as an
  // empty field.
  EXPECT_EQ(v->AntwCtrl(2)->Datum().value(), 2.0);
  EXPECT_EQ(v->GetAntwoord(1), QVariant(2.0));
  EXPECT_EQ(v->GetAntwoord(2), QVariant(2.0));
  EXPECT_EQ(v->GetAntwAsString(), "Nee;;");

  TVraag* spec = vraag(AT_JANEE_SPEC1REGEL);
  spec->AntwCtrl(1)->Klik();
  EXPECT_TRUE(spec->AntwCtrl(2)->Enabled());
  spec->AntwCtrl(0)->Klik();
  EXPECT_FALSE(spec->AntwCtrl(2)->Enabled());

  // With a specification the status follows every click and every amount left.
  TVraag* janee = vraag(AT_JANEE);
  janee->SetSpecificatie(SPEC_WILLEKEURIGE_AFSCHRIJVING);
  TVraag* getal = vraag(AT_GETAL);
  getal->SetSpecificatie(SPEC_OPTIONEEL);
  // The status is set as soon as the specification is attached, before any answer is given.
  EXPECT_EQ(getal->SpecificatieStatus(), SPECSTS_LEEG_OPTIONEEL);
  janee->AntwCtrl(1)->Klik();
  janee->AntwCtrl(0)->Klik();
  getal->AntwCtrl(0)->TypTekst("5");
  getal->AntwCtrl(0)->Verlaat();
  spec->AntwCtrl(1)->Klik();  // no specification: not asked
  // Two clicks give two updates, while typing an amount and leaving the field give only one
  // together.
  EXPECT_EQ(specificaties.bijgewerkt, (std::vector<TVraag*>{janee, janee, getal}));
}

TEST_F(Antwoorden, ProgramWritesWithoutControlsAreReported) {
  ui::ScriptedDialogs dialogs;
  // The scope has to be in place before the writes below, as the message is shown through the
  // dialogs and not thrown.
  ui::DialogsScope scope(dialogs);
  TVraag* v = vraag(AT_TEKST);
  v->SetVraagStr(0, "Toelichting");
  v->SetBedragAntwoord(0, 5);
  EXPECT_EQ(dialogs.texts(), QStringList{"Geen antwoordcontrol 0 bij vraag 10 Toelichting"});
  EXPECT_EQ(v->GetAntwAsString(), "");
  TVraag* g = vraag(AT_GETAL);
  // The reverse mismatch, a memo written to an amount question, is reported as well and stores
  // nothing.
  g->SetMemoAntwoord(0, "x");
  EXPECT_EQ(dialogs.texts().size(), 2);
  EXPECT_EQ(g->GetAntwAsString(), "");
}

TEST_F(Antwoorden, ChildrenAnsweredPropagateUpward) {
  TVraag* a = vraag(AT_GETAL);
  TVraag* b = vraag(AT_JANEE);
  a->WisAntwoorden(false);
  // With b answered already, a alone decides whether the group is complete.
  b->WisAntwoorden(false);  // yes/no counts as answered at once
  EXPECT_FALSE(groep->Ingevuld());
  a->SetBedragAntwoord(0, 1);
  EXPECT_TRUE(groep->Ingevuld());
  EXPECT_TRUE(hoofd->Ingevuld());
  EXPECT_GT(host.boomBijgewerkt, 0);
  // Emptying one child takes the answered state away again from the group and from the main group
  // above it.
  a->WisAntwoorden(false);
  EXPECT_FALSE(groep->Ingevuld());
  EXPECT_FALSE(hoofd->Ingevuld());
}
