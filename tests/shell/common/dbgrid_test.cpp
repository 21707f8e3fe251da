// The data grid over a dataset, the key filters on edits and grids, and the
// routines the windows run on their data-aware controls.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/datacontrols.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/inputexception.h"
#include "mainprogram/shell/common/keyfilteradapter.h"
#include "mainprogram/shell/common/statushelpers.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "platform/db/session.h"
#include "platform/ui/exceptions.h"
#include "tests/shell/common/datafixture.h"

using namespace zelvo;
using namespace zelvo::shell;
using zelvo::shell::test::DataControlsTest;

namespace {

class GridTest : public DataControlsTest {
protected:
  void SetUp() override {
    DataControlsTest::SetUp();
    addChild("AB", "01-02-2005");
    addChild("CD", "15-03-2008");
    addChild("EF", "");
    children.first();
    grid->setObjectName("DBGrid_Kinderen");
    grid->resize(400, 200);
    grid->setDataSource(&childSource);
    grid->setColumns({{"VOORLETTERS", "Voorletters", 80},
                      {"GEBOORTEDATUM", "Geb.datum", 90},
                      {"CoOuderschap", "CoOuderschap", 60, Qt::AlignCenter}});
    show();
    grid->setFocus();
  }
  QString cell(int row, int column) const { return grid->model()->index(row, column).data().toString(); }
  // Types into the grid: the first key opens the cell's editor, the rest go
  // to the editor.
  void typeInGrid(TDBGrid* into, const QString& keys) {
    QTest::keyClicks(into, keys.left(1));
    if (keys.size() > 1 && into->inplaceEditor()) QTest::keyClicks(into->inplaceEditor(), keys.mid(1));
  }
  TDBGrid* grid = new TDBGrid(&window);
};

}  // namespace

TEST_F(GridTest, ShowsEveryRowWithTitlesAndWidths) {
  ASSERT_EQ(grid->model()->rowCount(), 3);
  EXPECT_EQ(cell(0, 0), "AB");
  EXPECT_EQ(cell(1, 1), "15-03-2008");  // display format "DD-MM-YYYY"
  EXPECT_EQ(cell(2, 1), "");
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Geb.datum");
  EXPECT_EQ(grid->columnWidth(0), 80);
  EXPECT_EQ(grid->columnWidth(2), 60);
  EXPECT_TRUE(grid->property("dataAware").toBool());
  // The last row read while the first is current: no move of the dataset.
  EXPECT_EQ(children.recNo(), 1);
}

TEST_F(GridTest, CurrentRowFollowsTheDataSetAndTheDataSetFollowsTheGrid) {
  children.next();
  EXPECT_EQ(grid->currentIndex().row(), 1);
  children.last();
  EXPECT_EQ(grid->currentIndex().row(), 2);

  QTest::keyClick(grid, Qt::Key_Up);
  settle();
  EXPECT_EQ(children.recNo(), 2);
  EXPECT_EQ(children.fieldByName("VOORLETTERS").asString(), "CD");
}

TEST_F(GridTest, EditingACellWritesTheCurrentRecord) {
  children.next();
  grid->setSelectedIndex(0);
  typeInGrid(grid, "XY");
  EXPECT_EQ(children.state(), db::DataSetState::Edit);
  ASSERT_NE(grid->inplaceEditor(), nullptr);
  EXPECT_EQ(grid->inplaceEditor()->text(), "XY");
  QTest::keyClick(grid->inplaceEditor(), Qt::Key_Return);
  settle();
  EXPECT_EQ(children.fieldByName("VOORLETTERS").asString(), "XY");
  children.post();
  EXPECT_EQ(cell(1, 0), "XY");
  EXPECT_EQ(cell(0, 0), "AB");
}

