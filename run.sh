#!/usr/bin/env bash
# Sets up and builds the programs, then runs one.
#   ./run.sh           opens the window in workspace/, which holds the default working set and
#                      the example contest (made on the first run, kept afterwards); without a
#                      display, runs the main job there instead: the example exported as .LOG,
#                      .PRN, .ADI and .EDI
#   ./run.sh ARGS...   runs tavrin-cli ARGS... in the current directory
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" program
# Only the programs are built; the tests come with ./test.sh.
TAVRIN_TARGET="tavrin-cli tavrin" "$root/scripts/build.sh" build >&2
cli="$root/build/bin/tavrin-cli"
if (($#)); then
  exec "$cli" "$@"
fi

workspace="$root/workspace"
if [ ! -d "$workspace" ]; then
  mkdir -p "$workspace.new"
  "$cli" -C "$workspace.new" init >/dev/null
  cp "$root/examples/144-trophy.qzv" "$workspace.new/"
  mv "$workspace.new" "$workspace"
fi
cd "$workspace"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/bin/tavrin"
fi
echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window;" \
  "exporting the example in $workspace instead" >&2
for kind in log prn adi edi; do
  "$cli" export "$kind" 144-trophy.qzv "144-trophy.${kind^^}"
done
