// The return's grids without a window: their layouts, growth by one empty
// row, Ctrl+Del, the shareholder grid's lock on name and address, and the
// edit masks as Qt input masks.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "plugin/clients/aangifte/aangiftemaskers.h"
#include "plugin/clients/aangifte/aangiftemodel.h"

using namespace zelvo::oltra;

namespace {

// The pointer to member picks which flag to collect. The indexes come out ascending, so the result
// can be compared directly with a list written in column order.
std::vector<int> kolommenWaar(const TGridIndeling& i, bool TGridKolom::*veld) {
  std::vector<int> v;
  for (std::size_t c = 0; c < i.kolommen.size(); ++c)
    if (i.kolommen[c].*veld) v.push_back(int(c));
  return v;
}

}  // namespace

TEST(GridIndeling, EachGridHasItsSizeAndItsComputedAndLockedColumns) {
  // rijen counts the heading row too, so the 6 of grdS1C means five data rows; berekend and vast
  // hold column indexes from 0 in ascending order.
  struct Geval {
    const char* naam;
    int kolommen, rijen, kopHoogte;
    std::vector<int> berekend, vast;
  };
  // Computed and locked are separate flags: column 8 of grdS1E is computed yet not locked, which
  // is why both lists are checked.
  const std::vector<Geval> gevallen{
      {"grdS1C", 9, 6, 45, {6, 7, 8}, {6, 7, 8}},
      {"grdS1D", 7, 6, 45, {5, 6}, {5, 6}},
      {"grdS1E", 9, 21, 45, {8}, {}},
      {"grdAandeelhouders", 15, 13, 60, {}, {}},
  };
  TAangifteModel m(TAangifteVariant::VPB_1Balans);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const TGridIndeling* i = GridIndelingVan(g.naam);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(int(i->kolommen.size()), g.kolommen);
    EXPECT_EQ(i->kopHoogte, g.kopHoogte);
    EXPECT_EQ(kolommenWaar(*i, &TGridKolom::berekend), g.berekend);
    // Locked columns are those where bewerkbaar is false, so kolommenWaar, which gathers flags
    // that are set, cannot build this list.
    std::vector<int> vast;
    for (std::size_t c = 0; c < i->kolommen.size(); ++c)
      if (!i->kolommen[c].bewerkbaar) vast.push_back(int(c));
    EXPECT_EQ(vast, g.vast);
    GridModel* grid = m.Grid(g.naam);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColCount(), g.kolommen);
    EXPECT_EQ(grid->RowCount(), g.rijen);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 0);
  }
  const TGridIndeling& s1c = *GridIndelingVan("grdS1C");
  EXPECT_EQ(s1c.kolommen[5].kop, "Percentage investerings- aftrek");
  EXPECT_EQ(s1c.kolommen[5].masker, "990.00%;1;_");
  EXPECT_EQ(s1c.kolommen[2].uitlijning, TUitlijning::Midden);
  EXPECT_EQ(GridIndelingVan("grdS1D")->kolommen[3].masker, ">L");
  EXPECT_EQ(GridIndelingVan("grdAandeelhouders")->kolommen[8].masker, "#9999999990;0;_");
  EXPECT_EQ(GridIndelingVan("grdS2A"), nullptr);
}

TEST(GridIndeling, TypingInTheLastRowAddsOneEmptyRowUpTo99) {
  TAangifteModel m(TAangifteVariant::IB_1Balans);
  GridModel& g = *m.Grid("grdS1E");
  EXPECT_TRUE(m.GridCelBewerkt("grdS1E", 0, 5, "Pers"));
  EXPECT_EQ(g.RowCount(), 21) << "a row above the last does not grow the grid";
  EXPECT_TRUE(m.Gewijzigd());
  // Typing in the last row r leaves r + 2 rows: row 20 gives 22 and row 98 gives 100, the heading
  // plus 99. Row 99 is then filled without growth, and rows 100 to 119 are refused.
  for (int r = 20; r < 120; ++r) m.GridCelBewerkt("grdS1E", 0, r, "Rij");
  EXPECT_EQ(g.RowCount() - g.FixedRows(), 99);
  EXPECT_EQ(g.Cell(0, 99), "Rij");
  EXPECT_FALSE(m.GridCelBewerkt("grdS1E", 0, 100, "buiten"));

  // Emptying the form gives the starting rows back; keeping rows leaves them.
  m.InitialiseerGrids(true);
  EXPECT_EQ(g.RowCount(), 100);
  m.Leegmaken();
  EXPECT_EQ(g.RowCount(), 21);
  EXPECT_EQ(g.Cell(0, 5), "");
}

TEST(GridIndeling, ComputedColumnsAreNotTyped) {
  TAangifteModel m(TAangifteVariant::IB_1Balans);
  EXPECT_FALSE(m.MagCelBewerken("grdS1C", 6, 1));
  EXPECT_FALSE(m.GridCelBewerkt("grdS1D", 5, 1, "12"));
  EXPECT_FALSE(m.MagCelBewerken("grdS1D", 0, 0)) << "the heading row";
  EXPECT_TRUE(m.MagCelBewerken("grdS1E", 8, 1));
  // A refused edit must not mark the return as changed, and neither may merely asking whether a
  // cell is open.
  EXPECT_FALSE(m.Gewijzigd());
}

