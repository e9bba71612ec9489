#!/usr/bin/env bash
# Builds what changed (warnings as errors) and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# KVR_TEST_PLATFORM=xcb runs the window tests on a real X server (Xvfb) instead of offscreen.
platform=${KVR_TEST_PLATFORM:-offscreen}
KVR_CMAKE_ARGS="-DKVR_WERROR=ON -DKVR_TEST_PLATFORM=$platform ${KVR_CMAKE_ARGS:-}" "$top/scripts/build.sh" --tests
cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
