// The overview page and its commands on the main window over a real data
// module: the command of every button, menu item and toolbar button through a
// recording loader with a spy on the re-reads, what entering a result field
// does, the headings and colours, the commands with no libraries installed,
// and a real library whose write shows in the recalculated overview.
#include <QTest>
#include <QTemporaryDir>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/ebedit.h"
#include "mainprogram/shell/volmenus/aftrekmenu.h"
#include "mainprogram/shell/schermen/formib.h"
#include "mainprogram/shell/modules/modulecommandos.h"
#include "mainprogram/shell/hoofdvenster/overzichtpagina.h"
#include "tests/shell/overzicht_fixture.h"

namespace zelvo::shell::overzichttest {

// Commands are run by name or through clicks and keys on the page, and the log that the recording
// loader, the spy and the window hook share shows what they set off and in which order. Because
// that log also collects what switching the person or moving the focus causes, tests clear it just
// before the step they measure. Later tests look at the record, focus, colours and headings
// themselves. The last fixture swaps the recording loader for a real one, first over an empty
// folder and then over a test library.
TEST_F(OverzichtFixture, EveryCommandCallsItsLibraryOrWindowAndReReadsInOrder) {
  // The spy logs the letter it gets for a re-read of the totals, so this stands for two rounds of
  // partner then taxpayer, and pb for one round.
  const QStringList pbpb{"P", "B", "P", "B"};
  const QStringList pb{"P", "B"};
  const struct {
    const char* handler;
    QStringList log;
    QString melding;
  } gevallen[] = {
      {"Edit_CbiljetClick",
       QStringList{"Loadmodule SpecialCases.dll GetSpecialCases p1", "Vr_CBiljet", "Alg_Situaties"} + pbpb},
      {"Edit_ArbeidClick", QStringList{"Loadmodule Labour.DLL GetLabour p1", "Bezittingen", "P", "B"} + pbpb},
      {"Edit_WinstClick", QStringList{"Loadmodule Profit.DLL GetProfit p1", "P_TotWinst", "TotWinst"} + pbpb},
      {"Edit_PUClick", QStringList{"Loadmodule Benefits.DLL GetBenefits p1"} + pbpb},
      {"Edit_WoningClick", QStringList{"Loadmodule Dwelling.dll GetDwelling p1"} + pbpb + QStringList{"wis ImportedWoning"}},
      {"Edit_RenteClick", QStringList{"toon Diversen Menu"} + pbpb},
      {"Edit_KOVClick", {}},
      {"Edit_UivClick", QStringList{"toon Uitgaven Inkomensvoorziening ( UIV )"} + pbpb},
      {"Edit_PGAsClick", QStringList{"toon PGA Menu", "Tot_Pga"} + pbpb},
      {"Edit_VerliezenClick", QStringList{"Loadmodule LossOffset.dll GetLossOffset p1"} + pbpb},
      {"Edit_10Click", pb, "Box I kunt u hier in de linker kolom invullen"},
      {"Edit_11Click", {"Loadmodule Shareholding.dll GetShareholding p1", "P", "B", "B", "P"}},
      {"Box3EditClick", QStringList{"Loadmodule Savings.dll GetSavings p1"} + pbpb + QStringList{"wis ImportedBox3"}},
      {"Edit_13Click", pb + QStringList{"toon Overzicht opbouw verschuldigde belasting premie"} + pb},
      {"Edit_14Click", QStringList{"toon Overzicht heffingskortingen"} + pb},
      {"Edit_15Click", {"toon Saldo"}},
      {"Edit_16Click", QStringList{"LoadmoduleMetAlles Assessments.dll GetAssessment p1"} + pbpb},
      {"Edit_17Click", pb + QStringList{"toon Eindsaldo I"} + pb},
      {"EBEdit2Click", QStringList{"toon Eindsaldo II"} + pb},
      {"EBEditZFWClick", QStringList{"LoadmoduleMetAlles HealthCover.dll GetHealthCover p1"} + pb},
      {"CALC_SCHERM_OPT_TOTAALClick", {"SpeedButton3Click"}},
      {"CALC_SCHERM_OPT_PARClick", {"SpeedButton3Click"}},
      {"Label_PartnerClick",
       QStringList{"Loadmodule SpecialCases.dll GetSpecialCases p2", "Vr_CBiljet", "Alg_Situaties"} + pbpb},
      {"Consulent1Click", {"Loadmodule Adviser.dll GetAdviser p1", "Consulent"}},
      {"Alemeneinstellingen1Click", {"Loadmodule Preferences.dll GetPreferences p1"}},
      {"Uitstellijst1Click", {"LoadmoduleUitstel Extensions.dll GetExtensions p1"}},
      {"SpeedButton1Click", {"LoadCalendar Calendar.dll GetCalendar p1"}},
      {"SpeedButtonAantekeningClick", {"Loadmodule ClientNotes.dll GetClientNotes p1"}},
  };
  for (const auto& c : gevallen) {
    SCOPED_TRACE(c.handler);
    // A command can leave the partner current, as the partner label calls its library with p2, so
    // each case starts again from the taxpayer. The log is cleared only after that switch.
    venster->KiesBelastingplichtige();
    opname.clear();
    dialogs.clear();
    // The result says that the name is a known command, not that something happened: Edit_KOVClick
    // succeeds with an empty log.
    EXPECT_TRUE(venster->commandos().voerUit(QLatin1String(c.handler)));
    // The whole list is compared, so an extra, missing or swapped re-read fails as well as a wrong
    // library.
    EXPECT_EQ(opname, c.log);
    EXPECT_EQ(dialogs.texts(), c.melding.isEmpty() ? QStringList() : QStringList{c.melding});
  }
  EXPECT_EQ(venster->Bel_Aangever(), 1);
}

TEST_F(OverzichtFixture, TheTaxBuildUpOpensOnThePartnersTabWhenThePartnerIsCurrent) {
  for (int persoon : {1, 2}) {
    persoon == 1 ? venster->KiesBelastingplichtige() : venster->KiesPartner();
    // No tab has index -1, so the check also fails when the tax build-up window never reaches the
    // hook.
    int tab = -1;
    // This replaces the hook that only notes the title. It refers to tab, which lives for one
    // pass, so each pass installs its own.
    venster->toonEigenVenster = [&tab](QWidget& w) {
      if (auto* ib = qobject_cast<TFrm_IB*>(&w)) tab = ib->PageControl1->currentIndex();
    };
    venster->commandos().voerUit(QStringLiteral("Edit_13Click"));
    // Person 1 belongs to tab 0 and person 2 to tab 1.
    EXPECT_EQ(tab, persoon - 1);
  }
}

TEST_F(OverzichtFixture, ImportedMarksAreClearedOnTheClientRecord) {
  // The mark is set through the same table object the page shows, so the posted value reaches its
  // field on the window.
  db::Table& klant = *dm().Tbl_BelPlichtige;
  klant.edit();
  klant.fieldByName(QStringLiteral("ImportedWoning")).setAsString(QStringLiteral("*"));
  klant.post();
  settle();
  EXPECT_EQ(venster->findChild<TDBEdit*>(QStringLiteral("DBText_ImportedWoning"))->text(), QStringLiteral("*"));
  // The recording loader runs no library here, so it is the command itself that clears the mark,
  // through the spy and on to the real window.
  venster->commandos().voerUit(QStringLiteral("Edit_WoningClick"));
  settle();
  EXPECT_EQ(klant.fieldByName(QStringLiteral("ImportedWoning")).asString(), QString());
  // The clearing has to be posted too; a table left in edit mode would still hold an unsaved
  // change.
  EXPECT_EQ(klant.state(), db::DataSetState::Browse);
  EXPECT_EQ(venster->findChild<TDBEdit*>(QStringLiteral("DBText_ImportedWoning"))->text(), QString());
}

TEST_F(OverzichtFixture, EnteringAResultFieldMovesTheFocusAndRunsWhatItsRowSays) {
  const struct {
    const char* veld;
    // The person before and after differ where a click on the other person's column switches to
    // that person. The own-home, PGA and box rows keep the current one, so the partner's home
    // result with person 1 still calls the library with p1.
    int persoonVoor;
    const char* focus;
    int persoonNa;
    QString eersteStap;  // empty: nothing runs
  } gevallen[] = {
      // The partner's own-home result with the taxpayer current is the taxpayer's command.
      {"CALC_SCHERMWONING_PAR", 1, "Edit_Woning", 1, "Loadmodule Dwelling.dll GetDwelling p1"},
      {"CALC_SCHERMWONING_BPL", 2, "Edit_Woning", 2, "Loadmodule Dwelling.dll GetDwelling p2"},
      {"CALC_SCHERMKOV_BPL", 2, "Edit_Woning", 2, ""},
      {"CALC_SCHERMKOV_PAR", 1, "Edit_Woning", 1, ""},
      {"CALC_SCHERMARBEID_PAR", 1, "Edit_Arbeid", 2, "Loadmodule Labour.DLL GetLabour p2"},
      {"CALC_SCHERMWINST_BPL", 2, "Edit_Winst", 1, "Loadmodule Profit.DLL GetProfit p1"},
      {"CALC_SCHERMDIVERSEN_PAR", 1, "Edit_Rente", 2, "toon Diversen Menu"},
      {"CALC_SCHERMUIV_PAR", 1, "Edit_Uiv", 2, "toon Uitgaven Inkomensvoorziening ( UIV )"},
      {"CALC_EINDSALDOPGA_PAR", 1, "Edit_PGAs", 1, "toon PGA Menu"},
      {"CALC_VI_BOX1_PAR", 1, "Edit_10", 1, ""},
      {"CALC_TOT_BOX3_PAR", 1, "Box3Edit", 1, "Loadmodule Savings.dll GetSavings p1"},
      {"CALC_IB_PVV_SCHERM_PAR", 1, "Edit_13", 2, "P"},
      {"CALC_EINDTOTAAL2_BPL", 2, "EBEdit2", 2, "toon Eindsaldo II"},
  };
  for (const auto& c : gevallen) {
    SCOPED_TRACE(c.veld);
    c.persoonVoor == 1 ? venster->KiesBelastingplichtige() : venster->KiesPartner();
    // None of the rows leads to this button, so the focus has to move in each case. Settling
    // before the log is cleared keeps the effects of this preparation out of it.
    pagina().knop(QStringLiteral("Edit_Cbiljet"))->setFocus();
    settle();
    opname.clear();
    TDBEdit* veld = pagina().resultaat(QLatin1String(c.veld));
    ASSERT_NE(veld, nullptr);
    QTest::mouseClick(veld, Qt::LeftButton);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), pagina().knop(QLatin1String(c.focus)));
    EXPECT_EQ(venster->Bel_Aangever(), c.persoonNa);
    // Only the first step is compared, since the full order is checked by command above. On an
    // empty log value(0) gives an empty string, which matches the rows where nothing runs.
    EXPECT_EQ(opname.value(0), c.eersteStap);
  }
  // Edit_10Click shows a message when run as a command, so this also proves that entering its
  // result field only moves the focus.
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(OverzichtFixture, SixAndAClickOnItsButtonDoNothing) {
  pagina().knop(QStringLiteral("Edit_Arbeid"))->setFocus();
  settle();
  // The key goes to whichever widget has the focus, so the focus must have settled on a button of
  // the page first.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
  QTest::mouseClick(pagina().knop(QStringLiteral("Edit_KOV")), Qt::LeftButton);
  settle();
  EXPECT_TRUE(opname.isEmpty()) << opname.join('|').toStdString();
  EXPECT_TRUE(dialogs.shown().isEmpty());
  // The other digits and Enter on a button run the buttons' commands.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
  settle();
  EXPECT_EQ(opname.value(0), QStringLiteral("Loadmodule Labour.DLL GetLabour p1"));
  opname.clear();
  pagina().knop(QStringLiteral("Edit_11"))->setFocus();
  QTest::keyClick(pagina().knop(QStringLiteral("Edit_11")), Qt::Key_Return);
  settle();
  EXPECT_EQ(opname.value(0), QStringLiteral("Loadmodule Shareholding.dll GetShareholding p1"));
}

