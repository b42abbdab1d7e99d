#!/usr/bin/env bash
# End to end: the sound server goes away under a playing program. With "Surf" looping, the private
# PulseAudio server is killed and a new one started on the same socket: the program keeps running,
# its window answers, and the loop is heard on the new server within 2 s with nobody touching it.
# Then the sink it plays on is unloaded and another one made the default: the loop is heard on the
# new sink within 2 s. Last, File, Exit still ends the program cleanly.
#   server_away_e2e.sh PROGRAM
set -uo pipefail
program="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/session.sh"
source "$here/checks.sh"
start_session || exit 1

SDL_AUDIODRIVER=pulseaudio "$program" > "$work/program.log" 2>&1 &
program_pid=$!
session_pids+=($program_pid)

check "the console window appears" find_console
check "the engine opens a stream on the sound server" \
    wait_for 15 bash -c '[[ -n "$(pactl list sink-inputs short)" ]]'
sleep 1        # the resume pass
click_console 14 192 # "Surf": the check box Check4
sleep 0.5
level="$(monitor_peak_db 1.5)"
check "Surf is heard before anything goes away (peak $level dB)" louder_than "$level" -40

# Seconds from a moment ($EPOCHREALTIME) to the first sample above -40 dBFS on a sink's monitor,
# recorded from now for 2.5 s; "none" when the recording stays below. The time parec takes to
# connect counts as silence, so the figure is an upper bound.
first_sound_since() { # moment, sink
    local recording_starts="$EPOCHREALTIME"
    timeout 2.5 parec --device="$2.monitor" --raw --format=s16le --rate=44100 --channels=2 \
        > "$work/recording.raw" 2> /dev/null
    python3 - "$work/recording.raw" "$1" "$recording_starts" << 'EOF'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
loud = next((i for i, s in enumerate(samples) if abs(s) > 328), None)
waited = float(sys.argv[3]) - float(sys.argv[2])
print("none" if loud is None else f"{waited + loud // 2 / 44100:.2f}")
EOF
}
heard_within() { [[ "$1" != none ]] && awk -v at="$1" -v limit="$2" 'BEGIN { exit !(at <= limit) }'; }
program_runs() { kill -0 "$program_pid" 2> /dev/null; }
stream_on() { # sink: a stream of ours plays on it
    local index
    index="$(pactl list short sinks | awk -v name="$1" '$2 == name { print $1 }')"
    [[ -n "$index" ]] && pactl list short sink-inputs | awk -v sink="$index" '$2 == sink' | grep -q .
}

# The server is killed outright, as when it crashes, and stays away for a few seconds.
{ kill -KILL "$pulse_pid" && wait "$pulse_pid"; } 2> /dev/null
sleep 3
check "the program keeps running while there is no sound server" program_runs
check "its window is still there" bash -c "xdotool search --name '^Sylvane Lite V 3.0\$' | grep -q ."
started="$EPOCHREALTIME"
start_sound_server || exit 1
at="$(first_sound_since "$started" nullsink)"
check "Surf is heard within 2 s of starting the new server (by $at s)" heard_within "$at" 2
# The window answers: a click clears Surf, and a second one brings it back.
click_console 14 192
sleep 0.5
level="$(monitor_peak_db 1)"
check "a click on Surf now silences it (peak $level dB)" quieter_than "$level" -80
click_console 14 192
sleep 0.5
level="$(monitor_peak_db 1)"
check "a second click brings it back (peak $level dB)" louder_than "$level" -40

# The output device goes: another sink appears and becomes the default, and the one we play on is
# unloaded. PulseAudio itself moves a stream that was not bound to the unloaded sink.
pactl load-module module-null-sink sink_name=othersink > /dev/null
pactl set-default-sink othersink
started="$EPOCHREALTIME"
pactl unload-module "$(pactl list short modules | awk '/sink_name=nullsink/ { print $1 }')"
at="$(first_sound_since "$started" othersink)"
check "after the sink is removed Surf is heard on the new default within 2 s (by $at s)" \
    heard_within "$at" 2
check "the program's stream plays on the new sink" stream_on othersink

# A stream bound to a device that goes (headphones unplugged) is ended by the server instead; the
# program then opens the default output anew by itself.
old_stream="$(pactl list short sink-inputs | awk '{ print $1 }')"
pactl load-module module-cli-protocol-unix > /dev/null # pactl cannot end a stream; pacmd can
started="$EPOCHREALTIME"
pacmd kill-sink-input "$old_stream"
at="$(first_sound_since "$started" othersink)"
check "after its stream is ended Surf is heard again within 2 s (by $at s)" \
    heard_within "$at" 2
check "on a stream the program opened anew" \
    bash -c "pactl list short sink-inputs | awk '{ print \$1 }' | grep -vqx '$old_stream'"
check "the program keeps running" program_runs

# File, Exit: the menu opens under "File"; its last entry is Exit.
click_console 20 $((-menu_height / 2))
sleep 0.3
xdotool key Up Return
check "File, Exit ends the program" wait_for 10 bash -c "! kill -0 $program_pid"
wait "$program_pid"
status=$?
check "the program exits with status 0 (got $status)" test "$status" -eq 0
finish_checks
