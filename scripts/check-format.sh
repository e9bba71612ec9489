#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format (Debian 12's, 14) makes
# of it under .clang-format, and names the files. Usage: scripts/check-format.sh [--fix]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
command -v clang-format-14 >/dev/null || "$top/scripts/install-deps.sh" test-packages.txt
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format-14 -i "${files[@]}"
    exit 0
fi
differ=()
for f in "${files[@]}"; do
    clang-format-14 --dry-run -Werror "$f" >/dev/null 2>&1 || differ+=("$f")
done
if [ "${#differ[@]}" -gt 0 ]; then
    echo "These files differ from clang-format-14 (run scripts/check-format.sh --fix):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
fi