TEST_F(OverzichtFixture, AClickOnAnOptimisationTextOpensItWhereverTheFocusIs) {
  pagina().knop(QStringLiteral("Edit_Arbeid"))->setFocus();
  // The focus is set once, before the loop, and the exact comparison demands that one click runs
  // the command a single time.
  for (const char* veld : {"CALC_SCHERM_OPT_TOTAAL", "CALC_SCHERM_OPT_BPL", "CALC_SCHERM_OPT_PAR"}) {
    opname.clear();
    QTest::mouseClick(pagina().resultaat(QLatin1String(veld)), Qt::LeftButton);
    settle();
    EXPECT_EQ(opname, QStringList{"SpeedButton3Click"}) << veld;
  }
}

TEST_F(OverzichtFixture, ButtonsTakeThePersonsColourAndGiveItBackToTheirPanel) {
  EBEdit* links = pagina().knop(QStringLiteral("Edit_Arbeid"));
  EBEdit* rechts = pagina().knop(QStringLiteral("Edit_11"));
  // At rest the left and right buttons have different colours, so a button that took over the
  // wrong one when losing the focus would be noticed.
  EXPECT_EQ(controlColour(links), windowsColour(0x9A6D00));
  EXPECT_EQ(controlColour(rechts), windowsColour(0xC08000));
  EXPECT_EQ(fontColour(links), windowsColour(kKleurWit));
  venster->KiesPartner();
  links->setFocus();
  settle();
  EXPECT_EQ(controlColour(links), windowsColour(kKleurPartner));
  // Switching the person recolours the button that has the focus.
  venster->KiesBelastingplichtige();
  // There is no settling before this check: the recolouring happens within the switch itself,
  // without a focus change.
  EXPECT_EQ(controlColour(links), windowsColour(kKleurBelastingplichtige));
  rechts->setFocus();
  settle();
  // Losing the focus gives the left button its own resting colour back, while the right one takes
  // the current person's colour.
  EXPECT_EQ(controlColour(links), windowsColour(0x9A6D00));
  EXPECT_EQ(controlColour(rechts), windowsColour(kKleurBelastingplichtige));
  links->setFocus();
  settle();
  EXPECT_EQ(controlColour(rechts), windowsColour(0xC08000));
}