TEST_F(GridTest, ABadCellValueIsReportedAndTheCellCleared) {
  grid->setSelectedIndex(1);
  typeInGrid(grid, "xx");
  QTest::keyClick(grid->inplaceEditor(), Qt::Key_Return);
  settle();
  // The date was not taken; the recovery cleared the grid's selected field.
  EXPECT_TRUE(children.fieldByName("GEBOORTEDATUM").isNull());
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridTest, NoEmptyRecordCancelsOnlyAnEmptyNewRow) {
  // A new row with one column filled stays.
  children.append();
  children.fieldByName("ID").setAsInteger(1);  // not a grid column
  EXPECT_EQ(grid->model()->rowCount(), 4);
  children.fieldByName("CoOuderschap").setAsString("J");
  NoEmptyRecord(grid);
  EXPECT_EQ(children.state(), db::DataSetState::Insert);

  // All its columns empty: the insert is cancelled, the rows are as before.
  children.fieldByName("CoOuderschap").clear();
  NoEmptyRecord(grid);
  EXPECT_EQ(children.state(), db::DataSetState::Browse);
  EXPECT_EQ(grid->model()->rowCount(), 3);
  EXPECT_EQ(children.recordCount(), 3);

  // Text still in a cell editor counts.
  grid->setSelectedIndex(0);
  children.append();
  grid->setEditorMode(true);
  ASSERT_NE(grid->inplaceEditor(), nullptr);
  QTest::keyClicks(grid->inplaceEditor(), "GH");
  NoEmptyRecord(grid);
  EXPECT_EQ(children.state(), db::DataSetState::Insert);
  EXPECT_EQ(children.fieldByName("VOORLETTERS").asString(), "GH");
}

TEST_F(GridTest, NoEmptyRecordFailureWarnsAndAbortsSilently) {
  grid->setSelectedIndex(1);
  grid->setEditorMode(true);
  QTest::keyClicks(grid->inplaceEditor(), "31-02");
  EXPECT_THROW(NoEmptyRecord(grid), Abort);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts().front().startsWith("Fout in NoEmptyRecord\n'31-02'")) << dialogs.texts().front().toStdString();
  // Other controls are left alone.
  QLineEdit plain;
  NoEmptyRecord(&plain);
}

TEST_F(GridTest, DelGridCellClearsTheSelectedField) {
  children.next();
  grid->setSelectedIndex(1);
  DelGridCell(grid);
  EXPECT_EQ(children.state(), db::DataSetState::Edit);
  EXPECT_TRUE(grid->editorMode());
  EXPECT_TRUE(children.fieldByName("GEBOORTEDATUM").isNull());
  EXPECT_EQ(children.fieldByName("VOORLETTERS").asString(), "CD");

  // A read-only table cannot go into edit: warning, then a silent abort.
  children.cancel();
  children.close();
  children.setReadOnly(true);
  children.open();
  EXPECT_THROW(DelGridCell(grid), Abort);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts().front().startsWith("Fout DelGridCell\n")) << dialogs.texts().front().toStdString();
}

TEST_F(GridTest, PostControlDataSetPostsAndNamesTheDataSet) {
  auto* edit = new TDBEdit(&window);
  edit->setDataSource(&clientSource);
  edit->setDataField("NAAM");
  clients.edit();
  clients.fieldByName("NAAM").setAsString("Pietersen");
  EXPECT_EQ(PostControlDataSet(edit, true), "Tbl_Klant");
  EXPECT_EQ(clients.state(), db::DataSetState::Browse);
  db::Table check("Controle");
  check.setDatabase(database.get());
  check.setTableDef(zelvo::shell::test::clientDef());
  check.open();
  EXPECT_EQ(check.fieldByName("NAAM").asString(), "Pietersen");

  EXPECT_EQ(PostControlDataSet(grid, false), "Tbl_Kinderen");
  EXPECT_EQ(children.state(), db::DataSetState::Browse);  // the refresh ended the untouched edit

  // A failing post: "Fout: " + LF + message, no name, and the caller goes on.
  clients.beforePost = [](db::DataSet&) { throw Fout("Niet opgeslagen"); };
  EXPECT_EQ(PostControlDataSet(edit, true), "");
  EXPECT_EQ(dialogs.texts(), QStringList{"Fout: \nNiet opgeslagen"});
  QLineEdit plain;
  EXPECT_EQ(PostControlDataSet(&plain, true), "");
}

