// Another workstation in the middle of a save: takes the database's write lock
// with a change it has not committed, says "ready", and holds the lock until
// its standard input closes; then it rolls back.
//   zelvo_write_holder <database file>
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 1;
  if (sqlite3_exec(db, "BEGIN IMMEDIATE; UPDATE Belplichtige SET WOONPLAATS = 'Elders'", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}
