/*
 * Recomputes the questions whose answer follows from other questions. Herbereken adds up the parts
 * of a sum, HerberekenSpeciaal applies the calculation chosen for its target, and both write
 * amounts through zetBedrag, so that the question's own change handler runs as it does after
 * typing. In between, values travel as fractions in 128-bit integers; a product that overflows or
 * a result that does not fit 64 bits raises Fout instead of wrapping. Parts without an answer
 * count as 0 in the amounts, while the last method decides separately whether the result counts as
 * filled in.
 */
#include "plugin/questions/model/herberekening.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <QVariant>

#include "platform/core/datetime.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

namespace {

// Wide enough for the product of two 64-bit values; __extension__ keeps pedantic builds from
// warning about the type.
__extension__ typedef __int128 Int128;

[[noreturn]] void buitenBereik() { throw Fout("Bedrag buiten bereik bij herberekenen"); }

Int128 maal(Int128 a, Int128 b) {
  Int128 r = 0;
  if (__builtin_mul_overflow(a, b, &r)) buitenBereik();
  return r;
}

std::int64_t alsInt64(Int128 v) {
  if (v > Int128(INT64_MAX) || v < Int128(INT64_MIN)) buitenBereik();
  return static_cast<std::int64_t>(v);
}

// An exact fraction with a positive denominator.
struct Breuk {
  Int128 teller = 0;
  // Must stay above 0, as omlaag and halfEven rely on the sign of the numerator alone.
  Int128 noemer = 1;
};

Breuk maal(const Breuk& a, const Breuk& b) { return {maal(a.teller, b.teller), maal(a.noemer, b.noemer)}; }

// Rounded toward minus infinity.
Int128 omlaag(const Breuk& b) {
  Int128 q = b.teller / b.noemer;
  // Division truncates toward zero: -7/2 gives -3 with a remainder of -1, so it is lowered to -4.
  if (b.teller % b.noemer != 0 && b.teller < 0) q -= 1;
  return q;
}

// To the nearest whole number, halves to even.
Int128 halfEven(const Breuk& b) {
  const Int128 q = omlaag(b);
  // Compares twice the remainder with the denominator to stay in whole numbers: 5/2 has q = 2 and
  // a tie, so 2 stays; 7/2 has q = 3 and a tie, so it becomes 4.
  const Int128 rest2 = 2 * (b.teller - q * b.noemer);  // 0 <= rest < noemer
  if (rest2 > b.noemer || (rest2 == b.noemer && q % 2 != 0)) return q + 1;
  return q;
}

// Down to a multiple of 5; a negative value too (-7 becomes -10).
Int128 omlaagNaarVijfvoud(Int128 x) {
  Int128 r = x % 5;
  if (r < 0) r += 5;
  return x - r;
}

// A stored value as the exact number it stands for: a whole amount as it is,
// a real as the shortest decimal that reads back as the same double (1,15 is
// 115/100, not the binary fraction just below it).
Breuk exact(const QVariant& v) {
  if (!v.isValid()) return {};
  if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float) return {v.toLongLong(), 1};
  const double d = v.toDouble();
  QString t = QString::number(d, 'f', QLocale::FloatingPointShortest);
  qsizetype punt = t.indexOf(QChar('.'));
  if (punt >= 0 && t.size() - punt - 1 > 12) {
    t = QString::number(d, 'f', 12);  // beyond any decimals a control takes
    punt = t.indexOf(QChar('.'));
  }
  const int decimalen = punt < 0 ? 0 : int(t.size() - punt - 1);
  // Without the point the digits are the numerator: 0.5 becomes 05 over 10, -2.5 becomes -25 over
  // 10.
  const QString cijfers = punt < 0 ? t : t.left(punt) + t.mid(punt + 1);
  bool ok = false;
  const qlonglong mantisse = cijfers.toLongLong(&ok);
  // Too many digits for 64 bits end here, and so do NaN and infinity, whose text is not a number.
  if (!ok) buitenBereik();
  Int128 noemer = 1;
  for (int i = 0; i < decimalen; ++i) noemer *= 10;
  return {mantisse, noemer};
}

std::int64_t geheel(const TVraag& v, int kolom) {
  const QVariant a = v.GetAntwoord(kolom);
  return a.isValid() ? alsInt64(halfEven(exact(a))) : 0;
}

// Stores a computed value the way the user's typing would: through the
// column's amount control.
void zetBedrag(TVraag& v, int slot, std::int64_t waarde) {
  AntwoordControl* c = v.AntwCtrl(slot);
  if (!c) throw Fout("Geen antwoordcontrol " + QString::number(slot) + " bij vraag " + v.ExternVraagID());
  c->ToonBedrag(waarde);
  v.CalcEditChange(*c);
}

struct Tarief {
  std::int64_t laag, hoog, t1, t2;
};

