#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from debian/ and proves them as a distribution's packager would:
# dpkg-buildpackage -us -uc -b on a copy of the tree, lintian on both packages, then each
# package alone in a clean Debian 12 root (debootstrap, chroot): installed with apt-get, run,
# removed, purged, and nothing of it left; the packages each pulls in are counted
# (quiranda-relay: the C++ runtime only, at most 10). Needs root, debootstrap, lintian,
# debhelper and the network to the Debian mirror; slow, so not part of ./test.
#   scripts/test_package.sh build [WORK_DIR]
# WORK_DIR (default: a temporary folder) keeps the packages; QUIRANDA_REUSE_PACKAGES=1 tries the
# ones already there without building them again. The bare root is made once with
# debootstrap and kept in $QUIRANDA_CACHE (default ~/.cache/quiranda); every package is tried in
# a fresh copy of it, removed afterwards. DEB_BUILD_OPTIONS=nocheck skips the build's tests.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = build ] || { echo "usage: test_package.sh build [WORK_DIR]" >&2; exit 2; }
cache=${QUIRANDA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quiranda}
[ "$(id -u)" -eq 0 ] || { echo "test_package.sh: run as root (chroot, debootstrap)" >&2; exit 2; }
for tool in debootstrap lintian dpkg-buildpackage dh; do
  command -v "$tool" >/dev/null ||
    { echo "test_package.sh: needs $tool (apt-get install debootstrap lintian debhelper)" >&2; exit 2; }
done
work=${2:-$(mktemp -d)}
mkdir -p "$work"
work=$(realpath "$work")

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
echo "== dpkg-buildpackage -us -uc -b (quiranda $version) in $work"
src=$work/quiranda-$version
if [ -n "${QUIRANDA_REUSE_PACKAGES:-}" ]; then
  echo "(QUIRANDA_REUSE_PACKAGES: the packages already in $work)"
else
  rm -rf "$src"
  mkdir -p "$src"
  # The tree as git has it, with what is not committed yet, without any build folder.
  git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$src"
  (cd "$src" && DEB_BUILD_OPTIONS="parallel=${QUIRANDA_JOBS:-6} ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || { tail -40 "$work/build.log"; exit 1; }
  tail -3 "$work/build.log"
fi
debs=()
for package in quiranda quiranda-relay; do
  deb=$work/${package}_${version}_${arch}.deb
  [ -f "$deb" ] || { echo "no $deb" >&2; exit 1; }
  debs+=("$deb")
  dpkg-deb --field "$deb" Package Version Depends Recommends Installed-Size
done

status=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}

echo "== lintian"
lintian --info --display-info --pedantic --show-overrides "$work/quiranda_${version}_${arch}.changes" 2>&1 |
  grep -v 'running with root privileges' | tee "$work/lintian.txt" || true
errors=$(grep -c '^E:' "$work/lintian.txt" || true)
warnings=$(grep -c '^W:' "$work/lintian.txt" || true)
hardening=$(grep -E '^[EWI]:' "$work/lintian.txt" | grep -c 'hardening-' || true)
overridden=$(grep -c '^O:' "$work/lintian.txt" || true)
echo "lintian: $errors errors, $warnings warnings, $hardening hardening tags, $overridden overridden"
check "lintian: no error, no warning, no hardening tag" test "$errors$warnings$hardening" = 000
for deb in "${debs[@]}"; do
  unpacked=$work/unpacked/$(basename "$deb" .deb)
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  dpkg-deb -x "$deb" "$unpacked"
  for program in "$unpacked"/usr/games/*; do
    check "$(basename "$program"): linked with bindnow" sh -c "readelf -d '$program' | grep -q 'FLAGS.*BIND_NOW'"
  done
done

# The mirror this machine's apt uses, so the root gets the same packages.
sources=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
  grep -E '^[[:space:]]*(URIs:|deb[[:space:]])' || true)
mirror=${QUIRANDA_MIRROR:-$(grep -oE 'https?://[^ ]*/debian/?( |$)' <<<"$sources" | head -1 | tr -d ' ')}
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}
security=$(grep -oE 'https?://[^ ]*/debian-security/?( |$)' <<<"$sources" | head -1 | tr -d ' ')
echo "== mirror: $mirror${security:+, security: ${security%/}}"
base=$cache/bookworm-base
if [ ! -x "$base/usr/bin/apt-get" ]; then
  echo "== debootstrap bookworm into $base (once)"
  mkdir -p "$cache"
  rm -rf --one-file-system "$base.tmp"
  debootstrap --variant=minbase bookworm "$base.tmp" "$mirror" >"$cache/debootstrap.log"
  {
    echo "deb $mirror bookworm main"
    echo "deb $mirror bookworm-updates main"
    [ -n "$security" ] && echo "deb ${security%/} bookworm-security main"
  } >"$base.tmp/etc/apt/sources.list"
  mv "$base.tmp" "$base"
