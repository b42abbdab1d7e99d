#!/usr/bin/env bash
# CPU use and resident memory of the running program while ten background loops play, ticked on
# the console as a person would, on a private PulseAudio null sink under Xvfb; before that, the
# CPU use of the idle console with the alarm off and with the alarm armed; after it, the CPU use
# with the ten loops paused from the desktop's media controls (PlayPause over a private session
# bus) once the fade has reached silence. The reference in the same run: paplay playing the same
# ten wave files, one process each, as the sound server's own client would.
#   bench/program_cpu.sh [SECONDS]      (default 30)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-30}"
scripts/install-deps packages-run.txt packages-test.txt
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_TESTS=OFF > /dev/null
cmake --build build/release > /dev/null
program="$PWD/build/release/bin/sylvane-lite"
folder="$(dirname "$program")"
source tests/e2e/session.sh
start_session
start_session_bus

source bench/program_measures.sh

SDL_AUDIODRIVER=pulseaudio "$program" > "$work/program.log" 2>&1 &
pid=$!
session_pids+=($pid)
find_console
wait_for 15 bash -c '[[ -n "$(pactl list sink-inputs short)" ]]'
sleep 1
idle="$(cpu_percent "$seconds" "$pid")"

# The alarm armed with a time it never reaches ("99" comes after every time text): its check runs
# every 20 ms. Then the box is set to "00" to hear that it was armed: it rings at once.
click_console $((3000 / 15 + 30)) $((7080 / 15 + 8))
xdotool key --window "$console_window" ctrl+a
xdotool type --window "$console_window" "99"
choose_menu_entry 62 1 # Alarm > Alarm On
sleep 1
idle_armed="$(cpu_percent "$seconds" "$pid")"
click_console $((3000 / 15 + 30)) $((7080 / 15 + 8))
xdotool key --window "$console_window" ctrl+a
xdotool type --window "$console_window" "00"
alarm_level="$(monitor_peak_db 4)" # the ring begins after two quiet seconds
choose_menu_entry 62 2 # Alarm > Alarm Off
sleep 1
tick_ten_loops
sleep 3
playing="$(cpu_percent "$seconds" "$pid")"
rss="$(memory_kb "$pid" VmRSS)"
peak="$(memory_kb "$pid" VmHWM)"
level="$(monitor_peak_db 2)"

gdbus call --session --dest org.mpris.MediaPlayer2.sylvane_lite \
    --object-path /org/mpris/MediaPlayer2 --method org.mpris.MediaPlayer2.Player.PlayPause > /dev/null
sleep 2 # the one-second fade to silence, and the device poll after it
paused="$(cpu_percent "$seconds" "$pid")"
paused_level="$(monitor_peak_db 2)"

reference=()
for file in "${files[@]}"; do
    paplay "$folder/$file.wav" &
    reference+=($!)
done
session_pids+=("${reference[@]}")
sleep 1
reference_rss=0
for p in "${reference[@]}"; do reference_rss=$((reference_rss + $(memory_kb "$p" VmRSS))); done
reference_cpu="$(cpu_percent "$seconds" "${reference[@]}")"

cat << TABLE
| Measure ($seconds s) | sylvane-lite | 10 x paplay (reference) |
|---|---|---|
| CPU, % of one core, ten loops playing | $playing | $reference_cpu |
| CPU, % of one core, console idle (no sound) | $idle | |
| CPU, % of one core, ten loops paused from the media controls, faded to silence | $paused | |
| CPU, % of one core, console idle, alarm armed (checked every 20 ms) | $idle_armed | |
| output peak once the armed alarm is due (shows it was armed), dBFS | $alarm_level | |
| resident memory, MiB | $((rss / 1024)) (peak $((peak / 1024))) | $((reference_rss / 1024)) (all ten) |
| output peak while playing, dBFS | $level | |
| output peak while paused, dBFS | $paused_level | |
TABLE
