// Taking clients over from intermediate files into a real client table: the
// header checked before anything is written, values bound and converted by
// the fields, a failing line reported by number and handled per variant.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/datamodule/klantimport.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/ui/scripteddialogs.h"

using namespace zelvo;

namespace {

// The columns as an export tool names them; 10 and 24 are stored in upper
// case, 2 and 22 are the birth dates. Unit4 adds three.
const QStringList Kop25{"ZOEKNAAM",  "CORRESP_NAAM", "GEB_DATUM",    "ADRES",          "HUISNUMMER",
                        "POSTCODE",  "WOONPLAATS",   "TEL_PRIVE",    "TEL_WERK",       "EMAIL",
                        "GESLACHT",  "BEROEP",       "EIGEN_KLANTNR", "GEHUWD",        "FISCAAL_PARTNER",
                        "REK_NR_TERUGGAVE", "TEL_MOBIEL", "SOORT_BILJET", "INSPECTIECODE", "TEAM_DOSSIERNR",
                        "CONTACT_FISCUS", "P_NAAM",   "P_GEBOORTEDATUM", "P_SOFINUMMER", "P_GESLACHT"};
const QStringList Unit4Extra{"P_BEROEP", "P_TEL_WERK", "P_EMAIL"};

QStringList kopVan(const KlantImportSoort& s) { return s.kolommen == 28 ? Kop25 + Unit4Extra : Kop25; }

// A line of `kolommen` fields: the name, the two birth dates, the two
// upper-case columns and the rest filled with short texts.
QString regel(const QString& naam, int kolommen, const QString& geboren = "1-2-1960",
              const QString& partnerGeboren = "") {
  QStringList v;
  for (int k = 0; k < kolommen; ++k) v << QStringLiteral("v%1").arg(k);
  v[0] = naam;
  v[2] = geboren;
  v[10] = "m";
  v[13] = "J";
  v[14] = "J";
  v[22] = partnerGeboren;
  v[24] = "v";
  return "X;" + v.join(';');
}

class KlantImportTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    database = std::make_unique<db::Database>(dir.filePath("test.sqlite"), db::Database::OpenMode::Create);
    for (const char* t : {"Belplichtige", "Kinderen"}) database->createTable(*tables::findTable(t));
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
  }

  // Writes the lines as Windows-1252 with CR LF, the way the export tools do.
  QString bestand(const QStringList& regels, const QString& naam = "klanten.E2H") {
    const QString pad = dir.filePath(naam);
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& r : regels) f.write(cp1252Bytes(r) + "\r\n");
    return pad;
  }
  static QByteArray cp1252Bytes(const QString& s) {
    QByteArray b;
    for (QChar c : s) b += c == QChar(0x20AC) ? '\x80' : char(c.unicode());  // Latin-1 plus the euro sign
    return b;
  }
  QString kop(const QStringList& namen) { return "Kop;" + namen.join(';'); }

  QStringList namen() {
    QStringList uit;
    db::Statement q = database->prepare("SELECT ZOEKNAAM FROM Belplichtige ORDER BY ID");
    q.exec();
    while (q.next()) uit << q.value(0).toString();
    return uit;
  }
  QVariant waarde(const QString& naam, const QString& veld) {
    db::Statement q = database->prepare(QStringLiteral("SELECT %1 FROM Belplichtige WHERE ZOEKNAAM = ?").arg(veld));
    q.bindValue(0, naam);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
  }

  QTemporaryDir dir;
  std::unique_ptr<db::Database> database;
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
};

