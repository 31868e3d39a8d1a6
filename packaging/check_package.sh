#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it as the distribution would: lintian
# (no tag but those packaging/lintian-justified gives a reason for), desktop-file-validate on
# its menu entries, appstreamcli on its metadata; then runs the programs from usr/games of the
# unpacked package, holds their --help against the manual pages, and reads those after a
# cmake --install.
# Usage: check_package.sh BUILD_FOLDER; CMAKE and CPACK name the build's own cmake and cpack.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb=$(echo "$work"/tallowin_*.deb)
dpkg-deb -x "$deb" "$work/root"

desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net --strict "$work"/root/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; exit 1; }

# Every tag of level information or above, less the justified ones.
lintian --fail-on none --display-info --no-tag-display-limit "$deb" >"$work/lintian.log" 2>/dev/null
justified=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/lintian-justified" | awk '{print $1}')
unjustified=$(grep -E '^[EWI]: ' "$work/lintian.log" | grep -vwF -f <(echo "$justified") || true)
if [ -n "$unjustified" ]; then
  echo "lintian tags without a reason in packaging/lintian-justified:" >&2
  echo "$unjustified" >&2
  exit 1
fi

# The host's WebSockets library is among what the package depends on.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6websockets6' || { echo "the package does not depend on libqt6websockets6" >&2; exit 1; }

# The programs find the picture module and the stages from usr/games.
"$work/root/usr/games/tallowin-tool" render "$work/root/usr/share/tallowin/stages/sample.TWS" --out "$work/board.png"
[ "$(head -c 4 "$work/board.png" | tail -c 3)" = PNG ]

# Each command of the tool and each option that a program's --help names is in its manual page.
games="$work/root/usr/games"
documents() {  # PAGE HELP-TEXT: fails naming a word of the text that the page lacks
  local page words
  page=$(zcat "$work/root/usr/share/man/man6/$1.6.gz" | sed 's/\\-/-/g')
  words=$(grep -oE '(^|[[:space:],[(])--?[a-z][a-z-]*' <<<"$2" | sed 's/^[[:space:],[(]//'
          grep -oE '^  [a-z]+ ' <<<"$2" | tr -d ' ' || true)
  for word in $words; do
    grep -qwF -e "$word" <<<"$page" || { echo "$1.6 does not mention $word, which --help names" >&2; exit 1; }
  done
}
tool_help=$("$games/tallowin-tool" --help)
for command in $(grep -oE '^  [a-z]+ ' <<<"$tool_help"); do
  tool_help+=$'\n'$("$games/tallowin-tool" "$command" --help)
done
documents tallowin-tool "$tool_help"
documents tallowin "$("$games/tallowin" --help)"
documents tallowin-editor "$("$games/tallowin-editor" --help)"
documents tallowin-server "$("$games/tallowin-server" --help)"

"${CMAKE:-cmake}" --install "$build" --prefix "$work/prefix" >/dev/null
for page in tallowin tallowin-tool tallowin-editor tallowin-server; do
  MANWIDTH=80 man -M "$work/prefix/share/man" 6 "$page" 2>&1 | grep -q "^NAME" ||
    { echo "man shows no page $page after cmake --install" >&2; exit 1; }
done
echo "check_package.sh: $(basename "$deb") passes lintian, desktop-file-validate and appstreamcli"
