#!/usr/bin/env bash
# A longer run of the reply-path fuzz target than the test suite's 20 seconds:
#   bash scripts/fuzz.sh [seconds, default 600]
# It builds the target in build-sanitize/ and keeps what it learns in
# build-sanitize/tests/protocol/fuzz/corpus, so later runs start from there. A finding
# is written as build-sanitize/tests/protocol/fuzz/crash-*; replay it with
#   build-sanitize/tests/protocol/fuzz/fuzz_replies <that file>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-sanitize"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVUNO_SANITIZE=ON >/dev/null
cmake --build "$build" --target fuzz_replies
mkdir -p "$build/tests/protocol/fuzz/corpus"
"$build/tests/protocol/fuzz/fuzz_replies" -max_total_time="${1:-600}" -print_final_stats=1 \
    -artifact_prefix="$build/tests/protocol/fuzz/" \
    "$build/tests/protocol/fuzz/corpus" "$root/tests/protocol/fuzz/corpus"
