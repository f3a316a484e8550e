#!/usr/bin/env bash
# Installs the system packages that are missing, for what is asked:
#   setup.sh program   to build and run the program (./run.sh)
#   setup.sh tests     to build and run the tests, fuzzers and benchmarks too (./test.sh)
#   setup.sh package   to build the Debian package (scripts/package.sh)
set -euo pipefail

# The window needs Qt, a font to draw its text with and the icon theme of its tool bar.
program=(g++ cmake ninja-build libcli11-dev qt6-base-dev adwaita-icon-theme fonts-dejavu-core)
case "${1:-}" in
  program) packages=("${program[@]}") ;;
  tests) packages=("${program[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format-14) ;;
  package) packages=("${program[@]}" dpkg-dev) ;;
  *) echo "usage: setup.sh program|tests|package" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >&2
fi