fi

root=""
cleanup() {
  [ -n "$root" ] || return 0
  for m in "$root/proc" "$root/dev/pts" "$root/dev"; do
    mountpoint -q "$m" && umount -l "$m"
  done
  # Never follow a mount that is still there into the machine's own files.
  mountpoint -q "$root/proc" || mountpoint -q "$root/dev" || rm -rf --one-file-system "$root"
  root=""
}
trap cleanup EXIT
fresh_root() {
  root=$(realpath "$(mktemp -d "$cache/root.XXXXXX")")
  cp -a "$base/." "$root/"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  cp "${debs[@]}" "$root/tmp/"
  in_root apt-get update -qq
}
# A Debian user's PATH, which holds /usr/games, plus the system folders apt needs; no display.
in_root() {
  chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/usr/sbin:/sbin \
    HOME=/root LANG=C.UTF-8 "$@"
}
# How many packages apt would install for the package without its Recommends.
needed_packages() {
  in_root apt-get install -s --no-install-recommends "/tmp/$1_${version}_${arch}.deb" 2>/dev/null |
    grep -c '^Inst '
}
# Installs one package in the root, with its Recommends as apt does by default; prints how many
# packages it set up.
install_package() {
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$1_${version}_${arch}.deb" \
    >"$root/tmp/apt-$1.log" 2>&1 || { cat "$root/tmp/apt-$1.log" >&2; return 1; }
  grep -c '^Setting up' "$root/tmp/apt-$1.log"
}
# The package's files are all gone once it is purged, and dpkg no longer knows it.
purge_leaves_nothing() {
  local package=$1
  in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$package" >>"$root/tmp/apt-$package.log" 2>&1
  # A package without conffiles is gone with the remove; one with them is purged now.
  if in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q config-files; then
    in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$package" >>"$root/tmp/apt-$package.log" 2>&1
  fi
  in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -q >>"$root/tmp/apt-$package.log" 2>&1
  local left
  left=$(cd "$root" && find . -xdev -path ./tmp -prune -o -path ./proc -prune -o -name '*quiranda*' -print)
  [ -n "$left" ] && echo "left behind: $left"
  local known
  known=$(in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -v 'not-installed$' || true)
  [ -n "$known" ] && echo "dpkg still knows $package: $known"
  [ -z "$left" ] && [ -z "$known" ]
}

