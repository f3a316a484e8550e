#!/usr/bin/env bash
# Times the import of the generated 60,000-record ADIF file (parse, store and score each contact,
# write the contest file) against the npm package adif-parser-ts only parsing the same bytes
# with node, on this machine in the same run (best of five each,
# wall-clock and CPU time, the CPU of every thread: on a shared machine the CPU time is the
# steadier figure): adif_parser_ts_compare.sh [BUILD_DIR] [RECORDS]
# The package is installed into a temporary folder, removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
records=${2:-60000}
"$root/scripts/build.sh" "$build" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/$build/bin/make_adif" "$records" > "$work/log.adi"
(cd "$work" && npm install --silent --no-audit --no-fund adif-parser-ts >/dev/null)
version=$(node -p "require('$work/node_modules/adif-parser-ts/package.json').version")

cat > "$work/parse.js" <<'JS'
const { AdifParser } = require(process.argv[2] + '/node_modules/adif-parser-ts');
const text = require('fs').readFileSync(process.argv[3], 'latin1');
const runs = 5;
let best = Infinity, bestCpu = Infinity, count = 0;
for (let i = 0; i < runs; ++i) {
  const start = process.hrtime.bigint();
  const cpu = process.cpuUsage();
  count = AdifParser.parseAdi(text).records.length;
  const used = process.cpuUsage(cpu);
  best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e6);
  bestCpu = Math.min(bestCpu, (used.user + used.system) / 1e3);
}
console.log(`${best.toFixed(1)} ms wall, ${bestCpu.toFixed(1)} ms CPU (best of ${runs}, ${count} records)`);
JS
echo "adif-parser-ts $version, parse only:   $(node "$work/parse.js" "$work" "$work/log.adi")"
best=$("$root/$build/bin/tavrin_bench" --benchmark_filter="BM_ImportAdif/records:$records(/|\$)" \
  --benchmark_repetitions=5 --benchmark_format=csv 2>/dev/null |
  awk -F, 'NR > 1 && $1 ~ /records:[0-9]+(\/process_time\/real_time)?"?$/ {
             if (wall == "" || $3 + 0 < wall) wall = $3 + 0; if (cpu == "" || $4 + 0 < cpu) cpu = $4 + 0 }
           END {printf "%.1f ms wall, %.1f ms CPU", wall, cpu}')
echo "tavrin import (parse, score, write): $best (best of 5, $records records)"
