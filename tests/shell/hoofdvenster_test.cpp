// The main window's life: creation, first show, the screen-size menu, the
// display change and the close.
#include <gtest/gtest.h>

#include <QTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QPushButton>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbdir.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "platform/registry/registry.h"
#include "tests/shell/hoofdvenster_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;
using registry::Registry;
using registry::Root;
using ui::Button;
using ui::DialogKind;

namespace {

const QString kWindowInfo = RegKeyGebruiker + "WindowInfo";

// ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a failure
// here ends the helper but not the test that called it. The memory store starts empty; passing
// true lets openKey create the key.
void schrijfInteger(Root root, const QString& key, const QString& name, int value) {
  Registry reg(root);
  ASSERT_TRUE(reg.openKey(key, true));
  reg.writeInteger(name, value);
}

// -999 stands for a value that is absent, so a comparison with an expected measure fails instead
// of passing on a default.
int leesInteger(const QString& name) {
  Registry reg(Root::CurrentUser);
  EXPECT_TRUE(reg.openKeyReadOnly(kWindowInfo));
  return reg.valueExists(name) ? reg.readInteger(name) : -999;
}

class Hoofdvenster : public hoofdtest::HoofdFixture {};

}  // namespace

TEST_F(Hoofdvenster, CreationBuildsTheNamedPagesAndPreparesTheSession) {
  TFrm_Hoofd venster(diensten);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
  EXPECT_FALSE(Application::terminateRequested());
  EXPECT_EQ(venster.objectName(), "Frm_Hoofd");
  EXPECT_EQ(venster.windowTitle(), "Harvelin Zelvo IB 2011, versie Definitieve Aangifte ");
  EXPECT_EQ(Application::title(), "Zelvo IB 2011");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

  QTabWidget* pages = venster.findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->tabPosition(), QTabWidget::South);
  // The three arrays run in step with the tab index, so a page inserted or moved needs the same
  // change in each. The leading spaces belong to the captions.
  const char* names[] = {"TabSheet_BelastingPlichtige", "TabSheet_Partner", "TabSht_Kinderen",
                         "TabSheet_Diversen", "TabSheet_Vragen", "TabSheet_HoofdMenu"};
  const char* captions[] = {" Belastingpl.", " Partner", " Kinderen", "Premieplicht", "Vragen", " Hoofdmenu"};
  const char* bars[] = {"StatusBar_Belpl", "StatusBar_Partner", "StatusBar_Kinderen",
                        "StatusBar_Hoofd_Diversen", "StatusBar_Vragen", "StatusBar_Menu"};
  ASSERT_EQ(pages->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    EXPECT_EQ(pages->tabText(i), captions[i]);
    auto* bar = pages->widget(i)->findChild<StatusPanelBar*>(bars[i]);
    ASSERT_NE(bar, nullptr) << bars[i];
    EXPECT_EQ(bar->panelCount(), 4);
  }
  for (const char* panel : {"Panel_Belpl", "Panel_Partner", "Panel_Diversen", "Panel_Vragen", "Panel_Overzicht1",
                            "Panel_Overzicht2"}) {
    QWidget* w = venster.findChild<QWidget*>(panel);
    ASSERT_NE(w, nullptr) << panel;
    // The constant in the trailing note has its bytes in the order blue, green, red: 9D is the
    // blue, 6A the green and 00 the red, which QColor takes the other way round.
    EXPECT_EQ(controlColour(w), QColor(0x00, 0x6A, 0x9D)) << panel;  // $9D6A00
  }
  EXPECT_NE(venster.findChild<QWidget*>("SpeedButton10"), nullptr);
  EXPECT_EQ(venster.SpeedButton10->toolTip(), "Afsluiten programma");
  EXPECT_EQ(venster.Afsluiten1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
  EXPECT_EQ(venster.Belastigplichtige1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));

  EXPECT_EQ(venster.minimumSize(), QSize(640, 460));
  EXPECT_EQ(venster.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));  // a larger screen is filled
  EXPECT_EQ(aliasVragen, QStringList{"ZELVO11"});
  EXPECT_EQ(mapVragen, 0);
  EXPECT_EQ(programmaStaat().netwerkMap, databaseMap);
  EXPECT_EQ(programmaStaat().priveMap, appData + "/Zelvo/Z2011/Temp");
  EXPECT_TRUE(QDir(appData + "/Zelvo/Z2011/Temp").exists());
  EXPECT_FALSE(venster.LaptopMenuItem->isEnabled());
}

