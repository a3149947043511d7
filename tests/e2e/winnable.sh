#!/usr/bin/env bash
# End-to-end: the winnability text and the way back, in the real program under Xvfb. A
# layout of twelve stacks of five tiles; pairs of stacks are clicked in random order until
# the status says "Niet meer winbaar" (a new game when one gets cleared or stuck first).
# Then "Terug naar winbare stand" brings "Winbaar" back; the game is played to the end, and
# the score file must show the clock twenty seconds on for each way back and one hint each.
#
#   tests/e2e/winnable.sh <path of the kwintel binary>
set -euo pipefail

binary="$(readlink -f "${1:?usage: winnable.sh <kwintel binary>}")"
e2e_name=winnable
source "$(dirname "$0")/common.sh"
command -v convert >/dev/null || { echo "e2e: convert is not installed" >&2; exit 2; }
rm -f "$prog/Data/Winbaarheid.dat"

# ---- the stacks layout ---------------------------------------------------------------------

# Stacks of five tiles, one right on the other on layers 1 to 5, at columns 3, 7, .. 23 of
# rows 3 and 9: tall stacks often hold two tiles of a kind, the way to lose a game.
stack_columns=(3 7 11 15 19 23)
stack_rows=(3 9)
{
    grid=""
    for ((p = 1; p <= 3400; p++)); do
        layer=$(( 1 + (p - 1) / 680 )); y=$(( 1 + ((p - 1) % 680) / 34 )); x=$(( 1 + (p - 1) % 34 ))
        cell=0
        if [ "$layer" -le 5 ]; then
            for row in "${stack_rows[@]}"; do
                for column in "${stack_columns[@]}"; do
                    [ "$x" -eq "$column" ] && [ "$y" -eq "$row" ] && cell=1
                done
            done
        fi
        grid+="$cell"
    done
    printf 'Kwintel opstelling\r\nStapels\r\n%s\r\n' "$grid"
} >"$prog/Data2/Stapels.lay"

put_word() { printf "\\x$(printf %02x $(( $1 & 255 )))\\x$(printf %02x $(( ($1 >> 8) & 255 )))"; }
put_text() { put_word "${#1}"; printf '%s' "$1"; }
{
    put_text "NL"; put_text "Klassiek"; put_word 65535; put_text "Klassiek"; put_word 0
    put_text "Klassiek.lay"; put_text "Stapels.lay"; put_text "Stapels"; put_word 65535
    put_text "Ierse-dans-1"; put_text "DD/MM/YYYY"; put_word 3; put_word 0; put_word 65535
    put_word 0
} >"$prog/Data/Parameters.prm"

# ---- the display and the program --------------------------------------------------------

start_display

# The program's windows that were there before a game: a dialog-sized window beyond them is
# a message box or a score window.
new_window() { new_window_since "$before_game"; }

# Starts the program again (ending a running one), passes the system-requirements box and
# reads the main window's scaled geometry.
restart_program() {
    [ -n "$app_pid" ] && { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; }
    start_program
    local message
    message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 20)"
    press_in "$message" Return
    main="$(wait_window 'TORVELA  :  KWINTEL' 20)"
    measure_main_window
    before_game="$(visible_windows)"
}

new_game() {
    open_menu
    menu_keys Down Right Return
    game_started=$SECONDS
    sleep 0.5
}

# The status text in the menu bar's right corner: red for "Niet meer winbaar", dark green
# for "Winbaar".
status() {
    import -window root -crop "220x$((field_y - main_y))+$((main_x + main_width - 220))+$main_y" "$work/status.png"
    local histogram
    histogram="$(convert "$work/status.png" -format %c histogram:info:-)"
    if grep -qi '#FF0000' <<<"$histogram"; then echo lost
    elif grep -qi '#006400' <<<"$histogram"; then echo winnable
    else echo none; fi
}

# A point on every tile of stack n: the faces of the upper layers lie 10 pixels further right
# and up each.
slot_x() { at_x $((27 * ${stack_columns[$(($1 % 6))]} + 47)); }
slot_y() { at_y $((34 * ${stack_rows[$(($1 / 6))]} - 5)); }
click_slot() { xdotool mousemove --sync "$(slot_x "$1")" "$(slot_y "$1")" click 1; }

