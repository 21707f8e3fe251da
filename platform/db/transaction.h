#pragma once
// One user action as one database transaction: everything written while it
// runs (posts, deletes, statements) commits together or rolls back together.
// A transaction opened while another runs joins it; when a joined one ends
// without commit, the whole action rolls back. After a rollback the open
// datasets re-read their rows.
//
//   Transaction tx(db, "Klant verwijderen");
//   ... posts and statements ...
//   tx.commit();   // leaving the scope without commit rolls back
#include <QString>

namespace zelvo::db {

class Database;

class Transaction {
public:
  Transaction(Database& db, const QString& name);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();
  void rollback();
  bool finished() const { return m_done; }

private:
  Database& m_db;
  bool m_done = false;
};

}  // namespace zelvo::db
