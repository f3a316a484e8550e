#!/usr/bin/env bash
# Runs the whole test suite under valgrind memcheck, in a build folder of its own without
# sanitizers (build-valgrind): valgrind.sh [ctest options...]. A memory error or a definite leak
# makes the test it shows in fail, and so the run. Each test's valgrind report is kept in
# build-valgrind/Testing/Temporary/MemoryChecker.<test number>.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" build-valgrind -DTAVRIN_SANITIZE=OFF -DTAVRIN_TESTS=ON
ctest --test-dir "$root/build-valgrind" -T memcheck -j "$(nproc)" --output-on-failure \
  --overwrite "MemoryCheckCommand=$(command -v valgrind)" \
  --overwrite "MemoryCheckCommandOptions=--error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite --num-callers=30" \
  --overwrite "MemoryCheckSuppressionFile=$root/scripts/valgrind.supp" "$@"
