#!/usr/bin/env bash
# Fails when a source file includes a layer above its own, or when the core includes Qt.
# Each layer may include itself and the layers listed for it:
#   base <- config, geo <- mults <- log <- exchange <- session <- cli, ui <- app
# A layer's header counts in either form, "layer/..." or <layer/...>; a path going up ("../")
# is refused outright, since it reaches any folder while naming none.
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
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'

status=0
while IFS= read -r file; do
  layer=${file#src/}
  layer=${layer%%/*}
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$file: folder src/$layer is not a known layer" >&2
    status=1
    continue
  fi
  while IFS=: read -r line text; do
    [[ $text =~ $include_line ]] || continue
    form=${BASH_REMATCH[1]}
    path=${BASH_REMATCH[2]}
    if [[ $path =~ (^|/)\.\.(/|$) ]]; then
      echo "$file:$line: $layer includes $path, a path going up; name the layer instead" >&2
      status=1
      continue
    fi
    [[ $path == */* ]] || continue
    target=${path%%/*}
    # <sys/...>, <CLI/...> and the like are other libraries' headers, not a layer's.
    [[ $form == '<' && -z "${allowed[$target]+set}" ]] && continue
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$file:$line: $layer includes $target/, a layer above it or beside it" >&2
      status=1
    fi
  done < <(grep -nE "$include_line" "$root/$file" || true)
  if [[ " $core " == *" $layer "* ]] && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$root/$file" >&2; then
    echo "$file: the core never includes Qt" >&2
    status=1
  fi
done < <(cd "$root" && git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp')
exit $status
