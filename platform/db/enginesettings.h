#pragma once
// Settings of the dataset layer itself, kept in the registry (local machine,
// "\Software\Zelvo\DatabaseEngine\Settings"), under the names the installation
// tools have always written: "LOCAL SHARE" ("TRUE"/"FALSE": the database
// folder is shared by several computers) and "SHAREDMEMSIZE".
//
// The layer serves a shared folder the same way whatever "LOCAL SHARE" says:
// SQLite's own file locks, the rollback journal (never WAL, which needs shared
// memory on one machine) and the busy timeout. The setting is kept so that an
// installation records what it was set up for; "SHAREDMEMSIZE" has no meaning
// for SQLite and is only recorded.
#include <QString>

namespace zelvo::db {

class EngineSettings {
public:
  static constexpr const char* SettingsKey = "\\Software\\Zelvo\\DatabaseEngine\\Settings";
  static constexpr const char* LocalShare = "LOCAL SHARE";
  static constexpr const char* SharedMemSize = "SHAREDMEMSIZE";

  // The value as written; empty when it was never set.
  static QString value(const QString& name);
  // Creates the key when needed. Throws DbError when the registry refuses.
  static void setValue(const QString& name, const QString& value);
  // "LOCAL SHARE" is "TRUE" (in any case).
  static bool localShare();
};

}  // namespace zelvo::db
