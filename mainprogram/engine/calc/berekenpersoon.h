#pragma once
// Inside the calculation: one person's view of the inputs, of the result
// fields and of the TAlles slots, so that the rules that are the same for the
// taxpayer and the partner are written once.
#include <cstdint>

#include <QString>

#include "mainprogram/engine/base/rates.h"
#include "mainprogram/engine/base/rational.h"
#include "mainprogram/engine/calc/calcinputs.h"
#include "mainprogram/engine/calc/calcresult.h"

namespace zelvo {

// The calculation's own products and quotients are held as exact fractions
// until the one rounding their rule names, so that a share that is a whole
// euro on paper never comes out a euro off.
inline Rational Q(Currency amount) { return Rational(amount); }
inline Currency omlaag(const Rational& x) { return x.afrondenOmlaag(); }
inline Currency omhoog(const Rational& x) { return x.afrondenOmhoog(); }
// Whole euros, half to even.
Currency heleEurosHalfEven(const Rational& x);

}  // namespace zelvo

namespace zelvo::detail {

inline bool isJ(const QString& s) { return s == QLatin1String("J"); }

// Rates as Currency fractions.
inline constexpr Currency pct(std::int64_t honderdsten) { return Currency::fromRaw(honderdsten * 100); }

// TAlles slot numbers of one person; -1 where the person has none.
struct PersoonSlots {
  int box2, box2NaVerlies, box2VerliesRest, box3Grondslag, ouderenToeslag, pgaTotaal;
  int wereldInkomen, box1VoorPga, pgaNaBox1, box1NaPga, verliesRest, pgaNaBox3, pgaNaBox2;
  int zorgDeel, weekendDeel, zorgEnWeekend, giftenDeel, monumentenDeel;
  int doodsToeslag, deelBox1, deelBox2, deelBox3, buitenlandBox1, buitenlandOverschot;
  // tax parts of the credits and their sum
  int hkAlg, hkArb, hkCombi, hkDoorwerk, hkAlleenst, hkSenior, hkAanvSenior, hkWajong, hkMaatsch,
      hkDurf, hkSom;
  int vorigeElders, belastingNaElders, reductie, positiefSaldo;
  // payout of credits to this person
  int uitbVerschil, uitbKortingen, uitbRest, uitbVerhoging, uitbSaldo;
  // end-of-run copies
  int kopie, teruggave, eindtotaal2, ibCorr, totalen, vikov, verzamel, verzamel2, box3;
};

inline constexpr PersoonSlots SlotsBpl{
    42, 121, 44, 123, 95, 34, 97, 99, 46, 36, 40, 48, 47, 109, 113, 111, 115, 117,
    288, 133, 135, 137, 125, 131,
    56, 58, 62, 63, 64, 66, 67, 68, 69, 70, 55,
    4, 6, 8, 71,
    146, 140, 148, 142, 144,
    156, 273, 292, 294, 277, 76, 103, 105, 10};
inline constexpr PersoonSlots SlotsPar{
    43, 122, 45, 124, 96, 35, 98, 100, 49, 37, 41, 51, 50, 110, 114, 112, 116, 118,
    289, 134, 136, 138, 126, 132,
    79, 81, 85, 86, -1, 89, 90, 91, 92, 93, 78,
    5, 7, 9, 94,
    147, 141, 149, 143, 145,
    195, 274, 293, 295, 282, 155, 104, 106, 11};

// The person's calculated fields of B_Totalen.
struct PersoonVelden {
  Currency &VIKOV, &UIVKOV, &EINDSALDOPGA, &VI_BOX3, &TOT, &TOT_BOX2, &TOT_BOX3;
  Currency &BELASTINGBOX2, &BELASTINGBOX3, &ELDERS1, &ELDERS2, &ELDERS3, &VERZAMELINKOMEN123;
  Currency &IBDEELHEFFING, &IB, &AOWVERSCHULDIGD, &AOWPREMIEINK, &AWBZPREMIEINK, &IB_PVV;
  Currency &XXX, &YYY, &ZZZ, &NETTOBOX1DEEL, &NETTOBOX2DEEL, &NETTOBOX3DEEL, &NETTO123DEEL;
  Currency &IB_PVV_SCHERM, &Tot_IB_Corr;
  Currency &ALGHK, &TOETREDERSHK, &KINDERHK, &AANVKINDERHK, &COMBIKINDERHK, &OUDERSCHAPSVERLOFHK,
      &LEVENSLOOPVERLOFHK, &ALLEENSTOUDERHK, &AANVALLEENSTOUDERHK, &SENIORHK, &AANVSENIORHK, &WAJONGHK,
      &MAATSCHHK, &DURFHK, &ARBHK, &AANVCOMBIKINDERHK, &HEFFING, &HEFFINGEIND;
  Currency &PREMIE, &SALDOEIND, &VOORHEFFING_SCHERM, &EINDTOTAAL, &EINDTOTAAL2, &TOTLH, &SUBEIND;
  Currency &SUB_IBPVV, &IB_PVVEXCL, &IB_PVVINCL;
  Currency &SCHERMARBEID, &SCHERMWINST, &SCHERMPERSUITK, &SCHERMWONING, &SCHERMDIVERSEN,
      &SCHERMVERLIES, &SCHERMUIV, &SCHERMKOV, &SCHERMWAZ, &SCHERMZFW, &VI_BOX1, &VI_BOX2, &SCHERM_OPT;
};

PersoonVelden veldenBpl(CalcResult& r);
PersoonVelden veldenPar(CalcResult& r);

struct BerekenPersoon {
  BerekenPersoon(int nummer, const PersoonInvoer& invoer, const PersoonSlots& slotNummers,
                 PersoonVelden velden, TArbKorting& arbKorting)
      : nr(nummer), in(invoer), s(slotNummers), v(velden), arb(arbKorting) {}