# Practice: the window starts the quiranda-bot installed beside itself and joins its table.
practice_joined() {
  local window_program=$1 bot_program=$2
  # chroot and env replace themselves, so $! is the window itself.
  chroot "$root" env -i PATH=/usr/bin:/bin:/usr/games HOME=/root QT_QPA_PLATFORM=offscreen \
    "$window_program" --practice --level 0 >/dev/null 2>&1 &
  local window=$! bot="" joined=1
  for _ in $(seq 100); do
    sleep 0.1
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/exe" 2>/dev/null)" = "$root$bot_program" ] &&
        [ "$(readlink "$p/root")" = "$root" ] && bot=${p#/proc/} && break
    done
    [ -n "$bot" ] || continue
    # One of the bot's sockets is an established TCP connection: the window has joined.
    local inodes
    inodes=$(readlink /proc/"$bot"/fd/* 2>/dev/null | sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p')
    for inode in $inodes; do
      awk -v i="$inode" '$4 == "01" && $10 == i { found = 1 } END { exit !found }' /proc/net/tcp \
        /proc/net/tcp6 && joined=0
    done
    [ $joined -eq 0 ] && break
  done
  [ -n "$bot" ] && echo "practice: quiranda-bot $(tr '\0' ' ' </proc/"$bot"/cmdline 2>/dev/null)"
  kill "$window" 2>/dev/null
  wait "$window" 2>/dev/null || true
  return $joined
}

echo "== quiranda alone in a clean Debian 12 root"
fresh_root
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq man-db >/dev/null
needed=$(needed_packages quiranda)
pulled=$(install_package quiranda)
echo "quiranda: $pulled packages set up ($needed without the Recommends)"
in_root sh -c 'for p in quiranda quiranda-bot; do command -v $p; $p --version; done'
check "quiranda --help and a bad option need no display" \
  sh -c "chroot '$root' env -i PATH=/usr/games:/usr/bin:/bin quiranda --help >/dev/null &&
    { chroot '$root' env -i PATH=/usr/games:/usr/bin:/bin quiranda --bogus 2>/dev/null; [ \$? -eq 2 ]; }"
check "quiranda --screenshot /tmp/x.png" in_root env QT_QPA_PLATFORM=offscreen quiranda --screenshot /tmp/x.png
check "the screenshot is a PNG" sh -c "head -c 4 '$root/tmp/x.png' | grep -q PNG"
check "quiranda-bot --selfplay 10" in_root quiranda-bot --selfplay 10
check "quiranda --practice joins /usr/games/quiranda-bot" practice_joined quiranda /usr/games/quiranda-bot
check "man quiranda-bot lists --selfplay" sh -c "chroot '$root' env MANWIDTH=100 man quiranda-bot 2>/dev/null | grep -q -- --selfplay"
check "the menu entry and the scalable icon" test -f "$root/usr/share/applications/io.github.quiranda.quiranda.desktop" \
  -a -f "$root/usr/share/icons/hicolor/scalable/apps/quiranda.svg"
check "no quiranda-relay with quiranda" test ! -e "$root/usr/games/quiranda-relay"
check "quiranda: removed, purged, nothing left" purge_leaves_nothing quiranda
cleanup

echo "== quiranda-relay alone in a clean Debian 12 root"
fresh_root
relay_needed=$(needed_packages quiranda-relay)
relay_pulled=$(install_package quiranda-relay)
echo "quiranda-relay: $relay_pulled packages set up: $(grep '^Setting up' "$root/tmp/apt-quiranda-relay.log" | awk '{print $3}' | tr '\n' ' ')"
check "quiranda-relay pulls in at most 10 packages" test "$relay_pulled" -le 10 -a "$relay_needed" -le 10
check "quiranda-relay pulls in no Qt" sh -c "! chroot '$root' dpkg -l | grep -qiE '^ii +(libqt|qt6)'"
in_root quiranda-relay --version
check "the unit runs the installed program" sh -c "grep -q '^ExecStart=/usr/games/quiranda-relay ' '$root/lib/systemd/system/quiranda-relay.service'"
if [ -f packaging/quiranda-relay.conf ]; then
  check "the configuration is a conffile" sh -c "grep -qx /etc/quiranda-relay.conf '$root/var/lib/dpkg/info/quiranda-relay.conffiles'"
fi
relay_listens() {
  chroot "$root" env -i PATH=/usr/games:/usr/bin:/bin quiranda-relay --listen=0 --bind=127.0.0.1 \
    >"$root/tmp/relay.out" 2>&1 &
  local relay=$! ok=1
  for _ in $(seq 50); do
    sleep 0.1
    grep -q '^listening on [0-9]' "$root/tmp/relay.out" && ok=0 && break
  done
  kill "$relay" 2>/dev/null
  wait "$relay" 2>/dev/null || true
  return $ok
}
check "quiranda-relay listens" relay_listens
check "quiranda-relay: removed, purged, nothing left" purge_leaves_nothing quiranda-relay
cleanup
echo "packages set up: quiranda $pulled ($needed without Recommends), quiranda-relay $relay_pulled ($relay_needed)"
exit $status
