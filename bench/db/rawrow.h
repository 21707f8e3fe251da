#pragma once
// The raw lower bound's reading of one row: every column by SQLite's own
// calls, summed so that nothing is optimised away.
#include <sqlite3.h>

#include <QtGlobal>

namespace zelvo::bench {

inline qint64 readRawRow(sqlite3_stmt* s) {
  qint64 sum = 0;
  const int n = sqlite3_column_count(s);
  for (int k = 0; k < n; ++k) {
    switch (sqlite3_column_type(s, k)) {
      case SQLITE_INTEGER: sum += sqlite3_column_int64(s, k); break;
      case SQLITE_FLOAT: sum += static_cast<qint64>(sqlite3_column_double(s, k)); break;
      case SQLITE_TEXT: sum += sqlite3_column_bytes(s, k) + *sqlite3_column_text(s, k); break;
      default: break;
    }
  }
  return sum;
}

}  // namespace zelvo::bench
