#include "mainprogram/shell/start/standaarddiensten.h"

#include "mainprogram/shell/common/dbdir.h"
#include "mainprogram/shell/common/screenhelpers.h"
#include "mainprogram/shell/common/screenpresets.h"
#include "mainprogram/shell/modules/modulelader.h"
#include "platform/os/folders.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef ZELVO_HAS_DB
#include "platform/db/session.h"
#endif

namespace zelvo::shell {

HoofdDiensten standaardDiensten() {
  HoofdDiensten d;
#ifdef ZELVO_HAS_DB
  d.aliasMap = [](const QString& alias) { return db::Session::instance().aliasPath(alias); };
  d.maakAlias = [](const QString& alias, const QString& folder) {
    db::Session::instance().deleteAlias(alias);
    db::Session::instance().createAlias(alias, folder);
  };
#else
  d.aliasMap = [](const QString&) { return QString(); };
  d.maakAlias = [](const QString&, const QString&) {};
#endif
  d.vraagDatabaseMap = [maak = d.maakAlias](QWidget* splash) { return AskDatabaseFolder(splash, maak); };
  d.applicatieData = [] {
    QString folder;
    SpecialeMap(CSIDL_APPDATA, folder);
    return folder;
  };
  d.programmaMap = [] { return os::programFolder(); };
  d.schermGrootte = [] {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(640, 480);
  };
  d.werkGebied = [] {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  };
  d.kleurDiepte = [] { return ScreenColourDepth(); };
  d.schaalFactor = [] { return ScreenScaleFactor(); };
  d.moduleLader = [] { return std::make_shared<ModuleLader>(); };
  return d;
}

}  // namespace zelvo::shell