TEST_F(Hoofdvenster, UpdaterRunningOrTooFewColoursWarnAndEndTheProgramAfterCreation) {
  struct Case {
    bool updater;
    int depth;
    DialogKind kind;
    QString text;
  } cases[] = {
      {true, 24, DialogKind::Warning,
       "U kunt Zelvo niet gebruiken als Liveupdate uitgevoerd wordt \nProgramma wordt afgesloten"},
      {false, 8, DialogKind::Error,
       "Aantal kleuren van scherm moet minimaal\nop \"hoge kleuren staan (16k)\" \n"
       "Ga naar Configuratiescherm / Beeldscherm en stel min 16.000 kleuren in"},
  };
  for (const Case& c : cases) {
    Application::resetTerminate();
    dialogs.clear();
    Registry reg(Root::LocalMachine);
    ASSERT_TRUE(reg.openKey(RegKeyGebruiker, true));
    // Written in both cases because the store lasts for the whole test: without the false in the
    // second pass, the true of the first would still be there and bring up the updater warning
    // again.
    reg.writeBool("LiveUpdateRunning", c.updater);
    kleurDiepte = c.depth;
    TFrm_Hoofd venster(diensten);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, c.kind);
    EXPECT_EQ(dialogs.shown()[0].text, c.text);
    EXPECT_TRUE(Application::terminateRequested());
    // The remaining steps still ran.
    EXPECT_EQ(venster.windowTitle(), HoofdvensterTitel);
  }
}

TEST_F(Hoofdvenster, NoAliasFolderAsksThroughTheFolderDialog) {
  struct Case {
    QString chosen;
    QStringList texts;
    QStringList aliases;
  } cases[] = {
      // A "database" folder: the alias is made again and the program ends to restart on it.
      {databaseMap,
       {"Zelvo is opnieuw geconfigureerd\nZelvo wordt nu afgesloten, wacht enkele seconden en start Zelvo opnieuw"},
       {"ZELVO11=" + databaseMap}},
      // Nothing chosen: the program ends, and the session has no folder.
      {"", {"U heeft geen directoy opgegeven\nZelvo wordt afgesloten", "Netfiledir niet gevonden"}, {}},
  };
  // Replaces the fixture's lambda, so an empty folder comes back as if the alias did not exist,
  // and aliasVragen is no longer filled.
  diensten.aliasMap = [](const QString&) { return QString(); };
  for (const Case& c : cases) {
    Application::resetTerminate();
    dialogs.clear();
    aliassen.clear();
    // Goes through AskDatabaseFolder and not the counting stub: the last argument gets the dialog,
    // fills in the folder and presses BitBtn1. The captures are references, among them this pass's
    // c, so the lambda is good only within the pass; the next pass assigns a new one.
    diensten.vraagDatabaseMap = [&](QWidget* splash) {
      return AskDatabaseFolder(splash, diensten.maakAlias, [&](TFrm_DatabaseDir& dialog) {
        dialog.setFolder(c.chosen);
        dialog.BitBtn1->click();
      });
    };
    TFrm_Hoofd venster(diensten);
    EXPECT_EQ(dialogs.texts(), c.texts);
    EXPECT_EQ(aliassen, c.aliases);
    EXPECT_EQ(programmaStaat().netwerkMap, c.chosen);
    EXPECT_TRUE(Application::terminateRequested());
  }
}

