#!/usr/bin/env bash
# End-to-end: the real program in a temporary program directory under Xvfb, driven with
# xdotool. The splash and its message, a normal game from the menu on a small layout, the
# tiles clicked until the board is empty, the result window, "Stoppen" and the goodbye;
# then the bytes of the settings file are checked.
#
#   tests/e2e/run.sh <path of the kwintel binary>
#
#   tests/e2e/run.sh <path of the kwintel binary> [screen size, e.g. 1366x768]
#
# The main window takes the largest scale at which it fits the screen: the whole window must
# lie on the screen, and every click goes to the scaled place of its target.
#
# Needs Xvfb, xdotool and ImageMagick's import. Screenshots of a failure go beside the binary,
# and one of the dealt game at each screen size as e2e-screen-<size>.png.
set -euo pipefail

binary="$(readlink -f "${1:?usage: run.sh <kwintel binary> [screen size]}")"
screen_size="${2:-1280x1024}"
screen_width="${screen_size%x*}"
screen_height="${screen_size#*x}"
source "$(dirname "$0")/common.sh"

# ---- the program directory ----------------------------------------------------------------

# A layout of four free tiles on layer 1, anchors (3,3), (7,3), (11,3), (15,3): two pairs;
# the only layout, so that the score window's list opens on its table.
layout_columns=(3 7 11 15)
layout_row=3
write_layout Proef.lay Proef "$layout_row" "${layout_columns[@]}"

# The settings record: strings as a 16-bit little-endian length and their bytes, flags as
# 16-bit little-endian words.
put_word() { printf "\\x$(printf %02x $(( $1 & 255 )))\\x$(printf %02x $(( ($1 >> 8) & 255 )))"; }
put_text() { put_word "${#1}"; printf '%s' "$1"; }
settings_record() {  # date format, spare flag, show labels
    put_text "NL"; put_text "Klassiek"; put_word 65535; put_text "Klassiek"; put_word "$2"
    put_text "Klassiek.lay"; put_text "Proef.lay"; put_text "Proef"; put_word 65535
    put_text "Ierse-dans-1"; put_text "$1"; put_word 3; put_word 0; put_word 65535
    put_word "$3"
}
# The start-up resets the date format and the spare flag and saves at once; the labels
# button during the game switches the labels on and saves again.
settings_record "MM/DD/YYYY" 65535 0 >"$prog/Data/Parameters.prm"
settings_record "DD/MM/YYYY" 0 65535 >"$work/expected.prm"

# ---- the display ----------------------------------------------------------------------------

start_display "$screen_size"

# ---- the run ------------------------------------------------------------------------------------

start_program

step "splash and its system requirements, closed by a Return held down"
# The Return stays down until the menu below has been tried: its repeats go to the main
# window, as they do when the release is lost (xdotool's "windowactivate --sync key
# Return" on the message box loses it: the press closes the window the release is for).
message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 20)"
xdotool windowfocus --sync "$message" 2>/dev/null || xdotool windowfocus "$message"
xdotool keydown Return
wait_gone 'SYSTEEMVEREISTEN KWINTEL' 10

step "main window"
main="$(wait_window 'TORVELA  :  KWINTEL' 20)"
measure_main_window
step "main window $WIDTH x $HEIGHT at $X,$Y on a screen of $screen_size"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] &&
    [ $((Y + HEIGHT)) -le "$screen_height" ] || fail "the main window does not lie wholly on the screen"
[ "$field_y" -gt "$main_y" ] || fail "main window is $WIDTH x $HEIGHT: no room for its menu bar"

step "with the Return still repeating, a click on the menu title opens the menu"
before_menu="$(visible_windows)"
xdotool mousemove --sync $((field_x + 400)) $((field_y + 300))
sleep 0.3
xdotool mousemove --sync "$menu_x" "$menu_y" click 1
# Long enough for many repeats: each would take the menu one item further, the third
# would deal a game and close the menu.
sleep 1.5
menu_popup=""
for id in $(comm -13 <(echo "$before_menu") <(visible_windows)); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "${HEIGHT:-0}" -ge 100 ] && menu_popup="$id"
done
xdotool key Escape
xdotool keyup Return
[ -n "$menu_popup" ] || fail "the menu did not stay open: the held Return went through it"
for _ in $(seq 30); do window_open "$menu_popup" || break; sleep 0.1; done
window_open "$menu_popup" && fail "the menu did not close with Escape"

