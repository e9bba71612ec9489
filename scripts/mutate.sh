#!/usr/bin/env bash
# Applies each one-line mutant of scripts/mutants.txt in a copy of the committed tree, rebuilds,
# runs the tests that should catch it and prints which mutants survive. A survivor is either a
# gap in the tests or a change that does not alter behaviour: the table is something to read,
# not a score. Too slow for every commit; run it before closing work that changes a rule.
# Usage: scripts/mutate.sh [list] [name-pattern]   (pattern picks mutants by name, grep -E)
# The copy is of HEAD, so uncommitted changes are not mutated; the user's tree is never touched.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
list=$(realpath "${1:-$top/scripts/mutants.txt}")
only=${2:-}
timeout_seconds=${KVR_MUTANT_TIMEOUT:-300}
jobs=${KVR_MUTANT_JOBS:-8}

work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-mutants.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir "$tree"
git -C "$top" archive --format=tar HEAD | tar -x -C "$tree"

launcher=()
if [ -n "${CCACHE_DIR:-}" ] && command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    # The copy lives in a new folder each run: paths are taken relative to it and the build folder
    # is left out of the hash, so earlier builds of the same sources are reused.
    export CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=true
fi
echo "Building the unmutated tests in $tree ..."
cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >"$work/configure.log" \
    || { cat "$work/configure.log"; exit 2; }

# Entries are blocks of "key: value" lines separated by blank lines; "#" starts a comment line.
# Python splits them into one record per line, fields separated by the unit separator (0x1f).
records=$(python3 - "$list" <<'PY'
import sys
entries, current = [], {}
for raw in open(sys.argv[1], encoding="utf-8"):
    line = raw.rstrip("\n")
    if line.startswith("#"):
        continue
    if not line.strip():
        if current:
            entries.append(current)
        current = {}
        continue
    key, sep, value = line.partition(": ")
    if not sep or key not in ("name", "file", "find", "into", "tests", "why"):
        sys.exit(f"mutants list: cannot read line: {line}")
    current[key] = value
if current:
    entries.append(current)
for entry in entries:
    missing = [k for k in ("name", "file", "find", "into", "tests") if k not in entry]
    if missing:
        sys.exit(f"mutants list: {entry.get('name', '?')} lacks {', '.join(missing)}")
    print("\x1f".join(entry[k] for k in ("name", "file", "find", "into", "tests")))
PY
)

# Replaces the one occurrence of find in file; more or fewer than one is a broken list entry.
apply_mutant() {
    python3 - "$1" "$2" "$3" <<'PY'
import sys
path, find, into = (arg.replace("\\n", "\n") for arg in sys.argv[1:])
text = open(path, encoding="utf-8").read()
count = text.count(find)
if count != 1:
    sys.exit(f"{path}: the fragment occurs {count} times, not once: {find}")
open(path, "w", encoding="utf-8").write(text.replace(find, into))
PY
}

# Test names are their programs' target names, so only the programs a pattern picks are built:
# a whole build with debug information takes minutes and gigabytes the mutants do not need.
targets_of() {
    (cd "$tree/build" && ctest -N -R "$1") | sed -n 's/^ *Test *#[0-9]*: //p'
}
all_tests=$(cut -d$'\x1f' -f5 <<<"$records" | paste -sd'|')
read -ra all_targets <<<"$(targets_of "$all_tests" | tr '\n' ' ')"
[ "${#all_targets[@]}" -gt 0 ] || { echo "No test matches the list's patterns" >&2; exit 2; }
cmake --build "$tree/build" --target "${all_targets[@]}" >"$work/build.log" 2>&1 \
    || { tail -50 "$work/build.log"; exit 2; }
# A test already failing unmutated would count every mutant as killed.
(cd "$tree/build" && ctest -j"$jobs" -R "$all_tests" --timeout "$timeout_seconds" >"$work/ctest.log" 2>&1) \
    || { grep -E "Failed|Timeout|tests failed" "$work/ctest.log"; echo "The unmutated tests fail" >&2; exit 2; }

results=()
failed_entries=0
while IFS=$'\x1f' read -r name file find into tests; do
    [ -n "$name" ] || continue
    if [ -n "$only" ] && ! grep -qE -- "$only" <<<"$name"; then
        continue
    fi
    target="$tree/$file"
    cp "$target" "$work/original"
    if ! apply_mutant "$target" "$find" "$into"; then
        results+=("$name|LIST ERROR|$tests")
        failed_entries=$((failed_entries + 1))
        continue
    fi
    printf '%-34s ' "$name"
    read -ra targets <<<"$(targets_of "$tests" | tr '\n' ' ')"
    if [ "${#targets[@]}" -eq 0 ]; then
        outcome="LIST ERROR (no tests match)"
        failed_entries=$((failed_entries + 1))
    elif ! cmake --build "$tree/build" --target "${targets[@]}" >"$work/build.log" 2>&1; then
        outcome="did not build"
    elif (cd "$tree/build" && timeout "$timeout_seconds" ctest -j"$jobs" -R "$tests" --timeout "$timeout_seconds" \
              >"$work/ctest.log" 2>&1); then
        outcome="SURVIVED"
    else
        outcome="killed"
    fi
    echo "$outcome"
    # The copy back is newer than the mutant's objects, so the next build compiles it again.
    cp "$work/original" "$target"
    results+=("$name|$outcome|$tests")
done <<<"$records"

echo
printf '%-34s %-28s %s\n' "mutant" "outcome" "tests run"
for row in "${results[@]}"; do
    IFS='|' read -r name outcome tests <<<"$row"
    printf '%-34s %-28s %s\n' "$name" "$outcome" "$tests"
done
[ "$failed_entries" -eq 0 ] || { echo "$failed_entries entries of the list are broken" >&2; exit 2; }