TEST_F(Hoofdvenster, LaptopExchangeOnlyWithTheProgramBesideIt) {
  {
    TFrm_Hoofd venster(diensten);
    EXPECT_FALSE(venster.LaptopMenuItem->isEnabled());
  }
  // Creating the file is enough: nothing is written to it, so the item depends on the file's
  // presence and not its contents.
  QFile file(programMap + "/LaptopSync.exe");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  TFrm_Hoofd venster(diensten);
  EXPECT_TRUE(venster.LaptopMenuItem->isEnabled());
  venster.LaptopMenuItem->trigger();
  EXPECT_EQ(dialogs.texts(), QStringList{"U dient het icoon DevivEruvadizidoz op de Desktop gebruiken."});
}

TEST_F(Hoofdvenster, ACreationStepThatFailsStopsTheCreationWithItsMessage) {
  Registry reg(Root::LocalMachine);
  ASSERT_TRUE(reg.openKey(RegKeyGebruiker, true));
  // A text where a Boolean is read makes the read fail, which is the failing step this test needs.
  reg.writeString("LiveUpdateRunning", "ja");  // not a Boolean
  TFrm_Hoofd venster(diensten);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Warning);
  EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Fout: Formcreate\n")) << dialogs.shown()[0].text.toStdString();
  EXPECT_TRUE(venster.windowTitle().isEmpty());  // step 7 never ran
  EXPECT_TRUE(aliasVragen.isEmpty());
}

TEST_F(Hoofdvenster, FirstShowWithoutStoredGeometryCoversTheScreen) {
  auto* splash = new QWidget;
  // The test has no delete for the splash: the first show destroys it. QPointer turns null when
  // its object is deleted, so it can be checked afterwards without touching a dangling pointer.
  QPointer<QWidget> splashRef(splash);
  TFrm_Hoofd venster(diensten, splash);
  venster.show();
  EXPECT_TRUE(venster.getoond());
  EXPECT_TRUE(splashRef.isNull());
  EXPECT_EQ(venster.PageControl1->currentIndex(), 0);
  EXPECT_TRUE(venster.Belastigplichtige1->isChecked());
  EXPECT_EQ(venster.StatusBar_Belpl->panelText(3), "Versie: 8 augustus 2013");
  EXPECT_EQ(venster.buitenmaten(), QRect(0, 0, 800, 600));
  EXPECT_EQ(venster.tabHoogte(), 30);
  EXPECT_EQ(venster.tabBreedteNu(), 130);  // (800 - 17 x 1) div 6
  EXPECT_TRUE(venster.PageControl1->tabBar()->styleSheet().contains("height: 30px"));
  EXPECT_TRUE(venster.PageControl1->tabBar()->styleSheet().contains("width: 130px"));
  EXPECT_EQ(programmaStaat().printerBijStart, -1);
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Hoofdvenster, FirstShowAppliesTheStoredGeometry) {
  schrijfInteger(Root::CurrentUser, kWindowInfo, "Left", 10);
  schrijfInteger(Root::CurrentUser, kWindowInfo, "Top", 20);
  schrijfInteger(Root::CurrentUser, kWindowInfo, "Width", 700);
  schrijfInteger(Root::CurrentUser, kWindowInfo, "Height", 500);
  schrijfInteger(Root::CurrentUser, kWindowInfo, "TabHeight", 24);
  schrijfInteger(Root::CurrentUser, RegKeyGebruiker + "\\PrinterInfo", "Biljetten", 3);
  TFrm_Hoofd venster(diensten);
  venster.show();
  EXPECT_EQ(venster.buitenmaten(), QRect(10, 20, 700, 500));
  EXPECT_EQ(venster.tabHoogte(), 24);
  // The tab width follows the stored window width and not the screen: 700 gives 113 here, where
  // the screen's 800 would give 130.
  EXPECT_EQ(venster.tabBreedteNu(), 113);  // (700 - 17) div 6 = 683 div 6
  EXPECT_EQ(programmaStaat().printers.Biljetten, 3);
}

