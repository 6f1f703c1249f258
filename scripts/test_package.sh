#!/usr/bin/env bash
# Builds the Debian package and proves it on a clean Debian 12 root, the same kind as a fresh
# machine: lintian, then `apt-get install ./quiranda_*.deb` inside the root (chroot), then the
# window draws its table off screen and the computer plays 10 matches against itself, both from
# the installed files. Needs root, debootstrap and the network; slow, so not part of ./test.
#   scripts/test_package.sh [BUILD_DIR]
# The bare root is made once with debootstrap and kept in $QUIRANDA_CACHE (default
# ~/.cache/quiranda); every run installs into a fresh copy of it, removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cache=${QUIRANDA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quiranda}
[ "$(id -u)" -eq 0 ] || { echo "test_package.sh: run as root (chroot, debootstrap)" >&2; exit 2; }
for tool in debootstrap lintian; do
  command -v "$tool" >/dev/null || { echo "test_package.sh: needs $tool (apt-get install $tool)" >&2; exit 2; }
done

# The mirror this machine's apt uses, so the root gets the same packages.
sources=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
  grep -E '^[[:space:]]*(URIs:|deb[[:space:]])' || true)
mirror=${QUIRANDA_MIRROR:-$(grep -oE 'https?://[^ ]*/debian/?( |$)' <<<"$sources" | head -1 | tr -d ' ')}
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}
security=$(grep -oE 'https?://[^ ]*/debian-security/?( |$)' <<<"$sources" | head -1 | tr -d ' ')
echo "== mirror: $mirror${security:+, security: ${security%/}}"

echo "== the package"
cmake --build "$build" --target package --parallel 2 | tail -3
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/quiranda_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb" >&2; exit 1; }
dpkg-deb --field "$deb" Package Version Architecture Depends Installed-Size
echo "== lintian $(basename "$deb")"
# Root is how this script runs; lintian's note about it is no finding.
lintian --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true
errors=$(lintian "$deb" 2>/dev/null | grep -c '^E:' || true)
echo "lintian errors: $errors"

base=$cache/bookworm-base
if [ ! -x "$base/usr/bin/apt-get" ]; then
  echo "== debootstrap bookworm into $base (once)"
  mkdir -p "$cache"
  rm -rf --one-file-system "$base.tmp"
  debootstrap --variant=minbase bookworm "$base.tmp" "$mirror" >"$cache/debootstrap.log"
  mv "$base.tmp" "$base"
fi
root=$(realpath "$(mktemp -d "$cache/root.XXXXXX")")
cleanup() {
  for m in "$root/proc" "$root/dev/pts" "$root/dev"; do
    mountpoint -q "$m" && umount -l "$m"
  done
  # Never follow a mount that is still there into the machine's own files.
  mountpoint -q "$root/proc" || mountpoint -q "$root/dev" || rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
{
  echo "deb $mirror bookworm main"
  echo "deb $mirror bookworm-updates main"
  [ -n "$security" ] && echo "deb ${security%/} bookworm-security main"
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
# A Debian user's PATH, which holds /usr/games, plus the system folders apt needs.
in_root() {
  chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/usr/sbin:/sbin \
    HOME=/root LANG=C.UTF-8 "$@"
}

echo "== apt-get install ./$(basename "$deb") in a clean Debian 12 root"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./tmp/$(basename "$deb")" man-db \
  >"$root/tmp/apt.log" 2>&1 || { cat "$root/tmp/apt.log"; exit 1; }
grep -E '^(Setting up|Unpacking) quiranda' "$root/tmp/apt.log" || true
echo "$(grep -c '^Setting up' "$root/tmp/apt.log") packages set up"

status=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}
echo "== from the installed files"
in_root sh -c 'for p in quiranda quiranda-bot; do command -v $p; $p --version; done'
check "quiranda --screenshot /tmp/x.png" in_root env QT_QPA_PLATFORM=offscreen quiranda --screenshot /tmp/x.png
check "the screenshot is a PNG" sh -c "file '$root/tmp/x.png' 2>/dev/null | grep -q PNG || head -c 8 '$root/tmp/x.png' | grep -q PNG"
echo "screenshot: $(stat -c %s "$root/tmp/x.png" 2>/dev/null || echo 0) bytes"
check "quiranda-bot --selfplay 10" in_root quiranda-bot --selfplay 10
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
check "quiranda --practice joins /usr/games/quiranda-bot" practice_joined quiranda /usr/games/quiranda-bot
check "man quiranda-bot lists --selfplay" sh -c "chroot '$root' env MANWIDTH=100 man quiranda-bot 2>/dev/null | grep -q -- --selfplay"
in_root env MANWIDTH=100 man quiranda-bot 2>/dev/null | sed -n '1,12p'
echo "== sudo cmake --install $build, on the same root (its libraries came with the package)"
cmake --install "$build" --prefix "$root/usr/local" >/dev/null
in_root ls /usr/local/bin
check "/usr/local/bin/quiranda --practice joins /usr/local/bin/quiranda-bot" \
  practice_joined /usr/local/bin/quiranda /usr/local/bin/quiranda-bot
check "man -M /usr/local/share/man quiranda lists --practice" \
  sh -c "chroot '$root' man -M /usr/local/share/man quiranda 2>/dev/null | grep -q -- --practice"
check "lintian errors: 0" test "$errors" -eq 0
exit $status
