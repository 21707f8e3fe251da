// The tax credits: each is computed on the share of the first-bracket rate
// the person owes premiums for, and split into its tax part.
#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/base/premiedelen.h"
#include "mainprogram/engine/base/rates.h"
#include "mainprogram/engine/base/rational.h"

namespace zelvo {

namespace {

// The mantissa over a power of ten: pct(33, 2) is 0.33 and pct(151, 3) is 0.151.
Rational pct(std::int64_t mantissa, int decimals) { return Rational::decimal(mantissa, decimals); }

// 1.85 / 33 and 1.85 / 15.10: the tax share of the rate under and from 65.
Rational belastingAandeelOnder() { return Rational::ratio(185, 3300); }
Rational belastingAandeelVanaf() { return Rational::ratio(185, 1510); }

constexpr DateTime kGeboorteGrens1972{26299.0};  // 01-01-1972

// When heeftVastBelastingdeel is set, vastBelastingdeel replaces the computed tax part, even where
// it is 0, as for AanvCombiKinderHK.
struct Maxima {
  int onder = 0;  // under 65
  int vanaf = 0;  // from 65
  int vastBelastingdeel = 0;
  bool heeftVastBelastingdeel = false;
};

// The key must match exactly. An unknown one yields zero maxima and no fixed tax part, so the
// credit comes out as 0 without any error.
Maxima maximaVoor(const QString& sleutel) {
  if (sleutel == QLatin1String("AlgHK")) return {1987, 910, 112, true};
  if (sleutel == QLatin1String("CombiKinderHK")) return {1871, 857, 105, true};
  if (sleutel == QLatin1String("AanvCombiKinderHK")) return {0, 0, 0, true};
  if (sleutel == QLatin1String("AlleenstOuderHK")) return {931, 427, 53, true};
  if (sleutel == QLatin1String("WajongHK")) return {696, 0, 40, true};
  if (sleutel == QLatin1String("OuderenHK")) return {739, 739, 91, true};
  if (sleutel == QLatin1String("AanvSeniorHK")) return {421, 421, 52, true};
  return {};
}

// Fractions of the year by the age on 1 January (anniversary not yet
// counted): wholly under 65, split in the year of the 65th birthday, or
// wholly from 65.
AOWFracties fractiesNaarLeeftijd(int leeftijd, DateTime geboorteDatum) {
  if (leeftijd < 64) return {Currency(1), Currency()};
  // Someone born on 01-01-1946 still counts as 64 here, but AOWFractie counts the birthday itself
  // and returns a year wholly from 65.
  if (leeftijd == 64) return AOWFractie(geboorteDatum);
  return {Currency(), Currency(1)};
}

// The tax part of a credit split in a part under 65 and a part from 65:
// each part's share of the tax rate in the rate the person pays.
Rational belastingdeelVan(Currency deelOnder, Currency deelVanaf, Currency noemerOnder,
                          Currency noemerVanaf) {
  // The rate times its tax share is 0.0185 in both terms, so each term is the credit part × 0.0185
  // / the rate paid. A part of 1000 at a rate of 0.33 holds 56.06 of tax.
  return Rational(deelOnder) * pct(33, 2) * belastingAandeelOnder() / Rational(noemerOnder) +
         Rational(deelVanaf) * pct(151, 3) * belastingAandeelVanaf() / Rational(noemerVanaf);
}

// Keeps the year fractions and shares next to the result, so that BerekenAlgHKPartner can work out
// a restricted total from the same factors.
struct Heffing {
  KortingResultaat res;
  Rational voor, vanaf, su, so;
};

Heffing heffingskorting(const THeffing& h, const Maxima& m, bool anwRegel) {
  const AOWFracties f = AOWFractie(h.GeboorteDatum);
  const PremieDelen delen(h.SoortBiljet, h.DagenAOW, h.DagenAWBZ,
                          anwRegel && f.Vanaf > Currency());
  Heffing r{{}, Rational(f.Voor), Rational(f.Vanaf), Rational(delen.su()), Rational(delen.so())};

  // For AlgHK in a year wholly under 65 this gives 1987 × 185 / 3300 = 111.39, rounded down to
  // 111; the fixed amount of 112 then takes its place.
  r.res.Belastingdeel = (r.voor * Rational(m.onder) * belastingAandeelOnder() +
                         r.vanaf * Rational(m.vanaf) * belastingAandeelVanaf())
                            .afrondenOmlaag();
  if (m.heeftVastBelastingdeel) r.res.Belastingdeel = m.vastBelastingdeel;

  const bool ouderen = h.Sleutel == QLatin1String("OuderenHK") ||
                       h.Sleutel == QLatin1String("AanvSeniorHK");
  // The two credits for the elderly skip the year fractions and no age is tested here, so the full
  // amount is scaled by the from-65 share alone. Other credits add both year parts: AlgHK for
  // someone born in July 1946 with shares of 1 gives 993.5, rounded down to 993, plus 455, so
  // 1448.
  if (ouderen)
    r.res.Totaal = (Rational(m.vanaf) * r.so).afrondenOmhoog();
  else
    r.res.Totaal = (r.voor * Rational(m.onder) * r.su).afrondenOmlaag() +
                   (r.vanaf * Rational(m.vanaf) * r.so).afrondenOmhoog();
  // The fractions add up to 1, so this limit matters when a share exceeds 1.
  r.res.Totaal = minOf(r.res.Totaal, Currency(m.onder));
  return r;
}

// min(max(x, 0), cap) in the order the rules name: first the cap, then 0.
Currency cappedNonNegative(Currency x, Currency cap) { return nonNegative(minOf(x, cap)); }

}  // namespace

KortingResultaat BerekenHeffingskorting(THeffing h) {
  return heffingskorting(h, maximaVoor(h.Sleutel), true).res;
}

KortingResultaat BerekenAlgHKPartner(THeffing h, bool geenBeperking, Currency belastingPartner) {
  Maxima m;
  // Any other key leaves the maxima at zero and so gives no credit.
  if (h.Sleutel == QLatin1String("AlgHK")) m = maximaVoor(h.Sleutel);
  Heffing r = heffingskorting(h, m, false);
  // The credit stays whole when the partner's tax covers it, when the birth date lies before 1972
  // or when the caller waives the restriction. The code below therefore always has a partner's tax
  // smaller than the credit.
  if (belastingPartner >= r.res.Totaal || h.GeboorteDatum < kGeboorteGrens1972 || geenBeperking)
    return r.res;
  // With a full credit of 1987, a partner's tax of 1700 becomes the credit and the tax part stays
  // 112.
  if (belastingPartner > Currency(1590)) {
    r.res.Totaal = belastingPartner;
  } else {
    // At a share of 1, a partner's tax of 1200 and one of 0 both give 1590: this is a lower limit
    // that does not follow the tax. Births before 1972 have already returned, so the from-65 term
    // is 0.
    r.res.Totaal = (r.vanaf * Rational(728) * r.so).afrondenOmhoog() +
                   (r.voor * Rational(1590) * r.su).afrondenOmlaag();
    r.res.Belastingdeel = 90;
  }
  return r.res;
}

KortingResultaat BerekenCombiKorting(THeffing h, Currency arbeidsinkomen) {
  const AOWFracties f =
      fractiesNaarLeeftijd(LeeftijdVoorPeildatum(PeildatumDag, h.GeboorteDatum), h.GeboorteDatum);
  const PremieDelen delen(h.SoortBiljet, h.DagenAOW, h.DagenAWBZ);
  const Rational voor(f.Voor), vanaf(f.Vanaf), su(delen.su()), so(delen.so());

  // Base and maximum are scaled by year fraction and share before they are rounded, so the limits
  // below compare amounts of the same scale.
  const Currency basisOnder = (voor * Rational(780) * su).afrondenOmhoog();
  const Currency maxOnder = (voor * Rational(1871) * su).afrondenOmhoog();
  const Currency basisVanaf = (vanaf * Rational(358) * so).afrondenOmhoog();
  const Currency maxVanaf = (vanaf * Rational(857) * so).afrondenOmhoog();

  // Under 65 with a share of 1, an income of 20000 gives 15266 × 0.038 = 580.11, rounded up to
  // 581, and with the base 1361. Below 4734 the product is negative and is cut to 0, which leaves
  // the base amount in place.
  const Rational boven(arbeidsinkomen - Currency(4734));
  const Currency opbouwOnder =
      cappedNonNegative((boven * pct(38, 3) * voor * su).afrondenOmhoog(), maxOnder);
  const Currency opbouwVanaf =
      cappedNonNegative((boven * pct(174, 4) * vanaf * so).afrondenOmhoog(), maxVanaf);
  const Currency deelOnder = minOf(basisOnder + opbouwOnder, maxOnder);
  const Currency deelVanaf = minOf(basisVanaf + opbouwVanaf, maxVanaf);

  KortingResultaat res;
  res.Totaal = minOf(deelOnder + deelVanaf, maxOnder + maxVanaf);
  // With no rate owed both shares are 0, so the credit is 0 and the tax part keeps its initial 0.
  if (delen.som() > Currency())
    res.Belastingdeel =
        belastingdeelVan(deelOnder, deelVanaf, delen.som(), delen.zonderAOW()).afrondenOmlaag();
  return res;
}

// Builds the credit in two phases for each part of the year, limits it to a maximum that shrinks
// at high incomes, and only then applies the lower bound in Minimum.
KortingResultaat BerekenArbeidskorting(TArbKorting k) {
  const int leeftijd = LeeftijdVoorPeildatum(PeildatumDag, k.GeboorteDatum);
  const AOWFracties f = fractiesNaarLeeftijd(leeftijd, k.GeboorteDatum);
  const PremieDelen delen(k.SoortBiljet, k.DagenAOW, k.DagenAWBZ);
  const Rational voor(f.Voor), vanaf(f.Vanaf), su(delen.suArbeid()), so(delen.soArbeid());
  const Rational i(k.Inkomen);

  // The second phase rises faster, and to a higher maximum, for older workers.
  Rational tarief2 = pct(12152, 5);
  int maximum = 1574;
  // Tested from the oldest group down; with 57 first, a worker of 63 would stop at the lowest of
  // the three raised maxima.
  if (leeftijd >= 62) { tarief2 = pct(18915, 5); maximum = 2362; }
  else if (leeftijd >= 60) { tarief2 = pct(16667, 5); maximum = 2100; }
  else if (leeftijd >= 57) { tarief2 = pct(14418, 5); maximum = 1838; }

  // The reduction lowers the maximum, not the amount built up. At an income of 50000 it is 0.0125
  // × 5874 = 73.4, rounded down to 73, so 1574 becomes 1501. It is 0 up to 44126 and stops growing
  // at 77, from an income of 50286.
  const Rational afbouwInkomen(k.Inkomen - Currency(44126));
  const Currency fase1CapOnder = (voor * Rational(158) * su).afrondenOmhoog();
  const Currency afbouwOnder =
      cappedNonNegative((pct(125, 4) * afbouwInkomen).afrondenOmlaag(), Currency(77));
  const Currency maxOnder =
      (voor * Rational(Currency(maximum) - afbouwOnder) * su).afrondenOmhoog();

  const Currency fase1CapVanaf = (vanaf * Rational(73) * so).afrondenOmhoog();
  const Currency afbouwVanaf =
      cappedNonNegative((pct(571, 5) * afbouwInkomen).afrondenOmlaag(), Currency(34));
  const Currency maxVanaf =
      (vanaf * Rational(Currency(1082) - afbouwVanaf) * so).afrondenOmhoog();

  // At 40 years, with a share of 1 and an income of 15000, phase one is 257.4 limited to 158 and
  // phase two 5791 × 0.12152 = 703.7, rounded up to 704, together 862. Up to 9209 phase two is 0.
  const Rational boven(k.Inkomen - Currency(9209));
  const Currency fase1Onder =
      cappedNonNegative((pct(1716, 5) * i * voor * su).afrondenOmhoog(), fase1CapOnder);
  const Currency fase2Onder =
      cappedNonNegative((tarief2 * boven * voor * su).afrondenOmhoog(), maxOnder);
  const Currency deelOnder = minOf(fase1Onder + fase2Onder, maxOnder);

  const Currency fase1Vanaf =
      cappedNonNegative((pct(786, 5) * i * vanaf * so).afrondenOmhoog(), fase1CapVanaf);
  const Currency fase2Vanaf =
      cappedNonNegative((pct(8656, 5) * boven * vanaf * so).afrondenOmhoog(), maxVanaf);
  const Currency deelVanaf = minOf(fase1Vanaf + fase2Vanaf, maxVanaf);

  KortingResultaat res;
  const Currency delenSom = deelOnder + deelVanaf;
  // The maximum outranks the lower bound: a computed 862 with a Minimum of 1000 becomes 1000, but
  // with a Minimum of 2000 it stops at 1574.
  res.Totaal = minOf(maxOf(delenSom, k.Minimum), maxOnder + maxVanaf);
  if (delen.som() > Currency()) {
    // Worked out from the computed parts, not from Totaal, so a raise to Minimum does not reach
    // the tax part by itself.
    res.Belastingdeel = belastingdeelVan(deelOnder, deelVanaf, delen.som(),
                                         delen.zonderAOW() + Currency::fromRaw(1215))
                            .afrondenOmlaag();
    if (delen.isNietIngezetene()) {
      // A non-resident gets the premium part only. Where the credit was raised
      // to the employer's figure, its tax part grows in proportion.
      if (k.Minimum > delenSom && delenSom > Currency())
        res.Belastingdeel =
            (Rational(res.Belastingdeel) / Rational(delenSom) * Rational(k.Minimum)).afrondenOmlaag();
      // Must follow the scaling. With a computed credit of 500, a tax part of 40 and a total
      // raised to a Minimum of 600, the tax part grows to 48 and 552 remains.
      res.Totaal -= res.Belastingdeel;
    }
  }
  return res;
}

KortingResultaat BerekenPercentageKorting(TArbKorting k) {
  const AOWFracties f = AOWFractie(k.GeboorteDatum);
  const PremieDelen delen(k.SoortBiljet, k.DagenAOW, k.DagenAWBZ);
  const Rational voor(f.Voor), vanaf(f.Vanaf), su(delen.su()), so(delen.so());
  const Rational i(k.Inkomen);

  Rational tariefOnder = pct(43, 3), tariefVanaf = pct(1969, 5);
  Currency maxOnder = (voor * Rational(1523) * su).afrondenOmhoog();
  Currency maxVanaf = (vanaf * Rational(698) * so).afrondenOmhoog();
  // For these two kinds the limit is the same 1 % product as the credit, so no fixed maximum
  // applies: 10000 at a share of 1 gives 100.
  if (k.Soort == QLatin1String("Maatschap") || k.Soort == QLatin1String("Durf")) {
    tariefOnder = tariefVanaf = pct(1, 2);
    maxOnder = (pct(1, 2) * i * voor * su).afrondenOmhoog();
    maxVanaf = (pct(1, 2) * i * vanaf * so).afrondenOmhoog();
  }
  const Currency deelOnder =
      cappedNonNegative((tariefOnder * i * voor * su).afrondenOmhoog(), maxOnder);
  const Currency deelVanaf =
      cappedNonNegative((tariefVanaf * i * vanaf * so).afrondenOmhoog(), maxVanaf);

  KortingResultaat res;
  res.Totaal = deelOnder + deelVanaf;
  if (delen.som() > Currency()) {
    const Rational deel = belastingdeelVan(deelOnder, deelVanaf, delen.som(), delen.zonderAOW());
    // Here the tax part is reported but stays inside the total. The "J" case comes second, so
    // where both apply its rounding down wins and the tax part leaves the total.
    if (delen.isNietIngezetene()) res.Belastingdeel = deel.afrondenOmhoog();
    if (k.Buitenland90 == QLatin1String("J")) {
      res.Belastingdeel = deel.afrondenOmlaag();
      res.Totaal -= res.Belastingdeel;
    }
  }
  return res;
}

KortingResultaat BerekenDoorwerkbonus(THeffing h, Currency arbeidsinkomen) {
  const PremieDelen delen(h.SoortBiljet, h.DagenAOW, h.DagenAWBZ);
  const int leeftijd = LeeftijdVoorPeildatum(PeildatumDag, h.GeboorteDatum);
  KortingResultaat res;
  // An income of exactly 9209 still gives nothing, and a 61st birthday on the reference day does
  // not count yet.
  if (leeftijd <= 60 || arbeidsinkomen <= Currency(9209)) return res;

  int procent = 1;
  switch (leeftijd) {
    case 61: procent = 5; break;
    case 62: procent = 7; break;
    case 63: procent = 10; break;
    case 64:
    case 65: procent = 2; break;
    default: procent = 1; break;
  }
  // At 62 with an income of 30000 this is 20791 × 7 % = 1455.37, rounded up to 1456 before the
  // share is applied. Income above 56280 adds nothing.
  const Currency boven = minOf(arbeidsinkomen - Currency(9209), Currency(47071));
  const Rational bonus((Rational(boven) * Rational::ratio(procent, 100)).afrondenOmhoog());

  // The bonus has no year split: whoever is 64 on the reference day keeps the under-65 share all
  // year.
  if (leeftijd > 64) {
    res.Totaal = (bonus * Rational(delen.soArbeid())).afrondenOmhoog();
    res.Belastingdeel = (bonus * belastingAandeelVanaf()).afrondenOmlaag();
  } else {
    res.Totaal = (bonus * Rational(delen.suArbeid())).afrondenOmhoog();
    res.Belastingdeel = (bonus * belastingAandeelOnder()).afrondenOmlaag();
  }
  return res;
}

}  // namespace zelvo
