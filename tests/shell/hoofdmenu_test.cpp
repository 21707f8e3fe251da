// The main menu as built from its table, and the menu's small commands on a
// window: centring, the office lists, captures, notices, links, and the
// identity-document pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/pdfforms/formulieruitvoer.h"
#include "mainprogram/shell/hoofdvenster/commandoregister.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/dialogen/formiddoc.h"
#include "mainprogram/shell/dialogen/importaangifteform.h"
#include "mainprogram/shell/dialogen/importbelpform.h"
#include "mainprogram/shell/hoofdvenster/hoofdmenu.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/modules/modulelader.h"
#include "platform/os/desktopshell.h"
#include "platform/os/folders.h"
#include "platform/registry/registry.h"
#include "tests/shell/hoofdvenster_fixture.h"
#include "tests/shell/paginas_fixture.h"
#include "tests/support/recording_opener.h"

using namespace zelvo;
using namespace zelvo::shell;
using registry::Registry;
using registry::Root;
using ui::Button;
using ui::DialogKind;

namespace {

// Checks the main menu in two stages: first on a bare menu bar, then on the real main window. On
// the bare bar, bouwHoofdmenu joins the menu table to a CommandoRegister, which maps handler names
// to functions; the tests register functions that only note their name, trigger the items and
// compare the notes with lists written by hand. On the window the same items run their real
// commands, while dialogs, printing and the opening of links end in recorders. The environment
// variables and the link launcher hold for the whole process, so the fixtures put them back after
// each test.
struct Verwacht {
  const char* pad;
  const char* tekst;
  const char* toets;
};

// The menu as the user must see it, item by item in order.
const Verwacht kMenu[] = {
    {"", "&Aangifte", ""},
    {"&Aangifte", "Nieuw", "Ins"},
    {"&Aangifte", "Nieuw, alternatief", "Shift+Ins"},
    {"&Aangifte", "Snel-invoer klanten", ""},
    {"&Aangifte", "Klanten importeren", ""},
    {"&Aangifte>Klanten importeren", "Uit Elsevier", ""},
    {"&Aangifte>Klanten importeren", "Uit Kluwer", ""},
    {"&Aangifte>Klanten importeren", "Uit Unit4", ""},
    {"&Aangifte", "Verwijderen", ""},
    {"&Aangifte", "Aangifte via Depos", ""},
    {"&Aangifte", "Voorlopige Aanslag via Depos", ""},
    {"&Aangifte", "Aangifte op diskette zetten ", ""},
    {"&Aangifte", "Afsluiten", "Alt+F4"},
    {"", "&Zoeken", ""},
    {"&Zoeken", "Zoeken op klant", "F3"},
    {"", "&Printen", ""},
    {"&Printen", "", ""},
    {"&Printen", "Preview gehele biljet", ""},
    {"&Printen", "Rapportage", ""},
    {"&Printen>Rapportage", "Aanbiedingsbrief", ""},
    {"&Printen>Rapportage", "Machtiging", ""},
    {"&Printen>Rapportage", "Doorzendbrief", ""},
    {"&Printen>Rapportage", "Fiscaal rapport", ""},
    {"&Printen>Rapportage", "Specificaties", ""},
    {"&Printen", "Consulenten rapport", ""},
    {"&Printen", "Rekeningen", ""},
    {"&Printen>Rekeningen", "Standaard rekening", ""},
    {"&Printen>Rekeningen", "Standaard rek. + Acceptgiro", ""},
    {"&Printen>Rekeningen", "Vrije rekening", ""},
    {"&Printen", "Printer selecteren", ""},
    {"", "Beheer", ""},
    {"Beheer", "Consulent gegevens", ""},
    {"Beheer", "Mailbox gegevens", ""},
    {"Beheer", "Scherm", ""},
    {"Beheer>Scherm", "Groot", ""},
    {"Beheer>Scherm", "Middel", ""},
    {"Beheer>Scherm", "Klein", ""},
    {"Beheer>Scherm", "1024 x 768", ""},
    {"Beheer>Scherm", "1280 x 1024", ""},
    {"Beheer", "Algemene instellingen", ""},
    {"", "&Modules", ""},
    {"&Modules", "Uitstelregeling", ""},
    {"", "Mail", ""},
    {"Mail", "Bezwaarschrift", ""},
    {"Mail", "Los verzoek uitstel indiening aangifte", ""},
    {"Mail", "Verzoek inlichtigen i.v.m. aanslag", ""},
    {"Mail", "Aanmaning tot betaling", ""},
    {"Mail", "Doorstuurbrief", ""},
    {"", "Lijsten", ""},
    {"Lijsten", "Uitdraai adreslabels", ""},
    {"Lijsten", "Klantenlijst Beperkt", ""},
    {"Lijsten", "Lijst inspecties", ""},
    {"Lijsten", "Openstaande aangiften", ""},
    {"Lijsten", "Afgehandelde aangiften", ""},
    {"Lijsten", "Wet ID", ""},
    {"", "Extra", ""},
    {"Extra", "Extra telefoonnummers", ""},
    {"Extra", "Calculator", ""},
    {"Extra", "Print scherm", ""},
    {"Extra>Print scherm", "Jpg", ""},
    {"Extra>Print scherm", "Bmp", ""},
    {"Extra>Print scherm", "Form", ""},
    {"Extra", "Informatie", ""},
    {"Extra", "Fiscale webpagina's", ""},
    {"Extra>Fiscale webpagina's", "Belastingdienst", ""},
    {"Extra>Fiscale webpagina's", "Belastingdienst - Rekenhulp Lijfrente", ""},
    {"Extra>Fiscale webpagina's", "Fiscaal woordenboek", ""},
    {"Extra>Fiscale webpagina's", "Fiscale nieuwsbrieven (gratis)", ""},
    {"Extra>Fiscale webpagina's", "Goedkoopste notarissen", ""},
    {"Extra>Fiscale webpagina's", "Veiling lijfrenteuitkeringen", ""},
    {"Extra>Fiscale webpagina's", "Bruto/Netto loonberekening", ""},
    {"Extra>Fiscale webpagina's", "Hypotheek berekening", ""},
    {"Extra>Fiscale webpagina's", "Vergelijking hypotheek aanbieders", ""},
    {"Extra>Fiscale webpagina's", "Informatie nationale hypotheek garantie", ""},
    {"Extra>Fiscale webpagina's", "Mediation N.M.I.", ""},
    {"Extra>Fiscale webpagina's", "Mediation Accountants", ""},
    {"Extra>Fiscale webpagina's", "Sparen", ""},
    {"Extra>Fiscale webpagina's", "Erfenis", ""},
    {"Extra>Fiscale webpagina's", "Postbus51 informatie", ""},
    {"Extra>Fiscale webpagina's", "Telefoongids", ""},
    {"Extra>Fiscale webpagina's", "Zoekmachine", ""},
    {"Extra", "Vaste gegevens van alle klanten uit vorig jaar importeren", ""},
    {"Extra", "Aangifte-gegevens van deze klant uit vorig jaar importeren", ""},
    {"Extra", "Laptop-uitwisseling", ""},
    {"Extra", "Systeem Informatie", ""},
    {"", "Wissel", ""},
    {"Wissel", "Belastingplichtige", "Ctrl+F1"},
    {"Wissel", "Partner", "Ctrl+F2"},
    {"", "E-mail", ""},
    {"E-mail", "Technische ondersteuning", ""},
    {"E-mail", "Fiscale vragen", ""},
    {"E-mail", "Administratie", ""},
    {"E-mail", "Direct naar Belastingplichtige", ""},
    {"E-mail", "Direct naar Partner", ""},
    {"", "&Help", ""},
    {"&Help", "Help", ""},
    {"&Help", "Info", ""},
};

// One line per item, so that a difference between the two lists reads as text in the failure
// message.
QString regel(const QString& pad, const QString& tekst, const QString& toets) {
  return pad + " | " + tekst + " | " + toets;
}

// What the bar shows, walked through its actions.
void loop(const QList<QAction*>& acties, const QString& pad, QStringList* uit) {
  // Depth first: the items of a submenu follow directly after the item that opens it, in the order
  // kMenu uses. The path grows by one caption per level, such as "&Aangifte" and then
  // "&Aangifte>Klanten importeren".
  for (QAction* a : acties) {
    // Separators are left out, so their number and place are not checked.
    if (a->isSeparator()) continue;
    // PortableText gives "Ctrl+F1" on any platform and in any language; the native form would
    // differ between them.
    uit->append(regel(pad, a->text(), a->shortcut().toString(QKeySequence::PortableText)));
    if (QMenu* m = a->menu()) loop(m->actions(), pad.isEmpty() ? a->text() : pad + ">" + a->text(), uit);
  }
}

// The titles on the bar are actions too and come out with an empty path, as the first entry of
// kMenu has it.
QStringList getoond(QMenuBar* bar) {
  QStringList uit;
  loop(bar->actions(), QString(), &uit);
  return uit;
}

QStringList verwacht() {
  QStringList uit;
  for (const Verwacht& v : kMenu) uit << regel(QString::fromUtf8(v.pad), QString::fromUtf8(v.tekst), v.toets);
  return uit;
}

TEST(Hoofdmenu, EveryItemInOrderWithItsCaptionAndShortcut) {
  QMenuBar bar;
  // An empty register: captions, order and shortcuts must not depend on which commands exist.
  CommandoRegister leeg;
  bouwHoofdmenu(&bar, leeg);
  EXPECT_EQ(getoond(&bar), verwacht());
}

// Which command each item runs, written down from the menu's description,
// apart from the table the menu is built from: item (by its path of captions)
// and handler name.
const std::pair<const char*, const char*> kHandlers[] = {
    {"&Aangifte>Nieuw", "Nieuw1Click"},
    {"&Aangifte>Nieuw, alternatief", "Nieuw21Click"},
    {"&Aangifte>Snel-invoer klanten", "Korteinvoer1Click"},
    {"&Aangifte>Klanten importeren>Uit Elsevier", "UitElsevier1Click"},
    {"&Aangifte>Klanten importeren>Uit Kluwer", "UitKluwer1Click"},
    {"&Aangifte>Klanten importeren>Uit Unit4", "UitUnit41Click"},
    {"&Aangifte>Verwijderen", "Verwijderen1Click"},
    {"&Aangifte>Aangifte via Depos", "Elektronischaangeven1Click"},
    {"&Aangifte>Voorlopige Aanslag via Depos", "VoorlopigeAanslagviaDepos1Click"},
    {"&Aangifte>Aangifte op diskette zetten ", "Aangifteopdiskettezetten1Click"},
    {"&Aangifte>Afsluiten", "Afsluiten1Click"},
    {"&Zoeken>Zoeken op klant", "Zoekenopklant1Click"},
    {"&Printen>", "PrintSelectie1Click"},
    {"&Printen>Preview gehele biljet", "Biljettengeheel1Click"},
    {"&Printen>Rapportage>Aanbiedingsbrief", "Aanbiedingsbrief3Click"},
    {"&Printen>Rapportage>Machtiging", "Machtiging1Click"},
    {"&Printen>Rapportage>Doorzendbrief", "Doorzendbrief1Click"},
    {"&Printen>Rapportage>Fiscaal rapport", "Klantrapportage2Click"},
    {"&Printen>Rapportage>Specificaties", "Specificaties3Click"},
    {"&Printen>Consulenten rapport", "Dossierconsultant1Click"},
    {"&Printen>Rekeningen>Standaard rekening", "Standaardrekening1Click"},
    {"&Printen>Rekeningen>Standaard rek. + Acceptgiro", "StandaardrekAcceptgiro1Click"},
    {"&Printen>Rekeningen>Vrije rekening", "Vrijerekening2Click"},
    {"&Printen>Printer selecteren", "Printerselecteren1Click"},
    {"Beheer>Consulent gegevens", "Consulent1Click"},
    {"Beheer>Mailbox gegevens", "Mailboxgegevens1Click"},
    {"Beheer>Scherm>Groot", "Menu_GrootschermClick"},
    {"Beheer>Scherm>Middel", "Menu_MiddelgrootClick"},
    {"Beheer>Scherm>Klein", "Menu_KleinschermClick"},
    {"Beheer>Algemene instellingen", "Alemeneinstellingen1Click"},
    {"&Modules>Uitstelregeling", "Uitstellijst1Click"},
    {"Mail>Bezwaarschrift", "Bezwaarschrift1Click"},
    {"Mail>Los verzoek uitstel indiening aangifte", "Losverzoekuitstelindieningbiljet2Click"},
    {"Mail>Verzoek inlichtigen i.v.m. aanslag", "Verzoekinlichtigenivmaanslag3Click"},
    {"Mail>Aanmaning tot betaling", "Aanmaningtotbetaling3Click"},
    {"Mail>Doorstuurbrief", "Doorstuurbrief3Click"},
    {"Lijsten>Uitdraai adreslabels", "Uitdraaiadreslabels1Click"},
    {"Lijsten>Klantenlijst Beperkt", "Lijstnaamsofinummerinspectie1Click"},
    {"Lijsten>Lijst inspecties", "Lijstinspecties1Click"},
    {"Lijsten>Openstaande aangiften", "MenuitemOpenstaandeAangiftenClick"},
    {"Lijsten>Afgehandelde aangiften", "MenuitemAfgehandeldeAangiftenClick"},
    {"Lijsten>Wet ID", "WetID1Click"},
    {"Extra>Extra telefoonnummers", "Extratelefoonnummers1Click"},
    {"Extra>Calculator", "Calculator1Click"},
    {"Extra>Print scherm>Jpg", "Jpg1Click"},
    {"Extra>Print scherm>Bmp", "Bmp1Click"},
    {"Extra>Print scherm>Form", ""},
    {"Extra>Informatie", "Informatie1Click"},
    {"Extra>Vaste gegevens van alle klanten uit vorig jaar importeren", "ImporterenBelPClick"},
    {"Extra>Aangifte-gegevens van deze klant uit vorig jaar importeren", "AangifteImporterenClick"},
    {"Extra>Laptop-uitwisseling", "LaptopMenuItemClick"},
    {"Extra>Systeem Informatie", "SysteemInformatie1Click"},
    {"Wissel>Belastingplichtige", "Belastigplichtige1Click"},
    {"Wissel>Partner", "Partner1Click"},
    {"E-mail>Technische ondersteuning", "echnischeondersteuning1Click"},
    {"E-mail>Fiscale vragen", "Fiscalevragen1Click"},
    {"E-mail>Administratie", "Administratie1Click"},
    {"E-mail>Direct naar Belastingplichtige", "DirectnaarBelastingplichtige1Click"},
    {"E-mail>Direct naar Partner", "DirectnaarPartner1Click"},
    {"&Help>Help", "Zelvo1Click"},
    {"&Help>Info", "Info1Click"},
};

// The item at a path of captions.
QAction* itemOp(QMenuBar* bar, const QString& pad) {
  // Goes down one level for each step of the path and returns null as soon as a step is not found.
  // If two items on a level share a caption, the last one is taken.
  QList<QAction*> acties = bar->actions();
  QAction* gevonden = nullptr;
  // An empty part is kept by split: "&Printen>" gives "&Printen" and "", which finds the item
  // without a caption. A caption containing '>' could not be looked up this way.
  for (const QString& stap : pad.split('>')) {
    // Cleared for each step, or the match of the level above would be returned for a caption that
    // does not exist.
    gevonden = nullptr;
    // Separators have an empty text as well and would otherwise be mistaken for the item without a
    // caption.
    for (QAction* a : acties)
      if (!a->isSeparator() && a->text() == stap) gevonden = a;
    if (!gevonden) return nullptr;
    // An item without a submenu leaves an empty list, so a path that goes on below it ends in
    // null.
    acties = gevonden->menu() ? gevonden->menu()->actions() : QList<QAction*>();
  }
  return gevonden;
}

// Compares the table with the separate list above by running each item and noting which handler
// name was called.
TEST(Hoofdmenu, EachItemRunsTheCommandItsDescriptionNames) {
  CommandoRegister register_;
  QStringList gelopen;
  // Every command there could be: the description's names and the table's.
  QSet<QString> namen;
  // The names of both lists are registered. If the table names a different handler from the one
  // expected, that other name is recorded and the failure shows it.
  for (const auto& [pad, handler] : kHandlers)
    if (*handler) namen.insert(QString::fromLatin1(handler));
  for (const MenuRij& r : hoofdmenuTabel())
    if (!r.handler.isEmpty()) namen.insert(r.handler);
  // The name is copied into the function because h refers to an element of the loop; the list of
  // calls is shared by reference, so all functions write to the same one.
  for (const QString& h : namen) register_.zet(h, [&gelopen, h] { gelopen << h; });
  QMenuBar bar;
  // Built after the registration, so the items with a command are enabled. Triggering a disabled
  // action runs nothing.
  bouwHoofdmenu(&bar, register_);

  for (const auto& [pad, handler] : kHandlers) {
    SCOPED_TRACE(pad);
    QAction* a = itemOp(&bar, QString::fromUtf8(pad));
    ASSERT_NE(a, nullptr);
    // Emptied before each item, so the comparison also fails when one click runs two commands.
    gelopen.clear();
    a->trigger();
    // An empty handler name in the list means that the click must run nothing.
    EXPECT_EQ(gelopen, *handler ? QStringList{QString::fromLatin1(handler)} : QStringList());
  }
  // Opening "Scherm" runs its own command; its two further items stay disabled.
  gelopen.clear();
  // Emitting the signal has the effect of opening the menu without putting it on the screen.
  emit itemOp(&bar, "Beheer>Scherm")->menu()->aboutToShow();
  EXPECT_EQ(gelopen, QStringList{"Scherm1Click"});
  EXPECT_FALSE(itemOp(&bar, "Beheer>Scherm>1024 x 768")->isEnabled());
  EXPECT_FALSE(itemOp(&bar, "Beheer>Scherm>1280 x 1024")->isEnabled());
  // The seventeen web pages: a command of their own each.
  QSet<QString> web;
  // Each page must run exactly one command. The names are collected in a set, where two pages with
  // the same command would count once and bring the total below seventeen.
  for (QAction* a : itemOp(&bar, "Extra>Fiscale webpagina's")->menu()->actions()) {
    gelopen.clear();
    a->trigger();
    ASSERT_EQ(gelopen.size(), 1) << a->text().toStdString();
    web.insert(gelopen.first());
  }
  EXPECT_EQ(web.size(), 17);
}

// Follows the table row by row and finds the widgets by object name. One handler is left
// unregistered on purpose, to see how its item behaves before and after the command appears.
TEST(Hoofdmenu, EachItemRunsItsHandlerAndAMissingCommandIsDisabled) {
  CommandoRegister register_;
  QStringList gelopen;
  const QString ontbreekt = "Verwijderen1Click";
  for (const MenuRij& r : hoofdmenuTabel())
    if (!r.handler.isEmpty() && r.handler != ontbreekt)
      register_.zet(r.handler, [&gelopen, h = r.handler] { gelopen << h; });
  QMenuBar bar;
  bouwHoofdmenu(&bar, register_);

  for (const MenuRij& r : hoofdmenuTabel()) {
    SCOPED_TRACE(r.naam.toStdString());
    gelopen.clear();
    // A row for a menu is a QMenu and runs its command when it is about to open; the other rows
    // are actions and run theirs when triggered. The continue keeps the action checks away from
    // menus.
    if (r.soort == MenuSoort::Menu) {
      auto* m = bar.findChild<QMenu*>(r.naam);
      ASSERT_NE(m, nullptr);
      emit m->aboutToShow();
      EXPECT_EQ(gelopen, r.handler.isEmpty() ? QStringList() : QStringList{r.handler});
      continue;
    }
    auto* a = bar.findChild<QAction*>(r.naam);
    ASSERT_NE(a, nullptr);
    // An item is off for one of two reasons: its command is not registered, or the table marks it
    // as off for good.
    const bool uit = r.handler == ontbreekt || r.soort == MenuSoort::AltijdUit;
    EXPECT_EQ(a->isEnabled(), !uit);
    // Triggered even when disabled, to show that nothing runs then.
    a->trigger();
    // "Form" and the two further screen items do nothing.
    if (r.handler.isEmpty() || r.handler == ontbreekt)
      EXPECT_TRUE(gelopen.isEmpty());
    else
      EXPECT_EQ(gelopen, QStringList{r.handler});
  }
  // Registered later, the command enables its item once its menu opens.
  register_.zet(ontbreekt, [&gelopen, ontbreekt] { gelopen << ontbreekt; });
  QAction* verwijderen = bar.findChild<QAction*>("Verwijderen1");
  // The menu looks in the register again each time it opens, so the register has to outlive the
  // menu bar. It is declared first here and therefore destroyed last.
  emit bar.findChild<QMenu*>("Aangifte1")->aboutToShow();
  EXPECT_TRUE(verwijderen->isEnabled());
  // An item disabled on purpose stays so.
  emit bar.findChild<QMenu*>("Scherm1")->aboutToShow();
  EXPECT_FALSE(bar.findChild<QAction*>("Menu_Scherm1024")->isEnabled());
  EXPECT_FALSE(bar.findChild<QAction*>("Form1")->isCheckable());
  EXPECT_TRUE(bar.findChild<QAction*>("Menu_Middelgroot")->isCheckable());
}

// Half of the room left over, with the taskbar taken off the height first: (1024 - 700) div 2 =
// 162 and (768 - 30 - 501) div 2 = 118. For a window that is too large the halves are negative and
// are cut towards zero: -101 div 2 = -50 and -11 div 2 = -5.
TEST(Hoofdmenu, CentringRoundsTowardsZeroAndLeavesTheTaskbarFree) {
  struct Case { QSize scherm; int taakbalk; QSize venster; QPoint plaats; } cases[] = {
      {{1024, 768}, 30, {700, 501}, {162, 118}},  // 237 div 2
      {{1024, 768}, 0, {1024, 768}, {0, 0}},
      // Larger than the screen: the window goes left and up of it, as asked.
      {{800, 600}, 0, {901, 611}, {-50, -5}},
  };
  for (const Case& c : cases) EXPECT_EQ(centreerPositie(c.scherm, c.taakbalk, c.venster), c.plaats);
}

TEST(Hoofdmenu, Notices) {
  EXPECT_EQ(disketteTekst(), "Gebruik hiervoor het programma Zelvo IB 2011 Deviveruvadizidoz.\n"
                             "Een snelkoppeling naar dit programma staat op uw bureaublad.");
  EXPECT_EQ(schermfotoTekst(), "Op uw buroblad staat nu een \"foto\" van het scherm");
}

// ---- on the window ---------------------------------------------------------

class MenuVenster : public hoofdtest::HoofdFixture {
protected:
  // Points the desktop folder at a folder of the test. On Linux, Qt finds the desktop through
  // user-dirs.dirs in the folder named by XDG_CONFIG_HOME, so writing that file and setting the
  // variable is enough.
  void SetUp() override {
    HoofdFixture::SetUp();
    // The desktop folder of the captures lies in the test's own folder.
    configMap = zelvo::test::freshDir("xdgconfig");
    bureaublad = zelvo::test::freshDir("bureaublad");
    QFile dirs(configMap + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(("XDG_DESKTOP_DIR=\"" + bureaublad + "\"\n").toUtf8());
    // Closed before the variable is set, so whoever looks up the desktop reads a complete file.
    dirs.close();
    oudeConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configMap.toUtf8());
  }
  // Both the variable and the launcher hold for the whole process; left as they are, they would
  // reach the tests that follow.
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", oudeConfig);
    os::setShellLauncher(QString());
    HoofdFixture::TearDown();
  }
  // Creates the key if needed and stores one text under the local machine root. The ASSERT leaves
  // only this helper, so the calling test goes on after a failure.
  static void zetHklm(const QString& key, const QString& name, const QString& value) {
    Registry reg(Root::LocalMachine);
    ASSERT_TRUE(reg.openKey(key, true));
    reg.writeString(name, value);
  }

