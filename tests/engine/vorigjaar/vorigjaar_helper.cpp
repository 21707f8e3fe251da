// A child process for the client-import tests: imports the clients of the
// previous version and kills itself once it has logged its n-th client.
//   zelvo_vorigjaar_helper <this year's folder> <last year's folder> <n>
#include <QCoreApplication>
#include <csignal>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/vorigjaar/importbelp.h"
#include "platform/db/session.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) return 2;
  zelvo::db::Session& s = zelvo::db::Session::instance();
  s.setAliasStore(std::make_unique<zelvo::db::MemoryAliasStore>());
  s.createAlias(zelvo::AliasHuidigJaar, args[1]);
  s.createAlias(zelvo::AliasVorigJaar, args[2]);
  const int n = args[3].toInt();
  int klanten = 0;
  zelvo::TDataModule1 dm;
  zelvo::ImportBelastingplichtigen imp(dm, {[&](const QString& regel) {
                                             if (regel.startsWith(QStringLiteral("Geïmporteerd: ")) && ++klanten == n)
                                               std::raise(SIGKILL);
                                           },
                                           {}});
  imp.ImporteerKlanten();
  return 3;  // fewer clients than asked for
}
