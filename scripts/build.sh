#!/usr/bin/env bash
# Configures and builds the project into build/ (after installing what is
# missing): everything, or only the targets named.
#   bash scripts/build.sh [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
if [ $# -gt 0 ]; then
    cmake --build "$root/build" --target "$@"
else
    cmake --build "$root/build"
fi