  QString configMap, bureaublad;
  QByteArray oudeConfig;
};

// Takes the place of the real print output while a FormulierUitvoerScope is alive, and keeps what
// was sent to it.
class NepUitvoer : public pdfforms::FormulierUitvoer {
public:
  bool Toon(const QString&) override { return false; }
  // Copies the bytes during the call, so a test can study the document whatever happens to the
  // file afterwards. Only the bare file name is kept, which makes it comparable whichever folder
  // the file is in.
  bool Druk(const QString& pdf) override {
    QFile f(pdf);
    if (f.open(QIODevice::ReadOnly)) inhoud = f.readAll();
    gedrukt << QFileInfo(pdf).fileName();
    return true;
  }
  QStringList gedrukt;
  QByteArray inhoud;
};

// A few items on the window, found by their captions, do what they say.
TEST_F(MenuVenster, ItemsFoundByTheirCaptionsDoWhatTheySay) {
  // Set before the window is constructed, so that it opens at the size of this screen.
  scherm = QSize(1024, 768);
  TFrm_Hoofd venster(diensten);
  venster.show();
  // The ASSERT ends only this lambda; the test itself continues with its next step.
  auto kies = [&](const char* pad) {
    QAction* a = itemOp(venster.menuBar(), QString::fromUtf8(pad));
    ASSERT_NE(a, nullptr) << pad;
    a->trigger();
  };
  kies("Beheer>Scherm>Middel");
  // Centred with ten pixels kept free in the height: (1024 - 922) div 2 = 51 and (768 - 692 - 10)
  // div 2 = 33.
  EXPECT_EQ(venster.buitenmaten(), QRect(51, 33, 922, 692));
  kies("Beheer>Scherm>Groot");
  EXPECT_EQ(venster.buitenmaten(), QRect(0, 0, 1024, 768));

  // Drops earlier dialogs, so the list compared below holds exactly the two notices asked for
  // here, in order.
  dialogs.clear();
  kies("&Printen>Printer selecteren");
  // No exchange program beside the program: its item is off.
  EXPECT_FALSE(itemOp(venster.menuBar(), "Extra>Laptop-uitwisseling")->isEnabled());
  kies("&Aangifte>Aangifte op diskette zetten ");
  EXPECT_EQ(dialogs.texts(),
            (QStringList{"In het instellingen menu kunnen\n\rprinters geselecteerd worden.\n\r\n\rBeheer - Algemene "
                         "Instellingen\n\rTabblad 'Diversen II'.",
                         "Gebruik hiervoor het programma Zelvo IB 2011 Deviveruvadizidoz.\nEen snelkoppeling naar dit "
                         "programma staat op uw bureaublad."}));
}

