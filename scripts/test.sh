#!/usr/bin/env bash
# Installs, builds and runs every test: first the normal build (build/), then
# the same program, emulator and tests built with AddressSanitizer (leak
# check included) and UndefinedBehaviorSanitizer (build-sanitize/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
# Most tests wait on the program's real 1-3 s timers, not on the CPU, so run
# more of them at once than there are cores.
(cd "$root/build" && ctest --output-on-failure --timeout 300 -j "${TEST_JOBS:-6}")

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DVUNO_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
(cd "$root/build-sanitize" && ctest --output-on-failure --timeout 600 -j "${TEST_JOBS:-6}")