# One pass over all pairs of stacks in random order, in one run of xdotool, 20 ms a click
# (xdotool's own pause after a click is 100 ms, which made a pass take 13 s). A message box
# or the result window that opens meanwhile takes the clicks that follow harmlessly: the
# caller looks at the windows after the pass.
pass() {
    local args=() i j
    while read -r i j; do
        args+=(mousemove "$(slot_x "$i")" "$(slot_y "$i")" click --delay 20 1
               mousemove "$(slot_x "$j")" "$(slot_y "$j")" click --delay 20 1)
    done < <(for ((i = 0; i < 12; i++)); do for ((j = i + 1; j < 12; j++)); do echo "$i $j"; done; done | shuf)
    xdotool "${args[@]}"
    sleep 0.5
}

# ---- reaching a lost position -------------------------------------------------------------

restart_program
lost=""
# About one game in four or five gets lost on the way (a game takes 20-60 s); twelve passes
# nearly always end a game.
for game in $(seq 1 60); do
    step "game $game"
    new_game
    [ "$(status)" != none ] || sleep 1
    for round in $(seq 1 12); do
        pass
        window="$(new_window)"
        if [ -n "$window" ]; then
            name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
            if [ "$name" = "SPEL UIT !" ]; then
                press_in "$window" Return
                sleep 0.3
            else
                step "the board was cleared first (the window \"$name\" opened); starting the program again"
                restart_program
                continue 2
            fi
        fi
        sleep 0.3
        if [ "$(status)" = lost ]; then lost=yes; break 2; fi
    done
done
[ -n "$lost" ] || fail "no game reached \"Niet meer winbaar\""
step "the status says \"Niet meer winbaar\""

# ---- the way back, as often as the rest of the game needs it ------------------------------

back_to_winnable() {
    open_menu
    # "Terug naar winbare stand" by its access key.
    menu_keys t
    backs=$((backs + 1))
    sleep 0.4
    [ "$(status)" = winnable ] || fail "after \"Terug naar winbare stand\" the status does not say \"Winbaar\""
}
backs=0
back_to_winnable
step "\"Winbaar\" again after \"Terug naar winbare stand\""

step "playing the game to the end"
result=""
for round in $(seq 1 60); do
    pass_start=$((SECONDS - game_started))
    pass
    window="$(new_window)"
    if [ -n "$window" ]; then
        name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
        if [ "$name" = "SPEL UIT !" ]; then
            press_in "$window" Return
            sleep 0.3
        else
            result="$window"
            break
        fi
    fi
    sleep 0.3
    if [ "$(status)" = lost ]; then back_to_winnable; fi
done
[ -n "$result" ] || fail "the game was not cleared"
played=$((SECONDS - game_started))
step "cleared after $played s of play and $backs way(s) back"

player="Proefje"
for _ in $(seq 6); do
    window="$(new_window)"
    [ -n "$window" ] || break
    name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    if [ -z "$name" ] || [ "$name" = kwintel ]; then xdotool type --delay 40 "$player"; fi
    step "closing the window \"$name\""
    press_in "$window" Return
    sleep 0.5
done
line="$(grep -a "^Plaats1=$player@" "$prog/Data/Scores.dat" | tr -d '\r')" ||
    fail "the score of the game is not in Data/Scores.dat"
seconds="${line#*@}"; seconds="${seconds%%#*}"
hints="${line#*#}"; hints="${hints%%$'\xa7'*}"
step "score: $seconds s with $hints hint(s)"
[ "$hints" = "$backs" ] || fail "each way back counts one hint: $backs expected, $hints found"
# The clock ran from the deal until the last pair, somewhere in the last pass; on top of
# that come twenty seconds for each way back. A pass takes less than those twenty seconds.
low=$((pass_start + 20 * backs - 2))
high=$((played + 20 * backs + 1))
[ "$seconds" -ge "$low" ] && [ "$seconds" -le "$high" ] ||
    fail "the clock shows $seconds s; with $backs way(s) back it should be $low..$high"
step "passed"