TEST_F(MenuVenster, TheToolbarButtonCentresTheWindowAboveTheTaskbar) {
  scherm = QSize(1024, 768);
  // The work area is 30 lower than the screen, and that difference is the taskbar. Without it the
  // top would be (768 - 501) div 2 = 133 instead of 118.
  diensten.werkGebied = [] { return QRect(0, 0, 1024, 738); };
  TFrm_Hoofd venster(diensten);
  venster.show();
  // Away from the centre, so the expected place can only come from the button; the size must stay
  // the same.
  venster.zetBuitenmaten(QRect(5, 7, 700, 501));
  venster.findChild<QToolButton*>("SpeedButton13")->click();
  EXPECT_EQ(venster.buitenmaten(), QRect(162, 118, 700, 501));
}

// The item has no caption of its own, so no property holds the words it shows. The test therefore
// looks at the pixels of the opened menu.
TEST_F(MenuVenster, ThePrintSelectionItemDrawsItsOwnBlueText) {
  TFrm_Hoofd venster(diensten);
  venster.show();
  QAction* item = venster.menuItem("PrintSelectie1");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QString());
  auto* menu = venster.menuBar()->findChild<QMenu*>("Printen1");
  // popup returns at once, where exec would wait for a choice. Handling the waiting events then
  // lets the menu be laid out and painted before it is captured.
  menu->popup(QPoint(0, 0));
  QApplication::processEvents();
  const QImage beeld = menu->grab().toImage();
  menu->hide();
  // Relative to the menu, and so usable directly as coordinates in the captured picture.
  const QRect vak = menu->actionGeometry(item);
  EXPECT_EQ(windowsColour(PrintSelectieKleur), QColor(0, 0, 0xFF));
  // The text is smoothed at its edges: its pixels are blue, more or less.
  auto blauw = [](QColor c) { return c.blue() > 160 && c.red() < 110 && c.green() < 110; };
  // The leftmost position starts at the right edge and moves left with each blue pixel found. If
  // there are none it stays there, and the check on the inset fails.
  int blauwLinks = 0, blauwRechts = 0, eersteX = vak.right();
  // bottom and right of a QRect are the last pixels inside it, hence the inclusive bounds.
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x)
      if (blauw(beeld.pixelColor(x, y))) {
        (x < vak.left() + PrintSelectieInspringing ? blauwLinks : blauwRechts)++;
        eersteX = std::min(eersteX, x);
      }
  EXPECT_EQ(blauwLinks, 0);
  // More than a few stray pixels: there must really be text.
  EXPECT_GT(blauwRechts, 50);
  // The first letter may begin a few pixels after the inset, because a glyph does not fill its
  // cell completely.
  EXPECT_LE(eersteX, vak.left() + PrintSelectieInspringing + 3);
  // The whole text fits in the menu.
  EXPECT_GE(menu->width(), PrintSelectieInspringing + menu->fontMetrics().horizontalAdvance(printSelectieTekst()));
}

