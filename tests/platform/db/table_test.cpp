// Table components: fields, values, validation, calculated fields, states.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/core/formatsettings.h"
#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "tests/platform/db/dbfixture.h"

using namespace zelvo;
using namespace zelvo::db;
using namespace zelvo::db::test;

namespace {

// Binds clients to the test database but leaves it closed, so a test can still set an index, a
// handler or a switch before open(). DbTest::SetUp() comes first because db is used straight after
// it.
class TableTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    clients.setDatabase(db.get());
    clients.setTableDef(clientsDef());
  }
  // Reads the first column of the first row by a query of its own, so a test sees what the
  // database holds and not what the Table has buffered. Without a row it returns an empty
  // QVariant, which also answers isNull() with true.
  QVariant stored(const QString& sql) {
    Statement q = db->prepare(sql);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
  }
  Table clients{"Tbl_BelPlichtige"};
};

}  // namespace

TEST_F(TableTest, MissingDeclaredFieldNamesTheFieldAndChangesNothing) {
  TableDef def = childrenDef();
  def.fields << fd("Onder_17_Box3_CoOudersch", FieldType::Float);
  db->execute("ALTER TABLE Kinderen DROP COLUMN CoOuderschap");
  // The column was dropped by plain SQL, so the schema that db remembers has to be discarded
  // before open() compares the declared fields with it.
  db->invalidateSchema();
  // Taken after the ALTER TABLE, so the comparison at the end covers the failed open() alone.
  const QByteArray before = fileBytes(path);
  Table kids("Tbl_Kinderen");
  kids.setDatabase(db.get());
  kids.setTableDef(def);
  try {
    kids.open();
    // FAIL() returns from the test, so an open() that raises nothing ends here and the checks
    // below do not run.
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(e.message(), "Field 'CoOuderschap' not found");
    EXPECT_EQ(e.kind(), DbError::Kind::FieldNotFound);
    EXPECT_TRUE(e.message().contains("Field") && e.message().contains("not found"));
  }
  EXPECT_FALSE(kids.active());
  EXPECT_EQ(fileBytes(path), before);
  // An unknown table names the table.
  Table none("X");
  none.setDatabase(db.get());
  none.setTableName("Bestaatniet.DB");
  EXPECT_THROW(none.open(), DbError);
}

TEST_F(TableTest, AutoIncrementIdIsKnownRightAfterTheFirstPost) {
  clients.open();
  EXPECT_TRUE(clients.isEmpty());
  EXPECT_TRUE(clients.fieldByName("ID").isNull());  // an empty table reads null
  clients.append();
  EXPECT_EQ(clients.state(), DataSetState::Insert);
  clients.fieldByName("ZOEKNAAM").setAsString("Jansen");
  clients.post();
  EXPECT_EQ(clients.state(), DataSetState::Browse);
  // Read straight after post(), without a refresh: the key the database gave out must already be
  // in the current record. The next key is compared with first + 1, so the test does not depend on
  // where numbering starts.
  const int first = clients.fieldByName("ID").asInteger();
  EXPECT_GT(first, 0);
  clients.append();
  clients.fieldByName("ZOEKNAAM").setAsString("Pietersen");
  clients.post();
  EXPECT_EQ(clients.fieldByName("ID").asInteger(), first + 1);
  EXPECT_EQ(clients.recordCount(), 2);
  // The ID is read-only.
  clients.edit();
  // The table is in edit state here, so the refusal comes from the field itself and not from the
  // state of the table.
  EXPECT_THROW(clients.fieldByName("ID").setAsInteger(99), DbError);
  clients.cancel();
}

