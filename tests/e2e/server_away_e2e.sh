#!/usr/bin/env bash
# End to end: the sound server goes away under a playing program. With "Surf" looping, the private
# sound server (PulseAudio, or PipeWire: see session.sh) is killed and a new one started on the
# same sockets: the program keeps running, its window answers, and the loop is heard on the new server within 2 s with nobody touching it.
# Then the sink it plays on is unloaded and another one made the default: the loop is heard on the
# new sink within 2 s. Last, File, Exit still ends the program cleanly.
#   server_away_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1

start_connected_program
tick_surf_and_hear

# Seconds from a moment ($EPOCHREALTIME) to the first sample above -40 dBFS on a sink's monitor,
# recorded from now for 2.5 s; "none" when the recording stays below. The time parec takes to
# connect counts as silence, so the figure is an upper bound.
first_sound_since() { # moment, sink
    local recording_starts="$EPOCHREALTIME"
    timeout 2.5 parec --device="$2.monitor" --raw --format=s16le --rate=44100 --channels=2 \
        --latency-msec=20 > "$work/recording.raw" 2> /dev/null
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
kill_sound_server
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
level="$(monitor_peak_db 2.5)"
check "a second click brings it back (peak $level dB)" louder_than "$level" -40

# The longest silence on a sink's monitor from the moment a command runs until the end of a 3 s
# recording across it, in seconds; "none" when the sound is not back in the last second.
silence_across() { # sink, then the command
    local sink="$1"
    shift
    timeout 3 parec --device="$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 \
        --latency-msec=20 > "$work/across.raw" 2> /dev/null &
    local recorder=$! recording_starts="$EPOCHREALTIME"
    sleep 0.5
    local moment="$EPOCHREALTIME"
    "$@" >&2
    wait "$recorder"
    python3 - "$work/across.raw" "$recording_starts" "$moment" << 'EOF'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
moment = int((float(sys.argv[3]) - float(sys.argv[2])) * 44100)
after = [moment] + [i // 2 for i, s in enumerate(samples) if abs(s) > 328 and i // 2 > moment]
gaps = [b - a for a, b in zip(after, after[1:])]
back = len(after) > 1 and after[-1] > len(samples) // 2 - 44100
print(f"{max(gaps) / 44100:.2f}" if back else "none")
EOF
}

# The output device goes: another sink appears and becomes the default, and the one we play on is
# unloaded. The server (PulseAudio itself, or WirePlumber) moves a stream that was not bound to the
# unloaded sink.
pactl load-module module-null-sink sink_name=othersink > /dev/null
pactl set-default-sink othersink
# A null sink without streams sleeps up to 2 s before it renders again, whoever comes; a silent
# stream of its own keeps it rendering every 40 ms, so the silence measured is the program's.
ours="$(pactl list short sink-inputs | awk '{ print $1 }')"
pacat --raw --latency-msec=40 /dev/zero &
session_pids+=($!)
keeper_plays() { pactl list short sink-inputs | awk -v ours="$ours" '$1 != ours' | grep -q .; }
wait_for 5 keeper_plays
wait_for 5 stream_on othersink
keeper="$(pactl list short sink-inputs | awk -v ours="$ours" '$1 != ours { print $1 }')"
nullsink_module="$(pactl list short modules | awk '/sink_name=nullsink/ { print $1 }')"
gap="$(silence_across othersink pactl unload-module "$nullsink_module")"
check "after the sink is removed Surf is heard on the new default within 2 s (silent for $gap s)" \
    heard_within "$gap" 2
check "the program's stream plays on the new sink" \
    bash -c "pactl list short sink-inputs | awk '\$1 != $keeper' | grep -q ."

# A stream bound to a device that goes (headphones unplugged) is ended by the server instead; the
# program then opens the default output anew by itself.
old_stream="$(pactl list short sink-inputs | awk -v keeper="$keeper" '$1 != keeper { print $1 }')"
gap="$(silence_across othersink end_stream "$old_stream")"
check "after its stream is ended Surf is heard again within 2 s (silent for $gap s)" \
    heard_within "$gap" 2
opened_anew() {
    pactl list short sink-inputs |
        awk -v old="$old_stream" -v keeper="$keeper" '$1 != old && $1 != keeper' | grep -q .
}
check "on a stream the program opened anew" opened_anew
check "the program keeps running" program_runs

exit_by_menu
finish_checks
