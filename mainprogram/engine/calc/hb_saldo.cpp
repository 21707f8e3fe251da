// From tax, premiums and credits to balances: payout of credits to a partner
// with little tax, the refund of extraordinary expenses, withheld taxes, end
// totals, the Belgian compensations, the screen fields and the copy of the
// results into TAlles.
#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/calc/berekenpersoon.h"
#include "mainprogram/engine/calc/hoofdberekening.h"

namespace zelvo {

using detail::isJ;

namespace {
// The tests use "<", so exactly 15 is still paid and 14.99 becomes zero.
const Currency MinimumTeruggaaf = 15;  // a refund of extraordinary expenses below this is not paid
}

// The balance as it would be without the care-cost deduction, before the
// credits; r receives the box-1 income used.
Currency HoofdBerekening::saldoZonderZorgaftrek(const CalcInputs& in, Persoon& x, Currency& r) {
  TAlles& a = *FAlles;
  // The total deduction is taken off and its care part put back: 30000 - 2000 - 0 + 500 gives
  // 28500. doodsRegel may then change inkomen, while r stays the premium income.
  r = a.slot(x.s.box1VoorPga) - a.slot(x.s.pgaTotaal) - x.in.totalen.VERLIEZEN + a.slot(x.s.zorgDeel);
  Currency inkomen = r;
  const Currency doodsToeslag = doodsRegel(x, r, inkomen);
  premieVelden(in, x);
  // Set after premieVelden, so that these two incomes are the ones BerekenBelasting sees.
  // FBelasting is a shared record and keeps them after the call.
  FBelasting.Inkomen = inkomen;
  FBelasting.PremieInkomen = r;
  const BelastingResultaat res = BerekenBelasting(FBelasting);
  const detail::PersoonVelden& v = x.v;
  return v.BELASTINGBOX2 + res.Belasting + doodsToeslag + res.Premie + v.BELASTINGBOX3 - v.ELDERS1 - v.ELDERS2 -
         v.ELDERS3 - x.bronBox3;
}

// Payout of the payable credits to a person whose tax is below the credits.
void HoofdBerekening::uitbetaling(const CalcInputs& in, Persoon& x) {
  TAlles& a = *FAlles;
  detail::PersoonVelden& v = x.v;
  const Currency verschil = v.IB_PVV_SCHERM - v.HEFFING;
  a.setSlot(x.s.uitbVerschil, verschil);
  // Without a shortfall only uitbVerschil has been written; the credits and the other payout slots
  // stay as they were.
  if (!(verschil < Currency())) return;
  const Currency overige = v.ARBHK + v.COMBIKINDERHK + v.LEVENSLOOPVERLOFHK + v.OUDERSCHAPSVERLOFHK;
  // The general credit becomes the larger of 1590 and the tax left after the other credits. With
  // overige 300, a tax of 2000 gives 1700 and a tax of 1500 gives 1590. Onder_6 comes from the
  // taxpayer's input, also when x is the partner.
  if (x.geboorte >= DateTime::fromYmd(1972, 1, 1) && in.bpl.totArbeid.Onder_6 == 0) {
    if (v.IB_PVV_SCHERM < overige + Currency(1590))
      v.ALGHK = 1590;
    else
      v.ALGHK = v.IB_PVV_SCHERM - overige;
  }
  const Currency kortingen = v.ALGHK + overige;
  a.setSlot(x.s.uitbKortingen, kortingen);
  // Kortingen plus rest is the larger of credits and tax. Tax 1500 with credits 1890 gives
  // HEFFINGEIND 1890, so 390 can be paid out; tax 2000 with credits 1700 gives 2000 and a balance
  // of zero.
  const Currency rest = nonNegative(v.IB_PVV_SCHERM - kortingen);
  a.setSlot(x.s.uitbRest, rest);
  const Currency oud = v.HEFFINGEIND;
  v.HEFFINGEIND = kortingen + rest;
  a.setSlot(x.s.uitbVerhoging, v.HEFFINGEIND - oud);
}

// Needs the final SALDOEIND and sets EINDTOTAAL2 afresh, so the compensations and refunds that
// lower EINDTOTAAL2 must come after it. A negative total is money back.
void HoofdBerekening::voorheffingenEnEindtotalen(CalcResult& uit, Persoon& x) {
  (void)uit;
  TAlles& a = *FAlles;
  detail::PersoonVelden& v = x.v;
  const TotArbeidInvoer& ta = x.in.totArbeid;
  const TotalenInvoer& t = x.in.totalen;
  v.VOORHEFFING_SCHERM = ta.LOON_HEFFING + ta.PENSIOEN_LH + t.DIVIDEND_BOX1 + t.DIVIDEND_BOX2 + t.DIVIDEND_BOX3 +
                         t.KANSSPEL + t.ARTISTEN + t.BRONH_SPAARR_BEDRAG - t.VTL_AFTREK - t.VTL_HEFFING;
  Currency eind = v.SALDOEIND - v.VOORHEFFING_SCHERM;
  if (eind > Currency() && eind <= KleinBedragTeBetalen) {
    eind = Currency();
  } else if (eind < Currency()) {
    // The slot gets the full refund before the small-amount rule, so it can hold an amount while
    // EINDTOTAAL is zero.
    a.setSlot(x.s.teruggave, -eind);
    if (-eind <= KleinBedragTeOntvangen) eind = Currency();
  }
  v.EINDTOTAAL = eind;
  v.EINDTOTAAL2 = eind - t.AANSLAGIB + x.revisieRente;
  v.TOTLH = ta.LOON_HEFFING + ta.PENSIOEN_LH;
  v.SUBEIND = v.SALDOEIND - v.TOTLH;
}

void HoofdBerekening::belgCompensatieBpl(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p) {
  (void)uit;
  TAlles& a = *FAlles;
  const SituatiesInvoer& s = b.in.situaties;
  // Cleared before the test, so that a taxpayer who does not qualify ends with zero in both slots.
  a.setSlot(290, Currency());
  a.setSlot(291, Currency());
  if (!(isJ(s.BelgInk100Proc) && isJ(s.ALGBELGCOMP) && b.arb.DagenAOW == 0 && b.arb.DagenAWBZ == 0)) return;

  // The premiums that would have been due.
  Currency w = omlaag(Q(minOf(b.v.TOT, b.grens2)) * Q(Currency::fromRaw(3115)));
  // What saldi changed in the partner's balance beyond tax less credits. With tax 1000, credits
  // 1400 and a balance reset to 0, this is 0 - (1000 - 1400) = 400.
  Currency saldoPartner = p.v.SALDOEIND - (p.v.IB_PVV_SCHERM - p.v.HEFFINGEIND);
  w = nonNegative(b.v.IB + w - s.BelgHKTotaal - saldoPartner);
  // The general compensation is the Belgian wage tax above the Dutch amount w: 5000 against 4200
  // gives 800, and a larger w gives zero.
  const Currency algemeen = nonNegative(s.BELGLOONHEFFING - w);
  Currency bijzonder;
  if (isJ(s.BIJZBELGCOMP) && algemeen > Currency()) {
    // From here w is the part of the credits that counts against tax alone, without premiums.
    // BelgHKTotaal 3300 gives 3300 * 1.85 / 33 = 185, plus 1 is 186.
    w = omhoog(Q(s.BelgHKTotaal) * Rational::decimal(185, 2) / Rational(33)) + Currency(1);
    // When these partner amounts add up to zero, saldoPartner is scaled by 20.85 / 33 as well, so
    // 3300 becomes 2085.
    const PersoonInvoer& pi = in.par;
    if ((pi.totArbeid.NEDLOON + pi.totArbeid.BUITLOON_CAT2 + pi.totWinst.BINNENLNDWINST + p.staking +
         pi.totArbeid.ROW_TOTAAL + pi.situaties.NAVO_BEDRAG + pi.situaties.NAVO_BEDRAG_PENSIOEN)
            .isZero())
      saldoPartner = omlaag(Q(saldoPartner) * Rational::decimal(2085, 2) / Rational(33));
    w = nonNegative(b.v.IB - w - saldoPartner);
    // The general part is subtracted so that no amount is compensated twice: 5000 - 3000 - 800
    // leaves 1200.
    bijzonder = nonNegative(s.BELGLOONHEFFING - w - algemeen);
  }
  a.setSlot(290, algemeen);
  a.setSlot(291, bijzonder);
  b.v.EINDTOTAAL2 = b.v.EINDTOTAAL2 - algemeen - bijzonder;
}

// Follows the steps for the taxpayer, but without a correction for the other person's balance, and
// keeps its results in members instead of slots.
void HoofdBerekening::belgCompensatiePar(CalcResult& uit, Persoon& p) {
  (void)uit;
  const SituatiesInvoer& s = p.in.situaties;
  FAlgBelgCompensatiePar = FBijzBelgCompensatiePar = Currency();
  if (!(isJ(s.BelgInk100Proc) && isJ(s.ALGBELGCOMP) && p.arb.DagenAOW == 0 && p.arb.DagenAWBZ == 0)) return;
  // Premiums are counted up to grens2 only: with a limit of 33436, a TOT of 50000 counts as 33436.
  Currency w = omlaag(Q(minOf(p.v.TOT, p.grens2)) * Q(Currency::fromRaw(3115)));
  w = nonNegative(p.v.IB + w - s.BelgHKTotaal);
  FAlgBelgCompensatiePar = nonNegative(s.BELGLOONHEFFING - w);
  if (isJ(s.BIJZBELGCOMP) && FAlgBelgCompensatiePar > Currency()) {
    w = omhoog(Q(s.BelgHKTotaal) * Rational::decimal(185, 2) / Rational(33)) + Currency(1);
    w = nonNegative(p.v.IB - w);
    FBijzBelgCompensatiePar = nonNegative(s.BELGLOONHEFFING - w - FAlgBelgCompensatiePar);
  }
  p.v.EINDTOTAAL2 = p.v.EINDTOTAAL2 - FAlgBelgCompensatiePar - FBijzBelgCompensatiePar;
}

void HoofdBerekening::teruggaafBuitengewoneUitgaven(const CalcInputs& in, CalcResult& uit, Persoon& b,
                                                    Persoon& p) {
  TAlles& a = *FAlles;
  // What the credits could not use because the care-cost deduction took the
  // tax away: a = tax without the deduction, bb = with it, c = the credits.
  auto belastingMetAftrek = [](const Persoon& x) {
    // SUB_IBPVV is filled by the loop in saldi, so this may only be used after that loop.
    const detail::PersoonVelden& v = x.v;
    return v.SUB_IBPVV + v.BELASTINGBOX2 + v.BELASTINGBOX3 - v.ELDERS1 - v.ELDERS2 - v.ELDERS3 - x.bronBox3;
  };

  if (a.slot(b.s.zorgDeel) > Currency() && !b.isC()) {
    Currency r;
    const Currency zonder = saldoZonderZorgaftrek(in, b, r);
    const Currency met = belastingMetAftrek(b);
    const Currency c = b.v.HEFFINGEIND;
    Currency teruggaaf;
    // With tax 2000 without and 1500 with the deduction, credits of 2500 give the whole difference
    // of 500. Credits of 1800 give 300, but no more than the negative balance that saldi kept in
    // slot 144. Credits of 1500 or less give nothing.
    if (c > met) teruggaaf = c > zonder ? zonder - met : minOf(c - met, -a.slot(144));
    if (teruggaaf < MinimumTeruggaaf) teruggaaf = Currency();
    // Throws when the table is closed, even if the refund is zero.
    schrijfBerekend(in.bpl.berekend.open, uit.bBerekend, r, teruggaaf);
    FTbuTeruggaveB = teruggaaf;
  } else if (in.bpl.berekend.open) {
    // Overwrites a refund stored earlier, which would otherwise still be taken off the end total
    // below.
    schrijfBerekend(true, uit.bBerekend, Currency(), Currency());
    FTbuTeruggaveB = Currency();
  }

  if (a.slot(p.s.zorgDeel) > Currency() && !p.isC()) {
    Currency r;
    const Currency zonder = saldoZonderZorgaftrek(in, p, r);
    const Currency met = belastingMetAftrek(p);
    const Currency c = p.v.HEFFINGEIND;
    Currency teruggaaf;
    if (c > met) {
      if (c > zonder) {
        teruggaaf = zonder - met;
      } else {
        teruggaaf = c - met;
        // A negative balance already pays out part of the unused credits: 300 unused with a
        // balance of -200 leaves 100.
        if (p.v.SALDOEIND < Currency()) teruggaaf += p.v.SALDOEIND;
      }
    }
    // The credits above the tax that the balance has not paid out: 1800 - (1500 + 200) = 100.
    Currency maximum = p.v.HEFFINGEIND - (p.v.IB_PVV_SCHERM - p.v.SALDOEIND);
    if (maximum < MinimumTeruggaaf) maximum = Currency();
    teruggaaf = minOf(teruggaaf, maximum);
    if (teruggaaf < MinimumTeruggaaf) teruggaaf = Currency();
    // Added to the amount saldi may already have moved here from the partner's balance; writing
    // only the new part would lose that amount.
    schrijfBerekend(in.par.berekend.open, uit.pBerekend, r, FTbuTeruggaveP + teruggaaf);
    FTbuTeruggaveP += teruggaaf;
  }

  b.v.EINDTOTAAL2 -= FTbuTeruggaveB;
  p.v.EINDTOTAAL2 -= FTbuTeruggaveP;
}

void HoofdBerekening::schermVelden(Persoon& x) {
  TAlles& a = *FAlles;
  detail::PersoonVelden& v = x.v;
  const TotalenInvoer& t = x.in.totalen;
  const TotRenteInvoer& r = x.in.totRente;
  v.SCHERMARBEID = t.ARBEID;
  v.SCHERMWINST = t.WINST;
  v.SCHERMPERSUITK = t.PU;
  v.SCHERMWONING = t.WONING;
  v.SCHERMDIVERSEN = t.TERUGONTVANGEN + t.RENTE + r.T_CAT6 + r.T_CAT7 + r.T_CAT8;
  v.SCHERMVERLIES = t.VERLIEZEN;
  v.SCHERMUIV = t.UIV;
  v.SCHERMKOV = t.Aftrek_EWschuld;
  v.SCHERMWAZ = t.WAZ;
  v.VI_BOX1 = a.slot(x.s.box1NaPga);
  v.VI_BOX2 = a.slot(x.s.box2);
  // Uses EINDTOTAAL2, so compensations and refunds must be settled first.
  v.SCHERM_OPT = v.EINDTOTAAL2 + v.SCHERMZFW;
}

void HoofdBerekening::kopieNaarAlles(Persoon& x) {
  TAlles& a = *FAlles;
  const detail::PersoonVelden& v = x.v;
  // Base slot of this person's block. The offsets skip some numbers, and those slots are not
  // written here.
  const int k = x.s.kopie;
  a.setSlot(k + 0, v.TOT);
  a.setSlot(k + 1, v.IB);
  a.setSlot(k + 2, v.ELDERS1);
  a.setSlot(k + 3, v.ELDERS2);
  a.setSlot(k + 4, v.ELDERS3);
  a.setSlot(k + 5, v.ELDERS1 + v.ELDERS2 + v.ELDERS3);
  a.setSlot(k + 6, v.AOWPREMIEINK);
  a.setSlot(k + 7, v.AOWVERSCHULDIGD);
  a.setSlot(k + 10, v.AWBZPREMIEINK);
  a.setSlot(k + 12, v.TOT_BOX2);
  a.setSlot(k + 13, v.TOT_BOX3);
  a.setSlot(k + 14, v.BELASTINGBOX2);
  a.setSlot(k + 15, v.BELASTINGBOX3);
  a.setSlot(k + 16, v.IB_PVVEXCL);
  // In the next run saldi reads the partner's copy of this value as the previous tax, before this
  // line replaces it.
  a.setSlot(k + 17, v.IB_PVVINCL);
  a.setSlot(k + 18, v.NETTO123DEEL);
  a.setSlot(k + 19, v.IB_PVV_SCHERM);
  a.setSlot(k + 20, v.YYY);
  a.setSlot(k + 21, v.ZZZ);
  a.setSlot(k + 22, v.ALGHK);
  a.setSlot(k + 24, v.ARBHK);
  a.setSlot(k + 27, v.COMBIKINDERHK);
  a.setSlot(k + 28, v.AANVCOMBIKINDERHK);
  a.setSlot(k + 29, v.ALLEENSTOUDERHK);
  a.setSlot(k + 30, v.AANVALLEENSTOUDERHK);
  a.setSlot(k + 31, v.WAJONGHK);
  a.setSlot(k + 32, v.SENIORHK);
  a.setSlot(k + 33, v.AANVSENIORHK);
  a.setSlot(k + 34, v.MAATSCHHK);
  a.setSlot(k + 35, v.DURFHK);
  a.setSlot(k + 37, v.OUDERSCHAPSVERLOFHK);
  a.setSlot(k + 38, v.LEVENSLOOPVERLOFHK);

  // Taxpayer and partner share the range 234 to 241, which wisResultaatSlots leaves standing
  // between runs.
  const int e = x.nr == 1 ? 234 : 236;
  a.setSlot(e, v.EINDTOTAAL);
  a.setSlot(e + 1, v.SALDOEIND);
  a.setSlot(x.nr == 1 ? 238 : 239, v.HEFFINGEIND);
  a.setSlot(x.nr == 1 ? 240 : 241, v.VOORHEFFING_SCHERM);
  a.setSlot(x.s.box3, v.TOT_BOX3);
  const Currency verzamel = v.VIKOV + a.slot(x.s.box2) + v.VI_BOX3;
  a.setSlot(x.s.verzamel, verzamel);
  a.setSlot(x.s.verzamel2, verzamel);
  a.setSlot(x.s.vikov, v.VIKOV);
  a.setSlot(x.s.totalen, v.TOT);
  a.setSlot(x.s.totalen + 1, v.TOT_BOX2);
  a.setSlot(x.s.totalen + 2, v.TOT_BOX3);
  a.setSlot(x.s.eindtotaal2, v.EINDTOTAAL2);
  a.setSlot(x.s.ibCorr, v.Tot_IB_Corr);
}

void HoofdBerekening::saldi(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p) {
  TAlles& a = *FAlles;
  const BelplichtigeInvoer& bp = in.belplichtige;
  const bool fiscaalPartner = isJ(bp.FISCAAL_PARTNER);
  // Incomes of the comparison of the partners.
  const Currency iB = b.v.TOT_BOX3 + a.slot(b.s.box1NaPga) + a.slot(b.s.box2);
  const Currency iP = p.v.TOT_BOX3 + a.slot(p.s.box1NaPga) + a.slot(p.s.box2);
  // Added to iB in the tests for the partner's payout, but not in the test for the taxpayer's.
  const Currency zorgB = a.slot(b.s.zorgDeel);

  // Taxpayer's balance.
  b.v.PREMIE = b.v.AOWVERSCHULDIGD;
  // The box-2 tax credit can bring tax plus premium down to zero but no further, so a surplus does
  // not lower the box-2 and box-3 tax added next.
  Currency saldo = nonNegative(b.v.IB + b.v.PREMIE - b.in.totalen.TAXCREDIT_BOX2);
  saldo = saldo + b.v.BELASTINGBOX2 + b.v.BELASTINGBOX3 - b.v.ELDERS1 - b.v.ELDERS2 - b.v.ELDERS3 -
          b.v.NETTO123DEEL - b.bronBox3 - b.v.HEFFINGEIND;
  uit.CALC_SALDO_BPL = saldo;
  // Keeps the negative balance before it is limited below; the refund of extraordinary expenses
  // uses it as its maximum.
  if (saldo < Currency()) a.setSlot(144, saldo);
  b.v.SALDOEIND = saldo;
  a.setSlot(b.s.positiefSaldo, nonNegative(saldo));
  if (zorgB > Currency() && !b.isC()) {
    Currency r;
    // This is the room for the partner's refund. Taking it without the care deduction keeps that
    // deduction from shrinking the partner's payout.
    a.setSlot(b.s.positiefSaldo, nonNegative(saldoZonderZorgaftrek(in, b, r) - b.v.HEFFINGEIND));
  }

  // Payout to the partner when the taxpayer earns more.
  if (fiscaalPartner && iB + zorgB > iP) {
    uitbetaling(in, p);
    a.setSlot(p.s.uitbSaldo, p.v.IB_PVV_SCHERM - a.slot(p.s.uitbKortingen) + a.slot(b.s.positiefSaldo));
  }

  p.v.PREMIE = p.v.AOWVERSCHULDIGD;
  // Must follow uitbetaling, which may have raised HEFFINGEIND and so made this balance negative.
  p.v.SALDOEIND = p.v.IB_PVV_SCHERM - p.v.HEFFINGEIND;
  if (fiscaalPartner && bp.AANT_MND_GEZ_HH <= 6 && !b.isF() && !p.isF() && iB + zorgB > iP &&
      p.v.SALDOEIND < Currency())
    p.v.SALDOEIND = Currency();
  a.setSlot(p.s.positiefSaldo, nonNegative(p.v.SALDOEIND));

  // The partner's credit limitation.
  const Currency vorigIbPvvInclPar = a.slot(p.s.kopie + 17);
  // Credits above the tax of the previous run: 1400 against 1000 gives 400. A stored reduction of
  // 600 is then cut to 400, and one of 250 stays. Because the tax is a run old, the calculation
  // has to be repeated.
  const Currency k =
      vorigIbPvvInclPar >= p.v.HEFFINGEIND ? Currency() : p.v.HEFFINGEIND - vorigIbPvvInclPar;
  const Currency reductiePar = minOf(a.slot(p.s.reductie), k);
  a.setSlot(p.s.reductie, reductiePar);
  p.v.SALDOEIND += reductiePar;

  // A refund of one partner cannot exceed what the other pays.
  if (p.v.SALDOEIND < Currency()) p.v.SALDOEIND = maxOf(p.v.SALDOEIND, -a.slot(b.s.positiefSaldo));
  if (b.v.SALDOEIND < Currency()) b.v.SALDOEIND = maxOf(b.v.SALDOEIND, -a.slot(p.s.positiefSaldo));

  // Payout to the taxpayer when the partner earns as much or more.
  if (fiscaalPartner && !(iB > iP)) {
    uitbetaling(in, b);
    a.setSlot(b.s.uitbSaldo, b.v.IB_PVV_SCHERM - a.slot(b.s.uitbKortingen) + a.slot(p.s.positiefSaldo));
  }

  if (p.v.SALDOEIND < Currency() && b.v.SALDOEIND < -p.v.SALDOEIND) {
    // The taxpayer's actual balance covers only part of the partner's refund, and the rest moves
    // to the refund record. With -500 against 300, 200 moves and the balance becomes -300. A rest
    // below 15 lapses.
    Currency v = -p.v.SALDOEIND - b.v.SALDOEIND + FTbuTeruggaveP;
    if (v < MinimumTeruggaaf) v = Currency();
    schrijfBerekend(in.par.berekend.open, uit.pBerekend, uit.pBerekend.TBU_Inkomen, v);
    FTbuTeruggaveP = v;
    p.v.SALDOEIND = -b.v.SALDOEIND;
  }

  // Withheld taxes and end totals.
  voorheffingenEnEindtotalen(uit, b);
  voorheffingenEnEindtotalen(uit, p);
  for (Persoon* x : {&b, &p}) {
    detail::PersoonVelden& v = x->v;
    v.SUB_IBPVV = nonNegative(v.IB + v.AOWVERSCHULDIGD - x->in.totalen.TAXCREDIT_BOX2);
    v.IB_PVVEXCL = v.SUB_IBPVV + v.BELASTINGBOX3 + v.BELASTINGBOX2;
    v.IB_PVVINCL = v.IB_PVVEXCL - v.ELDERS1 - v.ELDERS3 - v.ELDERS2;
  }

  // These three steps each lower EINDTOTAAL2, and the refund step needs the subtotals from the
  // loop above.
  belgCompensatieBpl(in, uit, b, p);
  teruggaafBuitengewoneUitgaven(in, uit, b, p);
  belgCompensatiePar(uit, p);

  schermVelden(b);
  schermVelden(p);
  uit.CALC_SCHERM_OPT_TOTAAL = uit.CALC_SCHERM_OPT_BPL;
  if (fiscaalPartner) uit.CALC_SCHERM_OPT_TOTAAL += uit.CALC_SCHERM_OPT_PAR;

  // Copied last, so that TAlles holds the final amounts that the next run reads and that run()
  // compares to decide whether to stop.
  kopieNaarAlles(b);
  kopieNaarAlles(p);
}

}  // namespace zelvo
