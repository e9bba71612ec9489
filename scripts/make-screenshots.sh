#!/bin/sh
# Takes a picture of every window of the program over a small Persian household, offscreen, into
# docs/screenshots/ (the household lives in a temporary data folder; your own data is never
# touched). Run it after changing a window and look at the pictures before committing them.
#   sh scripts/make-screenshots.sh [build folder, default build]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target kvr-screenshots
mkdir -p "$root/docs/screenshots"
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$build/tools/screenshots/kvr-screenshots" "$root/docs/screenshots"
echo "screenshots written to $root/docs/screenshots"
