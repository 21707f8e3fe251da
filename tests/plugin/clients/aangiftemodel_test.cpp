// The return form without its window: the index's keys, the nine variants,
// a second client in the same form, the search and the closing questions.
#include <gtest/gtest.h>

#include <deque>

#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/frames/repeterendevragen.h"
#include "tests/plugin/clients/gebouwdeaangifte.h"

using namespace zelvo::oltra;
using V = TAangifteVariant;
using P = TAangiftePaneel;

namespace {

TAangifteModel& gebouwd(V variant) { return zelvo::test::GebouwdeAangifte(variant); }

// Callers assert on the result, because it is null when no question takes a number, is not
// calculated and also has a control at position 0. Tree order decides which question wins if
// several qualify.
TVraag* eersteBedragVraag(const TAangifteModel& m) {
  for (TVraag* v : m.Lijst().BoomVolgorde())
    if (v->AntwoordType() == AT_GETAL && !v->IsBerekendAntwoord() && v->AntwCtrl(0)) return v;
  return nullptr;
}

}  // namespace

TEST(AangifteIndex, EveryKeyShowsItsPanelAndOnlyItsExactText) {
  // The flag says whether the node carries a question. It settles what happens to a text that
  // matches no key: "investeringsaftrek  " gives Vragen with a question behind it, while
  // "INVESTERINGSAFTREK  " without one gives Geen.
  struct Geval {
    const char* tekst;
    bool vraag;
    P paneel;
  };
  const Geval gevallen[] = {
      {"Investeringsaftrek  ", false, P::Kleinschaligheid},
      {"Energie- of milieu-investeringsaftrek  ", false, P::EnergieMilieu},
      {"Desinvesteringsbijtelling  ", false, P::Desinvestering},
      {"Deelnemingen ", false, P::Deelnemingen},
      {"Voegingen", false, P::Voegingen},
      {"Ontvoegingen", false, P::Ontvoegingen},
      {"Beëindiging van een fiscale eenheid", false, P::BeeindigingFE},
      {"S3: Aandeelhouders", false, P::Aandeelhouders},
      {"Voorblad", false, P::Voorblad},
      // Slot 71's text lacks the key's two blanks: its questions show.
      {"Investeringsaftrek Nederland", true, P::Vragen},
      // Case and trailing blanks count.
      {"investeringsaftrek  ", true, P::Vragen},
      {"INVESTERINGSAFTREK  ", false, P::Geen},
      {"Deelnemingen", false, P::Geen},
      {"Voorblad ", false, P::Geen},
      {"voorblad", false, P::Geen},
      {"S1: Investeringsaftrek en desinvesteringen", false, P::Geen},
  };
  // The table holds plain char pointers and one key contains "ë", so the text is decoded as UTF-8
  // explicitly before it is compared.
  for (const Geval& g : gevallen)
    EXPECT_EQ(PaneelVoorKnoop(QString::fromUtf8(g.tekst), g.vraag), g.paneel) << g.tekst;
  // The name returned depends on the node's text alone. A text that is no key, such as slot 71's,
  // gives an empty name.
  EXPECT_EQ(EnterControlVoorKnoop("Voorblad"), "edtBoekjaarVan");
  EXPECT_EQ(EnterControlVoorKnoop("Investeringsaftrek  "), "grdS1D");
  EXPECT_EQ(EnterControlVoorKnoop("Energie- of milieu-investeringsaftrek  "), "grdS1C");
  EXPECT_EQ(EnterControlVoorKnoop("S3: Aandeelhouders"), "grdAandeelhouders");
  EXPECT_EQ(EnterControlVoorKnoop("Investeringsaftrek Nederland"), "");

  // In a built return: the fixed node and slot 71's node.
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  const TIndexKnoop& vast = m.Index()[std::size_t(m.InvesteringsaftrekKnoop())];
  EXPECT_EQ(vast.tekst, "Investeringsaftrek  ");
  // The pointer test supplies the flag: a fixed node has no question, so a key that failed to
  // match here would give Geen.
  EXPECT_EQ(PaneelVoorKnoop(vast.tekst, vast.vraag != nullptr), P::Kleinschaligheid);
  TVraag* v71 = m.Vraag(71);
  ASSERT_NE(v71, nullptr);
  const TIndexKnoop& k71 = m.Index()[std::size_t(m.IndexVanVraag(v71))];
  EXPECT_EQ(k71.tekst, "Investeringsaftrek Nederland");
  EXPECT_EQ(PaneelVoorKnoop(k71.tekst, true), P::Vragen);
  // No question of any node opens a special panel by accident.
  for (std::size_t i = std::size_t(m.AantalVasteKnopen()); i < m.Index().size(); ++i)
    EXPECT_EQ(PaneelVoorKnoop(m.Index()[i].tekst, true), P::Vragen) << m.Index()[i].tekst.toStdString();
}

