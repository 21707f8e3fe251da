#include <algorithm>
// The table layouts: a spread of awkward fields, the counts the totals tables
// must have, and the structural rules a database built from them relies on.
#include "mainprogram/engine/tables/initialrows.h"
#include "mainprogram/engine/tables/tabledefs.h"

#include <gtest/gtest.h>

#include <QSet>

#include <optional>

using zelvo::db::FieldDef;
using zelvo::db::FieldType;
using zelvo::db::TableDef;
using namespace zelvo::tables;

namespace {

const TableDef& table(const char* name) {
  const TableDef* t = findTable(QString::fromLatin1(name));
  if (!t) throw std::runtime_error(std::string("no table ") + name);
  return *t;
}

struct FieldCase {
  const char* table;
  const char* field;
  FieldType type;
  int size;
  bool calculated;
  const char* display = "";
  const char* edit = "";
  const char* mask = "";
  std::optional<double> min = {};
  std::optional<double> max = {};
};

}  // namespace

TEST(TableDefs, AwkwardFieldsAcrossTables) {
  const FieldCase cases[] = {
      {"Belplichtige", "ID", FieldType::AutoInc, 0, false},
      {"Belplichtige", "P_REK_TERUGGAVE", FieldType::String, 30, false},
      {"Belplichtige", "REK_NR_TERUGGAVE", FieldType::String, 15, false},
      {"Belplichtige", "P_TEAMDOSSIERNR", FieldType::String, 20, false},
      {"Belplichtige", "TEAM_DOSSIERNR", FieldType::String, 15, false},
      {"Belplichtige", "AANT_MND_GEZ_HH", FieldType::Float, 0, false, "", "", "", 0.0, 12.0},
      {"Belplichtige", "HONORARIUM", FieldType::Currency, 0, false, "0.00"},
      {"Belplichtige", "MEMOBLOK", FieldType::Memo, 0, false},
      {"Belplichtige", "CalcImportedPGA", FieldType::String, 1, true},
      {"Belplichtige", "GEB_DATUM", FieldType::Date, 0, false, "DD-MM-YYYY", "", "!90/90/0000;1;_"},
      {"Belplichtige", "P_OVERLIJDEN_BELPL", FieldType::Date, 0, false, "", "", "!90/90/00;1;_"},
      {"Belplichtige", "Statusnaam", FieldType::String, 32, false},
      {"Kinderen", "NR", FieldType::AutoInc, 0, false},
      {"Kinderen", "VOORLETTERS", FieldType::String, 4, false, "", "", ">CCCC;1;_"},
      {"Kinderen", "Onder_17_Box3_CoOudersch", FieldType::Float, 0, false},
      {"Hoofd_Diversen", "VRIJSTEL_AOW_BPL", FieldType::Currency, 0, false, "#,0", "#,0"},
      {"Hoofd_Diversen", "Correctie_AOW_Par", FieldType::Currency, 0, false, "#,0", "#"},
      {"Hoofd_Diversen", "NulDgAWBZ_Bpl", FieldType::Boolean, 0, false},
      {"Vragen", "TrustvermogenNaam_Par", FieldType::String, 255, false},
      {"Vr_CBiljet", "AANTAL_MAANDEN", FieldType::Integer, 0, false},
      {"Vr_CBiljet", "ProRataBelgie", FieldType::Currency, 0, false},
      {"Uitstel", "JAAR", FieldType::Date, 0, false},
      {"Mailbox", "UseAltSMTPPort", FieldType::Boolean, 0, false},
      {"Consulenten", "Email", FieldType::String, 128, false},
      {"Inspecties", "WOONPLAATS", FieldType::String, 18, false},
      {"Totarbeid", "ONDER_27", FieldType::Float, 0, false},
      {"P_Totarbeid", "BUITLOON", FieldType::Currency, 0, false, "#,0", "#"},
      {"B3Totaal", "BLOOTEIGENDOM", FieldType::String, 1, false},
      {"B_Totalen", "CALC_VIKOVBPL", FieldType::Currency, 0, true, "#,0"},
      {"B_Totalen", "CALC_NETTOBOX1DEEL_BPL", FieldType::Currency, 0, true},
      {"B_Totalen", "CALC_VI_BOX1_PAR", FieldType::Currency, 0, true, "#,0", "#"},
      {"B_Totalen", "Calc_Tot_IB_Corr_Bpl", FieldType::Currency, 0, true, "#,0"},
      {"B_Totalen", "BOX3_OUDERENTOESLAG", FieldType::String, 1, false},
      {"B_Totalen", "AANTALKINDEREN", FieldType::Integer, 0, false},
      {"P_Totalen", "WINSTCORRECTIE", FieldType::Currency, 0, false},  // no format, unlike B_Totalen's
      {"B_Totalen", "WINSTCORRECTIE", FieldType::Currency, 0, false, "#,0"},
      {"Winst_Fiscus", "STAKINGSWINST", FieldType::Currency, 0, false},
      {"Winst_Fiscus", "ZELFSTAFTREK_JN", FieldType::String, 1, false},
      {"Biljet", "BILJET", FieldType::String, 15, false},
      {"Landcodes", "LANDCODE", FieldType::String, 3, false},
      {"UITSTELLIJST", "AANGEVER", FieldType::String, 1, false},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.field);
    const FieldDef* f = findField(table(c.table), QString::fromLatin1(c.field));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name, QString::fromLatin1(c.field));  // spelling and case as declared
    EXPECT_EQ(f->type, c.type);
    EXPECT_EQ(f->size, c.size);
    EXPECT_EQ(f->calculated, c.calculated);
    EXPECT_EQ(f->readOnly, c.type == FieldType::AutoInc);
    EXPECT_EQ(f->displayFormat, QString::fromLatin1(c.display));
    EXPECT_EQ(f->editFormat, QString::fromLatin1(c.edit));
    EXPECT_EQ(f->editMask, QString::fromLatin1(c.mask));
    EXPECT_EQ(f->minValue, c.min);
    EXPECT_EQ(f->maxValue, c.max);
  }
}

