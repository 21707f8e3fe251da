// Every fact the calculation reads and every result it writes must name a
// component of the data module and a field that component declares: a
// misspelt name would silently read as 0 or be dropped.
#include <gtest/gtest.h>

#include "mainprogram/engine/calc/calcinputs.h"
#include "mainprogram/engine/calc/calcresult.h"
#include "mainprogram/engine/tables/components.h"

namespace zelvo {
namespace {

bool declares(const tables::ComponentDef& c, const char* veld) {
  for (const QString& naam : tables::declaredFields(c))
    if (naam.compare(QLatin1String(veld), Qt::CaseInsensitive) == 0) return true;
  return false;
}

TEST(CalcInputTables, EveryRowNamesADeclaredFieldOfItsComponent) {
  for (const InvoerTabel& t : invoerTabellen()) {
    const tables::ComponentDef* c = tables::findComponent(QLatin1String(t.component));
    ASSERT_NE(c, nullptr) << t.component;
    EXPECT_EQ(c->table.compare(QLatin1String(t.tabel), Qt::CaseInsensitive), 0) << t.component;
  }
  for (const InvoerVeld& v : invoerVelden()) {
    const tables::ComponentDef* c = tables::findComponent(QLatin1String(v.component));
    ASSERT_NE(c, nullptr) << v.component;
    EXPECT_EQ(c->table.compare(QLatin1String(v.tabel), Qt::CaseInsensitive), 0) << v.component;
    EXPECT_TRUE(declares(*c, v.veld)) << v.component << "." << v.veld;
  }
  const tables::ComponentDef* totalen = tables::findComponent(QStringLiteral("Tbl_B_EindTotalen"));
  ASSERT_NE(totalen, nullptr);
  for (const CalcVeld& v : calcVelden()) EXPECT_TRUE(declares(*totalen, v.naam)) << v.naam;
}

}  // namespace
}  // namespace zelvo
