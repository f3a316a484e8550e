#!/usr/bin/env bash
# Sets up and builds, then runs the program.
#   ./run.sh           the main job: in a fresh workspace/ folder with the default working set
#                      and the example contest, exports the example as .LOG, .PRN and .ADI
#   ./run.sh ARGS...   runs tavrin-cli ARGS... in the current directory
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" program
# Only the program is built; the tests come with ./test.sh.
TAVRIN_TARGET=tavrin-cli "$root/scripts/build.sh" build >&2
cli="$root/build/bin/tavrin-cli"
if (($#)); then
  exec "$cli" "$@"
fi

workspace="$root/workspace"
rm -rf "$workspace"
mkdir -p "$workspace"
cd "$workspace"
"$cli" init
cp "$root/examples/144-trophy.qzv" .
for kind in log prn adi; do
  out="144-trophy.${kind^^}"
  "$cli" export "$kind" 144-trophy.qzv "$out"
  echo "exported $workspace/$out"
done
