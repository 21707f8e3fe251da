/*
 * Turns the compact field rows into table definitions and answers lookups by name on the complete
 * set. The table functions use the detail helpers to make fields, tables and indexes; buildAll
 * gathers the results once and then adds to them. All lookups ignore case and return pointers into
 * existing definitions, or nullptr when nothing matches.
 */
#include "tabledefs.h"

#include "fieldrows.h"

#include <algorithm>

namespace zelvo::tables {

namespace detail {

db::FieldDef makeField(const FieldRow& row) {
  db::FieldDef f;
  f.name = QString::fromLatin1(row.name);
  f.type = row.type;
  f.size = row.size;
  f.calculated = row.calc;
  // The database assigns auto-increment values; nobody types them.
  f.readOnly = row.readOnly || row.type == FieldType::AutoInc;
  f.displayFormat = QString::fromLatin1(row.display);
  f.editFormat = QString::fromLatin1(row.edit);
  f.editMask = QString::fromLatin1(row.mask);
  // The limits of a row without a range are both 0, so copying them regardless would allow only
  // the value 0.
  if (row.ranged) {
    f.minValue = row.lo;
    f.maxValue = row.hi;
  }
  return f;
}

db::TableDef makeTable(const char* name, const FieldRows& rows, QList<db::IndexDef> indexes,
                       std::initializer_list<const char*> without) {
  db::TableDef t;
  t.name = QString::fromLatin1(name);
  for (const FieldRow& row : rows) {
    // Names are compared without regard to case. A name in the leave-out list that matches no row
    // has no effect, so a typing error there keeps the field in.
    const bool skipped = std::any_of(without.begin(), without.end(), [&](const char* n) {
      return QString::fromLatin1(n).compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0;
    });
    if (!skipped) t.fields.append(makeField(row));
  }
  t.indexes = std::move(indexes);
  return t;
}

// Neither primary nor unique is set, so several records may share a key, as rows of the same
// client do under the default field ID.
db::IndexDef indexOn(const char* name, const char* field, bool caseInsensitive) {
  db::IndexDef i;
  i.name = QString::fromLatin1(name);
  i.fields = QStringList{QString::fromLatin1(field)};
  i.caseInsensitive = caseInsensitive;
  return i;
}

// The primary index has no name of its own.
db::IndexDef primaryKey(const char* field) {
  db::IndexDef i;
  i.fields = QStringList{QString::fromLatin1(field)};
  i.primary = true;
  i.unique = true;
  return i;
}

}  // namespace detail

namespace {

QString withoutSuffix(const QString& name) {
  // Blanks go first, as a trailing one would hide the suffix: "Waz.DB " becomes "Waz". Component
  // file names and physical names thus find the same table.
  const QString trimmed = name.trimmed();
  if (trimmed.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) return trimmed.chopped(3);
  return trimmed;
}

QList<db::TableDef> buildAll() {
  using namespace detail;
  QList<db::TableDef> all{
      belplichtigeTable(), hoofdDiversenTable(), kinderenTable(),   vragenTable(),
      totArbeidTable(),    pTotArbeidTable(),    totPgaTable(),     totWoningTable(),
      b3TotaalTable(),     pgaBUitgavenAlgTable(), vrCBiljetTable(), uitstelTable(),
      wazTable(),          winstVragenTable(),   winstFiscusTable(), totRenteTable(),
      pTotRenteTable(),    situatiesTable(),     algSituatiesTable(), bBerekendTable(),
      pBerekendTable(),    bTotalenTable(),      pTotalenTable(),   totWinstTable(),
      pTotWinstTable(),    bezittingenTable(),   biljetTable(),     inspectiesTable(),
      consulentTable(),    consulentenTable(),   mailboxTable(),    statuscodesTable(),
      landcodesTable(),    uitstellijstTable(), uivTable(),      totUivTable(),
      pTotUivTable(),
  };
  // Must follow the list above, because it adds only what those definitions lack.
  addReturnFormColumns(all);
  addModuleTables(all);
  return all;
}

}  // namespace

const QList<db::TableDef>& tableDefinitions() {
  // Nothing that buildAll calls may use tableDefinitions or findTable, since entering this
  // initialiser again while it runs is undefined behaviour.
  static const QList<db::TableDef> all = buildAll();
  return all;
}

const db::TableDef* findTable(const QString& name) {
  const QString wanted = withoutSuffix(name);
  for (const db::TableDef& t : tableDefinitions())
    if (t.name.compare(wanted, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// The pointer leads into the table passed in and is valid only while that table lives and its
// field list is unchanged.
const db::FieldDef* findField(const db::TableDef& table, const QString& fieldName) {
  for (const db::FieldDef& f : table.fields)
    if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// A primaryKey index has no name, so an empty indexName gives the first unnamed index.
const db::IndexDef* findIndex(const db::TableDef& table, const QString& indexName) {
  for (const db::IndexDef& i : table.indexes)
    if (i.name.compare(indexName, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

// Returns copies in table order without the calculated fields, which have no column of their own
// in the stored table.
QList<db::FieldDef> storedFields(const db::TableDef& table) {
  QList<db::FieldDef> out;
  for (const db::FieldDef& f : table.fields)
    if (!f.calculated) out.append(f);
  return out;
}

}  // namespace zelvo::tables
