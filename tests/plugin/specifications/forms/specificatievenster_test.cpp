// The specification dialogs offscreen: typing, the keyboard's way out, the
// buttons and the window; and every variant's question window opening the
// forms of the kinds its questions carry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>

#include "dialoogstap.h"
#include "fakes.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/questions/widgets/specificatieafbeeldingen.h"
#include "plugin/questions/widgets/vraagrijwidget.h"
#include "plugin/questions/widgets/vragenvenster.h"
#include "plugin/specifications/forms/specificatiealleentekst.h"
#include "plugin/specifications/forms/specificatieformulieren.h"
#include "plugin/specifications/forms/specificatieinnovatiebox.h"
#include "plugin/specifications/forms/specificatieprivegebruikauto.h"
#include "plugin/specifications/forms/specificatiesimpel.h"
#include "plugin/specifications/forms/widgets/decimaaledit.h"
#include "plugin/specifications/forms/widgets/frmspecificatietemplate.h"
#include "plugin/specifications/forms/widgets/specificatievenstertoner.h"
#include "plugin/specifications/widgets/oltracalcedit.h"
#include "plugin/specifications/widgets/oltradateedit.h"

using namespace zelvo;
using namespace zelvo::oltra;
using specifications::TOltraCalcEdit;

namespace {

using Venster = DialoogStap<TfrmSpecificatieTemplate>;

// The toner stands before the form because the form is built with its address: members are built
// in the order they are declared and destroyed in reverse, so the toner outlives the form.
// GoogleTest builds a new fixture for each test, so no rows carry over from one test to the next.
class Dialoog : public ::testing::Test {
protected:
  TSpecificatieVensterToner toner;
  TSpecificatieSimpel f{&toner};
  // Empty XML gives a form with one empty row, which is the state each of the tests below starts
  // typing from.
  void SetUp() override { f.Init2("", "Van aftrek uitgesloten boete"); }
};

}  // namespace

