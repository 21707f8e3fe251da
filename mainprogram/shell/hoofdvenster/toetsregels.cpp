/*
 * Turns a key press into the step the window has to carry out, without touching a widget itself.
 * toetsStappen holds the key against the active page, the modifiers and the kind of focused
 * control, and returns an empty list when no rule applies. enterActie decides separately about
 * Enter as a typed key, while buurPagina and wisselDoel work out the target of a page change.
 * Nothing is remembered between calls, so the caller has to pass the whole situation each time.
 */
#include "mainprogram/shell/hoofdvenster/toetsregels.h"

namespace zelvo::shell {

namespace {

// The digit keys of the overview page, "0" to "9"; "6" has no button.
const char* const kCijferKnoppen[10] = {"Edit_Cbiljet", "Edit_Arbeid", "Edit_Winst", "Edit_PU",  "Edit_Woning",
                                        "Edit_Rente",   nullptr,       "Edit_Uiv",   "Edit_PGAs", "Edit_Verliezen"};

const char* const kOverzichtKnoppen[] = {
    "Edit_Cbiljet", "Edit_Arbeid", "Edit_Winst", "Edit_PU", "Edit_Woning", "Edit_Rente",  "Edit_KOV",
    "Edit_Uiv",     "Edit_PGAs",   "Edit_Verliezen", "Edit_10", "Edit_11", "Box3Edit", "Edit_13",
    "Edit_14",      "Edit_15",     "Edit_16", "Edit_17", "EBEdit2", "EBEditZFW", "CALC_SCHERM_OPT_TOTAAL"};

// Right or F4 in these edits opens their helper window.
struct EditHulp {
  const char* edit;
  const char* commando;
};
const EditHulp kEditHulp[] = {{"DBEdit_Tel_Prive", "Extratelefoonnummers1Click"},
                              {"DBEdit_InspCode", "InspectieCodesBplClick"},
                              {"DBEdit_P_InspCode", "InspectieCodesParClick"}};

ToetsActie commando(const QString& naam) { return {Stap::Commando, naam}; }

}  // namespace

bool isOverzichtKnop(const QString& naam) {
  for (const char* knop : kOverzichtKnoppen)
    if (naam == QLatin1String(knop)) return true;
  return false;
}

QList<ToetsActie> toetsStappen(const ToetsSituatie& s) {
  QList<ToetsActie> stappen;
  const int k = s.toets;
  const bool ctrl = s.modifiers.testFlag(Qt::ControlModifier);
  const bool alt = s.modifiers.testFlag(Qt::AltModifier);
  const bool overzicht = s.pagina == kOverzichtPagina;

  if (k == Qt::Key_Delete && s.focus == FocusSoort::DataGrid) stappen << ToetsActie{Stap::WisGridCel, {}};
  // Digits of the numeric keypad are left out. On the overview page "1" gives Edit_ArbeidClick;
  // "6" finds a null pointer and gives no step.
  if (overzicht && k >= Qt::Key_0 && k <= Qt::Key_9 && !s.modifiers.testFlag(Qt::KeypadModifier) && !ctrl && !alt)
    if (const char* knop = kCijferKnoppen[k - Qt::Key_0]) stappen << commando(QLatin1String(knop) + QLatin1String("Click"));
  if (k == Qt::Key_F1 && s.modifiers == Qt::NoModifier) stappen << commando(QStringLiteral("Zelvo1Click"));
  if (overzicht && (k == Qt::Key_Return || k == Qt::Key_Enter) && s.focus == FocusSoort::OverzichtKnop)
    stappen << commando(s.focusNaam + QLatin1String("Click"));
  if (ctrl && k == Qt::Key_F8) stappen << commando(QStringLiteral("KlantLaatsteToets"));
  if (ctrl && k == Qt::Key_F7) stappen << commando(QStringLiteral("KlantEersteToets"));
  if (k == Qt::Key_F2 && s.modifiers == Qt::NoModifier) stappen << ToetsActie{Stap::Rekenmachine, {}};
  // An open list takes Up and Down itself: they move through the list.
  if ((k == Qt::Key_Down || k == Qt::Key_Up) && s.focus != FocusSoort::OpenLijst && !ctrl && !alt)
    stappen << ToetsActie{k == Qt::Key_Down ? Stap::FocusVolgende : Stap::FocusVorige, {}, overzicht};
  if ((k == Qt::Key_PageDown || k == Qt::Key_PageUp) && !ctrl && !alt)
    stappen << ToetsActie{k == Qt::Key_PageDown ? Stap::VolgendePagina : Stap::VorigePagina, {}};
  if (overzicht && s.focus == FocusSoort::OverzichtKnop && (k == Qt::Key_Right || k == Qt::Key_Left))
    stappen << ToetsActie{Stap::Focus, k == Qt::Key_Right ? QStringLiteral("Edit_10") : QStringLiteral("Edit_Arbeid")};
  // Alt+F4 is excluded because it is the system's key for closing a window.
  if (s.focus == FocusSoort::DataEdit && (k == Qt::Key_Right || (k == Qt::Key_F4 && !alt)))
    for (const EditHulp& h : kEditHulp)
      if (s.focusNaam == QLatin1String(h.edit)) stappen << commando(QLatin1String(h.commando));
  // Ctrl+F7 and Ctrl+F8 went to the first or last client above.
  if ((s.pagina == 0 || s.pagina == 1) && !ctrl && !alt) {
    if (k == Qt::Key_F8) stappen << commando(QStringLiteral("KlantVolgendeToets"));
    if (k == Qt::Key_F7) stappen << commando(QStringLiteral("KlantVorigeToets"));
  }
  if (k == Qt::Key_F12 && s.modifiers == Qt::NoModifier) stappen << ToetsActie{Stap::WisselOverzicht, {}};
  return stappen;
}

EnterActie enterActie(FocusSoort focus, int kolom, int kolommen) {
  switch (focus) {
    // kolom counts from 0: with 4 columns, column 3 appends a row and column 2 moves on to column
    // 3.
    case FocusSoort::DataGrid: return kolom >= kolommen - 1 ? EnterActie::NieuweKindRij : EnterActie::VolgendeKolom;
    case FocusSoort::OverzichtKnop: return EnterActie::Niets;
    default: return EnterActie::Volgende;
  }
}

int buurPagina(int huidig, int richting, const QList<bool>& zichtbaar) {
  const int n = static_cast<int>(zichtbaar.size());
  if (n == 0 || (richting != 1 && richting != -1)) return -1;
  // Stops before a full circle, so huidig itself is never the answer.
  for (int stap = 1; stap < n; ++stap) {
    // In C++ the remainder of a negative number is negative, hence the added n: from page 0 back
    // with 6 pages, -1 % 6 is -1, and (-1 + 6) % 6 is 5.
    const int p = ((huidig + richting * stap) % n + n) % n;
    if (zichtbaar[p]) return p;
  }
  return -1;
}

// laatstGekozen is returned as it was given, without a check that the page is still shown.
int wisselDoel(int huidig, int laatstGekozen) { return huidig == kOverzichtPagina ? laatstGekozen : kOverzichtPagina; }

}  // namespace zelvo::shell
