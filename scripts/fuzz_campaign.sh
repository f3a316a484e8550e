#!/usr/bin/env bash
# A long fuzzing campaign: fuzz_campaign.sh TARGET... (fuzz_qzv or qzv; all targets when none
# are named). Runs each target in turn, niced, for 1,000,000 executions or 30 minutes, whichever
# comes first, from its seeds and a corpus kept in build-fuzz/campaign/TARGET/corpus (outside the
# repository's seeds), and prints runs, executions per second, time and findings per target.
# Findings (crash-*, leak-*, timeout-*, oom-*) are left beside the corpus; a target stops at its
# first one. Runs, time and timeout can be changed with FUZZ_RUNS, FUZZ_SECONDS and FUZZ_TIMEOUT.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${FUZZ_RUNS:-1000000}
seconds=${FUZZ_SECONDS:-1800}
# Niced on a busy machine an input can wait long for the CPU: only a minute counts as a hang.
timeout=${FUZZ_TIMEOUT:-60}
"$root/scripts/fuzz.sh" --build-only >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for fuzzer in "$root"/build-fuzz/bin/fuzz_*; do targets+=("$(basename "$fuzzer")"); done
fi

# How many findings a campaign folder holds.
findings() {
  find "$1" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l
}

summary="$root/build-fuzz/campaign/summary.txt"
mkdir -p "$(dirname "$summary")"
printf '%-22s %10s %8s %7s %s\n' target runs exec/s time findings | tee -a "$summary"
for target in "${targets[@]}"; do
  name=fuzz_${target#fuzz_}
  dir="$root/build-fuzz/campaign/$name"
  mkdir -p "$dir/corpus"
  # A copy of the program, so that a rebuild meanwhile does not replace it under the run.
  cp "$root/build-fuzz/bin/$name" "$dir/$name"
  case $name in
    fuzz_qzv | fuzz_qzv_export) cp "$root/examples/144-trophy.qzv" "$dir/corpus/" ;;
  esac
  before=$(findings "$dir")
  start=$(date +%s)
  nice -n 19 "$dir/$name" -runs="$runs" -max_total_time="$seconds" -timeout="$timeout" \
    -max_len="$("$root/scripts/fuzz_max_len.sh" "$name")" -print_final_stats=1 \
    -artifact_prefix="$dir/" "$dir/corpus" "$root/fuzz/seeds/$name" >"$dir/log.txt" 2>&1 || true
  elapsed=$(($(date +%s) - start))
  after=$(findings "$dir")
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log.txt" | tail -n 1)
  if [ -z "$executed" ]; then # stopped by a finding: the last status line has the count
    executed=$(grep -o '^#[0-9]*' "$dir/log.txt" | tail -n 1 | tr -d '#' || true)
  fi
  executed=${executed:-0}
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log.txt" | tail -n 1)
  speed=${speed:-$((executed / (elapsed > 0 ? elapsed : 1)))}
  printf '%-22s %10s %8s %6ss %s\n' "$name" "$executed" "$speed" \
    "$elapsed" "$((after - before))" | tee -a "$summary"
done
