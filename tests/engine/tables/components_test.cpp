// The data module's component set and its open order.
#include "mainprogram/engine/tables/components.h"
#include "mainprogram/engine/tables/tabledefs.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace zelvo::tables;

namespace {

// Throws on an unknown name because it returns a reference. GoogleTest reports the exception as a
// failure of the test that asked.
const ComponentDef& component(const char* name) {
  const ComponentDef* c = findComponent(QString::fromLatin1(name));
  if (!c) throw std::runtime_error(std::string("no component ") + name);
  return *c;
}

}  // namespace

// Pins the positions as well as the count: the tables take indexes 0 to 38 and the queries 39 and
// 40, so a component inserted in the middle shifts the ones checked here.
TEST(Components, OrderAndKinds) {
  const auto& all = components();
  ASSERT_EQ(all.size(), 41);  // 39 tables, then the two queries
  EXPECT_EQ(all.first().name, "Tbl_BelPlichtige");
  EXPECT_EQ(all[38].name, "TableLandcodes");
  EXPECT_EQ(all[39].name, "QueryUpdate");
  EXPECT_EQ(all[40].name, "Qry_Uitstel");
  for (int i = 0; i < 39; ++i) {
    SCOPED_TRACE(all[i].name.toStdString());
    EXPECT_EQ(all[i].kind, ComponentKind::Table);
    // A component's table name must lead to a definition, or there would be no layout to open it
    // with.
    EXPECT_NE(findTable(all[i].table), nullptr) << all[i].table.toStdString();
  }
  // The file name keeps its suffix, while the table name is the same without it.
  EXPECT_EQ(component("Tbl_P_TotArbeid").tableFile, "P_Totarbeid.DB");
  EXPECT_EQ(component("Tbl_P_TotArbeid").table, "P_Totarbeid");
  EXPECT_EQ(component("TableP_Berekend").table, "P_Berekend");
}

// Each linked table's run-time index exists on its table, in whatever case the
// component names it; the lookups and the client table are not linked.
TEST(Components, IndexesAndLinks) {
  for (const ComponentDef& c : components()) {
    // The queries have no table of their own to look up.
    if (c.kind != ComponentKind::Table) continue;
    SCOPED_TRACE(c.name.toStdString());
    const auto* t = findTable(c.table);
    ASSERT_NE(t, nullptr);
    // Link and run-time index go together: an unlinked table names no index, and a linked one must
    // name one that exists.
    if (c.link == ClientLink::None) {
      EXPECT_TRUE(c.runtimeIndex.isEmpty());
    } else {
      // Asserted, not expected, since the index found under this name is dereferenced below; a
      // failure ends the test at the first bad component.
      ASSERT_FALSE(c.runtimeIndex.isEmpty());
      const auto* index = findIndex(*t, c.runtimeIndex);
      ASSERT_NE(index, nullptr) << c.runtimeIndex.toStdString();
      // The index must cover the master field and nothing else.
      EXPECT_EQ(index->fields, QStringList{kMasterFields});
    }
  }
  EXPECT_EQ(component("Tbl_BelPlichtige").link, ClientLink::None);
  EXPECT_EQ(component("Tbl_BelPlichtige").indexFieldNames, "ID");
  // This one is linked by design rather than when it is opened; the open steps treat the two kinds
  // differently.
  EXPECT_EQ(component("TableB_Bezittingen").link, ClientLink::AtDesign);
  EXPECT_EQ(component("TableP_Bezittingen").runtimeIndex, "Indx_Bezittingen");
  EXPECT_EQ(component("TableB_Berekend").runtimeIndex, "ID");
  EXPECT_EQ(component("Tbl_Kinderen").link, ClientLink::AtOpen);
  for (const char* lookup : {"Tbl_Biljet", "Tbl_Inspecties", "Tbl_Consulent", "TableConsulenten",
                             "TableMailBoxIB", "TableStatuscodes", "TableLandcodes"})
    EXPECT_EQ(component(lookup).link, ClientLink::None) << lookup;
}

