# Checks and window helpers for the end-to-end scripts and the install test; session.sh sources it.
# Each check prints "ok:" or "FAILED:" with its description; finish_checks prints the program's
# output from $work/program.log and fails the script when any check failed.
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
wait_for() { # seconds, then a command that must come to succeed
    local deadline=$((SECONDS + $1))
    shift
    until "$@" > /dev/null 2>&1; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.2
    done
}
finish_checks() {
    if ((failures > 0)); then
        echo "--- program output"
        cat "$work/program.log"
        exit 1
    fi
}

# Levels as monitor_peak_db prints them ("-inf" for silence) against a threshold in dB.
louder_than() {
    [[ "$1" != "-inf" ]] && awk -v level="$1" -v threshold="$2" 'BEGIN { exit !(level > threshold) }'
}
quieter_than() {
    [[ "$1" == "-inf" ]] || awk -v level="$1" -v threshold="$2" 'BEGIN { exit !(level < threshold) }'
}

# The visible window with exactly this title, waited for up to 10 s; fails when none comes.
find_window() {
    local deadline=$((SECONDS + 10)) id
    while ((SECONDS < deadline)); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | tail -n 1)"
        [[ -n "$id" ]] && echo "$id" && return 0
        sleep 0.2
    done
    return 1
}

# The texts of the labels of the window with this title, one a line (see window_text.py).
window_text() { timeout 20 "$(dirname "${BASH_SOURCE[0]}")/window_text.py" "$1"; }

# Starts the program under test ($program) with an SDL audio driver (the session's
# $program_audio_driver unless named, PulseAudio's outside a session), its output added to
# $work/program.log; its process id is left in $program_pid.
start_program() {
    local driver="${program_audio_driver-pulseaudio}"
    (($# > 0)) && driver="$1"
    SDL_AUDIODRIVER="$driver" "$program" >> "$work/program.log" 2>&1 &
    program_pid=$!
    session_pids+=($program_pid)
}
# File, Exit: the menu opens under "File" and its last entry is Exit; the program must end within
# 10 s with status 0.
exit_by_menu() {
    click_console 20 $((-menu_height / 2))
    sleep 0.3
    xdotool key Up Return
    check "File, Exit ends the program with status 0" ends_with_status_0
}
# SIGTERM, as a logout sends it: the program must end within 5 s (up to 6 s are waited for, so a
# slow close is told from one that never ends; one that never ends is then killed) with status 0.
# Leaves the seconds it took (or "never") in $took.
closes_on_term_within_5_s() {
    local started="$EPOCHREALTIME" status
    kill -TERM "$program_pid"
    took=never
    wait_for 6 bash -c "! kill -0 $program_pid" &&
        took="$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')"
    within_5_s() { [[ "$took" != never ]] && awk -v t="$took" 'BEGIN { exit !(t <= 5) }'; }
    check "the program ends within 5 s when asked to close (took $took s)" within_5_s
    [[ "$took" == never ]] && kill -KILL "$program_pid"
    wait "$program_pid"
    status=$?
    check "it exits with status 0 (got $status)" test "$status" -eq 0
}
# The program started as $program_pid ends within 10 s, with status 0.
ends_with_status_0() {
    wait_for 10 bash -c "! kill -0 $program_pid" || return 1
    wait "$program_pid"
    local status=$?
    echo "  (exit status $status)"
    [[ $status -eq 0 ]]
}
# The program started as start_program does, and two checks: its console comes up, and its engine
# connects to the sound server (an idle console opens no stream until a sound plays).
start_connected_program() {
    start_program
    check "the console window appears" find_console
    check "the engine connects to the sound server" wait_for 15 client_of_server "$program_pid"
}
