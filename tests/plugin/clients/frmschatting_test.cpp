/*
 * Opens the estimate window the way the client list does, through OpenSchatting, with each test
 * passing a function that plays the user. The fixture's list holds one selected company, whose
 * numbers also determine the name of the estimate file. The tests follow typed input through the
 * computation and the checks to that file, and in multi-user work also watch the file's lock. What
 * a save did is judged by the model's changed flag and by reading the file back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "klantenomgeving.h"
#include "plugin/clients/schatting/widgets/frmschatting.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/specifications/forms/widgets/decimaaledit.h"
#include "plugin/specifications/widgets/oltracalcedit.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class FrmSchatting : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    // The fiscal number is given with seven digits on purpose: 1234567 becomes 001234567 in the
    // window's title and in the file name.
    KlantRij* r = lijst.NieuweRij();
    (*r)[KV_NAAM] = "Bouw B.V.";
    (*r)[KV_WOONPLAATS] = "Zwolle";
    (*r)[KV_AANSLAGTYPE] = "VPB";
    (*r)[KV_FISCALE_EENHEID] = "Nee";
    (*r)[KV_FISCAALNR] = "1234567";
    (*r)[KV_VOLGNR] = "1";
    lijst.VoegToeAanGroep(r);
    // OpenSchatting is given only the list, so the client to open is the one selected here.
    lijst.SelecteerKnoop(r->knoop);
    SetSchattingFormulier(&venster);
  }
  void TearDown() override {
    SetSchattingFormulier(nullptr);
    KlantenOmgeving::TearDown();
  }
  // The client list's "VA" with the window shown by `toon`.
  bool open(bool multiUser, std::function<void(TfrmSchatting&)> toon) {
    // The function is stored first and runs when the window would be shown; OpenSchatting returns
    // only after it is done.
    venster.toon = std::move(toon);
    return OpenSchatting(lijst, multiUser);
  }
  TKlantenLijst lijst;
  TSchattingVenster venster;
  QString bestand() { return map + "F001234567V01J11Schatting.XML"; }

  // A text that is not in the list gives index -1, which clears the choice instead of failing.
  static void kies(QComboBox* c, const QString& tekst) { c->setCurrentIndex(c->findText(tekst)); }
  static void typ(QWidget* w, const QString& tekst) {
    // Moving the focus also makes the previous field lose it, and some values are filled in only
    // at that moment.
    w->setFocus();
    QTest::keyClicks(w, tekst);
  }
  // Chooses January up to and including December 2012. Without a period the amount fields stay
  // hidden.
  static void vulPeriode(TfrmSchatting& f) {
    kies(f.cbxBoekjaarVanafVolgendJaar, "2012");
    kies(f.cbxBoekmaandVanafVolgendJaar, "1");
    kies(f.cbxBoekjaarTMVolgendJaar, "2012");
    kies(f.cbxBoekmaandTMVolgendJaar, "12");
  }
};

}  // namespace

// Typed amounts reach the computation as values, whatever the edits show.
TEST_F(FrmSchatting, TypenRekenenOpslaanEnSluiten) {
  // Shows that the function really ran; otherwise all checks inside it could be skipped unnoticed.
  bool getoond = false;
  EXPECT_TRUE(open(false, [&](TfrmSchatting& f) {
    getoond = true;
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.lblTitel1->text(), "001234567 / 1");
    EXPECT_EQ(f.lblTitel2->text(), "Bouw B.V., Zwolle");
    EXPECT_FALSE(f.btnOpslaan->isVisible());
    EXPECT_TRUE(f.btnSluiten->isVisible());
    // The two buttons share one place, so exactly one may be visible: closing without changes,
    // saving with them.
    EXPECT_EQ(f.btnSluiten->pos(), f.btnOpslaan->pos());
    auto* winst = f.edtBedragen[SB_BELASTBARE_WINST];
    EXPECT_FALSE(winst->isVisible());  // no period yet
    vulPeriode(f);
    EXPECT_TRUE(winst->isVisible());
    EXPECT_FALSE(f.edtValutafactorVolgendJaar->isVisible());
    EXPECT_TRUE(f.btnOpslaan->isVisible());
    EXPECT_FALSE(f.btnSluiten->isVisible());

    f.radFuncValVolgendJaarJa->click();
    EXPECT_TRUE(f.edtValutafactorVolgendJaar->isVisible());
    typ(winst, "100000");
    typ(f.edtBedragen[SB_TE_VERREKENEN_VERLIEZEN], "1000");
    f.edtValCodeVolgendJaar->setFocus();
    f.edtValCodeVolgendJaar->selectAll();
    QTest::keyClicks(f.edtValCodeVolgendJaar, "usd");
    typ(f.edtGemKoersBoekjaarVolgendJaar, "0,29");  // leaving the code fills the factor
    EXPECT_EQ(f.edtValutafactorVolgendJaar->text(), "1");
    EXPECT_EQ(winst->text(), " 100.000");
    // 100000 less 1000 of losses is 99000, and 99000 times the rate 0,29 is 28710.
    EXPECT_EQ(f.edtBedragen[SB_BELASTBAAR_BEDRAG]->Value(), 99000);
    EXPECT_EQ(f.edtBedragen[SB_BELASTBARE_GRONDSLAG]->Value(), 28710);
    EXPECT_EQ(f.lblValCodes[0]->text(), "usd");

    f.btnOpslaan->click();
    // Saving clears the changed flag and brings the close button back, but leaves the window open.
    EXPECT_FALSE(f.Model().Gewijzigd());
    EXPECT_TRUE(f.btnSluiten->isVisible());
    f.btnSluiten->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }));
  EXPECT_TRUE(getoond);
  EXPECT_TRUE(lees(bestand()).contains(" <BELASTBARE_GRONDSLAG_2012>28710</BELASTBARE_GRONDSLAG_2012>\r\n"));
  EXPECT_TRUE(lees(bestand()).contains(" <VALUTA_CODE_2012>usd</VALUTA_CODE_2012>\r\n"));  // as typed
}

TEST_F(FrmSchatting, ControlesHoudenOpenEnAnnuleren) {
  open(false, [&](TfrmSchatting& f) {
    vulPeriode(f);
    // January 2012 up to and including January 2014 is 25 months, above the limit of 23.
    kies(f.cbxBoekmaandTMVolgendJaar, "1");
    kies(f.cbxBoekjaarTMVolgendJaar, "2014");  // 25 months
    // A negative profit with losses to set off breaks a second rule; one save reports both.
    typ(f.edtBedragen[SB_BELASTBARE_WINST], "-100");
    typ(f.edtBedragen[SB_TE_VERREKENEN_VERLIEZEN], "5");
    f.btnOpslaan->click();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Boekjaar mag niet langer zijn dan 23 maanden",
                           "Te verrekenen verliezen moet 0 zijn als de belastbare winst negatief is."}));
    EXPECT_TRUE(f.Model().Gewijzigd());
    // Esc with changes asks first; "Nee" keeps the window and the changes.
    dialogs.answerChoice("Nee");
    f.reject();
    // The changed flag counts here, because result 0 alone would also fit a window that was
    // rejected.
    EXPECT_TRUE(f.Model().Gewijzigd());
    EXPECT_EQ(f.result(), 0);
    dialogs.answerChoice("Ja");
    f.btnAnnuleren->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
  });
  // This is what the fixture reads for a file that does not exist: neither the refused save nor
  // the cancelling wrote one.
  EXPECT_EQ(lees(bestand()), "<ontbreekt>");
}

TEST_F(FrmSchatting, PrintenEnLaadFout) {
  schrijf(bestand(), regels({"<HARVELIN_OLTRA_SCHATTING>", " <VERSIE>3</VERSIE>"}));
  // The version is refused while loading, so the window must not appear and the function fails the
  // test if it runs.
  EXPECT_FALSE(open(false, [](TfrmSchatting&) { ADD_FAILURE() << "getoond"; }));
  ASSERT_EQ(dialogs.shown().size(), 1);  // the list window says it
  EXPECT_EQ(dialogs.shown()[0].text,
            "Fout tijdens voorbereiding of uitvoering van de schatting: \r\nOnverwachte bestandsversie bij VA: versie 3");

  // Without the refused file the next window starts from an empty estimate.
  QFile::remove(bestand());
  dialogs.clear();
  open(false, [&](TfrmSchatting& f) {
    dialogs.answerChoice("OK");  // the printer set-up
    f.btnPrintenClick();
  });
  // An empty estimate still gives a document, with this sentence in it, and a preview.
  EXPECT_TRUE(lees(map + "U001234567V01J11SCHATTING.rtf").contains("Er is niets te printen."));
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_EQ(dialogs.shown()[1].caption, "SCHATTING11");  // the preview
}

// In multi-user work the window holds the file's lock while it is open and
// saves only while it does.
TEST_F(FrmSchatting, MultiUserSlot) {
  EXPECT_TRUE(open(true, [&](TfrmSchatting& f) {
    EXPECT_TRUE(HoudtSlot(bestand()));
    vulPeriode(f);
    // With the lock in hand the save succeeds and puts month 12 in the file.
    f.btnOpslaanClick();
    EXPECT_FALSE(f.Model().Gewijzigd());
    VerwijderSlot(bestand());  // a reset by hand meanwhile
    // A new change is needed, so that the second save has something to write and to lose.
    kies(f.cbxBoekmaandTMVolgendJaar, "6");
    f.btnOpslaan->click();  // refused, and said so
    EXPECT_TRUE(f.Model().Gewijzigd());
    dialogs.answerChoice("Ja");
    f.btnAnnulerenClick();
  }));
  EXPECT_FALSE(SlotHouderVan(bestand()).has_value());
  // The refused save, the cancel question, and at closing the lock that is no longer there to give back.
  ASSERT_EQ(dialogs.texts().size(), 3);
  EXPECT_TRUE(dialogs.texts()[2].startsWith("Kon het schattingbestand (")) << dialogs.texts()[2].toStdString();
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Fout: btnOpslaanClick\nHet schattingbestand (")) << dialogs.texts()[0].toStdString();
  // The file still has month 12 from the first save; the 6 chosen after the lock was lost never
  // reached it.
  EXPECT_TRUE(lees(bestand()).contains("<BOEKMAAND_TM_2012>12</BOEKMAAND_TM_2012>"));
}
