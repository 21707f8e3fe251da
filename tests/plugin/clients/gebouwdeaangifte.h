#pragma once
// One built return model per variant for the whole test program: building
// the question list is the slow part, so every test of a variant shares it.
#include <map>
#include <memory>

#include "plugin/clients/aangifte/aangiftemodel.h"

namespace zelvo::test {

inline oltra::TAangifteModel& GebouwdeAangifte(oltra::TAangifteVariant variant) {
  static std::map<oltra::TAangifteVariant, std::unique_ptr<oltra::TAangifteModel>> modellen;
  auto& m = modellen[variant];
  if (!m) {
    m = std::make_unique<oltra::TAangifteModel>(variant);
    m->InitialiseerVragen();
  }
  return *m;
}

}  // namespace zelvo::test
