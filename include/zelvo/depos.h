/* The two filing libraries of the profit-return plug-in and the records that
 * cross with them.
 *
 * "ZelvoDepos.so" files corporate-tax returns, "Schatting.so" requests for a
 * provisional assessment. The plug-in loads them by absolute path from the
 * module folder (never through the loader's search order) and calls, in this
 * order: Get once (the library shows its own windows during that call and
 * sets the number of results), Result for each index below that number, and
 * Free once; then it unloads the library. The procedures use the platform's
 * C calling convention (on x86-64 Linux the System V ABI); the old register
 * convention does not exist here.
 *
 * The plug-in owns the request and both arrays in it; the library only reads
 * them. A Result call fills the record the plug-in hands it.
 */
#ifndef ZELVO_DEPOS_H
#define ZELVO_DEPOS_H

#include <stddef.h>
#include <stdint.h>

#include "zelvo/oltra2011.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The request (280 bytes on x86-64). The two arrays point at element 0 or are
 * null when empty; each has a header of 8 bytes before element 0: a 32-bit
 * reference count 8 bytes before it and the 32-bit element count 4 bytes
 * before it (read it with ZelvoDeposAantal). */
typedef struct TOltraNaarDeposInfo {
  int32_t Status;               /* the client's current status code */
  uint16_t Belastingjaar;       /* 2011 for returns, 2012 for provisional-assessment requests */
  ZelvoShortString Klantnaam;   /* the client's name */
  uint8_t Vulling[2];           /* unused */
  ZelvoShortString* FiscNummers; /* fiscal numbers, nine digits with leading zeros */
  int32_t* VolgNummers;          /* sequence numbers, same order and length */
} TOltraNaarDeposInfo;

/* One result (776 bytes), filled by the library. */
typedef struct TDeposNaarOltraResultaat {
  int32_t Status;                 /* the new status code */
  uint16_t Belastingjaar;         /* the year of the result (2012 on the request road) */
  ZelvoShortString FiscaalNummer; /* decimal digits */
  ZelvoShortString NaarBD;        /* date-time sent to the revenue service, as display text; empty: unchanged */
  ZelvoShortString VanBD;         /* date-time of the revenue service's answer; empty: unchanged */
  uint8_t Vulling[2];             /* unused */
} TDeposNaarOltraResultaat;

ZELVO_OLTRA_STATIC_ASSERT(sizeof(void*) != 8 || sizeof(TOltraNaarDeposInfo) == 280, "TOltraNaarDeposInfo is 280 bytes");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TOltraNaarDeposInfo, Status) == 0, "Status at 0");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TOltraNaarDeposInfo, Belastingjaar) == 4, "Belastingjaar at 4");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TOltraNaarDeposInfo, Klantnaam) == 6, "Klantnaam at 6");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TOltraNaarDeposInfo, Vulling) == 262, "filler at 262");
ZELVO_OLTRA_STATIC_ASSERT(sizeof(void*) != 8 || offsetof(TOltraNaarDeposInfo, FiscNummers) == 264, "FiscNummers at 264");
ZELVO_OLTRA_STATIC_ASSERT(sizeof(void*) != 8 || offsetof(TOltraNaarDeposInfo, VolgNummers) == 272, "VolgNummers at 272");
ZELVO_OLTRA_STATIC_ASSERT(sizeof(TDeposNaarOltraResultaat) == 776, "TDeposNaarOltraResultaat is 776 bytes");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TDeposNaarOltraResultaat, Status) == 0, "Status at 0");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TDeposNaarOltraResultaat, Belastingjaar) == 4, "Belastingjaar at 4");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TDeposNaarOltraResultaat, FiscaalNummer) == 6, "FiscaalNummer at 6");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TDeposNaarOltraResultaat, NaarBD) == 262, "NaarBD at 262");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TDeposNaarOltraResultaat, VanBD) == 518, "VanBD at 518");
ZELVO_OLTRA_STATIC_ASSERT(offsetof(TDeposNaarOltraResultaat, Vulling) == 774, "filler at 774");

/* The element count of one of the request's arrays (0 for a null array). */
static inline int32_t ZelvoDeposAantal(const void* array) {
  int32_t n = 0;
  if (array) {
    const unsigned char* p = (const unsigned char*)array - 4;
    n = (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24));
  }
  return n;
}

/* "GetZelvoDeposVPB" / "GetSchattingVPB": runs the library's own windows and
 * sets *Aantal to the number of results. */
typedef void (*ZelvoDeposGetProc)(TOltraNaarDeposInfo* Info, int32_t* Aantal);
/* "GetZelvoDeposVPBResult" / "GetSchattingVPBResult": fills result Index
 * (from 0); returns 1 when it did, 0 otherwise. */
typedef uint8_t (*ZelvoDeposResultProc)(int32_t Index, TDeposNaarOltraResultaat* Resultaat);
/* "FreeZelvoDeposVPBResults" / "FreeSchattingVPBResults": releases the results. */
typedef void (*ZelvoDeposFreeProc)(void);

#ifdef __cplusplus
}
#endif

#endif
