/* A profit module for the overview's tests: it writes the amount given in
 * ZELVO_PROEF_WINST (whole euros) as the client's profit into a row of
 * TotWinst and into the taxpayer's total WINST of B_Totalen, in the database
 * file named by ZELVO_PROEF_DB, as a profit module writes its totals into the
 * shared tables, and appends "GetProfit <person> <id>" to the file
 * named by ZELVO_PROEF_LOG. */
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>

#include "zelvo/modules.h"

#define EXPORT __attribute__((visibility("default")))

/* Runs the statement with the amount (?1) and the ID (?2); the number of rows it changed, -1 on failure. */
static int voer_uit(sqlite3* db, const char* sql, long long bedrag, int32_t id) {
  sqlite3_stmt* st = NULL;
  if (sqlite3_prepare_v2(db, sql, -1, &st, NULL) != SQLITE_OK) return -1;
  sqlite3_bind_int64(st, 1, bedrag);
  sqlite3_bind_int(st, 2, id);
  const int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? sqlite3_changes(db) : -1;
}

static void schrijf_winst(int32_t id, long long euros) {
  const char* pad = getenv("ZELVO_PROEF_DB");
  sqlite3* db = NULL;
  if (!pad || sqlite3_open_v2(pad, &db, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, 5000);
  /* Amounts are stored as a whole count of 1/10,000 euro; a client's row is
   * added when it has none yet. */
  const long long bedrag = euros * 10000;
  if (voer_uit(db, "UPDATE TotWinst SET WINST = ?1, COMMERCIELE_WINST = ?1 WHERE ID = ?2", bedrag, id) == 0)
    voer_uit(db, "INSERT INTO TotWinst (ID, WINST, COMMERCIELE_WINST) VALUES (?2, ?1, ?1)", bedrag, id);
  if (voer_uit(db, "UPDATE B_Totalen SET WINST = ?1 WHERE ID = ?2", bedrag, id) == 0)
    voer_uit(db, "INSERT INTO B_Totalen (ID, WINST) VALUES (?2, ?1)", bedrag, id);
  sqlite3_close(db);
}

EXPORT void GetProfit(int32_t person, int32_t id, ZelvoWindowHandle w, ZelvoPosition* p, int32_t* unused) {
  (void)w;
  (void)p;
  const char* bedrag = getenv("ZELVO_PROEF_WINST");
  if (bedrag) schrijf_winst(id, atoll(bedrag));
  const char* log = getenv("ZELVO_PROEF_LOG");
  FILE* f = log ? fopen(log, "a") : NULL;
  if (f) {
    fprintf(f, "GetProfit %d %d\n", person, id);
    fclose(f);
  }
  *unused = 0;
}