TEST_F(OverzichtFixture, ColumnHeadingsFollowTheirColumns) {
  // Headings and fields may have different parents, so their edges are converted to window
  // coordinates before they are compared. The right edge is the first pixel past the widget.
  const auto rechterRand = [](const QWidget* w) { return w->mapTo(w->window(), QPoint(w->width(), 0)).x(); };
  const auto linkerRand = [](const QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).x(); };
  // Two window sizes show that the headings move along with the columns instead of standing at
  // fixed places.
  for (const QSize maat : {QSize(1000, 700), QSize(1400, 800)}) {
    venster->resize(maat);
    settle();
    const TDBEdit* arbeidBpl = pagina().resultaat(QStringLiteral("CALC_SCHERMARBEID_BPL"));
    const TDBEdit* arbeidPar = pagina().resultaat(QStringLiteral("CALC_SCHERMARBEID_PAR"));
    const TDBEdit* box1Bpl = pagina().resultaat(QStringLiteral("CALC_VI_BOX1_BPL"));
    const TDBEdit* box1Par = pagina().resultaat(QStringLiteral("CALC_VI_BOX1_PAR"));
    EXPECT_EQ(pagina().kop(QStringLiteral("Label_KopBpl1"))->text(), QStringLiteral("BEL.PLICHTIGE "));
    EXPECT_EQ(pagina().kop(QStringLiteral("Label_KopBpl2"))->text(), QStringLiteral("BEL.PLICHTIGE  "));
    EXPECT_EQ(rechterRand(pagina().kop(QStringLiteral("Label_KopBpl1"))), rechterRand(arbeidBpl));
    // This heading ends at the left edge of the partner's column plus the width of the taxpayer's
    // column, not at the partner field's own right edge.
    EXPECT_EQ(rechterRand(pagina().kop(QStringLiteral("Label_KopPar1"))), linkerRand(arbeidPar) + arbeidBpl->width());
    EXPECT_EQ(rechterRand(pagina().kop(QStringLiteral("Label_KopBpl2"))), rechterRand(box1Bpl));
    // This heading ends one pixel past its column, unlike the taxpayer's heading beside it.
    EXPECT_EQ(rechterRand(pagina().kop(QStringLiteral("Label_KopPar2"))), rechterRand(box1Par) + 1);
  }
}

