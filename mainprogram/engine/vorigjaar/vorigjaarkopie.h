#pragma once
// Copying rows of last year's database into this year's: one table of one
// client with the year-change rules per field, and bringing a client's derived
// records up to date afterwards. Both imports from last year use these.
#include <QHash>
#include <QString>
#include <QVector>
#include <memory>

#include "platform/db/datasource.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace zelvo {

class TDataModule1;
namespace db {
class DataSet;
class Field;
}  // namespace db

// A field's value into another field of possibly another type, by its meaning
// (amounts as amounts, dates as dates); null stays null.
void KopieerVeldwaarde(const db::Field& bron, db::Field& doel);

// Copies the fields of one row of last year's table `tabel` into the new row,
// in the source's field order, with the year-change rules: end balances
// become opening balances, periods move one year on (an empty date stays
// empty), travel costs of category "2" lapse, `NR` gets its own number, `ID`
// becomes the new client ID, and a field this year lacks is ignored.
void KopieerVeldenVorigJaar(const QString& tabel, const db::DataSet& bron, db::DataSet& nieuw, int nieuwId);

// A row of last year's table that is not taken over: a `Winst` row of a
// category other than "1", "2" or "3" (it would belong to no client).
bool RijOverslaan(const QString& tabel, const db::DataSet& bron);

// Copies the rows of `tabel` of the old client into this year's table for the
// new client; when `markering` is not empty, each copied row sets that mark
// ("*") on the client record, with "Bpl" or "Par" after it for the tables
// kept per person. Raises the database's error when a row fails. Returns the
// number of rows copied.
int ImporteerTabelVorigJaar(TDataModule1& dm, const QString& tabel, int nieuwId, int oudId, const QString& markering);

// The same for client after client (the client import), with one source
// query and one target component for the whole run: last year's rows are
// read once, at the first client (grouped by the old client, each client's
// in its row order, as its own query gives them), and the target follows the
// client table as the data module's detail tables do, instead of being built
// and opened for every client. No marks are set.
class TabelVorigJaarPerKlant {
public:
  TabelVorigJaarPerKlant(TDataModule1& dm, const QString& tabel);
  ~TabelVorigJaarPerKlant();
  TabelVorigJaarPerKlant(const TabelVorigJaarPerKlant&) = delete;
  TabelVorigJaarPerKlant& operator=(const TabelVorigJaarPerKlant&) = delete;
  // The rows of the old client for the new client (the client table is put
  // on it); returns the number copied.
  int Kopieer(int nieuwId, int oudId);

private:
  TDataModule1& m_dm;
  QString m_tabel;
  std::unique_ptr<db::Query> m_bron;
  QHash<qint64, QVector<int>> m_rijen;  // the source's rows (0-based) by old client
  db::DataSource m_klant;  // the client table, which the target follows
  db::Table m_doel;
};

// The client's totals record, and every child posted again so that the
// children's rules recompute their fields and the child totals.
void HerberekenKlantNaImport(TDataModule1& dm, int klantId);

// Puts the client table on the client; raises "Assertion failure" when the
// client is missing.
void GaNaarKlant(TDataModule1& dm, int klantId);

}  // namespace zelvo
