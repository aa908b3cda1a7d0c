#!/usr/bin/env bash
# Installs every Debian package Quenlap needs (only when one is missing), then configures and
# builds. Usage: scripts/setup.sh [release|sanitize] [TARGET...]  (default: release, everything)
# The last line it prints is the build folder; everything else goes to the error output.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n qt6-multimedia-dev qt6-qpa-plugins
    libqcustomplot-dev libespeak-ng-dev espeak-ng-data libcurl4-openssl-dev
    libgl-dev fonts-liberation fonts-crosextra-carlito fonts-dejavu-core xvfb xauth
    desktop-file-utils shared-mime-info libglib2.0-bin lintian libxml2-utils man-db python3 ccache
    qt6-httpserver-dev qt6-websockets-dev libqrencode-dev
    mosquitto libmosquitto-dev python3-paho-mqtt
    chromium chromium-driver python3-selenium poppler-utils fonts-noto-cjk qt6-svg-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
# npm fetches the static pages' MQTT client at build time; a Node.js from outside Debian will do.
if ! command -v npm >/dev/null; then
    missing+=(nodejs npm)
fi
if ((${#missing[@]})); then
    sudo_cmd=()
    if [[ $(id -u) != 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: these Debian packages are missing: ${missing[*]}" >&2
            echo "setup: there is no sudo here; as root run" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "setup: then run this script again" >&2
            exit 1
        fi
        sudo_cmd=(sudo)
    fi
    echo "setup: installing ${missing[*]}" >&2
    # apt's own progress, on the error output: the last line of the output is the build folder.
    "${sudo_cmd[@]}" apt-get update >&2
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi

kind=${1:-release}
targets=("${@:2}")
case "$kind" in
    release) build_dir=build/release; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) build_dir=build/sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DQUENLAP_SANITIZE=ON -DQUENLAP_WERROR=ON) ;;
    *) echo "setup: unknown build kind $kind" >&2; exit 2 ;;
esac
cmake -S . -B "$build_dir" -G Ninja "${flags[@]}" >&2
if ((${#targets[@]})); then
    cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}" >&2
else
    cmake --build "$build_dir" -j "$(nproc)" >&2
fi
echo "$build_dir"