// The refused height leaves what comes after it undone: the stored printer number 3 is not read,
// the tab width is still 0 and getoond() stays false. The height itself keeps the 30 that also
// applies when nothing is stored.
TEST_F(Hoofdvenster, TabHeightOutOfRangeStopsTheFirstShow) {
  schrijfInteger(Root::CurrentUser, kWindowInfo, "TabHeight", 40000);
  schrijfInteger(Root::CurrentUser, RegKeyGebruiker + "\\PrinterInfo", "Biljetten", 3);
  TFrm_Hoofd venster(diensten);
  venster.show();
  EXPECT_EQ(dialogs.texts(), QStringList{"Fout: Form Show\nRange check error"});
  EXPECT_FALSE(venster.getoond());
  EXPECT_EQ(programmaStaat().printers.Biljetten, -1);  // step 6 never ran
  EXPECT_EQ(venster.tabBreedteNu(), 0);
  EXPECT_EQ(venster.tabHoogte(), 30);
}

TEST_F(Hoofdvenster, CancellingTheCloseRequestKeepsEverything) {
  TFrm_Hoofd venster(diensten);
  hoofdtest::NepGegevens gegevens(&log);
  venster.setGegevensmodule(&gegevens);
  venster.show();
  dialogs.answer(Button::Cancel);
  EXPECT_FALSE(venster.close());
  EXPECT_TRUE(venster.isVisible());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Information);
  EXPECT_EQ(dialogs.shown()[0].text, "Wilt u het programma afsluiten ?");
  EXPECT_EQ(dialogs.shown()[0].buttons, Button::Ok | Button::Cancel);
  EXPECT_TRUE(log.isEmpty());
  // The key does not exist at all, which shows that neither the first show nor the cancelled close
  // writes the geometry.
  EXPECT_FALSE(Registry(Root::CurrentUser).keyExists(kWindowInfo));
}

TEST_F(Hoofdvenster, ConfirmedClosePostsShowsTheHintClosesTablesAndSavesTheGeometry) {
  TFrm_Hoofd venster(diensten);
  hoofdtest::NepGegevens gegevens(&log);
  venster.setGegevensmodule(&gegevens);
  venster.show();
  // Four different numbers, all unlike the full-screen 0, 0, 800, 600, so a mixed-up or unsaved
  // value shows in the registry checks below.
  venster.zetBuitenmaten(QRect(30, 40, 720, 540));

  QString hintText;
  int hintMaxWidth = 0;
  // The hint comes and goes while close() is still running, so it can be seen only from a timer
  // that fires inside that call. The fixture sets sluitHintMs to 30, and the look at 5 ms falls
  // within that.
  QTimer::singleShot(5, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "SluitHint" && w->isVisible()) {
        hintText = static_cast<QLabel*>(w)->text();
        hintMaxWidth = w->maximumWidth();
        log << "hint";
      }
  });
  dialogs.answer(Button::Ok);
  EXPECT_TRUE(venster.close());
  EXPECT_FALSE(venster.isVisible());
  // The order matters: edits are posted before the hint holds things up, and the tables close only
  // after it.
  EXPECT_EQ(log, (QStringList{"PostTabellen", "hint", "PostAndCloseTables"}));
  EXPECT_EQ(hintText,
            "Maak iedere dag een backup !\nDit kan via het icoon Zelvo Backup.\n"
            "U kunt ook uw Database veilig bij ons parkeren.");
  EXPECT_EQ(hintMaxWidth, 360);
  EXPECT_EQ(leesInteger("Left"), 30);
  EXPECT_EQ(leesInteger("Top"), 40);
  EXPECT_EQ(leesInteger("Width"), 720);
  EXPECT_EQ(leesInteger("Height"), 540);
  EXPECT_EQ(leesInteger("TabHeight"), 30);
}

