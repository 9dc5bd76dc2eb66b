#!/usr/bin/env bash
# The launcher as a player meets it: the menu, Down, the help page and back, then
# PLAY ONE COMPUTER GAME starting the game in single/.
tree=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
need_tools
start_xvfb 91
cd "$tree"

./portik & portik=$!; PIDS+=("$portik")
win=$(wait_pid_window "$portik")
xdotool windowfocus "$win" 2>/dev/null || true
sleep 0.5

note "the menu: entry 1 highlighted (black on a white box), entry 2 not"
shot menu
[ "$(count_colour 800 30 0 30 '#ffffff')" -gt 400 ] || fail "no white box behind entry 1"
[ "$(count_colour 800 30 0 90 '#ffffff')" -lt 50 ] || fail "entry 2 highlighted too early"

note "Down moves the highlight to entry 2"
press Down
shot menu-down
[ "$(count_colour 800 30 0 90 '#ffffff')" -gt 300 ] || fail "Down did not highlight entry 2"
[ "$(count_colour 800 30 0 30 '#ffffff')" -lt 50 ] || fail "entry 1 still highlighted"

note "Down, Enter on HELP: the help page in yellow, red and blue"
press Down Return
shot help
[ "$(count_colour 400 12 0 5 '#ffff00')" -gt 20 ] || fail "no yellow heading on the help page"
[ "$(count_colour 400 12 0 140 '#ff0000')" -gt 20 ] || fail "no red heading on the help page"
[ "$(count_colour 400 12 0 300 '#0000ff')" -gt 20 ] || fail "no blue rules on the help page"
[ "$(count_colour 300 12 300 550 '#0000ff')" -gt 20 ] || fail "no 'Press enter' line"

note "Enter returns to the menu with HELP highlighted"
press Return
sleep 0.3
shot back
[ "$(count_colour 800 30 0 150 '#ffffff')" -gt 150 ] || fail "HELP not highlighted after the page"
[ "$(count_colour 400 12 0 5 '#ffff00')" -lt 5 ] || fail "the help page is still shown"

note "Up, Up, Enter on PLAY ONE COMPUTER GAME: the launcher ends, the game starts in single/"
press Up Up Return
wait_exit "$portik"
chooser=$(wait_window "V O R N A X")
game=$(pgrep -n -x skarna) || fail "skarna is not running"
PIDS+=("$game")
[ "$(readlink "/proc/$game/cwd")" = "$(realpath "$tree/single")" ] ||
  fail "the game's working directory is $(readlink "/proc/$game/cwd")"
shot chooser-from-launcher
echo "launcher scenario passed"
