#include "mainprogram/shell/zelvoib_main.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "mainprogram/shell/eersteinstallatie.h"
#include "mainprogram/shell/programmastart.h"
#include "platform/core/appservices.h"
#include "platform/ui/guard.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"

#ifdef ZELVO_HAS_DB
#include "platform/db/session.h"
#endif

extern "C" int ZelvoIB2011Main(int argc, char** argv) {
  using namespace zelvo;
  ui::GuardedApplication app(argc, argv);
  ui::QtDialogs::install();
  // Ending the program ends the event loop as it is, without asking the
  // windows (a request made before the loop runs is kept until it runs).
  Application::setTerminateHandler([] {
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  });

  const shell::HoofdDiensten diensten = shell::standaardDiensten();
  if (QCoreApplication::arguments().contains(QStringLiteral("--eerste-installatie"))) {
    try {
      shell::eersteInstallatie(diensten);
    } catch (...) {
      std::fprintf(stderr, "%s\n", qPrintable(ui::exceptionText(std::current_exception())));
      return 1;
    }
  }

  int rc = 0;
  {
    shell::ProgrammaStart start(diensten, shell::standaardGegevensmodule(diensten));
    rc = start.run();
  }
#ifdef ZELVO_HAS_DB
  // While the application object still lives: the database connections go
  // before the SQL driver's own globals do at exit.
  db::Session::instance().closeAll();
#endif
  return rc;
}