// Pairs of components share a table and split it by person, 1 for the taxpayer and 2 for the
// partner. A wrong or missing filter would show one person's rows as the other's.
TEST(Components, FiltersAndReadOnly) {
  struct Case {
    const char* component;
    const char* filter;
    bool readOnly;
  };
  const Case cases[] = {
      {"Tbl_C_Biljet_Bpl", "AANGEVER = 1", true},   {"Tbl_C_Biljet_Par", "AANGEVER = 2", false},
      {"Tbl_Waz_Bpl", "Aangever = 1", true},        {"Tbl_Waz_Par", "Aangever = 2", false},
      {"Tbl_WinstVragen_Bpl", "Aangever = 1", true}, {"Tbl_WinstVragen_Par", "Aangever = 2", false},
      {"Tbl_Situaties_Bpl", "AANGEVER = 1", false}, {"Tbl_Situaties_Par", "AANGEVER = 2", false},
      {"TableAlgSituaties_Bpl", "AANGEVER = 1", false},
      {"TableAlgSituaties_Par", "AANGEVER = 2", false},
      {"TableB_Bezittingen", "Aangever=1", false},  {"TableP_Bezittingen", "Aangever=2", false},
      {"TableMailBoxIB", "MailboxType='IB'", false},
      // Filtering on with an empty expression: nothing is left out.
      {"Tbl_BelPlichtige", "", false},
  };
  // Each flag adds 0 or 1. Comparing the sum with the number of cases catches a component that
  // became filtered without being listed here.
  int filteredCount = 0;
  for (const ComponentDef& c : components()) filteredCount += c.filtered;
  EXPECT_EQ(filteredCount, int(std::size(cases)));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.component);
    const ComponentDef& c = component(k.component);
    EXPECT_TRUE(c.filtered);
    // Compared character by character, so the differing case and spacing of the expressions in the
    // list are deliberate.
    EXPECT_EQ(c.filter, QString::fromLatin1(k.filter));
    // Read-only is checked for every filtered component: of the pairs, only some taxpayer sides
    // have it.
    EXPECT_EQ(c.readOnly, k.readOnly);
  }
  // Read-only without a filter, and therefore not in the list above.
  for (const char* ro : {"Tbl_Winst_Fiscus", "Tbl_Biljet", "Tbl_Inspecties"})
    EXPECT_TRUE(component(ro).readOnly) << ro;
  EXPECT_FALSE(component("Tbl_Consulent").readOnly);
}

TEST(Components, DeclaredFields) {
  // The taxpayer's C-return questions lack the partner-only request.
  const QStringList bpl = declaredFields(component("Tbl_C_Biljet_Bpl"));
  // Both components are checked against each other: 16 fields for the partner, and 15 for the
  // taxpayer because one is left out.
  const QStringList par = declaredFields(component("Tbl_C_Biljet_Par"));
  EXPECT_EQ(par.size(), 16);
  EXPECT_EQ(bpl.size(), 15);
  EXPECT_TRUE(par.contains("VerzoekVerhogingHK"));
  EXPECT_FALSE(bpl.contains("VerzoekVerhogingHK"));
  EXPECT_TRUE(bpl.contains("NR"));
  // The children's row number is stored but not declared.
  const QStringList kinderen = declaredFields(component("Tbl_Kinderen"));
  // The table definition has 17 fields; leaving out NR gives 16. Declaring it would change both
  // the count and the next check.
  EXPECT_EQ(kinderen.size(), 16);
  EXPECT_FALSE(kinderen.contains("NR"));
  EXPECT_EQ(findTable("Kinderen")->fields.size(), 17);
  // A component without declared fields gives an empty list, not an error.
  for (const char* none : {"Tbl_Winst_Fiscus", "Tbl_Biljet", "TableLandcodes", "QueryUpdate"})
    EXPECT_TRUE(declaredFields(component(none)).isEmpty()) << none;
  // Equals the declared count that the table layout tests expect of B_Totalen.
  EXPECT_EQ(declaredFields(component("Tbl_B_EindTotalen")).size(), 228);
}

// Turns the list around, from data source to owning component, so that ownership can be checked by
// name.
TEST(Components, DataSources) {
  QMap<QString, QString> byName;  // data source -> component
  for (const ComponentDef& c : components())
    for (const DataSourceDef& d : c.dataSources) {
      // Checked before the insert, because QMap would silently replace an earlier owner.
      EXPECT_FALSE(byName.contains(d.name)) << d.name.toStdString();
      byName.insert(d.name, c.name);
    }
  // A component may own more than one source: the taxpayer's and the partner's both belong to the
  // client table, whose one record holds both persons.
  const std::pair<const char*, const char*> named[] = {
      {"DtSrc_BelPlichtige", "Tbl_BelPlichtige"}, {"DtSrc_Partner", "Tbl_BelPlichtige"},
      {"DtSrc_Kinderen", "Tbl_Kinderen"},         {"DtSrc_Hoofd_Diversen", "Tbl_Hoofd_Diversen"},
      {"DtSrc_Vragen", "Tbl_Vragen"},             {"DtSrc_B_EindTotalen", "Tbl_B_EindTotalen"},
      {"DtSrc_P_EindTotalen", "Tbl_P_EindTotalen"}, {"DtSrc_TotPga", "Tbl_TotPga"},
      {"DtSrc_TotBox3", "Tbl_TotBox3"},           {"DtSrc_Biljet", "Tbl_Biljet"},
      {"DtSrc_Inspecties", "Tbl_Inspecties"},     {"DataSourceConsulenten", "TableConsulenten"},
      {"DataSourceLandcodes", "TableLandcodes"},  {"DataSourceMailboxIB", "TableMailBoxIB"},
      {"DataSourceB_Berekend", "TableB_Berekend"}, {"DataSourceP_Berekend", "TableP_Berekend"},
  };
  // An unknown source gives an empty string here, which matches no owner.
  for (const auto& [source, owner] : named)
    EXPECT_EQ(byName.value(source), QString::fromLatin1(owner)) << source;
  // The source is listed with its component, yet is not connected to a data set.
  EXPECT_FALSE(component("Tbl_TotBox3").dataSources.first().hasDataSet);
  EXPECT_FALSE(component("Tbl_Biljet").dataSources.first().autoEdit);
  EXPECT_FALSE(component("Tbl_Inspecties").dataSources.first().autoEdit);
  EXPECT_TRUE(component("Tbl_Kinderen").dataSources.first().autoEdit);
  EXPECT_TRUE(component("QueryUpdate").dataSources.isEmpty());
}