TEST_F(MenuVenster, CapturesGoToTheDesktopAndTheWindowIsPrintedLandscape) {
  // Declared before the scope that refers to it, so the scope ends while the recorder still
  // exists.
  NepUitvoer uitvoer;
  pdfforms::FormulierUitvoerScope scope(uitvoer);
  TFrm_Hoofd venster(diensten);
  venster.resize(900, 600);
  venster.show();

  // The answer is queued before the click, because the notice appears while trigger is still
  // running.
  dialogs.answer(Button::Ok);
  venster.menuItem("Bmp1")->trigger();
  ASSERT_GE(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].text, schermfotoTekst());
  const QImage bmp(bureaublad + "/Zelvo.bmp");
  ASSERT_FALSE(bmp.isNull());
  // The picture holds the whole window at its own size, without scaling or cropping.
  EXPECT_EQ(bmp.size(), venster.size());
  ASSERT_EQ(uitvoer.gedrukt, QStringList{"PrintScreen Zelvo.pdf"});
  // One landscape page: wider than high.
  const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
  // Latin-1 maps each byte to one character, so the binary parts of the PDF do not disturb the
  // search. The two groups are the width and the height of the page.
  const auto m = box.match(QString::fromLatin1(uitvoer.inhoud));
  // An ASSERT, since without a match the captured numbers below would have no meaning.
  ASSERT_TRUE(m.hasMatch());
  EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());

  dialogs.answer(Button::Ok);
  venster.menuItem("Jpg1")->trigger();
  EXPECT_EQ(dialogs.shown().last().text, schermfotoTekst());
  // One notice for each capture: a second dialog from the first capture would make this three.
  EXPECT_EQ(dialogs.shown().size(), 2);
  const QImage jpg(bureaublad + "/Zelvo.jpg");
  EXPECT_FALSE(jpg.isNull());
}

