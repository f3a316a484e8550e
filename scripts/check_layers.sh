#!/usr/bin/env bash
# Fails when a source file includes a layer above its own, or when the core includes Qt.
# Each layer may include itself and the layers listed for it:
#   base <- config, geo <- mults <- log <- exchange <- session <- cli, ui <- app
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

declare -A allowed=(
  [base]="base"
  [config]="base config"
  [geo]="base geo"
  [mults]="base config geo mults"
  [log]="base config geo mults log"
  [exchange]="base config geo mults log exchange"
  [session]="base config geo mults log exchange session"
  [cli]="base config geo mults log exchange session cli"
  [ui]="base config geo mults log exchange session ui"
  [app]="base config geo mults log exchange session ui app"
)
core="base config geo mults log exchange session"

status=0
while IFS= read -r file; do
  layer=${file#src/}
  layer=${layer%%/*}
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$file: folder src/$layer is not a known layer" >&2
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$file:$line: $layer includes $target/, a layer above it or beside it" >&2
      status=1
    fi
  done < <(grep -no '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]*/' "$root/$file" |
           sed -E 's/^([0-9]+):.*"([a-z_]+)\/$/\1:\2/')
  if [[ " $core " == *" $layer "* ]] && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$root/$file" >&2; then
    echo "$file: the core never includes Qt" >&2
    status=1
  fi
done < <(cd "$root" && git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp')
exit $status