// The window with the real loader over a folder without any library.
class ZonderBibliotheken : public paginatest::PaginaFixture {
protected:
  void SetUp() override {
    PaginaFixture::SetUp();
    // The folder is new and empty, so each load fails in the real loader. Setting it comes after
    // the base set-up, which creates the window.
    venster->zetModuleLader(std::make_shared<ModuleLader>(map.path()));
    toonPagina(5);
  }
  // The folder is removed together with the fixture object, so it outlasts the test body and files
  // can be written into it.
  QTemporaryDir map;
};

TEST_F(ZonderBibliotheken, EachCommandReportsItsLibraryAndTheWindowCarriesOn) {
  const auto dll = [](const char* naam) { return QStringLiteral("DLL kan niet geladen worden (%1).").arg(QLatin1String(naam)); };
  const struct {
    const char* handler;
    QStringList meldingen;
  } gevallen[] = {
      {"Edit_CbiljetClick", {dll("SpecialCases.dll")}},
      {"Edit_ArbeidClick", {dll("Labour.DLL")}},
      {"Edit_WinstClick", {dll("Profit.DLL")}},
      {"Edit_PUClick", {dll("Benefits.DLL")}},
      {"Edit_WoningClick", {dll("Dwelling.dll")}},
      {"Edit_VerliezenClick", {dll("LossOffset.dll")}},
      {"Edit_11Click", {dll("Shareholding.dll")}},
      {"Box3EditClick", {dll("Savings.dll")}},
      {"Edit_16Click", {dll("Assessments.dll")}},
      {"EBEditZFWClick", {dll("HealthCover.dll")}},
      {"Label_BelPlClick", {dll("SpecialCases.dll")}},
      {"Consulent1Click", {dll("Adviser.dll")}},
      {"Alemeneinstellingen1Click", {dll("Preferences.dll")}},
      {"Uitstellijst1Click", {dll("Extensions.dll")}},
      {"SpeedButton1Click", {dll("Calendar.dll")}},
      {"SpeedButtonAantekeningClick", {dll("ClientNotes.dll")}},
      {"Investeringsaftrek1Click",
       {"Deze module is alleen van toepassing voor C- en F-biljet.\nInvesteringsaftrek voor Ondernemers gaat via Zelvo OLTRA"}},
  };
  for (const auto& c : gevallen) {
    SCOPED_TRACE(c.handler);
    dialogs.clear();
    // A library that cannot be loaded does not make the command unknown, so the result stays true.
    EXPECT_TRUE(venster->commandos().voerUit(QLatin1String(c.handler)));
    // Exactly one message is expected, so the steps after a failed load may not add their own. The
    // investment deduction stops at its return type check and names no library.
    EXPECT_EQ(dialogs.texts(), c.meldingen);
  }
  // The personal-deductions menu's lines report theirs the same way.
  TFrm_PgA_Menu menu(dm(), venster.get(), [this](const QString& n) { venster->voerModuleCommandoUit(n); });
  // The position in this array is the number of the menu line, so the order must follow the menu.
  const char* pga[] = {"ChildCosts.dll", "ExtraExpenses.dll", "Education.dll", "Donations.dll",
                       "Heritage.dll",   "VentureCapital.dll", "Maintenance.dll", "Deductions.dll"};
  for (int i = 0; i < 8; ++i) {
    dialogs.clear();
    menu.kies(i);
    EXPECT_EQ(dialogs.texts(), QStringList{dll(pga[i])}) << i;
  }
  // A null cursor means that no override, such as a busy cursor, was left behind by the failed
  // loads.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The page still shows the client's figures and takes the next command.
  EXPECT_TRUE(venster->isVisible());
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
}

