#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the layer and format checks, a normal build,
# then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run
# of every fuzzer. Compiler warnings fail the builds here (TAVRIN_WERROR).
#   ./test.sh           the whole suite, as CI runs it
#   ./test.sh --quick   the checks and the normal build's unit and window tests only (labels
#                       "unit" and "ui"): no fuzz replays, sanitizer build or fuzzing
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: test.sh [--quick]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" tests
jobs=$(nproc)

"$root/scripts/check_layers.sh"
"$root/scripts/check_format.sh"

"$root/scripts/build.sh" build -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON
if $quick; then
  ctest --test-dir "$root/build" --output-on-failure -j "$jobs" -L 'unit|ui'
  exit 0
fi
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

# -O1 with line tables only: what the sanitizers need for their reports, built in half the time.
"$root/scripts/build.sh" build-asan -DTAVRIN_SANITIZE=ON -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

"$root/scripts/fuzz.sh"
