#!/usr/bin/env bash
# Builds the Debian package of the program (what `cmake --install` installs, under /usr) in
# build-package/ and prints its path. Install it with: sudo dpkg -i build-package/tavrin_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" package
"$root/scripts/build.sh" build-package -DCMAKE_BUILD_TYPE=Release -DTAVRIN_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >&2
(cd "$root/build-package" && cpack -G DEB >&2)
ls "$root"/build-package/tavrin_*.deb
