// The return's grids on screen (offscreen): the edit masks through real keys
// in the real cell editor, Ctrl+Del, the shareholder grid's lock and a cell
// the rules refuse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "klantenomgeving.h"
#include "plugin/clients/aangifte/aangiftemaskers.h"
#include "plugin/clients/aangifte/widgets/aangiftegrid.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/rijen/vraagnavigatie.h"
#include "plugin/specifications/core/landcodes.h"

using namespace zelvo::oltra;

namespace {

class TelPiep : public IPiep {
public:
  void Piep() override { ++keer; }
  int keer = 0;
};

// What the rules and calculations read of a cell: an exact number in the
// Dutch notation ("41,5"), a date as "dd-mm-yyyy", else the text itself.
QString gelezen(const QString& cel) {
  if (IsGeldigeDatumTekst(cel)) return DatumNaarTekst(TekstNaarDatum(cel));
  const std::optional<TExactGetal> g = LeesExactGetal(cel);
  if (!g) return cel;
  std::int64_t t = g->teller, n = g->noemer;
  while (n > 1 && t % 10 == 0) t /= 10, n /= 10;
  QString s = QString::number(std::abs(t));
  int decimalen = 0;
  for (std::int64_t m = n; m > 1; m /= 10) ++decimalen;
  if (decimalen > 0) s = s.rightJustified(decimalen + 1, QLatin1Char('0')).insert(s.size() - decimalen, ',');
  return (t < 0 ? QStringLiteral("-") : QString()) + s;
}

class AangifteGridTest : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    // Known codes pass; the picker stays shut in these tests.
    model.LandcodeControle = [](QString& code) {
      const auto c = zelvo::specifications::ControleerLandcode(code, [](const QString&) { return std::nullopt; });
      code = c.text;
      return c.ok;
    };
  }
  TAangifteGrid& grid(const QString& naam) {
    auto& g = grids[naam];
    if (!g) {
      g = std::make_unique<TAangifteGrid>(model, naam, piep);
      g->resize(900, 300);
      g->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    }
    return *g;
  }
  // Opens the editor of a cell with F2 as the user does; nullptr when the
  // cell may not be edited.
  static QLineEdit* open(TAangifteGrid& g, int rij, int kolom) {
    g.setCurrentCell(rij, kolom);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_F2);
    return g.Editor();
  }
  QString cel(const QString& naam, int kolom, int modelRij) { return model.Grid(naam)->Cell(kolom, modelRij); }

  TAangifteModel model{TAangifteVariant::VPB_1Balans};
  TelPiep piep;
  std::map<QString, std::unique_ptr<TAangifteGrid>> grids;
};

}  // namespace

TEST_F(AangifteGridTest, EveryMaskKindThroughRealKeysGivesTheTextTheRulesRead) {
  struct Geval {
    const char* grid;
    int kolom;
    const char* toetsen;
    const char* cel;
    const char* gelezen;
    bool geldig;
  };
  const Geval gevallen[] = {
      // "99999999990;0;_": digits only, from the left.
      {"grdS1C", 1, "1500", "1500", "1500", true},
      {"grdS1C", 1, "12ab3", "123", "123", true},
      // "00/00/0000;1;_": the separator is "-" and stays in the cell.
      {"grdS1C", 2, "01022011", "01-02-2011", "01-02-2011", true},
      {"grdS1D", 1, "3112", "31-12-", "31-12-", false},
      // "990.00%;1;_": the "." is the decimal comma.
      {"grdS1C", 5, "04150", "041,50%", "41,5", true},
      {"grdS1C", 5, "045", "045%", "45", true},
      {"grdS1C", 5, "10100", "101,00%", "101", false},
      {"grdAandeelhouders", 10, "100", "100%", "100", true},
      // ">L": one letter, upper case.
      {"grdS1D", 3, "n", "N", "N", true},
      {"grdS1D", 3, "5", "", "", true},
      // "!0000;1;_" and "90;0;_".
      {"grdS1E", 2, "2008", "2008", "2008", true},
      {"grdS1E", 2, "2012", "2012", "2012", false},
      {"grdS1E", 3, "7", "7", "7", true},
      // "!990%;1;_": the "%" stays.
      {"grdS1E", 4, "30", "30%", "30", true},
      // "000000000;0;_", "99990;0;_".
      {"grdAandeelhouders", 0, "123456782", "123456782", "123456782", true},
      {"grdAandeelhouders", 3, "12", "12", "12", true},
      // "!AAAA;0;_": letters and digits, no case change.
      {"grdAandeelhouders", 4, "a1-b", "a1b", "a1b", true},
      // ">AAA;0;_": upper case.
      {"grdAandeelhouders", 6, "nld", "NLD", "NLD", true},
      // "#9999999990;0;_": a sign in front.
      {"grdAandeelhouders", 7, "-250", "-250", "-250", true},
  };
  int rij = 0;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.grid) + " " + std::to_string(g.kolom) + " " + g.toetsen);
    TAangifteGrid& grd = grid(g.grid);
    // Every case in a row of its own (shareholder rows stay below the 12).
    const int r = rij++ % 4;
    QLineEdit* e = open(grd, r, g.kolom);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->inputMask(), QtInvoerMasker(grd.Indeling().kolommen[std::size_t(g.kolom)].masker));
    QTest::keyClicks(e, g.toetsen);
    // Stored while typing, before the editor closes.
    EXPECT_EQ(cel(g.grid, g.kolom, r + 1), g.cel);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(grd.Editor(), nullptr);
    EXPECT_EQ(cel(g.grid, g.kolom, r + 1), g.cel);
    EXPECT_EQ(grd.item(r, g.kolom)->text(), g.cel);
    EXPECT_EQ(gelezen(g.cel), g.gelezen);
    QString tekst = g.cel, melding;
    EXPECT_EQ(ControleerCel(g.grid, g.kolom, tekst, melding, model.LandcodeControle), g.geldig);
    // And back into the editor as it was typed.
    e = open(grd, r, g.kolom);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(CelTekstVanMasker(grd.Indeling().kolommen[std::size_t(g.kolom)].masker, e->text()), g.cel);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(cel(g.grid, g.kolom, r + 1), g.cel);
    model.Grid(g.grid)->SetCell(g.kolom, r + 1, QString());
    grd.Herlaad();
  }
}

