#!/usr/bin/env bash
# End-to-end: "Oplossing tonen" plays a small layout to the end in the real program under
# Xvfb. A row of eight tiles side by side, only the two at its ends free at any time; after
# the deal the entry is chosen and the game takes its pairs off itself. The game must end
# (its clock stops), no score window may open and the score file must stay without a score.
# SHOTS=DIR keeps screenshots of the menu and of the solution being played there.
#
#   tests/e2e/solution.sh <path of the kwintel binary>
set -euo pipefail

binary="$(readlink -f "${1:?usage: solution.sh <kwintel binary>}")"
e2e_name=solution
source "$(dirname "$0")/common.sh"
command -v compare >/dev/null || { echo "e2e: compare is not installed" >&2; exit 2; }

write_layout "Klassiek.lay" "Klassiek" 5 3 5 7 9 11 13 15 17

shot() {  # name: a screenshot of the whole screen into $SHOTS, when it is set
    [ -n "${SHOTS:-}" ] || return 0
    mkdir -p "$SHOTS"
    import -window root "$SHOTS/$1.png"
}

start_display
start_program
message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 20)"
press_in "$message" Return
main="$(wait_window 'TORVELA  :  KWINTEL' 20)"
measure_main_window
before_game="$(visible_windows)"

# The status bar under the field, which holds the clock.
status_bar() {
    local top width height
    top=$(awk -v s="$scale" -v o="$field_y" 'BEGIN { printf "%d", o + int(677 * s) }')
    width=$(awk -v s="$scale" 'BEGIN { printf "%d", 981 * s }')
    height=$(awk -v s="$scale" 'BEGIN { printf "%d", 53 * s }')
    import -window root -crop "${width}x${height}+${field_x}+${top}" "$work/$1.png"
}
same_pictures() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }

step "a new game"
open_menu
menu_keys Down Right Return
sleep 0.3
status_bar playing-1
sleep 1.2  # the solver's answer comes meanwhile
status_bar playing-2
same_pictures playing-1 playing-2 && fail "the clock of the game does not run"

step "Oplossing tonen"
open_menu
shot menu
# "Oplossing tonen" by its access key.
menu_keys p
sleep 0.9
shot solution-playing

# Four pairs at 600 ms each; then the game is over and its clock stands still.
sleep 3
shot solution-done
status_bar done-1
sleep 1.5
status_bar done-2
same_pictures done-1 done-2 || fail "the clock still runs: the solution did not clear the board"

window="$(new_window_since "$before_game")"
[ -z "$window" ] || fail "a window opened after the solution: \"$(xdotool getwindowname "$window" 2>/dev/null)\""
if [ -f "$prog/Data/Scores.dat" ] && grep -aq '^Plaats1=.*@' "$prog/Data/Scores.dat"; then
    fail "a game the computer finished entered a score"
fi
app_alive || fail "the program ended unexpectedly"
step "passed"
