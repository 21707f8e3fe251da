#include "platform/ui/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelvo::ui {

bool installQtDutch() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // "qt_nl" gathers the modules' own catalogues (qtbase_nl among them).
  if (!translator->load(QStringLiteral("qt_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace zelvo::ui