#ifdef ZELVO_PROEF_WINST_MODULES
// A real profit library writes the client's profit into TotWinst; the command
// re-reads it and the overview shows the recalculated result.
TEST_F(ZonderBibliotheken, ARealLibrarysWriteShowsRecalculatedOnTheOverview) {
  // This replaces the loader over the empty folder with one over the folder given at build time.
  venster->zetModuleLader(std::make_shared<ModuleLader>(QStringLiteral(ZELVO_PROEF_WINST_MODULES)));
  const QString logPad = map.filePath(QStringLiteral("log.txt"));
  // The library receives its database, the profit to write and its log file through the
  // environment, so these must be set before the command runs.
  qputenv("ZELVO_PROEF_DB", db::Session::instance().databaseFile(AliasHuidigJaar).toLocal8Bit());
  qputenv("ZELVO_PROEF_WINST", "12345");
  qputenv("ZELVO_PROEF_LOG", logPad.toLocal8Bit());
  // The field is looked up once and read again after the command, so the same widget has to show
  // the new figure.
  const TDBEdit* winst = venster->overzichtPagina()->resultaat(QStringLiteral("CALC_SCHERMWINST_BPL"));
  EXPECT_EQ(winst->text(), QStringLiteral("0"));
  venster->KiesBelastingplichtige();
  venster->commandos().voerUit(QStringLiteral("Edit_WinstClick"));
  settle();
  // The variables are removed before the first assertion that can end the test early, so they do
  // not leak into later tests.
  qunsetenv("ZELVO_PROEF_DB");
  qunsetenv("ZELVO_PROEF_WINST");
  qunsetenv("ZELVO_PROEF_LOG");
  QFile log(logPad);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  // The log must hold this single line, so the procedure ran once.
  EXPECT_EQ(QString::fromUtf8(log.readAll()), QStringLiteral("GetProfit 1 1\n"));
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
  // First the stored amount is checked in the re-read table, then the recalculated text with its
  // thousands dot on the page.
  EXPECT_EQ(dm().TableTotWinst->fieldByName(QStringLiteral("WINST")).asCurrency().wholeEuros(), 12345);
  EXPECT_EQ(winst->text(), QStringLiteral("12.345"));
}
#endif

}  // namespace zelvo::shell::overzichttest