// The steps are handed to the Venster before ToonModaal shows the dialog and run on the live
// dialog; the checks after that call read what the form kept.
TEST_F(Dialoog, TypingInTheLastRowAddsOneAndEnterInTheLastCellSavesForward) {
  Venster v([&](TfrmSpecificatieTemplate& d) {
    EXPECT_EQ(d.windowTitle(), "Specificatie");
    EXPECT_EQ(kind<QLabel>(d, "lblVraag")->text(), "Van aftrek uitgesloten boete");
    EXPECT_TRUE(kind(d, "Omschr1")->hasFocus());
    EXPECT_FALSE(d.findChild<QWidget*>("Omschr2"));
    typ(kind(d, "Omschr1"), "boete");
    QWidget* omschr2 = kind(d, "Omschr2");
    // An ASSERT inside the lambda leaves only the lambda, not the test, but it does keep the lines
    // below from using a null pointer.
    ASSERT_TRUE(omschr2);
    EXPECT_EQ(omschr2->y(), RegelTop(2));
    typ(kind(d, "Bedrag1"), "250");
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "BedragTotaal")->Value(), 250);
    EXPECT_TRUE(kind<QStatusBar>(d, "StatusBar1")->currentMessage().endsWith("rekenmachine"));
    // Typing moved the focus to Bedrag1, so the pointer image is level with row 1; it moves down
    // only when Enter carries the focus into row 2.
    EXPECT_EQ(kind(d, "imgAanwijzer")->y(), AanwijzerTop(1));
    QTest::keyClick(kind(d, "Bedrag1"), Qt::Key_Return);
    EXPECT_TRUE(omschr2->hasFocus());
    EXPECT_EQ(kind(d, "imgAanwijzer")->y(), AanwijzerTop(2));
    QTest::keyClick(omschr2, Qt::Key_Down);  // Down moves on as Enter does
    EXPECT_TRUE(kind(d, "Bedrag2")->hasFocus());
    // Row 2 has had nothing typed in it, so there is no row 3 and Bedrag2 is the last cell. Enter
    // there has nowhere to go and closes the dialog as a save, not as a cancel.
    QTest::keyClick(kind(d, "Bedrag2"), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  f.ToonModaal();
  // The count proves that the steps ran. Without it a dialog that never opened would skip the
  // checks in the lambda and could go unnoticed.
  EXPECT_EQ(v.getoond, 1);
  EXPECT_FALSE(f.Geannuleerd());
  EXPECT_FALSE(f.GebruikerBladertAchteruitBijVerlatenScherm());
  // The empty spare row is left out of the XML, so just one SREGEL is written although the dialog
  // showed two rows.
  EXPECT_EQ(f.SaveToXml(),
            "<SREGEL><SNR>1</SNR><OMSCHRIJVING>boete</OMSCHRIJVING><BEDRAG>250</BEDRAG></SREGEL><TOTAAL>250</TOTAAL>");
}

TEST_F(Dialoog, UpInTheFirstCellLeavesBackwardAndEscDoesNothing) {
  Venster v([&](TfrmSpecificatieTemplate& d) {
    QWidget* omschr1 = kind(d, "Omschr1");
    omschr1->setFocus();
    // A plain QDialog is rejected by Escape. This one has to stay open, or a stray key would throw
    // away what was typed.
    QTest::keyClick(omschr1, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(omschr1, Qt::Key_Up);
    EXPECT_FALSE(d.isVisible());
  });
  f.ToonModaal();
  EXPECT_FALSE(f.Geannuleerd());
  // Going out upward saves just as going out downward does; only this flag tells the two apart.
  EXPECT_TRUE(f.GebruikerBladertAchteruitBijVerlatenScherm());
}

// The same form is shown three times, so each close has to set Geannuleerd anew: the true left by
// btnAnnuleren must be false again after btnOpslaan.
TEST_F(Dialoog, TheButtonsAndTheWindowClose) {
  struct Case {
    const char* knop;  // nullptr: the window is closed
    bool geannuleerd;
  } cases[] = {{"btnAnnuleren", true}, {"btnOpslaan", false}, {nullptr, false}};
  for (const Case& c : cases) {
    // The Venster is made inside the loop, so each case has its own steps and its own count of
    // one.
    Venster v([&](TfrmSpecificatieTemplate& d) {
      typ(kind(d, "Omschr1"), "x");
      if (c.knop) QTest::mouseClick(kind(d, c.knop), Qt::LeftButton);
      else d.close();
      EXPECT_FALSE(d.isVisible());
    });
    f.ToonModaal();
    EXPECT_EQ(v.getoond, 1);
    EXPECT_EQ(f.Geannuleerd(), c.geannuleerd) << (c.knop ? c.knop : "venster");
  }
}

TEST_F(Dialoog, WisRegelEmptiesTheCurrentRowAndKeepsItsPlace) {
  Venster v([&](TfrmSpecificatieTemplate& d) {
    typ(kind(d, "Omschr1"), "eerste");
    typ(kind(d, "Bedrag1"), "10");
    typ(kind(d, "Omschr2"), "tweede");
    typ(kind(d, "Bedrag2"), "5");
    // The focus decides which row btnWisRegel clears. Without this line the current row would
    // still be row 2, where the last amount was typed.
    kind(d, "Bedrag1")->setFocus();
    QTest::mouseClick(kind(d, "btnWisRegel"), Qt::LeftButton);
    EXPECT_EQ(kind<QLineEdit>(d, "Omschr1")->text(), "");
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "Bedrag1")->Value(), 0);
    // The total was 10 + 5 = 15; with row 1 emptied only the 5 of row 2 is left.
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "BedragTotaal")->Value(), 5);
    EXPECT_TRUE(d.findChild<QWidget*>("Omschr3"));
    QTest::mouseClick(kind(d, "btnOpslaan"), Qt::LeftButton);
  });
  f.ToonModaal();
  // Clearing a row does not remove it: rows 1 and 2 and the spare row 3 are still counted.
  EXPECT_EQ(f.AantalRegels(), 3);
  // Empty rows are skipped and the numbering closes up on saving, so "tweede", typed in row 2, is
  // written with SNR 1.
  EXPECT_EQ(f.SaveToXml(),
            "<SREGEL><SNR>1</SNR><OMSCHRIJVING>tweede</OMSCHRIJVING><BEDRAG>5</BEDRAG></SREGEL><TOTAAL>5</TOTAAL>");
}

