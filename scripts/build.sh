#!/usr/bin/env bash
# Installs what is missing, then configures and builds incrementally into build/.
# Usage: scripts/build.sh [--tests]   (--tests also installs what the test suite needs)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lists=(packages.txt)
[ "${1:-}" = "--tests" ] && lists+=(test-packages.txt)
"$top/scripts/install-deps.sh" "${lists[@]}"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KVR_CMAKE_ARGS:-}
cmake --build "$top/build" --parallel
