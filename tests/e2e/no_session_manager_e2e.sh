#!/usr/bin/env bash
# End to end, on PipeWire: the server comes back without its session manager. With "Surf" looping,
# PipeWire is killed and started again with its PulseAudio layer but without WirePlumber, as while
# the session manager restarts; nothing links the stream the program opens anew. The program must
# stay responsive (it answers on the session bus) and play again by itself once WirePlumber is back.
# Then the same again, and the program, asked to close while nothing links its stream, ends within
# 5 s with status 0.
#   no_session_manager_e2e.sh PROGRAM
set -uo pipefail
program="$1"
export SYLVANE_SOUND_SERVER=pipewire
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1

start_connected_program
tick_surf_and_hear

start_sound_server_without_manager() {
    start_pipewire without-session-manager &&
        wait_for 10 pactl load-module module-null-sink sink_name=nullsink
}
kill_sound_server
check "PipeWire is back without its session manager" start_sound_server_without_manager
sleep 3 # the program finds its stream gone and opens a new one, which nobody links

answers_on_the_bus() {
    timeout 2 gdbus call --session --dest org.mpris.MediaPlayer2.sylvane_lite \
        --object-path /org/mpris/MediaPlayer2 \
        --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2 Identity > /dev/null
}
check "the program answers on the session bus within 2 s" answers_on_the_bus

start_session_manager
check "the null sink becomes the default" wait_for 10 bash -c \
    'pactl set-default-sink nullsink && [[ "$(pactl get-default-sink)" == nullsink ]]'
heard_again() { louder_than "$(monitor_peak_db 2.5)" -40; }
check "Surf is heard again within 10 s of the session manager's return" wait_for 10 heard_again

kill_sound_server
check "PipeWire is back without its session manager once more" start_sound_server_without_manager
sleep 3
closes_on_term_within_5_s
finish_checks
