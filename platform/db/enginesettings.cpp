/*
 * Reads and writes named text settings under one local machine registry key, turning registry
 * failures on writing into DbError.
 */
#include "platform/db/enginesettings.h"

#include "platform/db/dberror.h"
#include "platform/registry/registry.h"
#include "platform/registry/registryerror.h"

namespace zelvo::db {

QString EngineSettings::value(const QString& name) {
  registry::Registry reg(registry::Root::LocalMachine);
  // A missing key and a missing value both give an empty string, so callers cannot tell them
  // apart.
  if (!reg.openKeyReadOnly(QString::fromLatin1(SettingsKey)) || !reg.valueExists(name)) return {};
  return reg.readString(name);
}

void EngineSettings::setValue(const QString& name, const QString& value) {
  try {
    registry::Registry reg(registry::Root::LocalMachine);
    // The key is created here when absent, which is why only writing opens it with write access.
    if (!reg.openKey(QString::fromLatin1(SettingsKey), true))
      throw DbError(QStringLiteral("De instellingen van de database kunnen niet in het register geplaatst worden"));
    reg.writeString(name, value);
  } catch (const registry::RegistryError& e) {
    throw DbError(QStringLiteral("De instelling %1 kan niet in het register geplaatst worden: %2").arg(name, e.message()));
  }
}

bool EngineSettings::localShare() {
  // A setting that was never written reads as empty and so counts as false.
  return value(QString::fromLatin1(LocalShare)).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

}  // namespace zelvo::db
