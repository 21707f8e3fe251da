/*
 * Computes the investment deduction of a return year over a list of investments dated in that year
 * or the year before. The setters of an investment call BerekenAftrek on the owning TKIA, which
 * reworks the whole list, since each share depends on the combined total. KIABedrag turns that
 * total into a deduction by the table of a year; the result is split by year and then per
 * investment. The totals add up what BerekenAftrek last left in the investments.
 */
#include "plugin/questions/model/kia.h"

#include <limits>

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

namespace {

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {  // b > 0, a >= 0
  return (a + b - 1) / b;
}

// a / b rounded to the nearest whole number, halves to even; a >= 0, b > 0.
std::int64_t roundHalfEvenDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b, r = a % b;
  if (2 * r > b || (2 * r == b && (q % 2) != 0)) return q + 1;
  return q;
}

// Checks before narrowing, as the cast to 32 bits would wrap; the setters call it first, so a
// refused amount leaves the old one in place.
std::uint32_t checkedAmount(std::int64_t amount) {
  if (amount < 0) throw Fout("Een negatief bedrag is hier niet toegestaan: " + QString::number(amount));
  if (amount > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
    throw Fout("Het bedrag is te groot: " + QString::number(amount));
  return std::uint32_t(amount);
}

}  // namespace

void TKIAInvestering::SetDatum(DateTime d) {
  m_datum = d;
  m_onderdeelVan->BerekenAftrek();
}

void TKIAInvestering::SetInvesteringsBedrag(std::int64_t amount) {
  const std::uint32_t a = checkedAmount(amount);
  // An investment below 450 counts as 0: 449 is dropped, 450 is kept whole.
  m_investeringsBedrag = a < 450 ? 0 : a;
  m_onderdeelVan->BerekenAftrek();
}

void TKIAInvestering::SetInGebruikGenomenInDitBoekjaar(bool b) {
  m_inGebruik = b;
  m_onderdeelVan->BerekenAftrek();
}

void TKIAInvestering::SetBetaaldInDitBoekjaar(std::int64_t amount) {
  m_betaald = checkedAmount(amount);
  m_onderdeelVan->BerekenAftrek();
}

int TKIAInvestering::JaarVanInvesteren() const {
  const QDate d = m_datum.date();
  return d.isValid() ? d.year() : 1899;
}

// Creates what is missing up to index: 2 on an empty list adds three. A returned pointer survives
// later growth, as the vector holds unique_ptrs, and ends with AlleInvesteringenWissen.
TKIAInvestering* TKIA::GetInvestering(int index) {
  if (index < 0) throw Fout("Ongeldig volgnummer van een investering: " + QString::number(index));
  while (int(m_investeringen.size()) <= index) m_investeringen.push_back(std::make_unique<TKIAInvestering>(this));
  return m_investeringen[index].get();
}

void TKIA::AlleInvesteringenWissen() {
  m_investeringen.clear();
  m_totaal = m_totaalDitJaar = m_totaalVorigJaar = 0;
  m_fractieDitJaar = m_fractieVorigJaar = Breuk{};
}

std::int64_t TKIA::TotaalInvesteringsaftrekDitJaar() const {
  std::int64_t sum = 0;
  for (const auto& i : m_investeringen) sum += i->m_aftrekDitJaar;
  return sum;
}

std::int64_t TKIA::TotaalInvesteringsaftrekKomendeJaren() const {
  std::int64_t sum = 0;
  for (const auto& i : m_investeringen) sum += i->m_aftrekKomendeJaren;
  return sum;
}

long double TKIA::ToegepastPercentageDitJaar() const {
  // A fraction, so 2800 over 10000 gives 0.28; the cast keeps this from being whole-number
  // division.
  return static_cast<long double>(m_fractieDitJaar.teller) / m_fractieDitJaar.noemer;
}

long double TKIA::ToegepastPercentageVorigJaar() const {
  return static_cast<long double>(m_fractieVorigJaar.teller) / m_fractieVorigJaar.noemer;
}

int TKIA::KIATabelPercentage(std::int64_t a) {
  struct Rij {
    std::int64_t tot;
    int percentage;
  };
  // The first row whose bound is not below a wins, so rows must ascend: 2200 gives 0, 2201 gives
  // 25, and above 240000 it is 0.
  static constexpr Rij rijen[] = {{2200, 0},    {37000, 25}, {71000, 21}, {104000, 12},
                                  {138000, 8},  {172000, 5}, {205000, 2}, {240000, 1}};
  if (a < 0) throw Fout("Onverwacht investeringsbedrag");
  for (const auto& r : rijen)
    if (a <= r.tot) return r.percentage;
  return 0;
}

