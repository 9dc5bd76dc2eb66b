#!/usr/bin/env bash
# The game as players meet it: pick a level in the chooser, Start, both figures on the arena,
# walk, fire, Escape back to the chooser.
tree=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
need_tools
start_xvfb 95
cd "$tree/single"
level=arena.bmp

./skarna & game=$!; PIDS+=("$game")
chooser=$(wait_window "V O R N A X")
note "the chooser lists the levels; wait for the energies to climb above the laser's threshold"
sleep 3

note "Down picks the first level, Tab Tab reaches Start, Enter starts"
xdotool windowfocus "$chooser" 2>/dev/null || true
press Down Tab Tab Return
wait_no_window "V O R N A X"
sleep 0.5

shot match
note "both figures stand in their corners"
[ "$(count_changed 23 23 43 24 0 0 $level)" -gt 40 ] || fail "player 1 is not drawn at (0, 0)"
[ "$(count_changed 23 23 733 553 690 529 $level)" -gt 40 ] || fail "player 2 is not drawn at (30, 23)"

note "Right walks player 1 one cell"
press Right
sleep 0.5
shot walked
[ "$(count_changed 23 23 66 24 23 0 $level)" -gt 40 ] || fail "player 1 did not step right"
[ "$(count_changed 23 23 43 24 0 0 $level)" -lt 10 ] || fail "player 1 is still in its start cell"

note "keypad 0 fires the laser along row 0"
xdotool keydown KP_0
sleep 0.2
shot laser
xdotool keyup KP_0
[ "$(count_colour 200 23 89 24 '#0000ff')" -gt 100 ] || fail "no blue beam right of player 1"

note "Escape returns to the chooser"
press Escape
wait_window "V O R N A X" >/dev/null
kill -0 "$game" || fail "the game ended on Escape"
echo "game scenario passed"
