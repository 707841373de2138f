#!/bin/sh
# install-to.sh CMAKE ROOT BUILD_DIR: a fresh `cmake --install` of BUILD_DIR
# into ROOT, laid out for the prefix /usr as a package would be.
set -eu
cmake="$1" root="$2" build="$3"
rm -rf "$root"
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr
