#!/usr/bin/env bash
# Sets up, builds, then runs the program: with arguments, tavrin-cli with those arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build >&2
exec "$root/build/bin/tavrin-cli" "${@:---help}"
