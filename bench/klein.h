#pragma once
// The test build runs every benchmark program once (CTest "bench.*") with
// ZELVO_BENCH_KLEIN set: databases are then small and fixed iteration counts
// one or two, so that the run only shows that the program still works. No
// figure of such a run counts.
#include <algorithm>
#include <cstdlib>

namespace zelvo::bench {

inline bool klein() { return std::getenv("ZELVO_BENCH_KLEIN") != nullptr; }
// A number of clients (or rows) to fill.
inline int grootte(int n) { return klein() ? std::min(n, 300) : n; }
// A fixed number of iterations.
inline int iteraties(int n) { return klein() ? std::min(n, 2) : n; }

}  // namespace zelvo::bench
