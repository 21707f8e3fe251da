// GetUiv called in a process without a Qt application: it returns 0, sets the
// result to 0 and does not crash. Exit code 0 when it behaves so.
#include <cstdio>

#include "zelvo/getuiv.h"

int main() {
  int result = 7;
  const int shown = GetUiv(1, 1, 0, ZelvoUivRect{0, 0, 100, 100}, &result);
  const int zonderResultaat = GetUiv(2, 1, 0, ZelvoUivRect{0, 0, 100, 100}, nullptr);
  if (shown != 0 || result != 0 || zonderResultaat != 0) {
    std::fprintf(stderr, "GetUiv zonder applicatie: %d, resultaat %d\n", shown, result);
    return 1;
  }
  return 0;
}
