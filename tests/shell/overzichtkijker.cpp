// A look host for the main window's overview page and its two menus on a real
// display (not shipped): a fresh database in a temporary folder, one client
// with a partner and a few figures, the window on page 5.
//   overzichtkijker [pga|diversen]
// With ZELVO_KIJK_PNG=FILE the window is drawn into FILE after a moment and
// the program ends.
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/volmenus/aftrekmenu.h"
#include "mainprogram/shell/volmenus/diversenmenu.h"
#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "tests/shell/kijkomgeving.h"
#include "platform/db/database.h"
#include "platform/db/session.h"

using namespace zelvo;

int main(int argc, char** argv) {
  shell::kijk::Kijkprogramma programma(argc, argv);
  shell::kijk::LegeDatabase& leeg = programma.leeg;
  {
    db::Database& db = leeg.db();
    db.execute("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, SOORT_BILJET, FISCAAL_PARTNER, P_NAAM, "
               "P_SOORT_BILJET, ImportedArbeidBpl, ImportedWoning) VALUES (1, 'Jansen', 'J. Jansen', 'O', 'J', "
               "'A. Bakker', 'O', '*', '*')");
    db.execute("INSERT INTO B_Totalen (ID, ARBEID, WINST) VALUES (1, 350000000, 120000000)");
  }
  shell::HoofdDiensten diensten = leeg.diensten();
  // No libraries: the look needs none, and the start's client search stays quiet.
  diensten.moduleLader = {};
  shell::TFrm_Hoofd venster(diensten);
  shell::kijk::Koppeling koppeling;
  venster.setGegevensmodule(&koppeling);
  venster.resize(1024, 700);
  venster.show();
  venster.PageControl1->setCurrentIndex(5);
  koppeling.dm().Tbl_B_EindTotalen->refresh();
  const QString wat = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  std::unique_ptr<QWidget> menu;
  QTimer::singleShot(300, [&] {
    const auto voerUit = [&venster](const QString& n) { venster.voerModuleCommandoUit(n); };
    if (wat == QLatin1String("pga")) menu = std::make_unique<shell::TFrm_PgA_Menu>(koppeling.dm(), &venster, voerUit);
    if (wat == QLatin1String("diversen"))
      menu = std::make_unique<shell::TFrm_DiversenMenu>(koppeling.dm(), &venster, voerUit);
    if (auto* d = qobject_cast<QDialog*>(menu.get())) d->exec();
  });
  // ZELVO_KIJK_PNG: the top window drawn into a picture, then the end.
  if (const QString png = qEnvironmentVariable("ZELVO_KIJK_PNG"); !png.isEmpty())
    QTimer::singleShot(1500, [&, png] {
      (menu ? menu.get() : static_cast<QWidget*>(&venster))->grab().save(png);
      std::_Exit(0);
    });
  const int rc = QApplication::exec();
  menu.reset();
  venster.setGegevensmodule(nullptr);
  return rc;
}
