// The participations and subsidiary-leaving frames in their widget
// offscreen: the checks on leaving a fiscal number or a country code with a
// scripted picker and dialogs, the focus given back once, the instruction
// under the title, and 5b and 5c excluding each other.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "framevenster.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/specifications/frames/fraontvdoma.h"
#include "plugin/specifications/frames/fraspecdeeln.h"
#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"
#include "plugin/specifications/widgets/oltracalcedit.h"

using namespace zelvo;
using namespace zelvo::oltra;
using specifications::TOltraCalcEdit;

namespace {

// Leaving the focused control for `naam`, until the focus settles on
// `verwacht` (`naam` when none) and what was scheduled on the way has run.
template <class Model>
class LaatVenster : public FrameVenster<Model> {
protected:
  LaatVenster() { dialogs.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); }; }
  void naar(const QString& naam, QWidget* verwacht = nullptr) {
    this->kind(naam)->setFocus(Qt::TabFocusReason);
    QWidget* doel = verwacht ? verwacht : this->kind(naam);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == doel; }));
    QApplication::processEvents();
  }

  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
};

using DeelnemingenVenster = LaatVenster<TfraSpecDeeln>;

TEST_F(DeelnemingenVenster, AnUnknownCountryCodeOpensThePickerWhoseChoiceReplacesIt) {
  QStringList geweigerd;
  std::optional<QString> keuze = QStringLiteral("BEL");
  model.SetLandcodeKiezer([&](const QString& code) {
    geweigerd << code;
    return keuze;
  });
  EXPECT_EQ(kind<QLabel>("DeelnemingenInvoeraanwijzingPanel")->text(),
            "Bij een fiscale eenheid hier niet de dochtermaatschappijen vermelden.\nVoor de aangifte worden deze niet "
            "als deelneming, maar als 'gevoegde dochters' beschouwd.");
  typ("edtVestLandDeeln_1", "nld");
  naar("edtVestPlaatsDeeln_1");
  // Entering an edit selects its text; typing replaces it.
  typ("edtVestLandDeeln_1", "X");
  naar("edtVestPlaatsDeeln_1");
  EXPECT_EQ(kind<QLineEdit>("edtVestLandDeeln_1")->text(), "BEL");
  EXPECT_EQ(model.Control(1, "edtVestLandDeeln").tekst, "BEL");
  EXPECT_TRUE(dialogs.texts().isEmpty());
  // Closing the picker empties the code, tells so, and keeps the focus there.
  keuze.reset();
  kind<QLineEdit>("edtVestLandDeeln_1")->clear();
  typ("edtVestLandDeeln_1", "QQ");
  naar("edtVestPlaatsDeeln_1", kind("edtVestLandDeeln_1"));
  EXPECT_EQ(kind<QLineEdit>("edtVestLandDeeln_1")->text(), "");
  EXPECT_EQ(dialogs.texts(), QStringList{"Ongeldige landcode"});
  EXPECT_EQ(geweigerd, QStringList({"X", "QQ"}));
}

TEST_F(DeelnemingenVenster, AFiscalNumberWithALetterShowsTheChecksTextAndKeepsTheFocus) {
  typ("edtFiNrDeeln_1", "12345678A");
  naar("edtNaamDeeln_1", kind("edtFiNrDeeln_1"));
  EXPECT_EQ(dialogs.texts(), QStringList{"Het opgegeven fiscaal nummer bevat andere tekens dan cijfers: 12345678A"});
  EXPECT_EQ(kind<QLineEdit>("edtFiNrDeeln_1")->text(), "12345678A");
  EXPECT_EQ(model.ActieveCaption(), "lbl1b");
}

TEST_F(DeelnemingenVenster, TwoRefusedControlsNeverThrowTheFocusBackAndForth) {
  model.SetLandcodeKiezer([](const QString&) { return std::optional<QString>(); });
  // A refused fiscal number in column 1 and a refused code in column 2.
  model.TypTekst("edtNaamDeeln_1", "A");
  model.TypTekst("edtVestLandDeeln_2", "QQ");
  typ("edtFiNrDeeln_1", "123456789");
  naar("edtVestLandDeeln_2", kind("edtFiNrDeeln_1"));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), kind("edtFiNrDeeln_1"));
  EXPECT_EQ(dialogs.texts(), QStringList{"Het opgegeven fiscaal nummer is niet geldig."});
  // The code passed by was not checked; it is when it is left itself.
  EXPECT_EQ(model.Control(2, "edtVestLandDeeln").tekst, "QQ");
}

using OntvoegingVenster = LaatVenster<TfraOntvDoMa>;

TEST_F(OntvoegingVenster, Leaving5bWhile5cHoldsAnAmountClears5c) {
  EXPECT_FALSE(kind("edtVermBestOntv_1")->isVisibleTo(kind("pnlAntwoorden_1")));
  QTest::mouseClick(kind("rgpToepArt15ai_1")->findChildren<QAbstractButton*>().at(0), Qt::LeftButton);
  QTest::mouseClick(kind("rgpArt15aiBezitOvern_1")->findChildren<QAbstractButton*>().at(0), Qt::LeftButton);
  ASSERT_TRUE(kind("edtVermBestOntv_1")->isVisible());
  EXPECT_FALSE(kind("rgpVormHerinvRes_1")->isVisible());
  typ("edtWaardVermBestTegenb_1", "800");
  typ("edtBoekwaardeVermBestOntv_1", "300");
  typ("edtVermBestOntv_1", "1000");
  naar("edtBoekwaardeVermBestOntv_1");
  EXPECT_EQ(kind<TOltraCalcEdit>("edtWaardVermBestTegenb_1")->Value(), 0);
  EXPECT_EQ(kind<TOltraCalcEdit>("edtWinstFEOverdr_1")->Value(), 700);
  EXPECT_EQ(dialogs.texts(), QStringList{"5b OF 5c invullen"});
}

}  // namespace