TEST_F(KlantImportTest, EveryLineBecomesOneClient) {
  const QString pad = bestand({kop(Kop25), regel("Janssen", 25, "1-2-1960", "12-11-1962"),
                               regel(QString::fromUtf8("Müller €"), 25, ""), regel("Pietersen", 25, "01-02-1960")});
  const KlantImportUitslag u = ImporteerKlanten(*database, ImportUitElsevier(), pad);
  EXPECT_TRUE(u.voltooid);
  EXPECT_EQ(u.geimporteerd, 3);
  EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8("Er zijn 3 klanten geïmporteerd.")});
  EXPECT_EQ(namen(), (QStringList{"Janssen", QString::fromUtf8("Müller €"), "Pietersen"}));
  // 1-2-1960 is 1 February 1960, stored as its day count; an empty date is no date.
  EXPECT_EQ(waarde("Janssen", "GEB_DATUM").toDouble(), DateTime::fromYmd(1960, 2, 1).value());
  EXPECT_EQ(waarde("Janssen", "P_GEBOORTEDATUM").toDouble(), DateTime::fromYmd(1962, 11, 12).value());
  EXPECT_TRUE(waarde(QString::fromUtf8("Müller €"), "GEB_DATUM").isNull());
  EXPECT_TRUE(waarde(QString::fromUtf8("Müller €"), "P_GEBOORTEDATUM").isNull());
  EXPECT_EQ(waarde("Pietersen", "GEB_DATUM").toDouble(), DateTime::fromYmd(1960, 2, 1).value());
  // Columns 10 and 24 in upper case, the others as written.
  EXPECT_EQ(waarde("Janssen", "GESLACHT").toString(), "M");
  EXPECT_EQ(waarde("Janssen", "P_GESLACHT").toString(), "V");
  EXPECT_EQ(waarde("Janssen", "CORRESP_NAAM").toString(), "v1");
}

TEST_F(KlantImportTest, Unit4FillsItsThreeExtraColumnsAndOnlyTheNamedOnes) {
  QStringList v = TussenbestandVelden(regel("Unit", 28));
  v[25] = "architect";
  v[27] = "p@example.nl";
  const QString pad = bestand({kop(kopVan(ImportUitUnit4())), "X;" + v.join(';')}, "klanten.U2H");
  EXPECT_TRUE(ImporteerKlanten(*database, ImportUitUnit4(), pad).voltooid);
  EXPECT_EQ(waarde("Unit", "P_BEROEP").toString(), "architect");
  EXPECT_EQ(waarde("Unit", "P_EMAIL").toString(), "p@example.nl");
  EXPECT_EQ(waarde("Unit", "P_GESLACHT").toString(), "V");
  EXPECT_TRUE(waarde("Unit", "P_NAAM").toString() == "v21");
  EXPECT_TRUE(waarde("Unit", "SOFINUMMER").isNull());
}