TEST_F(Hoofdvenster, MenuCloseAndToolbarButtonPassThroughTheCloseRequest) {
  TFrm_Hoofd venster(diensten);
  hoofdtest::NepGegevens gegevens(&log);
  venster.setGegevensmodule(&gegevens);
  venster.show();
  dialogs.answer(Button::Cancel);
  venster.SpeedButton10->click();
  EXPECT_TRUE(venster.isVisible());
  dialogs.answer(Button::Ok);
  venster.Afsluiten1->trigger();
  EXPECT_FALSE(venster.isVisible());
  // Two postings for one closing. A confirmed close() by itself posts once and a cancelled one not
  // at all, as the two tests above show, so the extra posting comes from the button or the menu
  // item.
  EXPECT_EQ(log, (QStringList{"PostTabellen", "PostTabellen", "PostAndCloseTables"}));
  EXPECT_EQ(dialogs.shown().size(), 2);
}

// One window goes through the presets in turn, so each has to replace the previous one. Sizes
// round up and positions round down, and for the two smaller presets the vertical position gives
// up 10 pixels more before halving.
TEST_F(Hoofdvenster, ScreenPresetsThroughTheMenu) {
  scherm = QSize(1024, 768);
  TFrm_Hoofd venster(diensten);
  venster.show();
  struct Case {
    QAction* action;
    QRect expected;
  } cases[] = {
      // 90 %: 1024 x 0.9 = 921.6 -> 922, 768 x 0.9 = 691.2 -> 692; left (1024 - 922) div 2 = 51,
      // top (768 - 692 - 10) div 2 = 33.
      {venster.Menu_Middelgroot, QRect(51, 33, 922, 692)},
      // 84 %: 860.16 -> 861, 645.12 -> 646; left 163 div 2 = 81, top (122 - 10) div 2 = 56.
      {venster.Menu_Kleinscherm, QRect(81, 56, 861, 646)},
      {venster.Menu_Grootscherm, QRect(0, 0, 1024, 768)},
  };
  for (const Case& c : cases) {
    c.action->trigger();
    EXPECT_EQ(venster.buitenmaten(), c.expected) << c.action->objectName().toStdString();
    for (QAction* a : {venster.Menu_Grootscherm, venster.Menu_Middelgroot, venster.Menu_Kleinscherm})
      EXPECT_EQ(a->isChecked(), a == c.action);
    // The geometry is written as soon as a preset is chosen, without waiting for the close.
    EXPECT_EQ(QRect(leesInteger("Left"), leesInteger("Top"), leesInteger("Width"), leesInteger("Height")), c.expected);
  }
  emit venster.Scherm1->aboutToShow();
  EXPECT_TRUE(venster.Menu_Middelgroot->isVisible());
  EXPECT_TRUE(venster.Menu_Kleinscherm->isVisible());
}

TEST_F(Hoofdvenster, SmallScreensOfferOnlyTheLargePresetOnceTheMenuOpened) {
  for (QSize s : {QSize(800, 600), QSize(640, 480)}) {
    scherm = s;
    TFrm_Hoofd venster(diensten);
    // The item is still offered at this point: it is hidden when the menu opens and not when the
    // window is built. isVisible() on an action tells whether it is offered, not whether it is on
    // screen.
    EXPECT_TRUE(venster.Menu_Middelgroot->isVisible());
    emit venster.Scherm1->aboutToShow();
    EXPECT_TRUE(venster.Menu_Grootscherm->isVisible());
    EXPECT_FALSE(venster.Menu_Middelgroot->isVisible());
    EXPECT_FALSE(venster.Menu_Kleinscherm->isVisible());
  }
}

TEST_F(Hoofdvenster, DisplayChangeTellsTheUserAndFillsTheScreen) {
  scherm = QSize(1024, 768);
  TFrm_Hoofd venster(diensten);
  venster.show();
  venster.zetBuitenmaten(QRect(40, 40, 700, 500));
  venster.WMDisplayChange();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Information);
  EXPECT_EQ(dialogs.shown()[0].buttons, Button::Yes);
  EXPECT_EQ(dialogs.shown()[0].text,
            "U heeft de resolutie veranderd, Ga naar \"Menu: Beheer/Scherm\" en verander scherm/grootte ");
  EXPECT_EQ(venster.buitenmaten(), QRect(0, 0, 1024, 768));
}

