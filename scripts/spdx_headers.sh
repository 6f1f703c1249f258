#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the head of every source file of the tree that lacks it:
#   // SPDX-License-Identifier: GPL-3.0-or-later    C++ (.cpp, .h, .inc, version.h.in)
#   # SPDX-License-Identifier: GPL-3.0-or-later     CMake, shell and Python files
# A script's first line stays its #! line, the SPDX line goes under it. Running it again
# changes nothing.
#   scripts/spdx_headers.sh           add the line where it is missing
#   scripts/spdx_headers.sh --check   list the files without it: exit 1 if any has it and some
#                                     lack it, 77 (skipped) while no file has it yet
set -euo pipefail
cd "$(dirname "$0")/.."
spdx='SPDX-License-Identifier: GPL-3.0-or-later'
# The files are the ones git knows: a tree without git (an unpacked source package) is skipped.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git work tree: skipped"
  exit 77
fi

# The source files git knows (and new ones not ignored), each with its comment mark.
sources() {
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -f "$f" ] || continue
    case $f in
      .ci/*) ;; # the CI's runner belongs to the workplace, not to the program
      *.cpp | *.h | *.inc | *.h.in) echo "//	$f" ;;
      CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "#	$f" ;;
      *)
        # Programs without an extension (./test, ./run) that are shell or Python scripts.
        if [ -x "$f" ] && head -c 64 "$f" | head -1 | grep -qE '^#!.*(bash|sh|python)'; then
          echo "#	$f"
        fi
        ;;
    esac
  done
}

# The SPDX line counts within the first three lines (below a #! line, an XML or a coding line).
has_line() { head -3 "$1" | grep -qE "^(//|#) $spdx\$"; }

# All of it is read before it runs: the script is a source file too, and may edit itself.
main() {
  if [ "${1:-}" = --check ]; then
    missing=() carrying=0
    while IFS=$'\t' read -r _ f; do
      if has_line "$f"; then carrying=$((carrying + 1)); else missing+=("$f"); fi
    done < <(sources)
    if [ ${#missing[@]} -gt 0 ] && [ "$carrying" -eq 0 ]; then
      echo "no source file carries the SPDX line yet (scripts/spdx_headers.sh adds it): skipped"
      exit 77
    fi
    for f in "${missing[@]}"; do echo "lacks the SPDX line: $f"; done
    [ ${#missing[@]} -eq 0 ] || exit 1
    echo "all $carrying source files carry the SPDX line"
    exit 0
  fi

  added=0
  while IFS=$'\t' read -r mark f; do
    has_line "$f" && continue
    tmp=$(mktemp)
    if head -1 "$f" | grep -q '^#!'; then
      { head -1 "$f"; echo "$mark $spdx"; tail -n +2 "$f"; } >"$tmp"
    else
      { echo "$mark $spdx"; cat "$f"; } >"$tmp"
    fi
    # Keeps the file's mode (the scripts stay executable).
    cat "$tmp" >"$f"
    rm -f "$tmp"
    added=$((added + 1))
  done < <(sources)
  echo "added the SPDX line to $added files"
}
main "$@"; exit $?
