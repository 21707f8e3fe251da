// The premium page: the zero-days marks clearing their dates, typing in a
// period clearing its mark, and the days labels.
#include <QCheckBox>

#include "mainprogram/shell/common/dbcheckbox.h"
#include "platform/db/statement.h"
#include "platform/db/table.h"
#include "tests/shell/paginas_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

class Premiepagina : public paginatest::PaginaFixture {
protected:
  db::Table& div() { return *dm().Tbl_Hoofd_Diversen; }
  int opgeslagen(const char* sql) {
    db::Statement q = db::Session::instance().database(AliasHuidigJaar).prepare(QLatin1String(sql));
    q.exec();
    const int waarde = q.next() ? q.value(0).toInt() : -1;
    q.finish();
    return waarde;
  }
};

TEST_F(Premiepagina, ShowingThePageCountsTheDays) {
  toonPagina(3);
  EXPECT_EQ(tekst("LabelDagenAOWANW_Bpl"), "( 179 dagen )");  // 29 + 4*30 + 30
  EXPECT_EQ(tekst("LabelDagenAWBZ_Bpl"), "( 300 dagen )");
  EXPECT_EQ(tekst("LabelDagenAOWANW_Par"), "( 360 dagen )");
}

TEST_F(Premiepagina, TickingZeroDaysClearsItsDatesAndPostsThem) {
  toonPagina(3);
  auto* box = w<TDBCheckBox>("DBCheckBoxNulDgAOWANW_Bpl");
  QTest::mouseClick(box, Qt::LeftButton);
  settle();
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(div().state(), db::DataSetState::Browse);
  EXPECT_EQ(w<QLineEdit>("DBEdit_Div2")->text(), "");
  EXPECT_EQ(w<QLineEdit>("DBEdit_Div3")->text(), "");
  EXPECT_EQ(tekst("LabelDagenAOWANW_Bpl"), "( 0 dagen )");
  // Stored: the mark set, both dates gone; the other premium's dates kept.
  EXPECT_EQ(opgeslagen("SELECT NulDgAOWANW_Bpl FROM Hoofd_Diversen WHERE ID = 1"), 1);
  EXPECT_EQ(opgeslagen("SELECT count(*) FROM Hoofd_Diversen WHERE ID = 1 AND VAN_AOW_BELPL IS NULL AND TM_AOW_BELPL IS NULL "
                       "AND VAN_AWBZ_BELPL IS NOT NULL"),
            1);

  // Typing a digit in a period field of that premium unticks the mark.
  auto* van = w<QLineEdit>("DBEdit_Div2");
  van->setFocus();
  QTest::keyClicks(van, "0");
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(div().fieldByName("NulDgAOWANW_Bpl").asBoolean());
  EXPECT_EQ(van->text(), "0");
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

TEST_F(Premiepagina, WithoutFiscalPartnerThePartnersLabelsKeepTheirText) {
  dm().Tbl_BelPlichtige->next();  // no fiscal partner
  settle();
  toonPagina(3);
  EXPECT_EQ(tekst("LabelDagenAOWANW_Bpl"), "( 180 dagen )");
  EXPECT_EQ(tekst("LabelDagenAOWANW_Par"), "( 0 dagen )   ");
}

}  // namespace