TEST_F(TableTest, NullAndEmptyValuesReadAsNothingAndEmptyTextIsStoredAsNull) {
  clients.open();
  clients.append();
  clients.fieldByName("ZOEKNAAM").setAsString("");
  clients.post();
  // One text, one amount, one date and one plain number. Only ZOEKNAAM was assigned, with empty
  // text; the others were never touched, and both routes must read the same.
  for (const char* name : {"ZOEKNAAM", "HONORARIUM", "GEB_DATUM", "AANT_MND_GEZ_HH"}) {
    const Field& f = clients.fieldByName(name);
    EXPECT_TRUE(f.isNull()) << name;
    EXPECT_EQ(f.asString(), "") << name;
    EXPECT_EQ(f.asFloat(), 0.0) << name;
    EXPECT_TRUE(f.asDate().isEmpty()) << name;
    EXPECT_FALSE(f.asBoolean()) << name;
    EXPECT_EQ(f.asCurrency(), Currency()) << name;
    EXPECT_EQ(f.displayText(), "") << name;
  }
  EXPECT_TRUE(stored("SELECT ZOEKNAAM FROM Belplichtige").isNull());
  // Clearing a date and giving "no date" both store null.
  clients.edit();
  // A real date goes in first, so that the empty one has something to clear; without it the column
  // would still be null from the insert.
  clients.fieldByName("GEB_DATUM").setAsDate(DateTime::fromYmd(1946, 1, 1));
  clients.fieldByName("GEB_DATUM").setAsDate(DateTime());
  clients.post();
  EXPECT_TRUE(stored("SELECT GEB_DATUM FROM Belplichtige").isNull());
}

TEST_F(TableTest, ValuesAreStoredExactlyAndConvertBetweenForms) {
  clients.open();
  clients.append();
  // Input follows Dutch notation: the dot groups thousands and the comma starts the decimals.
  clients.fieldByName("HONORARIUM").setAsString("1.234,56");
  clients.fieldByName("GEB_DATUM").setAsString("02-01-1946");
  clients.fieldByName("AANT_MND_GEZ_HH").setAsString("7,5");
  clients.post();
  // 1.234,56 euro is 12,345,600 ten-thousandths, stored as a whole number.
  EXPECT_EQ(stored("SELECT HONORARIUM FROM Belplichtige").toLongLong(), 12345600);
  // toLongLong() would turn a stored 12345600.0 into the same number, so the storage class is
  // checked separately.
  EXPECT_EQ(stored("SELECT typeof(HONORARIUM) FROM Belplichtige").toString(), "integer");
  EXPECT_EQ(clients.fieldByName("HONORARIUM").asCurrency(), Currency::fromRaw(12345600));
  EXPECT_EQ(clients.fieldByName("HONORARIUM").displayText(), "1234,56");  // display format "0.00"
  // 02-01-1946: day count from 30-12-1899 is 16804 (46 years * 365 + 11 leap days + 3 days).
  EXPECT_EQ(stored("SELECT GEB_DATUM FROM Belplichtige").toDouble(), 16804.0);
  EXPECT_EQ(clients.fieldByName("GEB_DATUM").displayText(), "02-01-1946");
  EXPECT_EQ(clients.fieldByName("AANT_MND_GEZ_HH").asFloat(), 7.5);
  EXPECT_EQ(clients.fieldByName("AANT_MND_GEZ_HH").asString(), "7,5");
  // Text that is no value of the type is refused and the old value stays.
  clients.edit();
  // The text has the shape of a date, but February has no 31st day; it is refused, not rolled over
  // to March.
  EXPECT_THROW(clients.fieldByName("GEB_DATUM").setAsString("31-02-1946"), DbError);
  EXPECT_THROW(clients.fieldByName("HONORARIUM").setAsString("veel"), DbError);
  EXPECT_EQ(clients.fieldByName("GEB_DATUM").asDate().toText(), "02-01-1946");
  clients.cancel();
}

