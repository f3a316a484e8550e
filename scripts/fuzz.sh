#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz targets only) and runs each one for a short
# while: fuzz.sh [SECONDS]. Crashes and sanitizer reports fail the run.
# fuzz.sh --build-only builds them and stops.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
# Line tables are all the sanitizers' reports need, and build a fifth faster than full debug info.
if [ ! -f "$root/build-fuzz/build.ninja" ]; then
  cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DTAVRIN_FUZZ=ON -DTAVRIN_TESTS=OFF \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
fi
cmake --build "$root/build-fuzz" --target fuzzers
[ "$seconds" = --build-only ] && exit 0
shopt -s nullglob
for fuzzer in "$root"/build-fuzz/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -max_len="$("$root/scripts/fuzz_max_len.sh" "$name")" \
    -print_final_stats=0 "$corpus" "$root/fuzz/seeds/$name" \
    2> "$root/build-fuzz/$name.log" || { tail -n 60 "$root/build-fuzz/$name.log"; exit 1; }
done
