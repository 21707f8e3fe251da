// Dissolving a fiscal unity through the client list window: the dialog's
// grid, a failed check that keeps it open, and the dissolving itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>

#include "klantenomgeving.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/clients/klantenlijst/widgets/frmklanten.h"
#include "plugin/clients/klantenlijst/widgets/frmontbindingfe.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Stands in for the return form and notes the file names of returns opened as a former part of a
// unity. Other calls leave no trace in the list.
class Stil : public IAangifteFormulier {
public:
  bool Toon(const AangifteOpdracht& o, qint64&) override {
    if (o.voorheenOnderdeelVanFE) stil << QFileInfo(o.aangifteBestandsnaam).fileName();
    return false;
  }
  QStringList stil;
};

class FrmOntbindingFETest : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    schrijf(map + "Klanten11.xml", zelvo::test::FEKlantenlijst());
    instellingen.Laad();
    // The form is a fixture member, so it outlives the test body; TearDown unregisters it before
    // it is destroyed.
    SetAangifteFormulier(&formulier);
  }
  void TearDown() override {
    // The callback registered in the test refers to its local variables, so it must not outlive
    // the test.
    TfrmKlanten::SetOntbindingVenster(nullptr);
    SetAangifteFormulier(nullptr);
    KlantenOmgeving::TearDown();
  }
  TInstellingen instellingen;
  Stil formulier;
};

}  // namespace

TEST_F(FrmOntbindingFETest, TheWindowDissolvesTheUnityItsDialogChecked) {
  // Each file holds just a word for its owner, so after the dissolving the contents tell which
  // file ended up under which name.
  schrijf(AangifteBestandVan(123456782, 1), "eenheid");
  schrijf(AangifteBestandVan(123456782, 2), "moeder");
  schrijf(AangifteBestandVan(111222333, 3), "dochter");
  TfrmKlanten venster(instellingen);
  venster.Init();
  // The settings are in multi-user mode, so the list must be locked before it can be changed.
  venster.actLockExecute();
  venster.SelecteerKlant(123456782, 2);
  // A member of the unity cannot be dissolved, only the row of the unity itself, selected next.
  EXPECT_FALSE(venster.Actie(TActie::FiscaleEenheidWordtLosseAangifte)->isEnabled());
  venster.SelecteerKlant(123456782, 1);
  QAction* ontbind = venster.Actie(TActie::FiscaleEenheidWordtLosseAangifte);
  EXPECT_TRUE(ontbind->isVisible());
  ASSERT_TRUE(ontbind->isEnabled());
  EXPECT_FALSE(venster.Actie(TActie::LosseAangifteWordtFiscaleEenheid)->isEnabled());
  EXPECT_FALSE(venster.Actie(TActie::ImpactAnalyse)->isVisible());

  // Plays the user in the dialog. The value it returns counts as the dialog's result, so the
  // window goes on only after the accepted second try.
  TfrmKlanten::SetOntbindingVenster([&](TfrmOntbindingFE& form) {
    EXPECT_EQ(form.windowTitle(), "Ontbinding fiscale eenheid");
    QTableWidget* grid = form.grdOnderdelen;
    EXPECT_EQ(grid->horizontalHeaderItem(4)->text(), "Naar fisc.nr");
    EXPECT_EQ(grid->columnWidth(0), 160);
    EXPECT_TRUE(form.btnOntbinden->isEnabled());
    EXPECT_EQ(grid->rowCount(), 3);
    QStringList rijen;
    for (int r = 0; r < grid->rowCount(); ++r) {
      QStringList cellen;
      // Name, place, current fiscal number, sequence number and target number, joined to compare a
      // whole row at once.
      for (int k = 0; k < 5; ++k) cellen << grid->item(r, k)->text();
      rijen << cellen.join('|');
      EXPECT_EQ(bool(grid->item(r, 3)->flags() & Qt::ItemIsEditable), false);
      // Only the target number can be edited; the sequence number beside it is fixed.
      EXPECT_EQ(bool(grid->item(r, 4)->flags() & Qt::ItemIsEditable), true);
    }
    EXPECT_EQ(rijen, (QStringList{"Eenheid A|Apeldoorn|123456782|1|123456782", "Moeder A|Arnhem|123456782|2|123456782",
                                  "Dochter C|Culemborg|111222333|3|111222333"}));
    // Another client's number: refused, the dialog stays open.
    grid->item(0, 4)->setText("");
    // The leading blank is deliberate: the cell reads 100000009 after the check, so the input is
    // trimmed and written back.
    grid->item(2, 4)->setText(" 100000009");
    dialogs.answerChoice("Verder");
    form.btnOntbindenClick();
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(dialogs.texts().last(), "Het fiscale nr 100000009 met volgnr 1 komt al voor.");
    EXPECT_EQ(grid->item(2, 4)->text(), "100000009");
    grid->item(2, 4)->setText("111222333");
    // Each attempt asks its own question, so the answer is queued again for the second click.
    dialogs.answerChoice("Verder");
    form.btnOntbindenClick();
    return form.result();
  });
  ontbind->trigger();

  EXPECT_EQ(dialogs.texts().last(), "Ontbinding voltooid.");
  // The mother moves from sequence number 2 to 1 and takes the place of the unity's own file,
  // whose contents are gone. The daughter likewise goes from 3 to 1 under her own fiscal number.
  EXPECT_EQ(lees(AangifteBestandVan(123456782, 1)), "moeder");
  EXPECT_EQ(lees(AangifteBestandVan(111222333, 1)), "dochter");
  EXPECT_FALSE(QFileInfo::exists(AangifteBestandVan(123456782, 2)));
  // Both separated returns pass through the form once, the daughter's first.
  EXPECT_EQ(formulier.stil, (QStringList{"F111222333V01J11AangifteEnOpgaaf.XML", "F123456782V01J11AangifteEnOpgaaf.XML"}));
  const QAbstractItemModel* boom = venster.trvKlanten->model();
  // The first group has lost its unity, and all three remaining rows hang directly under the
  // second.
  EXPECT_EQ(boom->rowCount(boom->index(0, 0)), 0);
  EXPECT_EQ(boom->rowCount(boom->index(1, 0)), 3);
  EXPECT_EQ(venster.Lijst().AantalRijen(), 3);
  // Dissolving uses the lock that was already held and leaves it with the window.
  EXPECT_TRUE(venster.FLocked());
  // Of the files' locks only the list's is left, which the window holds.
  EXPECT_EQ(QDir(map).entryList({"*.lock"}, QDir::Files), QStringList{"Klanten11.xml.lock"});
  EXPECT_TRUE(dialogs.unexpected().isEmpty());
}
