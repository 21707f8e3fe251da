/* A stand-in filing library for the tests, built against the public header.
 * The file named by ZELVO_VERZEND_PROEF holds the canned results, one a line:
 * "status;year;fiscal number;sent;received" ("-" as the whole line: Result
 * answers 0 for that index). Get writes the request it received to that file
 * + ".verzoek"; Free adds "free" there. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zelvo/depos.h"

#define EXPORT __attribute__((visibility("default")))

static char regels[64][1024];
static int aantal = 0;

static void kort(ZelvoShortString* s, const char* t) {
  size_t n = strlen(t);
  if (n > 255) n = 255;
  s->Lengte = (uint8_t)n;
  memcpy(s->Tekens, t, n);
}

static FILE* verzoek(const char* mode) {
  const char* pad = getenv("ZELVO_VERZEND_PROEF");
  char naam[4096];
  if (!pad) return NULL;
  snprintf(naam, sizeof naam, "%s.verzoek", pad);
  return fopen(naam, mode);
}

#ifndef ZONDER_GET
EXPORT void PROEF_GET(TOltraNaarDeposInfo* info, int32_t* n) {
  const char* pad = getenv("ZELVO_VERZEND_PROEF");
  FILE* f = verzoek("w");
  int32_t i, fisc = ZelvoDeposAantal(info->FiscNummers), volg = ZelvoDeposAantal(info->VolgNummers);
  if (f) {
    fprintf(f, "status=%d jaar=%d naam=%.*s aantal=%d/%d\n", info->Status, info->Belastingjaar, info->Klantnaam.Lengte,
            info->Klantnaam.Tekens, fisc, volg);
    for (i = 0; i < fisc && i < volg; ++i)
      fprintf(f, "%.*s:%d\n", info->FiscNummers[i].Lengte, info->FiscNummers[i].Tekens, info->VolgNummers[i]);
    fclose(f);
  }
  aantal = 0;
  f = pad ? fopen(pad, "r") : NULL;
  if (f) {
    while (aantal < 64 && fgets(regels[aantal], sizeof regels[0], f)) {
      regels[aantal][strcspn(regels[aantal], "\r\n")] = 0;
      ++aantal;
    }
    fclose(f);
  }
  *n = aantal;
}
#endif

EXPORT uint8_t PROEF_RESULT(int32_t index, TDeposNaarOltraResultaat* r) {
  char kopie[1024], *veld[5] = {0};
  int i = 0;
  char* p;
  if (index < 0 || index >= aantal || strcmp(regels[index], "-") == 0) return 0;
  strcpy(kopie, regels[index]);
  p = kopie;
  for (i = 0; i < 5; ++i) {
    veld[i] = p ? p : (char*)"";
    if (p && (p = strchr(p, ';')) != NULL) *p++ = 0;
  }
  r->Status = atoi(veld[0]);
  r->Belastingjaar = (uint16_t)atoi(veld[1]);
  kort(&r->FiscaalNummer, veld[2]);
  kort(&r->NaarBD, veld[3]);
  kort(&r->VanBD, veld[4]);
  return 1;
}

EXPORT void PROEF_FREE(void) {
  FILE* f = verzoek("a");
  if (f) {
    fputs("free\n", f);
    fclose(f);
  }
  aantal = 0;
}
