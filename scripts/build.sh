#!/usr/bin/env bash
# Configures and builds one build folder incrementally: build.sh DIR [cmake options...]
# The folder is configured when it is new and whenever options are given, so options
# passed for an existing folder take effect. TAVRIN_TARGET=NAME builds only that target.
# Nothing is printed when there is nothing to build.
set -euo pipefail
dir=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
target=${TAVRIN_TARGET:-all}
if [ ! -f "$root/$dir/build.ninja" ] || (($#)); then
  cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
if ! ninja -C "$root/$dir" -n "$target" | grep -q '^ninja: no work to do'; then
  cmake --build "$root/$dir" --target "$target"
fi
