#!/usr/bin/env bash
# End to end without a sound server: the real program on Xvfb with the session's sound server. With no
# server running it shows "Fatal Error" and keeps retrying; once a server appears, the engine loads
# on the next retry after the box is answered, and a click on "Surf" is heard. With a server that
# is stopped (SIGSTOP), so it accepts the connection and never answers, the console still comes up
# and shows "Fatal Error" within a few seconds instead of waiting for the server's own 30 s
# timeout; once the server is continued the engine loads.
#   no_server_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1

box_shown() { [[ -n "$(xdotool search --onlyvisible --name '^Fatal Error$' 2> /dev/null)" ]]; }
no_box_shown() { ! box_shown; }
answer_box() { # OK is the box's default button
    local box
    box="$(xdotool search --onlyvisible --name '^Fatal Error$' 2> /dev/null | head -n 1)"
    [[ -n "$box" ]] && xdotool windowfocus --sync "$box" key Return
}
# Answers every "Fatal Error" until the program is a client of the server and no box is shown,
# for at most the given seconds; leaves the number of boxes answered in $answered.
engine_loads_within() {
    local deadline=$((SECONDS + $1))
    answered=0
    while ((SECONDS < deadline)); do
        client_of_server "$program_pid" && no_box_shown && return 0
        if box_shown; then
            answer_box
            answered=$((answered + 1))
            sleep 0.5
        fi
        sleep 0.2
    done
    return 1
}
listen_to_surf() { # ticks "Surf", leaves what the sink played in $level, and clears it again
    click_console 14 192 # "Surf": the check box Check4
    sleep 0.5
    level="$(monitor_peak_db 2.5)"
    click_console 14 192
}

# No sound server at all.
kill_sound_server
start_program
check "the console window appears" find_console
for attempt in 1 2; do
    check "no server, attempt $attempt: \"Fatal Error\" is shown" wait_for 10 box_shown
    answer_box
    check "no server, attempt $attempt: the box goes away when answered" wait_for 2 no_box_shown
done
start_sound_server || exit 1
check "once a server appears the engine loads" engine_loads_within 10
check "on the next retry ($answered more boxes answered)" test "$answered" -le 1
listen_to_surf
check "Surf is heard (peak $level dB)" louder_than "$level" -40
exit_by_menu

# A server that accepts the connection and never answers.
stop_sound_server
started=$SECONDS
start_program
check "with a stopped server the console window appears" find_console
check "\"Fatal Error\" is shown within 10 s" wait_for 10 box_shown
echo "   (shown $((SECONDS - started)) s after the start)"
answer_box
check "the box goes away when answered" wait_for 2 no_box_shown
check "the program says the sound system did not answer" \
    grep -q "the sound system \(did not answer within\|has not yet answered\)" "$work/program.log"
continue_sound_server
continued=$SECONDS
check "once the server is continued the engine loads" engine_loads_within 45
echo "   (loaded $((SECONDS - continued)) s after the server was continued, $answered boxes answered)"
listen_to_surf
check "Surf is heard (peak $level dB)" louder_than "$level" -40
exit_by_menu
finish_checks
