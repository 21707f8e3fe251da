#pragma once
// Compact row form in which the table layouts are written down; turned into
// db::FieldDef / db::TableDef by makeTable. Internal to the tables library.
#include "platform/db/schema.h"

#include <initializer_list>
#include <vector>

namespace zelvo::tables::detail {

using db::FieldType;
inline constexpr FieldType S = FieldType::String;
inline constexpr FieldType I = FieldType::Integer;
inline constexpr FieldType F = FieldType::Float;
inline constexpr FieldType M = FieldType::Currency;  // money
inline constexpr FieldType D = FieldType::Date;
inline constexpr FieldType L = FieldType::Boolean;    // logical
inline constexpr FieldType Memo = FieldType::Memo;    // formatted memo
inline constexpr FieldType Auto = FieldType::AutoInc;

// One field; members in the order the designated initialisers use them.
struct FieldRow {
  const char* name;
  FieldType type;
  int size = 0;
  bool calc = false;
  bool readOnly = false;
  const char* display = "";
  const char* edit = "";
  const char* mask = "";
  bool ranged = false;
  double lo = 0;
  double hi = 0;
};

using FieldRows = std::vector<FieldRow>;

db::FieldDef makeField(const FieldRow& row);
// The fields of `rows` in their order, leaving out the names in `without`.
db::TableDef makeTable(const char* name, const FieldRows& rows, QList<db::IndexDef> indexes,
                       std::initializer_list<const char*> without = {});
db::IndexDef indexOn(const char* name, const char* field = "ID", bool caseInsensitive = false);
db::IndexDef primaryKey(const char* field);

// Client and return tables, office tables and lookups.
db::TableDef belplichtigeTable();
db::TableDef kinderenTable();
db::TableDef hoofdDiversenTable();
db::TableDef vragenTable();
db::TableDef vrCBiljetTable();
db::TableDef situatiesTable();
db::TableDef algSituatiesTable();
db::TableDef bezittingenTable();
db::TableDef wazTable();
db::TableDef winstVragenTable();
db::TableDef uitstelTable();
db::TableDef mailboxTable();
db::TableDef consulentTable();
db::TableDef consulentenTable();
db::TableDef statuscodesTable();
db::TableDef inspectiesTable();
db::TableDef biljetTable();
db::TableDef winstFiscusTable();
db::TableDef landcodesTable();
db::TableDef uitstellijstTable();

// Totals of the parts of a return.
db::TableDef totArbeidTable();
db::TableDef pTotArbeidTable();
db::TableDef totPgaTable();
db::TableDef totWoningTable();
db::TableDef b3TotaalTable();
db::TableDef totRenteTable();
db::TableDef pTotRenteTable();
db::TableDef totWinstTable();
db::TableDef pTotWinstTable();
db::TableDef bBerekendTable();
db::TableDef pBerekendTable();
db::TableDef pgaBUitgavenAlgTable();

// Income-provision expenses: the lines and the per-category totals.
db::TableDef uivTable();
db::TableDef totUivTable();
db::TableDef pTotUivTable();

// Final totals of taxpayer and partner.
db::TableDef bTotalenTable();
db::TableDef pTotalenTable();

// The tables and columns that the return-form printing reads, added where the
// definitions above lack them.
void addReturnFormColumns(QList<db::TableDef>& all);
// The tables that only module libraries fill (after the program's own).
void addModuleTables(QList<db::TableDef>& all);

}  // namespace zelvo::tables::detail
