#!/usr/bin/env bash
# End to end: the desktop's media controls over the session bus (MPRIS), as a media key or the
# sound menu sends them. With "Surf" playing on a real sound server, PlayPause from the bus fades
# the sink's monitor to silence and reports "Paused", a second PlayPause brings the sound back and
# reports "Playing", each change is announced with PropertiesChanged, and Quit from the bus ends
# the program through its closing sequence.
#   media_keys_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1
start_session_bus || exit 1

player=org.mpris.MediaPlayer2.sylvane_lite
bus_call() { # method, then its arguments
    gdbus call --session --dest "$player" --object-path /org/mpris/MediaPlayer2 --method "$@"
}
playback_status() {
    bus_call org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player PlaybackStatus
}
status_is() { [[ "$(playback_status)" == "(<'$1'>,)" ]]; }

start_connected_program
check "the program owns $player on the session bus" \
    wait_for 10 bus_call org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2 Identity
identity="$(bus_call org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2 Identity)"
check "it names itself Sylvane Lite ($identity)" [ "$identity" == "(<'Sylvane Lite'>,)" ]

gdbus monitor --session --dest "$player" > "$work/bus.log" 2>&1 &
session_pids+=($!)
sleep 1 # the resume pass

click_console 14 192 # "Surf": the check box Check4 at 120, 2760 twips
sleep 0.5
level="$(monitor_peak_db 1.5)"
check "Surf is heard (peak $level dB)" louder_than "$level" -40
check "the status reads Playing" status_is Playing

bus_call org.mpris.MediaPlayer2.Player.PlayPause > /dev/null
check "the status reads Paused after PlayPause" status_is Paused
sleep 1.5 # the one-second fade, and a margin
level="$(monitor_peak_db 1.5)"
check "PlayPause from the bus silences the monitor (peak $level dB)" quieter_than "$level" -80

bus_call org.mpris.MediaPlayer2.Player.PlayPause > /dev/null
check "the status reads Playing after a second PlayPause" status_is Playing
sleep 1.2
level="$(monitor_peak_db 1.5)"
check "a second PlayPause brings the sound back (peak $level dB)" louder_than "$level" -40

check "the bus was told of the pause" grep -q "PlaybackStatus.*'Paused'" "$work/bus.log"
check "and of the play" grep -q "PlaybackStatus.*'Playing'" "$work/bus.log"

bus_call org.mpris.MediaPlayer2.Quit > /dev/null
check "Quit from the bus ends the program" wait_for 10 bash -c "! kill -0 $program_pid"
wait "$program_pid"
status=$?
check "the program exits cleanly (status $status)" [ "$status" -eq 0 ]
check "the closing sequence writes the settings file" test -s "$XDG_CONFIG_HOME/sylvane-lite/settings.txt"

finish_checks