// The notice appears first and the attempt to write comes after it, so two answers are queued and
// the warning is the second dialog. Nothing may be printed once saving has failed.
TEST_F(MenuVenster, ACaptureThatCannotBeWrittenSaysSo) {
  NepUitvoer uitvoer;
  pdfforms::FormulierUitvoerScope scope(uitvoer);
  // A folder that is gone makes the write fail for any user, including one who may ignore file
  // permissions.
  QDir(bureaublad).removeRecursively();  // the desktop folder is gone
  TFrm_Hoofd venster(diensten);
  venster.show();
  dialogs.answer(Button::Ok);
  dialogs.answer(Button::Ok);
  venster.menuItem("Bmp1")->trigger();
  // Stops here if the warning is absent, because the next lines read the second entry.
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_EQ(dialogs.shown()[1].kind, DialogKind::Warning);
  EXPECT_EQ(dialogs.shown()[1].text,
            "De afbeelding van het scherm kon niet worden opgeslagen: " + bureaublad + "/Zelvo.bmp");
  EXPECT_TRUE(uitvoer.gedrukt.isEmpty());
}

TEST_F(MenuVenster, NoticesAndTheAboutBox) {
  TFrm_Hoofd venster(diensten);
  dialogs.answer(Button::Ok);
  venster.menuItem("Aangifteopdiskettezetten1")->trigger();
  // Each answer is queued just before the item that needs it, so the order of the answers follows
  // the order of the dialogs.
  dialogs.answer(Button::Ok);
  venster.menuItem("Info1")->trigger();
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Information);
  EXPECT_EQ(dialogs.shown()[0].text, disketteTekst());
  EXPECT_EQ(dialogs.shown()[1].caption, "Info");
  // Only the start of the text is compared; what follows it is left free.
  EXPECT_TRUE(dialogs.shown()[1].text.startsWith("Zelvo IB 2011\nVersie: 8 augustus 2013"));
}

