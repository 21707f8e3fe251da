/*
 * Turns one table of rows into the main menu bar. The table is built once, and the builder walks
 * it from top to bottom, creating menus and items and tying them to commands by handler name.
 * Items whose command is not registered yet start disabled and are enabled when their menu opens
 * later. One item has an empty caption and gets its text painted by an event filter. A few helpers
 * at the end supply a centred window position and message texts.
 */
#include "mainprogram/shell/hoofdvenster/hoofdmenu.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVariant>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/hoofdvenster/commandoregister.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/hoofdvenster/weblinks.h"

namespace zelvo::shell {

namespace {

using S = MenuSoort;

// The handler an item waits for while no command of that name exists.
const char* const kWachtOpCommando = "wachtOpCommando";

// The literals are read as UTF-8, so the source file must stay in that encoding for captions with
// special characters.
MenuRij rij(const char* pad, const char* naam, const char* tekst, const char* toets, const char* handler,
            MenuSoort soort = S::Item) {
  return {QString::fromUtf8(pad), QString::fromUtf8(naam), QString::fromUtf8(tekst), QString::fromUtf8(toets),
          QString::fromUtf8(handler), soort};
}

// A menu row has no shortcut. Its handler, when given, runs each time the menu is about to open.
MenuRij menu(const char* pad, const char* naam, const char* tekst, const char* handler = "") {
  return rij(pad, naam, tekst, "", handler, S::Menu);
}

// A row's first value is the path of its parent: the captions from the bar down, joined by ">",
// with the ampersands included. "Uit Kluwer" therefore sits under "&Aangifte>Klanten importeren".
// A parent's row must come before its children's, and changing a menu's caption means changing the
// path in all rows below it.
std::vector<MenuRij> maakTabel() {
  std::vector<MenuRij> t = {
      menu("", "Aangifte1", "&Aangifte"),
      rij("&Aangifte", "Nieuw1", "Nieuw", "Ins", "Nieuw1Click"),
      rij("&Aangifte", "Nieuw21", "Nieuw, alternatief", "Shift+Ins", "Nieuw21Click"),
      rij("&Aangifte", "Korteinvoer1", "Snel-invoer klanten", "", "Korteinvoer1Click"),
      menu("&Aangifte", "Klantenimporteren1", "Klanten importeren"),
      rij("&Aangifte>Klanten importeren", "UitElsevier1", "Uit Elsevier", "", "UitElsevier1Click"),
      rij("&Aangifte>Klanten importeren", "UitKluwer1", "Uit Kluwer", "", "UitKluwer1Click"),
      rij("&Aangifte>Klanten importeren", "UitUnit41", "Uit Unit4", "", "UitUnit41Click"),
      rij("&Aangifte", "Verwijderen1", "Verwijderen", "", "Verwijderen1Click"),
      rij("&Aangifte", "Elektronischaangeven1", "Aangifte via Depos", "", "Elektronischaangeven1Click"),
      rij("&Aangifte", "VoorlopigeAanslagviaDepos1", "Voorlopige Aanslag via Depos", "",
          "VoorlopigeAanslagviaDepos1Click"),
      rij("&Aangifte", "Aangifteopdiskettezetten1", "Aangifte op diskette zetten ", "",
          "Aangifteopdiskettezetten1Click"),
      rij("&Aangifte", "Afsluiten1", "Afsluiten", "Alt+F4", "Afsluiten1Click"),

      menu("", "Zoeken1", "&Zoeken"),
      rij("&Zoeken", "Zoekenopklant1", "Zoeken op klant", "F3", "Zoekenopklant1Click"),

      menu("", "Printen1", "&Printen"),
      rij("&Printen", "PrintSelectie1", "", "", "PrintSelectie1Click", S::EigenTekst),
      rij("&Printen", "Biljettengeheel1", "Preview gehele biljet", "", "Biljettengeheel1Click"),
      menu("&Printen", "Rapportage1", "Rapportage"),
      rij("&Printen>Rapportage", "Aanbiedingsbrief3", "Aanbiedingsbrief", "", "Aanbiedingsbrief3Click"),
      rij("&Printen>Rapportage", "Machtiging1", "Machtiging", "", "Machtiging1Click"),
      rij("&Printen>Rapportage", "Doorzendbrief1", "Doorzendbrief", "", "Doorzendbrief1Click"),
      rij("&Printen>Rapportage", "Klantrapportage2", "Fiscaal rapport", "", "Klantrapportage2Click"),
      rij("&Printen>Rapportage", "Specificaties3", "Specificaties", "", "Specificaties3Click"),
      rij("&Printen", "Dossierconsultant1", "Consulenten rapport", "", "Dossierconsultant1Click"),
      menu("&Printen", "Rekeningen1", "Rekeningen"),
      rij("&Printen>Rekeningen", "Standaardrekening1", "Standaard rekening", "", "Standaardrekening1Click"),
      rij("&Printen>Rekeningen", "StandaardrekAcceptgiro1", "Standaard rek. + Acceptgiro", "",
          "StandaardrekAcceptgiro1Click"),
      rij("&Printen>Rekeningen", "Vrijerekening2", "Vrije rekening", "", "Vrijerekening2Click"),
      rij("&Printen", "Printerselecteren1", "Printer selecteren", "", "Printerselecteren1Click"),

      menu("", "Beheer1", "Beheer"),
      rij("Beheer", "Consulent1", "Consulent gegevens", "", "Consulent1Click"),
      rij("Beheer", "Mailboxgegevens1", "Mailbox gegevens", "", "Mailboxgegevens1Click"),
      menu("Beheer", "Scherm1", "Scherm", "Scherm1Click"),
      rij("Beheer>Scherm", "Menu_Grootscherm", "Groot", "", "Menu_GrootschermClick", S::Vink),
      rij("Beheer>Scherm", "Menu_Middelgroot", "Middel", "", "Menu_MiddelgrootClick", S::Vink),
      rij("Beheer>Scherm", "Menu_Kleinscherm", "Klein", "", "Menu_KleinschermClick", S::Vink),
      rij("Beheer>Scherm", "Menu_Scherm1024", "1024 x 768", "", "", S::AltijdUit),
      rij("Beheer>Scherm", "Menu_Scherm1280", "1280 x 1024", "", "", S::AltijdUit),
      rij("Beheer", "Alemeneinstellingen1", "Algemene instellingen", "", "Alemeneinstellingen1Click"),

      menu("", "Modules1", "&Modules"),
      rij("&Modules", "Uitstellijst1", "Uitstelregeling", "", "Uitstellijst1Click"),

      menu("", "Mail1", "Mail"),
      rij("Mail", "Bezwaarschrift1", "Bezwaarschrift", "", "Bezwaarschrift1Click"),
      rij("Mail", "Losverzoekuitstelindieningbiljet2", "Los verzoek uitstel indiening aangifte", "",
          "Losverzoekuitstelindieningbiljet2Click"),
      rij("Mail", "Verzoekinlichtigenivmaanslag3", "Verzoek inlichtigen i.v.m. aanslag", "",
          "Verzoekinlichtigenivmaanslag3Click"),
      rij("Mail", "Aanmaningtotbetaling3", "Aanmaning tot betaling", "", "Aanmaningtotbetaling3Click"),
      rij("Mail", "Doorstuurbrief3", "Doorstuurbrief", "", "Doorstuurbrief3Click"),

      menu("", "Lijsten1", "Lijsten"),
      rij("Lijsten", "Uitdraaiadreslabels1", "Uitdraai adreslabels", "", "Uitdraaiadreslabels1Click"),
      rij("Lijsten", "Lijstnaamsofinummerinspectie1", "Klantenlijst Beperkt", "",
          "Lijstnaamsofinummerinspectie1Click"),
      rij("Lijsten", "Lijstinspecties1", "Lijst inspecties", "", "Lijstinspecties1Click"),
      rij("Lijsten", "MenuitemOpenstaandeAangiften", "Openstaande aangiften", "",
          "MenuitemOpenstaandeAangiftenClick"),
      rij("Lijsten", "MenuitemAfgehandeldeAangiften", "Afgehandelde aangiften", "",
          "MenuitemAfgehandeldeAangiftenClick"),
      rij("Lijsten", "WetID1", "Wet ID", "", "WetID1Click"),

      menu("", "Extra1", "Extra"),
      rij("Extra", "Extratelefoonnummers1", "Extra telefoonnummers", "", "Extratelefoonnummers1Click"),
      rij("Extra", "Calculator1", "Calculator", "", "Calculator1Click"),
      menu("Extra", "Printscherm1", "Print scherm"),
      rij("Extra>Print scherm", "Jpg1", "Jpg", "", "Jpg1Click"),
      rij("Extra>Print scherm", "Bmp1", "Bmp", "", "Bmp1Click"),
      rij("Extra>Print scherm", "Form1", "Form", "", ""),
      rij("Extra", "Informatie1", "Informatie", "", "Informatie1Click"),
      menu("Extra", "Fiscalewebpaginas1", "Fiscale webpagina's"),
  };
  // The link rows are added between the two fixed parts, straight after their own submenu. A link
  // with the setting "Abc" gets the name "Abc1" and the handler "Abc1Click", so its command must
  // be registered under that name.
  for (const WebLink& link : FiscalWebLinks) {
    const QString naam = QString::fromLatin1(link.setting) + QLatin1Char('1');
    t.push_back({QStringLiteral("Extra>Fiscale webpagina's"), naam, QString::fromUtf8(link.caption), QString(),
                 naam + QStringLiteral("Click"), S::Item});
  }
  const std::vector<MenuRij> rest = {
      rij("Extra", "ImporterenBelP", "Vaste gegevens van alle klanten uit vorig jaar importeren", "",
          "ImporterenBelPClick"),
      rij("Extra", "AangifteImporteren", "Aangifte-gegevens van deze klant uit vorig jaar importeren", "",
          "AangifteImporterenClick"),
      rij("Extra", "LaptopMenuItem", "Laptop-uitwisseling", "", "LaptopMenuItemClick"),
      rij("Extra", "SysteemInformatie1", "Systeem Informatie", "", "SysteemInformatie1Click"),

      menu("", "Wissel1", "Wissel"),
      rij("Wissel", "Belastigplichtige1", "Belastingplichtige", "Ctrl+F1", "Belastigplichtige1Click", S::Vink),
      rij("Wissel", "Partner1", "Partner", "Ctrl+F2", "Partner1Click", S::Vink),

      menu("", "Email1", "E-mail"),
      rij("E-mail", "echnischeondersteuning1", "Technische ondersteuning", "", "echnischeondersteuning1Click"),
      rij("E-mail", "Fiscalevragen1", "Fiscale vragen", "", "Fiscalevragen1Click"),
      rij("E-mail", "Administratie1", "Administratie", "", "Administratie1Click"),
      rij("E-mail", "DirectnaarBelastingplichtige1", "Direct naar Belastingplichtige", "",
          "DirectnaarBelastingplichtige1Click"),
      rij("E-mail", "DirectnaarPartner1", "Direct naar Partner", "", "DirectnaarPartner1Click"),

      menu("", "Help1", "&Help"),
      rij("&Help", "Zelvo1", "Help", "", "Zelvo1Click"),
      rij("&Help", "Info1", "Info", "", "Info1Click"),
  };
  // Items appear in table order, so these rows follow the web page submenu within "Extra".
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

// Draws the print-selection item's text over the menu once the menu has
// painted itself, so hover, keyboard and click stay the menu's own.
class EigenTekstTekenaar : public QObject {
public:
  // The menu is the parent of this object and deletes it, so the caller keeps no pointer. An event
  // filter sees the menu's events before the menu does.
  EigenTekstTekenaar(QMenu* menu, QAction* item) : QObject(menu), menu_(menu), item_(item) {
    menu->installEventFilter(this);
  }

  // Returning false lets the menu handle the event as usual; true means that it has been dealt
  // with here.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != menu_) return false;
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish) zetBreedte();
    if (event->type() != QEvent::Paint) return false;
    // The menu must paint first, or it would cover the text. Calling event() directly does not
    // pass through the event filters, so this does not call itself again. The cast is needed
    // because event() is protected in QMenu but public in QObject.
    static_cast<QObject*>(menu_)->event(event);
    const QRect vak = menu_->actionGeometry(item_);
    // Without a rectangle for the item there is nothing to draw on. The answer is still true,
    // because the menu has already painted and would otherwise do so twice.
    if (vak.isEmpty()) return true;
    QPainter painter(menu_);
    painter.setFont(menu_->font());
    painter.setPen(windowsColour(PrintSelectieKleur));
    const QFontMetrics fm(menu_->font());
    const int hoogte = fm.boundingRect(QLatin1Char('W')).height();
    // Centres a line as high as a capital W in the item's row: with the row's top at 40, a row
    // height of 22 and a text height of 10, y becomes 46. Parts of letters below the baseline may
    // stick out of that box, which is why the text is drawn unclipped.
    const int y = vak.top() + (vak.height() - hoogte) / 2;
    painter.drawText(QRect(vak.left() + PrintSelectieInspringing, y, vak.width() - PrintSelectieInspringing, hoogte),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, printSelectieTekst());
    return true;
  }

private:
  // The blank caption gives the item no width of its own.
  void zetBreedte() {
    // Measures the same text and indentation that the painting uses, plus 16 pixels to spare; a
    // change to one must be made in the other.
    const int nodig = PrintSelectieInspringing + QFontMetrics(menu_->font()).horizontalAdvance(printSelectieTekst()) + 16;
    // Raises the minimum and never lowers it, so a wider setting survives and repeated events
    // change nothing.
    if (menu_->minimumWidth() < nodig) menu_->setMinimumWidth(nodig);
  }

