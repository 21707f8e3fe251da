#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the main program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
# The first start of a user records a database folder and its alias; later starts leave them alone.
exec build/release/bin/ZelvoIB2011 --eerste-installatie "$@"
