#pragma once
// A tax year's database with `clients` clients and a row of every linked table
// for each of them (two where the table has AANGEVER: taxpayer and partner),
// for the data module's and the start-up's benchmarks. A few amounts are
// filled so that the calculation has something to compute.
#include <QDir>
#include <QHash>
#include <QSet>
#include <QStringList>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "mainprogram/engine/tables/components.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"

namespace zelvo::bench {

// The linked components' stored tables, each once.
inline QStringList linkedTables() {
  QStringList out;
  for (const tables::ComponentDef& c : tables::components())
    if (c.kind == tables::ComponentKind::Table && c.link != tables::ClientLink::None &&
        !out.contains(c.table, Qt::CaseInsensitive))
      out << c.table;
  return out;
}

// Creates the database in `folder` under the current-year alias and fills it.
inline void fillFullDatabase(const QString& folder, int clients) {
  auto& session = db::Session::instance();
  QDir().mkpath(folder);
  session.createAlias(AliasHuidigJaar, folder);
  EnsureDatabase(AliasHuidigJaar);
  db::Database& database = session.database(AliasHuidigJaar);
  const double born = DateTime::fromYmd(1965, 3, 1).value();
  const double child = DateTime::fromYmd(2005, 6, 1).value();
  // Amounts per table (column, euros of client i).
  using Amount = std::pair<const char*, qlonglong (*)(int)>;
  const QHash<QString, QList<Amount>> amounts{
      {"B_Totalen", {{"ARBEID", [](int i) { return qlonglong(20000 + (i * 37) % 60000); }},
                     {"BOX3_TIJDELIJK", [](int i) { return qlonglong((i * 101) % 150000); }}}},
      {"P_Totalen", {{"ARBEID", [](int i) { return qlonglong(i % 3 == 0 ? 10000 + (i * 17) % 30000 : 0); }}}},
      {"Totarbeid", {{"LOON_HEFFING", [](int i) { return qlonglong(6000 + (i * 13) % 20000); }}}},
      {"Tot_Pga", {{"NORM_GIFTEN", [](int i) { return qlonglong(i % 900); }}}},
  };
  db::Transaction tx(database, QStringLiteral("Vullen"));
  {
    db::Statement c = database.prepare(QStringLiteral(
        "INSERT INTO Belplichtige (ID, ZOEKNAAM, SOORT_BILJET, FISCAAL_PARTNER, GEB_DATUM, P_GEBOORTEDATUM) "
        "VALUES (?, ?, 'O', ?, ?, ?)"));
    for (int i = 1; i <= clients; ++i) {
      c.addBindValue(i);
      c.addBindValue(QStringLiteral("KLANT %1").arg(i, 6, 10, QLatin1Char('0')));
      c.addBindValue(i % 3 == 0 ? QStringLiteral("J") : QStringLiteral("N"));
      c.addBindValue(born + i % 5000);
      c.addBindValue(born + 400);
      c.exec();
    }
  }
  for (const QString& table : linkedTables()) {
    const db::TableDef* def = tables::findTable(table);
    if (!def || table.compare(QLatin1String("Belplichtige"), Qt::CaseInsensitive) == 0) continue;
    const bool perPerson = def->field(QStringLiteral("AANGEVER")) != nullptr;
    const bool kids = table.compare(QLatin1String("Kinderen"), Qt::CaseInsensitive) == 0;
    QStringList cols{QStringLiteral("ID")};
    if (perPerson) cols << QStringLiteral("AANGEVER");
    if (kids) cols << QStringLiteral("GEBOORTEDATUM");
    const QList<Amount> extra = amounts.value(table);
    for (const Amount& a : extra) cols << QLatin1String(a.first);
    QStringList marks;
    for (int k = 0; k < cols.size(); ++k) marks << QStringLiteral("?");
    db::Statement ins = database.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(','), marks.join(',')));
    for (int i = 1; i <= clients; ++i) {
      for (int person = 1; person <= (perPerson ? 2 : 1); ++person) {
        ins.addBindValue(i);
        if (perPerson) ins.addBindValue(QString::number(person));
        if (kids) ins.addBindValue(child);
        for (const Amount& a : extra) ins.addBindValue(QVariant::fromValue<qlonglong>(Currency::fromEuros(a.second(i)).raw()));
        ins.exec();
      }
    }
  }
  tx.commit();
  session.closeAll();
}

}  // namespace zelvo::bench
