// The question's dispatch with the real forms of the factory on a small
// question list: what the user enters becomes the stored text, the answer
// and the status; refreshing and printing never show a form.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/specificatiealleentekst.h"
#include "plugin/specifications/forms/specificatieformulieren.h"
#include "plugin/specifications/forms/specificatieinnovatiebox.h"
#include "plugin/specifications/forms/specificatieprivegebruikauto.h"
#include "plugin/specifications/forms/specificatieprivewoning.h"
#include "vraagboom.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Stands in for the dialog: does what the test says, then presses Opslaan
// unless the step closed the form itself.
class Gebruiker : public ISpecificatieToner {
public:
  void Toon(TSpecificatieTemplate& f) override {
    // The captures below run before the step, so they hold what the form showed when it opened;
    // the count lets a test prove that no form was shown at all.
    ++getoond;
    vraagTeksten = f.VraagTeksten();
    eersteRegel = f.Cel(1, 0).tekst;
    // An empty function counts as false, so a test that assigns a null pointer has the form saved
    // just as it opened.
    if (doet) doet(f);
    // A step that cancelled has already closed the form; without this check the save would follow
    // the cancel and its effect could not be tested.
    if (!f.Gesloten()) f.Opslaan();
  }
  // The step stays in place between calls, so a test that opens a second form has to replace or
  // clear it first.
  std::function<void(TSpecificatieTemplate&)> doet;
  int getoond = 0;
  QStringList vraagTeksten;
  QString eersteRegel;  // as the form opened
};

// The exact text the simple form stores after boete() has filled it. It serves as the expected
// result and also as the stored text that a question starts with, so both sides must keep the same
// layout.
const QString Boete = "<SREGEL><SNR>1</SNR><OMSCHRIJVING>boete</OMSCHRIJVING><BEDRAG>250</BEDRAG></SREGEL>"
                      "<TOTAAL>250</TOTAAL>";

class Specificeren : public VraagBoom {
protected:
  // The members are constructed before this body runs, so the list receives the address of a
  // finished factory.
  Specificeren() { lijst.SetSpecificatieFormulieren(&formulieren); }
  // An empty antwoord leaves the question unanswered, whereas "0" stores a real zero. The simple
  // form fills both from its total, so the first test needs a way to make each of them.
  TVraag* vraag(TAntwType type, TSpecificatie soort, const QString& antwoord = QString()) {
    TVraag* v = nieuweVraag(type);
    v->SetVraagStr(0, "Van aftrek uitgesloten boete");
    v->WisAntwoorden(true);
    v->SetSpecificatie(soort);
    if (!antwoord.isEmpty()) v->SetAntwAsString(antwoord);
    return v;
  }
  // The route that shows the form and returns the direction in which the user left it. The helper
  // status() below takes the route that refreshes without showing anything.
  NaSpecificatie bewerk(TVraag* v) { return lijst.Specificaties()->Specificeren(*v); }
  void status(TVraag* v) { lijst.Specificaties()->StatusBijwerken(*v); }
  // Rows count from 1 and columns from 0: in the simple form column 0 holds the description and
  // column 1 the amount.
  static void boete(TSpecificatieTemplate& f) {
    f.TypTekst(1, 0, "boete");
    f.TypBedrag(1, 1, 250);
  }

  // Must stay above formulieren, whose initialiser takes its address; members are constructed in
  // the order of declaration.
  Gebruiker gebruiker;
  TSpecificatieFormulieren formulieren{&gebruiker};
};

}  // namespace

