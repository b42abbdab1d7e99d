#!/usr/bin/env bash
# The soundscape export's figures, on the real program and kit (a Release build):
#  - speed: a 60-minute export of "Storm" with the first ten random sounds of bank 1 at "Often",
#    as FLAC and as WAV, from the command line: wall and CPU seconds taken, and times faster than
#    real time;
#  - memory: the export's peak resident memory against the idle console's (the real program under
#    Xvfb on a PulseAudio null sink, the same soundscape loaded and the output paused);
#  - fidelity: MINUTES of the live program recorded from the sink against an export of the same
#    soundscape and length: integrated loudness of each and the difference, true peaks; and the
#    plays of each random sound in the export against what its interval rule gives;
#  - determinism: two exports with the same seed compared byte for byte.
#   bench/export_bench.sh [MINUTES]     (default 10; the live recording takes that long)
#   EXPORT_BUILD=build/dev bench/export_bench.sh    (the programs of an existing build)
set -euo pipefail
minutes="${1:-10}"
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${EXPORT_BUILD:-build/bench}"
if [[ -z "${EXPORT_BUILD:-}" ]]; then
    scripts/install-deps packages-run.txt packages-test.txt
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_BENCH=ON -DSYLVANE_TESTS=OFF > /dev/null
    cmake --build build/bench --target sylvane-lite export_figures kit > /dev/null
fi
program="$PWD/$build/bin/sylvane-lite"
figures="$PWD/$build/bin/export_figures"
source tests/e2e/session.sh
start_session

# "Storm" (Thunder at 1800, four birds, the gulls, the rain and thunder loops) with the first ten
# random sounds of bank 1 at the "Often" end, as a soundscape file.
often=(1 2 4 5 6 7 8 9 10 11)
declare -A sliders=([7]=1800 [16]=1850 [17]=1920 [18]=1880 [19]=1870 [41]=1920)
for s in "${often[@]}"; do sliders[$s]=0; done
fields=()
for n in $(seq 1 21); do
    case $n in 3) fields+=(0) ;; *) fields+=("${sliders[$n]:-2000}") ;; esac
done
fields+=(0 0 '"00:00"' '"OFF"' 0 16777215)
for box in $(seq 1 15); do [[ $box == 8 || $box == 13 ]] && fields+=(1) || fields+=(0); done
for n in $(seq 23 42); do fields+=("${sliders[$n]:-2000}"); done
soundscape="$work/storm-often.txt"
(IFS=,; printf '%s\r\n' "${fields[*]}") > "$soundscape"

echo "== speed and memory: 60 minutes of Storm + ten random sounds at Often"
for format in flac wav; do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" \
        "$program" --export "$work/hour.$format" --minutes 60 --soundscape "$soundscape" --seed 1 2> /dev/null
    read -r seconds user system peak_kib < "$work/time"
    # On a shared machine the wall time counts the waits for a core too; the CPU time does not.
    echo "$format: $seconds s wall ($(awk -v s="$seconds" 'BEGIN { printf "%.0f", 3600 / s }') x real time)," \
        "$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.1f s CPU (%.0f x real time)", u + s, 3600 / (u + s) }'),"  \
        "peak RSS $((peak_kib / 1024)) MiB, $(($(stat -c %s "$work/hour.$format") / 1048576)) MiB written"
    echo "  load average while it ran: $(cut -d' ' -f1-3 /proc/loadavg)"
    eval "peak_$format=$peak_kib"
done

SDL_AUDIODRIVER=pulseaudio "$program" --soundscape "$soundscape" > "$work/program.log" 2>&1 &
pid=$!
session_pids+=($pid)
find_console
wait_for 15 bash -c '[[ -n "$(pactl list sink-inputs short)" ]]'
sleep 5
idle_kib="$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status")"
echo "idle console with the soundscape playing: RSS $((idle_kib / 1024)) MiB; the export's peak is $(((peak_flac - idle_kib) / 1024)) MiB above it (FLAC), $(((peak_wav - idle_kib) / 1024)) MiB (WAV)"

echo "== fidelity: $minutes minutes live from the sink against an export"
timeout "$((minutes * 60))" parec --device=nullsink.monitor --raw --format=float32le --rate=44100 --channels=2 \
    > "$work/live.raw" 2> /dev/null || true
sox -t raw -r 44100 -e floating-point -b 32 -c 2 "$work/live.raw" "$work/live.wav"
"$program" --export "$work/export.wav" --minutes "$minutes" --soundscape "$soundscape" --seed 2 2> /dev/null
"$figures" loudness "$work/live.wav" "$work/export.wav" | tee "$work/loudness"
awk '/live.wav/ { live = $3 } /export.wav/ { exported = $3 }
     END { printf "loudness difference: %.2f LU (export - live)\n", exported - live }' "$work/loudness"
echo "plays of each random sound in a $minutes-minute export (seed 2):"
"$figures" events "$soundscape" "$minutes" 2

echo "== determinism"
"$program" --export "$work/a.flac" --minutes 5 --soundscape "$soundscape" --seed 9 2> /dev/null
"$program" --export "$work/b.flac" --minutes 5 --soundscape "$soundscape" --seed 9 2> /dev/null
cmp -s "$work/a.flac" "$work/b.flac" && echo "same seed: identical files" || echo "same seed: the files DIFFER"