// A header that cannot be used stops the import before any row is written,
// with a message that names what is wrong.
TEST_F(KlantImportTest, AnUnusableHeaderWritesNothing) {
  QStringList onbekend = Kop25;
  onbekend[5] = "POSTKODE";
  QStringList sql = Kop25;
  // No ";" in it: that would only split it into more columns.
  sql[3] = "ADRES\", \"POSTCODE\") SELECT * FROM Kinderen --";
  QStringList dubbel = Kop25;
  dubbel[7] = "zoeknaam";
  // The key and the program's own stamps are the program's to fill.
  auto met = [](int k, const QString& naam) {
    QStringList kop = Kop25;
    kop[k] = naam;
    return kop;
  };
  auto eigen = [](const QString& naam) {
    return QString::fromUtf8("De kolom \"%1\" van het tussenbestand kan niet geïmporteerd worden: "
                             "dat veld vult het programma zelf.").arg(naam);
  };
  struct Geval {
    const char* naam;
    QStringList regels;
    QString melding;
  };
  const QList<Geval> gevallen{
      {"no ; in the header", {"ZOEKNAAM,ADRES,POSTCODE", regel("A", 25)},
       "De kopregel van het tussenbestand noemt 0 kolommen; er zijn er 25 nodig."},
      {"too few columns", {kop(Kop25.mid(0, 24)), regel("A", 25)},
       "De kopregel van het tussenbestand noemt 24 kolommen; er zijn er 25 nodig."},
      {"empty file", {}, "De kopregel van het tussenbestand noemt 0 kolommen; er zijn er 25 nodig."},
      {"unknown column", {kop(onbekend), regel("A", 25)},
       "De kolom \"POSTKODE\" van het tussenbestand is geen veld van de klantgegevens (Belplichtige)."},
      {"SQL in a column name", {kop(sql), regel("A", 25)},
       "De kolom \"ADRES\", \"POSTCODE\") SELECT * FROM Kinderen --\" van het tussenbestand is geen veld van de "
       "klantgegevens (Belplichtige)."},
      {"a column twice", {kop(dubbel), regel("A", 25)},
       "De kolom \"zoeknaam\" staat meer dan eens in de kopregel van het tussenbestand."},
      {"the key", {kop(met(3, "id")), regel("A", 25)}, eigen("id")},
      {"imported mark", {kop(met(4, "AANGI_GEIMPORTEERD")), regel("A", 25)}, eigen("AANGI_GEIMPORTEERD")},
      {"last year's link", {kop(met(5, "ID_VORIG_JAAR")), regel("A", 25)}, eigen("ID_VORIG_JAAR")},
      {"status", {kop(met(6, "statuscode")), regel("A", 25)}, eigen("statuscode")},
      {"return date", {kop(met(7, "P_DAT_AANGIFTE")), regel("A", 25)}, eigen("P_DAT_AANGIFTE")},
      {"sent moment", {kop(met(8, "SortDatumNaarBD")), regel("A", 25)}, eigen("SortDatumNaarBD")},
      {"an imported part", {kop(met(9, "ImportedBox3")), regel("A", 25)}, eigen("ImportedBox3")},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    dialogs.clear();
    const KlantImportUitslag u = ImporteerKlanten(*database, ImportUitElsevier(), bestand(g.regels));
    EXPECT_FALSE(u.voltooid);
    EXPECT_EQ(u.geimporteerd, 0);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
    EXPECT_EQ(dialogs.texts()[0], g.melding + QString::fromUtf8("\nEr zijn geen klanten geïmporteerd."));
    EXPECT_TRUE(namen().isEmpty());
    EXPECT_TRUE(database->hasTable("Kinderen"));
  }
}

TEST_F(KlantImportTest, AFileThatCannotBeOpenedIsReported) {
  const QString pad = dir.filePath("bestaat-niet.K2H");
  EXPECT_FALSE(ImporteerKlanten(*database, ImportUitKluwer(), pad).voltooid);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Het bestand \"" + pad + "\" kan niet geopend worden:\n"))
      << dialogs.texts()[0].toStdString();
}

// Line 3 of four fails. Elsevier reports it and imports the others; Kluwer
// and Unit4 stop there, keep lines 1 and 2 and show no count.
TEST_F(KlantImportTest, ABadLineInEachVariant) {
  struct Slecht {
    const char* naam;
    QString regel;  // for 25 columns; Unit4 gets three more fields
    QString fout;
  };
  QStringList teLang = TussenbestandVelden(regel("Lang", 25));
  teLang[4] = "1234567";  // HUISNUMMER holds six characters
  const QList<Slecht> slechte{
      {"date that does not exist", regel("Fout", 25, "31-02-1960"), "'31-02-1960' is geen geldige datum."},
      {"date without a year", regel("Fout", 25, "1-2"), "'1-2' is geen geldige datum."},
      {"too few fields", "X;Kort;;1-1-1960", "de regel heeft 3 velden; er zijn er 25 nodig."},
      {"no ; at all", "", "de regel heeft 0 velden; er zijn er 25 nodig."},
      {"text too long", "X;" + teLang.join(';'),
       "De tekst is te lang voor veld 'HUISNUMMER': maximaal 6 tekens, ingevuld 7."},
  };
  for (const KlantImportSoort& soort : KlantImportSoorten()) {
    for (const Slecht& s : slechte) {
      SCOPED_TRACE(soort.menuTitel.toStdString() + ": " + s.naam);
      database->execute("DELETE FROM Belplichtige");
      dialogs.clear();
      const int n = soort.kolommen;
      QString slecht = s.regel;
      if (n == 28 && slecht.count(';') == 25) slecht += ";a;b;c";
      const QString pad = bestand({kop(kopVan(soort)), regel("Een", n), regel("Twee", n), slecht, regel("Vier", n)});
      const KlantImportUitslag u = ImporteerKlanten(*database, soort, pad);
      QString melding = QString::fromUtf8("Regel 3 kon niet geïmporteerd worden:\n") + slecht + "\nFout: " + s.fout;
      if (n == 28) melding.replace("er zijn er 25 nodig", "er zijn er 28 nodig");
      if (soort.doorNaFout) {
        EXPECT_TRUE(u.voltooid);
        EXPECT_EQ(namen(), (QStringList{"Een", "Twee", "Vier"}));
        EXPECT_EQ(dialogs.texts(), (QStringList{melding, QString::fromUtf8("Er zijn 3 klanten geïmporteerd.\n"
                                                                            "Er is 1 regel niet geïmporteerd.")}));
      } else {
        EXPECT_FALSE(u.voltooid);
        EXPECT_EQ(namen(), (QStringList{"Een", "Twee"}));
        EXPECT_EQ(dialogs.texts(), QStringList{melding});
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
      }
      EXPECT_EQ(u.geimporteerd, soort.doorNaFout ? 3 : 2);
    }
  }
}

