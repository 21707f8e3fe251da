#pragma once
// Both years' databases in folders of their own: this year's made from the
// table definitions, last year's as the previous version left it, each with
// the detail tables of a return that module libraries keep (one generic
// layout). Last year's has a field this year lacks; this year's descriptions
// are shorter than last year's, so a long one fails to copy.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <ostream>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "mainprogram/engine/vorigjaar/importaangifte.h"
#include "platform/core/appservices.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/db/statement.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"

QT_BEGIN_NAMESPACE
// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace zelvo::test {

inline db::FieldDef veld(const char* naam, db::FieldType type, int maat = 0) {
  db::FieldDef f;
  f.name = QString::fromLatin1(naam);
  f.type = type;
  f.size = maat;
  f.readOnly = type == db::FieldType::AutoInc;
  return f;
}

// A detail table of a return as the module libraries keep it.
inline db::TableDef detailTabel(const QString& naam, bool vorigJaar) {
  using T = db::FieldType;
  db::TableDef t;
  t.name = naam;
  t.fields = {veld("NR", T::AutoInc),      veld("ID", T::Integer),         veld("AANGEVER", T::String, 1),
              veld("CAT", T::String, 1),   veld("PLAATS", T::String, 30),  veld("VERGOEDING", T::Currency),
              veld("VAN", T::Date),        veld("TOT", T::Date),           veld("START", T::Currency),
              veld("EIND", T::Currency),   veld("OMSCHRIJVING", T::String, vorigJaar ? 40 : 20)};
  if (vorigJaar && naam == QLatin1String("Nedloon")) t.fields << veld("OUDVELD", T::String, 10);
  db::IndexDef pk;
  pk.name = QStringLiteral("NR");
  pk.fields = {QStringLiteral("NR")};
  pk.primary = true;
  t.indexes << pk;
  return t;
}

// The year's definitions; Bezittingen with the balance columns its module keeps.
inline QList<db::TableDef> jaarTabellen(bool vorigJaar) {
  using T = db::FieldType;
  QList<db::TableDef> defs = tables::tableDefinitions();
  for (db::TableDef& t : defs)
    if (t.name == QLatin1String("Bezittingen"))
      for (const char* v : {"BEGIN_ONROERENDEGOEDEREN", "EIND_ONROERENDEGOEDEREN", "BEGIN_ROERENDEGOEDEREN",
                            "EIND_ROERENDEGOEDEREN", "BEGIN_SCHULDEN", "EIND_SCHULDEN"})
        if (!tables::findField(t, QLatin1String(v))) t.fields << veld(v, T::Currency);
  // A module's table the definitions already hold gets this test's layout.
  for (const TabelVorigJaar& t : TabellenAangifteVorigJaar()) {
    if (t.tabel == QLatin1String("Bezittingen")) continue;
    defs.removeIf([&](const db::TableDef& d) { return d.name.compare(t.tabel, Qt::CaseInsensitive) == 0; });
    defs << detailTabel(t.tabel, vorigJaar);
  }
  return defs;
}

class VorigJaarTest : public ::testing::Test {
public:
  void SetUp() override {
    huidigeMap = freshDir(QStringLiteral("zelvo11"));
    vorigeMap = freshDir(QStringLiteral("zelvo10"));
    db::Session& s = db::Session::instance();
    s.setAliasStore(std::make_unique<db::MemoryAliasStore>());
    s.setBusyTimeoutMs(db::Database::DefaultBusyTimeoutMs);
    s.createAlias(AliasHuidigJaar, huidigeMap);
    s.createAlias(AliasVorigJaar, vorigeMap);
    maakDatabase(AliasHuidigJaar, false);
    maakDatabase(AliasVorigJaar, true);
    Application::resetTerminate();
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    scope = std::make_unique<ui::DialogsScope>(dialogs);
  }
  void TearDown() override {
    dm.reset();
    db::Session::instance().closeAll();
    db::Session::instance().setBusyTimeoutMs(db::Database::DefaultBusyTimeoutMs);
    scope.reset();
    Application::resetTerminate();
  }

  static void maakDatabase(const QString& alias, bool vorigJaar) {
    db::Database& d = db::Session::instance().createDatabase(alias);
    d.createTables(jaarTabellen(vorigJaar));
    FillInitialRows(d);
    db::Session::instance().closeDatabase(alias);
  }

  TDataModule1& open() {
    dm.reset();
    dm = std::make_unique<TDataModule1>();
    return *dm;
  }

  static db::Database& jaar(const QString& alias) { return db::Session::instance().database(alias); }
  // INSERT of the named columns; returns the new row's ID when the table has an auto key.
  static qint64 voegToe(const QString& alias, const QString& tabel, const QVariantMap& waarden) {
    QStringList kolommen, vragen;
    QVariantList v;
    for (auto it = waarden.begin(); it != waarden.end(); ++it) {
      kolommen << db::quoteIdentifier(it.key());
      vragen << QStringLiteral("?");
      v << it.value();
    }
    db::Statement q = jaar(alias).prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(db::quoteIdentifier(tabel), kolommen.join(','), vragen.join(',')));
    for (const QVariant& x : v) q.addBindValue(x);
    q.exec();
    return q.lastInsertId();
  }
  static QList<QVariantList> rijen(const QString& alias, const QString& sql, const QVariantList& waarden = {}) {
    db::Statement q = jaar(alias).prepare(sql);
    for (const QVariant& x : waarden) q.addBindValue(x);
    q.exec();
    QList<QVariantList> uit;
    while (q.next()) {
      QVariantList r;
      for (int i = 0; i < q.columnCount(); ++i) r << q.value(i);
      uit << r;
    }
    return uit;
  }
  static QVariant waarde(const QString& alias, const QString& sql, const QVariantList& waarden = {}) {
    const QList<QVariantList> r = rijen(alias, sql, waarden);
    return r.isEmpty() ? QVariant() : r.first().value(0);
  }

  // A last-year client and its this-year counterpart linked to it.
  int vorigeKlant(const QString& naam, const QVariantMap& extra = {}) {
    QVariantMap w = extra;
    w.insert(QStringLiteral("ZOEKNAAM"), naam);
    w.insert(QStringLiteral("CORRESP_NAAM"), naam);
    return int(voegToe(AliasVorigJaar, QStringLiteral("Belplichtige"), w));
  }
  int huidigeKlant(const QString& naam, int idVorigJaar, const QVariantMap& extra = {}) {
    QVariantMap w = extra;
    w.insert(QStringLiteral("ZOEKNAAM"), naam);
    w.insert(QStringLiteral("CORRESP_NAAM"), naam);
    w.insert(QStringLiteral("ID_VORIG_JAAR"), idVorigJaar);
    return int(voegToe(AliasHuidigJaar, QStringLiteral("Belplichtige"), w));
  }

  QString huidigeMap, vorigeMap;
  ui::ScriptedDialogs dialogs;
  std::unique_ptr<ui::DialogsScope> scope;
  std::unique_ptr<TDataModule1> dm;
};

// Day counts of dates as stored.
inline QVariant dag(int y, int m, int d) { return DateTime::fromYmd(y, m, d).value(); }
inline QVariant euro(qint64 e) { return QVariant::fromValue<qlonglong>(e * 10000); }

}  // namespace zelvo::test
