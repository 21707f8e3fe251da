#!/usr/bin/env bash
# Installs what is missing, builds the suite with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)"
cd build/debug
ctest --output-on-failure -j"$(nproc)" --timeout 300