TEST(DialoogSoorten, NoticesHintsAndTheInputError) {
  TSpecificatieVensterToner toner;
  TSpecificatieSimpel optioneel(&toner);
  optioneel.SetOptioneel(true);
  optioneel.Init2("", "Inventaris");
  Venster v1([&](TfrmSpecificatieTemplate& d) {
    EXPECT_EQ(kind<QLabel>(d, "Label1")->text(), "Dit scherm is optioneel; alleen een totaal noemen is ook voldoende.");
    EXPECT_EQ(kind<QLabel>(d, "Label2")->text(), "Deze gegevens komen niet in het bericht dat naar de belastingdienst gaat.");
    EXPECT_FALSE(kind(d, "lblInvoerfout")->isVisible());
    EXPECT_TRUE(kind(d, "btnOpslaan")->isEnabled());
  });
  optioneel.ToonModaal();
  EXPECT_EQ(v1.getoond, 1);

  TSpecificatieAfwijkendBeginvermogen afwijkend(&toner);
  afwijkend.Init2("", "Beginvermogen");
  Venster v2([&](TfrmSpecificatieTemplate& d) {
    EXPECT_EQ(d.windowTitle(), "Specificatie afwijkend beginvermogen");
    EXPECT_TRUE(kind<QLabel>(d, "lblHint")->text().startsWith("Als de beginbalans op deze aangifte afwijkt"));
    // This form fills in its first row itself. That row therefore counts as in use, which is why
    // Omschr2 exists before a key is pressed.
    EXPECT_EQ(kind<QLineEdit>(d, "Omschr1")->text(), "Geen afwijkingen");
    EXPECT_TRUE(d.findChild<QWidget*>("Omschr2"));
    EXPECT_FALSE(d.findChild<QWidget*>("BedragTotaal"));
    EXPECT_EQ(kind<QLineEdit>(d, "Omschr1")->maxLength(), 70);
  });
  afwijkend.ToonModaal();
  EXPECT_EQ(v2.getoond, 1);

  // A form with a check of its own, local to this test, to bring up the error label without a
  // specialised form.
  struct Streng : TSpecificatieSimpel {
    using TSpecificatieSimpel::TSpecificatieSimpel;
    void BerekenTotalen() override {
      // The base goes first because the check below reads Totaal(); the other way round it would
      // judge the total from before the change.
      TSpecificatieSimpel::BerekenTotalen();
      // The empty string clears the error, so a total that is corrected to zero or more makes the
      // form valid again.
      SetInvoerfout(Totaal() < 0 ? "Het totaal mag niet negatief zijn." : "");
    }
  } streng(&toner);
  streng.Init2("", "t");
  Venster v3([&](TfrmSpecificatieTemplate& d) {
    typ(kind(d, "Bedrag1"), "-5");
    EXPECT_TRUE(kind(d, "lblInvoerfout")->isVisible());
    EXPECT_EQ(kind<QLabel>(d, "lblInvoerfout")->text(), "Het totaal mag niet negatief zijn.");
    EXPECT_FALSE(kind(d, "btnOpslaan")->isEnabled());
  });
  streng.ToonModaal();
  EXPECT_EQ(v3.getoond, 1);
}

