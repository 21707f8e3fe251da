#include "mainprogram/engine/datamodule/klantimport.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <memory>
#include <optional>
#include <vector>

#include "mainprogram/engine/base/datumcijfers.h"
#include "platform/core/cp1252.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"

namespace zelvo {

namespace {

const QString KlantTabel = QStringLiteral("Belplichtige");

// The columns with a special meaning, counted as the fields of a line.
constexpr int GeboortedatumKolom = 2;
constexpr int PartnerGeboortedatumKolom = 22;
constexpr int HoofdletterKolommen[] = {10, 24};

// Fields of a client record that only the program fills: the key (0 and -1
// mean "no client", a high one pushes every later key out of range), the
// marks of what was imported, the link to last year's record, the status and
// the filing stamps. A file never sets them.
bool EigenVeldVanProgramma(const QString& veld) {
  static const QStringList velden{QStringLiteral("ID"),           QStringLiteral("AANGI_GEIMPORTEERD"),
                                  QStringLiteral("ID_VORIG_JAAR"), QStringLiteral("Statuscode"),
                                  QStringLiteral("Statusnaam"),   QStringLiteral("P_Statuscode"),
                                  QStringLiteral("P_Statusnaam"), QStringLiteral("DAT_AANGIFTE"),
                                  QStringLiteral("P_DAT_AANGIFTE"), QStringLiteral("SortDatumNaarBD"),
                                  QStringLiteral("SortPDatumNaarBD")};
  return velden.contains(veld, Qt::CaseInsensitive) || veld.startsWith(QLatin1String("Imported"), Qt::CaseInsensitive);
}

// Lines written between two commits. A commit per line would make a large
// file slow on a shared folder; one for the whole file would keep other
// workstations from writing for as long as it runs.
constexpr int RegelsPerCommit = 250;

// The import cannot go on: the database refused what had already been
// accepted (a commit, or writing the lines since the last one again).
struct Afgebroken {
  QString tekst;
};

// A failing line and its error are shown cut (a line may hold a field of
// megabytes); after this many failures the import asks whether to go on.
constexpr int TekensVanRegel = 200;
constexpr int TekensVanFout = 400;
constexpr int MeldingenVoorVraag = 5;

QString ingekort(const QString& tekst, int tekens) {
  if (tekst.size() <= tekens) return tekst;
  return tekst.left(tekens) + QStringLiteral("… (%1 tekens)").arg(tekst.size());
}

QString nietGeimporteerd(int regels) {
  return regels == 1 ? QStringLiteral("Er is 1 regel niet geïmporteerd.")
                     : QStringLiteral("Er zijn %1 regels niet geïmporteerd.").arg(regels);
}

QString geenKlanten() { return QStringLiteral("\nEr zijn geen klanten geïmporteerd."); }

// Writes the converted lines with one prepared insert, a few hundred per
// transaction. A refused line leaves the lines before it in place: SQLite
// may take the whole transaction with a failing statement (a full disk, for
// one), so after a refusal the lines since the last commit are written again
// from the start, each of them once.
class KlantSchrijver {
public:
  KlantSchrijver(db::Database& database, QString sql) : database_(database), sql_(std::move(sql)) {}

  // Throws DbError when the database refuses this line; Afgebroken when the
  // database cannot be written at all, or then refuses the lines written
  // before it.
  void schrijf(const QVariantList& waarden) {
    if (!tx_) tx_.emplace(database_, QStringLiteral("Klanten importeren"));
    try {
      voegIn(waarden);
    } catch (const db::DbError& e) {
      tx_.reset();  // rolls back
      // A database that is locked, damaged or out of reach refuses every line
      // alike: that ends the import instead of failing line after line.
      if (e.kind() == db::DbError::Kind::Busy || e.kind() == db::DbError::Kind::NotADatabase ||
          e.kind() == db::DbError::Kind::Unreachable) {
        open_.clear();
        throw Afgebroken{e.message()};
      }
      herstel();
      throw;
    }
    open_ << waarden;
    if (open_.size() >= RegelsPerCommit) vastleggen();
  }

  // Commits what was written. Before a message is shown too: a dialog never
  // waits while this workstation holds the database's write lock.
  void vastleggen() {
    if (!tx_) return;
    try {
      tx_->commit();
    } catch (const db::DbError& e) {
      tx_.reset();
      open_.clear();
      throw Afgebroken{e.message()};
    }
    tx_.reset();
    vastgelegd_ += open_.size();
    open_.clear();
  }

