#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need.
# Does nothing when they are all present.
set -euo pipefail

packages=(
    cmake g++ ninja-build
    clang libclang-rt-14-dev
    qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-l10n-tools qt6-connectivity-dev
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
    qml6-module-qttest qml6-module-qtqml qml6-module-qtquick-dialogs qml6-module-qtqml-models
    dbus xvfb xauth fonts-dejavu-core
    sway qt6-wayland
    at-spi2-core python3-pyatspi orca speech-dispatcher matchbox-window-manager
    desktop-file-utils appstream mandoc gettext x11-utils libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