// The item is hidden until the registry names a program. The value is written after the window is
// built, so the item can only appear because the menu looks again when it opens.
TEST_F(MenuVenster, SystemInformationOnlyWhereAProgramIsConfigured) {
  TFrm_Hoofd venster(diensten);
  QAction* info = venster.menuItem("SysteemInformatie1");
  EXPECT_FALSE(info->isVisible());
  // A program that leaves a mark when it starts.
  const QString map = zelvo::test::freshDir("msinfo");
  QFile programma(map + "/msinfo");
  ASSERT_TRUE(programma.open(QIODevice::WriteOnly));
  // The mark is made next to the script itself, so it does not matter in which folder the program
  // is started.
  programma.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/gestart\"\n");
  // Linux refuses to run a file that is still open for writing, so it has to be closed before the
  // item starts it.
  programma.close();
  programma.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  zetHklm("Software\\Microsoft\\Shared Tools\\MSInfo", "Path", programma.fileName());
  emit venster.Extra1->aboutToShow();
  EXPECT_TRUE(info->isVisible());
  info->trigger();
  QElapsedTimer t;
  // The program runs beside the test and may take a while to leave its mark, so the loop below
  // polls for it and gives up after twenty seconds.
  t.start();
  while (!QFile::exists(map + "/gestart") && t.elapsed() < 20000) QTest::qWait(20);
  EXPECT_TRUE(QFile::exists(map + "/gestart"));
}