TEST_F(GridTest, TableStateOfADataSet) {
  StatusPanelBar bar(4);
  ShowTableState(&bar, children);
  EXPECT_EQ(bar.panelText(0), "Bladeren");
  children.edit();
  ShowTableState(&bar, children);
  EXPECT_EQ(bar.panelText(0), "Wijzigen");
  children.cancel();
  children.close();
  ShowTableState(&bar, children);
  EXPECT_EQ(bar.panelText(0), "Niet Actief");
}

TEST(AliasPath, FolderOfAnAliasOrEmpty) {
  db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
  db::Session::instance().createAlias("ZELVO11", "/data/zelvo11");
  EXPECT_EQ(GetAliasPath("ZELVO11"), "/data/zelvo11");
  EXPECT_EQ(GetAliasPath("zelvo11"), "/data/zelvo11");
  EXPECT_EQ(GetAliasPath("ONBEKEND"), "");
}

namespace {

// Types `keys` into a fresh edit with the filter and gives the text.
QString typed(KeyFilterKind kind, const QString& keys) {
  QLineEdit edit;
  KeyFilterAdapter::install(&edit, kind);
  QTest::keyClicks(&edit, keys);
  return edit.text();
}

}  // namespace

TEST(KeyFilterAdapter, FiltersAndChangesTypedCharacters) {
  const struct {
    KeyFilterKind kind;
    const char* keys;
    const char* text;
  } cases[] = {
      {KeyFilterKind::JaNee, "jxn", "JN"},              // upper-cased, x refused
      {KeyFilterKind::EMV, "mvae", "MVE"},
      {KeyFilterKind::Integer, "1a2-3", "123"},
      {KeyFilterKind::SignedInteger, "-1e2", "-12"},  // no exponent
      {KeyFilterKind::DigitsDash, "06-12x", "06-12"},
      {KeyFilterKind::Decimal, "12.5,x", "12,5,"},     // the point becomes a comma
      {KeyFilterKind::UpperCase, "jansen", "Jansen"},  // only at the first position
  };
  for (const auto& c : cases) EXPECT_EQ(typed(c.kind, c.keys), c.text) << c.keys;
}

TEST(KeyFilterAdapter, KeysThatTypeNothingPass) {
  QLineEdit edit;
  KeyFilterAdapter::install(&edit, KeyFilterKind::Integer);
  QTest::keyClicks(&edit, "12");
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClicks(&edit, "a3");
  EXPECT_EQ(edit.text(), "312");
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "31");
  // Upper-casing at the caret's first position, also after moving back there.
  QLineEdit name;
  KeyFilterAdapter::install(&name, KeyFilterKind::UpperCase);
  QTest::keyClicks(&name, "ries");
  QTest::keyClick(&name, Qt::Key_Home);
  QTest::keyClicks(&name, "m");
  EXPECT_EQ(name.text(), "MRies");
}

TEST_F(GridTest, GridEditorsTakeTheFieldKeyFilter) {
  KeyFilterAdapter::install(grid, KeyFilterKind::UpperCaseField);
  children.last();
  grid->setSelectedIndex(0);
  // The key that opens the editor is its first character.
  typeInGrid(grid, "gh");
  ASSERT_NE(grid->inplaceEditor(), nullptr);
  EXPECT_EQ(grid->inplaceEditor()->text(), "Gh");

  // A refusing filter keeps the key from opening an editor at all.
  QTest::keyClick(grid->inplaceEditor(), Qt::Key_Escape);
  auto* digits = new TDBGrid(&window);
  KeyFilterAdapter::install(digits, [](const KeyContext& context, TypedKey& key) {
    if (context.column == 0) KeyFilterInteger(key);
  });
  digits->setDataSource(&childSource);
  digits->setColumns({{"VOORLETTERS", "V", 50}});
  digits->show();
  digits->setFocus();
  QTest::keyClicks(digits, "a");
  EXPECT_EQ(digits->inplaceEditor(), nullptr);
}
