#!/usr/bin/env bash
# The recorder's cost: CPU use of the running program with ten background loops playing, measured
# in one run on a private PulseAudio null sink under Xvfb, first with the recorder closed, then
# with the "Sound Recorder" window open and idle (its size display polls every 19 ms), then while
# it records. Also prints how many bytes the recording's temporary file took in that time (88 200
# a second is the whole output mix) and the output level, to show the loops were playing.
#   bench/recording_cpu.sh [SECONDS]      (default 60)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"
scripts/install-deps packages-run.txt packages-test.txt
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_TESTS=OFF > /dev/null
cmake --build build/release > /dev/null
program="$PWD/build/release/bin/sylvane-lite"
source tests/e2e/session.sh
source bench/program_measures.sh
start_session

SDL_AUDIODRIVER="$program_audio_driver" "$program" > "$work/program.log" 2>&1 &
pid=$!
session_pids+=($pid)
find_console
wait_for 15 client_of_server "$pid"
sleep 2 # the engine loads one second after start, the resume pass half a second later
tick_ten_loops
sleep 3
closed="$(cpu_percent "$seconds" "$pid")"

click_console 432 480 # "Record": Command3 at 5880, 7080 twips
recorder="$(timeout 10 xdotool search --sync --onlyvisible --name '^Sound Recorder$' | head -n 1)"
sleep 1
open_idle="$(cpu_percent "$seconds" "$pid")"

# The recording's temporary file has no name; the program holds it open.
recording_bytes() {
    for fd in /proc/"$pid"/fd/*; do
        if [[ "$(readlink "$fd")" == *"/sylvane-lite/recording-"* ]]; then
            stat -L -c %s "$fd"
            return
        fi
    done
    echo 0
}
xdotool mousemove --window "$recorder" 232 96 click 1 # its Record: Command2 at 3120, 1320 twips
sleep 1
bytes_before="$(recording_bytes)"
recording="$(cpu_percent "$seconds" "$pid")"
bytes_after="$(recording_bytes)"
level="$(monitor_peak_db 2)"
xdotool mousemove --window "$recorder" 292 96 click 1 # Stop: Command3 at 3960, 1320 twips

cat << TABLE
| Ten loops playing ($seconds s each, one run) | CPU, % of one core |
|---|---|
| recorder closed | $closed |
| "Sound Recorder" open, idle | $open_idle |
| recording | $recording |

Recorded meanwhile: $((bytes_after - bytes_before)) bytes ($(awk -v b=$((bytes_after - bytes_before)) -v s="$seconds" 'BEGIN { printf "%.0f", b / s }') a second). Output peak while recording: $level dBFS.
TABLE
