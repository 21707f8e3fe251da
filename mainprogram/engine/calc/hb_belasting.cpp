// Box-1 tax and national-insurance premiums of one person, the shares of the
// boxes, the reduction for foreign box-1 income and the net parts of a
// non-resident's return.
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/calc/berekenpersoon.h"
#include "mainprogram/engine/calc/hoofdberekening.h"

namespace zelvo {

using detail::isJ;

namespace {
// A share stored to four decimals, half to even from the exact quotient.
Currency deelVan(Currency teller, Currency totaal) { return (Q(teller) / Q(totaal)).naarCurrency(); }
}  // namespace

// Rounds to whole euros, with an exact half going to the even euro: 2.50 gives 2, 3.50 gives 4 and
// -3.50 gives -4. The work is done on the exact Rational, so no earlier rounding can create or
// hide a half.
Currency heleEurosHalfEven(const Rational& x) {
  const Currency heel = x.afrondenOmlaag();  // toward zero
  const Rational rest = x - Q(heel);         // the sign of x, less than one euro
  const Rational half = Rational::ratio(1, 2);
  const int teken = rest.sign();
  const Rational grootte = teken < 0 ? -rest : rest;
  const Currency stap = Currency(teken < 0 ? -1 : 1);
  if (grootte > half) return heel + stap;
  // For a negative odd number % 2 gives -1, so the test is against 0 and not against 1.
  if (grootte < half || heel.wholeEuros() % 2 == 0) return heel;
  return heel + stap;
}

// Takes the part of the base above grens2, at most OVERLIJDEN, out of `inkomen` and returns 20 %
// of it. With a base of 50,000, grens2 at 30,000 and OVERLIJDEN at 15,000, `inkomen` drops by
// 15,000 and 3,000 comes back. Without a positive OVERLIJDEN, `inkomen` stays as it was.
Currency HoofdBerekening::doodsRegel(Persoon& x, Currency grondslag, Currency& inkomen) const {
  const Currency overlijden = x.in.situaties.OVERLIJDEN;
  if (!(overlijden > Currency())) return Currency();
  const Currency d = nonNegative(minOf(grondslag - x.grens2, overlijden));
  inkomen -= d;
  return omlaag(Q(d) * Q(detail::pct(20)));
}

// FBelasting is reused for both persons, so these fields must be set again before each
// BerekenBelasting call. The two income fields are left to the caller.
void HoofdBerekening::premieVelden(const CalcInputs& in, const Persoon& x) {
  (void)in;
  FBelasting.DagenAOW = PremieDagen(x.isC() ? false : x.nulDgAow, x.vanAow, x.tmAow);
  FBelasting.DagenAWBZ = PremieDagen(x.nulDgAwbz, x.vanAwbz, x.tmAwbz);
  FBelasting.VrijstellingAOW = x.vrijstelAow;
  FBelasting.CorrectieAOW = x.correctieAow;
  FBelasting.GeboorteDatum = x.geboorte;
  FBelasting.SoortBiljet = x.soortBiljet;
  FBelasting.NLBelastingplichtig = x.in.cBiljet.NL_BELPLICHTIG;
  // A C return never has AWBZ days, and keeps its AOW days only when premieplichtigC() holds.
  if (x.isC()) {
    if (!x.premieplichtigC()) FBelasting.DagenAOW = 0;
    FBelasting.DagenAWBZ = 0;
  }
}

// Needs the box totals and box-2 and box-3 taxes from boxenNaAftrek, and reads the credits' tax
// parts as they stand in FAlles at the time of the call.
void HoofdBerekening::belastingEnPremies(const CalcInputs& in, CalcResult& uit, Persoon& x) {
  TAlles& a = *FAlles;
  const TotalenInvoer& t = x.in.totalen;
  const CBiljetInvoer& cb = x.in.cBiljet;
  detail::PersoonVelden& v = x.v;

  // Tax parts of the credits that count as premium share of a non-resident.
  if (x.nr == 1) {
    // The taxpayer's call also clears the partner's field, so a partner value written to `uit`
    // earlier would be lost.
    uit.CALC_IBDEELHEFFING_BPL = Currency();
    uit.CALC_IBDEELHEFFING_PAR = Currency();
  } else {
    v.IBDEELHEFFING = Currency();
  }
  // The order matters, because eersteDelen(n) adds the first n: 5 stops after the lone-parent
  // credit, 7 adds both senior credits and 10 takes them all. A negative index means there is no
  // slot to read.
  const int delen[] = {x.s.hkAlg,    x.s.hkArb,       x.s.hkCombi,  x.s.hkDoorwerk, x.s.hkAlleenst,
                       x.s.hkSenior, x.s.hkAanvSenior, x.s.hkWajong, x.s.hkMaatsch,  x.s.hkDurf};
  auto eersteDelen = [&](int n) {
    Currency som;
    for (int i = 0; i < n; ++i)
      if (delen[i] >= 0) som += a.slot(delen[i]);
    return som;
  };
  // These are separate ifs, so with several flags set the last one decides.
  if (isJ(cb.NL_BELPLBESCHOUWD)) v.IBDEELHEFFING = eersteDelen(10);
  if (isJ(cb.BE_SU_NEDANTILLE)) v.IBDEELHEFFING = eersteDelen(5);
  if (isJ(cb.DUITSLAND)) v.IBDEELHEFFING = eersteDelen(7);

  // The income of the tax brackets.
  Currency inkomen = v.TOT;
  const Currency doodsToeslag = doodsRegel(x, v.TOT, inkomen);
  if (x.in.situaties.OVERLIJDEN > Currency()) a.setSlot(x.s.doodsToeslag, doodsToeslag);
  // Starts from v.TOT and not from `inkomen`, so the amount doodsRegel took out still counts for
  // the premiums.
  Currency premieInkomen = v.TOT;
  const Currency zorg = a.slot(x.s.zorgDeel), giften = a.slot(x.s.giftenDeel),
                 monumenten = a.slot(x.s.monumentenDeel);
  // The assignments for a C return replace one another; NL_BELPLBESCHOUWD is tested last and wins.
  // The VERL_BEDRAG amounts come off afterwards, whichever variant was chosen.
  if (x.isC()) {
    inkomen = v.TOT + zorg + giften + monumenten + t.PGA_DURFKAPITAAL + t.PGA_SCHOLING + t.PGA_ALIMENTATIE +
              t.PGA_LEVENSONDERHOUD + t.PGA_WEEKENDBEZOEK;
    if (isJ(cb.DUITSLAND)) inkomen = v.TOT + giften + monumenten + t.PGA_DURFKAPITAAL;
  }
  Currency aftrekBasis = t.PGA_DURFKAPITAAL + zorg + giften + monumenten + t.PGA_SCHOLING;
  if (x.proRata()) aftrekBasis = omhoog(Q(cb.ProRataBelgie) * Q(aftrekBasis));
  if (x.isC() && isJ(cb.BE_SU_NEDANTILLE)) inkomen = v.TOT + aftrekBasis;
  if (x.isC() && isJ(cb.NL_BELPLBESCHOUWD)) inkomen = v.TOT;
  if (x.isC()) inkomen = inkomen - x.in.algSituaties.VERL_BEDRAG1 - x.in.algSituaties.VERL_BEDRAG2;
  inkomen = nonNegative(inkomen);
  v.Tot_IB_Corr = inkomen;
  // pgaTotaal counted only the ProRataBelgie part of pgaSom; the rest comes off the premium income
  // here. With 0.75 and a sum of 4,000 that is 1,000.
  if (x.proRata())
    premieInkomen -= omhoog((Rational(1) - Q(cb.ProRataBelgie)) * Q(x.pgaSom));

  premieVelden(in, x);
  FBelasting.Inkomen = inkomen;
  FBelasting.PremieInkomen = premieInkomen;
  const BelastingResultaat r = BerekenBelasting(FBelasting);

  // doodsToeslag is added afterwards because BerekenBelasting was not given it; the foreign
  // reduction below uses r.Belasting, without it.
  v.IB = r.Belasting + doodsToeslag;
  v.AOWVERSCHULDIGD = r.Premie;
  v.AOWPREMIEINK = r.AOWGrondslag;
  v.AWBZPREMIEINK = r.AWBZGrondslag;
  if (x.isC()) {
    if (x.proRata()) {
      const Rational pr = Q(cb.ProRataBelgie);
      // pgaTotaal holds the pro-rata part, so dividing by pr restores the whole: 3,000 at 0.75
      // means 4,000, of which 1,000 is still to come off. pr must not be 0.
      v.AOWPREMIEINK = omlaag(Q(v.AOWPREMIEINK) - Q(a.slot(x.s.pgaTotaal)) * (Rational(1) - pr) / pr);
    }
    v.AWBZPREMIEINK = v.AOWPREMIEINK;
  }
  v.IB_PVV = nonNegative(v.IB + v.AOWVERSCHULDIGD - t.TAXCREDIT_BOX2);

  // Foreign box-1 income, at most the world income.
  const Currency buiten = t.BUIT_INKOMEN_BOX1;
  const Currency wereld = a.slot(x.s.wereldInkomen);
  a.setSlot(x.s.buitenlandOverschot, nonNegative(buiten - wereld));
  a.setSlot(x.s.buitenlandBox1, minOf(buiten, wereld));

  // Shares of the boxes in the total tax.
  const Currency totaal = v.IB + v.BELASTINGBOX2 + v.BELASTINGBOX3;
  // Guards the division in deelVan. A share is written only for a positive tax, and the reads
  // below test that same tax first.
  if (totaal > Currency()) {
    if (v.IB > Currency()) a.setSlot(x.s.deelBox1, deelVan(v.IB, totaal));
    if (v.BELASTINGBOX2 > Currency()) a.setSlot(x.s.deelBox2, deelVan(v.BELASTINGBOX2, totaal));
    if (v.BELASTINGBOX3 > Currency()) a.setSlot(x.s.deelBox3, deelVan(v.BELASTINGBOX3, totaal));
  }
  if (!x.isC()) {
    v.XXX = v.YYY = v.ZZZ = Currency();
    v.NETTOBOX1DEEL = v.NETTOBOX2DEEL = v.NETTOBOX3DEEL = v.NETTO123DEEL = Currency();
  }
  v.IB = nonNegative(v.IB);
  if (x.isC() && v.IB > Currency()) {
    // With credits of 2,000 and a share of 0.3333, 666.60 becomes 667; the next line caps it at
    // the box-1 tax.
    v.XXX = heleEurosHalfEven(Q(v.IBDEELHEFFING) * Q(a.slot(x.s.deelBox1)));
    v.NETTOBOX1DEEL = minOf(v.XXX, v.IB);
  }

  // Reduction for foreign box-1 income.
  const Currency buitenGebruikt = a.slot(x.s.buitenlandBox1);
  if (wereld > Currency() && buitenGebruikt > Currency()) {
    Currency w = r.Belasting - v.NETTOBOX1DEEL;
    // Credits beyond the premiums due also lower the tax that the foreign reduction is taken from.
    if (x.isC() && isJ(cb.NL_BELPLBESCHOUWD) && v.AOWVERSCHULDIGD < v.HEFFING)
      w -= v.HEFFING - v.AOWVERSCHULDIGD;
    w = nonNegative(w);
    // The foreign part of the world income earns the same part of the tax: 10,000 of 40,000 with w
    // at 8,000 gives 2,000.
    v.ELDERS1 = omhoog(Q(buitenGebruikt) * Q(w) / Q(wereld));
  }

  v.BELASTINGBOX2 = nonNegative(v.BELASTINGBOX2);
  if (x.isC() && v.BELASTINGBOX2 > Currency()) {
    v.YYY = heleEurosHalfEven(Q(v.IBDEELHEFFING) * Q(a.slot(x.s.deelBox2)));
    v.NETTOBOX2DEEL = minOf(v.YYY, v.BELASTINGBOX2);
  }
  if (x.isC() && v.BELASTINGBOX3 > Currency()) {
    v.ZZZ = heleEurosHalfEven(Q(v.IBDEELHEFFING) * Q(a.slot(x.s.deelBox3)));
    v.NETTOBOX3DEEL = minOf(v.ZZZ, v.BELASTINGBOX3);
  }
  if (x.isC()) {
    v.NETTO123DEEL = v.NETTOBOX1DEEL + v.NETTOBOX2DEEL + v.NETTOBOX3DEEL;
    // From here on XXX holds the total of the three boxes and no longer the box-1 share.
    v.XXX = v.NETTO123DEEL;
  }

  x.bronBox3 = minOf(t.BUIT_TOTBRONBEL, v.BELASTINGBOX3);
  // Everything deducted here must be final by now; the floor keeps reductions larger than the tax
  // from producing a negative amount.
  v.IB_PVV_SCHERM = nonNegative(v.IB_PVV + v.BELASTINGBOX2 + v.BELASTINGBOX3 - v.ELDERS1 - v.ELDERS2 -
                                v.ELDERS3 - v.NETTO123DEEL - x.bronBox3);
}

}  // namespace zelvo