TEST_F(Specificeren, TheSimpleFormFillsAnEmptyAnswerAndChecksATypedOne) {
  // With 250 entered, an answer that is empty or "0" becomes 250 and the status VOL. An answer of
  // 300 is kept and differs from the total, hence FOUT. An optional form left empty never disputes
  // the answer: 300 stays and the status is LEEG_OPTIONEEL. A double amount receives the total in
  // its second half, ";250", and a yes/no question turns it into Ja.
  struct Case {
    TAntwType type;
    TSpecificatie soort;
    QString antwoord;  // before
    bool invullen;     // the user enters the fine
    QString antwoordNa;
    TSpecStatus status;
  } cases[] = {
      {AT_GETAL, SPEC_SIMPEL, "", true, "250", SPECSTS_VOL},
      {AT_GETAL, SPEC_SIMPEL, "0", true, "250", SPECSTS_VOL},
      {AT_GETAL, SPEC_SIMPEL, "300", true, "300", SPECSTS_FOUT},
      {AT_GETAL, SPEC_SIMPEL, "", false, "0", SPECSTS_LEEG},
      {AT_GETAL, SPEC_OPTIONEEL, "", false, "0", SPECSTS_LEEG_OPTIONEEL},
      {AT_GETAL, SPEC_OPTIONEEL, "300", false, "300", SPECSTS_LEEG_OPTIONEEL},
      {AT_GETAL, SPEC_OPTIONEEL, "300", true, "300", SPECSTS_FOUT},
      {AT_GETAL, SPEC_OPTIONEEL, "", true, "250", SPECSTS_VOL},
      {AT_DUO_GETALLEN, SPEC_OPTIONEEL, "", true, ";250", SPECSTS_VOL},
      {AT_JANEE, SPEC_SIMPEL, "", true, "Ja", SPECSTS_VOL},
      {AT_JANEE, SPEC_SIMPEL, "Ja", false, "Nee", SPECSTS_LEEG},  // an empty form says No
  };
  for (const Case& c : cases) {
    TVraag* v = vraag(c.type, c.soort, c.antwoord);
    // The null pointer makes doet empty, so the cases without input still open and save a form,
    // which is what produces the zero total checked below.
    gebruiker.doet = c.invullen ? &Specificeren::boete : nullptr;
    EXPECT_EQ(bewerk(v), NaSpecificatie::Vooruit);
    // Names the kind and the starting answer in a failure, since the expectations in this loop
    // share their lines between all cases.
    const std::string wat = std::to_string(c.soort) + " " + c.antwoord.toStdString();
    EXPECT_EQ(v->SpecificatieAsXmlString(), c.invullen ? Boete : "<TOTAAL>0</TOTAAL>") << wat;
    EXPECT_EQ(v->GetAntwAsString(), c.antwoordNa) << wat;
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << wat;
  }
  // Checked once after the loop, so these expectations see the state that the last case left
  // behind.
  EXPECT_EQ(gebruiker.vraagTeksten, QStringList{"Van aftrek uitgesloten boete"});
  EXPECT_EQ(host.huidige, lijst.Vraag(slot - 1));
  EXPECT_TRUE(host.gewijzigd);
}

TEST_F(Specificeren, CancellingKeepsTheTextAndPagingBackIsPassedOn) {
  TVraag* v = vraag(AT_GETAL, SPEC_SIMPEL);
  // Storing the text directly bypasses the form, so the answer stays empty while the text already
  // totals 250. That mismatch is what the status check after the cancel relies on.
  v->SetSpecificatieAsXmlString(Boete);
  gebruiker.doet = [](TSpecificatieTemplate& f) {
    f.TypBedrag(1, 1, 999);
    // Closes the form, so Gebruiker does not save it and the 999 typed just before is lost.
    f.Annuleren();
  };
  bewerk(v);
  EXPECT_EQ(v->SpecificatieAsXmlString(), Boete);
  // Cancelling does not fill the answer, although it is empty and the stored text has a total to
  // offer.
  EXPECT_EQ(v->GetAntwAsString(), "");
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_FOUT);  // the form as loaded says 250 against none

  // False asks for the control before the given one. From the first control there is none, so the
  // form is left backwards and the dispatch reports Achteruit.
  gebruiker.doet = [](TSpecificatieTemplate& f) { f.NaarVolgendeControl(f.EersteControl(), false); };
  EXPECT_EQ(bewerk(v), NaSpecificatie::Achteruit);
  EXPECT_EQ(v->GetAntwAsString(), "250");  // leaving by paging saves
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_VOL);
}