// One row per variant, compared field by field with the built model. A change to a variant's
// settings has to be made in this table too.
TEST(AangifteVarianten, NineVariantsAsTheirTableSays) {
  struct Rij {
    V variant;
    TAanslagtype type;
    // In order these are compared with Eenmanszaak, OnderdeelVanFE, AgrarischeOnderneming and
    // WinstUitOndernemingTonen.
    bool ez, fe, agr, wt;
    QStringList verborgen;
    // Whether slot 5 holds a question. The printing tests split the return at that slot, so a
    // variant without it prints differently.
    bool slot5;
    int vasteKnopen;
  };
  // The lists are compared as whole QStringLists, so the order of the panel names counts as well
  // as their presence.
  const QStringList ib{"pnlAkkoordMetVA", "pnlMuntsoort", "grpOndertekening"};
  const QStringList vpb{"pnlNieuweNaam"};
  const Rij rijen[] = {
      {V::IB_1Balans, atIB, false, false, false, true, ib, true, 5},
      {V::IB_Agri, atIB, false, false, true, true, ib, true, 5},
      {V::IB_ZZP_1Balans, atIB, true, false, false, true, ib, true, 5},
      {V::IB_ZZP_Agri, atIB, true, false, true, true, ib, true, 5},
      {V::VPB_1Balans, atVPB, false, false, false, true, vpb, true, 11},
      {V::VPB_Agri, atVPB, false, false, true, true, vpb, true, 11},
      {V::VPBbeperkt_1Balans, atVPB, false, true, false, true, vpb, false, 0},
      {V::IB_SamenwBalRes_1Balans, atIB, true, false, false, false, ib, false, 5},
      {V::IB_SamenwBalRes_Agri, atIB, true, false, true, false, ib, false, 5},
  };
  for (const Rij& r : rijen) {
    // One loop body serves nine variants, so the class name is added to a failure message to tell
    // which of them failed.
    SCOPED_TRACE(VariantInstelling(r.variant).klasse);
    TAangifteModel& m = gebouwd(r.variant);
    EXPECT_EQ(m.Aanslagtype(), r.type);
    EXPECT_EQ(m.Eenmanszaak(), r.ez);
    EXPECT_EQ(m.OnderdeelVanFE(), r.fe);
    EXPECT_EQ(m.AgrarischeOnderneming(), r.agr);
    EXPECT_EQ(m.WinstUitOndernemingTonen(), r.wt);
    EXPECT_EQ(m.Instelling().verborgenPanelen, r.verborgen);
    // This setting has no column of its own: the table ties it to the assessment type, true for
    // atVPB and false for atIB.
    EXPECT_EQ(m.Instelling().ondertekeningInRtfKop, r.type == atVPB);
    EXPECT_NE(m.Vraag(1), nullptr);
    EXPECT_EQ(m.Vraag(5) != nullptr, r.slot5);
    EXPECT_EQ(m.AantalVasteKnopen(), r.vasteKnopen);
    // The questions follow the fixed nodes, every one of them.
    EXPECT_EQ(m.Index().size(), std::size_t(r.vasteKnopen) + m.Lijst().BoomVolgorde().size());
    // VPBbeperkt_1Balans has 0 fixed nodes, so its index must open with a question instead of the
    // front sheet.
    if (r.vasteKnopen) EXPECT_EQ(m.Index()[0].tekst, "Voorblad");
    else EXPECT_NE(m.Index()[0].vraag, nullptr);
  }
  // The list is built once: a second call adds nothing.
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  const std::size_t n = m.Index().size();
  m.InitialiseerVragen();
  EXPECT_EQ(m.Index().size(), n);
}

