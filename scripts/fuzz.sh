#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a short while:
# fuzz.sh [SECONDS]. Crashes and sanitizer reports fail the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
"$root/scripts/build.sh" build-fuzz -DTAVRIN_FUZZ=ON -DTAVRIN_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
shopt -s nullglob
for fuzzer in "$root"/build-fuzz/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=("$root/fuzz/seeds/$name")
  [ -d "${seeds[0]}" ] || seeds=()
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -max_len=8192 -print_final_stats=0 "$corpus" "${seeds[@]}" \
    2> "$root/build-fuzz/$name.log" || { tail -n 60 "$root/build-fuzz/$name.log"; exit 1; }
done