TEST(OpenSteps, LabelsKindsAndOrder) {
  // Labels are separate from component names: step 7 keeps the Tbl_ prefix and step 29 contains a
  // space. The last lines of this test tie those two to their components.
  const QStringList labels{
      "BelPlichtige", "Hoofd_Diversen", "Kinderen", "Vragen", "B_TotArbeid", "P_TotArbeid",
      "Tbl_TotPga", "TotWoning", "TotBox3", "Pga_BuitGavenAlg", "C_Biljet_Bpl", "C_Biljet_Par",
      "Uitstel", "Waz_Bpl", "Waz_Par", "WinstVragen_Bpl", "WinstVragen_Par", "Winst_Fiscus",
      "TotRente", "P_TotRente", "Situaties_Bpl", "Situaties_Par", "AlgSituaties_Bpl",
      "AlgSituaties_Par", "Biljet", "Inspecties", "Consulent", "Consulenten", "Mailbox IB",
      "Statuscodes", "B_Berekend", "P_Berekend", "B_EindTotalen", "P_EindTotalen", "TotWinst",
      "P_TotWinst", "B_Bezittingen", "P_Bezittingen", "Landcodes"};
  const auto& steps = openSteps();
  // Must hold before the loop, which indexes the labels by step.
  ASSERT_EQ(steps.size(), labels.size());
  QMap<QString, int> opened;
  for (int i = 0; i < steps.size(); ++i) {
    const OpenStep& s = steps[i];
    SCOPED_TRACE(s.label.toStdString());
    // Steps count from 1, the list from 0.
    EXPECT_EQ(s.number, i + 1);
    EXPECT_EQ(s.label, labels[i]);
    const ComponentDef* c = findComponent(s.component);
    ASSERT_NE(c, nullptr);
    // Counted under the component's own name, the spelling that the final loop looks up.
    ++opened[c->name];
    // Steps 1, 25-30 and 37-39 set no link; every other step links a table
    // whose link is set at open time.
    const int n = s.number;
    // Step 5 fills totals before it opens, 27 opens only when closed, 38 simply opens, and 7 falls
    // through to the index link.
    const OpenStepKind expected = n == 5 || n == 6 ? OpenStepKind::FillTotalsThenOpenIndexLink
                                  : n >= 25 && n <= 30 ? OpenStepKind::OpenWhenClosed
                                  : n == 1 || n >= 37  ? OpenStepKind::Open
                                                       : OpenStepKind::OpenIndexLink;
    EXPECT_EQ(s.kind, expected);
    // Holds in both directions: a table linked at open time may not get a plain open, and a step
    // that sets a link may not be given to another table. The two Bezittingen tables, linked by
    // design, therefore use plain opens at steps 37 and 38.
    EXPECT_EQ(c->link == ClientLink::AtOpen, expected == OpenStepKind::OpenIndexLink ||
                                                 expected == OpenStepKind::FillTotalsThenOpenIndexLink);
  }
  // Every table component is opened, and once.
  for (const ComponentDef& c : components()) {
    if (c.kind == ComponentKind::Table) {
      // A table that no step opens counts as 0, and one opened twice as 2, so both fail.
      EXPECT_EQ(opened.value(c.name), 1) << c.name.toStdString();
    }
  }
  EXPECT_EQ(steps[6].component, "Tbl_TotPga");
  EXPECT_EQ(steps[28].component, "TableMailBoxIB");
}
