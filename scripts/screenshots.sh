#!/usr/bin/env bash
# Takes the README's pictures of the window: the main window with the example contest open,
# the entry details dialog, a contact being edited, the entry check report and the locator calculator, drawn offscreen with the installed fonts.
#   scripts/screenshots.sh [DIR]   (default docs/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshots}")
"$root/scripts/build.sh" build >&2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$root/build/bin/tavrin-cli" init >/dev/null
cp "$root/examples/144-trophy.qzv" .
QT_QPA_PLATFORM=offscreen "$root/build/bin/tavrin-screenshots" "$out" 144-trophy.qzv