TEST(AangifteVarianten, EveryClassNameOfTheCatalogueIsAVariant) {
  for (const AangifteVariant& v : VragenCatalogus::Instance().Varianten()) {
    const auto variant = VariantBijKlasse(v.klasse);
    // The result is dereferenced on the next line, so an empty one has to end the test here.
    ASSERT_TRUE(variant) << v.klasse.toStdString();
    EXPECT_EQ(CatalogusVariant(*variant).label, v.label);
  }
  // An unknown class name gives an empty result rather than a default variant, and the second name
  // shows that lower case does not match either.
  EXPECT_FALSE(VariantBijKlasse("TfrmAangifte2"));
  EXPECT_FALSE(VariantBijKlasse("tfrmaangifte2vpb_agri"));
}

TEST(AangifteHergebruik, ASecondClientFindsNothingOfTheFirst) {
  TAangifteModel& m = gebouwd(V::VPB_1Balans);
  // The yardstick for the comparisons below: a model of the same variant, with the same slots,
  // that has had no client data entered.
  TAangifteModel schoon(V::VPB_1Balans);
  schoon.InitialiseerVragen();
  // What every client starts from: a cleared list that never held one.
  schoon.Leegmaken();
  int gewijzigd = 0;
  // Adding the bool counts the calls that report true and ignores those that report false. The
  // function captures a local variable by reference, which is why it is taken off the model at the
  // end of the test.
  m.OpGewijzigd = [&](bool g) { gewijzigd += g; };

  // The first client: an answer, a specification text, a row's look, a grid
  // row, a frame text, a front-sheet field, questions visited, a search,
  // members.
  TVraag* v = eersteBedragVraag(m);
  ASSERT_NE(v, nullptr);
  // Typing into the control is what has to raise the changed flag and the notification; both are
  // checked before anything else is altered.
  v->AntwCtrl(0)->TypTekst("1500");
  EXPECT_TRUE(m.Gewijzigd());
  EXPECT_GT(gewijzigd, 0);
  v->SetSelected(true);
  v->SetMaximumOverschreden(true);
  GridModel* g = m.Grid("grdS1D");
  g->SetRowCount(3);
  // The column comes first and the row second, so this fills column 1 of row 2, the last of the
  // three rows.
  g->SetCell(1, 2, "Machine");
  // The frame loops here and after the clearing would pass without checking anything if the list
  // were empty, so the number is pinned first.
  EXPECT_EQ(m.FrameNamen().size(), 4);
  for (const QString& naam : m.FrameNamen()) {
    TRepeterendeVragen* frame = m.Frame(naam);
    // The first enabled text control of column 1 is looked up instead of named, so the same loop
    // can serve frames with different controls.
    const TFrameControl* tekst = nullptr;
    for (const TFrameControl& c : frame->Kolom(1).controls)
      if (c.soort == TFrameControlSoort::Tekst && c.enabled) {
        tekst = &c;
        break;
      }
    ASSERT_NE(tekst, nullptr) << naam.toStdString();
    frame->TypTekst(tekst->naam, "Dochter BV");
    // Shows that the frame really holds something to save. Without this the empty result expected
    // after the clearing would prove nothing.
    EXPECT_FALSE(frame->SaveToXml().isEmpty()) << naam.toStdString();
  }
  m.WijzigVoorblad([](TVoorblad& b) { b.naam = "J. Jansen"; });
  // Two visits in a row, so that the clearing has a previous question to drop as well as a current
  // one.
  m.SetHuidigeVraag(v);
  m.SetHuidigeVraag(m.Vraag(1));
  m.Zoektekst = "winst";
  m.FE_Onderdelen.push_back({123456782, 2});
  m.Klant().Naam = "Eerste BV";
  m.MuteerTotaalVanBepaaldeReserves(40);

  // The one call under test. Whatever was set above and is still found below would end up in the
  // next client's return.
  m.Leegmaken();

  // Answers are compared with the unused model and not with an empty string, because a question
  // may show something even in an empty return. Specification text, selection and the maximum mark
  // do have a fixed empty value and are tested against that.
  for (TVraag* q : m.Lijst().BoomVolgorde()) {
    const TVraag* s = schoon.Vraag(q->SlotIndex());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(q->GetAntwAsString(), s->GetAntwAsString()) << q->SlotIndex();
    EXPECT_EQ(q->Ingevuld(), s->Ingevuld()) << q->SlotIndex();
    EXPECT_EQ(q->SpecificatieAsXmlString(), "");
    EXPECT_FALSE(q->Selected());
    EXPECT_FALSE(q->MaximumOverschreden());
  }
  // The text in the control is compared separately from the answer, since the control is where the
  // "1500" was typed.
  EXPECT_EQ(v->AntwCtrl(0)->Tekst(), schoon.Vraag(v->SlotIndex())->AntwCtrl(0)->Tekst());
  // Row 0 is included, so after the clearing no cell of these grids may hold text, headings
  // included.
  for (const QString& naam : m.GridNamen())
    for (int r = 0; r < m.Grid(naam)->RowCount(); ++r)
      for (int c = 0; c < m.Grid(naam)->ColCount(); ++c) EXPECT_EQ(m.Grid(naam)->Cell(c, r), "");
  for (const QString& naam : m.FrameNamen()) EXPECT_EQ(m.Frame(naam)->SaveToXml(), "") << naam.toStdString();
  EXPECT_EQ(m.Voorblad(), schoon.Voorblad());
  EXPECT_EQ(m.HuidigeVraag(), nullptr);
  EXPECT_EQ(m.VorigeVraag(), nullptr);
  EXPECT_EQ(m.Zoektekst, "");
  EXPECT_TRUE(m.FE_Onderdelen.empty());
  EXPECT_EQ(m.Klant().Naam, "");
  EXPECT_EQ(m.TotaalVanBepaaldeReserves(), 0);
  // Clearing alters a great deal of data itself, yet it must leave the form unchanged in the eyes
  // of the closing questions.
  EXPECT_FALSE(m.Gewijzigd());
  m.OpGewijzigd = nullptr;
}

