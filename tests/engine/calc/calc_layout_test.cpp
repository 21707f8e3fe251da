// The result record's layout (an interface to outside libraries) and the
// tables through which the data module fills inputs and copies results.
#include <cstring>
#include <set>
#include <string>
#include <variant>

#include "tests/engine/calc/calc_fixtures.h"

namespace zelvo {
namespace {

TEST(TAllesLayout, SizeSlotsAndTextCellsSitAtTheirByteOffsets) {
  static_assert(sizeof(TAlles) == 2368);
  TAlles a;
  const auto* bytes = static_cast<const unsigned char*>(a.data());
  for (int i = 0; i < 2368; ++i) ASSERT_EQ(bytes[i], 0) << i;

  // Slot k is a 64-bit count of 1/10,000 euro at byte 8 x k.
  a.setSlot(277, Currency(123));
  std::int64_t raw = 0;
  std::memcpy(&raw, bytes + 2216, 8);
  EXPECT_EQ(raw, 1230000);
  a.setSlot(0, Currency::fromRaw(-5));
  std::memcpy(&raw, bytes, 8);
  EXPECT_EQ(raw, -5);
  a.setSlot(295, Currency(1));
  std::memcpy(&raw, bytes + 2360, 8);
  EXPECT_EQ(raw, 10000);
  EXPECT_THROW(a.slot(296), std::out_of_range);

  // Text cells: zero-terminated, at 576/580/584 and 1208/1212/1216.
  a.setTekst(1, TAlles::NL_BELPLBESCHOUWD, "J");
  a.setTekst(1, TAlles::DUITSLAND, "N");
  a.setTekst(2, TAlles::BE_SU_NEDANTILLE, "J");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 576)), "J");
  EXPECT_EQ(bytes[580], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 584)), "N");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 1212)), "J");
  EXPECT_EQ(a.tekst(1, TAlles::NL_BELPLBESCHOUWD), "J");
  EXPECT_EQ(a.tekst(2, TAlles::BE_SU_NEDANTILLE), "J");
  EXPECT_EQ(a.tekst(2, TAlles::DUITSLAND), "");
  // A longer text is cut to three characters and stays terminated.
  a.setTekst(1, TAlles::BE_SU_NEDANTILLE, "JJJJ");
  EXPECT_EQ(a.tekst(1, TAlles::BE_SU_NEDANTILLE), "JJJ");
  EXPECT_EQ(bytes[583], 0);

  // Page flags: 23 bytes from 2160.
  a.setPaginaVlag(1, true);
  a.setPaginaVlag(23, true);
  EXPECT_EQ(bytes[2160], 1);
  EXPECT_EQ(bytes[2182], 1);
  EXPECT_TRUE(a.paginaVlag(23));
  EXPECT_FALSE(a.paginaVlag(2));
  EXPECT_THROW(a.paginaVlag(24), std::out_of_range);
}

TEST(TAllesLayout, TheCalculationKeepsNoAmountInTextOrFlagSlots) {
  // Fill a rich couple, then every slot that holds text or page flags must
  // still read as the run left the text cells (all empty here) and no flags.
  CalcInputs in = testcalc::werknemer(60000, 0);
  in.belplichtige.FISCAAL_PARTNER = "J";
  in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1940, 3, 3);
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1940, 5, 5);
  in.par.totalen.PU = 15000;
  in.bpl.totalen.BOX3_TIJDELIJK = 200000;
  in.totPga.NORM_GIFTEN = 4000;
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  for (int k : TAlles::GeenBedragSlots) EXPECT_EQ(hb.alles().slot(k), Currency()) << k;
  EXPECT_EQ(hb.alles().slot(96), Currency(13758));  // the elderly allowance did run
}

