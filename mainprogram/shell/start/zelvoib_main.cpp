#include "mainprogram/shell/start/zelvoib_main.h"
#include "mainprogram/shell/start/standaarddiensten.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "mainprogram/pdfforms/venster/formuliervenster.h"
#include "mainprogram/shell/start/eersteinstallatie.h"
#include "mainprogram/shell/start/programmastart.h"
#include "platform/core/appservices.h"
#include "platform/ui/guard.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/qttranslations.h"

#ifdef ZELVO_HAS_DB
#include "platform/db/session.h"
#endif

namespace {

// While the application object connects to the display: Qt's own messages are
// held back, and when no display can be used (Qt ends the process then) one
// plain line says what is needed instead of the platform plug-in's story.
struct DisplayCheck {
  static inline std::vector<std::pair<QtMsgType, QString>> held;
  static inline QtMessageHandler previous = nullptr;

  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
      held.emplace_back(type, message);
      return;
    }
    std::fputs(
        "ZelvoIB2011: geen grafisch beeldscherm gevonden; het programma heeft een grafische sessie nodig "
        "(DISPLAY of WAYLAND_DISPLAY). Start het op een machine zonder scherm met: xvfb-run -a ZelvoIB2011\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  DisplayCheck() { previous = qInstallMessageHandler(handler); }
  ~DisplayCheck() {
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : held) {
      const QByteArray text = message.toLocal8Bit();
      switch (type) {
        case QtDebugMsg: qDebug("%s", text.constData()); break;
        case QtInfoMsg: qInfo("%s", text.constData()); break;
        default: qWarning("%s", text.constData()); break;
      }
    }
    held.clear();
  }
};

std::unique_ptr<zelvo::ui::GuardedApplication> makeApplication(int& argc, char** argv) {
  DisplayCheck check;
  return std::make_unique<zelvo::ui::GuardedApplication>(argc, argv);
}

}  // namespace

extern "C" int ZelvoIB2011Main(int argc, char** argv) {
  using namespace zelvo;
  const std::unique_ptr<ui::GuardedApplication> application = makeApplication(argc, argv);
  ui::QtDialogs::install();
  // Qt's standard buttons and dialogs in Dutch, like the program's own texts.
  if (!ui::installQtDutch())
    std::fputs("ZelvoIB2011: de Nederlandse vertalingen van Qt zijn niet gevonden (Debian: qt6-translations-l10n).\n",
               stderr);
  // Ending the program ends the event loop as it is, without asking the
  // windows (a request made before the loop runs is kept until it runs).
  Application::setTerminateHandler([] {
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  });

  // A filled return form is shown in the program's own window.
  static pdfforms::VensterFormulierUitvoer formulierVenster;
  pdfforms::setFormulierUitvoer(&formulierVenster);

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
