#!/usr/bin/env bash
# Builds what changed (warnings as errors) and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# KVR_TEST_PLATFORM=xcb runs the window tests on a real X server (Xvfb) instead of offscreen.
platform=${KVR_TEST_PLATFORM:-offscreen}
KVR_CMAKE_ARGS="-DKVR_WERROR=ON -DKVR_TEST_PLATFORM=$platform ${KVR_CMAKE_ARGS:-}" "$top/scripts/build.sh" --tests
cd "$top/build"
if [ "$platform" = xcb ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel "$(nproc)" "$@"
fi
ctest --output-on-failure --parallel "$(nproc)" "$@"
