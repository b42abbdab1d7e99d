#!/usr/bin/env bash
# End to end: a sound of the user's own in the "Surf" box. The real program on Xvfb and a private
# sound server (PulseAudio, or PipeWire: see session.sh): a right click on "Surf" opens its menu, "Use My Own Sound..." opens the
# chooser in the music folder, a typed path picks a 1 kHz tone (WAV at 48 kHz), and the ticked box
# is heard playing that tone on the sink; the program is ended and started again, and the restored
# box plays the tone again; "Use the Original Sound" brings the kit's surf back (noise, no tone)
# and removes the stored copy.
#   own_sounds_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1
export XDG_DATA_HOME="$HOME/.local/share" XDG_MUSIC_DIR="$HOME/Music"
sounds="$XDG_DATA_HOME/sylvane-lite/sounds"
mkdir -p "$XDG_MUSIC_DIR"
tone="$XDG_MUSIC_DIR/my tone.wav"
sox -n -r 48000 -c 2 -b 16 "$tone" synth 20 sine 1000 vol 0.3

# The strongest frequency on the sink over the given seconds, to the nearest 10 Hz; nothing when
# nothing was recorded. Short fragments, as for monitor_peak_db: PipeWire's PulseAudio layer
# otherwise hands the recording over in 2 s pieces, and a 2 s recording gets none.
sink_frequency() {
    timeout "$1" parec --device=nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 \
        --latency-msec=20 > "$work/monitor.raw" 2> /dev/null
    [[ -s "$work/monitor.raw" ]] || return 0
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/monitor.raw" -n remix 1 stat 2>&1 |
        awk '/Rough +frequency/ { print int($3 / 10 + 0.5) * 10 }'
}
near_1000() { [[ -n "$1" ]] && (($1 >= 980 && $1 <= 1020)); }
not_near_1000() { [[ -n "$1" ]] && ! near_1000 "$1"; }
# Records the sink 2 s at a time until its frequency passes a test (near_1000, not_near_1000) or
# the given seconds are over; the last frequency is left in $frequency. A loaded machine may take
# a while to start a stream, and a recording with a gap in it reads a rough frequency.
await_frequency() { # seconds, test
    local deadline=$((SECONDS + $1))
    until frequency="$(sink_frequency 2)"; "$2" "$frequency"; do
        ((SECONDS >= deadline)) && return 1
    done
}

start_ready_program() {
    start_connected_program
    sleep 1.5 # the engine loads one second after start, the resume pass half a second later
}
# Opens Surf's context menu and picks its n-th entry.
surf_menu() {
    xdotool mousemove --window "$console_window" 14 $((menu_height + 192)) click 3 # Check4
    sleep 0.5
    for ((i = 0; i < $1; ++i)); do xdotool key Down; done
    xdotool key Return
}
gone() { wait_for 5 bash -c "! xdotool search --onlyvisible --name '^$1\$'"; }

start_ready_program
surf_menu 1
chooser="$(find_window "Use My Own Sound")"
check "Surf's menu, \"Use My Own Sound...\": the chooser opens" test -n "$chooser"
xdotool windowfocus --sync "$chooser"
xdotool key ctrl+a
xdotool type --delay 20 "$tone"
xdotool key Return
check "the chooser takes the typed path and closes" gone "Use My Own Sound"
# The map is written once the import is over, after the stored file.
check "the map names it for slot 4" \
    wait_for 20 grep -qP '^4\t4-[0-9a-f]+\.wav\tmy tone\.wav$' "$sounds/sounds.txt"
stored_once() { [[ "$(find "$sounds" -name '4-*.wav' | wc -l)" -eq 1 ]]; }
check "the sound is stored converted in the data folder" stored_once
click_console 14 192 # tick Surf
await_frequency 10 near_1000
check "ticked, Surf plays the tone on the sink (${frequency:-no} Hz)" near_1000 "$frequency"

kill -TERM "$program_pid"
check "SIGTERM ends the program" wait_for 10 bash -c "! kill -0 $program_pid"
start_ready_program
await_frequency 10 near_1000
check "started again, the restored Surf plays the tone (${frequency:-no} Hz)" near_1000 "$frequency"

surf_menu 2
await_frequency 10 not_near_1000
# A short recording on a loaded machine may be handed over empty (read as silence): record again
# until the surf is heard or 10 s are over.
deadline=$((SECONDS + 10))
until level="$(monitor_peak_db 2.5)"; louder_than "$level" -40 || ((SECONDS >= deadline)); do :; done
check "\"Use the Original Sound\": the kit's surf plays (${frequency:-no} Hz, peak $level dB)" \
    bash -c "$(declare -f near_1000 not_near_1000 louder_than); not_near_1000 '$frequency' && louder_than '$level' -40"
check "the stored copy is removed" wait_for 5 bash -c "! ls '$sounds'/4-*.wav 2> /dev/null"
check "the map holds no slot" wait_for 5 bash -c "! grep -q '^4' '$sounds/sounds.txt'"

kill -TERM "$program_pid"
check "SIGTERM ends the program" wait_for 10 bash -c "! kill -0 $program_pid"
finish_checks
