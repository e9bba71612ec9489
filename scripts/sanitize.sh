#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer
# into build-asan with clang, runs it, then runs each parser's fuzz target for a bounded time,
# seeded from the tests' fixtures. Any report fails the run.
# Usage: scripts/sanitize.sh [ctest arguments]   (KVR_FUZZ_SECONDS: time per target, default 45)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-asan"
fuzz_seconds=${KVR_FUZZ_SECONDS:-45}
"$top/scripts/install-deps.sh" packages.txt test-packages.txt
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DKVR_SANITIZE=ON -DKVR_BUILD_BENCH=OFF ${KVR_CMAKE_ARGS:-}
cmake --build "$build" --parallel
# A failing test does not keep the fuzzers from running; the run fails at the end.
suite=0
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" "$@") || suite=$?

# The fuzzers report leaks and undefined behaviour like the tests do.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
corpus="$build/fuzz-corpus"
findings="$build/fuzz-findings"
rm -rf "$corpus"
mkdir -p "$findings"
"$build/tests/fuzz/write_fuzz_seeds" "$corpus"
for target in restore sms divan statement; do
    echo "== fuzz_${target}_parser for ${fuzz_seconds}s"
    "$build/tests/fuzz/fuzz_${target}_parser" -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-" "$corpus/$target"
done
exit "$suite"
