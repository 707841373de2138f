#!/usr/bin/env bash
# Redraws the application icon under data/icons/hicolor/ (SVG and PNGs) with
# our own drawing program. Run it only to change the icon; the files are
# committed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! dpkg-query -W -f='${Status}' qt6-svg-dev 2>/dev/null | grep -q 'install ok installed'; then
    echo "Installing qt6-svg-dev for the icon's SVG"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends qt6-svg-dev >/dev/null
fi
build="${TMPDIR:-/tmp}/vuno-draw-app-icon"
cmake -S "$root/scripts/app-icon" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/draw-app-icon" "$root/data/icons/hicolor"
