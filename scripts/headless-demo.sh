#!/usr/bin/env bash
# Runs the demo on a machine without a display: the program runs on a virtual
# X server for a few seconds and a screenshot of its window is saved.
#   headless-demo.sh SESSION SCENARIO LOG
set -euo pipefail
session="$1" scenario="$2" log="$3"
root="$(cd "$(dirname "$0")/.." && pwd)"
shot="$root/build/demo-screenshot.png"
seconds="${DEMO_SECONDS:-12}"

bash "$root/scripts/setup.sh"
if ! command -v import >/dev/null; then
    echo "Installing imagemagick for the screenshot"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends imagemagick >/dev/null
fi

xvfb-run -a -s "-screen 0 800x900x24" bash -c '
    "$1" --scenario "$2" --log "$3" -- "$4" &
    app=$!
    sleep "$5"
    import -window root -crop 375x707+0+0 +repage "$6"
    kill "$app"
    wait "$app" || true
' _ "$session" "$scenario" "$log" "$root/build/vuno-conf" "$seconds" "$shot"
echo "No display: ran for ${seconds}s on a virtual screen; screenshot saved to $shot"
