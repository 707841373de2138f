#!/usr/bin/env bash
# Installs, builds and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root/build"
# Most tests wait on the program's real 1-3 s timers, not on the CPU, so run
# more of them at once than there are cores.
ctest --output-on-failure --timeout 300 -j "${TEST_JOBS:-6}"
