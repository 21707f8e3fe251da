/* The profit-return plug-in's two exports for outside callers, and the records
 * that cross with them.
 *
 * The library is "libZelvoOltra2011.so"; a host loads it by name (dlopen) and
 * looks both functions up by their unmangled names (dlsym). They use the
 * platform's C calling convention (on x86-64 Linux the System V ABI); the
 * old register convention does not exist here.
 *
 * Both run modally on the thread of the host's Qt application (a QApplication);
 * a host without any Qt application gets one for the length of the call. A
 * call from another thread, from a host whose application has no widgets, or
 * made while another call is running ends at once, cancelled. No exception
 * ever leaves either function: a failure is shown to the user as "Fout: ..."
 * and the call ends cancelled.
 *
 * The host owns both records; the plug-in reads InfoIn and writes InfoOut only
 * when a return was opened and closed positively.
 */
#ifndef ZELVO_OLTRA2011_H
#define ZELVO_OLTRA2011_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define ZELVO_OLTRA_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define ZELVO_OLTRA_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* A short text: a length byte (0..255) followed by 255 bytes of
 * Windows-1252 characters. The length byte governs: bytes past it are
 * undefined, a zero byte inside counts as a character. */
typedef struct ZelvoShortString {
  uint8_t Lengte;
  char Tekens[255];
} ZelvoShortString;

/* The host's client (524 bytes, no filler). */
typedef struct TZelvoNaarOltraInfo {
  int32_t FiscaalNummer;         /* the client's fiscal number, 1..999999999 */
  int32_t OndernemingVolgnummer; /* the enterprise's sequence number, 1..99 */
  int32_t WinstCategorie;        /* profit category; carried, never read */
  ZelvoShortString Klantnaam;    /* name of the enterprise */
  ZelvoShortString FirmantNaam;  /* name of the partner (firmant) */
} TZelvoNaarOltraInfo;

/* The result (8 bytes). */
typedef struct TOltraNaarZelvoInfo {
  int64_t Eindbedrag; /* final amount of the profit return, in whole euros */
} TOltraNaarZelvoInfo;

ZELVO_OLTRA_STATIC_ASSERT(sizeof(ZelvoShortString) == 256, "ZelvoShortString is 256 bytes");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(ZelvoShortString, Lengte) == 0, "length byte first");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(ZelvoShortString, Tekens) == 1, "characters after the length byte");
ZELVO_OLTRA_STATIC_ASSERT(sizeof(TZelvoNaarOltraInfo) == 524, "TZelvoNaarOltraInfo is 524 bytes");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TZelvoNaarOltraInfo, FiscaalNummer) == 0, "FiscaalNummer at 0");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TZelvoNaarOltraInfo, OndernemingVolgnummer) == 4, "OndernemingVolgnummer at 4");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TZelvoNaarOltraInfo, WinstCategorie) == 8, "WinstCategorie at 8");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TZelvoNaarOltraInfo, Klantnaam) == 12, "Klantnaam at 12");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TZelvoNaarOltraInfo, FirmantNaam) == 268, "FirmantNaam at 268");
ZELVO_OLTRA_STATIC_ASSERT(sizeof(TOltraNaarZelvoInfo) == 8, "TOltraNaarZelvoInfo is 8 bytes");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TOltraNaarZelvoInfo, Eindbedrag) == 0, "Eindbedrag at 0");

/* Finds or creates the host's client in the plug-in's client list, shows its
 * data and then its profit return. `*GebruikerHeeftGeannuleerd` is written 1
 * at once and ends 0 only when the return was opened and closed positively;
 * then `InfoOut->Eindbedrag` holds the return's final amount. A fiscal number
 * outside 1..999999999 or a sequence number outside 1..99 is refused. */
__attribute__((visibility("default"))) void WinstAangifte11(const TZelvoNaarOltraInfo* InfoIn,
                                                            uint8_t* GebruikerHeeftGeannuleerd,
                                                            TOltraNaarZelvoInfo* InfoOut);

/* Deletes the client with these numbers from the client list, together with
 * its return, estimate and letter files, without asking. Numbers that match
 * no client change nothing. */
__attribute__((visibility("default"))) void VerwijderKlantInOltra(int32_t FiscaalNummer,
                                                                  int32_t OndernemingVolgnummer);

#ifdef __cplusplus
}
#endif

#endif /* ZELVO_OLTRA2011_H */
