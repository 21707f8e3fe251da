// Old-style SQL text, filter expressions and column types: the pure rules.
#include <gtest/gtest.h>

#include "platform/db/dberror.h"
#include "platform/db/filterexpr.h"
#include "platform/db/schema.h"
#include "platform/db/sqltext.h"

using namespace zelvo::db;

namespace {

// Table lookup handed to prepareSql in place of a database. It drops the old suffix, then answers
// with the spelling of the list, so "BELPLICHTIGE.DB" gives "Belplichtige".
QString knownTables(const QString& name) {
  const QString n = physicalTableName(name);
  for (const QString& t : {QStringLiteral("Belplichtige"), QStringLiteral("TotArbeid"), QStringLiteral("Kinderen"),
                           QStringLiteral("UITSTELLIJST"), QStringLiteral("Vragen")})
    if (t.compare(n, Qt::CaseInsensitive) == 0) return t;
  // An empty answer means the table is unknown; prepareSql then keeps the name as written, less
  // its suffix, as the "Aanslagen.db" case shows.
  return {};
}

}  // namespace

// Each text must come out exactly, blanks and line breaks included: only table names and
// parameters may change. A colon or a suffix inside a quoted literal is not touched, and the point
// in 1.5 is not taken for one in a table name.
TEST(SqlText, TranslatesOldTableNamesAndNamedParameters) {
  struct Case {
    const char* in;
    const char* out;
    // Names in the order of their question marks, since values are bound by position: the first
    // name belongs to the first mark.
    QStringList params;
  } cases[] = {
      {"SELECT * FROM \"Belplichtige.DB\"", "SELECT * FROM \"Belplichtige\"", {}},
      {"SELECT * FROM \"BELPLICHTIGE.DB\" WHERE ID = :IDD", "SELECT * FROM \"Belplichtige\" WHERE ID = ?", {"IDD"}},
      // The children's sums: two parameters, one written without a blank.
      {"UPDATE \"TotArbeid.db\" SET ONDER_12 = \n(SELECT SUM (ONDER_12) FROM \"Kinderen.db\" \n WHERE ID =:IDD ) WHERE ID = :IDD1 ",
       "UPDATE \"TotArbeid\" SET ONDER_12 = \n(SELECT SUM (ONDER_12) FROM \"Kinderen\" \n WHERE ID =? ) WHERE ID = ? ",
       {"IDD", "IDD1"}},
      {"UPDATE \"UITSTELLIJST.DB\" SET DATUM = :DATUM, JAAR = :JAAR \nWHERE ID = :IDD AND AANGEVER = :IDNR",
       "UPDATE \"UITSTELLIJST\" SET DATUM = ?, JAAR = ? \nWHERE ID = ? AND AANGEVER = ?",
       {"DATUM", "JAAR", "IDD", "IDNR"}},
      // A table the database lacks keeps its name without suffix; the engine reports it.
      {"DELETE FROM \"Aanslagen.db\" WHERE ID =:IDD ", "DELETE FROM \"Aanslagen\" WHERE ID =? ", {"IDD"}},
      // A quoted known table without suffix, a bare name with suffix, and literal text left alone.
      {"SELECT * FROM \"VRAGEN\"", "SELECT * FROM \"Vragen\"", {}},
      {"SELECT * FROM Kinderen.DB WHERE X = 'a:b \"c.db\"'", "SELECT * FROM \"Kinderen\" WHERE X = 'a:b \"c.db\"'", {}},
      {"SELECT 1.5, ':NOPE' FROM \"Vragen.DB\"", "SELECT 1.5, ':NOPE' FROM \"Vragen\"", {}},
      // Names that start with a digit or hold letters beyond ASCII are parameters too.
      {"WHERE A = :4ID AND B = :IDD", "WHERE A = ? AND B = ?", {"4ID", "IDD"}},
      {"WHERE A = :\xc3\xa9\xc3\xa9n AND B=:\xf0\x9d\x90\x80x", "WHERE A = ? AND B=?", {"\xc3\xa9\xc3\xa9n", "\xf0\x9d\x90\x80x"}},
      {"WHERE A = :e\xcc\x81 OR C = :1", "WHERE A = ? OR C = ?", {"e\xcc\x81", "1"}},
  };
  for (const Case& c : cases) {
    // Decoded as UTF-8 because some names hold escaped bytes. A four-byte character becomes two
    // QChars, so the scan for the end of a name must accept surrogate pairs.
    const PreparedSql p = prepareSql(QString::fromUtf8(c.in), knownTables);
    EXPECT_EQ(p.sql.toStdString(), std::string(c.out)) << c.in;
    EXPECT_EQ(p.parameters, c.params) << c.in;
  }
  // A name used twice is one parameter of the query.
  EXPECT_EQ(parameterNames("WHERE SOFINUMMER = :S OR P_SOFINUMMER = :S"), QStringList{"S"});
}

