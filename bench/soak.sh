#!/usr/bin/env bash
# A long run of the real program with a busy soundscape, to show that nothing grows with time. On
# a private PulseAudio null sink under Xvfb the console plays the "Storm" preset with spatial
# sounds on and the first ten random sounds of bank 1 at "Often", and a user drags the two volume
# sliders now and then. Every minute one line goes into a CSV: the share of one core used over
# that minute, resident memory, open file descriptors, threads, and the peak level of what the
# sink played over two seconds. At the end the program is closed as a person would (File > Exit)
# and the settings it wrote are printed; then the slope of each measure per hour, from the fifth
# minute on (the first minutes fill caches and pools).
#   bench/soak.sh HOURS [CSV]        (CSV default: soak.csv in the current folder)
#   SOAK_BUILD=build/test bench/soak.sh HOURS    (the program of an existing build, not rebuilt)
set -euo pipefail
hours="${1:?usage: bench/soak.sh HOURS [CSV]}"
csv="$(realpath -m "${2:-soak.csv}")"
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps packages-run.txt packages-test.txt
build="${SOAK_BUILD:-build/release}" # SOAK_BUILD names a build folder that already holds the program
if [[ -z "${SOAK_BUILD:-}" ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_TESTS=OFF > /dev/null
    cmake --build build/release > /dev/null
fi
# The run uses a copy of the program and its kit, so a build during the run cannot change it.
source tests/e2e/session.sh
mkdir -p "$work/program"
cp -r "$build/bin/." "$work/program/"
program="$work/program/sylvane-lite"
start_session
source bench/program_measures.sh

start_connected_program > /dev/null # its checks are the tests' business
pid=$program_pid
sleep 2

# Drags a slider from one point of its trough to another (pixels of the client area), as a hand
# would. The middle button puts the handle under the pointer wherever it was, so the drag does not
# depend on where the handle stood.
drag() {
    xdotool mousemove --window "$console_window" "$1" $((menu_height + $2)) mousedown 2
    xdotool mousemove --window "$console_window" $((($1 + $3) / 2)) $((menu_height + $2))
    xdotool mousemove --window "$console_window" "$3" $((menu_height + $2)) mouseup 2
}
click_console $((120 / 15 + 30)) $((840 / 15 + 8))   # "Storm"
sleep 2
click_console $((5520 / 15 + 6)) $((240 / 15 + 8))   # "Enable Spatial Sounds"
# The first ten random sliders of bank 1, each dragged to the left end, under "Often".
for row in 0 1 2 3 4 5 6 7 8 9; do
    y=$(((2160 + 240 * row) / 15 + 4))
    drag $((5640 / 15 + 60)) "$y" $((5640 / 15))
done
volume_sliders=("$((600 / 15 + 8))" "$((1080 / 15 + 8))") # random volume, background volume
volume_drag() { # a small move of one volume slider's handle to the left and back again
    local y="${volume_sliders[$1]}" right=$(((5520 + 3495) / 15 - 16))
    drag "$right" "$y" $((right - 40))
    sleep 5
    drag $((right - 40)) "$y" "$right"
}

echo "minute,cpu_percent,rss_kib,fds,threads,peak_db" > "$csv"
minutes=$(awk -v h="$hours" 'BEGIN { printf "%d", h * 60 + 0.5 }')
for ((minute = 1; minute <= minutes; ++minute)); do
    kill -0 "$pid" 2> /dev/null || { echo "the program ended after $minute minutes"; exit 1; }
    before="$(ticks "$pid")"
    started=$SECONDS
    (((minute % 7) == 3)) && volume_drag $((minute % 2))
    peak="$(monitor_peak_db 2)"
    sleep $((60 - (SECONDS - started)))
    after="$(ticks "$pid")"
    cpu=$(awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * d / hz / 60 }')
    fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 | wc -l)
    echo "$minute,$cpu,$(memory_kb "$pid" VmRSS),$fds,$(memory_kb "$pid" Threads),$peak" >> "$csv"
done

choose_menu_entry 20 4 # File > Exit (the separator is skipped)
wait_for 20 bash -c "! kill -0 $pid" || echo "the program did not close within 20 s"
echo "settings written at the close:"
cat "$XDG_CONFIG_HOME/sylvane-lite/settings.txt" | tr -d '\r'
echo
echo "program's messages:"
cat "$work/program.log"

# Least-squares slope per hour of each column, from minute 5 on; also the first and last values.
awk -F, 'NR > 1 && $1 >= 5 {
        n++; x = $1 / 60; sx += x; sxx += x * x
        for (c = 2; c <= 6; c++) { v = ($c == "-inf") ? -150 : $c; sy[c] += v; sxy[c] += x * v
                                   if (n == 1) first[c] = $c; last[c] = $c }
    }
    END {
        if (n < 2) { print "too few samples for a slope (the first four minutes are left out)"; exit }
        split("cpu_percent rss_kib fds threads peak_db", name, " ")
        printf "%d samples over %.2f hours\n", n, x
        for (c = 2; c <= 6; c++) {
            slope = (n * sxy[c] - sx * sy[c]) / (n * sxx - sx * sx)
            printf "%-12s first %-10s last %-10s mean %-10.2f slope %+.3f per hour\n",
                   name[c - 1], first[c], last[c], sy[c] / n, slope
        }
    }' "$csv"