TEST_F(Specificeren, TextFormsOnlyExplainTheAmount) {
  // The plain text form is LEEG without a text, even beside an answer of 100. The mandatory one
  // weighs the answer: 0 without a text is LEEG, 100 without a text is FOUT, and 100 with a text
  // is VOL. The opening capital reaches VOL with nothing typed, because the form proposes a line
  // of its own when it is shown.
  struct Case {
    TSpecificatie soort;
    QString antwoord;
    bool schrijven;
    TSpecStatus status;
  } cases[] = {
      {SPEC_ALLEEN_TEKST, "100", false, SPECSTS_LEEG},       {SPEC_ALLEEN_TEKST, "100", true, SPECSTS_VOL},
      {SPEC_TEKST_VERPLICHT, "0", false, SPECSTS_LEEG},      {SPEC_TEKST_VERPLICHT, "100", false, SPECSTS_FOUT},
      {SPEC_TEKST_VERPLICHT, "100", true, SPECSTS_VOL},      {SPEC_AFWIJKEND_BEGINVERMOGEN, "100", false, SPECSTS_VOL},
  };
  for (const Case& c : cases) {
    TVraag* v = vraag(AT_GETAL, c.soort, c.antwoord);
    gebruiker.doet = [&](TSpecificatieTemplate& f) {
      if (c.schrijven) f.TypTekst(1, 0, "Uitleg");
    };
    bewerk(v);
    EXPECT_EQ(v->GetAntwAsString(), c.antwoord);  // the answer is never taken from the form
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << c.soort << " " << c.antwoord.toStdString();
  }
  // The mandatory text depends on whether the amount is zero, and a yes/no question has no amount,
  // so even a refresh is refused.
  TVraag* ja = vraag(AT_JANEE, SPEC_TEKST_VERPLICHT);
  EXPECT_EQ(foutVan([&] { status(ja); }), "Onverwacht antwoordtype bij spec_tekst_verplicht");
}

TEST_F(Specificeren, TheOpeningCapitalProposesItsLineOnlyWhenShown) {
  TVraag* v = vraag(AT_GETAL, SPEC_AFWIJKEND_BEGINVERMOGEN, "100");
  // No proposal is made on this route, so an answer of 100 stands beside an empty explanation and
  // the status becomes FOUT.
  status(v);  // a refresh sees the empty form
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_FOUT);
  TRtfBuilder rtf;
  lijst.Specificaties()->PrintToRtf(*v, rtf);
  // Just the paragraph opening is there and no text, so printing does not slip in the proposed
  // line either.
  EXPECT_EQ(rtf.CurrentLine(), "\\pard\\tx500 ");
  EXPECT_EQ(gebruiker.getoond, 0);

  gebruiker.doet = nullptr;
  bewerk(v);
  EXPECT_EQ(gebruiker.eersteRegel, "Geen afwijkingen");
  // The untouched save stores the proposal as an ordinary row. There is no total element, since
  // this form explains an amount and does not add one up.
  EXPECT_EQ(v->SpecificatieAsXmlString(),
            "<SREGEL><SNR>1</SNR><OMSCHRIJVING>Geen afwijkingen</OMSCHRIJVING></SREGEL>");
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_VOL);

  // A stored line takes precedence: the proposal is for a form that opens empty and must not
  // replace what the user wrote earlier.
  v->SetSpecificatieAsXmlString("<SREGEL><SNR>1</SNR><OMSCHRIJVING>Herwaardering</OMSCHRIJVING></SREGEL>");
  bewerk(v);
  EXPECT_EQ(gebruiker.eersteRegel, "Herwaardering");
}

TEST_F(Specificeren, RefreshingAndPrintingNeverShowAForm) {
  TVraag* v = vraag(AT_GETAL, SPEC_SIMPEL, "250");
  v->SetSpecificatieAsXmlString(Boete);
  status(v);
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_VOL);
  TRtfBuilder rtf;
  v->SpecificatieToRtf(rtf);
  EXPECT_TRUE(rtf.Lines().join("").contains("Specificatie bij vraag"));
  EXPECT_TRUE(rtf.Lines().join("").contains("\\tab boete\\tab       250"));
  // The simple kind has no way to take a consolidated total, so the dispatch raises an error
  // instead of changing the text.
  EXPECT_EQ(foutVan([&] { TSpecificatieDispatch().BijwerkenNaConsolidatie(*v); }),
            "Onverwacht antwoordtype bij SetConsolidatieTotaal - SPEC_SIMPEL");  // only a mutation consolidates
  EXPECT_EQ(gebruiker.getoond, 0);

  // A kind the factory has no form for is refused, and the question stays as it was.
  struct Geen : ISpecificatieFormulieren {
    // A null result is how a factory says that it has no form for a kind; the dispatch has to turn
    // it into an error before using the pointer.
    std::unique_ptr<ISpecificatieFormulier> Maak(TSpecificatie) override { return nullptr; }
  } geen;
  lijst.SetSpecificatieFormulieren(&geen);
  TVraag* zonder = vraag(AT_GETAL, SPEC_GEBOUWEN);
  // No form could read this text, so finding it intact afterwards shows that the refusal came
  // before any reading or saving.
  zonder->SetSpecificatieAsXmlString("<iets/>");
  EXPECT_EQ(foutVan([&] { status(zonder); }), "Onverwacht specificatietype in Specificeren");
  EXPECT_EQ(foutVan([&] { bewerk(zonder); }), "Onverwacht specificatietype in Specificeren");
  EXPECT_EQ(zonder->SpecificatieAsXmlString(), "<iets/>");
  EXPECT_EQ(zonder->SpecificatieStatus(), SPECSTS_LEEG);
  EXPECT_EQ(gebruiker.getoond, 0);
}