// The bracket of 200,000 at 20 and 25 percent; the same for 2011 and 2012.
Tarief tarief(std::int64_t x) {
  // At 250000 the parts are 200000 and 50000, taxed 40000 and 12500. A negative x falls wholly in
  // laag, with hoog 0.
  const std::int64_t laag = std::min<std::int64_t>(x, 200000);
  const std::int64_t hoog = x - laag;
  return {laag, hoog, alsInt64(halfEven({maal(Int128(laag), 20), 100})),
          alsInt64(halfEven({maal(Int128(hoog), 25), 100}))};
}

QString n(std::int64_t v) { return QString::number(v); }

}  // namespace

VpbNormaalTarief BerekenBelastingNaarNormaalTarief(std::int64_t bedrag, double boekjaarVan, double boekjaarTot) {
  const std::int64_t x = alsInt64(omlaagNaarVijfvoud(bedrag));
  const Tarief t = tarief(x);
  VpbNormaalTarief out;
  const double jan2012 = DateTime::fromYmd(2012, 1, 1).value();
  // Without a host the caller passes -1, which also takes this branch; the fourth line stays empty
  // here.
  if (boekjaarTot < 10 || boekjaarTot < jan2012) {
    out.belasting = t.t1 + t.t2;
    out.regels = {"20,0% van " + n(t.laag) + " = " + n(t.t1), "25,0% van " + n(t.hoog) + " = " + n(t.t2),
                  n(t.t1) + " + " + n(t.t2) + " = " + n(out.belasting), QString()};
    return out;
  }
  const std::int64_t p = t.t1 + t.t2;  // at the rates of 2011
  const Tarief t2012 = tarief(x);
  const std::int64_t q = t2012.t1 + t2012.t2;
  const auto dag = [](double d) { return static_cast<std::int64_t>(std::floor(d)); };
  // Both ends count. From 1 July 2011 through 30 June 2012, b is 366, d is 184 and g is 182.
  const std::int64_t b = dag(boekjaarTot) - dag(boekjaarVan) + 1;
  // A book year that begins in 2012 has no days before it.
  const std::int64_t d = std::max<std::int64_t>(0, dag(jan2012) - dag(boekjaarVan));
  const std::int64_t g = dag(boekjaarTot) + 1 - std::max(dag(jan2012), dag(boekjaarVan));
  // b is the divisor below; a start after the end makes it 0 or less.
  if (b <= 0 || d + g != b) throw Fout("Dagen in boekjaar kloppen niet");
  // One fraction for both years, so rounding happens once; rounding each share first could shift
  // the sum by a euro.
  out.belasting = alsInt64(halfEven({maal(Int128(d), p) + maal(Int128(g), q), b}));
  out.regels = {"Belastingbedrag volgens tarief 2011 = " + n(p), "Belastingbedrag volgens tarief 2012 = " + n(q),
                "Dagen in boekjaar in 2011, 2012, totaal: " + n(d) + ", " + n(g) + ", " + n(b),
                "(" + n(d) + "/" + n(b) + " * " + n(p) + ") + (" + n(g) + "/" + n(b) + " * " + n(q) +
                    ") = " + n(out.belasting)};
  return out;
}

std::int64_t BerekenGrondslagInEuros(const std::array<QVariant, 3>& operanden) {
  // 1234 x 1.15 x 0.5 is 709.55, which gives 709 and then 705.
  const Breuk product = maal(maal(exact(operanden[0]), exact(operanden[1])), exact(operanden[2]));
  return alsInt64(omlaagNaarVijfvoud(omlaag(product)));
}