TEST_F(TableTest, FiguresBeyondTheirFieldAreRefusedAndAmountsSurviveTheirText) {
  Table totals("Tbl_TotArbeid");
  totals.setDatabase(db.get());
  totals.setTableDef(totalsDef());
  totals.open();
  totals.append();
  // Both references are used across post() and edit() below, so the Field objects must stay in
  // place while the table is open.
  Field& id = totals.fieldByName("ID");
  Field& lonen = totals.fieldByName("LONEN");
  id.setAsInteger(7);
  // Pairs of a field and a value it must refuse. "1e5" would fit as a number, but exponent
  // notation is no valid text. An amount counts ten-thousandths in 64 bits, so its highest whole
  // number is 922337203685477; the text ending in 478 is one too many. INT64_MAX / 100 fits as an
  // integer but overflows once multiplied by 10,000.
  const struct {
    Field* field;
    QVariant value;
  } refused[] = {
      {&id, QString("666666666666666666666")}, {&id, QString("1e5")},        {&id, 1e300},
      {&id, std::numeric_limits<double>::quiet_NaN()}, {&lonen, QString("1e5")}, {&lonen, 1e300},
      {&lonen, QString("922337203685478")},    {&lonen, QVariant::fromValue<qlonglong>(INT64_MAX / 100)},
      {&lonen, std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : refused) {
    EXPECT_THROW(c.field->setValue(c.value), DbError) << c.value.toString().toStdString();
  }
  // The 7 set before the loop is still there, so a refused value does not leave a zero or a
  // clipped number behind.
  EXPECT_EQ(id.asInteger(), 7);
  // An amount beyond what a double holds exactly reads back from its own text unchanged.
  lonen.setAsString("912.345.678.901,2345");
  totals.post();
  // 9123456789012345 lies above 2^53 (9007199254740992), where a double holds only even whole
  // numbers. One step through a double would end in 4 instead of 5.
  EXPECT_EQ(stored("SELECT LONEN FROM Totarbeid").toLongLong(), 9123456789012345);
  totals.edit();
  // Writes the field's own text back, as an edit box does when the user leaves it unchanged. The
  // text has no thousands dots, so both notations must parse to the same amount.
  lonen.setAsString(lonen.asString());
  totals.post();
  EXPECT_EQ(stored("SELECT LONEN FROM Totarbeid").toLongLong(), 9123456789012345);
  EXPECT_EQ(lonen.asString(), "912345678901,2345");
}

TEST_F(TableTest, TooLongTextIsRefusedNeverCut) {
  clients.open();
  clients.append();
  // Nine characters is the limit itself and must pass; the ten below are the first length that is
  // refused.
  clients.fieldByName("SOFINUMMER").setAsString("123456782");  // exactly 9
  try {
    clients.fieldByName("SOFINUMMER").setAsString("1234567820");
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::InvalidValue);
    EXPECT_EQ(e.message(), "De tekst is te lang voor veld 'SOFINUMMER': maximaal 9 tekens, ingevuld 10.");
  }
  EXPECT_EQ(clients.fieldByName("SOFINUMMER").asString(), "123456782");
  clients.post();
  EXPECT_EQ(stored("SELECT SOFINUMMER FROM Belplichtige").toString(), "123456782");
}

TEST_F(TableTest, ValidationSeesNewValueRefusalKeepsOldAndSelfAssignmentReplaces) {
  clients.open();
  clients.append();
  // Set before the handlers are attached, so it is the old value a refusal must fall back to and
  // it is not counted as a change.
  clients.fieldByName("SOFINUMMER").setAsString("111222333");
  QString seen;
  Field& sofi = clients.fieldByName("SOFINUMMER");
  // During validation the field already reads as the new value, which is how the handler can judge
  // it. An exception from the handler drops that value and reaches the caller with its own type,
  // not wrapped in a DbError.
  sofi.onValidate = [&](Field& f) {
    seen = f.asString();
    if (f.asString() == "999999999") throw std::runtime_error("afgewezen");
    if (f.asString() == "000000000") f.setAsString("0");  // replaces the pending value
  };
  int changes = 0;
  // Counts accepted values only: a refusal gives 0, and a value replaced during validation gives
  // 1, not one for "000000000" and another for "0".
  sofi.onChange = [&](Field&) { ++changes; };
  EXPECT_THROW(sofi.setAsString("999999999"), std::runtime_error);
  EXPECT_EQ(seen, "999999999");
  EXPECT_EQ(sofi.asString(), "111222333");
  EXPECT_EQ(clients.state(), DataSetState::Insert);
  EXPECT_EQ(changes, 0);
  sofi.setAsString("000000000");
  EXPECT_EQ(sofi.asString(), "0");
  EXPECT_EQ(changes, 1);
  clients.post();
  EXPECT_EQ(stored("SELECT SOFINUMMER FROM Belplichtige").toString(), "0");
}

