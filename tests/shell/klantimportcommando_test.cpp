// The import commands of the main window over a real data module: reached by
// handler name, asking first, the open dialog in the tools folder with the
// variant's filter, and the new clients in the window's client table after.
#include <QFile>

#include "mainprogram/shell/hoofdvenster/klantimportcommando.h"
#include "platform/db/table.h"
#include "platform/registry/registry.h"
#include "tests/shell/paginas_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// Sets up an import run without a real open dialog: a replacement chooser notes the folder and
// filter it was called with in gevraagd and hands back antwoord. A test sets antwoord before it
// runs the command; an empty optional stands for a cancelled dialog.
class KlantImportCommando : public paginatest::PaginaFixture {
protected:
  void SetUp() override {
    PaginaFixture::SetUp();
    toolsMap = zelvo::test::freshDir("tools");
    registry::Registry reg(registry::Root::LocalMachine);
    ASSERT_TRUE(reg.openKey(RegKeyGebruiker, true));
    reg.writeString("Tools", toolsMap);
    // The lambda holds this fixture's address, so the earlier chooser is kept in vorige and put
    // back in TearDown.
    vorige = zetImportBestandKiezer([this](QWidget*, const QString& map, const QString& filter) {
      gevraagd << map + " | " + filter;
      return antwoord;
    });
  }
  void TearDown() override {
    zetImportBestandKiezer(vorige);
    PaginaFixture::TearDown();
  }
  // A Kluwer file with one client.
  QString kluwerBestand() {
    QStringList kop, regel;
    // The bound must equal the number of names in the list, as both the header and the empty data
    // row are built by index.
    for (int k = 0; k < 25; ++k) {
      kop << QStringLiteral("ZOEKNAAM,CORRESP_NAAM,GEB_DATUM,ADRES,HUISNUMMER,POSTCODE,WOONPLAATS,TEL_PRIVE,"
                            "TEL_WERK,EMAIL,GESLACHT,BEROEP,EIGEN_KLANTNR,GEHUWD,FISCAAL_PARTNER,"
                            "REK_NR_TERUGGAVE,TEL_MOBIEL,SOORT_BILJET,INSPECTIECODE,TEAM_DOSSIERNR,"
                            "CONTACT_FISCUS,P_NAAM,P_GEBOORTEDATUM,P_SOFINUMMER,P_GESLACHT")
                 .split(',')[k];
      regel << QString();
    }
    // Index 0 is ZOEKNAAM and index 2 GEB_DATUM; the other 23 columns stay empty.
    regel[0] = "Zwart";
    regel[2] = "3-4-1970";
    const QString pad = toolsMap + "/Kluwer.K2H";
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Both lines get a field in front of the 25 columns, "K" in the header and "1" in the data
    // row. The file closes when f goes out of scope, so it is complete before the command reads
    // it.
    f.write(("K;" + kop.join(';') + "\r\n1;" + regel.join(';') + "\r\n").toLatin1());
    return pad;
  }

  QString toolsMap;
  ImportBestandKiezer vorige;
  std::optional<QString> antwoord;
  QStringList gevraagd;
};

TEST_F(KlantImportCommando, TheThreeVariantsAreRegisteredByTheirHandlers) {
  for (const char* h : {"UitElsevier1Click", "UitKluwer1Click", "UitUnit41Click"})
    EXPECT_TRUE(venster->commandos().heeft(h)) << h;
}

TEST_F(KlantImportCommando, ImportsIntoTheClientTableTheWindowShows) {
  antwoord = kluwerBestand();
  ASSERT_EQ(dm().Tbl_BelPlichtige->recordCount(), 2);
  dialogs.answer(ui::Button::Ok);
  EXPECT_TRUE(venster->commandos().voerUit("UitKluwer1Click"));
  EXPECT_EQ(gevraagd, QStringList{toolsMap + " | Tussenbestand Kluwer > Harvelin (*.K2H)"});
  ASSERT_EQ(dialogs.texts().size(), 2);
  EXPECT_TRUE(dialogs.texts()[0].contains("Kluwer.K2H"));
  EXPECT_EQ(dialogs.texts()[1], QString::fromUtf8("Er zijn 1 klanten geïmporteerd."));
  db::Table& t = *dm().Tbl_BelPlichtige;
  EXPECT_EQ(t.recordCount(), 3);
  ASSERT_TRUE(t.locate(QStringLiteral("ZOEKNAAM"), QVariantList{QStringLiteral("Zwart")}));
  // The file's "3-4-1970" is read day first: 3 April, not 4 March.
  EXPECT_EQ(t.fieldByName("GEB_DATUM").asDate().value(), DateTime::fromYmd(1970, 4, 3).value());
}

TEST_F(KlantImportCommando, CancellingTheQuestionOrTheDialogImportsNothing) {
  antwoord = kluwerBestand();
  dialogs.answer(ui::Button::Cancel);
  venster->commandos().voerUit("UitElsevier1Click");
  EXPECT_TRUE(gevraagd.isEmpty());  // no dialog after Cancel

  // Now the question is accepted but the chooser returns no file.
  antwoord.reset();
  dialogs.answer(ui::Button::Ok);
  venster->commandos().voerUit("UitUnit41Click");
  EXPECT_EQ(gevraagd, QStringList{toolsMap + " | Tussenbestand Unit4 > Harvelin (*.U2H)"});
  // The count runs over both commands, so a report after either one would make it 3.
  EXPECT_EQ(dialogs.texts().size(), 2);  // the two questions only
  EXPECT_EQ(dm().Tbl_BelPlichtige->recordCount(), 2);
}

}  // namespace
