#pragma once
// The main window's own keys as rules: what a key press does before the
// focused control sees it, from the key, the page and what kind of control has
// the focus. Pure logic; the window carries the steps out on its widgets.
#include <QList>
#include <QString>
#include <Qt>

namespace zelvo::shell {

// What kind of control has the focus.
enum class FocusSoort {
  Overig,
  DataGrid,       // a data grid itself (not its cell's editor)
  OpenLijst,      // a lookup box whose list is open
  OverzichtKnop,  // a button of the overview page
  DataEdit,       // a data-aware edit
};

struct ToetsSituatie {
  int toets = 0;  // Qt::Key
  Qt::KeyboardModifiers modifiers;
  int pagina = 0;  // the active page
  FocusSoort focus = FocusSoort::Overig;
  QString focusNaam;  // the focused control's component name
};

enum class Stap {
  WisGridCel,        // clear the grid's selected field of the current row
  Commando,          // run the window's command `naam`
  Rekenmachine,      // bring a running calculator to the front
  FocusVolgende,     // the next control in tab order
  FocusVorige,       // the previous control in tab order
  VolgendePagina,    // the next visible page, through the page-change checks
  VorigePagina,      // the previous visible page, likewise
  Focus,             // the control `naam` takes the focus
  WisselOverzicht,   // to the overview page or back, without checks
};

struct ToetsActie {
  Stap stap;
  QString naam;
  // FocusVolgende/FocusVorige: once more when the control reached is a page
  // control.
  bool voorbijPaginaControl = false;
  bool operator==(const ToetsActie&) const = default;
};

// The steps of one key press, in the order they run. None of them swallows
// the key: the focused control still gets it afterwards.
QList<ToetsActie> toetsStappen(const ToetsSituatie& situatie);

// The overview page's buttons (their commands are "<name>Click").
bool isOverzichtKnop(const QString& naam);

// Enter, as a typed key: what it does instead of reaching the control.
enum class EnterActie {
  NieuweKindRij,   // the grid's last column: append a row
  VolgendeKolom,   // the grid's other columns
  Volgende,        // the next control, as with Tab
  Niets,           // an overview button (it acted on the key itself)
};
EnterActie enterActie(FocusSoort focus, int kolom, int kolommen);

// The page `richting` (+1 or -1) away from `huidig`, wrapping round and
// skipping pages that are not shown; -1 when no other page is shown.
int buurPagina(int huidig, int richting, const QList<bool>& zichtbaar);

// F12: from the overview page back to the page last chosen; from any other
// page to the overview.
inline constexpr int kOverzichtPagina = 5;
int wisselDoel(int huidig, int laatstGekozen);

}  // namespace zelvo::shell