  int vastgelegd() const { return vastgelegd_; }

private:
  void voegIn(const QVariantList& waarden) {
    db::Statement& insert = database_.cached(sql_);
    for (const QVariant& v : waarden) insert.addBindValue(v);
    insert.exec();
    database_.noteWrite();
  }

  void herstel() {
    if (open_.isEmpty()) return;
    try {
      tx_.emplace(database_, QStringLiteral("Klanten importeren"));
      for (const QVariantList& w : open_) voegIn(w);
    } catch (const db::DbError& e) {
      tx_.reset();
      open_.clear();
      throw Afgebroken{e.message()};
    }
  }

  db::Database& database_;
  QString sql_;
  std::optional<db::Transaction> tx_;
  QList<QVariantList> open_;  // written since the last commit
  int vastgelegd_ = 0;
};

// The client table's field for each column of the header, in column order,
// in the spelling and with the type the database has.
class Kolommen {
public:
  Kolommen(db::Database& database, const QStringList& kop, int aantal) {
    const db::TableInfo& info = database.tableInfo(KlantTabel);
    tabel_ = info.name;
    if (kop.size() < aantal)
      throw KlantImportFout(
          QStringLiteral("De kopregel van het tussenbestand noemt %1 kolommen; er zijn er %2 nodig.")
              .arg(kop.size())
              .arg(aantal));
    QSet<QString> gezien;
    for (int k = 0; k < aantal; ++k) {
      const db::ColumnInfo* c = info.column(kop[k]);
      if (!c)
        throw KlantImportFout(
            QStringLiteral("De kolom \"%1\" van het tussenbestand is geen veld van de klantgegevens (%2).")
                .arg(kop[k], tabel_));
      if (EigenVeldVanProgramma(c->name) || c->autoIncrement)
        throw KlantImportFout(QStringLiteral("De kolom \"%1\" van het tussenbestand kan niet geïmporteerd worden: "
                                             "dat veld vult het programma zelf.")
                                  .arg(kop[k]));
      if (gezien.contains(c->name.toLower()))
        throw KlantImportFout(
            QStringLiteral("De kolom \"%1\" staat meer dan eens in de kopregel van het tussenbestand.").arg(kop[k]));
      gezien.insert(c->name.toLower());
      db::FieldDef def;
      def.name = c->name;
      def.type = c->type;
      def.size = c->size;
      velden_.push_back(std::make_unique<db::Field>(eigenaar_, def, k));
    }
  }

  QString insertSql() const {
    QStringList namen, vraagtekens;
    for (const auto& f : velden_) {
      namen << db::quoteIdentifier(f->name());
      vraagtekens << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::quoteIdentifier(tabel_), namen.join(QStringLiteral(", ")), vraagtekens.join(QStringLiteral(", ")));
  }