// A file of many failing lines, one with a field of a megabyte: each message
// shows the line cut; after a few the import asks whether to go on. Yes skips
// the rest of the failing lines without a message, No stops; the last message
// counts the lines left out.
TEST_F(KlantImportTest, ManyFailingLinesAskOnceAndAreCounted) {
  QStringList lang = TussenbestandVelden(regel("Lang", 25));
  lang[4] = QString(1'000'000, 'x');
  QStringList regels{kop(Kop25), regel("Een", 25), "X;" + lang.join(';')};
  for (int i = 0; i < 300; ++i) regels << regel("Fout", 25, "31-02-1960");
  regels << regel("Laatste", 25);
  const QString pad = bestand(regels);
  for (const ui::Button antwoord : {ui::Button::Yes, ui::Button::No}) {
    SCOPED_TRACE(antwoord == ui::Button::Yes ? "go on" : "stop");
    database->execute("DELETE FROM Belplichtige");
    dialogs.clear();
    dialogs.answer(antwoord);
    const KlantImportUitslag u = ImporteerKlanten(*database, ImportUitElsevier(), pad);
    const QStringList teksten = dialogs.texts();
    ASSERT_EQ(teksten.size(), 6);
    EXPECT_TRUE(teksten[0].startsWith(QString::fromUtf8("Regel 2 kon niet geïmporteerd worden:\n")));
    EXPECT_LT(teksten[0].size(), 1000);
    EXPECT_TRUE(teksten[0].contains(QString::fromUtf8("… (")));
    EXPECT_EQ(dialogs.shown()[4].kind, ui::DialogKind::Confirmation);
    EXPECT_TRUE(teksten[4].startsWith(QString::fromUtf8("Regel 6 kon niet geïmporteerd worden:\n")));
    EXPECT_TRUE(teksten[4].contains("Wilt u doorgaan?"));
    if (antwoord == ui::Button::Yes) {
      EXPECT_TRUE(u.voltooid);
      EXPECT_EQ(namen(), (QStringList{"Een", "Laatste"}));
      EXPECT_EQ(teksten[5], QString::fromUtf8("Er zijn 2 klanten geïmporteerd.\nEr zijn 301 regels niet geïmporteerd."));
    } else {
      EXPECT_FALSE(u.voltooid);
      EXPECT_EQ(namen(), QStringList{"Een"});
      // 5 failed, 297 not read (296 failing ones and the last).
      EXPECT_EQ(teksten[5], QString::fromUtf8("Het importeren is gestopt.\nEr zijn 1 klanten geïmporteerd.\n"
                                              "Er zijn 302 regels niet geïmporteerd."));
    }
  }
}