  int nr;  // 1 taxpayer, 2 partner
  const PersoonInvoer& in;
  PersoonSlots s;
  PersoonVelden v;
  TArbKorting& arb;

  // The person's facts from the tables shared by both persons.
  QString soortBiljet;
  DateTime geboorte, overlijden;
  QString alleenstAow, wajong;
  Currency revisieRente, pgaBuitenland;
  bool nulDgAow = false, nulDgAwbz = false;
  DateTime vanAow, tmAow, vanAwbz, tmAwbz;
  Currency vrijstelAow, correctieAow;
  std::uint8_t leeftijd = 0;  // on 01-01-2011, a birthday on that day not yet counted
  Currency grens2;            // upper bound of the second bracket
  Currency staking;           // cessation profit
  QString zelfstandig;        // self-employed flag of the profit rows

  // Working values of the run.
  Currency pgaSom;          // the plain sum of the PGA items
  Currency bronBox3;        // foreign withholding on box 3 that counts
  QString buitenland90;     // "J" when (nearly) all income was earned abroad
  Currency arbeidsInkomen;  // labour income of the credits

  bool isC() const { return soortBiljet == QLatin1String("C"); }
  bool isF() const { return soortBiljet == QLatin1String("F"); }
  // Belgian pro rata of a non-resident return.
  bool proRata() const {
    return isC() && !isJ(in.cBiljet.NL_BELPLBESCHOUWD) && isJ(in.cBiljet.BE_SU_NEDANTILLE) &&
           in.cBiljet.ProRataBelgie > Currency() && in.cBiljet.ProRataBelgie <= Currency(1);
  }
  // Premium days of a non-resident count only on request.
  bool premieplichtigC() const {
    return isJ(in.cBiljet.NL_PREMIEPLICHTIG) || (nr == 2 && isJ(in.cBiljet.VerzoekVerhogingHK));
  }
  bool eenVanDrieVerdragsvlaggen() const {
    return isJ(in.cBiljet.NL_BELPLBESCHOUWD) || isJ(in.cBiljet.BE_SU_NEDANTILLE) ||
           isJ(in.cBiljet.DUITSLAND);
  }
};

}  // namespace zelvo::detail
