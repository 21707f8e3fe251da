// The driver of the calculation: one run in its fixed order, the repetition
// until the carried-over values settle, and the writes to stored tables.
#include "mainprogram/engine/calc/hoofdberekening.h"

#include <stdexcept>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/calc/berekenpersoon.h"

namespace zelvo {

using detail::isJ;

namespace {

// The message of the database layer for a write to a table that is not open.
const char* const GeslotenTabelFout = "Cannot perform this operation on a closed dataset";

DateTime peildatum() {
  static const DateTime d = DateTime::fromText(QStringLiteral("01-01-") + Belastingjaar);
  return d;
}

// Slots that hold the previous run's results (copied at the end of every run)
// or the page flags of the printing: a run does not clear them at its start.
bool blijftStaan(int k) {
  return k == 10 || k == 11 || k == 76 || (k >= 103 && k <= 106) || (k >= 155 && k <= 241) ||
         (k >= 270 && k <= 272) || (k >= 277 && k <= 279) || (k >= 282 && k <= 284) ||
         (k >= 292 && k <= 295);
}

bool zelfdeRecord(const TArbKorting& a, const TArbKorting& b) {
  return a.GeboorteDatum == b.GeboorteDatum && a.SoortBiljet == b.SoortBiljet && a.Inkomen == b.Inkomen &&
         a.Minimum == b.Minimum && a.DagenAOW == b.DagenAOW && a.DagenAWBZ == b.DagenAWBZ &&
         a.Soort == b.Soort && a.Buitenland90 == b.Buitenland90;
}

}  // namespace

HoofdBerekening::HoofdBerekening(TAlles* alles) : FAlles(alles ? alles : &FEigenAlles) {}

void HoofdBerekening::clearCarryOver() {
  FAlles->wis();
  FBelasting = TBelasting{};
  FHeffing = THeffing{};
  FArbKortingBpl = TArbKorting{};
  FArbKortingPar = TArbKorting{};
  FLeeftijdBpl = FLeeftijdPar = 0;
  FAlgBelgCompensatiePar = FBijzBelgCompensatiePar = Currency();
}

bool HoofdBerekening::run(const CalcInputs& in, CalcResult& uit) {
  for (int ronde = 0; ronde < MaxRondes; ++ronde) {
    const TAlles vorigAlles = *FAlles;
    const TArbKorting vorigBpl = FArbKortingBpl;
    const TArbKorting vorigPar = FArbKortingPar;
    if (!runOnce(in, uit)) return false;
    // A run depends on the inputs, TAlles and the two labour-credit records
    // only; when those came out as they went in, another run changes nothing.
    if (*FAlles == vorigAlles && zelfdeRecord(FArbKortingBpl, vorigBpl) &&
        zelfdeRecord(FArbKortingPar, vorigPar))
      break;
  }
  return true;
}

bool HoofdBerekening::runOnce(const CalcInputs& in, CalcResult& uit) {
  const BelplichtigeInvoer& bp = in.belplichtige;
  if (!bp.open) return false;

  // Clear the result slots and the ages.
  wisResultaatSlots();
  FLeeftijdBpl = FLeeftijdPar = 0;
  FAlgBelgCompensatiePar = FBijzBelgCompensatiePar = Currency();
  uit.meldingen.clear();
  uit.totPga = TotPgaTerugschrijving{};
  uit.bBerekend = BerekendTerugschrijving{false, in.bpl.berekend.TBU_Inkomen, in.bpl.berekend.TBU_Teruggave};
  uit.pBerekend = BerekendTerugschrijving{false, in.par.berekend.TBU_Inkomen, in.par.berekend.TBU_Teruggave};
  // A closed table reads as 0.
  FTbuTeruggaveB = in.bpl.berekend.open ? in.bpl.berekend.TBU_Teruggave : Currency();
  FTbuTeruggaveP = in.par.berekend.open ? in.par.berekend.TBU_Teruggave : Currency();

  // The partner's refund of extraordinary expenses starts from nothing.
  if (in.par.berekend.open) {
    schrijfBerekend(true, uit.pBerekend, Currency(), Currency());
    FTbuTeruggaveP = Currency();
  }

  uit.ClearCalculatedTotalsBpl();
  uit.ClearCalculatedTotalsPar();

  const bool fiscaalPartner = isJ(bp.FISCAAL_PARTNER);
  FLeeftijdBpl = std::uint8_t(LeeftijdVoorPeildatum(peildatum(), bp.GEB_DATUM));
  FLeeftijdPar = fiscaalPartner ? std::uint8_t(LeeftijdVoorPeildatum(peildatum(), bp.P_GEBOORTEDATUM)) : 0;

  meldGeslotenTabellen(in, uit);
  // Opening P_Totalen and re-reading the tables is the data module's part.
  stakingswinst(in);

  const DateTime grens1946 = DateTime::fromYmd(1946, 1, 1);
  const HoofdDiversenInvoer& hd = in.hoofdDiversen;
  Persoon b(1, in.bpl, detail::SlotsBpl, detail::veldenBpl(uit), FArbKortingBpl);
  b.soortBiljet = bp.SOORT_BILJET;
  b.geboorte = bp.GEB_DATUM;
  b.overlijden = bp.P_OVERLIJDEN_BELPL;
  b.alleenstAow = bp.ALLEENST_AOW_BPL;
  b.wajong = in.vragen.WAJONG_BPL;
  b.revisieRente = in.vragen.RevisieRente_BPL;
  b.pgaBuitenland = in.totPga.PGABuitenland_Bpl;
  b.nulDgAow = hd.NulDgAOWANW_Bpl;
  b.nulDgAwbz = hd.NulDgAWBZ_Bpl;
  b.vanAow = hd.VAN_AOW_BELPL;
  b.tmAow = hd.TM_AOW_BELPL;
  b.vanAwbz = hd.VAN_AWBZ_BELPL;
  b.tmAwbz = hd.TM_AWBZ_BELPL;
  b.vrijstelAow = hd.VRIJSTEL_AOW_BPL;
  b.correctieAow = hd.Correctie_AOW_Bpl;
  b.leeftijd = FLeeftijdBpl;
  b.grens2 = b.geboorte < grens1946 ? Currency(33485) : Currency(33436);
  b.staking = FStakingBpl;
  b.zelfstandig = FZelfstandigBpl;

  Persoon p(2, in.par, detail::SlotsPar, detail::veldenPar(uit), FArbKortingPar);
  p.soortBiljet = bp.P_SOORT_BILJET;
  p.geboorte = bp.P_GEBOORTEDATUM;
  p.overlijden = bp.P_OVERLIJDEN_PARTNER;
  p.alleenstAow = bp.ALLEENST_AOW_PAR;
  p.wajong = in.vragen.WAJONG_PAR;
  p.revisieRente = in.vragen.RevisieRente_PAR;
  p.pgaBuitenland = in.totPga.PGABuitenland_Par;
  p.nulDgAow = hd.NulDgAOWANW_Par;
  p.nulDgAwbz = hd.NulDgAWBZ_Par;
  p.vanAow = hd.VAN_AOW_PAR;
  p.tmAow = hd.TM_AOW_PAR;
  p.vanAwbz = hd.VAN_AWBZ_PAR;
  p.tmAwbz = hd.TM_AWBZ_PAR;
  p.vrijstelAow = hd.VRIJSTEL_AOW_PAR;
  p.correctieAow = hd.Correctie_AOW_Par;
  p.leeftijd = FLeeftijdPar;
  p.grens2 = p.geboorte < grens1946 ? Currency(33485) : Currency(33436);
  p.staking = FStakingPar;
  p.zelfstandig = FZelfstandigPar;

  // Income per box and personal deductions.
  inkomenEnAftrek(in, uit, b, p);

  // Taxpayer: credits, tax and premiums, limitation of the credits.
  kortingenBpl(in, uit, b, p);
  belastingEnPremies(in, uit, b);
  beperkingBpl(b);

  // Partner: tax twice around the credits, so that the second pass sees the
  // tax parts of the credits.
  if (fiscaalPartner) {
    belastingEnPremies(in, uit, p);
    kortingenPar(in, uit, b, p);
    belastingEnPremies(in, uit, p);
    beperkingParVoorbereiden(p);
  }

  // Balances, refunds, end totals, screen fields and the copy into TAlles.
  saldi(in, uit, b, p);

  uit.partnerKolomZichtbaar = fiscaalPartner;
  return true;
}

void HoofdBerekening::wisResultaatSlots() {
  for (int k = 0; k < TAlles::AantalSlots; ++k)
    if (!blijftStaan(k)) FAlles->setSlot(k, Currency());
}

void HoofdBerekening::meldGeslotenTabellen(const CalcInputs& in, CalcResult& uit) {
  const struct {
    const char* nummer;
    bool open;
  } controles[] = {
      {"1", in.belplichtige.open},    {"2", in.hoofdDiversen.open},   {"3", in.kinderen.open},
      {"4", in.vragen.open},          {"5", in.bpl.totArbeid.open},   {"6", in.par.totArbeid.open},
      {"8", in.bpl.cBiljet.open},     {"8b", in.par.cBiljet.open},    {"10", in.bpl.totArbeid.open},
      {"11", in.par.totArbeid.open},  {"13", in.bpl.totalen.open},    {"14", in.totWoning.open},
      {"15", in.b3Totaal.open},       {"16", in.totPga.open},         {"17", in.winstFiscus.open},
  };
  for (const auto& c : controles)
    if (!c.open) uit.meldingen << QString::fromLatin1(c.nummer) + QStringLiteral(" Gesloten database tabel");
}

void HoofdBerekening::stakingswinst(const CalcInputs& in) {
  FStakingBpl = FStakingPar = Currency();
  FZelfstandigBpl.clear();
  FZelfstandigPar.clear();
  if (!in.winstFiscus.open) return;  // a closed table has no rows
  for (const WinstFiscusRij& rij : in.winstFiscus.rijen) {
    if (rij.ID != in.ID) throw std::runtime_error("Assertion failed (HoofdBerekening, line 391)");
    if (rij.AANGEVER == 1) {
      FStakingBpl = rij.STAKINGSWINST;
      FZelfstandigBpl = rij.ZELFSTAFTREK_JN;
    } else if (rij.AANGEVER == 2) {
      FStakingPar = rij.STAKINGSWINST;
      FZelfstandigPar = rij.ZELFSTAFTREK_JN;
    }
  }
}

void HoofdBerekening::schrijfTotPga(const CalcInputs& in, Currency TotPgaTerugschrijving::*veld,
                                    Currency waarde, CalcResult& uit) {
  if (!in.totPga.open) throw std::runtime_error(GeslotenTabelFout);
  uit.totPga.*veld = waarde;
  uit.totPga.geschreven = true;
}

void HoofdBerekening::schrijfBerekend(bool open, BerekendTerugschrijving& doel, Currency inkomen,
                                      Currency teruggave) {
  if (!open) throw std::runtime_error(GeslotenTabelFout);
  doel.TBU_Inkomen = inkomen;
  doel.TBU_Teruggave = teruggave;
  doel.geschreven = true;
}

}  // namespace zelvo
