#!/usr/bin/env bash
# End to end: the sound server and the sink go away while the console is idle, its output device
# asleep (nothing plays, so SDL's audio thread is held still). The private PulseAudio server is
# killed and a new one started on the same socket; a click on "Surf" is then heard. Surf cleared
# and the device asleep again, the sink it plays on is unloaded and another one made the default;
# a click on Surf is heard on the new sink. The program runs on throughout.
#   server_away_idle_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1
start_playing_program
# Whether SDL's audio thread ran for no time at all during a second: the device is asleep.
audio_thread_still() {
    local task before after
    task="$(grep -l '^SDLAudio' /proc/"$program_pid"/task/*/comm | head -n 1)"
    [[ -n "$task" ]] || return 1
    read -r before _ < "${task%/comm}/schedstat"
    sleep 1
    read -r after _ < "${task%/comm}/schedstat"
    ((after == before))
}
sleep 2 # the resume pass, and the poll that finds nothing playing
check "the idle console's output device is asleep" audio_thread_still

{ kill -KILL "$pulse_pid" && wait "$pulse_pid"; } 2> /dev/null
sleep 3
start_sound_server || exit 1
sleep 1
click_console 14 192 # "Surf": the check box Check4
sleep 1.5
level="$(monitor_peak_db 1.5)"
check "Surf is heard after the server came back under an idle console (peak $level dB)" \
    louder_than "$level" -40

click_console 14 192
sleep 1.5 # silent, and asleep again
check "asleep again once Surf is cleared" audio_thread_still
pactl load-module module-null-sink sink_name=othersink > /dev/null
pactl set-default-sink othersink
pactl unload-module "$(pactl list short modules | awk '/sink_name=nullsink/ { print $1 }')"
sleep 1
click_console 14 192
sleep 1.5
level="$(monitor_peak_db 1.5 othersink)"
check "Surf is heard on the new sink after the old one went under an idle console (peak $level dB)" \
    louder_than "$level" -40
check "the program is still running" kill -0 "$program_pid"
finish_checks
