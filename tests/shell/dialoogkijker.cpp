// A look host for the main window's small dialogs on a real display (not
// shipped): a fresh database in a temporary folder with one client and a few
// tax offices, and the dialog named on the command line shown modally.
//   dialoogkijker toetsen|extra|inspecties|snelinvoer|mailbox|iddoc
#include <QApplication>
#include <memory>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/dialogen/formextranaw.h"
#include "mainprogram/shell/dialogen/formiddoc.h"
#include "mainprogram/shell/dialogen/forminspcodes.h"
#include "mainprogram/shell/dialogen/formkorteinvoer.h"
#include "mainprogram/shell/dialogen/formmailbox.h"
#include "mainprogram/shell/dialogen/formtoetsen.h"
#include "tests/shell/kijkomgeving.h"

using namespace zelvo;

// Fills an empty database with a few fixed rows, builds one dialog chosen by the first argument
// and runs it until the user closes it. The rows go in before the data module is made, so the
// module starts on a filled database. Two of the dialogs receive that module by reference, while
// the others are constructed without arguments.
int main(int argc, char** argv) {
  shell::kijk::Kijkprogramma programma(argc, argv);
  shell::kijk::LegeDatabase& leeg = programma.leeg;
  db::Database& db = leeg.db();
  db.execute(QStringLiteral("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, SOORT_BILJET, TEL_MOBIEL, EMAIL, "
                            "P_NAAM, IDDOC_TYPE) VALUES (1, 'Jansen', 'J. Jansen', 'O', '06-12345678', "
                            "'jansen@example.nl', 'A. Bakker', 'Paspoort')"));
  db.execute(QStringLiteral("INSERT INTO Inspecties (CODE, NAAM, VESTIGING, WOONPLAATS) VALUES "
                            "('123', 'Belastingdienst', 'Kantoor Noord', 'GRONINGEN'), "
                            "('456', 'Belastingdienst', 'Kantoor Zuid', 'MAASTRICHT')"));
  db.execute(QStringLiteral("INSERT INTO Mailbox (MailboxType, Mailboxnaam, Mailboxpassword) VALUES ('IB', 'kantoor', 'geheim')"));
  // Declared before the dialog pointer, so it is destroyed after it: a dialog that refers to the
  // module does not outlive it.
  auto dm = std::make_unique<TDataModule1>();
  // Without an argument the choice is "toetsen".
  const QString welk = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("toetsen");
  std::unique_ptr<QDialog> venster;
  // The last else also catches a misspelt word, so the pointer is set on every path and exec below
  // has a dialog to run.
  if (welk == QLatin1String("extra")) venster = std::make_unique<shell::TFrm_ExtraNAW>(*dm);
  else if (welk == QLatin1String("inspecties")) venster = std::make_unique<shell::TFrm_InspCodes>(*dm);
  else if (welk == QLatin1String("snelinvoer")) venster = std::make_unique<shell::TFormKorteInvoer>();
  else if (welk == QLatin1String("mailbox")) venster = std::make_unique<shell::TFormMailbox>();
  else if (welk == QLatin1String("iddoc")) venster = std::make_unique<shell::TFormIDDoc>();
  else venster = std::make_unique<shell::TFrm_Toetsen>();
  venster->exec();
  return 0;
}
