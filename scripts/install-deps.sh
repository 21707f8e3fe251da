#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and test, where missing.
# With --tests also those only the tests use (scripts/test-packages.txt, one a line).
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
          libgl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev sqlite3 libsqlite3-dev xvfb xauth xdotool
          qt6-translations-l10n qt6-pdf-dev libqpdf-dev qpdf pdftk-java poppler-utils libjpeg-dev openbox
          clang libclang-rt-14-dev cups-client
          fonts-urw-base35)  # metric twins of Arial, Courier and Arial Narrow for the RTF preview
if [ "${1:-}" = "--tests" ]; then
  while read -r p; do
    case "$p" in ''|'#'*) ;; *) packages+=("$p") ;; esac
  done < "$(dirname "$0")/test-packages.txt"
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
