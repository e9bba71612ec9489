#!/usr/bin/env bash
# Builds what changed and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
exec "$top/build/src/kelvaro" "$@"
