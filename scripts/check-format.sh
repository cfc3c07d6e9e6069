#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format's style and
# names the files; --fix rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
# Other major versions lay some constructs out differently: they skip (77).
wanted=14
version=$("$format" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [[ $version != "$wanted" ]]; then
  echo "clang-format $wanted is needed to check the format; found ${version:-none}" >&2
  exit 77
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  "$format" -i "${files[@]}"
  exit 0
fi
"$format" --dry-run --Werror "${files[@]}"
