#!/usr/bin/env bash
# Fuzzes the equation compiler and evaluator for the given number of seconds
# (default 60, 0 for no limit); further arguments go to libFuzzer. 2048
# bytes reach the token limit of a slot.
exec "$(dirname "$0")/fuzz.sh" equation 2048 "$@"