TEST_F(TableTest, RangeCheckRunsBeforeValidation) {
  clients.open();
  clients.append();
  Field& months = clients.fieldByName("AANT_MND_GEZ_HH");
  int validations = 0;
  // Counts calls, so the zero after the first loop proves that the range check stopped the value
  // before the handler saw it.
  months.onValidate = [&](Field&) { ++validations; };
  for (double bad : {-1.0, 12.5, 13.0}) {
    EXPECT_THROW(months.setAsFloat(bad), DbError) << bad;
  }
  EXPECT_EQ(validations, 0);
  EXPECT_TRUE(months.isNull());
  // Both ends belong to the range: 0 and 12 pass, while 12.5 above is already outside.
  for (double good : {0.0, 12.0}) months.setAsFloat(good);
  EXPECT_EQ(validations, 2);
  EXPECT_EQ(months.asFloat(), 12.0);
}

TEST_F(TableTest, CalculatedFieldsOnEveryReadAndOnChangesWhenSwitchedOn) {
  for (const char* name : {"Jansen", "Pietersen"}) {
    clients.open();
    clients.append();
    clients.fieldByName("ZOEKNAAM").setAsString(name);
    clients.post();
    clients.close();
  }
  // Written while clients is closed, so no buffered record goes stale. Only Pietersen gets the
  // mark, which lets the two records give different results.
  db->execute("UPDATE Belplichtige SET ImportedPGAKind = '*' WHERE ZOEKNAAM = 'Pietersen'");
  int runs = 0;
  // Derives the mark from two stored fields. The table reports CalcFields as its state while this
  // runs, whatever state it was in before.
  clients.onCalcFields = [&](DataSet& ds) {
    ++runs;
    EXPECT_EQ(ds.state(), DataSetState::CalcFields);
    EXPECT_EQ(stateText(ds.state()), "Calc");
    const bool any = ds.fieldByName("ImportedPGAKind").asString() == "*" || ds.fieldByName("ImportedPGAZiekte").asString() == "*";
    ds.fieldByName("CalcImportedPGA").setAsString(any ? "*" : "");
  };
  clients.setAutoCalcFields(false);  // the client record computes on reads only
  // Ordering by name puts Jansen, the record without a mark, first; the expectations after open()
  // and next() rely on that.
  clients.setIndexName("Index_Zoeknaam");
  clients.open();
  // Two rows are stored but the handler ran once: opening calculates the current record only, and
  // next() adds the second run.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(clients.fieldByName("CalcImportedPGA").asString(), "");
  clients.next();
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "Pietersen");
  EXPECT_EQ(clients.fieldByName("CalcImportedPGA").asString(), "*");
  EXPECT_EQ(runs, 2);
  clients.edit();
  clients.fieldByName("ImportedPGAKind").setAsString("");
  // The stored field is already empty here, yet the result still shows the old mark, because with
  // the switch off an assignment does not run the handler.
  EXPECT_EQ(clients.fieldByName("CalcImportedPGA").asString(), "*");  // not on a change
  clients.post();
  EXPECT_EQ(clients.fieldByName("CalcImportedPGA").asString(), "");  // the posted record is read again
  clients.setAutoCalcFields(true);
  clients.edit();
  // Taken after edit(), so that only the run caused by the assignment below is counted.
  const int before = runs;
  clients.fieldByName("ImportedPGAZiekte").setAsString("*");
  EXPECT_EQ(runs, before + 1);
  EXPECT_EQ(clients.fieldByName("CalcImportedPGA").asString(), "*");
  clients.cancel();
  // cancel() puts back the empty source field, and the result must follow it instead of keeping
  // the mark calculated during the edit.
  EXPECT_EQ(clients.fieldByName("CalcImportedPGA").asString(), "");
  // A failing calculation leaves its fields cleared and never breaks the read.
  clients.onCalcFields = [&](DataSet& ds) {
    // Assigned before the throw on purpose: the empty text expected below then shows that a
    // half-finished result is wiped, not that nothing was written.
    ds.fieldByName("CalcImportedPGA").setAsString("*");
    throw std::runtime_error("Fout: Hoofdberekening");
  };
  clients.refresh();
  EXPECT_EQ(clients.fieldByName("CalcImportedPGA").asString(), "");
  // refresh() returned normally, so this text is how a caller learns that the calculation failed.
  EXPECT_EQ(clients.lastCalcError(), "Fout: Hoofdberekening");
}

