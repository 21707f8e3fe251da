#pragma once
// The message of the Fout that an action raises, or "<geen fout>".
#include <QString>

#include "platform/ui/exceptions.h"

template <typename F>
QString foutVan(F&& f) {
  try {
    f();
  } catch (const zelvo::Fout& e) {
    return e.message();
  }
  return "<geen fout>";
}