TEST_F(AangifteGridTest, TheLayoutIsDrawnWithItsHeadingsWidthsAndColours) {
  TAangifteGrid& g = grid("grdS1C");
  EXPECT_EQ(g.columnCount(), 9);
  EXPECT_EQ(g.rowCount(), 5);
  EXPECT_EQ(g.horizontalHeaderItem(5)->text(), "Percentage investerings- aftrek");
  EXPECT_EQ(g.columnWidth(4), 118);
  EXPECT_EQ(g.horizontalHeader()->height(), 45);
  EXPECT_EQ(g.item(0, 2)->textAlignment(), int(Qt::AlignCenter));
  EXPECT_FALSE(g.item(0, 6)->flags() & Qt::ItemIsEditable);
  g.setCurrentCell(0, 0);
  g.clearFocus();
  g.clearSelection();
  EXPECT_EQ(g.CelKleur(1, 6), TAangifteGrid::InfoKleur);
  EXPECT_EQ(g.CelKleur(1, 1), TAangifteGrid::Wit);
  g.setFocus();
  QTRY_VERIFY(g.hasFocus());
  EXPECT_EQ(g.CelKleur(0, 0), TAangifteGrid::Geel);
  EXPECT_EQ(grid("grdAandeelhouders").horizontalHeader()->height(), 60);
  EXPECT_EQ(grid("grdAandeelhouders").rowCount(), 12);
}

TEST_F(AangifteGridTest, CtrlDelMovesTheRowsBelowUpOrEmptiesTheLastRow) {
  struct Geval {
    int rij;  // the grid's row (data rows from 0)
    std::vector<const char*> daarna;  // column 1 of the rows after the key
  };
  const Geval gevallen[] = {{1, {"100", "300", "", "500", ""}}, {4, {"100", "200", "300", "", ""}}};
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.rij);
    TAangifteGrid& g = grid("grdS1C");
    const char* bedragen[] = {"100", "200", "300", "", "500"};
    for (int r = 0; r < 5; ++r) {
      model.Grid("grdS1C")->SetCell(1, r + 1, bedragen[r]);
      model.Grid("grdS1C")->SetCell(5, r + 1, bedragen[r][0] ? "050,00%" : "");
      model.Grid("grdS1C")->SetCell(2, r + 1, bedragen[r][0] ? "1-6-2011" : "");
    }
    model.HerberekenEnergieMilieuInvesteringsaftrek();
    g.Herlaad();
    EXPECT_EQ(model.TotaalEnergieOfMilieuInvestAftrek(), 550);
    model.SetGewijzigd(false);
    g.setCurrentCell(c.rij, 0);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Delete, Qt::ControlModifier);
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(cel("grdS1C", 1, r + 1), c.daarna[std::size_t(r)]) << r;
      EXPECT_EQ(g.item(r, 1)->text(), c.daarna[std::size_t(r)]) << r;
    }
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_TRUE(model.Gewijzigd());
    // The deduction follows: its computed column and the total.
    std::int64_t totaal = 0;
    for (const char* b : c.daarna) totaal += b[0] ? QString(b).toLongLong() / 2 : 0;
    EXPECT_EQ(model.TotaalEnergieOfMilieuInvestAftrek(), totaal);
    EXPECT_EQ(g.item(4, 7)->text(), "");
    // The key also works from inside the cell editor.
    if (c.rij == 1) {
      QLineEdit* e = open(g, 0, 0);
      ASSERT_NE(e, nullptr);
      QTest::keyClick(e, Qt::Key_Delete, Qt::ControlModifier);
      EXPECT_EQ(g.Editor(), nullptr);
      EXPECT_EQ(cel("grdS1C", 1, 1), "300");
    }
  }
}

