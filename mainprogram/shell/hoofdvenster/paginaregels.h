#pragma once
// The main window's decisions that need no window: the texts of the age and
// return-date labels, the premium-day labels with their warnings, and where
// the children page's parts go when the window is resized. Qt Core only.
#include <QRect>
#include <QString>
#include <QStringList>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"

namespace zelvo::shell {

// ---- the current person's labels ---------------------------------------------

// The age label: nothing for -1 (no birth date), else "<age> jr ('11)".
QString leeftijdTekst(int leeftijd);
// The age of a birth date on the reference date; -1 for no date.
int leeftijdVanDatum(DateTime geboorteDatum);
// Above 100 years the window tells the user so; exactly 100 it does not.
bool meldOuderDan100(int leeftijd);
// The notice for person 1 or 2.
QString ouderDan100Tekst(int person);
// A return date as "d-m-yyyy"; nothing for no date.
QString aangifteDatumTekst(DateTime datum);

// ---- premium-liability days ----------------------------------------------------

// One person's facts as the premium page holds them.
struct PremieInvoer {
  QString biljet;                 // SOORT_BILJET / P_SOORT_BILJET
  DateTime vanAow, tmAow, vanAwbz, tmAwbz;
  bool nulAow = false, nulAwbz = false;  // the zero-days marks
  QString nlPremieplichtig;       // from the person's C-return record
  QString nlBelplichtig;
  Currency vrijstelling;          // VRIJSTEL_AOW_*
};

struct PremieUitkomst {
  int aowDagen = 0;
  int awbzDagen = 0;
  QString aowLabel;   // "( n dagen )"
  QString awbzLabel;
  QStringList waarschuwingen;  // in the order they are given
};

// The text of a days label.
QString dagenTekst(int dagen);
PremieUitkomst premieDagen(const PremieInvoer& invoer);

// ---- layout on resize ------------------------------------------------------------

// The children page: the grid with the count panel right of it, the transfer
// panel below the grid and the hint panel at the foot. s is the screen scale
// factor (screen width div 640).
struct KinderMaten {
  int s = 1;
  int paginaHoogte = 0;
  int gridBreedte = 0;
  int gridHoogte = 0;
  int telPanelBreedte = 0;
  int overdrachtHoogte = 0;
  int infoLinks = 0;
};
struct KinderIndeling {
  int gridTop = 0;
  QRect overdracht;  // pnlKindOverdracht
  QRect info;        // Info_Kinderen
};
KinderIndeling kinderIndeling(const KinderMaten& m);

}  // namespace zelvo::shell
