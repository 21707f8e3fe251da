// Uses a library of the subproject through its published include folder.
#include <cstdio>

#include "platform/core/currency.h"

int main() {
  const zelvo::Currency amount = zelvo::Currency(1234) + zelvo::Currency::fromRaw(5600);
  std::printf("%s\n", qPrintable(amount.toPlainString()));
  return amount == zelvo::Currency::fromRaw(12345600) ? 0 : 1;
}
