#!/usr/bin/env bash
# Builds the Debian package from the built tree, unpacks it into a temporary root with
# dpkg-deb -x and checks what a household user gets: the package's Depends, the desktop
# entry, AppStream file, icons, manual pages and Debian's documents (validated with the desktop's
# own tools and lintian), one home page throughout, and kelvaro-cli answering from the unpacked
# root against the system's libraries.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
id=com.norvale.kelvaro
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$top/scripts/package.sh" "$build" "$tmp/out" >/dev/null
debs=("$tmp"/out/kelvaro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single kelvaro_*.deb in ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

# Depends: what dpkg-shlibdeps found for the linked libraries, plus what Qt loads by name.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6charts6 libqt6multimedia6 \
    libzip4 libxlsxwriter4 libcurl4 libsecret-1-0 libsodium23 libc6 libqt6sql6-sqlite qt6-qpa-plugins fonts-noto-core; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = kelvaro ] || fail "package name is $(dpkg-deb -f "$deb" Package)"
# A maintainer is a name and an address to write to.
grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+>$' <<<"$(dpkg-deb -f "$deb" Maintainer)" ||
    fail "the maintainer is not a name with an address: $(dpkg-deb -f "$deb" Maintainer)"

# Debian's own checks of a package; lintian's informational notes are not asked for.
lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 ||
    fail "lintian found faults: $(grep -E '^[EW]: ' "$tmp/lintian.log" || cat "$tmp/lintian.log")"

# Every file lives under /usr, and no maintainer script is needed (dpkg's triggers refresh the
# menu and icon caches).
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr(/.*)?)?$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
dpkg-deb -e "$deb" "$tmp/control"
scripts=$(ls "$tmp/control" | grep -Ev '^(control|md5sums)$' || true)
[ -z "$scripts" ] || fail "unexpected control files: $scripts"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
for file in usr/bin/kelvaro usr/bin/kelvaro-cli usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/man/man1/kelvaro-cli.1.gz usr/share/man/man1/kelvaro.1.gz usr/share/doc/kelvaro/copyright \
    usr/share/doc/kelvaro/changelog.gz; do
    [ -f "$root/$file" ] || fail "missing /$file"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "missing the ${size}px icon"
    else
        # A PNG's width and height are the big-endian words at bytes 16 and 20.
        read -r -a header < <(od -An -tu1 -j16 -N8 "$png")
        width=$(( (header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3] ))
        height=$(( (header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7] ))
        [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon is ${width}x${height}"
    fi
done
for program in kelvaro kelvaro-cli; do
    [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
    # A run path would make the unpacked program find libraries in the build tree.
    if readelf -d "$root/usr/bin/$program" | grep -Eq 'RPATH|RUNPATH'; then
        fail "/usr/bin/$program carries a run path"
    fi
done

desktop=$share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
    fail "appstreamcli refused the metainfo: $(cat "$tmp/appstream.log")"
grep -qx "Exec=kelvaro" "$desktop" || fail "the desktop entry does not start kelvaro"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Categories=Office;Finance;" "$desktop" || fail "the desktop entry's categories"
grep -qx "Name\[fa\]=کنترل و مدیریت پول" "$desktop" || fail "the desktop entry's Persian name"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not launch $id.desktop"

# One home page: the package's, the metainfo's and the one the window program opens and shows in
# its about window (stored in the program as UTF-16, as Qt keeps its string literals).
homepage=$(dpkg-deb -f "$deb" Homepage)
[ -n "$homepage" ] || fail "the package names no home page"
grep -qF "<url type=\"homepage\">$homepage</url>" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's home page is not $homepage"
addresses=$(strings -el "$root/usr/bin/kelvaro" | grep -Ei '^https?://([^/]*\.)?norvale\.' | sort -u)
[ "$addresses" = "$homepage" ] || fail "the window program's web addresses are not $homepage alone: $addresses"

# The changelog's latest entry is this version.
entry=$(gzip -dc "$share/doc/kelvaro/changelog.gz" | head -n 1)
[[ $entry == "kelvaro ($(dpkg-deb -f "$deb" Version)) "* ]] || fail "the changelog's latest entry is '$entry'"

# kelvaro-cli from the unpacked root, on a data folder of its own.
run_cli() {
    env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME="$tmp/home" KVR_DATA_DIR="$tmp/data" \
        QT_QPA_PLATFORM=offscreen "$root/usr/bin/kelvaro-cli" "$@"
}
help=$(run_cli --help) || fail "kelvaro-cli --help failed"
[[ $help == "Usage: kelvaro-cli COMMAND"* ]] || fail "kelvaro-cli --help printed: $help"
date=$(run_cli date 2026-12-22) || fail "kelvaro-cli date failed"
# 22 December 2026 is the first of Dey (the tenth month) 1405.
[ "$date" = "1405/10/01" ] || fail "kelvaro-cli date 2026-12-22 printed '$date'"

# The manual page describes every command that --help lists.
page=$(gzip -dc "$share/man/man1/kelvaro-cli.1.gz") || fail "the manual page is not gzip"
grep -q '^\.TH KELVARO\\-CLI 1 ' <<<"$page" || fail "the manual page has no title line"
commands=$(sed -n '/^Commands:$/,/^$/s/^  \([^ ]*\).*/\1/p' <<<"$help")
[ -n "$commands" ] || fail "no command read from --help"
for command in $commands; do
    escaped=${command//-/\\\\-}
    grep -Eq "^\.BR? $escaped( |$)" <<<"$page" || fail "the manual page lacks $command"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "package $(basename "$deb") checked"
