#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch folder, as `cmake --install` does for a user, and checks what
# the desktop, a software centre and the user find there: both programs with one version, the
# menu entry and the store metadata (validated when desktop-file-validate and appstreamcli are
# present), the icons, and manual pages that name every option of each program's --help.
#   scripts/check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: check_install.sh BUILD_DIR}" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$stage/usr" >/dev/null
usr=$stage/usr
# bin/, or games/ in the Debian package's build.
bin=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
bin=${bin:-bin}
metainfo=$usr/share/metainfo/io.github.quiranda.quiranda.metainfo.xml
desktop=$usr/share/applications/io.github.quiranda.quiranda.desktop
for f in "$bin/quiranda" "$bin/quiranda-bot" "$bin/quiranda-relay" "${desktop#"$usr/"}" "${metainfo#"$usr/"}" \
  share/icons/hicolor/16x16/apps/quiranda.png share/icons/hicolor/256x256/apps/quiranda.png \
  share/icons/hicolor/scalable/apps/quiranda.svg \
  share/icons/hicolor/symbolic/apps/quiranda-symbolic.svg \
  share/man/man6/quiranda.6.gz share/man/man6/quiranda-bot.6.gz share/man/man6/quiranda-relay.6.gz \
  share/doc/quiranda/copyright share/doc/quiranda/changelog.gz; do
  [ -e "$usr/$f" ] || fail "the install lacks $f"
done
echo "installed: $(cd "$usr" && find . -type f | sort | tr '\n' ' ')"

# The window starts without Qt Network: its socket component is a module it loads on first use,
# from the install's private library folder. One hand of practice against the installed bot
# (the computer playing both sides) loads it from there.
module=$(find "$usr" -name quiranda-sockets.so -path '*/quiranda/*')
[ -n "$module" ] || fail "the install lacks the network module quiranda-sockets.so"
[ -e "$(dirname "$module")/libquiranda_sound.so" ] ||
  fail "the install lacks the sound module beside the network module"
if readelf -d "$usr/$bin/quiranda" | grep -q 'NEEDED.*libQt6Network'; then
  fail "the window links Qt Network at start-up"
fi
QT_QPA_PLATFORM=offscreen "$usr/$bin/quiranda" --settings "$stage/hand.INI" --practice --level 0 \
  --bench-autoplay 1 >"$stage/hand.out" 2>/dev/null &
window=$!
for _ in $(seq 1 600); do
  grep -q autoplay-done "$stage/hand.out" && break
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
played=$(grep -c autoplay-done "$stage/hand.out" || true)
kill "$window" 2>/dev/null || true
wait "$window" 2>/dev/null || true
[ "$played" -eq 1 ] || fail "the installed window did not play a hand of practice"
echo "network module: ${module#"$usr/"}, loaded by the installed window for a hand of practice"

# One version everywhere: the project's, in both programs, the store metadata and the changelog.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
for program in quiranda quiranda-bot quiranda-relay; do
  said=$("$usr/$bin/$program" --version)
  [ "$said" = "$program (QUIRANDA) $version" ] || fail "$program --version says \"$said\""
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
zcat "$usr/share/doc/quiranda/changelog.gz" | head -1 | grep -qF "quiranda ($version)" ||
  fail "the changelog's first entry is not $version"
maintainer=$(sed -n 's/^QUIRANDA_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
zcat "$usr/share/doc/quiranda/changelog.gz" | sed -n '/^ -- /{p;q}' | grep -qF -- " -- $maintainer  " ||
  fail "the changelog's first entry is not signed by QUIRANDA_MAINTAINER ($maintainer)"
echo "version: $version in the three programs, the metainfo and the changelog"

# Each program's manual page names every option its --help lists.
for program in $(ls "$usr/$bin"); do
  page=$(zcat "$usr/share/man/man6/$program.6.gz" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
  grep -q '^\.TH "\?'"${program^^}"'"\? "\?6"\?' <<<"$page" || fail "$program.6 is not in section 6"
  options=$("$usr/$bin/$program" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
  [ -n "$options" ] || fail "$program --help lists no options"
  for option in $options; do
    grep -qF -- "$option" <<<"$page" || fail "man $program lacks $option"
  done
  # Every usage line of --help is a line of the synopsis, none of them left in the description.
  synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' <<<"$page" | grep -c '^\.B '"$program"'$' || true)
  usages=$("$usr/$bin/$program" --help | grep -cE '^(Usage|  or):' || true)
  [ "$usages" -gt 0 ] && [ "$synopsis" -eq "$usages" ] ||
    fail "man $program: $synopsis synopsis lines for $usages usage lines of --help"
  # SEE ALSO names the other two programs.
  seealso=$(sed -n '/^\.SH "SEE ALSO"/,/^\.SH /p' <<<"$page")
  for other in quiranda quiranda-bot quiranda-relay; do
    [ "$other" = "$program" ] || grep -q "^\.BR $other (6)" <<<"$seealso" ||
      fail "man $program: SEE ALSO lacks $other(6)"
  done
  echo "man $program: all $(wc -w <<<"$options") options of --help, $synopsis synopsis lines, SEE ALSO"
done

# The pages in the other languages (the window's in Portuguese and Spanish, the others' in
# Portuguese) name every option of their program's --help too.
for translated in quiranda:pt_BR quiranda:es quiranda-bot:pt_BR quiranda-relay:pt_BR; do
  program=${translated%%:*} language=${translated#*:}
  page=$(zcat "$usr/share/man/$language/man6/$program.6.gz" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
  grep -q "^\.TH ${program^^} 6 " <<<"$page" || fail "the $language $program.6 is not in section 6"
  for option in $("$usr/$bin/$program" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "man -L $language $program lacks $option"
  done
  echo "man -L $language $program: every option of --help"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  echo "desktop-file-validate: passed"
else
  echo "desktop-file-validate: not installed, skipped"
fi
if command -v appstreamcli >/dev/null; then
  # Offline: the screenshot's address is checked by the stores when the release is published.
  appstreamcli validate --no-net --pedantic --explain "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli: not installed, skipped"
fi
