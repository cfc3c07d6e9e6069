#!/usr/bin/env bash
# Fuzzes the equation file reader for the given number of seconds (default
# 60, 0 for no limit); further arguments go to libFuzzer (-runs=10000000).
exec "$(dirname "$0")/fuzz.sh" equation_file 8192 "$@"
