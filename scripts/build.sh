#!/usr/bin/env bash
# Configures and builds one build folder incrementally: build.sh DIR [cmake options...]
# The folder is configured when it is new and whenever options are given, so options
# passed for an existing folder take effect. TAVRIN_TARGET="NAME..." builds only those targets.
# Nothing is printed when there is nothing to build.
set -euo pipefail
dir=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
read -r -a targets <<<"${TAVRIN_TARGET:-all}"
if [ ! -f "$root/$dir/build.ninja" ] || (($#)); then
  cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
# Ninja's lines for an up-to-date build (the check of the source globs, "no work to do") are left out.
cmake --build "$root/$dir" --target "${targets[@]}" |
  { grep -v -e '^\[[0-9]*/[0-9]*\] Re-checking globbed directories\.\.\.$' -e '^ninja: no work to do\.$' || true; }
