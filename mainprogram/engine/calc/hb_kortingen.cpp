// Tax credits of the taxpayer and the partner, their tax parts in TAlles, and
// the limitation of the credits when foreign reductions leave too little tax.
#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/calc/berekenpersoon.h"
#include "mainprogram/engine/calc/hoofdberekening.h"

namespace zelvo {

using detail::isJ;

namespace {

DateTime eindeJaar() {
  static const DateTime d = DateTime::fromText(QStringLiteral("31-12-") + Belastingjaar);
  return d;
}

}  // namespace

// The person's premium days, birth date and return type in the credit records.
void HoofdBerekening::persoonsRecords(const CalcInputs& in, Persoon& x) {
  (void)in;
  double dagenAow = PremieDagen(x.isC() ? false : x.nulDgAow, x.vanAow, x.tmAow);
  double dagenAwbz = PremieDagen(x.nulDgAwbz, x.vanAwbz, x.tmAwbz);
  if (x.isC()) {
    dagenAwbz = 0;
    if (!x.premieplichtigC()) dagenAow = 0;
  }
  FHeffing.DagenAOW = dagenAow;
  FHeffing.DagenAWBZ = dagenAwbz;
  FHeffing.GeboorteDatum = x.geboorte;
  FHeffing.SoortBiljet = x.soortBiljet;
  FHeffing.Buitenland90 = x.buitenland90;
  x.arb.GeboorteDatum = x.geboorte;
  x.arb.SoortBiljet = x.soortBiljet;
  x.arb.DagenAOW = dagenAow;
  x.arb.DagenAWBZ = dagenAwbz;
}

namespace {

// Income of the credits that follow the work: profit, work and other labour.
Currency arbeidsInkomen(const PersoonInvoer& i, Currency staking) {
  return i.totWinst.COMMERCIELE_WINST + i.totalen.SUBARBEID + staking + i.totalen.ROWARB +
         i.totArbeid.ROW_CAT3_SALDO + i.situaties.NAVO_BEDRAG;
}

}  // namespace

Currency HoofdBerekening::heffingSom(const Persoon& x) const {
  const detail::PersoonVelden& v = x.v;
  return v.ALGHK + v.ARBHK + v.COMBIKINDERHK + v.AANVCOMBIKINDERHK + v.LEVENSLOOPVERLOFHK +
         v.OUDERSCHAPSVERLOFHK + v.ALLEENSTOUDERHK + v.SENIORHK + v.AANVSENIORHK + v.WAJONGHK + v.MAATSCHHK +
         v.DURFHK;
}

void HoofdBerekening::zetKorting(const KortingResultaat& k, Currency& veld, int slot) {
  veld = k.Totaal;
  if (slot >= 0) FAlles->setSlot(slot, k.Belastingdeel);
}

// A credit that does not apply: the amount and its tax part are 0.
void HoofdBerekening::vervaltKorting(Currency& veld, int slot) {
  veld = Currency();
  if (slot >= 0) FAlles->setSlot(slot, Currency());
}

void HoofdBerekening::verlofKortingen(Persoon& x) {
  const BezittingenInvoer& bz = x.in.bezittingen;
  x.v.OUDERSCHAPSVERLOFHK =
      x.leeftijd >= 65 ? Currency()
                       : minOf(omhoog(Q(Currency(bz.OUDERSCHAPSVERLOFUREN)) * Q(Currency::fromRaw(41100))),
                               bz.OUDERSCHAPSVERLOFTERUGVAL);
  x.v.LEVENSLOOPVERLOFHK =
      x.leeftijd >= 65 ? Currency()
                       : nonNegative(minOf(bz.LEVENSLOOPVERLOFBEDRAG,
                                           Currency::fromEuros(std::int64_t(bz.LEVENSLOOPVERLOFJAREN) * 201) -
                                               bz.LEVENSLOOPVERLOFVROEGER));
}

// Senior, additional senior, Wajong, social-investment and venture-capital credits.
void HoofdBerekening::seniorTotDurf(const CalcInputs& in, Persoon& x) {
  TAlles& a = *FAlles;
  const BelplichtigeInvoer& bp = in.belplichtige;
  const int leeftijdEindJaar = LeeftijdOpPeildatum(eindeJaar(), x.geboorte);

  x.v.SENIORHK = Currency();
  if (x.v.TOT_BOX3 + a.slot(x.s.box1NaPga) + a.slot(x.s.box2) <= Currency(34857) && leeftijdEindJaar > 64) {
    FHeffing.Sleutel = QStringLiteral("OuderenHK");
    zetKorting(BerekenHeffingskorting(FHeffing), x.v.SENIORHK, x.s.hkSenior);
  }
  // Died before the 65th birthday in the year of turning 65.
  if (x.leeftijd == 64 && x.isF() && LeeftijdOpPeildatum(x.overlijden, x.geboorte) == 64)
    vervaltKorting(x.v.SENIORHK, x.s.hkSenior);

  if (leeftijdEindJaar > 64 && (bp.AANT_MND_GEZ_HH == 0 || isJ(x.alleenstAow))) {
    FHeffing.Sleutel = QStringLiteral("AanvSeniorHK");
    zetKorting(BerekenHeffingskorting(FHeffing), x.v.AANVSENIORHK, x.s.hkAanvSenior);
  } else {
    vervaltKorting(x.v.AANVSENIORHK, x.s.hkAanvSenior);
  }

  FHeffing.Sleutel = QStringLiteral("WajongHK");
  zetKorting(BerekenHeffingskorting(FHeffing), x.v.WAJONGHK, x.s.hkWajong);
  if (!isJ(x.wajong) || x.v.SENIORHK > Currency() || a.slot(x.s.hkSenior) > Currency())
    vervaltKorting(x.v.WAJONGHK, x.s.hkWajong);

  const TotalenInvoer& t = x.in.totalen;
  x.arb.Minimum = Currency();
  x.arb.Inkomen = t.DRGROENOUD_BEGIN + t.DRMAATSCH_BEGIN;
  x.arb.Soort = QStringLiteral("Maatschap");
  zetKorting(BerekenPercentageKorting(x.arb), x.v.MAATSCHHK, x.s.hkMaatsch);
  x.arb.Inkomen = t.DRDURF5_BEGIN;
  x.arb.Soort = QStringLiteral("Durf");
  zetKorting(BerekenPercentageKorting(x.arb), x.v.DURFHK, x.s.hkDurf);
}

// Labour credit and older-worker bonus.
void HoofdBerekening::arbeidEnDoorwerk(const CalcInputs& in, Persoon& x) {
  persoonsRecords(in, x);
  const PersoonInvoer& i = x.in;
  x.arb.Inkomen = i.totWinst.COMMERCIELE_WINST + i.totalen.SUBARBEID - i.totWinst.WINST + i.totalen.ROWARB +
                  i.totArbeid.ROW_CAT3_SALDO + i.situaties.NAVO_BEDRAG;
  x.arb.Minimum = i.totArbeid.ARBTOESLAG;
  // Only the taxpayer's record carries the flag; the percentage credits above
  // ran before this line and so saw the value of the previous run.
  if (x.nr == 1) x.arb.Buitenland90 = x.buitenland90;
  zetKorting(BerekenArbeidskorting(x.arb), x.v.ARBHK, x.s.hkArb);

  zetKorting(BerekenDoorwerkbonus(FHeffing, x.arbeidsInkomen - x.staking), x.v.AANVCOMBIKINDERHK,
             x.s.hkDoorwerk);
  x.v.HEFFING = heffingSom(x);
}

void HoofdBerekening::kortingenBpl(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p) {
  (void)uit;
  TAlles& a = *FAlles;
  const BelplichtigeInvoer& bp = in.belplichtige;
  const TotArbeidInvoer& kinderen = in.bpl.totArbeid;
  const bool fiscaalPartner = isJ(bp.FISCAAL_PARTNER);

  const Currency buitenBox1 = b.in.totalen.BUIT_INKOMEN_BOX1;
  b.buitenland90 = (buitenBox1 > Currency() && buitenBox1 >= a.slot(b.s.wereldInkomen) &&
                    b.v.TOT_BOX2 < Currency(1) && b.v.TOT_BOX3 < Currency(1))
                       ? QStringLiteral("J")
                       : QStringLiteral("N");
  b.arbeidsInkomen = arbeidsInkomen(b.in, b.staking);
  p.arbeidsInkomen = arbeidsInkomen(p.in, p.staking);
  const Currency l = b.arbeidsInkomen;

  persoonsRecords(in, b);

  FHeffing.Sleutel = QStringLiteral("AlgHK");
  zetKorting(BerekenHeffingskorting(FHeffing), b.v.ALGHK, b.s.hkAlg);

  FHeffing.Sleutel = QStringLiteral("ToetredersHK");
  b.v.TOETREDERSHK = BerekenHeffingskorting(FHeffing).Totaal;
  b.v.KINDERHK = Currency();
  b.v.AANVKINDERHK = Currency();

  // Combination credit: the lower earner of a couple with a child under 12.
  // The household clause holds for a client who said "no partner" ("N"); a
  // partnership not yet answered is neither yes nor no.
  const bool geenFiscaalPartner = bp.FISCAAL_PARTNER == QLatin1String("N");
  FHeffing.Sleutel = QStringLiteral("CombiKinderHK");
  zetKorting(BerekenCombiKorting(FHeffing, l), b.v.COMBIKINDERHK, b.s.hkCombi);
  if ((l <= Currency(4734) && !isJ(b.zelfstandig)) || kinderen.ONDER_12 == 0 ||
      (fiscaalPartner && l >= p.arbeidsInkomen) ||
      (geenFiscaalPartner && bp.AANT_MND_GEZ_HH > 6 && in.vragen.VerzamelinkomenPartner_KK <= l))
    vervaltKorting(b.v.COMBIKINDERHK, b.s.hkCombi);

  verlofKortingen(b);

  // Lone parent, with the additional credit on the labour income.
  FHeffing.Sleutel = QStringLiteral("AlleenstOuderHK");
  zetKorting(BerekenHeffingskorting(FHeffing), b.v.ALLEENSTOUDERHK, b.s.hkAlleenst);
  if (!(bp.AANT_MND_GEZ_HH <= 6 && kinderen.ONDER_27 != 0) || isJ(in.vragen.OVERDR_KNDKORTING))
    vervaltKorting(b.v.ALLEENSTOUDERHK, b.s.hkAlleenst);

  const PersoonInvoer& i = b.in;
  b.arb.Inkomen = i.totWinst.COMMERCIELE_WINST + i.totalen.SUBARBEID + i.totalen.ROWARB + b.staking +
                  i.situaties.NAVO_BEDRAG;
  b.arb.Minimum = Currency();
  b.arb.Soort.clear();
  KortingResultaat aanvullend = BerekenPercentageKorting(b.arb);
  if (kinderen.ONDER_16 == 0 || b.v.ALLEENSTOUDERHK.isZero()) aanvullend = KortingResultaat{};
  b.v.AANVALLEENSTOUDERHK = aanvullend.Totaal;
  b.v.ALLEENSTOUDERHK += b.v.AANVALLEENSTOUDERHK;
  a.setSlot(b.s.hkAlleenst, a.slot(b.s.hkAlleenst) + aanvullend.Belastingdeel);
  b.v.AANVALLEENSTOUDERHK = Currency();

  seniorTotDurf(in, b);
  arbeidEnDoorwerk(in, b);
}

// Sum of the tax parts, and the reduction when the foreign reductions of the
// previous run left less tax than the credits' tax parts.
Currency HoofdBerekening::voorlopigeReductie(Persoon& x) {
  TAlles& a = *FAlles;
  Currency som;
  for (int k : {x.s.hkAlg, x.s.hkArb, x.s.hkCombi, x.s.hkDoorwerk, x.s.hkAlleenst, x.s.hkSenior, x.s.hkAanvSenior,
                x.s.hkWajong, x.s.hkMaatsch, x.s.hkDurf})
    if (k >= 0) som += a.slot(k);
  a.setSlot(x.s.hkSom, som);

  const int vorig = x.s.kopie;  // the previous run's copies
  const Currency elders = a.slot(vorig + 2) + a.slot(vorig + 3) + a.slot(vorig + 4);
  a.setSlot(x.s.vorigeElders, elders);
  Currency reductie;
  if (elders > Currency() && som > Currency()) {
    const Currency over = nonNegative(a.slot(vorig + 1) + a.slot(vorig + 14) + a.slot(vorig + 15) - elders);
    a.setSlot(x.s.belastingNaElders, over);
    reductie = nonNegative(som - over);
  }
  return reductie;
}

void HoofdBerekening::beperkingBpl(Persoon& b) {
  TAlles& a = *FAlles;
  Currency reductie = voorlopigeReductie(b);
  b.v.HEFFINGEIND = heffingSom(b);
  const Currency vorigIbPvvIncl = a.slot(b.s.kopie + 17);
  const Currency k = vorigIbPvvIncl >= b.v.HEFFINGEIND ? Currency() : b.v.HEFFINGEIND - vorigIbPvvIncl;
  reductie = minOf(reductie, k);
  a.setSlot(b.s.reductie, reductie);
  b.v.HEFFINGEIND -= reductie;
}

void HoofdBerekening::kortingenPar(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p) {
  (void)uit;
  const TotArbeidInvoer& kinderen = in.bpl.totArbeid;
  const Currency pl = p.arbeidsInkomen;

  persoonsRecords(in, p);

  FHeffing.Sleutel = QStringLiteral("AlgHK");
  zetKorting(BerekenAlgHKPartner(FHeffing, kinderen.Onder_6 != 0, p.v.IB_PVV_SCHERM), p.v.ALGHK, p.s.hkAlg);

  FHeffing.Sleutel = QStringLiteral("ToetredersHK");
  p.v.TOETREDERSHK = BerekenHeffingskorting(FHeffing).Totaal;
  p.v.KINDERHK = Currency();
  p.v.AANVKINDERHK = Currency();

  // With equal labour incomes the partner gets the combination credit.
  FHeffing.Sleutel = QStringLiteral("CombiKinderHK");
  zetKorting(BerekenCombiKorting(FHeffing, pl), p.v.COMBIKINDERHK, p.s.hkCombi);
  if ((pl <= Currency(4734) && !isJ(p.zelfstandig)) || kinderen.ONDER_12 == 0 || b.arbeidsInkomen < pl)
    vervaltKorting(p.v.COMBIKINDERHK, p.s.hkCombi);

  verlofKortingen(p);
  seniorTotDurf(in, p);
  arbeidEnDoorwerk(in, p);
}

void HoofdBerekening::beperkingParVoorbereiden(Persoon& p) {
  FAlles->setSlot(p.s.reductie, voorlopigeReductie(p));
  p.v.HEFFINGEIND = heffingSom(p);
}

}  // namespace zelvo
