// The database update tool: checks that the database is there, then adds what
// this version needs, and ends.
#include <QApplication>

#include "platform/db/session.h"
#include "platform/ui/qtdialogs.h"
#include "tools/dbupdate.h"
#include "tools/toolwindow.h"

int main(int argc, char** argv) {
  using namespace zelvo::tools;
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Zelvo IB 2010 DB Update"));
  zelvo::ui::QtDialogs::install();
  ToolWindow window(QStringLiteral("Zelvo IB ") + ToolsJaar + QStringLiteral(" Database update"),
                    {QStringLiteral("Zelvo IB ") + ToolsJaar + QStringLiteral(" Database"),
                     QStringLiteral("Er wordt nu gechecked of de"), QStringLiteral("uitgebreid moet worden"),
                     QStringLiteral("Een moment geduld aub..."), QString(), QStringLiteral("Breek dit proces niet af !!!"),
                     QStringLiteral("Als dit proces afgebroken wordt,"), QStringLiteral("dan crasht de Database !")});
  // A failed update has changed nothing.
  const int rc = RunToolWindow(window, false, [] { RunDatabaseUpdate(); });
  zelvo::db::Session::instance().closeAll();
  return rc;
}