TEST(DecimaalEdit, APercentageTakesOneDecimalUpToAHundredAndRefusesTheRest) {
  QWidget ouder;
  // The edit is a child of ouder, which deletes it, so the test does not.
  TDecimaalEdit* e = MaakPercentageEdit(4, 10, &ouder, "Percentage1");
  EXPECT_EQ(e->objectName(), "Percentage1");
  EXPECT_EQ(e->width(), 45);
  ouder.show();
  // Values are gathered in units of one decimal, so 12,5 is recorded as 125.
  std::vector<std::int64_t> gezien;
  QObject::connect(e, &TDecimaalEdit::valueChanged, [&](const TDecimaal& d) { gezien.push_back(d.Eenheden()); });
  e->setFocus();
  QTest::keyClicks(e, "12,5");
  EXPECT_EQ(e->Value().Eenheden(), 125);
  QTest::keyClicks(e, "5");  // a second decimal is refused
  EXPECT_EQ(e->text(), "12,5");
  // With everything selected, the first key replaces the old text instead of being added to it.
  e->selectAll();
  QTest::keyClicks(e, "101");  // past the maximum: the last keystroke is refused
  EXPECT_EQ(e->text(), "10");
  EXPECT_EQ(e->Value().Eenheden(), 100);
  // One entry for each change of value: 1 gives 10, 12 gives 120, the comma gives none, 12,5 gives
  // 125. The refused 5 adds nothing. Over the selection 1 gives 10 and 10 gives 100, and the
  // refused last 1 again adds nothing.
  EXPECT_EQ(gezien, (std::vector<std::int64_t>{10, 120, 125, 10, 100}));
  // 1000 units with one decimal is 100, the maximum itself, which is still accepted. Once the
  // focus is gone it is shown without a decimal.
  e->SetValue(TDecimaal::VanEenheden(1000, 1));
  e->clearFocus();
  EXPECT_EQ(e->text(), "100");
}

TEST(DialoogBoekjaar, TheCarsLabelAndPercentageAndTheInnovationBlock) {
  TSpecificatieVensterToner toner;
  TSpecificatiePrivegebruikAuto auto_(&toner);
  // The financial year runs across New Year, and that is what makes the form count part of a year.
  // Both dates are set before Init2.
  auto_.SetBoekjaarVan(DateTime::fromYmd(2011, 4, 1).value());
  auto_.SetBoekjaarTot(DateTime::fromYmd(2012, 3, 31).value());
  auto_.Init2("", "Privé-voordeel auto onderneming");
  Venster v1([&](TfrmSpecificatieTemplate& d) {
    EXPECT_EQ(d.windowTitle(), "Specificatie en rekenhulp");
    EXPECT_TRUE(kind(d, "lblRegelbeperking")->isVisible());
    EXPECT_EQ(kind<TDecimaalEdit>(d, "Percentage1")->text(), "25");
    EXPECT_FALSE(kind<TOltraCalcEdit>(d, "Forfait1")->Enabled());
    typ(kind(d, "Kenteken1"), "ab12cd");
    kind(d, "Catalogusprijs1")->setFocus();  // leaving the plate formats it
    EXPECT_EQ(kind<QLineEdit>(d, "Kenteken1")->text(), "AB-12-CD");
    typ(kind(d, "Catalogusprijs1"), "30000");
    // 25% of 30000 is 7500; 7500 x 275 / 365 is 5650,68, and the fraction is dropped. The 275 days
    // are 1 April up to and including 31 December 2011.
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "Forfait1")->Value(), 5650);  // 275 of 365 days
    EXPECT_TRUE(kind(d, "lblInvoerfout")->isVisible());  // the withdrawal is still to be entered
  });
  auto_.ToonModaal();
  EXPECT_EQ(v1.getoond, 1);

  TSpecificatieInnovatiebox box(&toner);
  box.Init2("", "Niet in aanmerking te nemen voordeel uit innovatiebox,");
  Venster v2([&](TfrmSpecificatieTemplate& d) {
    EXPECT_EQ(kind<QLabel>(d, "lblBoxdrempel")->text(), "Boxdrempel");
    typ(kind(d, "edtTotVoortbr"), "500");
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtVoortbrDB")->Value(), 500);
    EXPECT_FALSE(d.findChild<QWidget*>("Omschr2"));  // the block adds no rows
    QTest::keyClick(kind(d, "edtTotVoortbr"), Qt::Key_Return);
    EXPECT_TRUE(kind(d, "edtExplVerliezen")->hasFocus());
    typ(kind(d, "edtGenotVoordGrDrempel"), "10000");
    // The 10000 typed here gives 8000 with the 500 above still filled in, and Totaal() returns the
    // same 8000 after closing.
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "NietAanmOctrooi")->Value(), 8000);
    QTest::keyClick(kind(d, "edtGenotVoordGrDrempel"), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  box.ToonModaal();
  EXPECT_EQ(v2.getoond, 1);
  EXPECT_FALSE(box.Geannuleerd());
  EXPECT_EQ(box.Totaal(), 8000);
}

