# Shared by the end-to-end scripts: a temporary program directory beside a copy of the
# binary, small layouts, an Xvfb display of our own and xdotool helpers. Source it after
# setting `binary`; it sets work, prog, build_dir and DISPLAY and cleans up on exit.

build_dir="$(dirname "$binary")"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed" >&2; exit 2; }
done

work="$(mktemp -d /tmp/kwintel-e2e.XXXXXX)"
app_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

shot_count=0
fail() {
    echo "e2e FAILED: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        shot_count=$((shot_count + 1))
        local shot="$build_dir/e2e-${e2e_name:+$e2e_name-}failure-$shot_count.png"
        import -window root "$shot" 2>/dev/null && echo "e2e: screenshot in $shot" >&2
    fi
    if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
        local status=0
        wait "$app_pid" 2>/dev/null || status=$?
        echo "e2e: the program had ended, with status $status" >&2
        app_pid=""
    fi
    if [ -s "$work/app.log" ]; then
        echo "e2e: output of the program:" >&2
        sed 's/^/    /' "$work/app.log" >&2
    fi
    exit 1
}

step() { echo "e2e: [$SECONDS s] $*"; }

# The program directory: the data tree of the build without layouts, scores or settings.
prog="$work/prog"
mkdir -p "$prog"
cp "$binary" "$prog/kwintel"
for dir in Data Data2 Beeld Beeld2 Beeld3 Beeld4 Geluid Geluid2; do
    if [ -d "$build_dir/$dir" ]; then cp -r "$build_dir/$dir" "$prog/$dir"; else mkdir -p "$prog/$dir"; fi
done
rm -f "$prog/Data/Scores.dat" "$prog/Data/Parameters.prm" "$prog"/Data2/*.lay

# write_layout FILE NAME ROW COLUMN...: tiles on layer 1 in one row at the given anchors.
write_layout() {
    local file="$1" name="$2" row="$3"
    shift 3
    local grid="" p layer y x cell column
    for ((p = 1; p <= 3400; p++)); do
        layer=$(( 1 + (p - 1) / 680 )); y=$(( 1 + ((p - 1) % 680) / 34 )); x=$(( 1 + (p - 1) % 34 ))
        cell=0
        if [ "$layer" -eq 1 ] && [ "$y" -eq "$row" ]; then
            for column in "$@"; do [ "$x" -eq "$column" ] && cell=1; done
        fi
        grid+="$cell"
    done
    printf 'Kwintel opstelling\r\n%s\r\n%s\r\n' "$name" "$grid" >"$prog/Data2/$file"
}

start_display() {  # [screen size, 1280x1024 unless given]
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$work/display")"
    step "Xvfb on $DISPLAY"
}

# Waits (at most $2 seconds) for a visible window whose name matches $1; prints its id.
# xdotool's search gives up at once when a window goes away while it walks the tree (a box
# that closes, a menu): so a search that finds nothing or fails is tried again until the time
# is up, and a window counts as gone only when two searches in a row miss it.
wait_window() {
    local id="" deadline=$((SECONDS + $2))
    while [ -z "$id" ]; do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)" || true
        [ -n "$id" ] && break
        [ "$SECONDS" -lt "$deadline" ] || fail "no window \"$1\" within $2 s"
        sleep 0.1
    done
    echo "$id"
}

wait_gone() {
    local deadline=$((SECONDS + $2)) misses=0
    while [ "$misses" -lt 2 ]; do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
            misses=0
            [ "$SECONDS" -lt "$deadline" ] || fail "window \"$1\" still open after $2 s"
        else
            misses=$((misses + 1))
        fi
        sleep 0.1
    done
}

visible_windows() { xdotool search --onlyvisible --classname kwintel 2>/dev/null | sort || true; }
window_open() { grep -qx "$1" <<<"$(visible_windows)"; }

press_in() {  # window id, key
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool key --clearmodifiers "$2"
}

app_alive() { kill -0 "$app_pid" 2>/dev/null; }

# The main window $main as it is placed: main_x, main_y, main_width, and the geometry of
# its client area, which the first size fits (1018 x 730 at scale 1) to the window's width
# under the menu bar: scale, client_height, field_x and field_y (the client's corner, where
# the play field starts) and menu_x, menu_y (a point on the menu title). WIDTH, HEIGHT, X
# and Y stay set as xdotool gave them.
measure_main_window() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    main_x=$X main_y=$Y main_width=$WIDTH
    scale="$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 1018 }')"
    client_height="$(awk -v s="$scale" 'BEGIN { printf "%d", 730 * s + 0.5 }')"
    field_x=$main_x
    field_y=$((main_y + HEIGHT - client_height))
    menu_x=$((main_x + 40))
    menu_y=$((main_y + (field_y - main_y) / 2))
}
# The screen column (at_x) or row (at_y) that shows client column or row $1.
at_x() { awk -v s="$scale" -v o="$field_x" -v c="$1" 'BEGIN { printf "%d", o + int((c + 0.5) * s) }'; }
at_y() { awk -v s="$scale" -v o="$field_y" -v c="$1" 'BEGIN { printf "%d", o + int((c + 0.5) * s) }'; }

# A click on the menu title, and keys in the menu it opens.
open_menu() {
    app_alive || fail "the program ended unexpectedly"
    xdotool mousemove --sync "$menu_x" "$menu_y" click 1
    sleep 0.3
}
menu_keys() { xdotool key --clearmodifiers --delay 120 "$@"; sleep 0.3; }

start_program() {
    step "starting $prog/kwintel"
    SDL_AUDIODRIVER=dummy "$prog/kwintel" >"$work/app.log" 2>&1 &
    app_pid=$!
}

# A window big enough to be a dialog (tool tips and popups are windows too).
is_dialog_sized() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    [ "${WIDTH:-0}" -ge 120 ] && [ "${HEIGHT:-0}" -ge 80 ]
}
# A dialog-sized window that was not in the list $1.
new_window_since() {
    local id
    for id in $(comm -13 <(echo "$1") <(visible_windows)); do
        if is_dialog_sized "$id"; then echo "$id"; return; fi
    done
}
