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
build_dir="$(dirname "$binary")"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed" >&2; exit 2; }
done

work="$(mktemp -d /tmp/kwintel-e2e-win.XXXXXX)"
app_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e FAILED: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$build_dir/e2e-winnable-failure.png" 2>/dev/null &&
            echo "e2e: screenshot in $build_dir/e2e-winnable-failure.png" >&2
    fi
    [ -s "$work/app.log" ] && sed 's/^/    /' "$work/app.log" >&2
    exit 1
}
step() { echo "e2e: $*"; }

# ---- the program directory with the stacks layout -----------------------------------------

prog="$work/prog"
mkdir -p "$prog"
cp "$binary" "$prog/kwintel"
for dir in Data Data2 Beeld Beeld2 Beeld3 Beeld4 Geluid Geluid2; do
    if [ -d "$build_dir/$dir" ]; then cp -r "$build_dir/$dir" "$prog/$dir"; else mkdir -p "$prog/$dir"; fi
done
rm -f "$prog/Data/Scores.dat" "$prog/Data/Parameters.prm" "$prog/Data/Winbaarheid.dat" "$prog"/Data2/*.lay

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

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"
step "Xvfb on $DISPLAY"

wait_window() {
    local id
    id="$(timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)" || true
    [ -n "$id" ] || fail "no window \"$1\" within $2 s"
    echo "$id"
}
visible_windows() { xdotool search --onlyvisible --classname kwintel 2>/dev/null | sort || true; }
press_in() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool key --clearmodifiers "$2"
}
app_alive() { kill -0 "$app_pid" 2>/dev/null; }
is_dialog_sized() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    [ "${WIDTH:-0}" -ge 120 ] && [ "${HEIGHT:-0}" -ge 80 ]
}
new_window() {
    local id
    for id in $(comm -13 <(echo "$before_game") <(visible_windows)); do
        if is_dialog_sized "$id"; then echo "$id"; return; fi
    done
}

start_program() {
    [ -n "$app_pid" ] && { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; }
    SDL_AUDIODRIVER=dummy "$prog/kwintel" >"$work/app.log" 2>&1 &
    app_pid=$!
    local message
    message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 20)"
    press_in "$message" Return
    main="$(wait_window 'TORVELA  :  KWINTEL' 20)"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The first size fits the client area (1018 x 730 at scale 1) to the window's width.
    scale="$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 1018 }')"
    client_height="$(awk -v s="$scale" 'BEGIN { printf "%d", 730 * s + 0.5 }')"
    main_x=$X main_y=$Y main_width=$WIDTH
    field_x=$X
    field_y=$((Y + HEIGHT - client_height))
    menu_x=$((X + 40))
    menu_y=$((Y + (field_y - Y) / 2))
    before_game="$(visible_windows)"
}

open_menu() {
    app_alive || fail "the program ended unexpectedly"
    xdotool mousemove --sync "$menu_x" "$menu_y" click 1
    sleep 0.3
}
menu_keys() { xdotool key --clearmodifiers --delay 120 "$@"; sleep 0.3; }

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
at_x() { awk -v s="$scale" -v o="$field_x" -v c="$1" 'BEGIN { printf "%d", o + int((c + 0.5) * s) }'; }
at_y() { awk -v s="$scale" -v o="$field_y" -v c="$1" 'BEGIN { printf "%d", o + int((c + 0.5) * s) }'; }
slot_x() { at_x $((27 * ${stack_columns[$(($1 % 6))]} + 47)); }
slot_y() { at_y $((34 * ${stack_rows[$(($1 / 6))]} - 5)); }
click_slot() { xdotool mousemove --sync "$(slot_x "$1")" "$(slot_y "$1")" click 1; }

# One pass over all pairs of stacks in random order, in one run of xdotool. A message box
# or the result window that opens meanwhile takes the clicks that follow harmlessly: the
# caller looks at the windows after the pass.
pass() {
    local args=() i j
    while read -r i j; do
        args+=(mousemove "$(slot_x "$i")" "$(slot_y "$i")" click 1 mousemove "$(slot_x "$j")" "$(slot_y "$j")" click 1)
    done < <(for ((i = 0; i < 12; i++)); do for ((j = i + 1; j < 12; j++)); do echo "$i $j"; done; done | shuf)
    xdotool "${args[@]}"
    sleep 0.3
}

# ---- reaching a lost position -------------------------------------------------------------

start_program
lost=""
for game in $(seq 1 40); do
    step "game $game"
    new_game
    [ "$(status)" != none ] || sleep 1
    for round in $(seq 1 6); do
        pass
        window="$(new_window)"
        if [ -n "$window" ]; then
            name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
            if [ "$name" = "SPEL UIT !" ]; then
                press_in "$window" Return
                sleep 0.3
            else
                step "the board was cleared first; starting the program again"
                start_program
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
