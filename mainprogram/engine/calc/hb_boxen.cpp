// Income per box, the box-3 elderly allowance, the personal deductions and
// the box-2 and box-3 tax.
#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/calc/berekenpersoon.h"
#include "mainprogram/engine/calc/hoofdberekening.h"

namespace zelvo {

using detail::isJ;
using detail::pct;

namespace {
// (100 - aandeelPartner) % of x, or aandeelPartner % of x when `partner`.
Rational aandeel(Currency aandeelPartner, Currency x, bool partner) {
  // With aandeelPartner at 30 and x at 1,000 the partner gets 300 and the other 700. The result
  // stays exact; rounding is left to the caller.
  const Currency procent = partner ? aandeelPartner : Currency(100) - aandeelPartner;
  return Q(procent) * Q(x) / Rational(100);
}
}  // namespace

// Runs in passes over both persons, because the allowance, the threshold income and the division
// of the deductions each need figures of both. Merging the loops would let the first person be
// computed with the other's old slots.
void HoofdBerekening::inkomenEnAftrek(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p) {
  TAlles& a = *FAlles;
  for (Persoon* x : {&b, &p}) {
    const TotalenInvoer& t = x->in.totalen;
    const TotRenteInvoer& r = x->in.totRente;
    const SituatiesInvoer& s = x->in.situaties;
    // May be negative. The threshold income uses it as it is, while box1VoorPga below is floored
    // at 0.
    x->v.VIKOV = t.ARBEID + t.WINST + t.PU + t.WONING + t.RENTE + r.T_CAT6 + r.T_CAT7 + r.T_CAT8 +
                 t.TERUGONTVANGEN - t.UIV - t.Aftrek_EWschuld + s.NAVO_BEDRAG + s.NAVO_BEDRAG_PENSIOEN;
    x->v.UIVKOV = t.UIV;

    const Currency box2 = nonNegative(t.BOX2);
    a.setSlot(x->s.box2, box2);
    // May go below 0, unlike the slots around it: income of 10,000 with a loss of 12,000 gives
    // -2,000 here and 2,000 in box2VerliesRest.
    a.setSlot(x->s.box2NaVerlies, box2 - t.BOX2VERLIES);
    a.setSlot(x->s.box2VerliesRest, t.BOX2VERLIES > Currency() ? nonNegative(t.BOX2VERLIES - box2) : Currency());
    a.setSlot(x->s.box3Grondslag, nonNegative(t.BOX3_TIJDELIJK));
    a.setSlot(x->s.box1VoorPga, nonNegative(x->v.VIKOV));
  }

  // Must come before the yield below, which is taken over the base less this allowance.
  ouderenToeslag(in, b, p);

  for (Persoon* x : {&b, &p})
    x->v.VI_BOX3 = nonNegative(
        omlaag(Q(a.slot(x->s.box3Grondslag) - a.slot(x->s.ouderenToeslag)) * Q(ForfaitairRendementBox3)));

  // Threshold income of the deductions: both partners together.
  Currency gezamenlijk = b.v.VIKOV + a.slot(b.s.box2) + b.v.VI_BOX3;
  // Only an explicit yes brings in the partner's income; an unanswered question counts as no.
  if (isJ(in.belplichtige.FISCAAL_PARTNER)) gezamenlijk += p.v.VIKOV + a.slot(p.s.box2) + p.v.VI_BOX3;
  uit.CALC_GEZDRKOV = nonNegative(gezamenlijk);
  uit.CALC_DRPGA = nonNegative(uit.CALC_GEZDRKOV);

  // The order is fixed: this call reads CALC_DRPGA set just above, pgaTotaal adds up the
  // deductions, and boxenNaAftrek spends the resulting pgaTotaal slot.
  persoonsgebondenAftrek(in, uit);
  pgaTotaal(b);
  pgaTotaal(p);
  boxenNaAftrek(b);
  boxenNaAftrek(p);

  // Adds both persons whatever FISCAAL_PARTNER says.
  a.setSlot(52, nonNegative(b.v.TOT_BOX3 + a.slot(b.s.box1NaPga) + a.slot(b.s.box2) + a.slot(p.s.box1NaPga) +
                            a.slot(p.s.box2) + p.v.TOT_BOX3));
  for (Persoon* x : {&b, &p})
    x->v.VERZAMELINKOMEN123 = x->v.TOT_BOX3 + a.slot(x->s.box1NaPga) + a.slot(x->s.box2);
}

// First gives each person an own allowance by age and income, then may move it all to one of them.
// Both box3Grondslag slots and both VIKOV values must be filled in.
void HoofdBerekening::ouderenToeslag(const CalcInputs& in, Persoon& b, Persoon& p) {
  TAlles& a = *FAlles;
  const Currency limiet =
      isJ(in.belplichtige.FISCAAL_PARTNER) ? OuderenToeslagVermogensgrens + OuderenToeslagVermogensgrens
                                           : OuderenToeslagVermogensgrens;
  const Currency grondslagen = a.slot(b.s.box3Grondslag) + a.slot(p.s.box3Grondslag);

  for (Persoon* x : {&b, &p}) {
    Currency toeslag;
    // The limit is tested against the bases of both persons together, even when it is not doubled
    // for a fiscal partner. Joint bases of exactly 0 give no allowance, and neither does an income
    // above OuderenToeslagGrensHalf.
    if (limiet >= grondslagen && !grondslagen.isZero() && x->leeftijd > 63) {
      if (x->v.VIKOV <= OuderenToeslagGrensVol)
        toeslag = OuderenToeslagVol;
      else if (x->v.VIKOV <= OuderenToeslagGrensHalf)
        toeslag = OuderenToeslagHalf;
      const CBiljetInvoer& cb = x->in.cBiljet;
      a.setTekst(x->nr, TAlles::NL_BELPLBESCHOUWD, cb.NL_BELPLBESCHOUWD);
      a.setTekst(x->nr, TAlles::BE_SU_NEDANTILLE, cb.BE_SU_NEDANTILLE);
      a.setTekst(x->nr, TAlles::DUITSLAND, cb.DUITSLAND);
      // A C return keeps the allowance only when eenVanDrieVerdragsvlaggen() holds and
      // BE_SU_NEDANTILLE is not set.
      if (x->isC() && (!x->eenVanDrieVerdragsvlaggen() || isJ(cb.BE_SU_NEDANTILLE))) toeslag = Currency();
    }
    a.setSlot(x->s.ouderenToeslag, toeslag);
  }

  // The allowance may go to the partner with the larger base.
  if (isJ(in.bpl.totalen.BOX3_OUDERENTOESLAG)) {
    // With equal bases the taxpayer receives it.
    const bool naarBpl = a.slot(p.s.box3Grondslag) <= a.slot(b.s.box3Grondslag);
    Persoon& ontvanger = naarBpl ? b : p;
    Persoon& gever = naarBpl ? p : b;
    const bool overslaan = (ontvanger.isC() && !ontvanger.eenVanDrieVerdragsvlaggen()) ||
                           isJ(ontvanger.in.cBiljet.BE_SU_NEDANTILLE);
    // When the receiver may not have the allowance, nothing moves and the giver keeps his own.
    if (!overslaan) {
      // Add first, clear second; the other way round the giver's amount would be lost.
      a.setSlot(ontvanger.s.ouderenToeslag, a.slot(ontvanger.s.ouderenToeslag) + a.slot(gever.s.ouderenToeslag));
      a.setSlot(gever.s.ouderenToeslag, Currency());
    }
  }
}

// Works out the household's deductions once, then splits them into slots for the two persons. The
// thresholds depend on CALC_DRPGA, so inkomenEnAftrek sets that first.
void HoofdBerekening::persoonsgebondenAftrek(const CalcInputs& in, CalcResult& uit) {
  TAlles& a = *FAlles;
  const TotPgaInvoer& pga = in.totPga;
  const Currency drempelInkomen = uit.CALC_DRPGA;
  // Only the family-help and gift thresholds use the whole-euro income; the other tests below use
  // the exact amount.
  const std::int64_t drempelInkomenEuro = heleEurosHalfEven(Q(drempelInkomen)).wholeEuros();

  // Family help.
  const Currency drGezinshulp = DrempelGezinshulp(drempelInkomenEuro);
  schrijfTotPga(in, &TotPgaTerugschrijving::DR_GEZINSHULP, drGezinshulp, uit);
  const Currency gezinshulp =
      nonNegative(heleEurosHalfEven(Q(pga.GEZINSHULP)) - drGezinshulp);
  a.setSlot(23, gezinshulp);

  // Increase of specific care costs: 40 % only when both are under 65.
  const Currency tarief = (FLeeftijdBpl < 65 && FLeeftijdPar < 65) ? pct(40) : pct(113);
  // With costs of 1,000, 200 reimbursed and 300 of family help, the base is 1,100 and the 40 %
  // rate gives 440.
  Currency toeslag =
      nonNegative(omhoog(Q(pga.ZIEKTEKOSTEN_CAT2 - pga.ZIEKTEVERGOED_CAT2 + gezinshulp) * Q(tarief)));
  // A hard limit: at exactly 33,485 the increase remains, one cent more removes it entirely.
  if (drempelInkomen > Currency(33485)) toeslag = Currency();
  schrijfTotPga(in, &TotPgaTerugschrijving::ZIEKTEKOSTEN_TOESLAG, toeslag, uit);

  // Specific care costs.
  const Currency kosten = pga.ZIEKTENKOSTEN + toeslag;
  const Currency drZiekte = DrempelZiektekosten(in.belplichtige.FISCAAL_PARTNER, drempelInkomen);
  a.setSlot(22, drZiekte);
  schrijfTotPga(in, &TotPgaTerugschrijving::DR_ZIEKTEKOSTEN, drZiekte, uit);
  // `kosten` already contains the increase, so the threshold comes off the costs, the increase and
  // the family help together.
  const Currency aftrekbaar = gezinshulp + kosten - drZiekte;
  a.setSlot(24, aftrekbaar > Currency() ? aftrekbaar : Currency());

  // Care costs and weekend expenses split by the partner's percentage.
  const Currency p = in.bpl.totalen.BUITGAVENAANDEEL_PAR;
  // Both halves are rounded separately by omhoog, so slots 109 and 110 need not add up exactly to
  // slot 24.
  a.setSlot(109, omhoog(aandeel(p, a.slot(24), false)));
  a.setSlot(113, omhoog(aandeel(p, pga.WEEKEND, false)));
  a.setSlot(111, a.slot(109) + a.slot(113));
  a.setSlot(110, omhoog(aandeel(p, a.slot(24), true)));
  a.setSlot(114, omhoog(aandeel(p, pga.WEEKEND, true)));
  a.setSlot(112, a.slot(110) + a.slot(114));

  // Gifts.
  const Currency drGiften = DrempelGiften(Currency::fromEuros(drempelInkomenEuro));
  a.setSlot(26, drGiften);
  schrijfTotPga(in, &TotPgaTerugschrijving::DR_GIFTEN, drGiften, uit);
  // Gifts of 5,000 with a threshold of 400 and an income of 30,000 leave 4,600, which the 10 % cap
  // lowers to 3,000.
  a.setSlot(27, nonNegative(minOf(pga.NORM_GIFTEN - drGiften, omhoog(Q(drempelInkomen) * Q(pct(10))))));
  // GIFTEN_PU is added after the threshold and the cap, so neither affects it.
  a.setSlot(28, nonNegative(pga.GIFTEN_PU + a.slot(27)));
  a.setSlot(115, omhoog(aandeel(pga.GIFTEN_AANDEELPAR, a.slot(28), false)));
  // The remainder and not a second rounding, so the two shares always add up to slot 28.
  a.setSlot(116, a.slot(28) - a.slot(115));

  // Listed buildings: the own home, then box 3.
  const Currency drWoning = pga.MONUM_CAT1.isZero() ? Currency() : DrempelMonumentWoning(in.totWoning.WOZ_CAT2);
  a.setSlot(32, drWoning);
  schrijfTotPga(in, &TotPgaTerugschrijving::DR_MONUM_CAT1, drWoning, uit);
  a.setSlot(30, nonNegative(pga.MONUM_CAT1 - pga.MONUM_SUBS_CAT1 - drWoning));
  const Currency drBox3 =
      pga.MONUM_CAT2.isZero() ? Currency() : DrempelMonumentBox3(in.b3Totaal.BEZITBEGIN_CAT3);
  a.setSlot(33, drBox3);
  schrijfTotPga(in, &TotPgaTerugschrijving::DR_MONUM_CAT2, drBox3, uit);
  Currency monumentBox3 = nonNegative(pga.MONUM_CAT2 - pga.MONUM_SUBS_CAT2 - drBox3);
  // With BLOOTEIGENDOM set, the deduction cannot exceed the BEZITBEGIN_CAT3 value.
  if (isJ(in.b3Totaal.BLOOTEIGENDOM)) monumentBox3 = minOf(monumentBox3, in.b3Totaal.BEZITBEGIN_CAT3);
  a.setSlot(31, monumentBox3);
  a.setSlot(29, a.slot(30) + a.slot(31));
  a.setSlot(117, omhoog(aandeel(pga.MONUMENTEN_AANDEELPAR, a.slot(29), false)));
  a.setSlot(118, a.slot(29) - a.slot(117));
}

void HoofdBerekening::pgaTotaal(Persoon& x) {
  TAlles& a = *FAlles;
  const TotalenInvoer& t = x.in.totalen;
  // Kept before the pro-rata step, because belastingEnPremies needs the full sum to correct the
  // premium income.
  x.pgaSom = t.PGA_SCHOLING + a.slot(x.s.zorgEnWeekend) + a.slot(x.s.giftenDeel) + a.slot(x.s.monumentenDeel) +
             t.PGA_LEVENSONDERHOUD + t.PGA_DURFKAPITAAL + t.PGA_ALIMENTATIE + t.PGA_VORIGEJAREN;
  Currency totaal = x.pgaSom;
  // The pro-rata part is taken first and pgaBuitenland second: 4,000 at 0.75 less 500 leaves
  // 2,500. Swapping the steps would give 2,625.
  if (x.proRata()) totaal = omhoog(Q(x.in.cBiljet.ProRataBelgie) * Q(totaal));
  if (!x.pgaBuitenland.isZero()) totaal = nonNegative(totaal - x.pgaBuitenland);
  x.v.EINDSALDOPGA = totaal;
  a.setSlot(x.s.pgaTotaal, totaal);
}

// Spends the deductions on box 1, then box 3, then box 2, passing on what is left. With 10,000 to
// deduct, 4,000 in box 1, a yield of 1,000 in box 3 and 3,000 in box 2 without losses, 6,000,
// 5,000 and finally 2,000 remain.
void HoofdBerekening::boxenNaAftrek(Persoon& x) {
  TAlles& a = *FAlles;
  const TotalenInvoer& t = x.in.totalen;
  const SituatiesInvoer& s = x.in.situaties;
  const Currency pga = a.slot(x.s.pgaTotaal);

  // World income of box 1.
  Currency wereld = x.v.VIKOV - pga;
  // VIKOV was already lowered by UIV, so adding UIV and pga restores the income before both. The
  // second branch needs an explicit "N" and adds back at most AFREKENOPTIE; an unanswered question
  // adds nothing.
  if (isJ(s.IF_INKOMEN90BUITLND) || (x.isC() && isJ(x.in.cBiljet.NL_BELPLBESCHOUWD)))
    wereld += t.UIV + pga;
  else if (s.IF_INKOMEN90BUITLND == QLatin1String("N") && isJ(s.IF_PGA_UIV_BUITLND))
    wereld += minOf(s.AFREKENOPTIE, t.UIV + pga);
  a.setSlot(x.s.wereldInkomen, nonNegative(wereld));

  // Box 1.
  const Currency voorPga = a.slot(x.s.box1VoorPga);
  a.setSlot(x.s.pgaNaBox1, nonNegative(pga - voorPga));
  a.setSlot(x.s.box1NaPga, nonNegative(voorPga - pga));
  a.setSlot(x.s.verliesRest, nonNegative(t.VERLIEZEN - (voorPga - pga)));
  // The two NAVO amounts were counted in VIKOV and come off here, so they raise the threshold
  // income but not the taxed income.
  x.v.TOT = nonNegative(voorPga - pga - t.VERLIEZEN - s.NAVO_BEDRAG - s.NAVO_BEDRAG_PENSIOEN);

  // Box 3: what the deductions left over lowers the yield first.
  x.v.TOT_BOX3 = nonNegative(x.v.VI_BOX3 - a.slot(x.s.pgaNaBox1));
  x.v.BELASTINGBOX3 = omlaag(Q(x.v.TOT_BOX3) * Q(TariefBox3));
  Currency buitenGemiddeld = t.BUIT_GEM_BOX3;
  // The foreign average counts for no more than the person's whole average.
  if (t.GEMIDDELDBEZIT_BOX3 < buitenGemiddeld) buitenGemiddeld = t.GEMIDDELDBEZIT_BOX3;
  // The base is positive whenever the box-3 income is.
  const Currency basis = t.BOX3_TIJDELIJK - a.slot(x.s.ouderenToeslag);
  if (buitenGemiddeld > Currency() && x.v.TOT_BOX3 > Currency() && t.GEMIDDELDBEZIT_BOX3 > Currency())
    x.v.ELDERS3 = minOf(omhoog(Q(x.v.BELASTINGBOX3) * Q(buitenGemiddeld) / Q(basis)), x.v.BELASTINGBOX3);
  // Must follow the box-3 income and precede box 2, which may only be lowered by this remainder.
  a.setSlot(x.s.pgaNaBox3, nonNegative(a.slot(x.s.pgaNaBox1) - x.v.VI_BOX3));

  // Box 2: only what is left after box 3.
  x.v.TOT_BOX2 = nonNegative(a.slot(x.s.box2NaVerlies) - a.slot(x.s.pgaNaBox3));
  x.v.BELASTINGBOX2 = omlaag(Q(x.v.TOT_BOX2) * Q(TariefBox2));
  // A positive TOT_BOX2 is needed for the division below.
  if (t.BUIT_INKOMEN_BOX2 > Currency() && x.v.TOT_BOX2 > Currency())
    x.v.ELDERS2 = omhoog(Q(x.v.BELASTINGBOX2) * Q(t.BUIT_INKOMEN_BOX2) / Q(x.v.TOT_BOX2));
  // Caps the reduction at B2_BELASTING, so a value of 0 there leaves no box-2 reduction.
  if (s.B2_BELASTING < x.v.ELDERS2) x.v.ELDERS2 = s.B2_BELASTING;
  a.setSlot(x.s.pgaNaBox2, nonNegative(a.slot(x.s.pgaNaBox3) - nonNegative(a.slot(x.s.box2) - t.BOX2VERLIES)));
}

}  // namespace zelvo
