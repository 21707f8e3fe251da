// A child process for the multi-user and crash-safety tests: it writes to one
// client's rows, one user action (five children added and the client's child
// count raised by five) per transaction, and prints the number of committed
// actions.
//   zelvo_db_writer <database file> <client id> <actions, 0 = until killed>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

using namespace zelvo::db;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  const int client = QString::fromLocal8Bit(argv[2]).toInt();
  const int actions = QString::fromLocal8Bit(argv[3]).toInt();
  try {
    Database db(path, Database::OpenMode::Existing, 10000);
    Table kids("Tbl_Kinderen");
    kids.setDatabase(&db);
    kids.setTableName("Kinderen");
    kids.open();
    Query count("QueryUpdate");
    count.setDatabase(&db);
    count.setSql("UPDATE \"TotArbeid.db\" SET ONDER_12 = ONDER_12 + 5 WHERE ID = :IDD");
    count.param("IDD").setAsInteger(client);
    for (int done = 0; actions == 0 || done < actions;) {
      Transaction tx(db, "Kind toevoegen");
      for (int i = 0; i < 5; ++i) {
        kids.append();
        kids.fieldByName("ID").setAsInteger(client);
        kids.fieldByName("VOORLETTERS").setAsString(QString::number(done % 1000));
        kids.post();
      }
      count.execSql();
      if (count.rowsAffected() != 1) return 3;
      tx.commit();
      ++done;
      std::printf("%d\n", done);
      std::fflush(stdout);
    }
  } catch (const DbError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
