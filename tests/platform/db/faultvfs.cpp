/*
 * Wraps SQLite's default VFS and makes a chosen read, write or sync fail with an I/O error. The
 * constructor finds the present default, fills g_vfs with forwarders to it and registers that as
 * the new default; the destructor puts the old one back. Files opened in between are File objects
 * whose xRead, xWrite and xSync first ask shouldFail, then pass the call to the real file. The
 * forwarders are plain C callbacks, so the plan, the counts and the base VFS sit in the global g,
 * which failAt sets and count and fired read.
 */
#include "tests/platform/db/faultvfs.h"

#include <sqlite3.h>

#include <array>
#include <cstring>

namespace zelvo::db::test {

namespace {

struct State {
  sqlite3_vfs* base = nullptr;
  FaultVfs::Op op = FaultVfs::Op::Read;
  int failAt = 0;  // 0: no faults
  bool persistent = false;
  bool fired = false;
  // Indexed by the numeric value of Op (Read 0, Write 1, Sync 2), so a new Op needs a larger array
  // here.
  std::array<int, 3> counts{};
};
State g;

struct File {
  sqlite3_file base;  // must be first: SQLite sees this
  // Separately allocated object of the base VFS, owned by this wrapper: xOpen allocates it and
  // xClose frees it.
  sqlite3_file* real;
};

// Counts the operation before looking at the plan, so count() also works with faults off and
// includes the operations made to fail. Counting starts at 1: with failAt(Op::Write, 3, false)
// writes 1 and 2 pass, 3 fails and 4 passes; with persistent set, 4 and later fail too.
bool shouldFail(FaultVfs::Op op) {
  const int n = ++g.counts[static_cast<int>(op)];
  if (g.failAt == 0 || op != g.op) return false;
  if (n == g.failAt || (g.persistent && n > g.failAt)) {
    g.fired = true;
    return true;
  }
  return false;
}

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int xClose(sqlite3_file* f) {
  sqlite3_file* r = real(f);
  // The base file is closed first, as it still uses the memory freed on the next line. The File
  // itself is SQLite's memory and is not freed here.
  const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
  sqlite3_free(r);
  return rc;
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  if (shouldFail(FaultVfs::Op::Read)) return SQLITE_IOERR_READ;
  return real(f)->pMethods->xRead(real(f), buf, n, off);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  // The fault returns before the base is called, so a failed write leaves the file's contents as
  // they were rather than partly written.
  if (shouldFail(FaultVfs::Op::Write)) return SQLITE_IOERR_WRITE;
  return real(f)->pMethods->xWrite(real(f), buf, n, off);
}
// Truncation, size, locking and the other calls below are forwarded uncounted, so an injected
// fault cannot land on them.
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) {
  if (shouldFail(FaultVfs::Op::Sync)) return SQLITE_IOERR_FSYNC;
  return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); }
