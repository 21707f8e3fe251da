// The tables of a return that the module libraries keep, which the program
// itself only copies from last year's database and clears when a client is
// deleted. A new database has each of them, so taking a return over and
// deleting a client find every table they name; the database update tool adds
// them to older databases. Their columns are those the program's own rules
// use; the libraries bring the rest.
#include "fieldrows.h"
#include "tabledefs.h"

#include <algorithm>

namespace zelvo::tables::detail {

namespace {

struct ModuleTabel {
  const char* name;
  FieldRows rows;  // after ID
  bool rowNumbers = false;  // a list of rows, numbered NR
};

const FieldRow Aangever{.name = "AANGEVER", .type = S, .size = 1};
const FieldRow Start{.name = "START", .type = M};
const FieldRow Eind{.name = "EIND", .type = M};

const std::vector<ModuleTabel>& moduleTabellen() {
  static const std::vector<ModuleTabel> list{
      // Taken over from last year's return.
      {"Reiskosten",
       {Aangever,
        {.name = "CAT", .type = S, .size = 1},
        {.name = "PLAATS", .type = S, .size = 40},
        {.name = "VERGOEDING", .type = M},
        {.name = "VAN", .type = D},
        {.name = "TOT", .type = D}},
       true},
      {"B3Beleggingen", {Start, Eind}, true},
      {"B3KapVerz", {Start, Eind}, true},
      {"B3Schuld", {Start, Eind}, true},
      {"B3Bezit", {Start, Eind}, true},
      {"PGA_Giften", {}, true},
      {"PU", {Aangever}, true},
      {"PGA_Alimentatie", {}, true},
      // Only cleared with the client.
      {"Aanslagen", {}},         {"Diversen", {}},          {"Box2_Alg", {}},
      {"Bezwaarschift", {}},     {"Box2_Inkomsten", {}},    {"Box2_Verliezen", {}},
      {"InvestAftrek", {}},      {"Kov", {}},               {"Kov_Alg", {}},
      {"Ondernemers", {}},       {"Ontvangen", {}},         {"Ontvangenalg", {}},
      {"P_Tot_Pga", {}},         {"P_TotWoning", {}},       {"Pga", {}},
      {"Pga_Alg", {}},           {"Pga_DurfKapitaal", {}},  {"Pga_DurfKapitaalAlg", {}},
      {"Pga_Gezinshulp", {}},    {"Pga_GiftenAlg", {}},     {"Pga_KindAlg", {}},
      {"Pga_Kinderen", {}},      {"Pga_Monumenten", {}},    {"Pga_MonumentenAlg", {}},
      {"Pga_Scholings", {}},     {"Pga_ScholingsAlg", {}},  {"Pga_Weekend", {}},
      {"Pga_WeekendBezoek", {}}, {"Pga_WeekendBezoekAlg", {}}, {"Pga_ZiekteKosten", {}},
      {"Rente", {}},             {"Row", {}},               {"TotKov", {}},
      {"Verliezen", {}},         {"VrijeRek", {}},          {"WinstReken", {}},
      {"Aftrek", {}},            {"Bijtelling", {}},        {"Omzet", {}},
      {"Schatting", {}},
  };
  return list;
}

}  // namespace

void addModuleTables(QList<db::TableDef>& all) {
  for (const ModuleTabel& m : moduleTabellen()) {
    const bool present = std::any_of(all.begin(), all.end(), [&](const db::TableDef& t) {
      return t.name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0;
    });
    if (present) continue;
    FieldRows rows;
    if (m.rowNumbers) rows.push_back({.name = "NR", .type = Auto, .readOnly = true});
    rows.push_back({.name = "ID", .type = I});
    rows.insert(rows.end(), m.rows.begin(), m.rows.end());
    QList<db::IndexDef> indexes{indexOn("Index_ID")};
    if (m.rowNumbers) indexes.prepend(primaryKey("NR"));
    all.append(makeTable(m.name, rows, indexes));
  }
}

}  // namespace zelvo::tables::detail
