#!/usr/bin/env bash
# Counts with callgrind the instructions from process start to the first
# frame's drawing, and those of that drawing, for the program and both
# baseline windows of the window start (release build, see bench/run.sh).
#   bash bench/first-frame-instructions.sh [BUILD_DIR]
# Under valgrind the start takes seconds, and the program's two-second search
# would end before the first frame, with a message whose text the first frame
# then builds; the program's clock is slowed twentyfold (libfaketime), so the
# count holds what a native start does before its first frame, the same from
# run to run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-release}" && pwd)"
preload=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
if ! command -v valgrind >/dev/null || [ ! -e "$preload" ]; then
    echo "Installing valgrind and libfaketime for the count"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
        valgrind libfaketime >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export XDG_CONFIG_HOME="$work/config"
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/vuno-bench-session-bus"

# Millions of instructions in one of callgrind's dumps.
millions() { awk '/^summary:/ { printf "%.1f", $2 / 1e6; exit }' "$1"; }

count() {
    local name="$1" program="$2" out="$work/$1"
    mkdir -p "$out"
    # Dumped as the first frame's drawing starts and again as it ends.
    "$build/emulator/launcher/vuno-emulated-session" --scenario "$root/bench/scenarios/no-device.json" -- \
        env LD_PRELOAD="$preload" FAKETIME="+0 x0.05" NO_FAKE_STAT=1 \
        valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
        --dump-before='QSGSoftwareRenderer::render()' --dump-after='QSGSoftwareRenderer::render()' \
        "$program" >"$out/log" 2>&1 &
    local session=$!
    for _ in $(seq 1 900); do
        [ -e "$out/callgrind.out.2" ] && break
        sleep 0.2
    done
    sleep 0.5
    kill -TERM "$session" 2>/dev/null || true
    wait "$session" || true
    if [ ! -e "$out/callgrind.out.2" ]; then
        echo "$name: no first frame (log: $out/log)" >&2
        return 1
    fi
    printf '| %s | %s | %s |\n' "$name" "$(millions "$out/callgrind.out.1")" "$(millions "$out/callgrind.out.2")"
}

echo "| Window | to the first frame's drawing, M instructions | the drawing, M |"
echo "|---|---|---|"
count vuno-conf "$build/vuno-conf"
count "minimal window" "$build/bench/bench-minimal-window"
count "same-content window" "$build/bench/bench-same-content-window"
