#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools into build/package/ and
# checks it with lintian. The package is built from a copy of the tree as git
# sees it (no build output), like a fresh clone.
#   bash scripts/package.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package"
src="$out/vuno-conf"

rm -rf "$out"
mkdir -p "$src"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
    tar -C "$root" --null -T - -cf - | tar -C "$src" -xf -

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! dpkg-checkbuilddeps "$src/debian/control" 2>/dev/null ||
    ! command -v lintian >/dev/null || ! command -v dpkg-buildpackage >/dev/null; then
    echo "Installing the packaging tools and the build dependencies"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends dpkg-dev lintian
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y --no-install-recommends "$src"
fi

(cd "$src" && dpkg-buildpackage -b -us -uc)
echo "lintian:"
lintian --fail-on error "$out"/*.changes
echo "Built: $(ls "$out"/vuno-conf_*.deb)"