// A line the database itself refuses (here: a trigger) is reported like any
// other; the lines written before it in the same transaction stay, once.
TEST_F(KlantImportTest, ALineTheDatabaseRefusesLeavesTheOthersInPlaceOnce) {
  database->execute(
      "CREATE TRIGGER weigeren BEFORE INSERT ON Belplichtige WHEN NEW.ZOEKNAAM LIKE 'Weiger%' "
      "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
  QStringList regels{kop(Kop25)};
  for (int i = 1; i <= 300; ++i) regels << regel(i == 3 || i == 280 ? QStringLiteral("Weiger%1").arg(i)
                                                                    : QStringLiteral("K%1").arg(i),
                                                 25);
  const QString pad = bestand(regels);

  const KlantImportUitslag els = ImporteerKlanten(*database, ImportUitElsevier(), pad);
  EXPECT_TRUE(els.voltooid);
  EXPECT_EQ(els.geimporteerd, 298);
  QStringList verwacht;
  for (int i = 1; i <= 300; ++i)
    if (i != 3 && i != 280) verwacht << QStringLiteral("K%1").arg(i);
  EXPECT_EQ(namen(), verwacht);
  ASSERT_EQ(dialogs.texts().size(), 3);
  EXPECT_TRUE(dialogs.texts()[0].startsWith(QString::fromUtf8("Regel 3 kon niet geïmporteerd worden:\nX;Weiger3;")));
  EXPECT_TRUE(dialogs.texts()[0].contains("geweigerd"));
  EXPECT_TRUE(dialogs.texts()[1].startsWith(QString::fromUtf8("Regel 280 kon niet geïmporteerd worden:\n")));

  // Kluwer stops at line 280, past the first commit: lines 1 to 279 stay.
  database->execute("DELETE FROM Belplichtige");
  dialogs.clear();
  regels[3] = regel("K3", 25);
  const KlantImportUitslag klu = ImporteerKlanten(*database, ImportUitKluwer(), bestand(regels));
  EXPECT_FALSE(klu.voltooid);
  EXPECT_EQ(klu.geimporteerd, 279);
  QStringList eerste;
  for (int i = 1; i <= 279; ++i) eerste << QStringLiteral("K%1").arg(i);
  EXPECT_EQ(namen(), eerste);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith(QString::fromUtf8("Regel 280 kon niet geïmporteerd worden:\n")));
}

// Another workstation holding the write lock refuses every line alike: the
// import ends at once with one message instead of failing line after line.
TEST_F(KlantImportTest, ALockedDatabaseEndsTheImportWithOneMessage) {
  const QString bestandPad = bestand({kop(Kop25), regel("Een", 25), regel("Twee", 25)});
  database.reset();
  database = std::make_unique<db::Database>(dir.filePath("test.sqlite"), db::Database::OpenMode::Existing, 50);
  db::Database ander(dir.filePath("test.sqlite"));
  db::Transaction houdt(ander, "Ander");
  ander.execute("INSERT INTO Kinderen (ID) VALUES (9)");  // takes the write lock
  const KlantImportUitslag u = ImporteerKlanten(*database, ImportUitElsevier(), bestandPad);
  EXPECT_FALSE(u.voltooid);
  EXPECT_EQ(u.geimporteerd, 0);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Het importeren is afgebroken:\n")) << dialogs.texts()[0].toStdString();
  EXPECT_TRUE(dialogs.texts()[0].endsWith(QString::fromUtf8("\nEr zijn 0 klanten geïmporteerd.")));
  houdt.rollback();
  EXPECT_TRUE(namen().isEmpty());
}

TEST(KlantImportVarianten, NamesFiltersAndColumns) {
  EXPECT_EQ(ImportUitElsevier().handler, "UitElsevier1Click");
  EXPECT_EQ(ImportUitKluwer().handler, "UitKluwer1Click");
  EXPECT_EQ(ImportUitUnit4().handler, "UitUnit41Click");
  EXPECT_EQ(FilterVoorDialoog(ImportUitElsevier()), "Tussenbestand Else4 > Harvelin (*.E2H)");
  EXPECT_EQ(FilterVoorDialoog(ImportUitUnit4()), "Tussenbestand Unit4 > Harvelin (*.U2H)");
  EXPECT_EQ(ImportUitUnit4().kolommen, 28);
  EXPECT_TRUE(ImportUitElsevier().doorNaFout);
  EXPECT_FALSE(ImportUitKluwer().doorNaFout);
}