  QMenu* menu_;
  QAction* item_;
};

}  // namespace

const std::vector<MenuRij>& hoofdmenuTabel() {
  // Built at the first call and kept until the program ends, so references to the rows stay valid.
  static const std::vector<MenuRij> tabel = maakTabel();
  return tabel;
}

// Both the width and the painting take the text from here; the caption in the table stays empty,
// or the menu would draw a second text underneath.
QString printSelectieTekst() { return QStringLiteral("Direct printen meerdere rapporten"); }

// The connections keep a reference to the register, so it must outlive the menu bar. Commands are
// looked up by name at the moment they run, which lets a later registration take effect without
// rebuilding the menu.
void bouwHoofdmenu(QMenuBar* bar, const CommandoRegister& commandos) {
  QHash<QString, QMenu*> menus;  // by path
  for (const MenuRij& r : hoofdmenuTabel()) {
    // An unknown path gives a null pointer here, just like an empty one.
    QMenu* ouder = r.pad.isEmpty() ? nullptr : menus.value(r.pad);
    // A row without a handler has nothing to wait for and counts as registered, so a menu that
    // merely holds other items is enabled.
    const bool geregistreerd = r.handler.isEmpty() || commandos.heeft(r.handler);
    // A copy for the connections below, which store it by value.
    const QString handler = r.handler;
    if (r.soort == S::Menu) {
      QMenu* m = ouder ? ouder->addMenu(r.tekst) : bar->addMenu(r.tekst);
      m->setObjectName(r.naam);
      m->menuAction()->setObjectName(r.naam + QStringLiteral("Item"));
      m->setEnabled(geregistreerd);
      // Connected before the enabling step below, and Qt calls connected functions in that order:
      // a command registered by this handler enables its item in the same opening.
      if (!handler.isEmpty())
        QObject::connect(m, &QMenu::aboutToShow, m, [&commandos, handler] { commandos.voerUit(handler); });
      // A command registered after the menu was built enables its item the
      // first time the menu opens.
      QObject::connect(m, &QMenu::aboutToShow, m, [m, &commandos] {
        for (QAction* a : m->actions()) {
          const QString wacht = a->property(kWachtOpCommando).toString();
          // An item that is not waiting has no such property, which reads as an empty string.
          if (wacht.isEmpty() || !commandos.heeft(wacht)) continue;
          // Clearing the name makes this a one-time step. An item that other code disables
          // afterwards is not enabled again at the next opening.
          a->setProperty(kWachtOpCommando, QVariant());
          a->setEnabled(true);
        }
      });
      // The key must match the path that the children carry: "Rapportage" under "&Printen" is
      // stored as "&Printen>Rapportage".
      menus.insert(r.pad.isEmpty() ? r.tekst : r.pad + QLatin1Char('>') + r.tekst, m);
      continue;
    }
    // Items exist inside menus only; one whose path is empty or not yet known is left out.
    if (!ouder) continue;
    QAction* a = ouder->addAction(r.tekst);
    a->setObjectName(r.naam);
    // The portable format reads names such as "Ctrl+F1" the same way whatever the language of the
    // system.
    if (!r.toets.isEmpty()) a->setShortcut(QKeySequence(r.toets, QKeySequence::PortableText));
    a->setCheckable(r.soort == S::Vink);
    // The always-off kind needs its own test: its rows have no handler and would pass as
    // registered.
    a->setEnabled(r.soort != S::AltijdUit && geregistreerd);
    // Remembers which command the item waits for, so that opening the menu can enable it.
    if (!geregistreerd) a->setProperty(kWachtOpCommando, handler);
    if (r.soort == S::EigenTekst) new EigenTekstTekenaar(ouder, a);
    // For a checkable item Qt has already flipped the check mark when the command runs.
    if (!handler.isEmpty())
      QObject::connect(a, &QAction::triggered, a, [&commandos, handler] { commandos.voerUit(handler); });
  }
}

// Centres the window in the height left after taking the taskbar off the bottom. A screen of 1920
// x 1080 with a bar of 40 puts a window of 800 x 600 at (560, 220). A window larger than the
// screen gets a negative position: 1280 wide on 1024 starts at -128.
QPoint centreerPositie(QSize scherm, int taakbalkHoogte, QSize venster) {
  return {(scherm.width() - venster.width()) / 2, (scherm.height() - taakbalkHoogte - venster.height()) / 2};
}

// The year in the program's name comes from the constant, so the text follows when that changes.
QString disketteTekst() {
  return QStringLiteral("Gebruik hiervoor het programma Zelvo IB ") + Belastingjaar +
         QStringLiteral(" Deviveruvadizidoz.\nEen snelkoppeling naar dit programma staat op uw bureaublad.");
}

QString schermfotoTekst() { return QStringLiteral("Op uw buroblad staat nu een \"foto\" van het scherm"); }

}  // namespace zelvo::shell