TEST_F(TableTest, CalculationThatTouchesOtherTablesDoesNotRetriggerItself) {
  clients.open();
  clients.append();
  // An explicit post() stores even an untouched insert; it is moving to another record that would
  // drop it.
  clients.post();
  const int id = clients.fieldByName("ID").asInteger();
  Table totals("Tbl_B_EindTotalen"), partnerTotals("Tbl_P_EindTotalen"), results("TableP_Berekend");
  DataSource clientSource("DtSrc_BelPlichtige", &clients);
  // All three components show the same stored table as details of clients, linked by ID. So the
  // refreshes and the post in the handler below touch rows that the others show as well.
  for (Table* t : {&totals, &partnerTotals, &results}) {
    t->setDatabase(db.get());
    t->setTableDef(totalsDef());
    t->setIndexName("Index_Totalen");
    t->setMasterSource(&clientSource);
    t->setMasterFields("ID");
  }
  totals.setTableName("Totarbeid");
  partnerTotals.setTableName("Totarbeid");
  results.setTableName("Totarbeid");
  totals.open();
  totals.append();
  totals.post();
  int runs = 0;
  int depth = 0, maxDepth = 0;
  // The handler of both totals tables: it refreshes the master, refreshes the
  // other totals table, and posts a result into a third table.
  auto handler = [&](DataSet&) {
    ++runs;
    // depth is raised before it is compared, so a handler started from within itself would record
    // 2.
    maxDepth = std::max(maxDepth, ++depth);
    // Both refreshes can lead back here: clients is the master of the totals tables, and
    // partnerTotals carries this same handler.
    clients.refresh();
    partnerTotals.refresh();
    // partnerTotals.open() already runs the handler while results is still closed; edit() is only
    // possible once it is open.
    if (results.active()) {
      results.edit();
      results.fieldByName("LONEN").setAsCurrency(Currency(runs));
      results.post();
    }
    totals.fieldByName("CALC_TOTAAL").setAsCurrency(Currency(100));
    --depth;
  };
  totals.onCalcFields = handler;
  partnerTotals.onCalcFields = handler;
  // Both tables share one group name. While a calculation of the group runs, a refresh of the
  // other member does not start its own, which keeps runs at 1.
  totals.setCalcGroup("HoofdBerekening");
  partnerTotals.setCalcGroup("HoofdBerekening");
  partnerTotals.open();
  results.open();
  // Opening has already run the handler, so the count starts again here. maxDepth is not reset and
  // therefore also covers those earlier runs.
  runs = 0;
  totals.refresh();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(totals.fieldByName("CALC_TOTAAL").asCurrency(), Currency(100));
  // No code here assigned this ID: the appended detail record took it from the master through the
  // ID link.
  EXPECT_EQ(totals.fieldByName("ID").asInteger(), id);
  // A change in edit state runs it once more, still without nesting.
  totals.edit();
  runs = 0;
  // One assignment gives one run, although the handler again refreshes two tables and posts into a
  // third.
  totals.fieldByName("LONEN").setAsCurrency(Currency(5));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(maxDepth, 1);
  totals.post();
}