TEST_F(MenuVenster, LinksOpenThroughTheDesktop) {
  struct Case { const char* item; QString argument; } cases[] = {
      {"Belastingdienst1", "https://www.belastingdienst.nl/"},
      {"Postbus511", "https://www.rijksoverheid.nl/"},
      {"Fiscalevragen1", "mailto:support@harvelin.nl"},
      {"echnischeondersteuning1", "mailto:support@harvelin.nl"},
  };
  TFrm_Hoofd venster(diensten);
  for (const Case& c : cases) {
    // A new recorder for each item keeps the arguments of one link apart from those of the next.
    const QString launcher = zelvo::test::recordingLauncher(QString("menu-") + c.item);
    os::setShellLauncher(launcher);
    QAction* a = venster.menuItem(c.item);
    ASSERT_NE(a, nullptr) << c.item;
    a->trigger();
    // Comparing with a list of one element also shows that the address was passed as a single
    // argument.
    EXPECT_EQ(zelvo::test::recordedArguments(launcher), QStringList{c.argument}) << c.item;
  }
  const QString launcher = zelvo::test::recordingLauncher("menu-maker");
  os::setShellLauncher(launcher);
  venster.findChild<QToolButton*>("SpeedButton5")->click();
  EXPECT_EQ(zelvo::test::recordedArguments(launcher), QStringList{"https://www.harvelin.nl/"});
  // No help file beside the test program: Help says where it looked.
  venster.menuItem("Zelvo1")->trigger();
  EXPECT_EQ(dialogs.texts(), QStringList{"Het helpbestand is niet gevonden: " + os::programFolder() + "/Zelvo.chm"});
}

// ---- over a real data module -----------------------------------------------

class MenuKlant : public paginatest::PaginaFixture {
protected:
  // The helper below replaces the launcher for the whole process, so it is put back even when a
  // test stops early.
  void TearDown() override {
    os::setShellLauncher(QString());
    PaginaFixture::TearDown();
  }
  // Sets a fresh recorder, triggers the item and returns the arguments the launcher received. The
  // launcher has to be in place before the click.
  QStringList open(const char* item) {
    const QString launcher = zelvo::test::recordingLauncher(QString("klant-") + item);
    os::setShellLauncher(launcher);
    venster->menuItem(item)->trigger();
    return zelvo::test::recordedArguments(launcher);
  }
};

// The office lists run on a window with its data module, like every report.
class MenuLijsten : public paginatest::PaginaFixture {
protected:
  void SetUp() override {
    // No library folder at the first show: the search there finds none.
    diensten.moduleLader = [this]() -> std::shared_ptr<ModuleLader> {
      // The path is read at each call and not when the function is set. It is empty during the
      // first show, and a test fills it in once its modules are ready.
      if (modulePad.isEmpty()) return nullptr;
      return std::make_shared<ModuleLader>(modulePad);
    };
    // The base fixture creates and shows the window, so the loader function has to be set before
    // this call.
    PaginaFixture::SetUp();
  }
  QString modulePad;
};

// One trial module is copied under the names of two reports, and the third report gets no library.
// The log then shows how the first two were called, and the dialog shows how a library that cannot
// be loaded is reported.
TEST_F(MenuLijsten, OfficeListsCallTheirReportForTheTaxpayerShownFirst) {
  QTemporaryDir modules;
  const QString proef = QStringLiteral(ZELVO_PROEF_MODULES) + "/Proef.so";
  for (const char* naam : {"RepClientList.so", "RepTaxOffices.so"})
    ASSERT_TRUE(QFile::copy(proef, modules.filePath(naam)));
  // Set after the copies are made, so the loader finds both libraries when the first item asks for
  // them.
  modulePad = modules.path();
  const QString log = modules.filePath("aanroepen.log");
  // The trial module runs inside this process and finds its log file through this variable.
  qputenv("ZELVO_PROEF_LOG", QFile::encodeName(log));
  venster->setBel_Aangever(2);  // the lists are always the office's, person 1
  dialogs.clear();

  venster->menuItem("Lijstnaamsofinummerinspectie1")->trigger();
  venster->menuItem("Lijstinspecties1")->trigger();
  venster->menuItem("Uitdraaiadreslabels1")->trigger();
  // Removed before the first ASSERT that follows, so a failure cannot leave it set for other
  // tests.
  qunsetenv("ZELVO_PROEF_LOG");

  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Procedure, person 1, the client, ..., print flag 0 (shown first), the window handed over.
  const QStringList regels = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  // Two lines for three clicks: the third report did not get as far as its procedure.
  ASSERT_EQ(regels.size(), 2);
  // The space after the 1 belongs to the check; without it a number such as 12 would pass as well.
  for (const QString& regel : regels) EXPECT_TRUE(regel.startsWith("GetReport 1 ")) << regel.toStdString();
  ASSERT_GE(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Error);
  EXPECT_EQ(dialogs.shown()[0].text, "DLL kan niet geladen worden (RepAddressTags.dll).");
}

