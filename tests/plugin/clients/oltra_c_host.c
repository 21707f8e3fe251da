/* A host program in plain C, as an outside caller is: it loads the plug-in by
 * its name, checks the boundary records against the header, and deletes a
 * client of a data folder it fills itself through the export.
 * Usage: oltra_c_host <client list file to write> */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zelvo/oltra2011.h"

static int fouten = 0;
#define CHECK(cond)                                                  \
  do {                                                               \
    if (!(cond)) {                                                   \
      fprintf(stderr, "%s:%d: niet waar: %s\n", __FILE__, __LINE__, #cond); \
      ++fouten;                                                      \
    }                                                                \
  } while (0)

static char* lees(const char* pad, long* lengte) {
  FILE* f = fopen(pad, "rb");
  if (!f) return NULL;
  fseek(f, 0, SEEK_END);
  long n = ftell(f);
  fseek(f, 0, SEEK_SET);
  char* buf = malloc((size_t)n + 1);
  if (fread(buf, 1, (size_t)n, f) != (size_t)n) n = 0;
  buf[n] = 0;
  fclose(f);
  if (lengte) *lengte = n;
  return buf;
}

static void schrijf(const char* pad, const char* inhoud, long lengte) {
  FILE* f = fopen(pad, "wb");
  if (!f) {
    perror(pad);
    exit(2);
  }
  fwrite(inhoud, 1, (size_t)lengte, f);
  fclose(f);
}

static int bestaat(const char* pad) { return access(pad, F_OK) == 0; }

typedef void (*WinstAangifte11Fn)(const TZelvoNaarOltraInfo*, uint8_t*, TOltraNaarZelvoInfo*);
struct Aanroep {
  WinstAangifte11Fn winst;
  TZelvoNaarOltraInfo in;
  uint8_t geannuleerd;
  TOltraNaarZelvoInfo uit;
};

static void* vanAnderDraad(void* arg) {
  struct Aanroep* a = (struct Aanroep*)arg;
  a->winst(&a->in, &a->geannuleerd, &a->uit);
  return NULL;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  char basis[] = "/tmp/oltra-host-XXXXXX";
  if (!mkdtemp(basis)) return 2;
  char config[512], data[512], pad[1024], ini[2048];
  snprintf(config, sizeof config, "%s/config", basis);
  snprintf(data, sizeof data, "%s/data", basis);
  mkdir(config, 0700);
  mkdir(data, 0700);
  setenv("ZELVO_CONFIG_DIR", config, 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  snprintf(pad, sizeof pad, "%s/localmachine.ini", config);
  int n = snprintf(ini, sizeof ini, "[SOFTWARE\\Zelvo\\O2011]\n\"Database\"=\"%s/\"\n\"Programma\"=\"%s\"\n", data,
                   basis);
  schrijf(pad, ini, n);

  long lengte = 0;
  char* lijst = lees(argv[1], &lengte);
  if (!lijst) return 2;
  char lijstPad[1024], aangifte[1024], schatting[1024], brief[1024];
  snprintf(lijstPad, sizeof lijstPad, "%s/Klanten11.xml", data);
  snprintf(aangifte, sizeof aangifte, "%s/F123456782V01J11AangifteEnOpgaaf.XML", data);
  snprintf(schatting, sizeof schatting, "%s/F123456782V01J11Schatting.XML", data);
  snprintf(brief, sizeof brief, "%s/U123456782V01J11Brief.rtf", data);
  schrijf(lijstPad, lijst, lengte);
  schrijf(aangifte, "x", 1);
  schrijf(schatting, "x", 1);
  schrijf(brief, "x", 1);

  /* The layout the header promises. */
  CHECK(sizeof(TZelvoNaarOltraInfo) == 524);
  CHECK(offsetof(TZelvoNaarOltraInfo, Klantnaam) == 12);
  CHECK(offsetof(TZelvoNaarOltraInfo, FirmantNaam) == 268);
  CHECK(sizeof(TOltraNaarZelvoInfo) == 8);

  void* lib = dlopen("libZelvoOltra2011.so", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    free(lijst);
    return 1;
  }
  typedef void (*VerwijderFn)(int32_t, int32_t);
  /* POSIX's way to turn the address dlsym gives into a function pointer. */
  WinstAangifte11Fn winst;
  VerwijderFn verwijder;
  *(void**)(&winst) = dlsym(lib, "WinstAangifte11");
  *(void**)(&verwijder) = dlsym(lib, "VerwijderKlantInOltra");
  CHECK(winst != NULL);
  CHECK(verwijder != NULL);
  CHECK(dlsym(lib, "_ZN5zelvo5oltra19LoadListviewFromFileERNS0_13TKlantenLijstERK7QStringi") == NULL);
  if (!winst || !verwijder) {
    free(lijst);
    return 1;
  }

  /* Without a client record the call ends cancelled at once. */
  uint8_t geannuleerd = 0;
  TOltraNaarZelvoInfo uit;
  uit.Eindbedrag = 4242;
  winst(NULL, &geannuleerd, &uit);
  CHECK(geannuleerd == 1);
  CHECK(uit.Eindbedrag == 4242);

  /* A call from a thread that is not the process's main thread ends
   * cancelled at once: an application can only live on the main thread. */
  struct Aanroep a;
  memset(&a, 0, sizeof a);
  a.winst = winst;
  a.in.FiscaalNummer = 123456782;
  a.in.OndernemingVolgnummer = 1;
  a.in.Klantnaam.Lengte = 4;
  memcpy(a.in.Klantnaam.Tekens, "Naam", 4);
  a.uit.Eindbedrag = 99;
  pthread_t draad;
  CHECK(pthread_create(&draad, NULL, vanAnderDraad, &a) == 0);
  pthread_join(draad, NULL);
  CHECK(a.geannuleerd == 1);
  CHECK(a.uit.Eindbedrag == 99);

  /* Numbers of nobody change nothing. */
  verwijder(1, 1);
  long naLengte = 0;
  char* na = lees(lijstPad, &naLengte);
  CHECK(na && naLengte == lengte && memcmp(na, lijst, (size_t)lengte) == 0);
  free(na);

  verwijder(123456782, 1);
  CHECK(!bestaat(aangifte));
  CHECK(!bestaat(schatting));
  CHECK(!bestaat(brief));
  na = lees(lijstPad, NULL);
  CHECK(na && strstr(na, "Bakkerij") == NULL);
  CHECK(na && strstr(na, "<NAAM>Dochter Twee B.V.</NAAM>") != NULL);
  free(na);

  /* The plug-in can be called again after its first call ended. */
  verwijder(555666777, 4);
  na = lees(lijstPad, NULL);
  CHECK(na && strstr(na, "Dochter Twee") == NULL);
  free(na);

  dlclose(lib);
  free(lijst);
  if (fouten == 0) printf("OK\n");
  return fouten == 0 ? 0 : 1;
}