TEST(AangifteZoeken, WrapsFromTheLastNodeAndReportsWhatItFound) {
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  const int laatste = int(m.Index().size()) - 1;
  TVraag* eerste = m.Vraag(1);
  const QString tekst = eerste->GetVraagStr(0);
  // The search starts after the node it is given. From the last node it therefore goes on at index
  // 0, which is why the hit must lie below the starting point.
  const int treffer = m.ZoekVolgende(laatste, tekst);
  // A miss is reported as -1, which would become a huge subscript in the cast below, so the test
  // stops here.
  ASSERT_GE(treffer, 0);
  EXPECT_LT(treffer, laatste);
  EXPECT_EQ(m.Index()[std::size_t(treffer)].vraag, eerste);
  // Fixed nodes hold no question and are stepped over.
  EXPECT_GE(treffer, m.AantalVasteKnopen());
  // The same hit gives no text when the flag is true. With false the text is put together from the
  // question's number, letter and wording.
  EXPECT_EQ(m.ZoekResultaatTekst(treffer, true), "");
  EXPECT_EQ(m.ZoekResultaatTekst(treffer, false),
            "Gevonden bij " + QString::number(eerste->VraagNr) + eerste->VraagLetter + " " + tekst);
  // From the hit itself the search goes round to it again last.
  EXPECT_EQ(m.ZoekVolgende(treffer, "Vermogensopstelling: activa"), treffer);

  // The message takes its search word from this field, while ZoekVolgende gets the word as an
  // argument. Both must be set alike for the text to name what was searched.
  m.Zoektekst = "qqzx";
  EXPECT_EQ(m.ZoekVolgende(3, "qqzx"), -1);
  EXPECT_EQ(m.ZoekResultaatTekst(-1, false), "qqzx niet gevonden.");
  // No node selected: nothing is searched.
  EXPECT_EQ(m.ZoekVolgende(-1, tekst), -1);
  m.Zoektekst.clear();
}

