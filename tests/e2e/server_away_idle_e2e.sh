#!/usr/bin/env bash
# End to end: the sound server and the sink go away while the console is idle, its output device
# asleep (nothing plays, so its stream on the server is closed). The private sound server is
# killed and a new one started on the same socket; a click on "Surf" is then heard. Surf cleared
# and the device asleep again, the sink it plays on is unloaded and another one made the default;
# a click on Surf is heard on the new sink. The program runs on throughout.
#   server_away_idle_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1
start_connected_program
# Whether the output device is asleep: the program has no stream on the server, and no audio
# thread of SDL's runs (there is none, or it ran for no time at all during a second).
output_asleep() {
    [[ -z "$(pactl list sink-inputs short)" ]] || return 1
    local task before after
    task="$(grep -l '^SDLAudio' /proc/"$program_pid"/task/*/comm 2> /dev/null | head -n 1)"
    [[ -n "$task" ]] || return 0
    read -r before _ < "${task%/comm}/schedstat"
    sleep 1
    read -r after _ < "${task%/comm}/schedstat"
    ((after == before))
}
sleep 2 # the resume pass, and the poll that finds nothing playing
check "the idle console's output device is asleep" output_asleep

kill_sound_server
sleep 3
start_sound_server || exit 1
sleep 1
click_console 14 192 # "Surf": the check box Check4
sleep 1.5
level="$(monitor_peak_db 2.5)"
check "Surf is heard after the server came back under an idle console (peak $level dB)" \
    louder_than "$level" -40

click_console 14 192
sleep 1.5 # silent, and asleep again
check "asleep again once Surf is cleared" output_asleep
pactl load-module module-null-sink sink_name=othersink > /dev/null
pactl set-default-sink othersink
pactl unload-module "$(pactl list short modules | awk '/sink_name=nullsink/ { print $1 }')"
sleep 1
click_console 14 192
sleep 1.5
level="$(monitor_peak_db 2.5 othersink)"
check "Surf is heard on the new sink after the old one went under an idle console (peak $level dB)" \
    louder_than "$level" -40
check "the program is still running" kill -0 "$program_pid"
finish_checks
