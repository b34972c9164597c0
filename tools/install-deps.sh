#!/usr/bin/env bash
# Installs everything velmora needs to build, run and test on Debian 12. The one list of packages.
set -euo pipefail

packages=(
  # build tools
  cmake g++ ninja-build pkg-config
  # the libraries the engine is built on
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libsqlite3-dev libtweeny-dev libspdlog-dev libcli11-dev libstb-dev libglm-dev
  # GL through EGL and Mesa's software renderer: windows, offscreen screenshots, no GPU needed
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  # the UI font
  fonts-dejavu-core
  # windowed runs under a virtual X server (xvfb-run needs xauth, which xvfb only recommends)
  xvfb xauth mesa-utils
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the checks CI runs before building: formatting, and regenerating the animation data
  clang-format python3
  # the fuzz build (tools/fuzz.sh): clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

"${sudo[@]}" apt-get update
# Through env: sudo drops the caller's environment.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${packages[@]}"