// Every question the consolidation of a fiscal unity reaches, in every
// variant, takes the consolidated total or has a dedicated form, and takes it
// without an error; optional specifications are left as they are.
TEST(CatalogusConsolidatie, EveryQuestionItReachesTakesTheTotalOrIsDedicated) {
  // Kinds the walk below passes over. A kind that consolidation leaves alone belongs here,
  // otherwise the family check in the loop fails as soon as a variant contains it.
  const std::set<TSpecificatie> nooit = {SPEC_GEEN, SPEC_BTW, SPEC_ALLEEN_TEKST, SPEC_GRONDOVERDRACHT,
                                         SPEC_AFWIJKEND_BEGINVERMOGEN, SPEC_OPTIONEEL};
  // Collected over all variants, because a kind may occur in just some of them. The checks after
  // the loop use it to show that the filter did not skip the kinds this test is about.
  std::set<TSpecificatie> bereikt;
  for (const AangifteVariant& variant : VragenCatalogus::Instance().Varianten()) {
    // Host, list and factory are new for each variant, so no answer or text carries over. The
    // factory gets no toner, as consolidation shows no form.
    FakeAangifteHost host;
    TVraagLijst lijst(&host);
    BouwVragen(lijst, variant.vlaggen);
    TSpecificatieFormulieren formulieren;
    lijst.SetSpecificatieFormulieren(&formulieren);
    for (TVraag* v : lijst.BoomVolgorde()) {
      const TSpecificatie soort = v->Specificatie();
      // Left out are questions not available for the parts of a fiscal unity, yes/no questions,
      // the kinds listed above and those whose specification is a page.
      if (!v->IsBeschikbaarBijFEOnderdelen() || v->AntwoordType() == AT_JANEE || nooit.count(soort) ||
          SpecificatieFamilie(soort) == TSpecFamilie::Pagina)
        continue;
      const std::string wat = variant.label.toStdString() + " " + v->GetVraagStr(0).toStdString() + " kind " +
                              std::to_string(soort);
      // Beyond the dedicated forms, two row forms are accepted by name. Any other row kind that
      // turns up here, such as a simple one, would raise an error on consolidation.
      EXPECT_TRUE(SpecificatieFamilie(soort) == TSpecFamilie::Eigen || soort == SPEC_VOORZIENING ||
                  soort == SPEC_HERINVESTERINGSRESERVE)
          << wat;
      // foutVan gives this fixed text when the call raises nothing, so a real error message
      // appears in the failure together with the question's label.
      EXPECT_EQ(foutVan([&] { TSpecificatieDispatch().BijwerkenNaConsolidatie(*v); }), "<geen fout>") << wat;
      bereikt.insert(soort);
    }
  }
  // The two row forms that take it are among them.
  EXPECT_TRUE(bereikt.count(SPEC_VOORZIENING));
  EXPECT_TRUE(bereikt.count(SPEC_HERINVESTERINGSRESERVE));
  // And the factory has a form for every kind but the pages.
  for (int s = SPEC_SIMPEL; s <= SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR; ++s)
    EXPECT_EQ(TSpecificatieFormulieren::HeeftFormulier(TSpecificatie(s)),
              SpecificatieFamilie(TSpecificatie(s)) != TSpecFamilie::Pagina)
        << s;
}

