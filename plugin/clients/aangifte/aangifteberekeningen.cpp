/*
 * Computes the deduction grids by reading cells as exact numbers, working in 128-bit fractions and
 * rounding once at the end. The grid is both input and output: a calculation walks the data rows
 * below the fixed ones, writes its result columns and returns the totals. The small-scale
 * deduction takes two steps, because KIAVullen must first copy the rows into the investments that
 * HerberekenKleinschaligheid computes and writes back.
 */
#include "plugin/clients/aangifte/aangifteberekeningen.h"

#include <cmath>

#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/getallen.h"
#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

namespace {

using i128 = __int128;

// The last year whose investments are deducted in full by HerberekenEnergieMilieu.
constexpr int kAangifteJaar = 2011;

// An exact fraction with a positive denominator.
struct Q {
  i128 t = 0, n = 1;
};
// Cross multiplication keeps the order only while both denominators are positive.
bool kleiner(const Q& a, const Q& b) { return a.t * b.n < b.t * a.n; }
Q minQ(const Q& a, const Q& b) { return kleiner(b, a) ? b : a; }
Q minus(const Q& a, std::int64_t b) { return Q{a.t - i128(b) * a.n, a.n}; }
// Division in C++ cuts off towards zero, so a negative fraction with a remainder needs one less:
// -7/2 gives -3 and becomes -4. The denominator must be positive.
i128 vloer(i128 t, i128 n) {
  i128 q = t / n;
  if ((t % n != 0) && (t < 0)) --q;
  return q;
}
// The ceiling is the negated floor of the negated fraction: 7/2 gives vloer(-7, 2) = -4, so 4.
std::int64_t plafond(const Q& q) { return std::int64_t(-vloer(-q.t, q.n)); }
// Compares twice the remainder with the denominator, so no half is ever formed. 5/2 has floor 2
// and stays 2 because 2 is even; 7/2 has floor 3 and goes to 4.
std::int64_t afrondenNaarEven(const Q& q) {
  const i128 v = vloer(q.t, q.n);
  const i128 rest2 = 2 * (q.t - v * q.n);
  if (rest2 > q.n || (rest2 == q.n && (v % 2 != 0))) return std::int64_t(v + 1);
  return std::int64_t(v);
}
// a x b / 100.
Q product(const TExactGetal& a, const TExactGetal& b) {
  // Widened before multiplying, as two numerators of 18 digits do not fit in 64 bits. 1000 at
  // 322/10 gives 322000/1000.
  return Q{i128(a.teller) * b.teller, i128(a.noemer) * b.noemer * 100};
}

std::int64_t geheelOf0(const QString& s) { return IsGeheelGetal(s) ? s.trimmed().toLongLong() : 0; }

// No value empties the cell, which differs from writing a computed 0.
void zetOfWis(GridTabel& g, int col, int row, std::optional<std::int64_t> waarde) {
  g.SetCell(col, row, waarde ? GetalNaarTekst(*waarde) : QString());
}

}  // namespace

// "-32,25%" becomes -3225/100: each digit extends the numerator, and each one after the comma also
// multiplies the denominator by ten.
std::optional<TExactGetal> LeesExactGetal(const QString& tekst) {
  QString s = tekst;
  if (s.endsWith(QLatin1Char('%'))) s.chop(1);
  s = s.trimmed();
  bool negatief = false;
  int i = 0;
  if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) negatief = s[i++] == QLatin1Char('-');
  TExactGetal g;
  int cijfers = 0, decimalen = 0;
  bool komma = false;
  for (; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == QLatin1Char(',') && !komma) {
      komma = true;
      continue;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // Eighteen digits always fit in 64 bits; leading zeros count towards the limit.
    if (++cijfers > 18 || (komma && ++decimalen > 9)) return std::nullopt;
    g.teller = g.teller * 10 + (c.unicode() - '0');
    if (komma) g.noemer *= 10;
  }
  if (cijfers == 0) return std::nullopt;
  if (negatief) g.teller = -g.teller;
  return g;
}

std::int64_t HerberekenEnergieMilieu(GridTabel& g) {
  std::int64_t totaal = 0;
  for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
    const std::int64_t investering = geheelOf0(g.Cell(1, r));
    const std::int64_t betaald = geheelOf0(g.Cell(3, r));
    const std::optional<TExactGetal> pct = LeesExactGetal(g.Cell(5, r));
    std::optional<std::int64_t> aftrek, ditJaar, later;
    if (investering != 0 && pct) {
      aftrek = plafond(product(TExactGetal{investering, 1}, *pct));
      const DateTime datum = TekstNaarDatum(g.Cell(2, r).trimmed());
      // Without a usable date the deduction itself stays in column 6, but columns 7 and 8 are
      // emptied and the row adds nothing to the total.
      if (*aftrek != 0 && !g.Cell(2, r).trimmed().isEmpty() && !IsGeenDatum(datum)) {
        // With a deduction of 322, 200 paid and a date in 2012, this year gets 200 and later years
        // 122.
        ditJaar = JaarVanDatum(datum) <= kAangifteJaar ? *aftrek : std::min(betaald, *aftrek);
        later = *aftrek - *ditJaar;
        totaal += *ditJaar;
      }
    }
    zetOfWis(g, 6, r, aftrek);
    zetOfWis(g, 7, r, ditJaar);
    zetOfWis(g, 8, r, later);
  }
  return totaal;
}

