#pragma once
// The main window's commands by the name of their handler ("Nieuw1Click",
// "Zoekenopklant1Click", ...). The menu, the toolbar, the overview buttons and
// the keys all run a command through its name, so each group of commands is
// written and wired in its own file and a caller never needs to know which.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo::shell {

class CommandoRegister {
public:
  // A later registration of the same name replaces the earlier one.
  void zet(const QString& handler, std::function<void()> actie);
  bool heeft(const QString& handler) const { return acties_.contains(handler); }
  // Runs the command inside the event guard (an `Abort` ends it silently,
  // another exception is shown as "Fout: <handler>"). False when no command
  // of that name is registered.
  bool voerUit(const QString& handler) const;
  QStringList namen() const;

private:
  QHash<QString, std::function<void()>> acties_;
};

}  // namespace zelvo::shell
