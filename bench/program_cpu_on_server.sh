#!/usr/bin/env bash
# The measures of bench/program_cpu.sh on one sound server (SYLVANE_SOUND_SERVER, as session.sh
# takes it), printed as "key value" lines for that script's table.
#   bench/program_cpu_on_server.sh PROGRAM SECONDS
set -euo pipefail
program="$1"
seconds="$2"
folder="$(dirname "$program")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../tests/e2e/session.sh"
start_session > /dev/null
start_session_bus
source "$here/program_measures.sh"
both() { # key, seconds, then process ids: ours alone and with the server's processes
    local key="$1" t="$2"
    shift 2
    local before_ours before_all
    before_ours="$(ticks "$@")"
    before_all="$(ticks "$@" "${server_pids[@]}")"
    sleep "$t"
    awk -v d=$(($(ticks "$@") - before_ours)) -v hz="$(getconf CLK_TCK)" -v s="$t" -v k="$key" \
        'BEGIN { printf "%s_program %.2f\n", k, 100 * d / hz / s }'
    awk -v d=$(($(ticks "$@" "${server_pids[@]}") - before_all)) -v hz="$(getconf CLK_TCK)" \
        -v s="$t" -v k="$key" 'BEGIN { printf "%s_total %.2f\n", k, 100 * d / hz / s }'
}
sleep 2
echo "server_alone $(cpu_percent "$seconds" "${server_pids[@]}")"

start_connected_program > /dev/null # its checks are the tests' business
pid=$program_pid
sleep 2
both idle "$seconds" "$pid"

# The alarm armed with a time it never reaches ("99" comes after every time text): its check runs
# every 20 ms. Then the box is set to "00" to hear that it was armed: it rings at once.
click_console $((3000 / 15 + 30)) $((7080 / 15 + 8))
xdotool key --window "$console_window" ctrl+a
xdotool type --window "$console_window" "99"
choose_menu_entry 62 1 # Alarm > Alarm On
sleep 1
both armed "$seconds" "$pid"
click_console $((3000 / 15 + 30)) $((7080 / 15 + 8))
xdotool key --window "$console_window" ctrl+a
xdotool type --window "$console_window" "00"
echo "alarm_level $(monitor_peak_db 4)" # the ring begins after two quiet seconds
choose_menu_entry 62 2 # Alarm > Alarm Off
sleep 2 # quiet, and the output asleep

# "Fire", the first box, from a sleeping output; then cleared while it plays.
read -r left top <<< "${boxes[0]}"
fire=(xdotool mousemove --window "$console_window" $((left / 15 + 6)) $((menu_height + top / 15 + 8)) click 1)
echo "click_asleep $(python3 "$here/click_to_sound.py" nullsink sound "${fire[@]}")"
sleep 1
# The short listing's fifth column is the stream's sample format, channels and rate.
echo "stream_format $(pactl list short sink-inputs | awk -F'\t' '{ gsub(/ /, "_", $5); print $5; exit }')"
echo "stream_latency $(pactl list sink-inputs | awk '/Buffer Latency/ { printf "%.0f", $3 / 1000; exit }')"
echo "click_playing $(python3 "$here/click_to_sound.py" nullsink silence "${fire[@]}")"
sleep 2

tick_ten_loops
sleep 3
both play "$seconds" "$pid"
rss="$(memory_kb "$pid" VmRSS)"
peak="$(memory_kb "$pid" VmHWM)"
echo "rss $((rss / 1024))_($((peak / 1024)))"
echo "level $(monitor_peak_db 2)"

gdbus call --session --dest org.mpris.MediaPlayer2.sylvane_lite \
    --object-path /org/mpris/MediaPlayer2 --method org.mpris.MediaPlayer2.Player.PlayPause > /dev/null
sleep 3 # the one-second fade to silence, and the device poll after it
both paused "$seconds" "$pid"
echo "paused_level $(monitor_peak_db 2)"
kill "$pid"
wait "$pid" 2> /dev/null || true
sleep 2

wavs=()
for file in "${files[@]}"; do wavs+=("$folder/$file.wav"); done
sox -q -m "${wavs[@]}" -t pulseaudio nullsink repeat 20 2> /dev/null &
sox_pid=$!
session_pids+=($sox_pid)
sleep 2
both sox "$seconds" "$sox_pid"
kill "$sox_pid"
wait "$sox_pid" 2> /dev/null || true
sleep 2

reference=()
for wav in "${wavs[@]}"; do
    paplay "$wav" 2> /dev/null &
    reference+=($!)
done
session_pids+=("${reference[@]}")
sleep 1
reference_rss=0
for p in "${reference[@]}"; do reference_rss=$((reference_rss + $(memory_kb "$p" VmRSS))); done
echo "paplay_rss $((reference_rss / 1024))"
both paplay "$seconds" "${reference[@]}"
