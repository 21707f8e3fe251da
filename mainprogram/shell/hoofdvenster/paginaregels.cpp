/*
 * Works out texts, ages, counts of days and rectangles for the pages as plain functions that touch
 * no widget. Each gets its input as arguments and returns its answer, so the caller does the
 * showing.
 */
#include "mainprogram/shell/hoofdvenster/paginaregels.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/base/rates.h"

namespace zelvo::shell {

// An age of -1 stands for unknown and gives an empty text; leeftijdVanDatum returns it for an
// empty date.
QString leeftijdTekst(int leeftijd) {
  if (leeftijd == -1) return {};
  return QString::number(leeftijd) + QStringLiteral(" jr (") + JaarKort + QLatin1Char(')');
}

int leeftijdVanDatum(DateTime geboorteDatum) {
  return geboorteDatum.isEmpty() ? -1 : LeeftijdPerPeildatum(geboorteDatum);
}

// Exactly 100 does not count, 101 does, and the -1 of an unknown age never does.
bool meldOuderDan100(int leeftijd) { return leeftijd > 100; }

QString ouderDan100Tekst(int person) {
  return person == 2 ? QStringLiteral("Er is aangegeven dat de partner ouder is dan 100 jaar.")
                     : QStringLiteral("Er is aangegeven dat de belastingplichtige ouder is dan 100 jaar.");
}

// Day and month have no leading zeros, as in 5-3-2004.
QString aangifteDatumTekst(DateTime datum) {
  if (datum.isEmpty()) return {};
  return datum.date().toString(QStringLiteral("d-M-yyyy"));
}

QString dagenTekst(int dagen) { return QStringLiteral("( ") + QString::number(dagen) + QStringLiteral(" dagen )"); }

// Outside a C-return the zero-days marks take part and no warnings arise. On a C-return at most
// one warning is given: 200 AWBZ days against 300 AOW days gives the first, equal counts with a
// vrijstelling other than zero give the second. Two counts of 0 are equal too.
PremieUitkomst premieDagen(const PremieInvoer& in) {
  PremieUitkomst uit;
  const bool cBiljet = in.biljet == QLatin1String("C");
  if (!cBiljet) {
    uit.aowDagen = PremieDagen(in.nulAow, in.vanAow, in.tmAow);
    uit.awbzDagen = PremieDagen(in.nulAwbz, in.vanAwbz, in.tmAwbz);
  } else {
    // A C-return counts its days only where the person is liable in the
    // Netherlands; the zero-days marks are hidden then and do not count.
    uit.aowDagen = in.nlPremieplichtig == QLatin1String("J") ? PremieDagen(false, in.vanAow, in.tmAow) : 0;
    uit.awbzDagen = in.nlBelplichtig == QLatin1String("J") ? PremieDagen(false, in.vanAwbz, in.tmAwbz) : 0;
  }
  uit.aowLabel = dagenTekst(uit.aowDagen);
  uit.awbzLabel = dagenTekst(uit.awbzDagen);
  if (cBiljet) {
    // On a C-return the AWBZ row holds the days of tax liability, the AOW
    // row those of premium liability.
    if (uit.awbzDagen < uit.aowDagen)
      uit.waarschuwingen << QStringLiteral("Aantal dagen Belastingplicht kan nooit minder zijn dan aantal dagen Premieplicht.");
    else if (uit.awbzDagen == uit.aowDagen && !in.vrijstelling.isZero())
      uit.waarschuwingen << QStringLiteral(
          "Indien aantal dagen Belastingplicht gelijk is aantal dagen Premieplicht,\n"
          "dan mag Vermindering premie-inkomen niet ingevuld worden.");
  }
  return uit;
}

// With s 1, a grid 200 high, overdracht 50 and a page of 500, overdracht starts at 207 and info at
// 257, with a height of 220.
KinderIndeling kinderIndeling(const KinderMaten& m) {
  KinderIndeling k;
  k.gridTop = 5 * m.s;
  const int breedte = m.gridBreedte + m.telPanelBreedte;
  k.overdracht = QRect(m.infoLinks, 7 * m.s + m.gridHoogte, breedte, m.overdrachtHoogte);
  const int infoTop = 7 * m.s + m.gridHoogte + m.overdrachtHoogte;
  const int infoHoogte = m.paginaHoogte - m.gridHoogte - m.overdrachtHoogte - 30 * m.s;
  // On a low page the height would come out negative; it is then 0.
  k.info = QRect(m.infoLinks, infoTop, breedte, qMax(0, infoHoogte));
  return k;
}

}  // namespace zelvo::shell
