# A private desktop session for end-to-end runs and whole-program benchmarks: a sound server with a
# null sink and an Xvfb display, both ended when the calling script exits. Source it, then call
# start_session; it exports HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME, DISPLAY and QT_QPA_PLATFORM
# and leaves the session's folder in $work.
#
# SYLVANE_SOUND_SERVER chooses the sound server: pulseaudio (the default) or pipewire (PipeWire
# with WirePlumber and its PulseAudio layer, pipewire-pulse, as on a Debian desktop; pactl and
# parec work on both). Run the program with SDL_AUDIODRIVER="$program_audio_driver": empty, so the
# program makes its own choice (its own PulseAudio client on PulseAudio, SDL's PipeWire driver on
# PipeWire), unless SYLVANE_SDL_DRIVER names one of SDL's drivers (pulseaudio: SDL's PulseAudio
# driver, to compare).
sound_server="${SYLVANE_SOUND_SERVER:-pulseaudio}"
case "$sound_server" in
    pulseaudio | pipewire) ;;
    *) echo "unknown sound server $sound_server" >&2; exit 2 ;;
esac
program_audio_driver="${SYLVANE_SDL_DRIVER:-}"
work="$(mktemp -d)"
session_pids=()
session_mounts=()
end_session() {
    for pid in "${session_pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    # What does not end within 5 s of being asked (a program hung on its sound system) is ended
    # outright, so that a failed run reports at once instead of at the test's time limit.
    (
        sleep 5
        for pid in "${session_pids[@]}"; do kill -KILL "$pid" 2> /dev/null; done
    ) > /dev/null 2>&1 &
    local reaper=$!
    # Under `set -e` a wait that reports a process ended by the signal would end the clean-up
    # here, with that status as the script's own.
    wait "${session_pids[@]}" 2> /dev/null || true
    # The reaper has ended when something had to be killed: say so.
    kill "$reaper" 2> /dev/null || echo "the session's processes did not all end within 5 s" >&2
    wait 2> /dev/null || true
    for folder in "${session_mounts[@]}"; do umount "$folder" 2> /dev/null || true; done
    rm -rf "$work"
}
trap end_session EXIT
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# The private sound server with its null sink "nullsink" as the default output; its processes are
# left in $server_pids. Called again after the server was killed, it starts a new one on the same
# sockets.
start_sound_server() {
    if [[ "$sound_server" == pipewire ]]; then start_pipewire; else start_pulseaudio; fi || return 1
    # A server just (re)started may refuse a module for a moment ("Not supported" from
    # pipewire-pulse while its session manager comes up): try again for a while.
    wait_for 10 pactl load-module module-null-sink sink_name=nullsink ||
        { echo "the null sink could not be loaded"; return 1; }
    wait_for 10 bash -c 'pactl set-default-sink nullsink && [[ "$(pactl get-default-sink)" == nullsink ]]' ||
        { echo "the null sink did not become the default"; return 1; }
}
start_pulseaudio() { # listening on $XDG_RUNTIME_DIR/pulse/native
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
        -L "module-native-protocol-unix auth-anonymous=1" 2>> "$work/pulse.log" &
    server_pids=($!)
    session_pids+=("${server_pids[@]}")
    wait_for 10 pactl info || { echo "PulseAudio did not start"; cat "$work/pulse.log"; return 1; }
}
# PipeWire, its session manager and its PulseAudio layer, on a private session bus (started here
# unless there is one): WirePlumber links each new stream to the default sink. Without the session
# manager ("without-session-manager") nothing links a new stream, as while WirePlumber restarts.
start_pipewire() {
    [[ -n "${session_bus_pid:-}" ]] || start_session_bus || return 1
    # A server killed outright leaves its socket behind; the session manager must not find that
    # one and give up before the new server listens.
    rm -f "$XDG_RUNTIME_DIR/pipewire-0"
    pipewire >> "$work/pipewire.log" 2>&1 &
    server_pids=($!)
    wait_for 10 pw-cli info 0 ||
        { echo "PipeWire did not start"; cat "$work/pipewire.log"; return 1; }
    if [[ "${1:-}" != without-session-manager ]]; then
        wireplumber >> "$work/wireplumber.log" 2>&1 &
        server_pids+=($!)
    fi
    pipewire-pulse >> "$work/pipewire-pulse.log" 2>&1 &
    server_pids+=($!)
    session_pids+=("${server_pids[@]}")
    wait_for 10 pactl info || { echo "pipewire-pulse did not start"; cat "$work/pipewire-pulse.log"; return 1; }
}
# The session manager alone, started after start_pipewire without-session-manager.
start_session_manager() {
    wireplumber >> "$work/wireplumber.log" 2>&1 &
    server_pids+=($!)
    session_pids+=($!)
}
# The server killed outright, as when it crashes; stopped (it accepts connections and never
# answers) and continued.
kill_sound_server() {
    kill -KILL "${server_pids[@]}" 2> /dev/null
    wait "${server_pids[@]}" 2> /dev/null
    return 0
}
stop_sound_server() { kill -STOP "${server_pids[@]}"; }
continue_sound_server() { kill -CONT "${server_pids[@]}"; }
# Whether a process is a client of the sound server: the program has started its sound system.
client_of_server() { pactl list clients 2> /dev/null | grep -q "application.process.id = \"$1\""; }
# Ends a stream (a sink input's index), as the server does when the device it is bound to goes.
end_stream() {
    if [[ "$sound_server" == pipewire ]]; then # the index is the node's serial, not its id
        pw-cli destroy "$(pw-dump | python3 -c "import json, sys
print(next(o['id'] for o in json.load(sys.stdin)
           if ((o.get('info') or {}).get('props') or {}).get('object.serial') == $1))")" > /dev/null
    else
        pactl list short modules | grep -q module-cli-protocol-unix ||
            pactl load-module module-cli-protocol-unix > /dev/null # pactl cannot end a stream
        pacmd kill-sink-input "$1"
    fi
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
# ("-inf" for silence). parec asks for short fragments: by default PipeWire's PulseAudio layer
# hands over the recording in 2 s pieces. PulseAudio's null sink renders nothing while no stream
# plays on it: a recording that ran its time and got nothing is silence too.
monitor_peak_db() {
    timeout "$1" parec --device="${2:-nullsink}.monitor" --raw --format=s16le --rate=44100 --channels=2 \
        --latency-msec=20 > "$work/monitor.raw" 2> /dev/null
    [[ $? == 124 && ! -s "$work/monitor.raw" ]] && { echo "-inf"; return; }
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/monitor.raw" -n stats 2>&1 |
        awk '/^Pk lev dB/ { print $4 }'
}

# Ticks "Surf" (the check box Check4) in a console started a moment ago and checks that it is heard.
# Surf's waves leave troughs of a second near -40 dB, so it is listened to across a wave.
tick_surf_and_hear() {
    sleep 1 # the engine loads, then the resume pass
    click_console 14 192
    sleep 0.5
    local level
    level="$(monitor_peak_db 2.5)"
    check "Surf is heard (peak $level dB)" louder_than "$level" -40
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

# A small file system of its own on a new folder, so that a test can fill it up: a tmpfs of the
# given size ("2m"), unmounted with the session. Mounting needs root, as the CI runs.
mount_small_folder() { # folder, size
    mkdir -p "$1"
    mount -t tmpfs -o "size=$2" tmpfs "$1" || { echo "cannot mount a tmpfs on $1"; return 1; }
    session_mounts+=("$1")
}

# A private session bus, ended with the session (one per session: PipeWire's is shared). Call it
# after start_session, before the program starts.
start_session_bus() {
    [[ -n "${session_bus_pid:-}" ]] && return 0
    local address pid
    { read -r address && read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    [[ -n "$pid" ]] || { echo "dbus-daemon did not start"; return 1; }
    session_pids+=("$pid")
    session_bus_pid="$pid"
    export DBUS_SESSION_BUS_ADDRESS="$address"
}

# A session bus on which the program shows its windows to assistive tools (AT-SPI), so that
# window_text.py can read what a message box says. Call it after start_session, before the program
# starts.
start_accessibility() {
    start_session_bus || return 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
