#!/usr/bin/env bash
# Makes the Debian package kelvaro_<version>_<arch>.deb from a built tree, without building
# anything again: the tree is installed (stripped) into a staging folder under /usr, and CPack
# packs that folder (dpkg-shlibdeps reads the programs there for the package's Depends).
# Usage: scripts/package.sh                        installs what is missing, builds build/ and packs it into build/
#        scripts/package.sh BUILD_DIR [OUTPUT_DIR]  packs BUILD_DIR as it is built (into OUTPUT_DIR, else BUILD_DIR)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
    # The packaging tools (dpkg-dev) come with the test packages.
    "$top/scripts/build.sh" --tests
    build="$top/build"
else
    build=$(cd "$1" && pwd)
fi
mkdir -p "${2:-$build}"
out=$(cd "${2:-$build}" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr --strip >/dev/null
# As Debian strips its programs: the compiler's version notes are of no use in a package either.
strip --remove-section=.comment --remove-section=.note "$work"/stage/usr/bin/*
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= \
    -D "CPACK_INSTALLED_DIRECTORIES=$work/stage;." >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
for deb in "$work"/cpack/*.deb; do
    mv "$deb" "$out/"
    echo "$out/$(basename "$deb")"
done
