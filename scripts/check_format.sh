#!/usr/bin/env bash
# Fails when a tracked C++ file (.h, .cpp) is not laid out as .clang-format says, naming each
# place. To lay out a file: clang-format-14 -i FILE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format) ||
  { echo "check_format.sh: clang-format (14) is not installed" >&2; exit 1; }
git ls-files -z -- '*.h' '*.cpp' | xargs -0 "$format" --dry-run --Werror
