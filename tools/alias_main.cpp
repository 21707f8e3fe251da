// The alias set-up tool: points this year's alias at the recorded data folder
// and records the sharing settings, without asking anything.
#include <QApplication>

#include "platform/db/session.h"
#include "platform/ui/qtdialogs.h"
#include "tools/aliassetup.h"
#include "tools/dbupdate.h"
#include "tools/toolwindow.h"

int main(int argc, char** argv) {
  using namespace zelvo::tools;
  QApplication app(argc, argv);
  zelvo::ui::QtDialogs::install();
  ToolWindow window(QStringLiteral("Zelvo Alias"), {QStringLiteral("Zelvo IB ") + ToolsJaar});
  const int rc = RunToolWindow(window, true, [] { RunAliasSetup(); });
  zelvo::db::Session::instance().closeAll();
  return rc;
}
