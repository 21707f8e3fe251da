/*
 * Computes thresholds, premium bases, tax and premiums with exact fractions, rounding down to
 * whole euros where a rule ends. BerekenBelasting joins the pieces: it picks the brackets by birth
 * date, gets both premium bases from PremieGrondslag with the second bracket limit as ceiling, and
 * uses AOWFractie to charge AOW only for the months before the 65th birthday. The remaining code
 * opens the help file.
 */
#include "mainprogram/engine/base/rates.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/base/rational.h"
#include "platform/os/desktopshell.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

#include <QFileInfo>

namespace zelvo {

namespace {

Rational pct(std::int64_t mantissa, int decimals) { return Rational::decimal(mantissa, decimals); }

constexpr DateTime kGeboorteGrens1946{16803.0};  // 01-01-1946

}  // namespace

// --- Thresholds of the personal deductions ---------------------------------

Currency DrempelGezinshulp(std::int64_t inkomen) {
  // The percentage applies to the whole income, not to the part above a limit: 30081 gives 0 and
  // 30082 gives 300.
  int procent = 0;
  if (inkomen < 30082) procent = 0;
  else if (inkomen <= 45122) procent = 1;
  else if (inkomen <= 60158) procent = 2;
  else if (inkomen <= 99999999) procent = 3;
  return (Rational(inkomen) * Rational::ratio(procent, 100)).afrondenOmlaag();
}

Currency DrempelZiektekosten(const QString& partner, Currency inkomen) {
  const bool alleen = partner == QLatin1String("N");
  const bool samen = partner == QLatin1String("J");
  // The plain 1.65 % holds for middle incomes, and for any partner text other than "J" or "N"; the
  // tests below overwrite it. A single person with 20000 gets 330, one with 50000 gets 642 +
  // 635.09, rounded down to 1277.
  Currency drempel = (Rational(inkomen) * pct(165, 4)).naarCurrency();
  if (alleen && inkomen <= Currency(7332)) drempel = 122;
  if (samen && inkomen <= Currency(14664)) drempel = 244;
  if ((alleen || samen) && inkomen > Currency(38955))
    drempel = (Rational(642) + pct(575, 4) * Rational(inkomen - Currency(38955))).naarCurrency();
  return Rational(nonNegative(drempel)).afrondenOmlaag();
}

Currency DrempelGiften(Currency inkomen) {
  // At 6000 this 1 % would equal the fixed 60 below, so the threshold does not jump there.
  if (inkomen > Currency(6000)) return (Rational(inkomen) * pct(1, 2)).afrondenOmlaag();
  return 60;
}

Currency DrempelMonumentWoning(Currency woz) {
  if (woz > Currency(1)) return (Rational(woz) * pct(8, 3)).afrondenOmlaag();
  return Currency();
}

Currency DrempelMonumentBox3(Currency waarde) {
  return nonNegative((Rational(waarde) * pct(4, 2)).afrondenOmlaag());
}

// --- Year split, premium base, tax and premiums -----------------------------

AOWFracties AOWFractie(DateTime geboorteDatum) {
  const int leeftijd = LeeftijdOpPeildatum(PeildatumDag, geboorteDatum);
  const QDate geboren = geboorteDatum.date();
  // Age 64 on the reference day normally means turning 65 within the year. Someone born on
  // 01-01-1947 turns 64 that very day and 65 only in 2012, so the year stays wholly under 65.
  const bool nieuwjaarsdag = geboren.isValid() && geboren.month() == 1 && geboren.day() == 1;
  if (leeftijd != 64 || nieuwjaarsdag) {
    if (leeftijd > 64) return {Currency(), Currency(1)};
    return {Currency(1), Currency()};
  }
  // The AOW part stops from the month of the 65th birthday.
  const Currency voor = Rational::ratio(geboren.month() - 1, 12).naarCurrency();
  // Taking the rest from 1 keeps the sum exact after rounding: a birthday in May gives 0.3333 and
  // 0.6667.
  return {voor, Currency(1) - voor};
}

Currency PremieGrondslag(double dagen, Currency grens, Currency correctie, Currency vrijstelling,
                         Currency premieInkomen) {
  const Rational deel = Rational::fromDouble(dagen) / Rational(360);
  const Currency l = nonNegative(premieInkomen - correctie);
  const Currency r = (deel * Rational(l)).afrondenOmlaag();
  const Currency u = nonNegative(l - vrijstelling);
  const Currency b = (deel * Rational(grens)).afrondenOmlaag();
  // The lowest of four amounts counts. With 180 days, a limit of 33436, an income of 40000 and no
  // correction or exemption, b is 16718, r is 20000, l and u are 40000, so the base is 16718.
  return minOf(minOf(b, l), minOf(r, u));
}

BelastingResultaat BerekenBelasting(TBelasting t) {
  // The amounts are the rounded-down tax over a full bracket and must change together with the
  // limits: 0.108 × (33436 − 18628) = 1599.26 and 0.42 × (55694 − 33436) = 9348.36.
  Currency grens2 = 33436, belasting2 = 1599, belasting3 = 9348;
  if (t.GeboorteDatum < kGeboorteGrens1946) {
    grens2 = 33485;
    belasting2 = 1604;
    belasting3 = 9327;
  }
  const Currency grens1 = 18628, grens3 = 55694, belasting1 = 344;
  const Currency i = t.Inkomen;

  BelastingResultaat res;
  // An income of 20000 falls in the second bracket: 344 + 0.108 × 1372, rounded down to 148, makes
  // 492.
  if (i <= Currency()) res.Belasting = Currency();
  else if (i <= grens1) res.Belasting = (pct(185, 4) * Rational(i)).afrondenOmlaag();
  else if (i <= grens2)
    res.Belasting = belasting1 + (pct(108, 3) * Rational(i - grens1)).afrondenOmlaag();
  else if (i <= grens3)
    res.Belasting = belasting1 + belasting2 + (pct(42, 2) * Rational(i - grens2)).afrondenOmlaag();
  else
    res.Belasting = belasting1 + belasting2 + belasting3 +
                    (pct(52, 2) * Rational(i - grens3)).afrondenOmlaag();
  if (t.NLBelastingplichtig == QLatin1String("N")) res.Belasting = Currency();

  res.AOWGrondslag =
      PremieGrondslag(t.DagenAOW, grens2, t.CorrectieAOW, t.VrijstellingAOW, t.PremieInkomen);
  res.AWBZGrondslag =
      PremieGrondslag(t.DagenAWBZ, grens2, t.CorrectieAOW, t.VrijstellingAOW, t.PremieInkomen);

  const AOWFracties f = AOWFractie(t.GeboorteDatum);
  const Rational aow(res.AOWGrondslag);
  // Only the AOW rate follows the year split. For "C" the ANW and AWBZ rates, 0.011 + 0.1215 =
  // 0.1325, are both taken over the AOW base, and the AWBZ base goes unused in the premium.
  const Rational aowDeel = aow * pct(179, 3) * Rational(f.Voor);
  if (t.SoortBiljet == QLatin1String("C"))
    res.Premie = (aowDeel + aow * pct(1325, 4)).afrondenOmlaag();
  else
    res.Premie =
        (aowDeel + aow * pct(11, 3) + Rational(res.AWBZGrondslag) * pct(1215, 4)).afrondenOmlaag();
  return res;
}

int LeeftijdPerPeildatum(DateTime geboorteDatum) {
  if (geboorteDatum.isEmpty()) return -1;
  return LeeftijdVoorPeildatum(PeildatumDag, geboorteDatum);
}

QString MeldingGeenHelpbestand(const QString& pad) {
  return QStringLiteral("Het helpbestand is niet gevonden: ") + pad;
}

void OpenHelpFile() { OpenHelpFile(os::programFolder()); }

void OpenHelpFile(const QString& programmaMap) {
  // The messages send the user to "F1 - Help": without the file, F1 says so
  // instead of doing nothing. Whether a viewer exists is the desktop's
  // concern; the program goes on either way.
  const QString pad = programmaMap + QStringLiteral("/Zelvo.chm");
  if (!QFileInfo::exists(pad)) {
    ui::dialogs().warning(MeldingGeenHelpbestand(pad));
    return;
  }
  os::shellOpen(pad);
}

}  // namespace zelvo
