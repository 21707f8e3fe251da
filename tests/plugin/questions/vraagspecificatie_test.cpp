/*
 * Checks how editing a specification changes a question: the stored form text, the answer, the
 * status and the direction of the focus afterwards. The list's specification service asks a
 * factory for a form, and the forms here are played by Formulier, which takes its behaviour from
 * one shared Gebruiker. A test sets up Gebruiker, calls bewerk for a full edit or status for a
 * recalculation, and then reads the question and the counters. Settings in Gebruiker stay in force
 * until the test changes them, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include "vraagboom.h"
#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// What the user does in the form when it is shown, and what every form made
// reports back.
struct Gebruiker {
  QString rijen;  // the form's data after the dialog; empty: no rows
  std::int64_t totaal = 0;
  bool fout = false, annuleert = false, achteruit = false;
  // Counted over all forms together, so a test can prove that no form was opened or printed.
  int getoond = 0, geprint = 0;
  std::vector<std::int64_t> consolidatieTotalen;
  QString toelichting;
};

class Formulier : public FakeSpecificatieFormulier {
public:
  // Holds a reference to the shared data, because each call of Maak creates a new form and the
  // counters have to survive it.
  explicit Formulier(Gebruiker& g) : m_g(g) {}
  // Loads the stored text first, so after a cancelled dialog xml still holds what the question
  // had.
  void Init() override { xml = vraag->SpecificatieAsXmlString(); }
  void ToonModaal() override {
    ++m_g.getoond;
    if (!m_g.annuleert) xml = m_g.rijen;
  }
  bool Geannuleerd() override { return m_g.annuleert; }
  bool GebruikerBladertAchteruitBijVerlatenScherm() override { return m_g.achteruit; }
  // A form without text has total 0 whatever totaal says. This is how the status cases get 0 for
  // an empty form and 250 for a filled one.
  std::int64_t Totaal() override { return xml.isEmpty() ? 0 : m_g.totaal; }
  bool IsFout() override { return m_g.fout; }
  void PrintToRtf(TRtfBuilder&) override { ++m_g.geprint; }
  void SetConsolidatieTotaal(std::int64_t t) override { m_g.consolidatieTotalen.push_back(t); }
  void SetGrondslagToelichting(const QString& t) override { m_g.toelichting = t; }

private:
  Gebruiker& m_g;
};

class Formulieren : public ISpecificatieFormulieren {
public:
  explicit Formulieren(Gebruiker& g) : m_g(g) {}
  // Ignores the kind asked for: every specification gets the same played form, so differences in
  // the outcome come from the service.
  std::unique_ptr<ISpecificatieFormulier> Maak(TSpecificatie) override { return std::make_unique<Formulier>(m_g); }

private:
  Gebruiker& m_g;
};

class Specificeren : public VraagBoom {
protected:
  TVraag* vraag(TAntwType type, TSpecificatie soort) {
    TVraag* v = nieuweVraag(type);
    v->SetVraagStr(0, "Vraag");
    v->WisAntwoorden(true);
    // SPEC_GEEN leaves the question as created, which some tests need for a question that has no
    // specification or gets one later.
    if (soort != SPEC_GEEN) v->SetSpecificatie(soort);
    return v;
  }
  void bewerk(TVraag* v) { lijst.Specificaties()->Specificeren(*v); }
  void status(TVraag* v) { lijst.Specificaties()->StatusBijwerken(*v); }

  Gebruiker gebruiker;
  // Keeps a reference to gebruiker, so it is declared after it and destroyed before it.
  Formulieren formulieren{gebruiker};

  void SetUp() override {
    lijst.SetSpecificatieFormulieren(&formulieren);
  }
};

}  // namespace

TEST_F(Specificeren, ASimpleSpecificationFillsAnEmptyAmountAndIsCheckedAgainstATypedOne) {
  gebruiker.rijen = "<rijen/>";
  gebruiker.totaal = 250;
  TVraag* leeg = vraag(AT_GETAL, SPEC_SIMPEL);
  bewerk(leeg);
  // An empty amount takes over the form's total, and therefore agrees with it.
  EXPECT_EQ(leeg->GetAntwAsString(), "250");
  EXPECT_EQ(leeg->SpecificatieStatus(), SPECSTS_VOL);
  EXPECT_EQ(leeg->SpecificatieAsXmlString(), "<rijen/>");
  EXPECT_EQ(host.huidige, leeg);

  TVraag* getypt = vraag(AT_GETAL, SPEC_SIMPEL);
  getypt->AntwCtrl(0)->TypTekst("300");
  bewerk(getypt);
  EXPECT_EQ(getypt->GetAntwAsString(), "300");
  // A typed amount is never overwritten: 300 against a total of 250 stays 300 and gives the wrong
  // status, with its own row colours and icon.
  EXPECT_EQ(getypt->SpecificatieStatus(), SPECSTS_FOUT);
  EXPECT_EQ(getypt->Kleuren(), (RijKleuren{clPurple, clWhite}));
  EXPECT_EQ(getypt->SpecificatieIconAfbeelding(), 2);
  getypt->AntwCtrl(0)->TypTekst("250");
  getypt->AntwCtrl(0)->Verlaat();  // leaving the amount refreshes the status
  EXPECT_EQ(getypt->SpecificatieStatus(), SPECSTS_VOL);

  TVraag* duo = vraag(AT_DUO_GETALLEN, SPEC_SIMPEL);
  bewerk(duo);
  // With two amounts the total goes into the second field and the first stays empty.
  EXPECT_EQ(duo->GetAntwAsString(), ";250");

  gebruiker.annuleert = true;  // a cancelled dialog keeps the stored text
  TVraag* geannuleerd = vraag(AT_GETAL, SPEC_SIMPEL);
  geannuleerd->SetSpecificatieAsXmlString("<oud/>");
  bewerk(geannuleerd);
  EXPECT_EQ(geannuleerd->SpecificatieAsXmlString(), "<oud/>");
  // Cancelling also leaves the amount empty, although the form's rows and total are still set from
  // the steps above.
  EXPECT_EQ(geannuleerd->GetAntwAsString(), "");
}

TEST_F(Specificeren, StatusRulesPerFamilyWithoutEverOpeningAForm) {
  struct Case {
    TAntwType type;
    TSpecificatie soort;
    QString antwoord;  // loaded first
    QString rijen;     // the form's stored text
    // Examples of the rules: SPEC_SIMPEL with 100 and no rows compares 100 with 0 and is wrong,
    // while 250 with rows matches. SPEC_AFWIJKEND_BEGINVERMOGEN is full with 100 although the
    // total is 250, so there the total is not compared. An optional specification without rows
    // stays optional-empty even with an amount. For a yes/no question, rows under the answer Nee
    // are wrong.
    TSpecStatus status;
  } cases[] = {
      {AT_GETAL, SPEC_OPTIONEEL, "", "", SPECSTS_LEEG_OPTIONEEL},
      {AT_GETAL, SPEC_OPTIONEEL, "100", "", SPECSTS_LEEG_OPTIONEEL},
      {AT_GETAL, SPEC_SIMPEL, "", "", SPECSTS_LEEG},
      {AT_GETAL, SPEC_SIMPEL, "100", "", SPECSTS_FOUT},
      {AT_GETAL, SPEC_SIMPEL, "250", "x", SPECSTS_VOL},
      {AT_JANEE, SPEC_SIMPEL, "Ja", "", SPECSTS_FOUT},
      {AT_JANEE, SPEC_SIMPEL, "Nee", "x", SPECSTS_FOUT},
      {AT_JANEE, SPEC_SIMPEL, "Ja", "x", SPECSTS_VOL},
      {AT_JANEE, SPEC_WILLEKEURIGE_AFSCHRIJVING, "Nee", "", SPECSTS_LEEG},
      {AT_JANEE, SPEC_WILLEKEURIGE_AFSCHRIJVING, "Ja", "", SPECSTS_FOUT},
      {AT_JANEE, SPEC_WILLEKEURIGE_AFSCHRIJVING, "Ja", "x", SPECSTS_VOL},
      {AT_GETAL, SPEC_ALLEEN_TEKST, "100", "", SPECSTS_LEEG},
      {AT_GETAL, SPEC_TEKST_VERPLICHT, "100", "", SPECSTS_FOUT},
      {AT_GETAL, SPEC_TEKST_VERPLICHT, "0", "", SPECSTS_LEEG},
      {AT_GETAL, SPEC_AFWIJKEND_BEGINVERMOGEN, "100", "x", SPECSTS_VOL},
      {AT_GETAL, SPEC_VOORZIENING, "100", "", SPECSTS_FOUT},
      {AT_JANEE, SPEC_ONDERNEMING_GESTAAKT, "Nee", "", SPECSTS_LEEG},
      {AT_JANEE, SPEC_ONDERNEMING_GESTAAKT, "Nee", "x", SPECSTS_FOUT},
      {AT_JANEE, SPEC_HOUDSTERACTIVITEITEN, "Ja", "x", SPECSTS_VOL},
      {AT_JANEE, SPEC_HOUDSTERACTIVITEITEN, "Ja", "", SPECSTS_FOUT},
      {AT_GETAL, SPEC_GEBOUWEN, "0", "x", SPECSTS_FOUT},  // the total is not taken over without a save
  };
  gebruiker.totaal = 250;
  for (const auto& c : cases) {
    TVraag* v = vraag(c.type, c.soort);
    // Answer and form text are both loaded before the status is calculated, since the rules weigh
    // one against the other.
    v->SetAntwAsString(c.antwoord);
    v->SetSpecificatieAsXmlString(c.rijen);
    status(v);
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << "kind " << c.soort << " answer " << c.antwoord.toStdString();
  }
  // Recalculating reads the totals of the forms but must not show one, or loading a return would
  // raise dialogs.
  EXPECT_EQ(gebruiker.getoond, 0);

  TVraag* pagina = vraag(AT_GETAL, SPEC_INVESTERINGSAFTREK);
  status(pagina);
  // This kind is edited on a page of the return and not in a form. A recalculation leaves the page
  // closed; the edit below asks the host for it.
  EXPECT_TRUE(host.paginas.isEmpty());
  bewerk(pagina);
  EXPECT_EQ(host.paginas, QStringList{"investeringsaftrek"});
}

TEST_F(Specificeren, OwnFormsTakeTheirInputsFromTheReturn) {
  gebruiker.rijen = "<gebouwen/>";
  gebruiker.totaal = 900;
  TVraag* gebouwen = vraag(AT_DUO_GETALLEN, SPEC_GEBOUWEN);
  bewerk(gebouwen);
  // An own form also puts its total, 900, in the second amount.
  EXPECT_EQ(gebouwen->GetAntwAsString(), ";900");
  EXPECT_EQ(gebouwen->SpecificatieStatus(), SPECSTS_VOL);

  TVraag* gestaakt = vraag(AT_JANEE, SPEC_ONDERNEMING_GESTAAKT);
  gestaakt->SetAntwAsString("Ja");
  bewerk(gestaakt);
  EXPECT_EQ(gestaakt->SpecificatieStatus(), SPECSTS_VOL);

  host.eindbedrag = 5000;
  TVraag* oudedag = vraag(AT_RESERVE_RISK, SPEC_FOR);
  bewerk(oudedag);
  // The form receives a text explaining its base amount, which here says that the two questions
  // behind it are not both filled in.
  EXPECT_EQ(gebruiker.toelichting, "8a + saldo 9a; nog niet allebei ingevuld.");

  TVraag* btw = vraag(AT_DUO_GETALLEN, SPEC_BTW);
  // The two questions that share this specification are not yet registered in the list, so the
  // edit is refused with an error.
  EXPECT_EQ(foutVan([&] { bewerk(btw); }), "BTW-probleem");
  TVraag* vordering = vraag(AT_DUO_GETALLEN, SPEC_GEEN);
  // Registers both questions under the numbers by which the service looks them up. From here on
  // the edit can start from either side.
  lijst.ZetVraag(184, vordering);
  lijst.ZetVraag(226, btw);
  vordering->SetSpecificatie(SPEC_BTW);
  gebruiker.fout = true;
  bewerk(vordering);  // the payable question keeps the text, both get the status
  // The edit started at the question under 184, but the text is stored at the one under 226 alone.
  // Both get the wrong status, since the form reports an error.
  EXPECT_EQ(btw->SpecificatieAsXmlString(), "<gebouwen/>");
  EXPECT_EQ(vordering->SpecificatieAsXmlString(), "");
  EXPECT_EQ(vordering->SpecificatieStatus(), SPECSTS_FOUT);
  EXPECT_EQ(btw->SpecificatieStatus(), SPECSTS_FOUT);
  TRtfBuilder rtf;
  lijst.Specificaties()->PrintToRtf(*vordering, rtf);
  // Printing from the question without the text writes nothing, so the shared specification
  // appears once in the output.
  EXPECT_EQ(gebruiker.geprint, 0);
  lijst.Specificaties()->PrintToRtf(*btw, rtf);
  EXPECT_EQ(gebruiker.geprint, 1);
}

TEST_F(Specificeren, YesNoFormsSetTheAnswerAndConsolidationRecomputesWithoutADialog) {
  gebruiker.rijen = "<rijen/>";
  TVraag* janee = vraag(AT_JANEE, SPEC_SCHADELOOSSTELLING);
  bewerk(janee);
  // Saving this form answers the question with Ja by itself. Slot 1 is the Ja button.
  EXPECT_EQ(janee->GetAntwAsString(), "Ja");
  EXPECT_TRUE(janee->AntwCtrl(1)->Checked());
  EXPECT_EQ(janee->SpecificatieStatus(), SPECSTS_VOL);

  gebruiker.totaal = 700;
  TVraag* som = vraag(AT_GETAL, SPEC_SIMPEL);
  som->SetAntwAsString("700");
  som->SetSpecificatieAsXmlString("<lid1/>");
  TSpecificatieDispatch dispatch;
  // Called on a dispatch object made here, not through the list. It hands the question's amount to
  // the form as the consolidated total and renews the status: 700 against the form's total of 700
  // is full.
  dispatch.BijwerkenNaConsolidatie(*som);
  EXPECT_EQ(gebruiker.consolidatieTotalen, std::vector<std::int64_t>{700});
  EXPECT_EQ(som->SpecificatieStatus(), SPECSTS_VOL);
  // The one showing comes from the yes/no question above; the consolidation opened no dialog.
  EXPECT_EQ(gebruiker.getoond, 1);

  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  TVraag* zonder = vraag(AT_GETAL, SPEC_GEEN);
  bewerk(zonder);
  EXPECT_EQ(dialogs.texts(), QStringList{"Bij deze vraag hoort geen specificatie"});
}

TEST_F(Specificeren, TheEditTellsWhereTheFocusGoesOnce) {
  TVraag* simpel = vraag(AT_GETAL, SPEC_SIMPEL);
  TVraag* eigen = vraag(AT_GETAL, SPEC_GEBOUWEN);
  TVraag* pagina = vraag(AT_GETAL, SPEC_INVESTERINGSAFTREK);
  EXPECT_EQ(lijst.Specificaties()->Specificeren(*simpel), NaSpecificatie::Vooruit);
  gebruiker.achteruit = true;  // the user left the form going back
  EXPECT_EQ(lijst.Specificaties()->Specificeren(*simpel), NaSpecificatie::Achteruit);
  gebruiker.annuleert = true;  // cancelled still moves on
  // achteruit is still set from the step before, so a cancelled form returns the same direction as
  // a saved one.
  EXPECT_EQ(lijst.Specificaties()->Specificeren(*simpel), NaSpecificatie::Achteruit);
  // The user still goes back and cancels here, but this kind ignores both and moves on.
  EXPECT_EQ(lijst.Specificaties()->Specificeren(*eigen), NaSpecificatie::Vooruit);  // own forms: always on
  EXPECT_EQ(lijst.Specificaties()->Specificeren(*pagina), NaSpecificatie::Blijven);  // a page of the return
  EXPECT_EQ(simpel->SpecificerenHulp(true, false, false, nullptr), NaSpecificatie::Blijven);
  // Three edits of the simple question and one of the own form. The page and the SpecificerenHulp
  // call showed nothing.
  EXPECT_EQ(gebruiker.getoond, 4);
}