// A filter becomes a condition with question marks, its values kept apart in the order of the
// marks. The way a value is written decides its type: 1 gives an integer, '1' a text, and 2,5 with
// a decimal comma the number 2.5. A doubled quote inside a text stands for one. An empty or blank
// filter gives no condition and no values.
TEST(Filter, SimpleFormsBecomeBoundConditions) {
  // Finds a column without regard to case and returns its declared spelling, which is what must
  // appear in the SQL: "aangever" becomes "AANGEVER". An empty result marks the field as unknown.
  auto resolve = [](const QString& f) -> QString {
    for (const QString& c : {QStringLiteral("AANGEVER"), QStringLiteral("MailboxType"), QStringLiteral("Aantal")})
      if (c.compare(f, Qt::CaseInsensitive) == 0) return c;
    return {};
  };
  struct Case {
    const char* in;
    const char* sql;
    QVariantList values;
  } cases[] = {
      {"AANGEVER = 1", "(\"AANGEVER\" = ?)", {qlonglong(1)}},
      {"Aangever=2", "(\"AANGEVER\" = ?)", {qlonglong(2)}},
      {"MailboxType='IB'", "(\"MailboxType\" = ?)", {QString("IB")}},
      {"aangever <> '1' AND Aantal >= 2,5", "(\"AANGEVER\" <> ? AND \"Aantal\" >= ?)", {QString("1"), 2.5}},
      {"MailboxType = 'O''Brien'", "(\"MailboxType\" = ?)", {QString("O'Brien")}},
      {"", "", {}},
      {"   ", "", {}},
  };
  for (const Case& c : cases) {
    const SqlCondition cond = parseFilter(QString::fromUtf8(c.in), resolve);
    EXPECT_EQ(cond.sql.toStdString(), std::string(c.sql)) << c.in;
    EXPECT_EQ(cond.values, c.values) << c.in;
  }
  // Text that is not a simple comparison never reaches SQL.
  for (const char* bad : {"AANGEVER = 1; DROP TABLE x", "AANGEVER = 1 OR", "AANGEVER", "1 = 1"})
    EXPECT_THROW(parseFilter(QString::fromUtf8(bad), resolve), DbError) << bad;
  // Caught by hand because the message and the kind are both checked. FAIL() returns from the test
  // when nothing is thrown, and the message must quote the field as the filter spelled it.
  try {
    parseFilter("Onbekend = 1", resolve);
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(e.message(), "Field 'Onbekend' not found");
    EXPECT_EQ(e.kind(), DbError::Kind::FieldNotFound);
  }
}

// Checks both directions: declared SQL types to field types, then field types to their stored form
// and back. Several SQL names share one type (MONEY and CURRENCY, NUMERIC and FLOAT), so only the
// route that starts from a field type can return to its start.
TEST(Schema, ColumnTypesRoundTripAndTheUpdateToolsTypesMap) {
  struct Case {
    const char* sql;
    FieldType type;
    int size;
  } cases[] = {
      {"CHAR(1)", FieldType::String, 1},     {"VARCHAR(30)", FieldType::String, 30}, {"MONEY", FieldType::Currency, 0},
      {"NUMERIC", FieldType::Float, 0},      {"CHAR(70)", FieldType::String, 70},    {"INTEGER", FieldType::Integer, 0},
      {"SMALLINT", FieldType::SmallInt, 0},  {"DATE", FieldType::Date, 0},           {"BOOLEAN", FieldType::Boolean, 0},
      {"TEXT", FieldType::Memo, 0},          {"BLOB", FieldType::Blob, 0},           {"CURRENCY", FieldType::Currency, 0},
      {"FLOAT", FieldType::Float, 0},
  };
  for (const Case& c : cases) {
    FieldType t;
    // Starts at a value no case expects, so the check for 0 proves that the function wrote a size
    // for types without a length.
    int size = -1;
    // Must be an ASSERT: t has no value until the call succeeds, and the lines below read it.
    ASSERT_TRUE(fieldTypeFromSql(c.sql, t, size)) << c.sql;
    EXPECT_EQ(t, c.type) << c.sql;
    EXPECT_EQ(size, c.size) << c.sql;
  }
  FieldType t;
  int size;
  EXPECT_FALSE(fieldTypeFromSql("GEHEIM", t, size));
  // Every stored type reads back as itself (AutoInc is recognised by its key).
  for (FieldType ft : {FieldType::String, FieldType::Integer, FieldType::SmallInt, FieldType::Float, FieldType::Currency,
                       FieldType::Date, FieldType::Boolean, FieldType::Memo, FieldType::Blob}) {
    FieldDef f;
    f.name = "X";
    f.type = ft;
    // Gives the types that carry a length one to write out; only the type is compared after the
    // round trip, not the size.
    f.size = 12;
    ASSERT_TRUE(fieldTypeFromSql(storageType(f), t, size));
    EXPECT_EQ(t, ft) << storageType(f).toStdString();
  }
  // The suffix goes but the case of the name stays, and a name without a suffix comes back
  // unchanged.
  EXPECT_EQ(physicalTableName("P_Totarbeid.DB"), "P_Totarbeid");
  EXPECT_EQ(physicalTableName("P_Totalen"), "P_Totalen");
}
