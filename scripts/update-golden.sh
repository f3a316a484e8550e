#!/usr/bin/env bash
# The one way to rewrite the golden files (the expected exports beside the tests that read
# them): builds the exchange tests and runs those named "*Golden*" with TAVRIN_UPDATE_GOLDEN=1,
# so they write what they made instead of comparing it. Review every change (git diff) column
# by column before committing it. Refuses to run under CI, where it would hide a fault.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${CI:-}" ] && [ "$CI" != false ]; then
  echo "update-golden.sh: CI is set; golden files are rewritten by hand only, never under CI" >&2
  exit 1
fi
TAVRIN_TARGET=tests_exchange "$root/scripts/build.sh" build -DTAVRIN_TESTS=ON
TAVRIN_UPDATE_GOLDEN=1 "$root/build/bin/tests_exchange" --gtest_filter='*Golden*' --gtest_brief=1
git -C "$root" status --short -- tests
