#!/usr/bin/env bash
# `init` from a copy of the program alone, far from the source tree, writes the working set
# byte for byte: init_from_moved_program.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/work"
cp "$program" "$scratch/bin/"
cd "$scratch/work"
"$scratch/bin/$(basename "$program")" init >/dev/null
for name in Contest.ini cty.dat cty.SYN district.CTL district.SYN template.427; do
  cmp "$data/$name" "$name"
done