int xUnlock(sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

sqlite3_io_methods makeMethods() {
  sqlite3_io_methods m{};
  // Version 1 has no shared-memory or memory-mapping methods. SQLite therefore reads pages through
  // xRead, where they are counted, and not through a mapping.
  m.iVersion = 1;
  m.xClose = xClose;
  m.xRead = xRead;
  m.xWrite = xWrite;
  m.xTruncate = xTruncate;
  m.xSync = xSync;
  m.xFileSize = xFileSize;
  m.xLock = xLock;
  m.xUnlock = xUnlock;
  m.xCheckReservedLock = xCheckReservedLock;
  m.xFileControl = xFileControl;
  m.xSectorSize = xSectorSize;
  m.xDeviceCharacteristics = xDeviceCharacteristics;
  return m;
}
const sqlite3_io_methods g_methods = makeMethods();

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose after a failed open if pMethods is set. It stays null until the base open
  // has succeeded, so the failure paths below must release everything themselves.
  file->base.pMethods = nullptr;
  file->real = static_cast<sqlite3_file*>(sqlite3_malloc(g.base->szOsFile));
  if (!file->real) return SQLITE_NOMEM;
  // Zeroed so that pMethods reads as null if the base fails before setting it; the check after a
  // failed open depends on that.
  std::memset(file->real, 0, static_cast<std::size_t>(g.base->szOsFile));
  const int rc = g.base->xOpen(g.base, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    if (file->real->pMethods) file->real->pMethods->xClose(file->real);
    sqlite3_free(file->real);
    file->real = nullptr;
    return rc;
  }
  file->base.pMethods = &g_methods;
  return SQLITE_OK;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return g.base->xDelete(g.base, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return g.base->xAccess(g.base, name, flags, out); }
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g.base->xFullPathname(g.base, name, n, out); }
void* xDlOpen(sqlite3_vfs*, const char* name) { return g.base->xDlOpen(g.base, name); }
void xDlError(sqlite3_vfs*, int n, char* msg) { g.base->xDlError(g.base, n, msg); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return g.base->xDlSym(g.base, h, sym); }
void xDlClose(sqlite3_vfs*, void* h) { g.base->xDlClose(g.base, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return g.base->xRandomness(g.base, n, out); }
int xSleep(sqlite3_vfs*, int us) { return g.base->xSleep(g.base, us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return g.base->xCurrentTime(g.base, t); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return g.base->xGetLastError ? g.base->xGetLastError(g.base, n, out) : 0; }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return g.base->xCurrentTimeInt64(g.base, t); }

sqlite3_vfs g_vfs = {};

}  // namespace

FaultVfs::FaultVfs() {
  // The state is global, so only one FaultVfs may live at a time: a second would find g_vfs as the
  // default and take it for its own base.
  g = State{};
  g.base = sqlite3_vfs_find(nullptr);
  g_vfs = sqlite3_vfs{};
  // Version 2 is the first with xCurrentTimeInt64, which SQLite then uses in preference to
  // xCurrentTime.
  g_vfs.iVersion = 2;
  g_vfs.szOsFile = static_cast<int>(sizeof(File));
  g_vfs.mxPathname = g.base->mxPathname;
  g_vfs.zName = "zelvo-fault";
  g_vfs.xOpen = xOpen;
  g_vfs.xDelete = xDelete;
  g_vfs.xAccess = xAccess;
  g_vfs.xFullPathname = xFullPathname;
  g_vfs.xDlOpen = xDlOpen;
  g_vfs.xDlError = xDlError;
  g_vfs.xDlSym = xDlSym;
  g_vfs.xDlClose = xDlClose;
  g_vfs.xRandomness = xRandomness;
  g_vfs.xSleep = xSleep;
  g_vfs.xCurrentTime = xCurrentTime;
  g_vfs.xGetLastError = xGetLastError;
  g_vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
  sqlite3_vfs_register(&g_vfs, 1);
}

FaultVfs::~FaultVfs() {
  sqlite3_vfs_unregister(&g_vfs);
  // Registering a VFS again with 1 makes it the default; unregistering g_vfs alone would not
  // promise that this one takes its place.
  sqlite3_vfs_register(g.base, 1);
}

// Restarts the counts of all three kinds and clears fired, whatever op is given. clear() comes
// through here too, so read count() and fired() before calling it.
void FaultVfs::failAt(Op op, int n, bool persistent) {
  g.op = op;
  g.failAt = n;
  g.persistent = persistent;
  g.fired = false;
  g.counts = {};
}

int FaultVfs::count(Op op) const { return g.counts[static_cast<int>(op)]; }

bool FaultVfs::fired() const { return g.fired; }

QString FaultVfs::opName(Op op) {
  switch (op) {
    case Op::Read: return QStringLiteral("read");
    case Op::Write: return QStringLiteral("write");
    case Op::Sync: return QStringLiteral("sync");
  }
  return {};
}

}  // namespace zelvo::db::test