step "Nieuw spel > Kwintel Gewoon"
open_menu
menu_keys Down Right Return
before_game="$(visible_windows)"

# The click targets: the centre of each face, left = 27x, top = 34y - 20 on layer 1.
face_x() { at_x $((27 * $1 + 27)); }
face_y() { at_y $((34 * layout_row - 20 + 34)); }

click_tile() {  # index into layout_columns
    xdotool mousemove --sync "$(face_x "${layout_columns[$1]}")" "$(face_y)" click 1
    sleep 0.25
}

# A window that was not there when the game started: the result window at the end.
new_window() { new_window_since "$before_game"; }

sleep 0.5
import -window root "$build_dir/e2e-screen-$screen_size.png" 2>/dev/null || true

# The field, the clock and the decorations show their own pictures on screen. In client pixels:
# the field's empty top-left corner shows the green background, the clock its red digits, the
# top decoration box its red ribbon.
step "the field, the clock and the decorations are on screen"
shot_of() {  # client left, top, width, height: that part of the screen into $work/part.png
    local left top right bottom
    left="$(at_x "$1")"; top="$(at_y "$2")"; right="$(at_x $(($1 + $3)))"; bottom="$(at_y $(($2 + $4)))"
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" "$work/part.png"
}
mean_of() {  # the same: its mean colour as "red green blue", 0..255
    shot_of "$@"
    convert "$work/part.png" -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
read -r red green blue <<<"$(mean_of 2 2 60 40)"
(( green > red + 20 && green > blue + 10 )) || fail "the field's corner is not the background ($red $green $blue)"
shot_of 624 688 80 24
histogram="$(convert "$work/part.png" -format %c histogram:info:-)"
grep -qi '#C00000' <<<"$histogram" || fail "the clock shows no digits"
read -r red green blue <<<"$(mean_of 986 10 29 200)"
(( red > green + 30 && red > blue + 30 )) || fail "the decorations show no ribbon ($red $green $blue)"

step "labels on through the status bar button"
xdotool mousemove --sync "$(at_x $((4560 / 15 + 20)))" "$(at_y $((10200 / 15 + 20)))" click 1
sleep 0.3

step "clicking the tiles until the board is empty"
result=""
# Whatever the deal, one of these orders removes both pairs: a refused click ends the
# selection, and a removed tile takes no more clicks.
for pair in "0 1" "2 3" "0 2" "1 3" "0 3" "1 2"; do
    set -- $pair
    click_tile "$1"
    click_tile "$2"
    result="$(new_window)"
    [ -n "$result" ] && break
done
for _ in $(seq 30); do
    [ -n "$result" ] && break
    sleep 0.1
    result="$(new_window)"
done
[ -n "$result" ] || fail "the board was not cleared: no result window opened"
step "result window $(xdotool getwindowname "$result" 2>/dev/null || echo "$result")"

# Close the result window and what follows from it. The score window has no caption (Qt
# names such a window after the program) and waits for a name in its focused name box; the
# other windows take Enter.
player="Proefje"
named=0
for _ in $(seq 6); do
    window="$(new_window)"
    [ -n "$window" ] || break
    name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
    if { [ -z "$name" ] || [ "$name" = kwintel ]; } && [ "$named" -eq 0 ]; then
        step "entering the name $player"
        xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
        xdotool type --delay 40 "$player"
        named=1
    fi
    press_in "$window" Return
    for _ in $(seq 50); do
        window_open "$window" || break
        sleep 0.1
    done
done
[ -z "$(new_window)" ] || fail "a window after the game would not close"
[ "$named" -eq 1 ] || fail "no score window took a name after the won game"
grep -q "$player" "$prog/Data/Scores.dat" 2>/dev/null ||
    fail "the name entered is not in Data/Scores.dat"

step "the table of the layout in Data/Scores.dat"
# Its section as the first game made it, with the new score in the first place:
# name "@" seconds "#" hints, the byte A7 and today's date.
expected_table="\[Proef\]\r\nPlaats1=$player@[1-9][0-9]*#0\xa7$(date +%d/%m/%Y)\r\n"
for k in 2 3 4 5 6 7 8 9 10; do expected_table+="Plaats$k=\r\n"; done
LC_ALL=C grep -Pzq "(?s)^${expected_table}\r\n\r\n\z" "$prog/Data/Scores.dat" || {
    od -An -c "$prog/Data/Scores.dat" >&2
    fail "Data/Scores.dat does not hold the table with the new score"
}

step "the score window in view mode shows the new score"
xdotool mousemove --sync "$(at_x $((7440 / 15 + 20)))" "$(at_y $((10200 / 15 + 20)))" click 1
scores=""
for _ in $(seq 50); do
    scores="$(new_window)"
    [ -n "$scores" ] && break
    sleep 0.1
done
[ -n "$scores" ] || fail "the score window did not open from its button"
# It opens on the first layout of the list, which is the only one: ours.
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$scores")"
# The first name cell (table frame at 8,72; name column at 52,34 inside it, 160 x 22, times
# the scale of the program's windows: the main window's, never below 1) holds navy text; an
# empty place would show only the grey background.
dialog_scale="$(awk -v s="$scale" 'BEGIN { printf "%.6f", (s > 1 ? s : 1) }')"
times() { awk -v s="$dialog_scale" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }
import -window root -crop "$(times 160)x$(times 22)+$((X + $(times 60)))+$((Y + $(times 106)))" "$work/name-cell.png"
# (The histogram is taken whole first: with pipefail, grep -q leaving early fails the pipe.)
histogram="$(convert "$work/name-cell.png" -format %c histogram:info:-)"
grep -qi '#000080' <<<"$histogram" ||
    fail "the score window does not show the new score in its first row"
press_in "$scores" Return
wait_gone_id() { for _ in $(seq 50); do window_open "$1" || return 0; sleep 0.1; done; return 1; }
wait_gone_id "$scores" || fail "the score window did not close with Sluiten"

# Whether a window asks the window manager for no move: its Motif hints give functions
# (flag 1) without "all" (1) and without "move" (4).
asks_unmovable() {
    local hints flags functions
    hints="$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null)" || return 1
    read -r flags functions _ <<<"$(sed 's/.*= //; s/,/ /g' <<<"$hints")"
    [ -n "$functions" ] && (( (flags & 1) != 0 && (functions & 5) == 0 ))
}

main_window_still="$(wait_window 'TORVELA  :  KWINTEL' 5)"
for window in "Opstelling:Down Down Right Down Return:EEN OPSTELLING KIEZEN" \
              "Blokjes tonen:Down Down Right Down Down Down Right Return:VERDELING  VAN  DE  BLOKJES"; do
    IFS=: read -r what keys title <<<"$window"
    step "$what: a window that asks not to be moved"
    xdotool windowfocus "$main_window_still" 2>/dev/null || true
    open_menu
    # shellcheck disable=SC2086
    menu_keys $keys
    id="$(wait_window "$title" 10)"
    asks_unmovable "$id" || fail "$what: the window's Motif hints allow a move: $(xprop -id "$id" _MOTIF_WM_HINTS)"
    press_in "$id" Return
    wait_gone "$title" 10
done

step "Stoppen"
xdotool windowfocus "$main_window_still" 2>/dev/null || true
open_menu
menu_keys Up Return
wait_window '^  TORVELA$' 10 >/dev/null
step "goodbye window; waiting for the end"
for _ in $(seq 150); do
    app_alive || break
    sleep 0.1
done
app_alive && fail "the program did not end after the goodbye window"
wait "$app_pid" || fail "the program ended with status $?"
app_pid=""

step "checking Data/Parameters.prm"
if ! cmp -s "$work/expected.prm" "$prog/Data/Parameters.prm"; then
    echo "expected:" >&2; od -An -c "$work/expected.prm" >&2
    echo "found:" >&2; od -An -c "$prog/Data/Parameters.prm" >&2
    fail "the settings file does not hold the expected bytes"
fi
step "passed"
