#!/usr/bin/env bash
# Redraws ui/static/bg.png (bg@2x.png for dense screens) and
# ui/static/iconmonstr-info-8.png with our own drawing program. Run it only to
# change the pictures; the PNGs are committed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TMPDIR:-/tmp}/vuno-draw-ui-assets"
cmake -S "$root/scripts/ui-assets" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/draw-ui-assets" "$root/ui/static"