TEST_F(TableTest, NavigationStatesAndEvents) {
  clients.open();
  // An empty table is at its beginning and its end at once, and record number 0 means there is no
  // current record.
  EXPECT_TRUE(clients.bof());
  EXPECT_TRUE(clients.eof());
  EXPECT_EQ(clients.recNo(), 0);
  for (const char* n : {"A", "B", "C"}) {
    clients.append();
    clients.fieldByName("ZOEKNAAM").setAsString(n);
    clients.post();
  }
  QStringList events;
  // Attached after the three inserts, so the log starts with the call to first().
  clients.afterScroll = [&](DataSet& ds) { events << "scroll:" + ds.fieldByName("ZOEKNAAM").asString(); };
  clients.beforePost = [&](DataSet&) { events << "beforePost"; };
  clients.afterPost = [&](DataSet&) { events << "afterPost"; };
  clients.first();
  EXPECT_TRUE(clients.bof());
  EXPECT_FALSE(clients.eof());
  clients.next();
  clients.next();
  EXPECT_FALSE(clients.eof());
  // The record stays on C and only eof() changes, but afterScroll still fires; this gives the
  // second "scroll:C" in the list below.
  clients.next();  // past the last record
  EXPECT_TRUE(clients.eof());
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "C");
  clients.prior();
  // Records count from 1: C is 3, so one step back gives 2.
  EXPECT_EQ(clients.recNo(), 2);
  // Moving away from an edited record posts it first.
  clients.edit();
  clients.fieldByName("ZOEKNAAM").setAsString("B2");
  clients.last();
  // first() logs A, two next() calls log B and C, the third logs C again and prior() logs B.
  // last() then posts the edited B2 before it scrolls to C.
  EXPECT_EQ(events, QStringList({"scroll:A", "scroll:B", "scroll:C", "scroll:C", "scroll:B", "beforePost", "afterPost",
                                 "scroll:C"}));
  // Without options the whole text must match, case included. The first option ignores case, so
  // "b2" finds B2; the second accepts the beginning of a value, so "B" finds it too.
  EXPECT_TRUE(clients.locate("ZOEKNAAM", QString("b2")) == false);
  EXPECT_TRUE(clients.locate("ZOEKNAAM", QString("b2"), LocateOptions{true, false}));
  EXPECT_TRUE(clients.locate("ZOEKNAAM", QString("B"), LocateOptions{false, true}));
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "B2");
  // An untouched insert is dropped by a move; delete goes to the neighbour.
  clients.append();
  // The new record was never filled in, so moving away discards it and the count stays 3. It also
  // makes A the record that is deleted next.
  clients.first();
  EXPECT_EQ(clients.recordCount(), 3);
  clients.deleteRecord();
  EXPECT_EQ(clients.recordCount(), 2);
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "B2");
  // Edit on an empty table inserts.
  db->execute("DELETE FROM Belplichtige");
  // The rows were removed by plain SQL, so the buffer only learns of it through a refresh.
  clients.refresh();
  EXPECT_TRUE(clients.isEmpty());
  clients.edit();
  EXPECT_EQ(clients.state(), DataSetState::Insert);
  clients.cancel();
  EXPECT_THROW(clients.deleteRecord(), DbError);
}

TEST_F(TableTest, ReadOnlyComponentAndDataSourceNotifications) {
  clients.open();
  DataSource src("DtSrc_BelPlichtige", &clients);
  QStringList states;
  int dataChanges = 0;
  src.onStateChange = [&](DataSource& s) { states << stateText(s.state()); };
  src.onDataChange = [&](DataSource&, Field*) { ++dataChanges; };
  EXPECT_TRUE(src.edit());  // auto-edit: an empty table goes to insert
  clients.fieldByName("ZOEKNAAM").setAsString("Jansen");
  clients.post();
  clients.close();
  // edit() on the empty table, post() and close() each report one state; filling in the field in
  // between reports none.
  EXPECT_EQ(states, QStringList({"Invoegen", "Bladeren", "Niet Actief"}));
  EXPECT_GE(dataChanges, 3);
  // With auto-edit off, edit() answers false instead of raising an error, and the table stays in
  // browse state.
  src.setAutoEdit(false);
  clients.open();
  EXPECT_FALSE(src.edit());
  EXPECT_EQ(clients.state(), DataSetState::Browse);

  Table ro("Tbl_Inspecties");
  ro.setDatabase(db.get());
  ro.setTableDef(clientsDef());
  // Set before open(). Every call that would start a change throws, while reading still works: the
  // record posted through clients is visible here.
  ro.setReadOnly(true);
  ro.open();
  EXPECT_THROW(ro.edit(), DbError);
  EXPECT_THROW(ro.append(), DbError);
  EXPECT_THROW(ro.deleteRecord(), DbError);
  EXPECT_EQ(ro.fieldByName("ZOEKNAAM").asString(), "Jansen");
  // SetKey shares its text with Inactive, so the texts cannot be mapped back to states one to one.
  for (auto [state, text] : {std::pair{DataSetState::Inactive, "Niet Actief"}, {DataSetState::Browse, "Bladeren"},
                            {DataSetState::Edit, "Wijzigen"}, {DataSetState::Insert, "Invoegen"},
                            {DataSetState::SetKey, "Niet Actief"}, {DataSetState::CalcFields, "Calc"}})
    EXPECT_EQ(stateText(state), text);
}