TEST(CalcTables, EveryInputRowReachesItsOwnMember) {
  // Writing a distinct value through each row and reading it back through
  // the same row shows that no two rows share a member and every row points
  // into the struct.
  CalcInputs in;
  std::set<std::string> sleutels;
  const std::set<std::string> tabellen = {
      "Belplichtige", "Hoofd_Diversen", "B_Totalen", "P_Totalen", "Totarbeid", "P_Totarbeid", "TotRente",
      "P_TotRente", "TotWinst", "P_TotWinst", "Tot_Pga", "TotWoning", "B3Totaal", "Situaties", "Vr_CBiljet",
      "Alg_Situaties", "Vragen", "Bezittingen", "B_Berekend", "P_Berekend"};
  int n = 0;
  for (const InvoerVeld& v : invoerVelden()) {
    ++n;
    EXPECT_TRUE(sleutels.insert(std::string(v.component) + "." + v.veld).second) << v.component << "." << v.veld;
    EXPECT_TRUE(tabellen.count(v.tabel)) << v.tabel;
    std::visit([&](auto f) {
      auto* p = f(in);
      using T = std::remove_pointer_t<decltype(p)>;
      if constexpr (std::is_same_v<T, Currency>) *p = Currency(n);
      else if constexpr (std::is_same_v<T, QString>) *p = QString::number(n);
      else if constexpr (std::is_same_v<T, DateTime>) *p = DateTime(double(n));
      else if constexpr (std::is_same_v<T, bool>) *p = true;
      else *p = static_cast<T>(n);
    }, v.doel);
  }
  n = 0;
  for (const InvoerVeld& v : invoerVelden()) {
    ++n;
    std::visit([&](auto f) {
      auto* p = f(in);
      using T = std::remove_pointer_t<decltype(p)>;
      if constexpr (std::is_same_v<T, Currency>) EXPECT_EQ(*p, Currency(n)) << v.veld;
      else if constexpr (std::is_same_v<T, QString>) EXPECT_EQ(*p, QString::number(n)) << v.veld;
      else if constexpr (std::is_same_v<T, DateTime>) EXPECT_EQ(p->value(), double(n)) << v.veld;
      else if constexpr (std::is_same_v<T, bool>) EXPECT_TRUE(*p);
      else EXPECT_EQ(*p, static_cast<T>(n)) << v.veld;
    }, v.doel);
  }
  // Spot checks of person-specific rows.
  EXPECT_TRUE(sleutels.count("Tbl_Situaties_Par.BELGLOONHEFFING"));
  EXPECT_TRUE(sleutels.count("Tbl_C_Biljet_Par.VerzoekVerhogingHK"));
  EXPECT_FALSE(sleutels.count("Tbl_C_Biljet_Bpl.VerzoekVerhogingHK"));
  EXPECT_TRUE(sleutels.count("TableP_TotWinst.BINNENLNDWINST"));
  EXPECT_FALSE(sleutels.count("TableTotWinst.BINNENLNDWINST"));
  EXPECT_TRUE(sleutels.count("Tbl_B_TotArbeid.Onder_6"));
  EXPECT_FALSE(sleutels.count("Tbl_P_TotArbeid.Onder_6"));
  EXPECT_TRUE(sleutels.count("Tbl_B_EindTotalen.BOX3_OUDERENTOESLAG"));
  EXPECT_FALSE(sleutels.count("Tbl_P_EindTotalen.BOX3_OUDERENTOESLAG"));

  std::set<std::string> componenten;
  for (const InvoerTabel& t : invoerTabellen()) {
    EXPECT_TRUE(componenten.insert(t.component).second) << t.component;
    *t.open(in) = false;
  }
  EXPECT_FALSE(in.par.berekend.open);
  EXPECT_FALSE(in.winstFiscus.open);
  EXPECT_FALSE(in.kinderen.open);
  EXPECT_FALSE(in.bpl.situaties.open);
}

TEST(CalcTables, TheCalculatedFieldsOfTheTotalsTable) {
  std::set<std::string> namen;
  for (const CalcVeld& v : calcVelden()) EXPECT_TRUE(namen.insert(v.naam).second) << v.naam;
  EXPECT_EQ(namen.size(), 154u);
  EXPECT_TRUE(namen.count("CALC_VIKOVBPL"));
  EXPECT_TRUE(namen.count("CALC_VIKOVPAR"));
  EXPECT_TRUE(namen.count("Calc_Tot_IB_Corr_Bpl"));
  EXPECT_TRUE(namen.count("Calc_Tot_IB_Corr_Par"));

  CalcResult r;
  int n = 1;
  for (const CalcVeld& v : calcVelden()) r.*(v.lid) = Currency(n++);
  EXPECT_EQ(r.CALC_TOTDRKOV, Currency(1));  // the table's first calculated field
  r.ClearCalculatedTotalsBpl();
  for (const CalcVeld& v : calcVelden()) EXPECT_EQ(r.*(v.lid), Currency()) << v.naam;
}

}  // namespace
}  // namespace zelvo