TEST(GridIndeling, ShareholderNameAndAddressOpenOnlyWithoutCitizenNumber) {
  TAangifteModel m(TAangifteVariant::VPB_1Balans);
  GridModel& g = *m.Grid("grdAandeelhouders");
  // The same cell is overwritten in turn, so the lock has to follow its present content; blanks
  // around the zero do not make it a number.
  for (const char* bsn : {"", "0", " 0 "}) {
    g.SetCell(0, 1, bsn);
    for (int c = 1; c <= 6; ++c) EXPECT_TRUE(m.MagCelBewerken("grdAandeelhouders", c, 1)) << bsn << " " << c;
  }
  g.SetCell(0, 1, "123456782");
  for (int c = 1; c <= 6; ++c) EXPECT_FALSE(m.MagCelBewerken("grdAandeelhouders", c, 1)) << c;
  // The number itself stays open, since otherwise a filled one could not be cleared to open the
  // name and address again.
  EXPECT_TRUE(m.MagCelBewerken("grdAandeelhouders", 0, 1));
  EXPECT_TRUE(m.MagCelBewerken("grdAandeelhouders", 7, 1));

  // Twelve rows that never grow; loading another return lays out 12 again.
  EXPECT_TRUE(m.GridCelBewerkt("grdAandeelhouders", 0, 12, "0"));
  EXPECT_EQ(g.RowCount(), 13);
  EXPECT_FALSE(m.GridCelBewerkt("grdAandeelhouders", 0, 13, "0"));
  // Setting the count directly bypasses the limit of 12. The argument true kept the 100 rows of
  // grdS1E, but it puts this grid back to 13, heading included.
  g.SetRowCount(20);
  m.InitialiseerGrids(true);
  EXPECT_EQ(g.RowCount(), 13);
}

TEST(GridIndeling, CtrlDelMovesTheRowsBelowUpAndEmptiesTheLast) {
  TAangifteModel m(TAangifteVariant::IB_1Balans);
  GridModel& g = *m.Grid("grdS1E");
  // Each filled cell names its own row and column, so "r3c4" read in row 2 after the deletion
  // shows that row 3 moved up with its columns in place.
  for (int r = 1; r <= 3; ++r)
    for (int c = 0; c < 5; ++c) g.SetCell(c, r, QString("r%1c%2").arg(r).arg(c));
  g.SetCell(8, 3, "999");
  EXPECT_TRUE(m.GridRegelVerwijderen("grdS1E", 2));
  EXPECT_TRUE(m.Gewijzigd());
  EXPECT_EQ(g.RowCount(), 21);
  EXPECT_EQ(g.Cell(0, 1), "r1c0");
  EXPECT_EQ(g.Cell(4, 2), "r3c4");
  EXPECT_EQ(g.Cell(8, 2), "999");
  // Row 3 takes over row 4, which was never filled, so nothing of its old content may remain, the
  // 999 in the computed column included.
  EXPECT_EQ(g.Cell(0, 3), "");
  EXPECT_EQ(g.Cell(8, 3), "");

  g.SetCell(0, 20, "laatste");
  EXPECT_TRUE(m.GridRegelVerwijderen("grdS1E", 20));
  EXPECT_EQ(g.Cell(0, 20), "");
  EXPECT_EQ(g.Cell(0, 1), "r1c0");
  EXPECT_FALSE(m.GridRegelVerwijderen("grdS1E", 0)) << "the heading row";
  EXPECT_FALSE(m.GridRegelVerwijderen("grdS1E", 21));
}

TEST(GridIndeling, EveryMaskOfTheLayoutsBecomesItsQtInputMask) {
  // In the layouts' notation 0 is a required digit and 9 an optional one; in Qt it is the reverse,
  // so 990.00% becomes 009.99%. The slashes of the date become dashes.
  const std::map<QString, QString> verwacht{
      {"99999999990;0;_", "00000000009;_"}, {"00/00/0000;1;_", "99-99-9999;_"}, {"990.00%;1;_", "009.99%;_"},
      {">L", ">A;_"},                       {"!0000;1;_", "9999;_"},         {"90;0;_", "09;_"},
      {"!990%;1;_", "009%;_"},              {"000000000;0;_", "999999999;_"}, {"99990;0;_", "00009;_"},
      {"!AAAA;0;_", "NNNN;_"},              {">AAA;0;_", ">NNN;_"},          {"#9999999990;0;_", "#0000000009;_"},
  };
  // Recording the masks met makes the check work both ways: a mask absent from the table stops the
  // test, and a table entry that no column uses makes the final sizes differ.
  std::set<QString> gezien;
  for (const TGridIndeling& i : GridIndelingen())
    for (const TGridKolom& k : i.kolommen) {
      if (k.masker.isEmpty()) continue;
      gezien.insert(k.masker);
      ASSERT_TRUE(verwacht.count(k.masker)) << k.masker.toStdString();
      EXPECT_EQ(QtInvoerMasker(k.masker), verwacht.at(k.masker)) << k.masker.toStdString();
    }
  EXPECT_EQ(gezien.size(), verwacht.size());
  // A literal Qt would read as a letter is escaped; no mask, no input mask.
  EXPECT_EQ(QtInvoerMasker("0X;1;*"), "9\\X;*");
  EXPECT_EQ(QtInvoerMasker(""), "");
  // The editor's text as cell text: literals alone are the empty cell, a
  // mask without kept literals drops them, "." is the decimal comma.
  EXPECT_EQ(CelTekstVanMasker("00/00/0000;1;_", "--"), "");
  EXPECT_EQ(CelTekstVanMasker("00/00/0000;0;_", "01-02-2011"), "01022011");
  EXPECT_EQ(CelTekstVanMasker("990.00%;1;_", ".%"), "");
  EXPECT_EQ(CelTekstVanMasker("990.00%;1;_", "41.5%"), "41,5%");
  EXPECT_EQ(MaskerTekstVanCel("990.00%;1;_", "041,50%"), "041.50%");
  EXPECT_EQ(CelTekstVanMasker("", " vrij "), " vrij ");
}