std::int64_t TKIA::KIABedrag(std::int64_t a, int year) {
  if (year > 2012) throw Fout("Nieuwe investeringsaftrektabel is nog niet ingevoerd.");
  if (year < 2009) return 0;
  if (a < 0) throw Fout("Onverwacht investeringsbedrag");
  if (year == 2009) return ceilDiv(a * KIATabelPercentage(a), 100);
  struct Tabel {
    std::int64_t drempel, einde28, vast, einde;
  };
  static constexpr Tabel t2010{2200, 54000, 15120, 300000}, t2011{2200, 54324, 15211, 301800},
      t2012{2300, 55248, 15470, 306931};
  // The plateau ends where the phase-out starts.
  static constexpr std::int64_t plateau2010 = 100000, plateau2011 = 100600, plateau2012 = 102311;
  const Tabel& t = year == 2010 ? t2010 : year == 2011 ? t2011 : t2012;
  const std::int64_t plateau = year == 2010 ? plateau2010 : year == 2011 ? plateau2011 : plateau2012;
  if (a <= t.drempel) return 0;
  if (a <= t.einde28) return ceilDiv(a * 28, 100);
  if (a <= plateau) return t.vast;
  // Falls by 7.56 percent of what exceeds the plateau: in 2010, 200000 gives 15120 - 7560 = 7560,
  // and 300000 gives 0.
  if (a <= t.einde) return t.vast - ceilDiv((a - plateau) * 756, 10000);
  return 0;
}

void TKIA::BerekenAftrek() {
  std::int64_t dit = 0, vorig = 0;
  for (const auto& i : m_investeringen) {
    if (!i->KerngegevensZijnIngevuld()) continue;
    const int jaar = i->JaarVanInvesteren();
    if (jaar == m_aangifteJaar) dit += i->m_investeringsBedrag;
    else if (jaar == m_aangifteJaar - 1) vorig += i->m_investeringsBedrag;
  }
  const std::int64_t totaal = dit + vorig;
  // Both years are looked up with the combined total. For 2011 with 30000 this year and 10000 last
  // year, both tables give 11200, split into 8400 and 2800.
  const std::int64_t d1 = KIABedrag(totaal, m_aangifteJaar);
  const std::int64_t d0 = KIABedrag(totaal, m_aangifteJaar - 1);
  m_totaalDitJaar = dit;
  m_totaalVorigJaar = vorig;
  m_totaal = totaal;
  m_fractieDitJaar = m_fractieVorigJaar = Breuk{};
  if (totaal != 0) {
    // ceil(part / total x deduction), formed as one exact quotient.
    const std::int64_t c1 = ceilDiv(dit * d1, totaal);
    const std::int64_t c0 = ceilDiv(vorig * d0, totaal);
    if (dit != 0) m_fractieDitJaar = Breuk{c1, dit};
    if (vorig != 0) m_fractieVorigJaar = Breuk{c0, vorig};
  }
  for (const auto& i : m_investeringen) {
    // Cleared first, so an investment that no longer counts loses its earlier deduction.
    i->m_aftrekDitJaar = 0;
    i->m_aftrekKomendeJaren = 0;
    if (!i->KerngegevensZijnIngevuld()) continue;
    const int jaar = i->JaarVanInvesteren();
    std::int64_t aftrek = 0;
    if (jaar == m_aangifteJaar)
      aftrek = roundHalfEvenDiv(std::int64_t(i->m_investeringsBedrag) * m_fractieDitJaar.teller, m_fractieDitJaar.noemer);
    else if (jaar == m_aangifteJaar - 1)
      aftrek = roundHalfEvenDiv(std::int64_t(i->m_investeringsBedrag) * m_fractieVorigJaar.teller,
                                m_fractieVorigJaar.noemer);
    i->m_aftrekDitJaar = std::uint32_t(aftrek);
    // While not in use, the deduction stops at what is paid: 2800 with 1000 paid gives 1000 now
    // and 1800 later.
    if (!i->m_inGebruik && std::int64_t(i->m_betaald) < aftrek) {
      i->m_aftrekKomendeJaren = std::uint32_t(aftrek - i->m_betaald);
      i->m_aftrekDitJaar = i->m_betaald;
    }
  }
}

}  // namespace zelvo::oltra
