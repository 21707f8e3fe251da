#pragma once
// The main window's menu as one table: every menu, submenu and item in the
// order shown, with its component name, caption, shortcut and the command it
// runs by handler name. The window builds its menu bar from this table and
// nothing else, so the menu a user sees and the table tests read are the same.
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace zelvo::shell {

class CommandoRegister;

enum class MenuSoort {
  Menu,        // a menu of the bar or a submenu; its handler runs when it opens
  Item,        // an item that runs its handler
  Vink,        // a checkable item
  AltijdUit,   // an item that is never enabled
  EigenTekst,  // an item with a blank caption that draws its own text
};

struct MenuRij {
  // The captions of the menus above, joined by ">": "" for a menu of the
  // bar, "Extra>Print scherm" for an item of that submenu.
  QString pad;
  QString naam;     // the component name (object name)
  QString tekst;    // the caption, word for word
  QString toets;    // the shortcut in portable form ("Shift+Ins"); empty for none
  QString handler;  // the command's handler name; empty: the item does nothing
  MenuSoort soort = MenuSoort::Item;
};

// Every row in menu order. The seventeen items of "Fiscale webpagina's" come
// from the web-link table (handler "<setting>1Click").
const std::vector<MenuRij>& hoofdmenuTabel();

// The text the print-selection item draws, its colour (a Windows colour
// value, blue) and its distance from the item's left edge in pixels.
QString printSelectieTekst();
inline constexpr unsigned PrintSelectieKleur = 0xFF0000;
inline constexpr int PrintSelectieInspringing = 36;

// Builds the menus of the table on `bar`. An item runs its handler through
// `commandos` when triggered, a menu when it opens. An item or menu whose
// handler is not registered is disabled, so a missing command is never a
// silent click; registered later, it is enabled when its menu next opens.
void bouwHoofdmenu(QMenuBar* bar, const CommandoRegister& commandos);

// The window's place when centred: across, (screen width - window width) div
// 2; down, (screen height - taskbar height - window height) div 2, both
// rounded towards zero.
QPoint centreerPositie(QSize scherm, int taakbalkHoogte, QSize venster);

// "Gebruik hiervoor het programma Zelvo IB 2011 Deviveruvadizidoz." and the
// line about the shortcut on the desktop.
QString disketteTekst();
// The information before a screen capture is taken.
QString schermfotoTekst();

}  // namespace zelvo::shell
