#!/usr/bin/env bash
# End to end without a sound device: the real program on Xvfb with an audio driver that does not
# exist. The console shows "Fatal Error"; once it is answered the next attempt waits a full second,
# so the user can answer twice and then close the console with its close box, which ends the
# program with status 0. SIGTERM while the box is open ends it too.
#   no_device_e2e.sh PROGRAM CLOSE_WINDOW_TOOL
set -uo pipefail
program="$1"
close_window="$2"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1

start_program nosuchdriver

box_shown() { [[ -n "$(xdotool search --onlyvisible --name '^Fatal Error$' 2> /dev/null)" ]]; }
no_box_shown() { ! box_shown; }
answer_box() { # OK is the box's default button
    local box
    box="$(xdotool search --onlyvisible --name '^Fatal Error$' | head -n 1)"
    xdotool windowfocus --sync "$box" key Return
}

check "the console window appears" find_console
for attempt in 1 2; do
    check "attempt $attempt: \"Fatal Error\" is shown" wait_for 10 box_shown
    sleep 2 # the user reads it
    answer_box
    check "attempt $attempt: the box goes away when answered" wait_for 2 no_box_shown
    if ((attempt == 1)); then
        sleep 0.6
        check "no new box for most of a second after the answer" no_box_shown
    fi
done

"$close_window" "$console_window"
check "the close box ends the program" wait_for 5 bash -c "! kill -0 $program_pid"
wait "$program_pid"
status=$?
check "the program exits with status 0 (got $status)" test "$status" -eq 0
check "the failure is told on stderr too" grep -q "the sound engine could not start" "$work/program.log"

# A signal while "Fatal Error" is open ends the program too, at the latest once the box is answered.
start_program nosuchdriver
check "again \"Fatal Error\" is shown" wait_for 10 box_shown
kill -TERM "$program_pid"
sleep 1
box_shown && answer_box
check "SIGTERM ends the program" wait_for 5 bash -c "! kill -0 $program_pid"
wait "$program_pid"
status=$?
check "the program exits with status 0 (got $status)" test "$status" -eq 0

finish_checks
