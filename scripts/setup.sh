#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of ./test and ./run: install the Debian packages the build needs (only the missing
# ones, quietly), then configure and build into build/. Works offline when everything is present.
set -euo pipefail

QUIRANDA_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libfontconfig-dev libgtest-dev libgmock-dev libbenchmark-dev libsimpleini-dev libboost-dev libsystemd-dev systemd libhiredis-dev redis-server
  libxdamage-dev libxcb1-dev fonts-liberation fonts-urw-base35 xvfb xauth
  help2man desktop-file-utils appstream man-db qt6-svg-dev
  qt6-l10n-tools qt6-translations-l10n
  xdotool dbus-daemon at-spi2-core python3-pyatspi
)

# What scripts/netfaults.sh needs beside the build: namespaces and bridges, the delaying wire, the
# packet filter. Installed only where the rig can run (as root).
QUIRANDA_NETFAULT_PACKAGES=(iproute2 vde2 nftables)

quiranda_install_packages() {
  local missing=()
  local wanted=("${QUIRANDA_PACKAGES[@]}" "$@")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# True when this machine can run scripts/netfaults.sh: root, its packages installed (quietly, when
# missing) and network namespaces with a tap device allowed.
quiranda_netfaults_possible() {
  [ "$(id -u)" -eq 0 ] || return 1
  quiranda_install_packages "${QUIRANDA_NETFAULT_PACKAGES[@]}" >/dev/null 2>&1 || return 1
  [ -c /dev/net/tun ] || return 1
  local probe="qnf-probe-$$"
  ip netns add "$probe" 2>/dev/null || return 1
  ip netns del "$probe"
}

quiranda_build() {
  local dir=${1:-build}
  shift || true
  local gen=()
  command -v ninja >/dev/null && [ ! -f "$dir/Makefile" ] && gen=(-G Ninja)
  cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
