#pragma once
// A test VFS over the system's own: it counts the reads, writes and syncs of
// every file SQLite opens through it and makes the N-th of one kind fail
// (once, or from then on), as SQLite's own fault tests do. Installed as the
// default VFS while a FaultVfs lives.
#include <QString>

namespace zelvo::db::test {

class FaultVfs {
public:
  enum class Op { Read, Write, Sync };
  FaultVfs();
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // The `n`-th operation of the kind from now on fails (1 = the next one);
  // with `persistent` every one after it too. 0 switches faults off.
  void failAt(Op op, int n, bool persistent);
  void clear() { failAt(Op::Read, 0, false); }
  // Operations of the kind since the last failAt (to find how many a task needs).
  int count(Op op) const;
  bool fired() const;

  static QString opName(Op op);
};

}  // namespace zelvo::db::test
