#include "mainprogram/shell/hoofdvenster/commandoregister.h"

#include <algorithm>

#include "platform/ui/guard.h"

namespace zelvo::shell {

void CommandoRegister::zet(const QString& handler, std::function<void()> actie) {
  acties_.insert(handler, std::move(actie));
}

bool CommandoRegister::voerUit(const QString& handler) const {
  const auto it = acties_.constFind(handler);
  if (it == acties_.constEnd()) return false;
  // A copy: the command may replace its own registration while it runs.
  const std::function<void()> actie = it.value();
  ui::guarded(handler, actie);
  return true;
}

QStringList CommandoRegister::namen() const {
  QStringList lijst = acties_.keys();
  std::sort(lijst.begin(), lijst.end());
  return lijst;
}

}  // namespace zelvo::shell