// The fields the program's components declare (columns that only the
// return-form printing reads are stored but not declared).
int declaredCount(const TableDef& t) {
  return int(std::count_if(t.fields.begin(), t.fields.end(), [](const FieldDef& f) { return f.declared; }));
}
int declaredStored(const TableDef& t) {
  return int(std::count_if(t.fields.begin(), t.fields.end(),
                           [](const FieldDef& f) { return f.declared && !f.calculated; }));
}

TEST(TableDefs, FieldsThatOneTableOfAPairLacks) {
  EXPECT_NE(findField(table("P_TotWinst"), "BINNENLNDWINST"), nullptr);
  // The taxpayer's table stores it for the return-form printing only.
  ASSERT_NE(findField(table("TotWinst"), "BINNENLNDWINST"), nullptr);
  EXPECT_FALSE(findField(table("TotWinst"), "BINNENLNDWINST")->declared);
  EXPECT_EQ(declaredCount(table("TotWinst")), 3);
  EXPECT_EQ(declaredCount(table("TotRente")), declaredCount(table("P_TotRente")));
  // The partner's totals hold stored amounts only.
  EXPECT_EQ(findField(table("P_Totalen"), "CALC_TOT_PAR"), nullptr);
}

// The taxpayer's totals: 228 fields, 154 calculated. The calculated ones are
// the CALC_ fields including Calc_Tot_IB_Corr_Bpl/_Par, which carry the prefix
// in another case; every one is money and no stored field has the prefix.
TEST(TableDefs, FinalTotalsCounts) {
  const TableDef& b = table("B_Totalen");
  EXPECT_EQ(declaredCount(b), 228);
  int calculated = 0;
  for (const FieldDef& f : b.fields) {
    SCOPED_TRACE(f.name.toStdString());
    const bool prefixed = f.name.startsWith("CALC_", Qt::CaseInsensitive);
    EXPECT_EQ(f.calculated, prefixed);
    if (f.calculated) {
      ++calculated;
      EXPECT_EQ(f.type, FieldType::Currency);
    }
  }
  EXPECT_EQ(calculated, 154);
  EXPECT_EQ(declaredStored(b), 228 - 154);

  const TableDef& p = table("P_Totalen");
  EXPECT_EQ(declaredCount(p), 66);
  EXPECT_EQ(declaredStored(p), 66);
  // The columns that only the printing reads are stored amounts.
  EXPECT_EQ(storedFields(p).size(), p.fields.size());
  ASSERT_NE(findField(p, "TOTBEZIT_BEGIN"), nullptr);
  EXPECT_FALSE(findField(p, "TOTBEZIT_BEGIN")->declared);
}