TEST(AangifteSluiten, TheQuestionsDecideWhetherTheFormCloses) {
  // The answers are button captions in the order the questions come. An unchanged return closes
  // without a question, and a "Nee" to the first question means the second is not asked.
  struct Geval {
    bool gewijzigd;
    std::vector<QString> antwoorden;
    bool sluit;
  };
  const Geval gevallen[] = {
      {false, {}, true},
      {true, {"Ja", "Nee"}, true},
      {true, {"Ja", "Toch wel"}, false},
      {true, {"Nee"}, false},
  };
  TAangifteModel& m = gebouwd(V::IB_ZZP_1Balans);
  for (const Geval& g : gevallen) {
    m.SetGewijzigd(g.gewijzigd);
    std::deque<QString> rest(g.antwoorden.begin(), g.antwoorden.end());
    QStringList gevraagd;
    // Plays the part of the dialog: it records the question, takes the next prepared answer and
    // returns the position of that button, which is what MagSluiten works with.
    auto vraag = [&](const QString& tekst, const QString& standaard, const QStringList& knoppen) {
      gevraagd << tekst + "|" + standaard + "|" + knoppen.join(",");
      // Taking the front of an empty deque is undefined, so a question too many is reported as a
      // failure and answered with the first button.
      if (rest.empty()) {
        ADD_FAILURE() << "unasked question " << tekst.toStdString();
        return 0;
      }
      const int i = int(knoppen.indexOf(rest.front()));
      rest.pop_front();
      return i;
    };
    EXPECT_EQ(m.MagSluiten(vraag), g.sluit);
    // A leftover answer means that fewer questions were asked than the case expects.
    EXPECT_TRUE(rest.empty());
    // Two answers mean both questions were put, so both entries exist. The defaults, "Nee" and
    // then "Toch wel", are the answers that keep the form open.
    if (g.antwoorden.size() == 2) {
      EXPECT_EQ(gevraagd[0],
                "Uw wijzigingen zijn nog niet opgeslagen en zullen verloren gaan!\r\nSla eerst uw gegevens op.\r\n"
                "Wilt u toch doorgaan (uw gegevens gaan verloren!) ?|Nee|Ja,Nee");
      // This question is worded the other way round: here "Nee" agrees to the loss and closes the
      // form, while "Toch wel" keeps it open.
      EXPECT_EQ(gevraagd[1], "U vindt het niet erg als uw invoer verloren gaat?|Toch wel|Toch wel,Nee");
    }
  }
  // Cancelling: "Ja" forgets the changes, "Nee" keeps them; nothing to cancel: no question.
  auto antwoord = [](const QString& a) {
    // The caption is captured by value, so the returned function does not depend on the caller's
    // string.
    return [a](const QString& tekst, const QString& standaard, const QStringList& knoppen) {
      EXPECT_EQ(tekst, "U koos voor het ongedaan maken van uw wijzigingen.\r\nWeet u het zeker?");
      EXPECT_EQ(standaard, "Nee");
      return int(knoppen.indexOf(a));
    };
  };
  m.SetGewijzigd(true);
  EXPECT_FALSE(m.Annuleren(antwoord("Nee")));
  EXPECT_TRUE(m.Gewijzigd());
  EXPECT_TRUE(m.Annuleren(antwoord("Ja")));
  EXPECT_FALSE(m.Gewijzigd());
  // False is also the result when nothing was changed, so it does not by itself mean that the user
  // refused.
  EXPECT_FALSE(m.Annuleren([](const QString&, const QString&, const QStringList&) {
    ADD_FAILURE() << "asked";
    return 0;
  }));
}

TEST(AangifteIndex, NodeColoursAndAutoExpand) {
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  TVraag* v = eersteBedragVraag(m);
  ASSERT_NE(v, nullptr);
  // Clears what an earlier use of this model may have left, since an answer already present would
  // turn the black expected below into blue. The question pointer stays valid, because clearing
  // empties the questions without replacing them.
  m.Leegmaken();
  EXPECT_EQ(KnoopKleur(nullptr, false), TKnoopKleur::Zwart);
  EXPECT_EQ(KnoopKleur(v, false), TKnoopKleur::Zwart);
  v->AntwCtrl(0)->TypTekst("10");
  EXPECT_EQ(KnoopKleur(v, false), TKnoopKleur::Blauw);
  // The flag outranks the answer: the same filled question turns from blue to yellow.
  EXPECT_EQ(KnoopKleur(v, true), TKnoopKleur::Geel);
  // The colour for a faulty specification is tried only if the question found has a specification
  // at all. The question is still filled in, so purple has to win over blue.
  if (v->Specificatie() != SPEC_GEEN) {
    v->SetSpecificatieStatus(SPECSTS_FOUT);
    EXPECT_EQ(KnoopKleur(v, false), TKnoopKleur::Paars);
  }
  m.Leegmaken();
  int totalen = 0;
  for (TVraag* q : m.Lijst().BoomVolgorde()) {
    const TVraagNiveau n = q->VraagNiveau();
    // Comparing the two booleans checks both directions: the three total levels expand, and a
    // question of another level does not.
    EXPECT_EQ(AutoExpand(q), n == NIVO_TOTAAL || n == NIVO_SUBTOTAAL || n == NIVO_SUBSUBTOTAAL);
    totalen += AutoExpand(q);
  }
  // Guards the loop above, which would also pass if the tree held no totals and AutoExpand
  // returned false throughout.
  EXPECT_GT(totalen, 0);
  EXPECT_FALSE(AutoExpand(nullptr));
}
