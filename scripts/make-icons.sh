#!/bin/sh
# Draws the PNG sizes of the application icon from its SVG; the PNGs are committed under
# packaging/icons/<size>/ and installed into the hicolor theme beside the SVG, for menus and
# docks that do not draw SVG icons. Run it again after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
#   sh scripts/make-icons.sh
set -eu
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
svg="$icons/com.norvale.kelvaro.svg"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/$size"
    rsvg-convert --width "$size" --height "$size" --output "$icons/$size/com.norvale.kelvaro.png" "$svg"
done