void THerberekening::Herbereken(TVraag& som) {
  // s collects the first amount of a part and r the second; h3 and h4 take the two of
  // AT_RESERVE_HERW, which reach the result in an AT_MUT_CO_FI sum alone.
  std::int64_t s = 0, r = 0, h3 = 0, h4 = 0;
  auto tel = [](std::int64_t& acc, std::int64_t f, std::int64_t v) {
    if (__builtin_mul_overflow(f, v, &v) || __builtin_add_overflow(acc, v, &acc)) buitenBereik();
  };
  for (TVraag* deel : som.CalcVan()) {
    if (!deel) throw Fout("Vraag niet gedefinieerd.");
    const std::int64_t f = deel->Factor();
    switch (deel->AntwoordType()) {
      case AT_GETAL: tel(s, f, geheel(*deel, 0)); break;
      case AT_PERCENTAGE: tel(s, f, geheel(*deel, 2)); break;
      case AT_WINSTUITDELING: tel(s, f, geheel(*deel, 3)); break;
      case AT_RESERVE_HERW:
        tel(h3, f, geheel(*deel, 0));
        tel(h4, f, geheel(*deel, 1));
        break;
      case AT_DUO_GETALLEN:
      case AT_MUT_CO_FI:
      case AT_RESERVE_RISK:
      case AT_CO_AFSCHRIJVING:
      case AT_CO_FIN_ACTIVA:
      case AT_CO_VOORRAAD:
      case AT_CO_OPEN:
        tel(s, f, geheel(*deel, 0));
        tel(r, f, geheel(*deel, 1));
        break;
      case AT_VERLIESVERREK: break;  // it has no column a sum reads
      default:
        // A new answer type needs a case above. The amounts of som are written after the loop, so
        // throwing here leaves them as they were.
        throw Fout("Onverwacht antwoordtype bij Herberekenen, subvraag " + QString::number(deel->SlotIndex()));
    }
  }
  switch (som.AntwoordType()) {
    case AT_MUT_CO_FI:
      zetBedrag(som, 0, s);
      zetBedrag(som, 1, r);
      zetBedrag(som, 2, h3);
      zetBedrag(som, 3, h4);
      break;
    case AT_DUO_GETALLEN:
      zetBedrag(som, 0, s);
      zetBedrag(som, 1, r);
      break;
    default: {
      std::int64_t saldo = 0;
      // A sum with one amount shows the difference: s = 100 and r = 130 give -30, or 0 where only
      // positive totals are allowed.
      if (__builtin_sub_overflow(s, r, &saldo)) buitenBereik();
      if (saldo < 0 && som.AlleenPositiefMogelijk_Automatisch()) saldo = 0;
      zetBedrag(som, 0, saldo);
      break;
    }
  }
  // Once more for column 0: its copies and maximum follow the new total.
  if (AntwoordControl* c = som.AntwCtrl(0)) som.CalcEditChange(*c);
  if (som.Specificatie() != SPEC_GEEN)
    if (ISpecificatieDienst* d = som.Lijst().Specificaties()) d->StatusBijwerken(som);
}

void THerberekening::HerberekenSpeciaal(TVraag& doel) {
  const TVraagArray& ops = doel.CalcVanSpeciaal();
  auto op = [&](size_t i) -> const TVraag& {
    // A missing operand raises; one that exists but has no answer yet reads as 0 in o.
    if (i >= ops.size() || !ops[i]) throw Fout("Vraag niet gedefinieerd.");
    return *ops[i];
  };
  auto o = [&](size_t i) { return geheel(op(i), 0); };
  auto verschil = [](std::int64_t a, std::int64_t b) {
    std::int64_t v = 0;
    if (__builtin_sub_overflow(a, b, &v)) buitenBereik();
    return v;
  };
  switch (doel.CalcVanSpeciaalBerekeningswijze()) {
    case BW_Minimum: zetBedrag(doel, 0, std::min(o(0), o(1))); return;
    case BW_MinimumVanEenWaardeEnEenAftrekking: zetBedrag(doel, 0, std::min(o(0), verschil(o(1), o(2)))); return;
    case BW_AftrekkingZonderFactorAanpassing: zetBedrag(doel, 0, verschil(o(0), o(1))); return;
    case BW_GrondslagInEuros:
      // The raw answers go in, since geheel would round a rate such as 1.15 to 1 before
      // multiplying.
      zetBedrag(doel, 0,
                BerekenGrondslagInEuros({op(0).GetAntwoord(0), op(1).GetAntwoord(0), op(2).GetAntwoord(0)}));
      return;
    case BW_BelastingNaarNormaalTarief: {
      IAangifteHost* host = doel.Host();
      const VpbNormaalTarief t =
          BerekenBelastingNaarNormaalTarief(o(0), host ? host->BoekjaarVan() : -1, host ? host->BoekjaarTot() : -1);
      // The lines belong to the question that shows the tax calculation.
      TVraag* toont = doel.Lijst().BelastingVraag();
      if (!toont) toont = &doel;
      for (int i = 0; i < 4; ++i) toont->SetBelastingRegel(i, t.regels[size_t(i)]);
      zetBedrag(doel, 0, t.belasting);
      return;
    }
    case BW_Investeringsaftrek:
      if (IAangifteHost* host = doel.Host()) host->HerberekenInvesteringsaftrek();
      return;
    case BW_SpecificatieBijwerken:
      if (ISpecificatieDienst* d = doel.Lijst().Specificaties()) d->StatusBijwerken(doel);
      return;
    case BW_Geen: break;
  }
  throw Fout("Onverwachte speciale berekening");
}

void THerberekening::ControleerOfBerekendeVraagIsIngevuld(TVraag& vraag) {
  // With both lists empty this stays true; a null entry makes it false.
  bool alles = true;
  for (const TVraagArray* lijst : {&vraag.CalcVan(), &vraag.CalcVanSpeciaal()})
    for (const TVraag* v : *lijst) alles = alles && v && v->Ingevuld();
  vraag.SetIngevuld(alles);
}

}  // namespace zelvo::oltra
