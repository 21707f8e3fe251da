#pragma once
// A data module over a real database for the result screens, with a way to
// put amounts into a client's records and the employee the screens' tests
// work by hand.
#include <initializer_list>
#include <utility>

#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::shell::test {

class ResultaatFixture : public zelvo::test::DataModuleTest {
protected:
  // Whole euros into the current client's record of a table.
  static void bedragen(db::Table* t, std::initializer_list<std::pair<const char*, int>> waarden) {
    t->edit();
    for (const auto& [naam, euros] : waarden) t->fieldByName(QLatin1String(naam)).setAsCurrency(Currency(euros));
    t->post();
  }
  // Born 1-5-1970; wage 30,000 and interest 500 in box 1 (30,500); wage tax
  // 7,200 and pension tax 330 withheld. Tax 344 + 1,282 = 1,626, premiums
  // 9,500, credits 3,561: balance 7,565; 35 left is not collected.
  void werknemer(const QString& fiscaalPartner = QStringLiteral("N")) {
    open();
    addClient(QStringLiteral("Jansen"), fiscaalPartner);
    bedragen(dm->Tbl_B_TotArbeid, {{"LOON_HEFFING", 7200}, {"PENSIOEN_LH", 330}});
    bedragen(dm->Tbl_TotRente, {{"T_CAT7", 500}});
    bedragen(dm->Tbl_B_EindTotalen, {{"ARBEID", 30000}, {"SUBARBEID", 30000}});
    dm->Tbl_B_EindTotalen->refresh();
  }
};

}  // namespace zelvo::shell::test