TEST_F(Hoofdvenster, AskedByAnotherStartTheMinimisedWindowComesBack) {
  TFrm_Hoofd venster(diensten);
  venster.show();
  venster.showMinimized();
  ASSERT_TRUE(venster.isMinimized());
  venster.activeerVenster();
  EXPECT_FALSE(venster.isMinimized());
  EXPECT_TRUE(venster.isVisible());
}

TEST_F(Hoofdvenster, ALookAtTheWindow) {
  TFrm_Hoofd venster(diensten);
  venster.show();
  const QImage image = venster.grab().toImage();
  ASSERT_FALSE(image.isNull());
  ASSERT_TRUE(image.save(zelvo::test::freshDir("look") + "/main.png"));
  // A page panel shows the page colour $9D6A00.
  QWidget* panel = venster.findChild<QWidget*>("Panel_Belpl");
  // The pixel is taken from the panel's centre, so the check holds only while no control of
  // another colour lies there. It also counts on one image pixel per widget pixel, as the mapped
  // point is in widget coordinates.
  const QPoint inPanel = panel->mapTo(&venster, panel->rect().center());
  EXPECT_EQ(image.pixelColor(inPanel), QColor(0x00, 0x6A, 0x9D));
}

TEST_F(Hoofdvenster, MenusInTheirOwnColours) {
  scherm = QSize(1024, 768);  // all three presets in the menu
  TFrm_Hoofd venster(diensten);
  venster.show();
  const MenuKleuren k = venster.menuKleuren();
  EXPECT_EQ(k.balk, venster.StatusBar_Belpl->palette().color(QPalette::Window));
  EXPECT_EQ(k.icoonAchtergrond, QColor(0x00, 0x80, 0xC0));  // $C08000
  EXPECT_EQ(k.selectie, QColor(0xAA, 0xE3, 0xFF));          // $FFE3AA
  EXPECT_EQ(k.vinkje, QColor(0xFF, 0x80, 0x00));            // $0080FF
  // The first show makes the taxpayer the current person: the band behind the
  // icons and the item under the mouse take the taxpayer's colours.
  auto* look = venster.findChild<MenuLook*>();
  ASSERT_NE(look, nullptr);
  const MenuKleuren nu = look->kleuren();
  EXPECT_EQ(nu.icoonAchtergrond, QColor(0xFF, 0x00, 0x00));  // $0000FF
  // 13553407 is CECEFF in hexadecimal, again blue, green, red, so the red is FF and the other two
  // are CE.
  EXPECT_EQ(nu.selectie, QColor(0xFF, 0xCE, 0xCE));          // 13553407
  EXPECT_EQ(nu.balk, k.balk);

  // The bar beyond its last item.
  QMenuBar* bar = venster.menuBar();
  const QImage balk = bar->grab().toImage();
  EXPECT_EQ(balk.pixelColor(balk.width() - 3, balk.height() / 2), k.balk);

  // A menu with a checked item (band and check mark) and the item under the mouse.
  // Pixels in the check marks' orange (the style may shade it a little).
  auto oranje = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // FF8000 has hue 30, so 25 to 35 brackets it, and the value limit of 120 leaves room for a
        // darker shade. The taxpayer's red and its pale selection have hue 0 and are not counted.
        // The comparison adds 1 or 0.
        n += c.hue() >= 25 && c.hue() <= 35 && c.saturation() > 200 && c.value() > 120;
      }
    return n;
  };
  venster.Menu_Grootscherm->setChecked(true);
  QMenu* menu = venster.Scherm1;
  // popup() returns at once, where exec() would wait for a choice, so the menu can be drawn while
  // open. Setting the active item takes the place of a mouse over it.
  menu->popup(QPoint(0, 0));
  menu->setActiveAction(venster.Menu_Middelgroot);
  const QImage beeld = menu->grab().toImage();
  menu->hide();
  const QRect groot = menu->actionGeometry(venster.Menu_Grootscherm);
  const QRect middel = menu->actionGeometry(venster.Menu_Middelgroot);
  // Near the left edge and the bottom of the row, to hit the band beside the check mark and not
  // the mark itself.
  EXPECT_EQ(beeld.pixelColor(groot.left() + 1, groot.bottom() - 1), nu.icoonAchtergrond);
  EXPECT_EQ(beeld.pixelColor(middel.right() - 2, middel.center().y()), nu.selectie);
  EXPECT_GT(oranje(beeld.copy(groot)), 4);
  EXPECT_EQ(oranje(beeld.copy(middel)), 0);
}

