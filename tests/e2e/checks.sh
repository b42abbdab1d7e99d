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

# Starts the program under test ($program) with an SDL audio driver (PulseAudio unless named), its
# output added to $work/program.log; its process id is left in $program_pid.
start_program() {
    SDL_AUDIODRIVER="${1:-pulseaudio}" "$program" >> "$work/program.log" 2>&1 &
    program_pid=$!
    session_pids+=($program_pid)
}
# Whether any program plays a stream on the sound server.
has_stream() { [[ -n "$(pactl list sink-inputs short 2> /dev/null)" ]]; }
# The program started as start_program does, and two checks: its console comes up, and its engine
# opens a stream on the sound server.
start_playing_program() {
    start_program
    check "the console window appears" find_console
    check "the engine opens a stream on the sound server" wait_for 15 has_stream
}