TEST_F(AangifteGridTest, ShareholderNameAndAddressOpenOnlyWhileTheCitizenNumberIsEmptyOrZero) {
  struct Geval {
    const char* bsn;
    bool open;
    const char* hint;
  };
  const Geval gevallen[] = {
      {"0", true, "De naam van de persoon die, of het lichaam dat, aandeelhouder is"},
      {"123456782", false, "Hoeft niet te worden ingevuld als het BSN is ingevuld"},
  };
  TAangifteGrid& g = grid("grdAandeelhouders");
  QString hint;
  QObject::connect(&g, &TAangifteGrid::Hint, [&hint](const QString& t) { hint = t; });
  int rij = 0;
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.bsn);
    QLineEdit* e = open(g, rij, 0);
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, c.bsn);
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(g.currentColumn(), 1);
    EXPECT_TRUE(hint.startsWith(c.hint)) << hint.toStdString();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(bool(g.item(rij, k)->flags() & Qt::ItemIsEditable), c.open) << k;
    if (!c.open) QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(open(g, rij, 1) != nullptr, c.open);
    if (c.open) {
      QTest::keyClicks(g.Editor(), "Jansen");
      QTest::keyClick(g.Editor(), Qt::Key_Return);
      EXPECT_EQ(cel("grdAandeelhouders", 1, rij + 1), "Jansen");
    }
    ++rij;
  }
  // The twelve rows never grow.
  model.GridCelBewerkt("grdAandeelhouders", 1, 12, "Laatste");
  g.Herlaad();
  EXPECT_EQ(g.rowCount(), 12);
}

TEST_F(AangifteGridTest, ARefusedCellBeepsShowsItsMessageAndKeepsItsText) {
  TAangifteGrid& g = grid("grdS1D");
  dialogs.clear();
  QLineEdit* e = open(g, 0, 2);
  ASSERT_NE(e, nullptr);
  QTest::keyClicks(e, "449");
  QTest::keyClick(e, Qt::Key_Tab);
  EXPECT_EQ(piep.keer, 1);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_EQ(dialogs.texts()[0], "Geheel getal, minimaal 450");
  // The cursor stays, the editor opens again on the text as it was.
  EXPECT_EQ(g.currentColumn(), 2);
  EXPECT_EQ(cel("grdS1D", 2, 1), "449");
  ASSERT_NE(g.Editor(), nullptr);
  EXPECT_EQ(g.Editor()->text(), "449");
  // Corrected, the move goes on and completes the row.
  QTest::keyClicks(g.Editor(), "2500");
  QTest::keyClick(g.Editor(), Qt::Key_Tab);
  EXPECT_EQ(piep.keer, 1);
  EXPECT_EQ(g.currentColumn(), 3);
  EXPECT_EQ(cel("grdS1D", 3, 1), "J");
  EXPECT_EQ(cel("grdS1D", 4, 1), "2500");
  EXPECT_EQ(g.item(0, 4)->text(), "2500");
  // A country code the picker was closed on is refused and emptied.
  TAangifteGrid& ah = grid("grdAandeelhouders");
  e = open(ah, 0, 6);
  ASSERT_NE(e, nullptr);
  QTest::keyClicks(e, "qq");
  QTest::keyClick(e, Qt::Key_Tab);
  EXPECT_EQ(piep.keer, 2);
  EXPECT_EQ(dialogs.texts().value(1), "Ongeldige landcode");
  EXPECT_EQ(ah.currentColumn(), 6);
  EXPECT_EQ(cel("grdAandeelhouders", 6, 1), "");
  // An empty cell always passes.
  QTest::keyClick(g.Editor() ? g.Editor() : static_cast<QWidget*>(&g), Qt::Key_Escape);
  g.setCurrentCell(1, 2);
  QTest::keyClick(&g, Qt::Key_Right);
  EXPECT_EQ(g.currentColumn(), 3);
  EXPECT_EQ(piep.keer, 2);
}
