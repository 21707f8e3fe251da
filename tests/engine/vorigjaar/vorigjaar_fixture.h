#pragma once
// Both years' databases in folders of their own, each made the way the
// program makes a new database on a first start. Last year's Nedloon has a
// field this year's lacks, as the previous version's did.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <ostream>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "mainprogram/engine/vorigjaar/importaangifte.h"
#include "platform/core/appservices.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/db/statement.h"
#include "platform/db/tableinfo.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"

QT_BEGIN_NAMESPACE
// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace zelvo::test {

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
    ASSERT_TRUE(EnsureDatabase(alias));
    if (vorigJaar) jaar(alias).execute(QStringLiteral("ALTER TABLE Nedloon ADD COLUMN OUDVELD VARCHAR(10)"));
    db::Session::instance().closeDatabase(alias);
  }

  TDataModule1& open() {
    dm.reset();
    dm = std::make_unique<TDataModule1>();
    return *dm;
  }

  // A year's database to fill and read: last year's, which the program opens
  // read-only, through a connection of the test's own.
  static db::Database& jaar(const QString& alias) {
    db::Session& s = db::Session::instance();
    if (!s.isReadOnly(alias)) return s.database(alias);
    static std::unique_ptr<db::Database> schrijver;
    const QString bestand = QFileInfo(s.databaseFile(alias)).absoluteFilePath();
    if (!schrijver || schrijver->filePath() != bestand) schrijver = std::make_unique<db::Database>(bestand);
    return *schrijver;
  }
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
  // The same for the values of columns the table has; the others are left out.
  static qint64 voegToeWatPast(const QString& alias, const QString& tabel, const QVariantMap& waarden) {
    const db::TableInfo info = jaar(alias).tableInfo(tabel);
    QVariantMap passend;
    for (auto it = waarden.begin(); it != waarden.end(); ++it)
      if (info.column(it.key())) passend.insert(it.key(), it.value());
    return voegToe(alias, tabel, passend);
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
