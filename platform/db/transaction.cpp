#include "platform/db/transaction.h"

#include "platform/db/database.h"

namespace zelvo::db {

Transaction::Transaction(Database& db, const QString& name) : m_db(db) { m_db.beginTransaction(name); }

Transaction::~Transaction() {
  if (!m_done) m_db.rollbackTransaction();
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