TEST(TableDefs, NamesAreUniqueWithoutRegardToCase) {
  QSet<QString> tables;
  for (const TableDef& t : tableDefinitions()) {
    EXPECT_FALSE(tables.contains(t.name.toUpper())) << t.name.toStdString();
    tables.insert(t.name.toUpper());
    QSet<QString> fields;
    for (const FieldDef& f : t.fields) {
      EXPECT_FALSE(fields.contains(f.name.toUpper()))
          << t.name.toStdString() << "." << f.name.toStdString();
      fields.insert(f.name.toUpper());
      if (f.type == FieldType::String) {
        EXPECT_GT(f.size, 0) << t.name.toStdString() << "." << f.name.toStdString();
      }
    }
  }
  // 34 of the program's own, 19 of the parts of a return that the printing reads
  // (the two expenses totals among them), the expenses lines, 1 that only
  // the checks before printing and filing read, and 48 that only module
  // libraries fill.
  EXPECT_EQ(tables.size(), 34 + 19 + 1 + 1 + 48);
}

// Every index covers fields of its table; an auto-increment field is the
// table's primary key, since the database only numbers rows by their key.
TEST(TableDefs, IndexesAndKeys) {
  for (const TableDef& t : tableDefinitions()) {
    SCOPED_TRACE(t.name.toStdString());
    for (const auto& i : t.indexes)
      for (const QString& f : i.fields) EXPECT_NE(findField(t, f), nullptr) << f.toStdString();
    for (const FieldDef& f : t.fields) {
      if (f.type != FieldType::AutoInc) continue;
      const bool keyed = std::any_of(t.indexes.begin(), t.indexes.end(), [&](const auto& i) {
        return i.primary && i.fields == QStringList{f.name};
      });
      EXPECT_TRUE(keyed) << f.name.toStdString();
    }
  }
  const auto* kinderen = findIndex(table("Kinderen"), "index_kinderen");
  ASSERT_NE(kinderen, nullptr);
  EXPECT_TRUE(kinderen->caseInsensitive);
  EXPECT_EQ(kinderen->fields, QStringList{"ID"});
  EXPECT_NE(findIndex(table("Kinderen"), "ID"), nullptr);
  // The totals record filler asks for the index in capitals.
  EXPECT_NE(findIndex(table("Totarbeid"), "INDEX_Totalen"), nullptr);
}

TEST(TableDefs, LookupByNameWithOrWithoutSuffix) {
  EXPECT_EQ(findTable("Belplichtige.db"), findTable("BELPLICHTIGE"));
  ASSERT_NE(findTable("P_TOTALEN.DB"), nullptr);
  EXPECT_EQ(findTable("P_TOTALEN.DB")->name, "P_Totalen");
  EXPECT_EQ(findTable("b3totaal.DB")->name, "B3Totaal");
  EXPECT_EQ(findTable("UITSTELLIJST.DB")->name, "UITSTELLIJST");
  // A table of the work part of a return, which the printing reads.
  ASSERT_NE(findTable("Nedloon.DB"), nullptr);
  EXPECT_EQ(findTable("Nedloon.DB")->name, "NedLoon");
  EXPECT_EQ(findTable(""), nullptr);
}

TEST(InitialRows, ReturnTypesFitTheLookup) {
  const auto& initial = initialTables();
  ASSERT_EQ(initial.size(), 1);
  const InitialTable& biljet = initial.first();
  const TableDef& t = table("Biljet");
  ASSERT_EQ(biljet.fields, QStringList{"BILJET"});
  QStringList values;
  for (const QVariantList& row : biljet.rows) {
    ASSERT_EQ(row.size(), 1);
    values << row.first().toString();
    EXPECT_LE(values.last().size(), findField(t, "BILJET")->size);
  }
  // The letters the rules test for are all there, and the "none chosen" value.
  for (const char* v : {"GEEN", "C", "F", "V", "O"}) EXPECT_TRUE(values.contains(v)) << v;
  EXPECT_EQ(values.removeDuplicates(), 0);
}
