// A look host for the income-provision expenses screen on a real display (not
// shipped): a fresh database in a temporary folder, one client with a partner
// and a few lines, and the screen shown as the main window shows it.
//   uivkijker [2]   (2: start on the partner)
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/schermen/uivhoofdform.h"
#include "platform/db/aliasstore.h"
#include "platform/db/session.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"

using namespace zelvo;

int main(int argc, char** argv) {
  ui::GuardedApplication app(argc, argv);
  ui::QtDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  QTemporaryDir dir;
  qputenv("ZELVO_CONFIG_DIR", dir.path().toLocal8Bit());
  db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
  db::Session::instance().createAlias(AliasHuidigJaar, dir.path());
  auto dm = std::make_unique<TDataModule1>();
  db::Table* c = dm->Tbl_BelPlichtige;
  c->append();
  c->fieldByName(QStringLiteral("ZOEKNAAM")).setAsString(QStringLiteral("Jansen"));
  c->fieldByName(QStringLiteral("CORRESP_NAAM")).setAsString(QStringLiteral("J. Jansen"));
  c->fieldByName(QStringLiteral("SOORT_BILJET")).setAsString(QStringLiteral("O"));
  c->fieldByName(QStringLiteral("FISCAAL_PARTNER")).setAsString(QStringLiteral("J"));
  c->fieldByName(QStringLiteral("GEB_DATUM")).setAsDate(DateTime::fromYmd(1970, 5, 1));
  c->post();
  const int id = c->fieldByName(QStringLiteral("ID")).asInteger();
  db::Database& db = db::Session::instance().database(AliasHuidigJaar);
  db::Statement q = db.prepare(QStringLiteral(
      "INSERT INTO Uiv (ID, CAT, OMSCHRIJVING, BEDRAG, AANGEVER) VALUES (?, '3', 'Arbeidsongeschiktheid', 12500000, '1'),"
      " (?, '6', 'Lijfrente Verzekeraar', 24000000, '1'), (?, '8', 'Correctie', -1500000, '1')"));
  q.addBindValue(id);
  q.addBindValue(id);
  q.addBindValue(id);
  db.exec(q);
  const int persoon = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1;
  shell::ToonUivScherm(nullptr, id, persoon, nullptr, QPoint(0, 0));
  return 0;
}
