#!/usr/bin/env bash
# Builds the program and the benchmarks in release mode into build-release/,
# runs them and prints the table. Options go to vuno-bench (--help lists them).
#   bash bench/run.sh [--quick | --start-runs N --ready-runs N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target vuno-bench
# The program keeps the emulated device's settings here, not with the user's.
export XDG_CONFIG_HOME="$root/build-release/bench-config"
# No session bus: a window open on the desktop would take over its starts.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/vuno-bench-session-bus"
exec "$root/build-release/bench/vuno-bench" "$@"
