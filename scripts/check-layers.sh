#!/usr/bin/env bash
# The layer rules the build cannot see. Each library compiles with the include roots of its own
# layer and those below it only (src/CMakeLists.txt), but the engine is one library, and the
# subjects' windows are another: an include from the database into the data rules, or from one
# subject's windows into another's, compiles there. Prints every such include; exit 1 if any.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0
report() {
    echo "$1: $2" >&2
    status=1
}
# Folder, then the top folders its files may include.
while read -r folder allowed; do
    while IFS=: read -r file _ target; do
        top=${target%%/*}
        [[ " $allowed " == *" $top "* ]] || report "$file" "$folder may not include $target"
    done < <(grep -rHo '^#include "[^"]*/[^"]*"' "$folder" | sed 's/#include "//; s/"$//' | sed 's/:/::/')
done <<'RULES'
calendar calendar
db db
core calendar db core
RULES
# A subject's windows include no other subject's: what two subjects share lives in ui/.
while IFS=: read -r file target; do
    subject=$(cut -d/ -f2 <<<"$file")
    [[ $target == forms/$subject/* ]] || report "$file" "forms/$subject may not include $target"
done < <(grep -rHo '^#include "forms/[^"]*"' forms | sed 's/#include "//; s/"$//')
exit $status