TEST_F(Specificeren, AStoredTextThatCannotBeReadLeavesTheQuestionAsItWas) {
  TVraag* v = vraag(AT_GETAL, SPEC_SIMPEL, "5");
  // The row number "x" is the one unreadable part. The total agrees with the answer of 5, so a
  // reader that skipped the row would find nothing wrong.
  const QString kapot = "<SREGEL><SNR>x</SNR><OMSCHRIJVING>a</OMSCHRIJVING><BEDRAG>5</BEDRAG></SREGEL><TOTAAL>5</TOTAAL>";
  v->SetSpecificatieAsXmlString(kapot);
  // Set by hand so that an unchanged status can be told apart from one the failed opening would
  // have worked out again.
  v->SetSpecificatieStatus(SPECSTS_VOL);
  EXPECT_EQ(foutVan([&] { bewerk(v); }), "Geen geldige tekenreeks tussen <SNR>-tag");
  EXPECT_EQ(v->SpecificatieAsXmlString(), kapot);
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_VOL);
  // The text is read before the form is shown, so the user never sees a half-filled form.
  EXPECT_EQ(gebruiker.getoond, 0);
}

TEST_F(Specificeren, TheBookYearAidsTakeTheReturnsBookYearAndGiveTheirTotal) {
  // This book year holds 29 February 2012 and so counts 366 days. It must be set before a form
  // opens, because the first row takes its start date from it.
  host.boekjaarVan = DateTime::fromYmd(2011, 4, 1).value();
  host.boekjaarTot = DateTime::fromYmd(2012, 3, 31).value();
  ui::ScriptedDialogs dialogs;
  // Makes the scripted dialogs answer for as long as the scope lives; without it the message about
  // the uncovered period would need a real user.
  ui::DialogsScope scope(dialogs);
  TVraag* auto_ = vraag(AT_GETAL, SPEC_PRIVEGEBRUIKAUTO);
  gebruiker.doet = [](TSpecificatieTemplate& f) {
    EXPECT_EQ(f.Caption(), "Specificatie en rekenhulp");
    // Checked inside the step and before any typing, so this is the date the form filled in by
    // itself.
    EXPECT_EQ(f.Cel(1, TSpecificatiePrivegebruikAuto::Vanaf).datum.value(), DateTime::fromYmd(2011, 4, 1).value());
    f.TypBedrag(1, TSpecificatiePrivegebruikAuto::Catalogusprijs, 20000);
    f.TypBedrag(1, TSpecificatiePrivegebruikAuto::Onttrekking, 100);
  };
  bewerk(auto_);
  EXPECT_EQ(auto_->GetAntwAsString(), "100");
  EXPECT_EQ(auto_->SpecificatieStatus(), SPECSTS_VOL);
  EXPECT_EQ(dialogs.texts().size(), 1);  // the part of the book year no row covers

  TVraag* woning = vraag(AT_GETAL, SPEC_PRIVEWONING);
  gebruiker.doet = [](TSpecificatieTemplate& f) {
    f.TypBedrag(1, TSpecificatiePrivewoning::Woningwaarde, 200000);
    // The second row starts on 1 January 2012, which leaves the first row 1 April to 31 December
    // 2011, or 275 days. The second row covers the other 91 days of the 366.
    f.KiesDatum(2, TSpecificatiePrivewoning::Vanaf, DateTime::fromYmd(2012, 1, 1));
    f.KiesDatum(2, TSpecificatiePrivewoning::TotEnMet, DateTime::fromYmd(2012, 3, 31));
    f.TypBedrag(2, TSpecificatiePrivewoning::Woningwaarde, 200000);  // no table for 2012
  };
  bewerk(woning);
  EXPECT_EQ(woning->GetAntwAsString(), "2028");  // the first row's 275 of 366 days
  // The answer was filled from the total and agrees with it, yet the status is FOUT, because the
  // row for 2012 could not be worked out.
  EXPECT_EQ(woning->SpecificatieStatus(), SPECSTS_FOUT);
  status(woning);  // and it opens again
  EXPECT_EQ(woning->SpecificatieStatus(), SPECSTS_FOUT);

  TVraag* box = vraag(AT_GETAL, SPEC_INNOVATIEBOX);
  gebruiker.doet = [](TSpecificatieTemplate& f) {
    // TypVast belongs to the concrete form, so the cast relies on the factory giving exactly this
    // type for SPEC_INNOVATIEBOX. The same step on a form of another kind would be undefined
    // behaviour.
    static_cast<TSpecificatieInnovatiebox&>(f).TypVast(TSpecificatieInnovatiebox::GenotVoordGrDrempel, 10000);
  };
  bewerk(box);
  // The total is worked out by the form and is not the amount typed: 10000 entered gives 8000.
  EXPECT_EQ(box->GetAntwAsString(), "8000");
  EXPECT_EQ(box->SpecificatieStatus(), SPECSTS_VOL);
}
