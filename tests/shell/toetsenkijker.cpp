// A look host for the main window's keys and pages on a real display (not
// shipped): a fresh database with one client who has two children and has not
// answered the partner question, the window shown on the page asked for.
//   toetsenkijker [PAGE]   (keys for the look: LOOK_KEYS="Next" shows the leaving check)
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "tests/shell/kijkomgeving.h"
#include "platform/db/session.h"

using namespace zelvo;

int main(int argc, char** argv) {
  shell::kijk::Kijkprogramma programma(argc, argv);
  shell::kijk::LegeDatabase& leeg = programma.leeg;
  db::Database& db = leeg.db();
  db.execute("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, SOORT_BILJET, FISCAAL_PARTNER, GEB_DATUM, "
             "SOFINUMMER) VALUES (1, 'JANSEN', 'J. Jansen', 'O', 'J', ?, '123456782')",
             {DateTime::fromYmd(1955, 3, 14).value()});
  db.execute("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM, AKW) VALUES (1, 'P', ?, 'J')",
             {DateTime::fromYmd(2001, 5, 5).value()});
  db.execute("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM) VALUES (1, 'AM', ?)",
             {DateTime::fromYmd(2005, 9, 15).value()});
  shell::HoofdDiensten diensten = leeg.diensten();
  shell::TFrm_Hoofd venster(diensten);
  shell::kijk::Koppeling koppeling;
  venster.setGegevensmodule(&koppeling);
  venster.show();
  if (argc > 1) {
    venster.kiesPagina(QString::fromLocal8Bit(argv[1]).toInt(), shell::TFrm_Hoofd::PaginaWissel::Direct);
    venster.PageControl1Change();  // prepared as a page the user chose
  }
  const int uit = QApplication::exec();
  venster.setGegevensmodule(nullptr);
  return uit;
}
