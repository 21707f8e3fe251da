// The data-aware edit and memo: showing a field, auto-edit on typing, writing
// on leaving, refused values, and the recovery that clears a bad value.
#include <gtest/gtest.h>

#include <QTest>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/datacontrols.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dblineedit.h"
#include "mainprogram/shell/common/dbmemo.h"
#include "mainprogram/shell/common/inputerrors.h"
#include "mainprogram/shell/common/inputexception.h"
#include "platform/ui/exceptions.h"
#include "tests/shell/common/datafixture.h"

using namespace zelvo;
using namespace zelvo::shell;
using zelvo::shell::test::DataControlsTest;

namespace {

class DBEditTest : public DataControlsTest {
protected:
  void SetUp() override {
    DataControlsTest::SetUp();
    amount->setObjectName("DBEdit_Bedrag");
    amount->setDataSource(&clientSource);
    amount->setDataField("BEDRAG");
    months->setObjectName("DBEdit_Maanden");
    months->move(0, 40);
    months->setDataSource(&clientSource);
    months->setDataField("MAANDEN");
    other->move(0, 80);
    show();
    other->setFocus();
  }
  // Focus into the edit, select all and type; then leave it.
  void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  void leave() {
    other->setFocus();
    settle();
  }
  TDBEdit* amount = new TDBEdit(&window);
  TDBEdit* months = new TDBEdit(&window);
  QLineEdit* other = new QLineEdit(&window);
};

}  // namespace

TEST_F(DBEditTest, ShowsDisplayTextAwayFromTheFocusAndEditTextOnIt) {
  // 1234 euros with "#,0": thousands separated by a point.
  EXPECT_EQ(amount->text(), "1.234");
  EXPECT_TRUE(amount->property("dataAware").toBool());
  amount->setFocus();
  EXPECT_EQ(amount->text(), "1234");
  leave();
  EXPECT_EQ(amount->text(), "1.234");
}

TEST_F(DBEditTest, TypingEditsTheRecordAndLeavingWritesTheField) {
  retype(amount, "2500");
  EXPECT_EQ(clients.state(), db::DataSetState::Edit);
  // Not written before the edit is left.
  EXPECT_EQ(clients.fieldByName("BEDRAG").asCurrency(), Currency::fromEuros(1234));
  leave();
  EXPECT_EQ(clients.fieldByName("BEDRAG").asCurrency(), Currency::fromEuros(2500));
  EXPECT_EQ(amount->text(), "2.500");

  // Posting writes a text still being typed as well.
  retype(amount, "75");
  clients.post();
  EXPECT_EQ(clients.fieldByName("BEDRAG").asCurrency(), Currency::fromEuros(75));
  EXPECT_EQ(clients.state(), db::DataSetState::Browse);
}

TEST_F(DBEditTest, TypingIsRefusedWithoutAutoEditOrOnAReadOnlyTable) {
  clientSource.setAutoEdit(false);
  retype(amount, "9");
  EXPECT_EQ(amount->text(), "1234");
  EXPECT_EQ(clients.state(), db::DataSetState::Browse);

  clientSource.setAutoEdit(true);
  leave();
  clients.close();
  clients.setReadOnly(true);
  clients.open();
  retype(amount, "9");
  EXPECT_EQ(amount->text(), "1234");
  EXPECT_EQ(clients.state(), db::DataSetState::Browse);
}

TEST_F(DBEditTest, ARefusedValueKeepsTheTextAndTheOldValue) {
  // 13 months is outside 0..12: the post raises to its caller.
  retype(months, "13");
  EXPECT_THROW(clients.post(), db::DbError);
  EXPECT_EQ(months->text(), "13");
  EXPECT_EQ(clients.fieldByName("MAANDEN").asFloat(), 6.0);

  // A validation that refuses silently: leaving the edit keeps the text and
  // brings the focus back, and nothing is shown.
  clients.fieldByName("MAANDEN").onValidate = [](db::Field&) { throw Abort(); };
  retype(months, "3");
  leave();
  EXPECT_EQ(months->text(), "3");
  EXPECT_TRUE(months->hasFocus());
  EXPECT_EQ(clients.fieldByName("MAANDEN").asFloat(), 6.0);
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DBEditTest, EscapeTakesBackWhatWasTyped) {
  retype(amount, "99");
  QTest::keyClick(amount, Qt::Key_Escape);
  EXPECT_EQ(amount->text(), "1234");
  leave();
  EXPECT_EQ(clients.fieldByName("BEDRAG").asCurrency(), Currency::fromEuros(1234));
}

