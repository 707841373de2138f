#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools into build/package/ and
# checks it with lintian. The package is built from a copy of the tree as git
# sees it (no build output), like a fresh clone. A second build of another
# copy, in another path, must give the same files bit for bit; the script
# fails otherwise.
#   bash scripts/package.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package"
again="$root/build/package-again/built-elsewhere"

# copy_tree DIR: the files git knows (tracked, or new and not ignored) into DIR.
copy_tree() {
    mkdir -p "$1"
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        (cd "$root" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
        tar -C "$root" --null -T - -cf - | tar -C "$1" -xf -
}

rm -rf "$out" "$root/build/package-again"
copy_tree "$out/vuno-conf"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! dpkg-checkbuilddeps "$out/vuno-conf/debian/control" 2>/dev/null ||
    ! command -v lintian >/dev/null || ! command -v dpkg-buildpackage >/dev/null; then
    echo "Installing the packaging tools and the build dependencies"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends dpkg-dev lintian
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y --no-install-recommends "$out/vuno-conf"
fi

(cd "$out/vuno-conf" && dpkg-buildpackage -b -us -uc)
echo "lintian:"
# lintian warns about running as root; as nobody it says only what it finds.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(env HOME=/tmp setpriv --reuid=nobody --regid=nogroup --clear-groups)
"${as_user[@]}" lintian -I -E --pedantic --fail-on error,warning,info,pedantic,experimental "$out"/*.changes

echo "Building it again in $again to compare"
copy_tree "$again"
if ! (cd "$again" && dpkg-buildpackage -b -us -uc) >"$root/build/package-again/build.log" 2>&1; then
    tail -n 30 "$root/build/package-again/build.log"
    echo "FAIL: the second build failed (log in build/package-again/build.log)"
    exit 1
fi
status=0
for deb in "$out"/*.deb; do
    other="$(dirname "$again")/$(basename "$deb")"
    if ! cmp -s "$deb" "$other"; then
        echo "FAIL: not reproducible: $(basename "$deb") differs between the two builds"
        status=1
    fi
done
[ $status -eq 0 ] && rm -rf "$root/build/package-again"
(cd "$out" && sha256sum ./*.deb)
echo "Built: $(ls "$out"/vuno-conf_*.deb)"
exit $status
