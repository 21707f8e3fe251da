#pragma once
// An SQL query component: text with named, typed parameters (":IDD"), opened
// for a result (SELECT) or executed for its effect. Table names may be written
// the old way ("Belplichtige.DB", "TotArbeid.db"). Values always travel as
// bound parameters; text from a user or a file never becomes part of the SQL.
// The result is read like a table (fields by name, navigation); it is read-only.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/db/dataset.h"
#include "platform/db/statement.h"

namespace zelvo::db {

class Param {
public:
  explicit Param(const QString& name = {}) : m_name(name) {}
  const QString& name() const { return m_name; }
  bool isBound() const { return m_bound; }
  // The value in the form stored in the database (see Field::value).
  const QVariant& value() const { return m_value; }

  void setValue(const QVariant& value);  // Currency and DateTime included
  void setAsString(const QString& text) { set(text.isEmpty() ? QVariant() : QVariant(text)); }
  void setAsInteger(qint64 value) { set(QVariant::fromValue<qlonglong>(value)); }
  void setAsFloat(double value) { set(value); }
  void setAsCurrency(Currency value) { set(QVariant::fromValue<qlonglong>(value.raw())); }
  void setAsDate(DateTime value) { set(value.isEmpty() ? QVariant() : QVariant(value.value())); }
  void setAsDateTime(DateTime value) { setAsDate(value); }
  void setAsBoolean(bool value) { set(QVariant::fromValue<qlonglong>(value ? 1 : 0)); }
  void clear() { set(QVariant()); }

private:
  void set(const QVariant& v) {
    m_value = v;
    m_bound = true;
  }
  QString m_name;
  QVariant m_value;
  bool m_bound = false;
};

class Query : public DataSet {
public:
  explicit Query(const QString& name = {});

  // The SQL text. Changing it closes an open query; parameters of the same
  // name keep their values.
  void setSql(const QString& text);
  void setSql(const QStringList& lines) { setSql(lines.join(QLatin1Char('\n'))); }
  void addSql(const QString& line);
  void clearSql() { setSql(QString()); }
  const QString& sql() const { return m_sql; }

  QStringList paramNames() const;
  Param& param(const QString& name);  // DbError for an unknown parameter
  Param& paramByName(const QString& name) { return param(name); }
  bool canModify() const override { return false; }

  // Runs a statement without a result (UPDATE, DELETE, INSERT, ALTER TABLE
  // ... ADD ...). The update tool's column types ("CHAR(1)", "MONEY",
  // "NUMERIC") are mapped to the stored types.
  void execSql();
  int rowsAffected() const { return m_rowsAffected; }

  // Creates a query on the database, opens it with the text and returns it;
  // when opening fails the query is freed and the failure raised again.
  static std::unique_ptr<Query> openNew(Database& db, const QString& sql);
  static std::unique_ptr<Query> openNew(const QString& alias, const QString& sql);

protected:
  void doOpen() override;
  void loadRows() override;
  std::optional<QVector<QVariant>> fetchRow(qint64 key) override;

private:
  Statement run();
  Statement& runForResult();
  void bindAndRun(Statement& q, const QStringList& parameters);
  bool runAlterAdd();

  QString m_sql;
  QList<Param> m_params;
  static QVector<QVector<QVariant>> readAll(Statement& q, int columns);
  void showResult(QVector<QVector<QVariant>> rows);

  QVector<QVector<QVariant>> m_result;
  int m_rowsAffected = 0;
};

}  // namespace zelvo::db
