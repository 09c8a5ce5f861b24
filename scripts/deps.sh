#!/usr/bin/env bash
# Installs the Debian packages the build needs (and any named as arguments: clang for the Clang
# build), or says how to when not root.
# (libzip's CMake package refers to its command-line tools, hence zipcmp, zipmerge, ziptool;
# dpkg-dev, appstream and desktop-file-utils make and check the Debian package; Mesa's software
# OpenGL, for EGL too, lets the OpenGL drawing tests run without a display.)
set -euo pipefail
PACKAGES=(
  g++ cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libsqlite3-dev
  libcpp-httplib-dev libzip-dev zipcmp zipmerge ziptool libpng-dev fonts-dejavu-core
  libcairo2-dev libgl1-mesa-dri libegl-mesa0
  dpkg-dev appstream desktop-file-utils
  "$@"
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Missing packages. Run as root:"
  echo "  apt-get install -y ${missing[*]}"
  exit 1
fi
