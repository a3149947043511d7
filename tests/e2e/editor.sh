#!/usr/bin/env bash
# End-to-end: the layout editor. A layout of four tiles in a row is built in "Opstelling
# maken" with the mouse, named and saved; it is chosen in the layout chooser by typing a
# part of its name, dealt, and cleared by clicking its tiles.
#
#   tests/e2e/editor.sh <path of the kwintel binary>
set -euo pipefail

binary="$(readlink -f "${1:?usage: editor.sh <kwintel binary>}")"
e2e_name=editor
source "$(dirname "$0")/common.sh"

# A first layout, so that a game can start and the menu "Kies een ....." opens.
write_layout Klassiek.lay Klassiek 3 3 7 11 15
start_display 1280x1024
start_program

message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 20)"
press_in "$message" Return
wait_gone 'SYSTEEMVEREISTEN KWINTEL' 10
main="$(wait_window 'TORVELA  :  KWINTEL' 20)"
measure_main_window
# The editor takes the focus: the menu title is clicked with the main window focused again.
open_menu() {
    app_alive || fail "the program ended unexpectedly"
    xdotool windowfocus "$main" 2>/dev/null || true
    xdotool mousemove --sync "$menu_x" "$menu_y" click 1
    sleep 0.3
}

step "a game on the first layout, so that the choices can be made"
open_menu
menu_keys Down Right Return
sleep 0.5

step "Kies een ..... > Opstelling maken"
open_menu
menu_keys Down Down Right Down Down Return
editor="$(wait_window 'EEN OPSTELLING MAKEN' 10)"
eval "$(xdotool getwindowgeometry --shell "$editor")"
editor_x=$X
editor_y=$Y
# The editor is 981 pixels wide at scale 1 and takes the program's scale, or less to fit.
editor_scale="$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 981 }')"
# Clicks the screen pixel that shows the editor's pixel ($1, $2) at scale 1.
click_editor() {
    xdotool mousemove --sync \
        "$(awk -v s="$editor_scale" -v o="$editor_x" -v c="$1" 'BEGIN { printf "%d", o + int((c + 0.5) * s) }')" \
        "$(awk -v s="$editor_scale" -v o="$editor_y" -v c="$2" 'BEGIN { printf "%d", o + int((c + 0.5) * s) }')" click 1
}
# Four tiles in a row on layer 1, anchors (9,5), (11,5), (13,5), (15,5): a click on the
# centre of where each face goes (left = 27x, top = 34y - 20, a face 54 x 68).
columns=(9 11 13 15)
row=5
for x in "${columns[@]}"; do
    click_editor $((27 * x + 27)) $((34 * row - 20 + 34))
    sleep 0.15
done
# The name box and "Bewaren" below the field (677 pixels high) in the second row of controls.
click_editor $((8 + 476 + 100)) $((677 + 8 + 32 + 14))
xdotool type --delay 40 "Vier op een rij"
click_editor $((981 - 8 - 196 + 48)) $((677 + 8 + 32 + 14))
step "saving"
for _ in $(seq 100); do
    [ -f "$prog/Data2/Vier op een rij.lay" ] && break
    sleep 0.1
done
[ -f "$prog/Data2/Vier op een rij.lay" ] || fail "Bewaren wrote no layout file"
grep -q "^Vier op een rij" "$prog/Data2/Vier op een rij.lay" || fail "the saved layout does not carry its name"
tiles="$(sed -n 3p "$prog/Data2/Vier op een rij.lay" | tr -cd 1 | wc -c)"
[ "$tiles" -eq 4 ] || fail "the saved layout holds $tiles tiles, not 4"
click_editor $((981 - 8 - 48)) $((677 + 8 + 32 + 14))
wait_gone 'EEN OPSTELLING MAKEN' 10

step "choosing it in the chooser by typing a part of its name"
open_menu
menu_keys Down Down Right Down Return
chooser="$(wait_window 'EEN OPSTELLING KIEZEN' 10)"
eval "$(xdotool getwindowgeometry --shell "$chooser")"
xdotool mousemove --sync $((X + 60)) $((Y + 24)) click 1
xdotool type --delay 40 "vier op"
sleep 0.3
press_in "$chooser" Return
wait_gone 'EEN OPSTELLING KIEZEN' 10

step "a new game on it, cleared by clicking its tiles"
open_menu
menu_keys Down Right Return
before_game="$(visible_windows)"
sleep 0.5
click_tile() {  # anchor column on row $row
    xdotool mousemove --sync "$(at_x $((27 * $1 + 27)))" "$(at_y $((34 * row - 20 + 34)))" click 1
    sleep 0.25
}
# In a row of four only the two ends are free at first, so the deal gave them one pair.
result=""
for x in 9 15 11 13; do click_tile "$x"; done
for _ in $(seq 30); do
    result="$(new_window_since "$before_game")"
    [ -n "$result" ] && break
    sleep 0.1
done
[ -n "$result" ] || fail "the board was not cleared: no result window opened"
step "result window $(xdotool getwindowname "$result" 2>/dev/null || echo "$result"): passed"
