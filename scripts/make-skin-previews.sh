#!/bin/sh
# Draws the preview pictures of the settings window's skin list: the program's own main window,
# with a small household's ledger, in each of the twelve skins, offscreen. The PNGs are committed
# under resources/skins/ and compiled into the program; run this again whenever a skin changes.
#   sh scripts/make-skin-previews.sh [build folder, default build]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tst_skinpreviews
mkdir -p "$root/resources/skins"
KVR_SKIN_PREVIEW_DIR="$root/resources/skins" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$build/tests/tst_skinpreviews"
# The previews are compiled in: build again so that the program shows the new ones.
cmake -S "$root" -B "$build" >/dev/null
echo "previews written to $root/resources/skins"
