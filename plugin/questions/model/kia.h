#pragma once
// The small-scale investment deduction of one return: the investments entered
// on the return's investment page, the deduction table by year and total, and
// the deduction per investment for this year and for coming years. All
// arithmetic is in whole numbers and exact fractions; no binary floating point
// decides a euro.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/datetime.h"

namespace zelvo::oltra {

class TKIA;

class TKIAInvestering {
public:
  explicit TKIAInvestering(TKIA* onderdeelVan) : m_onderdeelVan(onderdeelVan) {}

  const QString& Omschrijving() const { return m_omschrijving; }
  void SetOmschrijving(const QString& s) { m_omschrijving = s; }  // recomputes nothing
  DateTime Datum() const { return m_datum; }
  void SetDatum(DateTime d);
  std::uint32_t InvesteringsBedrag() const { return m_investeringsBedrag; }
  // An amount below 450 is stored as 0. A negative amount or one beyond
  // 4.294.967.295 is refused with Fout and changes nothing.
  void SetInvesteringsBedrag(std::int64_t amount);
  bool InGebruikGenomenInDitBoekjaar() const { return m_inGebruik; }
  void SetInGebruikGenomenInDitBoekjaar(bool b);
  std::uint32_t BetaaldInDitBoekjaar() const { return m_betaald; }
  // Refused like the investment amount when negative or too large.
  void SetBetaaldInDitBoekjaar(std::int64_t amount);

  std::uint32_t AftrekDitJaar() const { return m_aftrekDitJaar; }
  std::uint32_t AftrekKomendeJaren() const { return m_aftrekKomendeJaren; }
  TKIA* OnderdeelVan() const { return m_onderdeelVan; }

  // The date and the amount are both given.
  bool KerngegevensZijnIngevuld() const { return m_datum.value() != 0.0 && m_investeringsBedrag != 0; }
  int JaarVanInvesteren() const;

private:
  friend class TKIA;

  bool m_inGebruik = true;
  std::uint32_t m_betaald = 0;
  std::uint32_t m_aftrekDitJaar = 0;
  QString m_omschrijving;
  std::uint32_t m_investeringsBedrag = 0;
  std::uint32_t m_aftrekKomendeJaren = 0;
  TKIA* m_onderdeelVan;
  DateTime m_datum;
};

class TKIA {
public:
  explicit TKIA(int aangifteJaar) : m_aangifteJaar(aangifteJaar) {}
  TKIA(const TKIA&) = delete;
  TKIA& operator=(const TKIA&) = delete;

  int AangifteJaar() const { return m_aangifteJaar; }
  // The investment at `index`, counted from 0; missing ones up to it are
  // added empty first. A negative index raises Fout.
  TKIAInvestering* GetInvestering(int index);
  int AantalInvesteringen() const { return int(m_investeringen.size()); }
  // Empties the list; its totals and fractions become 0.
  void AlleInvesteringenWissen();

  std::int64_t TotaalInvesteringsaftrekDitJaar() const;
  std::int64_t TotaalInvesteringsaftrekKomendeJaren() const;

  std::int64_t TotaalInvesteringen() const { return m_totaal; }
  std::int64_t TotaalInvesteringenDitJaar() const { return m_totaalDitJaar; }
  std::int64_t TotaalInvesteringenVorigJaar() const { return m_totaalVorigJaar; }
  // The applied fractions (deduction / amount), 0 when none. Shown only; the
  // deductions themselves come from the exact fractions.
  long double ToegepastPercentageDitJaar() const;
  long double ToegepastPercentageVorigJaar() const;

  // The deduction table: the deduction in whole euros on a total of `amount`
  // invested in `year`. 0 before 2009; a year after 2012 raises Fout
  // "Nieuwe investeringsaftrektabel is nog niet ingevoerd.".
  static std::int64_t KIABedrag(std::int64_t amount, int year);
  // The percentage of 2009 by total amount.
  static int KIATabelPercentage(std::int64_t amount);

  // Recomputes totals, fractions and every investment's deductions.
  void BerekenAftrek();

private:
  struct Breuk {
    std::int64_t teller = 0, noemer = 1;  // 0/1 when none
  };

  int m_aangifteJaar;
  std::vector<std::unique_ptr<TKIAInvestering>> m_investeringen;
  std::int64_t m_totaal = 0, m_totaalDitJaar = 0, m_totaalVorigJaar = 0;
  Breuk m_fractieDitJaar, m_fractieVorigJaar;
};

}  // namespace zelvo::oltra