TEST_F(DBEditTest, AnotherRecordIsShown) {
  clients.next();
  EXPECT_EQ(amount->text(), "50");
  EXPECT_EQ(months->text(), "12");
  // Closed and opened again: the edit finds the new fields.
  clients.close();
  EXPECT_EQ(amount->text(), "");
  clients.open();
  EXPECT_EQ(amount->text(), "1.234");
}

TEST_F(DBEditTest, ABadValueIsClearedFromTheFieldAndMarkedRed) {
  // "abc" is no number: leaving reports it once the event is over, and the
  // recovery clears the field and the text instead of showing a message.
  retype(months, "abc");
  leave();
  EXPECT_TRUE(months->text().isEmpty());
  EXPECT_TRUE(clients.fieldByName("MAANDEN").isNull());
  EXPECT_EQ(controlColour(months), QColor(255, 0, 0));
  EXPECT_TRUE(dialogs.shown().isEmpty());

  // A range error is no input error: it is left for the caller to show.
  months->setFocus();
  EXPECT_FALSE(HandleInputException(&window, db::DbError("buiten bereik", db::DbError::Kind::InvalidValue)));
  months->setText("5");
  EXPECT_TRUE(HandleInputException(&window, ConversionError("'x' is geen geldige waarde")));
  EXPECT_TRUE(clients.fieldByName("MAANDEN").isNull());
}

TEST_F(DBEditTest, ARefusalWithAMessageIsShownByTheGuard) {
  clients.fieldByName("MAANDEN").onValidate = [](db::Field&) { throw Fout("Maximaal 12 maanden"); };
  retype(months, "4");
  leave();
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_EQ(dialogs.texts().front(), "Fout: DBEdit_Maanden\nMaximaal 12 maanden");
  EXPECT_EQ(months->text(), "4");
}

TEST_F(DBEditTest, SummingLineEditIsADataAwareEdit) {
  auto* line = new TDBLineEdit(&window);
  line->setDataSource(&clientSource);
  line->setDataField("BEDRAG");
  EXPECT_EQ(line->text(), "1.234");
  EXPECT_EQ(controlDataSet(line), &clients);
}

TEST_F(DBEditTest, MemoShowsAndWritesItsField) {
  auto* memo = new TDBMemo(&window);
  memo->move(0, 120);
  memo->setDataSource(&clientSource);
  memo->setDataField("NOTITIE");
  memo->show();
  EXPECT_TRUE(memo->toPlainText().isEmpty());
  memo->setFocus();
  QTest::keyClicks(memo, "regel");
  EXPECT_EQ(clients.state(), db::DataSetState::Edit);
  leave();
  clients.post();
  EXPECT_EQ(clients.fieldByName("NOTITIE").asString(), "regel");
  clients.next();
  EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(DBEditTest, ALineBreakPastedIntoTheOneLineEditIsStoredAsTheBlankItShows) {
  auto* naam = new TDBEdit(&window);
  naam->move(0, 120);
  naam->setDataSource(&clientSource);
  naam->setDataField("NAAM");
  naam->show();
  naam->setFocus();
  naam->selectAll();
  naam->del();
  // insert() is the way a paste goes in.
  naam->insert("Jan\r\nde\nVries\u2028");
  QTest::keyClicks(naam, "!");  // typed after it: the edit is edited
  EXPECT_EQ(naam->text(), "Jan de Vries !");
  leave();
  EXPECT_EQ(clients.fieldByName("NAAM").asString(), "Jan de Vries !");

  const struct {
    const char* in;
    const char* uit;
  } gevallen[] = {{"a\r\nb", "a b"}, {"a\rb", "a b"}, {"a\n\nb", "a  b"}, {"zonder", "zonder"}, {"", ""}};
  for (const auto& g : gevallen) EXPECT_EQ(EenRegel(QString::fromUtf8(g.in)), QString::fromUtf8(g.uit)) << g.in;
}