// Row r fills investment r minus the fixed rows; HerberekenKleinschaligheid finds it back by the
// same index.
void KIAVullen(const GridTabel& g, TKIA& kia) {
  kia.AlleInvesteringenWissen();
  for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
    TKIAInvestering* inv = kia.GetInvestering(r - g.FixedRows());
    inv->SetOmschrijving(g.Cell(0, r));
    if (!g.Cell(1, r).trimmed().isEmpty()) inv->SetDatum(TekstNaarDatum(g.Cell(1, r).trimmed()));
    // An amount the investment refuses (negative, too large) is left out.
    try {
      if (IsGeheelGetal(g.Cell(2, r))) inv->SetInvesteringsBedrag(g.Cell(2, r).trimmed().toLongLong());
    } catch (const Fout&) {
    }
    // Only "N" means not yet in use; an empty cell counts as in use.
    inv->SetInGebruikGenomenInDitBoekjaar(g.Cell(3, r).trimmed() != QLatin1String("N"));
    // A try of its own, so a refused investment amount does not cost the row its paid amount.
    try {
      if (IsGeheelGetal(g.Cell(4, r))) inv->SetBetaaldInDitBoekjaar(g.Cell(4, r).trimmed().toLongLong());
    } catch (const Fout&) {
    }
  }
}

TKiaUitkomst HerberekenKleinschaligheid(GridTabel& g, TKIA& kia) {
  kia.BerekenAftrek();
  for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
    const int n = r - g.FixedRows();
    // A row added after the last KIAVullen has no investment yet and gets its columns emptied.
    const TKIAInvestering* inv = n < kia.AantalInvesteringen() ? kia.GetInvestering(n) : nullptr;
    const bool berekend = inv && inv->KerngegevensZijnIngevuld();
    zetOfWis(g, 5, r, berekend ? std::optional<std::int64_t>(inv->AftrekDitJaar()) : std::nullopt);
    zetOfWis(g, 6, r, berekend ? std::optional<std::int64_t>(inv->AftrekKomendeJaren()) : std::nullopt);
  }
  auto percentage = [](long double fractie) {
    const long long p = std::llround(fractie * 100);
    return p == 0 ? QString() : QString::number(p) + QStringLiteral(" %");
  };
  TKiaUitkomst u;
  u.totaalDitJaar = kia.TotaalInvesteringenDitJaar();
  u.totaalVorigJaar = kia.TotaalInvesteringenVorigJaar();
  u.percentageDitJaar = percentage(kia.ToegepastPercentageDitJaar());
  u.percentageVorigJaar = percentage(kia.ToegepastPercentageVorigJaar());
  u.volgendeBoekjaren = kia.TotaalInvesteringsaftrekKomendeJaren();
  u.aftrekDitJaar = kia.TotaalInvesteringsaftrekDitJaar();
  return u;
}

// A deduction of 1000 with share 1 of 16 is 62.5 and gives 62.
std::int64_t AftrekNaSamenwerkingsverband(std::int64_t aftrek, std::optional<std::int64_t> aandeel,
                                          std::optional<std::int64_t> investeringen) {
  if (!aandeel || !investeringen) return aftrek;
  if (*investeringen == 0) return 0;
  Q q{i128(aftrek) * *aandeel, i128(*investeringen)};
  // The rounding needs a positive denominator, so both signs are turned.
  if (q.n < 0) q = Q{-q.t, -q.n};
  return afrondenNaarEven(q);
}

TDesinvesteringUitkomst HerberekenDesinvestering(GridTabel& g) {
  TDesinvesteringUitkomst u;
  auto gevuld = [&](int c, int r) { return !g.Cell(c, r).trimmed().isEmpty(); };
  for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
    const auto inv = LeesExactGetal(g.Cell(1, r));
    const auto pct = LeesExactGetal(g.Cell(4, r));
    const auto film = LeesExactGetal(g.Cell(5, r));
    const auto prijs = LeesExactGetal(g.Cell(6, r));
    // The percentage is taken of the lower of investment and transfer price: 5000 and 3000 at 44 %
    // give 1320.
    if (gevuld(1, r) && gevuld(4, r) && gevuld(6, r)) {
      if (inv && pct && prijs) g.SetCell(8, r, GetalNaarTekst(afrondenNaarEven(minQ(product(*inv, *pct), product(*pct, *prijs)))));
      if (IsGeheelGetal(g.Cell(6, r))) u.totaalOverdrachtsprijzen += g.Cell(6, r).trimmed().toLongLong();
    }
    // A film percentage other than 0 overrides the outcome above, with column 7 subtracted from
    // it.
    if (gevuld(1, r) && gevuld(5, r) && gevuld(6, r) && inv && film && prijs && film->teller != 0) {
      const Q nieuw = minus(minQ(product(*film, *inv), product(*film, *prijs)), geheelOf0(g.Cell(7, r)));
      g.SetCell(8, r, GetalNaarTekst(afrondenNaarEven(nieuw)));
    }
    // A negative addition becomes 0 before it is totalled, so one row cannot lower another's.
    if (IsGeheelGetal(g.Cell(8, r)) && g.Cell(8, r).trimmed().toLongLong() < 0) g.SetCell(8, r, QStringLiteral("0"));
    if (IsGeheelGetal(g.Cell(8, r))) u.totaalBijtelling += g.Cell(8, r).trimmed().toLongLong();
  }
  const QString drempel = GetalNaarTekst(DesinvesteringsDrempel);
  // A total of exactly 2200 is not below the threshold, so the addition stands.
  if (u.totaalOverdrachtsprijzen < DesinvesteringsDrempel) {
    u.antwoord = 0;
    u.label = QStringLiteral("Het totaal aan overdrachtsprijzen is lager dan de drempel van ") + drempel +
              QStringLiteral(". De bijtelling vervalt.");
  } else {
    u.antwoord = u.totaalBijtelling;
    u.label = QStringLiteral("Het totaal aan overdrachtsprijzen is hoger dan de drempel van ") + drempel +
              QStringLiteral(".");
  }
  return u;
}

}  // namespace zelvo::oltra
