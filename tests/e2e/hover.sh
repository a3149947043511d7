#!/usr/bin/env bash
# End-to-end: the hover mark follows the pointer on screen. The real program under Xvfb with a
# game of four tiles; the pointer jumps into the field onto a tile from outside the window and
# rests there, and wobbles by one pixel and back to where it just was before going on to the
# next tile. Each time the tile under the pointer must wear the hover mark within a pass or
# two of the play loop, and the tile it left must not; then it enters gradually from the left.
#
#   tests/e2e/hover.sh <path of the kwintel binary> [rounds, 10 unless given]
set -euo pipefail

binary="$(readlink -f "${1:?usage: hover.sh <kwintel binary> [rounds]}")"
rounds="${2:-10}"

e2e_name=hover
source "$(dirname "$0")/common.sh"

layout_columns=(3 7 11 15)
layout_row=3
write_layout Klassiek.lay Klassiek "$layout_row" "${layout_columns[@]}"

start_display 1600x1000  # wider than the window: room beside it for the pointer
start_program

message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 20)"
press_in "$message" Return
wait_gone 'SYSTEEMVEREISTEN KWINTEL' 10
main="$(wait_window 'TORVELA  :  KWINTEL' 20)"
measure_main_window
at() { awk -v s="$scale" -v o="$1" -v c="$2" 'BEGIN { printf "%d", o + int((c + 0.5) * s) }'; }
outside_x=$((X + WIDTH + 20))
(( X >= 40 )) || fail "no room left of the window for the pointer"
outside_y=$((Y + HEIGHT / 2))

step "a game of four tiles"
xdotool mousemove --sync "$outside_x" "$outside_y"
press_in "$main" ctrl+n
sleep 1

# The centre of tile i's face on screen, and a crop of its face into $work/face-$i.png.
centre() { echo "$(at "$field_x" $((27 * layout_columns[$1] + 27))) $(at "$field_y" $((34 * layout_row + 14)))"; }
crop() {
    local cx cy half
    read -r cx cy <<<"$(centre "$1")"
    half="$(awk -v s="$scale" 'BEGIN { printf "%d", 18 * s }')"
    import -window root -crop "$((2 * half))x$((2 * half))+$((cx - half))+$((cy - half))" "$work/face-$1$2.png"
}
differs() {  # pixels that differ between two crops, beyond the rounding of a scaled repaint
    compare -fuzz 6% -metric AE "$work/face-$1.png" "$work/face-$2.png" null: 2>&1 || true
}
for i in 0 1 2 3; do crop "$i" -plain; done

# Whether tile i wears the mark now: looked at up to 0.3 s, six passes of the play loop.
marked() {
    local n
    for _ in 1 2 3 4 5 6; do
        sleep 0.05
        crop "$1" -now
        n="$(differs "$1-plain" "$1-now")"
        [ "${n%%.*}" -gt 400 ] && return 0
    done
    return 1
}
plain() {
    local n
    for _ in 1 2 3 4 5 6; do
        sleep 0.05
        crop "$1" -now
        n="$(differs "$1-plain" "$1-now")"
        [ "${n%%.*}" -le 40 ] && return 0
    done
    return 1
}

freezes=0
for ((r = 1; r <= rounds; r++)); do
    tile=$((r % 4))
    next=$(((r + 1) % 4))
    # A jump from outside the window straight onto the tile, then rest.
    xdotool mousemove --sync "$outside_x" "$outside_y"
    plain "$tile" || fail "round $r: tile $tile keeps the mark with the pointer outside"
    read -r cx cy <<<"$(centre "$tile")"
    xdotool mousemove "$cx" "$cy"
    marked "$tile" || { freezes=$((freezes + 1)); step "round $r: no mark after the jump onto tile $tile"; continue; }
    # One pixel away and straight back, then on to the next tile.
    xdotool mousemove "$((cx + 1))" "$cy" mousemove "$cx" "$cy"
    sleep 0.1
    read -r nx ny <<<"$(centre "$next")"
    xdotool mousemove "$nx" "$ny"
    if ! marked "$next" || ! plain "$tile"; then
        freezes=$((freezes + 1))
        step "round $r: the mark did not follow from tile $tile to $next after the wobble"
        continue
    fi
    # A gradual entry: from the left of the window onto the tile in steps of a few pixels.
    xdotool mousemove --sync $((X - 30)) "$cy"
    plain "$next" || fail "round $r: tile $next keeps the mark with the pointer outside"
    path=()
    for ((x = X - 30; x < cx; x += 7)); do path+=(mousemove "$x" "$cy" sleep 0.005); done
    xdotool "${path[@]}" mousemove "$cx" "$cy"
    marked "$tile" || { freezes=$((freezes + 1)); step "round $r: no mark after the entry onto tile $tile"; }
done
step "$rounds rounds, $freezes freezes"
[ "$freezes" -eq 0 ] || fail "the hover mark froze $freezes times in $rounds rounds"

press_in "$main" ctrl+q
for _ in $(seq 150); do app_alive || break; sleep 0.1; done
step "passed"
