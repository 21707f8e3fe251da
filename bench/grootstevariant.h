#pragma once
// The return variant with the most questions, for the benchmarks that build or
// refresh a whole return: the heaviest case a user meets.
#include "plugin/questions/catalogus/vragencatalogus.h"

namespace zelvo::bench {

inline const oltra::AangifteVariant& grootsteVariant() {
  static const oltra::AangifteVariant* beste = [] {
    const oltra::AangifteVariant* b = nullptr;
    size_t meeste = 0;
    for (const oltra::AangifteVariant& v : oltra::VragenCatalogus::Instance().Varianten()) {
      const size_t n = oltra::Bouwplan(v.vlaggen).size();
      if (n > meeste) {
        meeste = n;
        b = &v;
      }
    }
    return b;
  }();
  return *beste;
}

}  // namespace zelvo::bench
