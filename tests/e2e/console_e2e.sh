#!/usr/bin/env bash
# End to end: the real program on a real X server (Xvfb) and a real sound server (PulseAudio with a
# null sink), driven by xdotool as a person would. Checks that the console comes up and its engine
# opens a stream, that a click on "Surf" is heard on the sink's monitor and a second click silences
# it, that a frequency slider dragged to "Often" makes its sound play within 6 seconds, and that
# File, Exit ends the program cleanly.
#   console_e2e.sh PROGRAM
set -uo pipefail
program="$1"
work="$(mktemp -d)"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() { # description, then a command that must succeed
    local what="$1"
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
wait_for() { # seconds, then a command
    local deadline=$((SECONDS + $1))
    shift
    until "$@" > /dev/null 2>&1; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.2
    done
}

# The sound server, private to this run.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    -L "module-native-protocol-unix auth-anonymous=1" \
    -L "module-null-sink sink_name=nullsink" 2>> "$work/pulse.log" &
pids+=($!)
wait_for 10 pactl info || { echo "FAILED: PulseAudio did not start"; cat "$work/pulse.log"; exit 1; }
pactl set-default-sink nullsink

# The X server.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || { echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
wait_for 10 xdotool getmouselocation || { echo "FAILED: Xvfb did not start"; exit 1; }

SDL_AUDIODRIVER=pulseaudio "$program" > "$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

window="$(timeout 15 xdotool search --sync --name '^Sylvane Lite V 3.0$' | head -n 1)"
check "the console window appears" test -n "$window"
check "the engine opens a stream on the sound server" \
    wait_for 15 bash -c '[[ -n "$(pactl list sink-inputs short)" ]]'

eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 495)) # the menu bar stands above the client area of 495 pixels
click() { xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1; }

# Peak level in dB of what the sink plays during the given seconds.
peak_db() {
    timeout "$1" parec --device=nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 \
        > "$work/monitor.raw" 2> /dev/null
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/monitor.raw" -n stats 2>&1 |
        awk '/^Pk lev dB/ { print $4 }'
}
louder_than() { # level threshold
    [[ "$1" != "-inf" ]] && awk -v level="$1" -v threshold="$2" 'BEGIN { exit !(level > threshold) }'
}
quieter_than() {
    [[ "$1" == "-inf" ]] || awk -v level="$1" -v threshold="$2" 'BEGIN { exit !(level < threshold) }'
}

sleep 1 # the resume pass
level="$(peak_db 1)"
check "silence before anything is ticked (peak $level dB)" quieter_than "$level" -80

click 14 192 # "Surf": the check box Check4 at 120, 2760 twips
sleep 0.5
level="$(peak_db 2)"
check "a click on Surf is heard (peak $level dB)" louder_than "$level" -40
click 14 192
sleep 0.5
level="$(peak_db 1.5)"
check "a second click silences it (peak $level dB)" quieter_than "$level" -80

# "Sparrow" (HScroll8, row 6): drag the thumb from the right end ("Rare") to the left ("Often").
row_y=$((240 + 4))
xdotool mousemove --window "$window" 574 $((menu + row_y)) mousedown 1
for x in 540 480 420 380; do
    xdotool mousemove --window "$window" "$x" $((menu + row_y))
    sleep 0.05
done
xdotool mouseup 1
level="$(peak_db 6)"
check "a frequency slider dragged to Often plays its sound within 6 s (peak $level dB)" \
    louder_than "$level" -40

# File, Exit: the menu opens under "File"; its last entry is Exit.
click 20 $((-menu / 2))
sleep 0.3
xdotool key Up Return
check "File, Exit ends the program" wait_for 10 bash -c "! kill -0 $program_pid"
wait "$program_pid"
status=$?
check "the program exits with status 0 (got $status)" test "$status" -eq 0
check "its stream is gone from the sound server" \
    wait_for 5 bash -c '[[ -z "$(pactl list sink-inputs short)" ]]'

if ((failures > 0)); then
    echo "--- program output"
    cat "$work/program.log"
    exit 1
fi
