#!/usr/bin/env bash
# What the running game costs: the real program in a temporary program directory under
# Xvfb, a normal game dealt from the menu, then three figures for each of three phases:
#   idle    the game on screen, no input, for $IDLE seconds
#   motion  the pointer moving over the board (xdotool, about 100 moves a second)
#   dealt   RSS with the game dealt, and the smaps breakdown by kind of mapping
# CPU is the time on a CPU of all threads (schedstat) per wall-clock second; context
# switches are voluntary + nonvoluntary of the main thread (/proc/PID/status), with the
# sum over all threads beside it (tools/phase_sample.py, which also counts threads that end
# during the phase).
#
#   tools/measure.sh <kwintel binary> [runs]
#       IDLE=30 MOTION=10 DISPLAY_NUMBER=214 SCREEN=1280x1024 (1060x820 shows scale 1)
#       and any other variable for the program, e.g. QT_XCB_NO_MITSHM=1, passes through
#
# Needs Xvfb, xdotool and python3. Prints one line per run and the medians.
set -euo pipefail

binary="$(readlink -f "${1:?usage: measure.sh <kwintel binary> [runs]}")"
runs="${2:-3}"
idle_seconds="${IDLE:-30}"
motion_seconds="${MOTION:-10}"
display_number="${DISPLAY_NUMBER:-214}"
screen="${SCREEN:-1280x1024}"
build_dir="$(dirname "$binary")"
here="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d /tmp/kwintel-measure.XXXXXX)"
app_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

prog="$work/prog"
mkdir -p "$prog"
cp "$binary" "$prog/kwintel"
for dir in Data Data2 Beeld Beeld2 Beeld3 Beeld4 Geluid Geluid2; do
    cp -r "$build_dir/$dir" "$prog/$dir"
done
rm -f "$prog/Data/Scores.dat" "$prog/Data/Parameters.prm"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
Xvfb ":$display_number" -screen 0 "${screen}x24" -nolisten tcp 2>"$work/xvfb.log" &
xvfb_pid=$!
export DISPLAY=":$display_number"
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

wait_window() {  # name pattern, seconds; prints the window id
    timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1
}

# Runs "$@" for the phase and prints: cpu% switches/s(main) switches/s(all threads), from
# phase_sample.py, which follows every thread through the phase.
phase() {
    shift  # the phase's length in seconds: the command itself takes it
    rm -f "$work/phase.stop"
    python3 "$here/phase_sample.py" "$app_pid" "$work/phase.stop" >"$work/phase.out" &
    local sampler=$!
    "$@"
    touch "$work/phase.stop"
    wait "$sampler"
    cat "$work/phase.out"
}

# About 100 pointer moves a second over the tiles of the classic layout, in one xdotool.
motion() {
    local x0="$1" y0="$2" args=() n=$((motion_seconds * 100)) i x y
    for ((i = 0; i < n; i++)); do
        x=$((x0 + 60 + (i * 7) % 860))
        y=$((y0 + 60 + ((i / 123) * 37) % 560))
        args+=(mousemove "$x" "$y" sleep 0.01)
    done
    xdotool "${args[@]}"
}

one_run() {
    rm -f "$prog/Data/Scores.dat" "$prog/Data/Parameters.prm"
    "$prog/kwintel" >"$work/app.log" 2>&1 &
    app_pid=$!
    local message main
    message="$(wait_window 'SYSTEEMVEREISTEN KWINTEL' 30)"
    [ -n "$message" ] || { echo "measure: no splash message" >&2; cat "$work/app.log" >&2; exit 1; }
    xdotool windowfocus --sync "$message" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    main="$(wait_window 'TORVELA  :  KWINTEL' 30)"
    [ -n "$main" ] || { echo "measure: no main window" >&2; exit 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The first size fits the client area (1018 x 730 at scale 1) to the window's width,
    # under the menu bar.
    local scale field_x=$X field_y
    scale="$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 1018 }')"
    field_y=$((Y + HEIGHT - $(awk -v s="$scale" 'BEGIN { printf "%d", 730 * s + 0.5 }')))
    # Nieuw spel > Kwintel Gewoon, with the pointer left off the board afterwards.
    xdotool mousemove --sync $((X + 40)) $(((Y + field_y) / 2)) click 1
    sleep 0.4
    xdotool key --clearmodifiers --delay 120 Down Right Return
    sleep 0.5
    xdotool mousemove --sync $((X + WIDTH - 5)) $((field_y + 5))
    sleep 2
    local idle moving rss
    idle="$(phase "$idle_seconds" sleep "$idle_seconds")"
    moving="$(phase "$motion_seconds" motion "$field_x" "$field_y")"
    xdotool mousemove --sync $((X + WIDTH - 5)) $((field_y + 5))
    sleep 1
    rss="$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$app_pid/status")"
    echo "$idle $moving $rss"
    python3 "$here/smaps_breakdown.py" "$app_pid" >"$work/smaps.$1"
    # Qt6Gui links the GL dispatch stubs (libGLX, libEGL, libOpenGL, libGLdispatch); a GL
    # driver or Qt's GL integration would show as libGLX_*/libEGL_*, *_dri or *glx-integration*.
    local gl
    gl="$(grep -oE '[^/ ]*(GL|EGL|glx|_dri)[^/ ]*\.so[^ ]*' "/proc/$app_pid/maps" | sort -u | tr '\n' ' ')"
    echo "  GL libraries mapped: ${gl:-none}" >>"$work/smaps.$1"
    echo "  window scale: $scale on a $screen screen" >>"$work/smaps.$1"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

printf '%-4s %9s %9s %9s | %9s %9s %9s | %8s\n' run "idle cpu%" "cs/s" "cs/s all" \
    "move cpu%" "cs/s" "cs/s all" "RSS MiB"
for ((r = 1; r <= runs; r++)); do
    line="$(one_run "$r")"
    echo "$line" >>"$work/results"
    # shellcheck disable=SC2086
    printf '%-4s %9s %9s %9s | %9s %9s %9s | %8s\n' "$r" $line
done
python3 - "$work/results" <<'EOF'
import statistics, sys
rows = [list(map(float, l.split())) for l in open(sys.argv[1]) if l.strip()]
med = [statistics.median(c) for c in zip(*rows)]
print("%-4s %9.3f %9.1f %9.1f | %9.3f %9.1f %9.1f | %8.1f" % ("med", *med))
EOF
echo "smaps breakdown of the last run (MiB of RSS):"
cat "$work/smaps.$runs"
