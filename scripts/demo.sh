#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program against the
# emulated Bluetooth stack with one emulated device. Without a display it runs
# under a virtual X server and saves a screenshot instead of showing a window.
#   bash scripts/demo.sh [SCENARIO.json]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Only what the demo runs: the program, the emulator and its launcher. The
# tests and benchmarks are built by scripts/test.sh.
bash "$root/scripts/build.sh" vuno-conf vuno-emulator vuno-emulated-session

scenario="${1:-$root/emulator/scenarios/demo.json}"
session="$root/build/emulator/launcher/vuno-emulated-session"
log="$root/build/demo-device-log.jsonl"
# The program keeps the emulated device's settings beside the build, not with
# the user's real devices; a second demo offers back what the first changed.
export XDG_CONFIG_HOME="$root/build/demo-config"
echo "Emulated device log: $log"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$session" --scenario "$scenario" --log "$log" -- "$root/build/vuno-conf"
fi
exec bash "$root/scripts/headless-demo.sh" "$session" "$scenario" "$log"
