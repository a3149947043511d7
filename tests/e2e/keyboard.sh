#!/usr/bin/env bash
# End-to-end with the keyboard alone: the real program under Xvfb, driven by xdotool key
# presses only. Ctrl+N and a normal game on four tiles played with the arrows and Space up
# to the score window; then F10 and the access keys start the easy memory game on four
# cards, played the same way up to its score window; Ctrl+Q stops the program.
#
#   tests/e2e/keyboard.sh <path of the kwintel binary>
set -euo pipefail

binary="$(readlink -f "${1:?usage: keyboard.sh <kwintel binary>}")"
e2e_name=keyboard
source "$(dirname "$0")/common.sh"

write_layout "Klassiek.lay" "Klassiek" 3 3 7 11 15
write_layout "Memory Gemakkelijk.lay" "Memory Gemakkelijk" 3 3 7 11 15

start_display
start_program

step "splash and its system requirements"
message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 20)"
press_in "$message" Return
wait_gone 'SYSTEEMVEREISTEN KWINTEL' 10

main="$(wait_window 'TORVELA  :  KWINTEL' 20)"
# The pointer away from the window: a mouse move over the field would hide the mark.
xdotool mousemove --sync 1279 1023
focus_main() { xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"; sleep 0.2; }
keys() { app_alive || fail "the program ended unexpectedly"; xdotool key --clearmodifiers --delay 60 "$@"; }

# The mark to the n-th tile from the left that is still there: the leftmost first (at the
# edge Left moves nothing), then n steps right.
mark_tile() {
    keys Left Left Left Left
    local i
    for ((i = 0; i < $1; i++)); do keys Right; done
}

# Plays pairs of places until a new window (the result window) opens. A refused pair ends
# the selection; in the memory game a card that does not match is the one left face up, and
# the next pair starts from it. Every round tries every pair of places.
play_until_result() {
    local before="$1" result="" round pair
    for round in 1 2 3 4; do
        for pair in "0 1" "2 3" "0 2" "1 3" "0 3" "1 2"; do
            set -- $pair
            mark_tile "$1"; keys space
            mark_tile "$2"; keys space
            sleep 0.3
            result="$(new_window_since "$before")"
            [ -n "$result" ] && { echo "$result"; return; }
        done
    done
    for _ in $(seq 30); do
        result="$(new_window_since "$before")"
        [ -n "$result" ] && { echo "$result"; return; }
        sleep 0.1
    done
}

# The result window, then the score window (no caption; its name box has the focus) and
# whatever follows, each closed with Return.
enter_score() {
    local before="$1" player="$2" named=0 window name
    for _ in $(seq 6); do
        window="$(new_window_since "$before")"
        [ -n "$window" ] || break
        name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
        if { [ -z "$name" ] || [ "$name" = kwintel ]; } && [ "$named" -eq 0 ]; then
            step "entering the name $player"
            xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
            xdotool type --delay 40 "$player"
            named=1
        fi
        press_in "$window" Return
        for _ in $(seq 50); do window_open "$window" || break; sleep 0.1; done
    done
    [ -z "$(new_window_since "$before")" ] || fail "a window after the game would not close"
    [ "$named" -eq 1 ] || fail "no score window took a name after the won game"
    grep -q "$player" "$prog/Data/Scores.dat" 2>/dev/null || fail "$player is not in Data/Scores.dat"
}

step "Ctrl+N: Kwintel Gewoon"
focus_main
before="$(visible_windows)"
keys ctrl+n
sleep 0.5
step "the four tiles with the arrows and Space"
result="$(play_until_result "$before")"
[ -n "$result" ] || fail "the normal game was not cleared with the keyboard"
step "result window $(xdotool getwindowname "$result" 2>/dev/null || echo "$result")"
enter_score "$before" "Toetsen"
grep -q '^\[Klassiek\]' "$prog/Data/Scores.dat" || fail "no table of the layout in Data/Scores.dat"

step "F10, N, G, G: the easy memory game"
focus_main
before="$(visible_windows)"
keys F10
sleep 0.3
keys n g g
sleep 0.5
step "the four cards with the arrows and Space"
result="$(play_until_result "$before")"
[ -n "$result" ] || fail "the memory game was not cleared with the keyboard"
enter_score "$before" "Geheugen"
grep -q '^\[Memory Gemakkelijk\]' "$prog/Data/Scores.dat" ||
    fail "no table of the memory game in Data/Scores.dat"

step "Ctrl+Q: Stoppen"
focus_main
keys ctrl+q
wait_window '^  TORVELA$' 10 >/dev/null
for _ in $(seq 150); do app_alive || break; sleep 0.1; done
app_alive && fail "the program did not end after the goodbye window"
wait "$app_pid" || fail "the program ended with status $?"
app_pid=""
step "passed"