// ---- every variant's question window ------------------------------------------

namespace {

// Stands in for the beep the question window asks for, so the walk through the variants makes no
// sound.
struct StillePiep : IPiep {
  void Piep() override {}
};

// What the first question of each kind shows: its form, or a page of the
// return form. No kind is left without.
enum class Verwacht { Formulier, Pagina };

// EXPECT is used because ASSERT cannot be used in a function that returns a value. A kind without
// a form is reported and the walk goes on.
Verwacht verwacht(TSpecificatie soort) {
  if (SpecificatieFamilie(soort) == TSpecFamilie::Pagina) return Verwacht::Pagina;
  EXPECT_TRUE(TSpecificatieFormulieren::HeeftFormulier(soort)) << soort;
  return Verwacht::Formulier;
}

}  // namespace

// For every variant the question list and its window are built anew, and the icon of the first
// question of each kind is clicked. The counts in geopend run across the variants, so a kind needs
// to occur in only one of them.
TEST(CatalogusWandeling, EveryKindAQuestionCarriesOpensItsFormFromTheIcon) {
  std::map<TSpecificatie, int> geopend;
  for (const AangifteVariant& variant : VragenCatalogus::Instance().Varianten()) {
    FakeAangifteHost host;
    TVraagLijst lijst(&host);
    BouwVragen(lijst, variant.vlaggen);
    StillePiep piep;
    TVragenVenster venster(lijst, &piep);
    TSpecificatieVensterToner toner(&venster);
    TSpecificatieFormulieren formulieren(&toner);
    lijst.SetSpecificatieFormulieren(&formulieren);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));

    // One question per kind is enough: the count() test keeps the first in tree order and passes
    // over later ones.
    std::map<TSpecificatie, TVraag*> eerste;
    for (TVraag* v : lijst.BoomVolgorde())
      if (v->Specificatie() != SPEC_GEEN && !eerste.count(v->Specificatie())) eerste[v->Specificatie()] = v;
    for (auto [soort, v] : eerste) {
      const std::string wat = variant.label.toStdString() + " kind " + std::to_string(soort);
      QLabel* icoon = venster.Rij(v)->SpecificatieIcoon();
      ASSERT_TRUE(icoon) << wat;
      // Kept from before the click, to show that a kind with a page leaves the status alone.
      const TSpecStatus voor = v->SpecificatieStatus();
      const Verwacht w = verwacht(soort);
      Venster dialoog([&](TfrmSpecificatieTemplate& d) {
        QStringList teksten;
        for (QLabel* l : d.findChildren<QLabel*>("lblVraag")) teksten << l->text();
        EXPECT_TRUE(teksten.contains(v->GetVraagStr(0))) << wat;
        // The first cell is fetched by position because its name differs from form to form; an
        // amount is typed only where the form has a Bedrag1.
        typ(d.CelWidget(1, 0), "Toelichting");
        if (QWidget* bedrag = d.findChild<QWidget*>("Bedrag1")) typ(bedrag, "125");
        QTest::mouseClick(kind(d, "btnOpslaan"), Qt::LeftButton);
      });
      // A dedicated form takes an amount (or, without one to enter, its date
      // or its tick) and is closed by its window, which saves.
      EigenVenster eigen([&](TfrmSpecificatieBasis& d) {
        EXPECT_EQ(d.Model().Caption(), d.windowTitle()) << wat;
        if (TOltraCalcEdit* e = EersteInvoer(d)) typ(e, "125");
        else if (d.DatumEdit(0)) d.DatumEdit(0)->SetDate(DateTime::fromYmd(2011, 3, 15).value());
        else if (d.Vinkje(0)) QTest::mouseClick(d.Vinkje(0), Qt::LeftButton, {}, QPoint(4, d.Vinkje(0)->height() / 2));
        else ADD_FAILURE() << wat << ": nothing to enter";
      });
      QTest::mouseClick(icoon, Qt::LeftButton);
      if (w == Verwacht::Formulier) {
        // Both watchers are set before the click, and the sum of one means that exactly one dialog
        // opened, whichever sort it was.
        EXPECT_EQ(dialoog.getoond + eigen.getoond, 1) << wat;
        const TVraag* tekstVraag = soort == SPEC_BTW ? lijst.Vraag(226) : v;  // the payable keeps the VAT text
        EXPECT_FALSE(tekstVraag->SpecificatieAsXmlString().isEmpty()) << wat;
        // FOUT is accepted too: a single value may leave a form incomplete, and closing the window
        // saves it even with an input error.
        EXPECT_TRUE(v->SpecificatieStatus() == SPECSTS_VOL || v->SpecificatieStatus() == SPECSTS_FOUT) << wat;
        // QPixmap has no comparison of its contents, so both are turned into images first.
        EXPECT_EQ(icoon->pixmap().toImage(), SpecificatieAfbeelding(v->SpecificatieIconAfbeelding()).toImage())
            << wat;
        ++geopend[soort];
      } else {
        EXPECT_EQ(dialoog.getoond + eigen.getoond, 0) << wat;
        EXPECT_EQ(v->SpecificatieStatus(), voor) << wat;
      }
    }
  }
  // A kind that was never opened is added by operator[] with a count of zero, so it fails here
  // instead of being passed over.
  for (TSpecificatie lijst : {SPEC_WILLEKEURIGE_AFSCHRIJVING, SPEC_SCHADELOOSSTELLING, SPEC_PRIVE_NATURA,
                              SPEC_VOORZIENING, SPEC_ZEESCHEEPVAART, SPEC_GRONDOVERDRACHT, SPEC_GRONDONTTREKKING,
                              SPEC_HERINVESTERINGSRESERVE})
    EXPECT_GT(geopend[lijst], 0) << lijst;
  // The common kinds are among those the catalogue gives.
  EXPECT_GT(geopend[SPEC_SIMPEL], 0);
  EXPECT_GT(geopend[SPEC_OPTIONEEL], 0);
  EXPECT_GT(geopend[SPEC_ALLEEN_TEKST], 0);
  EXPECT_GT(geopend[SPEC_TEKST_VERPLICHT], 0);
  EXPECT_GT(geopend[SPEC_PRIVEGEBRUIKAUTO], 0);
  EXPECT_GT(geopend[SPEC_PRIVEWONING], 0);
  EXPECT_GT(geopend[SPEC_INNOVATIEBOX], 0);
  for (TSpecificatie eigen : {SPEC_FOR, SPEC_BTW, SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID, SPEC_STAKINGSRESULTAAT,
                              SPEC_ONDERNEMING_GESTAAKT, SPEC_GEBOUWEN, SPEC_AFSCHRIJVING_GEBOUWEN,
                              SPEC_HOUDSTERACTIVITEITEN, SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR})
    EXPECT_GT(geopend[eigen], 0) << eigen;
}
