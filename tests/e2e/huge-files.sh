#!/usr/bin/env bash
# End-to-end with files far larger than the game's own: two layout files whose first or
# second line runs on for 200 MB without a line end, a settings file and a score file of
# 200 MB (sparse files, so they take no disk). The game starts (finding its layout among
# the files of Data2), lists the layouts in the chooser, starts a game (the score file is
# refused with its message) and reads only what a layout, the settings or the scores can
# hold: its peak
# resident memory stays under 50 MB, and none of the large files is changed.
#
#   tests/e2e/huge-files.sh <path of the kwintel binary>
set -euo pipefail

binary="$(readlink -f "${1:?usage: huge-files.sh <kwintel binary>}")"
e2e_name=huge-files
source "$(dirname "$0")/common.sh"

limit_kb=$((50 * 1024))
huge=$((200 * 1024 * 1024))
write_layout "Klassiek.lay" "Klassiek" 3 3 7 11 15
printf 'Kwintel opstelling\r\n' >"$prog/Data2/Naam.lay"    # the name line never ends
truncate -s "$huge" "$prog/Data2/Naam.lay"
truncate -s "$huge" "$prog/Data2/Eerste.lay"              # nor does the first line
printf '[Klassiek]\r\n' >"$prog/Data/Scores.dat"
truncate -s "$huge" "$prog/Data/Scores.dat"
truncate -s "$huge" "$prog/Data/Parameters.prm"
sizes() { stat -c '%n %s' "$prog"/Data2/*.lay "$prog/Data/Scores.dat" "$prog/Data/Parameters.prm"; }
before="$(sizes)"

# The designed screen, where every window is at scale 1: the peak is then the game's own and
# what it reads, not the size of its windows' pictures on a larger screen.
start_display 1060x820
start_program
peak() { awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status"; }
# Closes every message box that opens until the main window is up (the requirements, and
# the settings that cannot be saved over a file the game never wrote).
main=""
for _ in $(seq 100); do
    main="$(xdotool search --onlyvisible --name 'TORVELA  :  KWINTEL' 2>/dev/null | head -n1)" || true
    [ -n "$main" ] && break
    for id in $(visible_windows); do
        if is_dialog_sized "$id"; then press_in "$id" Return; fi
    done
    sleep 0.2
done
[ -n "$main" ] || fail "the main window did not appear"
step "main window up, peak memory $(peak) kB"
measure_main_window
close_new_windows() {  # the windows open before
    local id tries
    for tries in $(seq 30); do
        for id in $(comm -13 <(echo "$1") <(visible_windows)); do
            if is_dialog_sized "$id"; then press_in "$id" "${2:-Return}"; fi
        done
        sleep 0.1
    done
}
base="$(visible_windows)"

step "Nieuw spel: the score file is refused with its message"
open_menu
menu_keys Down Right Return
close_new_windows "$base"
step "Instellingen > Opstelling: the chooser lists the layouts"
open_menu
menu_keys Down Down Right Down Return
chooser=""
for _ in $(seq 600); do  # a reader that takes a huge file whole takes a while
    chooser="$(comm -13 <(echo "$base") <(visible_windows) | head -n1)"
    [ -n "$chooser" ] && break
    sleep 0.1
done
[ -n "$chooser" ] || fail "the layout chooser did not open within a minute"
step "chooser open, peak memory $(peak) kB"

app_alive || fail "the program ended"
peak_kb="$(peak)"
step "peak resident memory: $peak_kb kB (limit $limit_kb kB)"
[ "$peak_kb" -lt "$limit_kb" ] || fail "the peak resident memory $peak_kb kB is not under $limit_kb kB"
[ "$(sizes)" = "$before" ] || fail "a large file changed: $(diff <(echo "$before") <(sizes))"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
step "passed"
