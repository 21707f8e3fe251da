#pragma once
// Small input fixtures and a check of every calculated field.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "mainprogram/engine/calc/hoofdberekening.h"

namespace zelvo {

inline void PrintTo(const Currency& c, std::ostream* os) { *os << c.toPlainString().toStdString(); }

namespace testcalc {

constexpr int KlantId = 7;

// A resident client without partner, born 1 June 1971 (39 on 1 January
// 2011), a full premium year and nothing else filled in.
inline CalcInputs alleenstaande() {
  CalcInputs in;
  in.ID = KlantId;
  in.belplichtige.SOORT_BILJET = "A";
  in.belplichtige.P_SOORT_BILJET = "A";
  in.belplichtige.FISCAAL_PARTNER = "N";
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1971, 6, 1);
  return in;
}

// An employee: the work income counts in box 1 and for the labour credit.
inline CalcInputs werknemer(int loon, int loonheffing) {
  CalcInputs in = alleenstaande();
  in.bpl.totalen.ARBEID = loon;
  in.bpl.totalen.SUBARBEID = loon;
  in.bpl.totArbeid.LOON_HEFFING = loonheffing;
  return in;
}

// Every calculated field must hold its listed value; the unlisted ones 0.
inline void verwachtAlleVelden(const CalcResult& r, const std::map<std::string, Currency>& nietNul) {
  std::map<std::string, Currency> rest = nietNul;
  for (const CalcVeld& v : calcVelden()) {
    const auto it = rest.find(v.naam);
    const Currency verwacht = it == rest.end() ? Currency() : it->second;
    EXPECT_EQ(r.*(v.lid), verwacht) << v.naam;
    if (it != rest.end()) rest.erase(it);
  }
  for (const auto& [naam, waarde] : rest) ADD_FAILURE() << "no calculated field " << naam;
}

}  // namespace testcalc
}  // namespace zelvo
