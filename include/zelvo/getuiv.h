/* The income-tax program's one export for outside callers (a module library
 * loaded into the program's process): the income-provision expenses screen.
 *
 * Calling convention: the platform's C convention (on x86-64 Linux the System V
 * ABI; the rectangle is passed by value as C passes a struct of four ints).
 * The symbol is not mangled; look it up by name with dlsym.
 */
#ifndef ZELVO_GETUIV_H
#define ZELVO_GETUIV_H

#ifdef __cplusplus
extern "C" {
#endif

/* A bounds rectangle; the screen takes its left and top. */
typedef struct ZelvoUivRect {
  int left;
  int top;
  int right;
  int bottom;
} ZelvoUivRect;

/* Shows the screen modally for the client (`clientId`, the ID of its client
 * record) and person (1 the taxpayer, 2 the partner). The window whose native
 * handle is `windowHandle` (0: none) is shown restored when the screen closes.
 * On return `*result` holds the person shown at closing (the user may have
 * switched), or 0 when the screen could not be shown.
 *
 * Needs the program's running Qt application (called on its thread) and the
 * tax year's open database. Returns 1 when the screen was shown, 0 otherwise
 * (no application, another thread, no open database, a person other than 1
 * or 2, no client record with that ID, a failure); no exception ever leaves
 * it. */
__attribute__((visibility("default"))) int GetUiv(int person, int clientId, int windowHandle, ZelvoUivRect bounds,
                                                  int* result);

#ifdef __cplusplus
}
#endif

#endif /* ZELVO_GETUIV_H */
