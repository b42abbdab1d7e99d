#!/usr/bin/env bash
# End to end: the real program on a real X server (Xvfb) and a real sound server (PulseAudio or
# PipeWire with a null sink: see session.sh), driven by xdotool as a person would. Checks that the
# console comes up and its engine connects to the server, that a click on "Surf" is heard on the
# sink's monitor and a second click silences it, that a frequency slider dragged to "Often" makes
# its sound play within 6 seconds, that what is switched off while the sound server stalls is off
# once it resumes, and that File, Exit ends the program cleanly and writes the settings file.
#   console_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1

start_connected_program

click() { click_console "$@"; }
peak_db() { monitor_peak_db "$@"; }

sleep 1 # the resume pass
level="$(peak_db 1)"
check "silence before anything is ticked (peak $level dB)" quieter_than "$level" -80

click 14 192 # "Surf": the check box Check4 at 120, 2760 twips
sleep 0.5
level="$(peak_db 2)"
check "a click on Surf is heard (peak $level dB)" louder_than "$level" -40
# On PipeWire the program picks SDL's PipeWire driver itself: its stream is PipeWire's own, not
# one of the PulseAudio layer's. The idle console keeps no stream at all.
if [[ "$sound_server" == pipewire ]]; then
    native_stream() {
        pactl list sink-inputs | grep -q 'node.latency' &&
            ! pactl list sink-inputs | grep -q 'client.api = "pipewire-pulse"'
    }
    check "the program plays through PipeWire itself" native_stream
else
    # On PulseAudio it plays through its own client, whose stream does not ask the server to
    # shorten the sink's latency: the sink wakes every 100 ms, not every 26 ms as for SDL's.
    own_stream() {
        pactl list sink-inputs | grep -q 'media.name = "Sylvane Lite"' &&
            pactl list sinks | awk '/Latency:/ { exit !($5 >= 75000) }'
    }
    check "the program plays through its own PulseAudio client, the sink at a long latency" own_stream
fi
click 14 192
sleep 0.5
level="$(peak_db 1.5)"
check "a second click silences it (peak $level dB)" quieter_than "$level" -80
check "silent, the program keeps no stream on the server" \
    wait_for 3 bash -c '[[ -z "$(pactl list sink-inputs short)" ]]'

# "Sparrow" (HScroll8, row 6): drag the thumb from the right end ("Rare") to the left ("Often").
row_y=$((240 + 4))
xdotool mousemove --window "$console_window" 574 $((menu_height + row_y)) mousedown 1
for x in 540 480 420 380; do
    xdotool mousemove --window "$console_window" "$x" $((menu_height + row_y))
    sleep 0.05
done
xdotool mouseup 1
level="$(peak_db 6)"
check "a frequency slider dragged to Often plays its sound within 6 s (peak $level dB)" \
    louder_than "$level" -40

# A stalled sound server loses nothing: with the sink suspended the mixer renders nothing, and
# ninety clicks on "Mute" and "Loud" send it over five thousand volume changes; the click that then
# clears "Surf" still reaches it, so once the sink resumes all is quiet.
click 340 480 # "Clear Random"
click 14 192  # "Surf" again
sleep 1
pactl suspend-sink nullsink 1
sleep 1
xdotool mousemove --window "$console_window" 576 $((menu_height + 24)) click --repeat 90 --delay 30 1
click 14 192 # "Surf" cleared
sleep 1
pactl suspend-sink nullsink 0
sleep 1
level="$(peak_db 1.5)"
check "after a stalled sink resumes, what was switched off stays off (peak $level dB)" \
    quieter_than "$level" -80

exit_by_menu
check "its stream is gone from the sound server" \
    wait_for 5 bash -c '[[ -z "$(pactl list sink-inputs short)" ]]'
# Closing wrote the console's settings: one line of 60 integers ended by CR LF, Surf (value 29)
# clear.
settings_line_is_good() {
    local line
    line="$(cat "$XDG_CONFIG_HOME/sylvane-lite/settings.txt")" || return 1
    [[ "$line" =~ ^(-?[0-9]+,){59}-?[0-9]+$'\r'$ ]] && [[ "$(cut -d, -f29 <<< "$line")" == 0 ]]
}
check "closing writes the settings file: one line of 60 values, Surf clear" settings_line_is_good

finish_checks
