// A stand-in for a module library loaded into the program's process: it finds
// GetUiv by name in the running process, as an outside library would.
#include <dlfcn.h>

#include "zelvo/getuiv.h"

extern "C" __attribute__((visibility("default"))) int RoepGetUivAan(int person, int clientId, int* result) {
  using GetUivFunctie = int (*)(int, int, int, ZelvoUivRect, int*);
  auto getUiv = reinterpret_cast<GetUivFunctie>(dlsym(RTLD_DEFAULT, "GetUiv"));
  if (!getUiv) return -1;
  const ZelvoUivRect bounds{10, 20, 810, 620};
  return getUiv(person, clientId, 0, bounds, result);
}