TEST_F(Hoofdvenster, TheFirstShowEndsWithTheUnconfirmedFilingsWarningRightAfterItsFirstPaint) {
  TFrm_Hoofd venster(diensten);
  hoofdtest::NepGegevens gegevens(&log);
  venster.setGegevensmodule(&gegevens);
  venster.show();
  EXPECT_TRUE(venster.getoond());
  EXPECT_EQ(gegevens.onbevestigdGetoond, 0);  // the window paints first
  // qWaitFor runs the event loop until the count is reached or its time is up; without events
  // being handled the warning would not come.
  EXPECT_TRUE(QTest::qWaitFor([&] { return gegevens.onbevestigdGetoond == 1; }));
  venster.hide();
  venster.show();
  // A second show with a paint and a round of events gives a repeated warning its chance, so a
  // count of 1 means something.
  venster.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(gegevens.onbevestigdGetoond, 1);  // only the first show
}

TEST_F(Hoofdvenster, MinimisingOrMaximisingPostsPendingEdits) {
  TFrm_Hoofd venster(diensten);
  hoofdtest::NepGegevens gegevens(&log);
  venster.setGegevensmodule(&gegevens);
  venster.show();
  ASSERT_TRUE(log.isEmpty());
  venster.showMinimized();
  EXPECT_EQ(log, QStringList{"PostTabellen"});
  venster.showNormal();
  log.clear();
  venster.showMaximized();
  EXPECT_EQ(log, QStringList{"PostTabellen"});
}

TEST_F(Hoofdvenster, TheCloseMakesThePrinterOfTheStartCurrentAgain) {
  struct Case {
    QStringList bijSluiten;  // the printers the system lists at the close
    int verwacht;
  } cases[] = {
      {{"Kantoor", "Balie", "Pdf"}, 2},
      {{"Kantoor"}, 0},  // the printer of the start is gone: left as it is
  };
  for (const Case& c : cases) {
    // Each pass sets the full list again, because a pass may end with a shorter one and
    // kiesPrinter(2) needs a third entry. The choice is made before the window exists, since the
    // window remembers the printer that is current at its start.
    zetPrinterLijst(QStringList{"Kantoor", "Balie", "Pdf"});
    ASSERT_TRUE(kiesPrinter(2));
    TFrm_Hoofd venster(diensten);
    venster.show();
    EXPECT_EQ(programmaStaat().printerBijStart, 2);
    ASSERT_TRUE(kiesPrinter(0));  // a print command chose another one meanwhile
    zetPrinterLijst(c.bijSluiten);
    dialogs.answer(Button::Ok);
    EXPECT_TRUE(venster.close());
    // In the first case index 2 is still in the list and replaces the 0 chosen meanwhile; in the
    // second the list has only index 0, so the choice stays at 0.
    EXPECT_EQ(huidigePrinter(), c.verwacht);
  }
  // The printer list and the choice outlive the window and the fixture's TearDown does not touch
  // them, so they are put back here for the tests that follow.
  zetPrinterLijst(std::nullopt);
  kiesPrinter(-1);
}
