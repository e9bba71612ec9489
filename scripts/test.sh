#!/usr/bin/env bash
# Builds what changed (warnings as errors) and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
KVR_CMAKE_ARGS="-DKVR_WERROR=ON ${KVR_CMAKE_ARGS:-}" "$top/scripts/build.sh" --tests
cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
