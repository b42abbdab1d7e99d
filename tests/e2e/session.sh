# A private desktop session for end-to-end runs and whole-program benchmarks: a PulseAudio server
# with a null sink and an Xvfb display, both ended when the calling script exits. Source it, then
# call start_session; it exports HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME, DISPLAY and QT_QPA_PLATFORM
# and leaves the session's folder in $work.
work="$(mktemp -d)"
session_pids=()
end_session() {
    for pid in "${session_pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    wait 2> /dev/null
    rm -rf "$work"
}
trap end_session EXIT
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"


# The private PulseAudio server with its null sink as the default output, listening on
# $XDG_RUNTIME_DIR/pulse/native; its process id is left in $pulse_pid. Called again after the
# server was killed, it starts a new one on the same socket.
start_sound_server() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
        -L "module-native-protocol-unix auth-anonymous=1" \
        -L "module-null-sink sink_name=nullsink" 2>> "$work/pulse.log" &
    pulse_pid=$!
    session_pids+=($pulse_pid)
    wait_for 10 pactl info || { echo "PulseAudio did not start"; cat "$work/pulse.log"; return 1; }
    pactl set-default-sink nullsink
}

start_session() {
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    start_sound_server || return 1
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
    session_pids+=($!)
    wait_for 10 test -s "$work/display" || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
}

# Peak level in dB of what a sink (the null sink unless named) plays during the given seconds
# ("-inf" for silence).
monitor_peak_db() {
    timeout "$1" parec --device="${2:-nullsink}.monitor" --raw --format=s16le --rate=44100 --channels=2 \
        > "$work/monitor.raw" 2> /dev/null
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/monitor.raw" -n stats 2>&1 |
        awk '/^Pk lev dB/ { print $4 }'
}

# The console's window, and a click at a point of its client area (pixels below the menu bar).
find_console() {
    console_window="$(timeout 15 xdotool search --sync --name '^Sylvane Lite V 3.0$' | head -n 1)"
    [[ -n "$console_window" ]] || return 1
    eval "$(xdotool getwindowgeometry --shell "$console_window")"
    menu_height=$((HEIGHT - 495)) # the client area is 495 pixels high
}
click_console() { xdotool mousemove --window "$console_window" "$1" $((menu_height + $2)) click 1; }
# Chooses an entry of a menu of the console's menu bar: the menu's title at a pixel from the
# window's left edge, then the entry by its place in the menu (1 for the first).
choose_menu_entry() {
    xdotool mousemove --window "$console_window" "$1" $((menu_height / 2)) click 1
    sleep 0.5
    for ((i = 0; i < $2; ++i)); do xdotool key Down; done
    xdotool key Return
}

# A private session bus, ended with the session. Call it after start_session, before the program
# starts.
start_session_bus() {
    local address pid
    { read -r address && read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    [[ -n "$pid" ]] || { echo "dbus-daemon did not start"; return 1; }
    session_pids+=("$pid")
    export DBUS_SESSION_BUS_ADDRESS="$address"
}

# A session bus on which the program shows its windows to assistive tools (AT-SPI), so that
# window_text.py can read what a message box says. Call it after start_session, before the program
# starts.
start_accessibility() {
    start_session_bus || return 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
