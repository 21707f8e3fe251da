#include "platform/db/transaction.h"

#include "platform/db/database.h"

namespace zelvo::db {

Transaction::Transaction(Database& db, const QString& name) : m_db(db) { m_db.beginTransaction(name); }

Transaction::~Transaction() {
  if (m_done) return;
  // The rollback itself cannot fail; re-reading the open datasets afterwards
  // may (an event handler, a database gone), and no destructor may throw: a
  // dataset whose re-read failed reads again at its next move.
  try {
    m_db.rollbackTransaction();
  } catch (...) {
  }
}

void Transaction::commit() {
  if (m_done) return;
  m_done = true;  // a failing commit has rolled back already
  m_db.commitTransaction();
}

void Transaction::rollback() {
  if (m_done) return;
  m_done = true;
  m_db.rollbackTransaction();
}

}  // namespace zelvo::db
