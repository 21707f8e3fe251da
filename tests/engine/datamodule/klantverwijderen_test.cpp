// Deleting a client's whole return: all of it in one go, or nothing at all.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "mainprogram/engine/datamodule/klantverwijderen.h"
#include "platform/db/database.h"
#include "platform/ui/scripteddialogs.h"

using namespace zelvo;

namespace {

// Compared character for character with the first dialog, so the space before the question mark
// and the line break count as part of the text.
const QString Vraag = QStringLiteral("Aangifte geheel verwijderen ?\nDit is inclusief N.A.W. gegevens");
// A few tables of a return, spelled as the database stores them; the rest of
// the list is absent from this database.
const QStringList Tabellen{"Belplichtige", "Kinderen", "Pga", "P_Totalen", "Uitstel", "WinstReken"};

// Every test starts from its own database file in which each table holds one row for ID 1, two for
// ID 2 and one for ID 3.
class KlantVerwijderenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    database = std::make_unique<db::Database>(dir.filePath("test.sqlite"), db::Database::OpenMode::Create);
    for (const QString& t : Tabellen) {
      database->execute(QStringLiteral("CREATE TABLE \"%1\" (ID INTEGER, NAAM VARCHAR(20))").arg(t));
      // ID 2 goes in twice so that a delete removing a single row would show: the count would be 1
      // instead of 0.
      for (int id : {1, 2, 2, 3})
        database->execute(QStringLiteral("INSERT INTO \"%1\" VALUES (?, 'x')").arg(t), {id});
    }
  }
  // Returns -1 when the count gives no row, a value no test expects, so a failed query cannot pass
  // for an empty table.
  qint64 rijen(const QString& tabel, int id) {
    db::Statement q = database->prepare(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE ID = ?").arg(tabel));
    q.bindValue(0, id);
    q.exec();
    return q.next() ? q.value(0).toLongLong() : -1;
  }

  // Members are destroyed in reverse order: the scope ends before the dialogs it refers to, and
  // the database closes before its folder is removed.
  QTemporaryDir dir;
  std::unique_ptr<db::Database> database;
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
};

TEST_F(KlantVerwijderenTest, DeletesEveryRowOfTheClientAndNoOtherClient) {
  dialogs.answer(ui::Button::Ok);
  EXPECT_TRUE(VerwijderAangifte(*database, 2, true));
  EXPECT_EQ(dialogs.texts(), (QStringList{Vraag, QStringLiteral("Aangifte verwijderd ")}));
  EXPECT_EQ(dialogs.shown()[0].buttons, ui::Button::Ok | ui::Button::Cancel);
  for (const QString& t : Tabellen) {
    SCOPED_TRACE(t.toStdString());
    EXPECT_EQ(rijen(t, 2), 0);
    EXPECT_EQ(rijen(t, 1), 1);
    EXPECT_EQ(rijen(t, 3), 1);
  }
  EXPECT_TRUE(dialogs.unexpected().isEmpty());
}

TEST_F(KlantVerwijderenTest, CancelOrAnotherPageDeletesNothing) {
  struct Geval {
    const char* naam;
    bool opBelastingplichtige;
    QStringList teksten;
  };
  const QList<Geval> gevallen{
      {"cancel", true, {Vraag}},
      {"partner page", false,
       {QStringLiteral("U dient eerst naar het tabblad Belastingplichtige gaan.\nVervolgens kunt u via deze keuze "
                       "de klant verwijderen.")}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Both cases share one dialog record; without clearing, the second would compare the texts of
    // both calls with its single one.
    dialogs.clear();
    // On the partner page the only text is the refusal, so there is no question to answer.
    if (g.opBelastingplichtige) dialogs.answer(ui::Button::Cancel);
    EXPECT_FALSE(VerwijderAangifte(*database, 2, g.opBelastingplichtige));
    EXPECT_EQ(dialogs.texts(), g.teksten);
    for (const QString& t : Tabellen) EXPECT_EQ(rijen(t, 2), 2) << t.toStdString();
  }
}

TEST_F(KlantVerwijderenTest, AFailureHalfwayLeavesEveryRowInPlace) {
  // Tables before Pga in the order are cleared first; the refusal comes after.
  database->execute(QStringLiteral(
      "CREATE TRIGGER weigeren BEFORE DELETE ON Pga BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
  dialogs.answer(ui::Button::Ok);
  EXPECT_FALSE(VerwijderAangifte(*database, 2, true));
  // Stops the test here when the second text is absent, since the lines below index it.
  ASSERT_EQ(dialogs.texts().size(), 2);
  EXPECT_TRUE(dialogs.texts()[1].startsWith(
      QStringLiteral("Fout bij verwijderen aangiften SQL\nDELETE FROM \"Pga.db\" WHERE ID =:IDD \n")))
      << dialogs.texts()[1].toStdString();
  EXPECT_TRUE(dialogs.texts()[1].contains(QStringLiteral("geweigerd")));
  // SQLite's ABORT undoes just the failing statement. Rows already deleted from earlier tables are
  // back only if all the deletes share one transaction that is rolled back.
  for (const QString& t : Tabellen) EXPECT_EQ(rijen(t, 2), 2) << t.toStdString();
}

TEST_F(KlantVerwijderenTest, CountsTheClientRecords) {
  // Belplichtige holds IDs 1, 2, 2, 3 here; after deleting client 2 two are left.
  ToonAantalKlanten(*database);
  dialogs.answer(ui::Button::Ok);
  ASSERT_TRUE(VerwijderAangifte(*database, 2, true));
  ToonAantalKlanten(*database);
  const QStringList teksten = dialogs.texts();
  // The four texts are count, question, confirmation and count, hence the indexes 0 and 3. Rows
  // are counted, not distinct IDs: 1, 2, 2, 3 gives 4.
  ASSERT_EQ(teksten.size(), 4);
  EXPECT_EQ(teksten[0], QStringLiteral("Er zijn 4 klanten in het systeem aanwezig."));
  EXPECT_EQ(teksten[3], QStringLiteral("Er zijn 2 klanten in het systeem aanwezig."));
}

}  // namespace
