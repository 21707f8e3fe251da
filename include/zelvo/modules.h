/* The interface between the main program and its outside module libraries.
 *
 * This is the only header a module library needs. A library is a shared object
 * "<module folder>/<Name>.so"; the program loads it by its absolute path, looks
 * up one procedure by its exported, unmangled name, calls it once and releases
 * the library again.
 *
 * Every procedure:
 *  - is noexcept from the host's view: nothing may be thrown across this
 *    boundary (a C++ library catches everything inside its procedure);
 *  - runs modally in the host's process and the host's Qt application, on the
 *    host's main thread: it shows its windows, writes its data to the shared
 *    tables and returns when the user has closed them;
 *  - must not keep any pointer it was handed after it returns.
 *
 * Person: 1 taxpayer, 2 partner. ID: the client's record ID.
 */
#ifndef ZELVO_MODULES_H
#define ZELVO_MODULES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define ZELVO_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define ZELVO_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* An amount: a signed count of 1/10,000 euro. */
typedef int64_t ZelvoCurrency;

/* The program's main window, opaque to libraries. */
typedef struct ZelvoWindow* ZelvoWindowHandle;

/* A window position. */
typedef struct ZelvoPosition {
  int32_t Left;
  int32_t Top;
} ZelvoPosition;

/* A window's bounds. */
typedef struct ZelvoBounds {
  int32_t Left;
  int32_t Top;
  int32_t Right;
  int32_t Bottom;
} ZelvoBounds;

/* The calculation's result record: 296 Currency slots, slot k at byte 8 x k.
 * Six small text cells (4 bytes, a zero-terminated text of at most three
 * characters) and 23 page flags (one byte each, 0 or 1) lie inside slots that
 * hold no amount. */
#define ZELVO_TALLES_SLOTS 296
#define ZELVO_TALLES_SIZE 2368
#define ZELVO_TALLES_TEXT_CELL 4
/* The taxpayer's three text cells from here, the partner's from the next. */
#define ZELVO_TALLES_TEXT_TAXPAYER 576
#define ZELVO_TALLES_TEXT_PARTNER 1208
/* Within a person's cells: 0 "NL belastingplichtig beschouwd",
 * 1 "BE/SU/Ned. Antillen", 2 "Duitsland". */
#define ZELVO_TALLES_PAGE_FLAGS 2160
#define ZELVO_TALLES_PAGE_FLAG_COUNT 23

typedef union ZelvoTAlles {
  ZelvoCurrency Slot[ZELVO_TALLES_SLOTS];
  unsigned char Bytes[ZELVO_TALLES_SIZE];
} ZelvoTAlles;

ZELVO_STATIC_ASSERT(sizeof(ZelvoCurrency) == 8, "Currency is 8 bytes");
ZELVO_STATIC_ASSERT(sizeof(ZelvoTAlles) == ZELVO_TALLES_SIZE, "TAlles is 2,368 bytes");
ZELVO_STATIC_ASSERT(offsetof(ZelvoTAlles, Slot) == 0 && offsetof(ZelvoTAlles, Bytes) == 0, "slot 0 at byte 0");
ZELVO_STATIC_ASSERT(ZELVO_TALLES_TEXT_TAXPAYER / 8 == 72 &&
                        (ZELVO_TALLES_TEXT_TAXPAYER + 3 * ZELVO_TALLES_TEXT_CELL - 1) / 8 == 73,
                    "the taxpayer's text cells lie in slots 72 and 73");
ZELVO_STATIC_ASSERT(ZELVO_TALLES_TEXT_PARTNER / 8 == 151 &&
                        (ZELVO_TALLES_TEXT_PARTNER + 3 * ZELVO_TALLES_TEXT_CELL - 1) / 8 == 152,
                    "the partner's text cells lie in slots 151 and 152");
ZELVO_STATIC_ASSERT(ZELVO_TALLES_PAGE_FLAGS / 8 == 270 &&
                        (ZELVO_TALLES_PAGE_FLAGS + ZELVO_TALLES_PAGE_FLAG_COUNT - 1) / 8 == 272,
                    "the page flags lie in slots 270 to 272");
ZELVO_STATIC_ASSERT(sizeof(ZelvoPosition) == 8 && sizeof(ZelvoBounds) == 16, "plain 32-bit fields");

/* The procedure kinds, one per way the program calls a library. */

/* A screen module: person, ID, window, the main window's position, an integer
 * the program does not read afterwards. */
typedef void (*ZelvoModuleProc)(int32_t person, int32_t id, ZelvoWindowHandle window, ZelvoPosition* position,
                                int32_t* unused);

/* A screen module that also gets the calculation's result. */
typedef void (*ZelvoModuleWithAllesProc)(int32_t person, int32_t id, ZelvoWindowHandle window,
                                         ZelvoPosition* position, ZelvoTAlles* alles, int32_t* unused);

/* The extension-scheme module: person, ID, window, the main window's bounds. */
typedef void (*ZelvoModuleExtensionProc)(int32_t person, int32_t id, ZelvoWindowHandle window, ZelvoBounds* bounds);

/* The calendar: the main window's bounds. */
typedef void (*ZelvoCalendarProc)(ZelvoBounds* bounds);

/* The client finder: always 1, window, the page to show afterwards (in/out).
 * Returns the chosen client's ID, or -1 for none. */
typedef int32_t (*ZelvoFinderProc)(int32_t one, ZelvoWindowHandle window, int32_t* page);

/* A report: print 0 shows it first, 1 prints it at once. */
typedef void (*ZelvoReportProc)(int32_t person, int32_t id, ZelvoWindowHandle window, ZelvoTAlles* alles,
                                uint8_t print);

/* A report without the calculation's result. */
typedef void (*ZelvoReportWithoutAllesProc)(int32_t person, int32_t id, ZelvoWindowHandle window, uint8_t print);

/* A letter or other report of a kind named by a zero-terminated UTF-8 text. */
typedef void (*ZelvoReportKindProc)(int32_t person, int32_t id, ZelvoWindowHandle window, ZelvoTAlles* alles,
                                    uint8_t print, const char* kind);

#ifdef __cplusplus
}
#endif

#endif /* ZELVO_MODULES_H */