  // The stored values of one line; throws KlantImportFout or DbError
  // (a value the field refuses) before anything is written.
  QVariantList waarden(const QString& regel) const {
    const QStringList velden = TussenbestandVelden(regel);
    const int aantal = int(velden_.size());
    if (velden.size() < aantal)
      throw KlantImportFout(
          QStringLiteral("de regel heeft %1 velden; er zijn er %2 nodig.").arg(velden.size()).arg(aantal));
    QVariantList uit;
    uit.reserve(aantal);
    for (int k = 0; k < aantal; ++k) {
      QString v = velden[k];
      if (k == GeboortedatumKolom || k == PartnerGeboortedatumKolom) {
        uit << (v.isEmpty() ? QVariant() : velden_[k]->toStorage(QVariant::fromValue(ImportDatum(v))));
        continue;
      }
      for (int h : HoofdletterKolommen)
        if (k == h)
          for (QChar& c : v) c = cp1252::toUpper(c);
      uit << velden_[k]->toStorage(v);
    }
    return uit;
  }

private:
  db::Query eigenaar_;  // never opened: only owns the fields that convert the values
  std::vector<std::unique_ptr<db::Field>> velden_;
  QString tabel_;
};

KlantImportSoort soort(const char* titel, const char* handler, const char* bestand, const char* filter, int kolommen,
                       bool doorNaFout) {
  return {QString::fromUtf8(titel), QString::fromUtf8(handler), QString::fromUtf8(bestand), QString::fromUtf8(filter),
          kolommen, doorNaFout};
}

}  // namespace

const KlantImportSoort& ImportUitElsevier() {
  static const KlantImportSoort s = soort("Uit Elsevier", "UitElsevier1Click", "Else4CAS.E2H",
                                          "Tussenbestand Else4 > Harvelin (*.E2H)|*.E2H", 25, true);
  return s;
}

const KlantImportSoort& ImportUitKluwer() {
  static const KlantImportSoort s = soort("Uit Kluwer", "UitKluwer1Click", "Kluwer.K2H",
                                          "Tussenbestand Kluwer > Harvelin (*.K2H)|*.K2H", 25, false);
  return s;
}

const KlantImportSoort& ImportUitUnit4() {
  static const KlantImportSoort s =
      soort("Uit Unit4", "UitUnit41Click", "Unit4.U2H", "Tussenbestand Unit4 > Harvelin (*.U2H)|*.U2H", 28, false);
  return s;
}

const QList<KlantImportSoort>& KlantImportSoorten() {
  static const QList<KlantImportSoort> soorten{ImportUitElsevier(), ImportUitKluwer(), ImportUitUnit4()};
  return soorten;
}

QString FilterVoorDialoog(const KlantImportSoort& soort) { return soort.filter.section(QLatin1Char('|'), 0, 0); }

bool BevestigKlantImport(const KlantImportSoort& soort) {
  const QString tekst =
      QStringLiteral("Alle personen uit het tussenbestand %1 worden als nieuwe klanten toegevoegd.\n"
                     "Let op: als u hetzelfde bestand twee keer importeert, worden alle klanten twee keer "
                     "toegevoegd.\n\nWilt u doorgaan?")
          .arg(soort.bestand);
  return ui::dialogs().confirmation(tekst, ui::Button::Ok | ui::Button::Cancel) == ui::Button::Ok;
}

QStringList TussenbestandVelden(const QString& regel) {
  const int eerste = regel.indexOf(QLatin1Char(';'));
  if (eerste < 0) return {};
  return regel.mid(eerste + 1).split(QLatin1Char(';'));
}

QString TekstVanTussenbestand(const QByteArray& inhoud, const QString& pad) {
  // NUL never belongs in a text file (a file in UTF-16, or no text at all);
  // stored, it would cut the value wherever the text is handed on.
  if (inhoud.contains('\0'))
    throw KlantImportFout(
        QStringLiteral("Het bestand \"%1\" kan niet geïmporteerd worden: het bevat nul-tekens en is geen tekstbestand.")
            .arg(pad));
  // An export tool that writes UTF-8 (with or without its byte-order mark) is
  // read as such; read as Windows-1252, every accented letter would come in
  // as two others.
  const bool metBom = inhoud.startsWith("\xEF\xBB\xBF");
  const QByteArray rest = metBom ? inhoud.mid(3) : inhoud;
  bool alleenAscii = true;
  for (const char c : rest)
    if (static_cast<unsigned char>(c) >= 0x80) alleenAscii = false;
  if (alleenAscii) return QString::fromLatin1(rest);
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString gelezen = utf8.decode(rest);
  if (!utf8.hasError()) return gelezen;
  if (metBom)
    throw KlantImportFout(
        QStringLiteral("Het bestand \"%1\" kan niet geïmporteerd worden: het begint als UTF-8-tekst, maar is dat niet.")
            .arg(pad));
  return cp1252::decode(rest);
}

QStringList LeesTussenbestand(const QString& pad) {
  QFile bestand(pad);
  if (!bestand.open(QIODevice::ReadOnly))
    throw KlantImportFout(
        QStringLiteral("Het bestand \"%1\" kan niet geopend worden:\n%2").arg(pad, bestand.errorString()));
  const QByteArray inhoud = bestand.readAll();
  if (bestand.error() != QFileDevice::NoError)
    throw KlantImportFout(
        QStringLiteral("Het bestand \"%1\" kan niet gelezen worden:\n%2").arg(pad, bestand.errorString()));
  return TussenbestandRegels(TekstVanTussenbestand(inhoud, pad));
}

QStringList TussenbestandRegels(const QString& tekst) {
  QStringList regels;
  qsizetype begin = 0;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const QChar c = tekst[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    regels << tekst.mid(begin, i - begin);
    if (c == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) ++i;
    begin = i + 1;
  }
  if (begin < tekst.size()) regels << tekst.mid(begin);
  return regels;
}

DateTime ImportDatum(const QString& tekst) {
  const QString cijfers = DatumNaarCijfers(tekst);
  bool okDag = false, okMaand = false, okJaar = false;
  const int dag = cijfers.mid(0, 2).toInt(&okDag);
  const int maand = cijfers.mid(2, 2).toInt(&okMaand);
  const int jaar = cijfers.mid(4, 4).toInt(&okJaar);
  const QDate datum(jaar, maand, dag);
  if (!okDag || !okMaand || !okJaar || !datum.isValid())
    throw KlantImportFout(QStringLiteral("'%1' is geen geldige datum.").arg(tekst));
  return DateTime::fromDate(datum);
}

KlantImportUitslag ImporteerKlanten(db::Database& database, const KlantImportSoort& soort, const QString& pad) {
  KlantImportUitslag uitslag;
  QStringList regels;
  std::unique_ptr<Kolommen> kolommen;
  try {
    regels = LeesTussenbestand(pad);
    kolommen = std::make_unique<Kolommen>(database, regels.isEmpty() ? QStringList() : TussenbestandVelden(regels[0]),
                                          soort.kolommen);
  } catch (const KlantImportFout& f) {
    ui::dialogs().error(f.tekst() + geenKlanten());
    return uitslag;
  } catch (const db::DbError& e) {
    ui::dialogs().error(e.message() + geenKlanten());
    return uitslag;
  }

  KlantSchrijver schrijver(database, kolommen->insertSql());
  int fouten = 0;
  bool zonderMelding = false;
  try {
    for (int nr = 1; nr < regels.size(); ++nr) {
      QString fout;
      try {
        schrijver.schrijf(kolommen->waarden(regels[nr]));
      } catch (const KlantImportFout& f) {
        fout = f.tekst();
      } catch (const db::DbError& e) {
        fout = e.message();
      }
      if (fout.isEmpty()) continue;
      ++fouten;
      if (zonderMelding) continue;
      schrijver.vastleggen();
      const QString tekst = QStringLiteral("Regel %1 kon niet geïmporteerd worden:\n").arg(nr) +
                            ingekort(regels[nr], TekensVanRegel) + QStringLiteral("\nFout: ") +
                            ingekort(fout, TekensVanFout);
      if (!soort.doorNaFout) {
        ui::dialogs().error(tekst);
        uitslag.geimporteerd = schrijver.vastgelegd();
        return uitslag;
      }
      if (fouten < MeldingenVoorVraag) {
        ui::dialogs().information(tekst);
        continue;
      }
      const QString vraag =
          tekst + QStringLiteral("\n\nEr konden al %1 regels niet geïmporteerd worden. Wilt u doorgaan? "
                                 "Regels die niet geïmporteerd kunnen worden, worden dan zonder melding "
                                 "overgeslagen.")
                      .arg(fouten);
      if (ui::dialogs().confirmation(vraag, ui::Button::Yes | ui::Button::No) == ui::Button::Yes) {
        zonderMelding = true;
        continue;
      }
      uitslag.geimporteerd = schrijver.vastgelegd();
      const int overgeslagen = fouten + int(regels.size()) - 1 - nr;
      ui::dialogs().information(QStringLiteral("Het importeren is gestopt.\nEr zijn %1 klanten geïmporteerd.\n")
                                    .arg(uitslag.geimporteerd) +
                                nietGeimporteerd(overgeslagen));
      return uitslag;
    }
    schrijver.vastleggen();
  } catch (const Afgebroken& a) {
    uitslag.geimporteerd = schrijver.vastgelegd();
    ui::dialogs().error(QStringLiteral("Het importeren is afgebroken:\n") + a.tekst +
                        QStringLiteral("\nEr zijn %1 klanten geïmporteerd.").arg(uitslag.geimporteerd));
    return uitslag;
  }
  uitslag.geimporteerd = schrijver.vastgelegd();
  uitslag.voltooid = true;
  QString slot = QStringLiteral("Er zijn %1 klanten geïmporteerd.").arg(uitslag.geimporteerd);
  if (fouten > 0) slot += QLatin1Char('\n') + nietGeimporteerd(fouten);
  ui::dialogs().information(slot);
  return uitslag;
}

}  // namespace zelvo
