#!/usr/bin/env bash
# Drives the stage editor like a user, under Xvfb and openbox with xdotool: a new 4-seat stage,
# a ring with a fork, money, rest, warp and event squares, saved, simulated, and played.
# Screenshots go to docs/screenshots/editor-*.png. Usage: scripts/editor_e2e.sh [BUILD_DIR]
# (EDITOR_E2E_DISPLAY: the X display to start, :57 unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shots=docs/screenshots
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config LANG=C.UTF-8 DISPLAY=${EDITOR_E2E_DISPLAY:-:57}
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp &
sleep 1
openbox &
sleep 1

shot() { /usr/bin/import -window root "$shots/editor-$1.png"; echo "shot $1"; }
wait_for() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }

"$build/editor/tallowin-editor" &
win=$(wait_for "Tallowin Stage Editor")
xdotool windowmove "$win" 0 0 windowsize "$win" 1280 1000
sleep 1

# File > New: title, 7 x 5 squares, 4 players.
xdotool key ctrl+n
dialog=$(wait_for "^New Stage$")
xdotool windowactivate --sync "$dialog"
xdotool type --delay 20 "Fork Ring"
for value in 7 5 4; do xdotool key Tab ctrl+a; xdotool type "$value"; done
xdotool key Return
sleep 0.5
xdotool key ctrl+2
sleep 0.5

# The selection has a yellow frame: with all selected, its corner gives the board's place on the
# screen (a new stage starts with nothing selected).
# The panels beside the board may widen as they fill, so it is found again before each step.
locate() {
  /usr/bin/import -window root "$work/find.png"
  /usr/bin/convert "$work/find.png" -crop 900x900+380+60 +repage txt:"$work/find.txt"
  corner=$(grep -m1 '#FFFF00' "$work/find.txt" | cut -d: -f1)
  ox=$(( ${corner%,*} + 380 + 1 )); oy=$(( ${corner#*,} + 60 + 1 ))
}
relocate() { xdotool key s; click 0 0; sleep 0.3; locate; }
xdotool key ctrl+a; sleep 0.3
locate
at() { echo $(( ox + 64 * $1 + 32 )) $(( oy + 64 * $2 + 32 )); }
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.1; }
drag() {
  xdotool mousemove $(at "$1" "$2") mousedown 1; sleep 0.1
  xdotool mousemove $(at "$3" "$4"); sleep 0.1
  xdotool mouseup 1; sleep 0.1
}

# Paint the track with path squares (key 5), one stroke per side and one down the fork.
xdotool key 5
drag 0 0 6 0; drag 6 0 6 4; drag 6 4 0 4; drag 0 4 0 0; drag 3 0 3 4
# Money squares of each seat (keys 1-4), a rest (7), a warp (6) and an event (8).
xdotool key 1; click 1 0
xdotool key 2; click 5 0; click 1 4
xdotool key 3; click 6 3
xdotool key 4; click 4 4
xdotool key 7; click 6 1
xdotool key 6; click 0 2
xdotool key 8; click 2 4

# Exits clockwise round the ring, and the fork from (3, 0) down to (3, 4).
relocate
xdotool key e
ring=("0 0" "1 0" "2 0" "3 0" "4 0" "5 0" "6 0" "6 1" "6 2" "6 3" "6 4" "5 4" "4 4" "3 4" "2 4" "1 4" "0 4" "0 3" "0 2" "0 1")
for i in "${!ring[@]}"; do
  next=${ring[$(( (i + 1) % ${#ring[@]} ))]}
  drag ${ring[$i]} $next
done
drag 3 0 3 1; drag 3 1 3 2; drag 3 2 3 3; drag 3 3 3 4

# The warp at (0, 2) leads to (3, 2): choose it, press W, click the target.
relocate
click 0 2
xdotool key w; click 3 2
sleep 0.3
shot warp
# Seat 1's pawn (top right on the shared start square) moves to (6, 0).
relocate
xdotool key m
xdotool mousemove $(( ox + 48 )) $(( oy + 12 )) mousedown 1; sleep 0.1
xdotool mousemove $(at 6 0); sleep 0.1; xdotool mouseup 1
xdotool key s; click 3 0
sleep 0.5
shot made

# File > Save: the file dialog, a name, Enter.
xdotool key ctrl+s
save=$(wait_for "^Save Stage As$")
xdotool windowactivate --sync "$save"
xdotool type --delay 10 "$work/fork-ring.TWS"
sleep 0.3
shot save-dialog
xdotool key Return
sleep 1
"$build/tools/tallowin-tool" check "$work/fork-ring.TWS"
"$build/tools/tallowin-tool" lint "$work/fork-ring.TWS" || true

# Stage > Simulate: 1,000 games; the heatmap shows while they run.
xdotool key F6
sim=$(wait_for "^Simulate$")
xdotool windowactivate --sync "$sim"
xdotool key ctrl+a; xdotool type 1000; xdotool key Return
sleep 2
shot simulate

# F1: the help, at its section on the editor.
xdotool key F1
if help=$(wait_for "Tallowin Help"); then
  sleep 0.5; shot help
  xdotool windowactivate --sync "$help" key Escape
fi
xdotool windowactivate --sync "$win"

# Play: the game starts on the saved stage.
xdotool key F5
sleep 3
shot play

# The same stage in Japanese, as the system's language chooses.
xdotool windowactivate --sync "$win" key ctrl+q
sleep 1
LANG=ja_JP.UTF-8 "$build/editor/tallowin-editor" "$work/fork-ring.TWS" &
ja=$(wait_for "fork-ring.TWS")
xdotool windowmove "$ja" 0 0 windowsize "$ja" 1280 1000
sleep 1
shot japanese