// The address is stored with spaces and an ampersand, which must arrive as %20 and %26, while the
// @ stays as it is. Unescaped, they could be misread by the program that opens the link.
TEST_F(MenuKlant, MailToTheClientEncodesTheStoredAddress) {
  db::Table& t = *dm().Tbl_BelPlichtige;
  // A change to the record needs edit before it and post after it; the menu item then finds the
  // stored address.
  t.edit();
  t.fieldByName("EMAIL").setAsString("jan en piet & co@example.nl");
  t.post();
  EXPECT_EQ(open("DirectnaarBelastingplichtige1"), QStringList{"mailto:jan%20en%20piet%20%26%20co@example.nl"});
  // No partner address: an empty message.
  EXPECT_EQ(open("DirectnaarPartner1"), QStringList{"mailto:"});
}

// Clicking a picture opens the window modally, so mouseClick returns only after that window is
// gone. The test therefore looks at the window from a timer that fires inside the modal loop.
TEST_F(MenuKlant, TheIdentityDocumentPictureShowsTheWindowAndRefreshesTheStatus) {
  struct Case { const char* beeld; int pagina; const char* label; } cases[] = {
      {"ImageP_IDDoc", 1, "LabelP_IDDocStatus"},
      {"ImageIDDoc", 0, "LabelIDDocStatus"},
  };
  TFormIDDoc programmaVenster;  // the one that lives for the whole run
  for (const Case& c : cases) {
    // A text that the program does not produce, so the status read at the end proves that the
    // label was filled again after the window closed.
    w<QLabel>(c.label)->setText("x");
    bool getoond = false;
    // Has to be set before the click; a statement placed after it would not run while the window
    // is open.
    QTimer::singleShot(0, [&] {
      getoond = programmaVenster.isVisible() && programmaVenster.isModal();
      // Hiding the dialog ends its modal loop and lets the click return.
      programmaVenster.hide();
    });
    QTest::mouseClick(w(c.beeld), Qt::LeftButton);
    EXPECT_TRUE(getoond) << c.beeld;
    // The partner's picture comes first, so the second case has to bring the sheet back from 1 to
    // 0.
    EXPECT_EQ(venster->PageControl1->currentIndex(), c.pagina);
    EXPECT_EQ(tekst(c.label), "Onvolledig   ");
  }
}

// Both import windows are modal and are examined from a timer set before the item is triggered.
// What they show is copied to local variables, because the checks run after the window has closed.
TEST_F(MenuKlant, LastYearsImportWindows) {
  // The client import: its explanation, and both buttons usable once shown.
  QString titel, uitleg;
  bool importeren = false, sluiten = false;
  QTimer::singleShot(0, [&] {
    // The cast gives null when the active window is of another class. The variables then keep
    // their starting values and the checks on them fail.
    if (auto* w = qobject_cast<TImportBelPForm*>(QApplication::activeModalWidget())) {
      titel = w->windowTitle();
      uitleg = w->UitlegLabel->text();
      importeren = w->ImporterenBitBtn->isEnabled();
      sluiten = w->SluitenBitBtn->isEnabled();
      // Closing the window lets the trigger call below return.
      w->close();
    }
  });
  venster->menuItem("ImporterenBelP")->trigger();
  EXPECT_EQ(titel, "Importeren van belastingplichtigen uit de vorige versie");
  EXPECT_EQ(uitleg, TImportBelPForm::Uitleg());
  EXPECT_TRUE(importeren);
  EXPECT_TRUE(sluiten);

  // The return import is for the client shown: its name, and a client made
  // this year cannot take anything over.
  QString naam, probleem;
  // The variables used again are set to values the second window must change: an empty title and
  // an enabled button. Results left over from the first window therefore cannot satisfy the
  // checks.
  titel.clear();
  bool probleemZichtbaar = false;
  importeren = true;
  QTimer::singleShot(0, [&] {
    if (auto* w = qobject_cast<TImportAangifteVorigJaarForm*>(QApplication::activeModalWidget())) {
      titel = w->windowTitle();
      naam = w->CorrespNaamLabel->text();
      probleem = w->ProbleemLabel->text();
      // Read while the window is still open: after close, isVisible would report false for each of
      // its labels.
      probleemZichtbaar = w->ProbleemLabel->isVisible();
      importeren = w->ImporterenBitBtn->isEnabled();
      w->close();
    }
  });
  venster->menuItem("AangifteImporteren")->trigger();
  EXPECT_EQ(titel, "Aangifte-gegevens van vorig jaar importeren");
  EXPECT_EQ(naam, "J. Jansen & partner");
  EXPECT_EQ(probleem, "Deze klant bestond nog niet in de vorige versie.");
  EXPECT_TRUE(probleemZichtbaar);
  // The explanation alone is not enough; the import itself must be impossible for this client.
  EXPECT_FALSE(importeren);
}

}  // namespace
