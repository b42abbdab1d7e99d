#!/usr/bin/env bash
# What the running program costs the whole machine, on a private PulseAudio and on a private
# PipeWire (with WirePlumber and pipewire-pulse), each with a null sink, under Xvfb: the CPU of our
# process and of the sound server's processes together. On each server, in one run: the idle
# console with the alarm off and with the alarm armed on a time it never reaches (then made due,
# to hear that it was armed); the time from a click on a loop box to its first frame on the sink's
# monitor, with the output asleep and with it already playing; ten background loops ticked on the
# console as a person would, with resident memory; the ten loops paused from the desktop's media
# controls (PlayPause over the session bus) once the fade has reached silence. The references in
# the same run: `sox -m` of the same ten wave files into the same server, and ten paplay processes
# playing them, the server's cheapest client.
#   bench/program_cpu.sh [SECONDS]      (default 30)
# BENCH_BUILD=build/dev runs the program of an existing build instead of building Release.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-30}"
scripts/install-deps packages-run.txt packages-test.txt
build="${BENCH_BUILD:-build/release}"
if [[ -z "${BENCH_BUILD:-}" ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_TESTS=OFF > /dev/null
    cmake --build build/release > /dev/null
fi
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
for server in pulseaudio pipewire; do
    SYLVANE_SOUND_SERVER=$server bench/program_cpu_on_server.sh "$PWD/$build/bin/sylvane-lite" \
        "$seconds" > "$results/$server" || { echo "the run on $server failed"; cat "$results/$server"; exit 1; }
done
value() { awk -v key="$2" '$1 == key { print $2 }' "$results/$1"; }
row() { # label, then a key: its value on each server
    echo "| $1 | $(value pulseaudio "$2") | $(value pipewire "$2") |"
}
ratio() { awk -v a="$(value "$1" "$2")" -v b="$(value "$1" "$3")" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
cat << TABLE
CPU in % of one core over $seconds s (utime + stime from /proc); "+ server" counts the sound
server's processes (PulseAudio; or PipeWire, WirePlumber and pipewire-pulse) in the same interval.

| Measure | PulseAudio 16 | PipeWire $(pipewire --version | awk '/libpipewire/ { print $NF; exit }') |
|---|---|---|
$(row "ten loops: sylvane-lite" play_program)
$(row "ten loops: sylvane-lite + server" play_total)
$(row "ten loops: sox -m of the same files + server" sox_total)
$(row "ten loops: 10 x paplay + server (reference)" paplay_total)
| ten loops, ours / sox -m (goal at most 0.5) | $(ratio pulseaudio play_total sox_total) | $(ratio pipewire play_total sox_total) |
$(row "server alone, nothing playing, no client" server_alone)
$(row "idle console: sylvane-lite" idle_program)
$(row "idle console: sylvane-lite + server (goal at most 0.1)" idle_total)
$(row "idle console, alarm armed: sylvane-lite + server" armed_total)
$(row "ten loops paused from the media controls, faded to silence: sylvane-lite + server" paused_total)
$(row "click to sound, output asleep, ms (goal at most 250)" click_asleep)
$(row "click clearing the one loop playing, to silence, ms" click_playing)
$(row "sylvane-lite's stream: format as the server shows it" stream_format)
$(row "sylvane-lite's stream: latency the server shows, ms" stream_latency)
$(row "resident memory, MiB (peak)" rss)
$(row "resident memory of the 10 x paplay, MiB" paplay_rss)
$(row "output peak once the armed alarm is due, dBFS" alarm_level)
$(row "output peak while playing, dBFS" level)
$(row "output peak while paused, dBFS" paused_level)
TABLE
