#!/usr/bin/env bash
# Builds Curvella and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/src/curvella "$@"
