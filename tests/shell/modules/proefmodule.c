/* A module library for the loader's tests: every procedure appends one line
 * with the arguments it got to the file named by ZELVO_PROEF_LOG, and the
 * finder returns the ID and page given in ZELVO_PROEF_FINDER ("id page"). */
#include <stdio.h>
#include <stdlib.h>

#include "zelvo/modules.h"

/* Keeps the procedures visible to dlsym even when the library is built with hidden symbols. */
#define EXPORT __attribute__((visibility("default")))

/* Returns null if the variable is unset or the file can't be opened; otherwise the caller closes
   the file. */
static FILE* proef_log(void) {
  const char* path = getenv("ZELVO_PROEF_LOG");
  return path ? fopen(path, "a") : NULL;
}

/* Gives every procedure the same ten fields, so callers fill in 0 for values they don't receive
   and -1 for a missing print flag, as in "GetModule 2 7 10 20 0 0 0 -1 w". */
static void schrijf(const char* proc, int32_t person, int32_t id, int32_t a, int32_t b, int32_t c, int32_t d,
                    long long slot, int print, const char* kind) {
  FILE* f = proef_log();
  if (!f) return;
  fprintf(f, "%s %d %d %d %d %d %d %lld %d %s\n", proc, person, id, a, b, c, d, slot, print, kind);
  /* Closing writes the line out, so the test can read it straight after the call. */
  fclose(f);
}

EXPORT void GetModule(int32_t person, int32_t id, ZelvoWindowHandle w, ZelvoPosition* p, int32_t* unused) {
  schrijf("GetModule", person, id, p->Left, p->Top, 0, 0, 0, -1, w ? "w" : "-");
  *unused = 99;
}

EXPORT void GetModuleMetAlles(int32_t person, int32_t id, ZelvoWindowHandle w, ZelvoPosition* p, ZelvoTAlles* t,
                              int32_t* unused) {
  schrijf("GetModuleMetAlles", person, id, p->Left, p->Top, 0, 0, t->Slot[5], -1, w ? "w" : "-");
  *unused = 99;
}

EXPORT void GetExtensions(int32_t person, int32_t id, ZelvoWindowHandle w, ZelvoBounds* r) {
  schrijf("GetExtensions", person, id, r->Left, r->Top, r->Right, r->Bottom, 0, -1, w ? "w" : "-");
}

/* Gets no person, ID or window, hence the fixed 0, 0 and "-". */
EXPORT void GetCalendar(ZelvoBounds* r) { schrijf("GetCalendar", 0, 0, r->Left, r->Top, r->Right, r->Bottom, 0, -1, "-"); }

EXPORT int32_t FindClient(int32_t one, ZelvoWindowHandle w, int32_t* page) {
  int id = -1, pagina = *page;
  const char* keuze = getenv("ZELVO_PROEF_FINDER");
  /* "42 3" gives ID 42 and page 3. Without the variable the ID stays -1 and the page keeps the
     caller's value. */
  if (keuze) sscanf(keuze, "%d %d", &id, &pagina);
  /* Logged before the page is overwritten, so the line shows the page that came in. */
  schrijf("FindClient", one, 0, *page, 0, 0, 0, 0, -1, w ? "w" : "-");
  *page = pagina;
  return id;
}

EXPORT void GetReport(int32_t person, int32_t id, ZelvoWindowHandle w, ZelvoTAlles* t, uint8_t print) {
  schrijf("GetReport", person, id, 0, 0, 0, 0, t->Slot[5], print, w ? "w" : "-");
}

EXPORT void GetReportZonderAlles(int32_t person, int32_t id, ZelvoWindowHandle w, uint8_t print) {
  schrijf("GetReportZonderAlles", person, id, 0, 0, 0, 0, 0, print, w ? "w" : "-");
}

EXPORT void GetReportDiv(int32_t person, int32_t id, ZelvoWindowHandle w, ZelvoTAlles* t, uint8_t print,
                         const char* kind) {
  /* The kind takes the last field, so this line says nothing about the window. */
  schrijf("GetReportDiv", person, id, 0, 0, 0, 0, t->Slot[5], print, kind);
}
