#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the main program, or
# with --oltra the profit-tax plug-in's own program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
# The first start of a user records a database folder (and for the main
# program its alias); later starts leave them alone.
if [ "${1:-}" = "--oltra" ]; then
  shift
  exec build/release/bin/ZelvoOltra2011 --eerste-installatie "$@"
fi
exec build/release/bin/ZelvoIB2011 --eerste-installatie "$@"