TEST(KlantImportBevestiging, OkGoesOnAnythingElseStops) {
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
  dialogs.answer(ui::Button::Ok).answer(ui::Button::Cancel);
  EXPECT_TRUE(BevestigKlantImport(ImportUitKluwer()));
  EXPECT_FALSE(BevestigKlantImport(ImportUitUnit4()));
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_EQ(dialogs.shown()[0].buttons, ui::Button::Ok | ui::Button::Cancel);
  EXPECT_TRUE(dialogs.texts()[0].contains("Kluwer.K2H"));
  EXPECT_TRUE(dialogs.texts()[1].contains("Unit4.U2H"));
  EXPECT_TRUE(dialogs.texts()[1].contains("twee keer"));
}

TEST(Tussenbestand, LinesAndFields) {
  QTemporaryDir dir;
  struct Geval {
    QByteArray inhoud;
    QStringList regels;
  } gevallen[] = {
      {"a;1\r\nb;2\r\n", {"a;1", "b;2"}},
      {"a;1\nb;2", {"a;1", "b;2"}},
      {"a;1\rb;2\r", {"a;1", "b;2"}},
      {"a\r\n\r\nb\n", {"a", "", "b"}},
      {"x;\xe9\x80", {QString::fromUtf8("x;é€")}},
      {"", {}},
      // UTF-8, with and without its byte-order mark, is read as UTF-8.
      {"x;Caf\xc3\xa9 M\xc3\xbcller\r\n", {QString::fromUtf8("x;Café Müller")}},
      {"\xef\xbb\xbfx;Caf\xc3\xa9\r\ny;\xe2\x82\xac", {QString::fromUtf8("x;Café"), QString::fromUtf8("y;€")}},
      {"\xef\xbb\xbfx;a", {"x;a"}},
      // Not UTF-8 throughout: Windows-1252.
      {"x;\xc3\xa9 \xe9", {QString::fromUtf8("x;Ã© é")}},
  };
  for (const Geval& g : gevallen) {
    QFile f(dir.filePath("t.E2H"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(g.inhoud);
    f.close();
    EXPECT_EQ(LeesTussenbestand(f.fileName()), g.regels) << g.inhoud.toStdString();
  }
  // NUL bytes (UTF-16, or no text at all) and a mark without UTF-8 after it are refused.
  for (const QByteArray& inhoud : {QByteArray("x\0;a\0", 6), QByteArray("\xff\xfex\0;\0a\0", 8),
                                   QByteArray("\xef\xbb\xbfx;\xe9")}) {
    QFile f(dir.filePath("t.E2H"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
    f.close();
    try {
      LeesTussenbestand(f.fileName());
      ADD_FAILURE() << "read " << inhoud.toHex().toStdString();
    } catch (const KlantImportFout& e) {
      EXPECT_TRUE(e.tekst().contains(QString::fromUtf8("kan niet geïmporteerd worden"))) << e.tekst().toStdString();
    }
  }
  // The text before the first ";" is ignored; empty fields count.
  EXPECT_EQ(TussenbestandVelden("nr;a;;b;"), (QStringList{"a", "", "b", ""}));
  EXPECT_EQ(TussenbestandVelden(";a"), QStringList{"a"});
  EXPECT_TRUE(TussenbestandVelden("geen velden").isEmpty());
}

TEST(ImportDatum, DayMonthYearByPosition) {
  EXPECT_EQ(ImportDatum("1-2-1960").value(), DateTime::fromYmd(1960, 2, 1).value());
  EXPECT_EQ(ImportDatum("29/02/2000").value(), DateTime::fromYmd(2000, 2, 29).value());
  EXPECT_EQ(ImportDatum("01021960").value(), DateTime::fromYmd(1960, 2, 1).value());
  for (const char* fout : {"29-02-2001", "1-13-1960", "0-1-1960", "1-2", " ", "abc"})
    EXPECT_THROW(ImportDatum(QString::fromLatin1(fout)), KlantImportFout) << fout;
}

}  // namespace
