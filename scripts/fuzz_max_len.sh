#!/usr/bin/env bash
# The longest input a fuzz target is given: fuzz_max_len.sh TARGET. Contest files are read in
# blocks, and need room for many of them.
case $1 in
  fuzz_qzv | fuzz_qzv_export) echo 131072 ;;
  *) echo 8192 ;;
esac
