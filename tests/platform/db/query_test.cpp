// Queries: bound parameters, old-style table names, results read like tables.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/db/query.h"
#include "platform/db/table.h"
#include "tests/platform/db/dbfixture.h"

using namespace zelvo;
using namespace zelvo::db;
using namespace zelvo::db::test;

namespace {

class QueryTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    db->execute("INSERT INTO Belplichtige (ZOEKNAAM, SOFINUMMER, HONORARIUM, GEB_DATUM) VALUES "
                "('Aal', '111222333', 1234500, 16804), ('Bos', '444555666', NULL, NULL)");
    db->execute("INSERT INTO Totarbeid (ID) VALUES (1), (2)");
    db->execute("INSERT INTO Kinderen (ID, ONDER_12) VALUES (1, 1), (1, 1), (1, 0), (2, 1)");
    q.setDatabase(db.get());
  }
  Query q{"QueryUpdate"};
};

}  // namespace

TEST_F(QueryTest, SelectWithTypedParametersReadsLikeATable) {
  q.setSql(QStringList{"SELECT ID, ZOEKNAAM, HONORARIUM, GEB_DATUM FROM \"BELPLICHTIGE.DB\"", "WHERE SOFINUMMER = :S OR ID = :IDD"});
  EXPECT_EQ(q.paramNames(), QStringList({"S", "IDD"}));
  q.param("S").setAsString("111222333");
  q.param("IDD").setAsInteger(-1);
  q.open();
  ASSERT_EQ(q.recordCount(), 1);
  EXPECT_EQ(q.fieldByName("zoeknaam").asString(), "Aal");
  // Declared types come through: 1234500 ten-thousandths is 123,45 euro; day 16804 is 02-01-1946.
  EXPECT_EQ(q.fieldByName("HONORARIUM").asCurrency(), Currency::fromRaw(1234500));
  EXPECT_EQ(q.fieldByName("GEB_DATUM").asDate().toText(), "02-01-1946");
  EXPECT_THROW(q.edit(), DbError);  // results are read-only
  // A value that looks like SQL is only ever a value.
  q.param("S").setAsString("x' OR '1'='1");
  q.param("IDD").setAsInteger(2);
  q.refresh();
  ASSERT_EQ(q.recordCount(), 1);
  EXPECT_EQ(q.fieldByName("ZOEKNAAM").asString(), "Bos");
  EXPECT_TRUE(q.fieldByName("HONORARIUM").isNull());
  // An empty text parameter is null, as empty text is stored.
  q.close();
  q.setSql("SELECT count(*) AS N FROM Belplichtige WHERE HONORARIUM IS NULL AND :LEEG IS NULL");
  q.param("LEEG").setAsString("");
  q.open();
  EXPECT_EQ(q.fieldByName("N").asInteger(), 1);
  // A missing value is an error, not a null.
  q.close();
  q.setSql("SELECT * FROM Belplichtige WHERE ID = :IDD");
  EXPECT_THROW(q.open(), DbError);
  EXPECT_THROW(q.param("ANDERS"), DbError);
  // The same text opened again and again with other values (its statement is
  // kept prepared) shows the rows of each open's own values, also after an
  // open that failed for want of one value of two.
  q.setSql("SELECT ZOEKNAAM FROM Belplichtige WHERE ID = :EEN OR ID = :TWEE ORDER BY ID");
  q.param("EEN").setAsInteger(1);
  EXPECT_THROW(q.open(), DbError);
  for (const auto& [een, twee, namen] : {std::tuple{1, 2, QStringList{"Aal", "Bos"}}, std::tuple{2, -1, QStringList{"Bos"}},
                                         std::tuple{-1, 1, QStringList{"Aal"}}}) {
    q.close();
    q.param("EEN").setAsInteger(een);
    q.param("TWEE").setAsInteger(twee);
    q.open();
    QStringList gelezen;
    for (q.first(); !q.eof(); q.next()) gelezen << q.fieldByName("ZOEKNAAM").asString();
    EXPECT_EQ(gelezen, namen);
  }
}

TEST_F(QueryTest, ChildSumsUpdateAsTheDataModuleWritesIt) {
  for (const QString& name : {QStringLiteral("ONDER_12")}) {
    q.setSql(QStringList{"UPDATE \"TotArbeid.db\" SET " + name + " = ",
                         "(SELECT SUM (" + name + ") FROM \"Kinderen.db\" ", " WHERE ID =:IDD ) WHERE ID = :IDD1 "});
    q.param("IDD").setAsInteger(1);
    q.param("IDD1").setAsInteger(1);
    q.execSql();
    EXPECT_EQ(q.rowsAffected(), 1);
  }
  auto r = Query::openNew(*db, "SELECT ONDER_12 FROM \"Totarbeid.DB\" ORDER BY ID");
  EXPECT_EQ(r->fieldByName("ONDER_12").asFloat(), 2.0);  // 1 + 1 + 0
  r->next();
  EXPECT_TRUE(r->fieldByName("ONDER_12").isNull());  // client 2 not touched
  // The sum over no rows is empty.
  q.param("IDD").setAsInteger(7);
  q.param("IDD1").setAsInteger(2);
  q.execSql();
  r->refresh();
  r->next();
  EXPECT_TRUE(r->fieldByName("ONDER_12").isNull());
  // A date and a text parameter into the postponement list.
  db->execute("CREATE TABLE UITSTELLIJST (ID INTEGER, AANGEVER VARCHAR(1), DATUM DATE, JAAR DATE)");
  db->execute("INSERT INTO UITSTELLIJST (ID, AANGEVER) VALUES (1, '2')");
  db->invalidateSchema();
  Query u;
  u.setDatabase(db.get());
  u.setSql(QStringList{"UPDATE \"UITSTELLIJST.DB\" SET DATUM = :DATUM, JAAR = :JAAR ", "WHERE ID = :IDD AND AANGEVER = :IDNR"});
  u.param("DATUM").setAsDateTime(DateTime::fromYmd(2011, 5, 1));
  u.param("JAAR").setAsString("2011");
  u.param("IDD").setAsInteger(1);
  u.param("IDNR").setAsInteger(2);  // a number against the one-character person column
  u.execSql();
  EXPECT_EQ(u.rowsAffected(), 1);
  auto check = Query::openNew(*db, "SELECT DATUM FROM UITSTELLIJST");
  EXPECT_EQ(check->fieldByName("DATUM").asDate(), DateTime::fromYmd(2011, 5, 1));
}

TEST_F(QueryTest, AFailingQueryIsFreedAndTheEnginesMessageRaised) {
  try {
    auto r = Query::openNew(*db, "SELECT * FROM \"Aanslagen.db\"");
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(e.message(), "no such table: Aanslagen");
  }
  q.setSql("DELETE FROM \"Aanslagen.db\" WHERE ID =:IDD ");
  q.param("IDD").setAsInteger(1);
  EXPECT_THROW(q.execSql(), DbError);
  q.setSql("SELECT NIETBESTAAND FROM \"Belplichtige.db\"");
  EXPECT_THROW(q.open(), DbError);
  EXPECT_FALSE(q.active());
  q.setSql("UPDATE Belplichtige SET ZOEKNAAM = 'x' WHERE ID = 0");
  EXPECT_THROW(q.open(), DbError);  // no result to open
  // Deleting a client through the statement list works table by table.
  q.setSql("DELETE FROM \"Kinderen.db\" WHERE ID =:IDD ");
  q.param("IDD").setAsInteger(1);
  q.execSql();
  EXPECT_EQ(q.rowsAffected(), 3);
}