TEST_F(TableTest, TableWithoutDeclaredFieldsShowsItsStoredColumnsWithTheirTypes) {
  db->execute("INSERT INTO Mailbox (MailboxType, Mailboxnaam, UseAltSMTPPort, Notitie, Plaatje) VALUES ('IB', 'post', 1, "
              "'0123', x'00ff')");
  Table t("TableLandcodes");
  t.setDatabase(db.get());
  // The stored name is Mailbox: the ending ".db" is dropped and case is ignored. As no definition
  // is set, open() builds the fields from the stored columns.
  t.setTableName("mailbox.db");
  t.open();
  ASSERT_EQ(t.fieldCount(), 5);
  EXPECT_EQ(t.fieldByName("mailboxtype").type(), FieldType::String);
  EXPECT_TRUE(t.fieldByName("UseAltSMTPPort").asBoolean());
  EXPECT_EQ(t.fieldByName("Notitie").asString(), "0123");  // memo text is never made a number
  // The value starts with a zero byte, so any step that treats it as C text would return it empty.
  EXPECT_EQ(t.fieldByName("Plaatje").asBytes(), QByteArray::fromHex("00ff"));
  try {
    t.fieldByName("Bestaatniet");
    FAIL();
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains("Field 'Bestaatniet' not found"));
  }
}

// A post or delete in a large range moves only its own key: the range ends in
// the order a fresh read gives (case-insensitive names, empty names first,
// text beyond ASCII, equal names by row id).
TEST_F(TableTest, PostsAndDeletesKeepTheOrderAFreshReadGives) {
  clients.setIndexName("Index_Zoeknaam");
  clients.open();
  // Reads the same range with a second Table and returns its keys. The expected order thus comes
  // from the database, not from a list kept by hand.
  auto fresh = [&] {
    Table again("again");
    again.setDatabase(db.get());
    again.setTableDef(clientsDef());
    again.setIndexName("Index_Zoeknaam");
    again.open();
    return again.bufferedKeys();
  };
  // Covers ties and awkward sorting: an exact duplicate, spellings that differ only in case, an
  // empty name and letters beyond ASCII.
  const QStringList names{"jansen", "Bakker", "", "Ñandú", "bakker", "Zee", "ÅS", "jansen", "A", "éclair", "Jansen"};
  for (const QString& n : names) {
    clients.append();
    clients.fieldByName("ZOEKNAAM").setAsString(n);
    clients.post();
    EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), n);
    // Compared after each insert, so a failure names the first record that went to the wrong
    // place.
    ASSERT_EQ(clients.bufferedKeys(), fresh()) << n.toStdString();
  }
  // Renames move the record; a change of another field leaves it in place.
  for (const auto& [from, to] : QList<std::pair<QString, QString>>{{"Zee", "aa"}, {"A", "zz"}, {"Bakker", ""}}) {
    // locate() respects case here, so "Bakker" is not mistaken for "bakker". The renames move one
    // record to the front, one to the back and one to the empty names.
    ASSERT_TRUE(clients.locate("ZOEKNAAM", from));
    clients.edit();
    clients.fieldByName("ZOEKNAAM").setAsString(to);
    clients.post();
    EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), to);
    ASSERT_EQ(clients.bufferedKeys(), fresh()) << to.toStdString();
  }
  // The index does not contain SOFINUMMER, so the post below must leave the record at this number.
  const int pos = clients.recNo();
  clients.edit();
  clients.fieldByName("SOFINUMMER").setAsString("123456782");
  clients.post();
  EXPECT_EQ(clients.recNo(), pos);
  EXPECT_EQ(stored("SELECT count(*) FROM Belplichtige WHERE SOFINUMMER = '123456782'").toInt(), 1);
  clients.first();
  clients.next();
  clients.deleteRecord();
  // The second record was deleted, and the one after it has moved up into its place.
  EXPECT_EQ(clients.recNo(), 2);
  EXPECT_EQ(clients.bufferedKeys(), fresh());
  // A row another connection added shows after a refresh.
  {
    // A second connection to the same file; clients is not told of the new row and needs the
    // refresh below to see it.
    Database other(path);
    other.execute("INSERT INTO Belplichtige (ZOEKNAAM) VALUES ('Mulder')");
  }
  clients.refresh();
  EXPECT_EQ(clients.bufferedKeys(), fresh());
  EXPECT_TRUE(clients.locate("ZOEKNAAM", QString("Mulder")));
}
