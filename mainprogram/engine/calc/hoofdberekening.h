#pragma once
// The income-tax calculation of one return. It knows no tables: the data
// module gathers the facts into CalcInputs, calls run(), copies the CalcResult
// into the calculated fields of B_Totalen and writes the stored amounts back.
//
// A run reads results of the run before it (the credit limitation reads the
// previous taxes and foreign reductions from TAlles, and the percentage credits
// see the "90 % abroad" flag that the taxpayer's labour-credit record kept), so
// run() repeats the calculation until nothing changes any more. Call
// clearCarryOver() whenever another client is calculated, so that a client's
// figures never depend on the client shown before.
//
// Failures (a write to a closed table, a Winst_Fiscus row of another client)
// are thrown as std::runtime_error with the message to show after
// "Fout: Hoofdberekening\n".
#include <cstdint>

#include "mainprogram/engine/base/rates.h"
#include "mainprogram/engine/calc/alles.h"
#include "mainprogram/engine/calc/calcinputs.h"
#include "mainprogram/engine/calc/calcresult.h"

namespace zelvo {

namespace detail {
struct BerekenPersoon;
}

class HoofdBerekening {
public:
  static constexpr int MaxRondes = 10;

  // Uses `alles` when given (the program-wide record), else a record of its own.
  explicit HoofdBerekening(TAlles* alles = nullptr);

  // One run, steps in the original order. Returns false, touching nothing,
  // when the client table is not open.
  bool runOnce(const CalcInputs& in, CalcResult& uit);
  // runOnce until TAlles and the kept records no longer change (at most
  // MaxRondes runs). Returns false when the client table is not open.
  bool run(const CalcInputs& in, CalcResult& uit);
  // Forgets everything a run keeps for the next one.
  void clearCarryOver();

  TAlles& alles() { return *FAlles; }
  const TAlles& alles() const { return *FAlles; }
  // The partner's Belgian compensations, kept outside TAlles.
  Currency AlgBelgCompensatiePar() const { return FAlgBelgCompensatiePar; }
  Currency BijzBelgCompensatiePar() const { return FBijzBelgCompensatiePar; }
  std::uint8_t leeftijdBpl() const { return FLeeftijdBpl; }
  std::uint8_t leeftijdPar() const { return FLeeftijdPar; }

private:
  using Persoon = detail::BerekenPersoon;

  // driver steps
  void wisResultaatSlots();
  void meldGeslotenTabellen(const CalcInputs& in, CalcResult& uit);
  void stakingswinst(const CalcInputs& in);

  // income per box and personal deductions
  void inkomenEnAftrek(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p);
  void ouderenToeslag(const CalcInputs& in, Persoon& b, Persoon& p);
  void persoonsgebondenAftrek(const CalcInputs& in, CalcResult& uit);
  void pgaTotaal(Persoon& x);
  void boxenNaAftrek(Persoon& x);

  // box-1 tax and premiums
  void belastingEnPremies(const CalcInputs& in, CalcResult& uit, Persoon& x);
  void premieVelden(const CalcInputs& in, const Persoon& x);
  Currency doodsRegel(Persoon& x, Currency grondslag, Currency& inkomen) const;

  // tax credits
  void persoonsRecords(const CalcInputs& in, Persoon& x);
  void kortingenBpl(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p);
  void kortingenPar(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p);
  void verlofKortingen(Persoon& x);
  void seniorTotDurf(const CalcInputs& in, Persoon& x);
  void arbeidEnDoorwerk(const CalcInputs& in, Persoon& x);
  void zetKorting(const KortingResultaat& k, Currency& veld, int slot);
  void vervaltKorting(Currency& veld, int slot);
  Currency heffingSom(const Persoon& x) const;
  Currency voorlopigeReductie(Persoon& x);
  void beperkingBpl(Persoon& b);
  void beperkingParVoorbereiden(Persoon& p);

  // balances, withheld taxes, refunds and screen fields
  void saldi(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p);
  void uitbetaling(const CalcInputs& in, Persoon& x);
  Currency saldoZonderZorgaftrek(const CalcInputs& in, Persoon& x, Currency& r);
  void voorheffingenEnEindtotalen(CalcResult& uit, Persoon& x);
  void belgCompensatieBpl(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p);
  void belgCompensatiePar(CalcResult& uit, Persoon& p);
  void teruggaafBuitengewoneUitgaven(const CalcInputs& in, CalcResult& uit, Persoon& b, Persoon& p);
  void schermVelden(Persoon& x);
  void kopieNaarAlles(Persoon& x);

  // writes to stored tables; a closed table throws
  void schrijfTotPga(const CalcInputs& in, Currency TotPgaTerugschrijving::*veld, Currency waarde,
                     CalcResult& uit);
  void schrijfBerekend(bool open, BerekendTerugschrijving& doel, Currency inkomen, Currency teruggave);

  TAlles FEigenAlles;
  TAlles* FAlles;

  // Kept between runs, as the program-wide records of the original.
  TBelasting FBelasting;
  THeffing FHeffing;
  TArbKorting FArbKortingBpl;
  TArbKorting FArbKortingPar;

  std::uint8_t FLeeftijdBpl = 0;
  std::uint8_t FLeeftijdPar = 0;
  Currency FAlgBelgCompensatiePar;
  Currency FBijzBelgCompensatiePar;

  // Working values of one run.
  Currency FStakingBpl, FStakingPar;
  QString FZelfstandigBpl, FZelfstandigPar;
  Currency FTbuTeruggaveB, FTbuTeruggaveP;  // current values of the TBU refunds
};

}  // namespace zelvo
