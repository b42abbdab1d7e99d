#!/usr/bin/env bash
# End to end, the export from the console and a second start: the real program on Xvfb and a
# private PulseAudio server. With "Fire" and "Surf" playing, File > "Export Soundscape...", a length
# of 2 minutes typed into the window, "Export..." and a path typed into the file dialog write a
# two-minute FLAC file of that soundscape while the console plays on; the window's line says so.
# Then a second start with --preset Storm ends at once with status 0, no second console appears,
# the running console comes to the front (it has the keyboard's focus) and plays "Storm": the
# settings it writes as it closes hold Storm's boxes.
#   console_export_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session && start_accessibility || exit 1
music="$HOME/Music"
tape="$music/fire and surf.flac"

start_connected_program
sleep 1.5 # the engine loads one second after start, the resume pass half a second later
click_console 14 144 # "Fire Crackling", Check1 at 120, 2040 twips
click_console 14 192 # "Surf", Check4 at 120, 2760 twips
sleep 0.5
level="$(monitor_peak_db 2)"
check "Fire and Surf are heard (peak $level dB)" louder_than "$level" -40

choose_menu_entry 20 3 # File > Export Soundscape...
export_window="$(find_window "Export Soundscape")"
check "File > Export Soundscape... opens the export window" test -n "$export_window"
# Places in pixels of the window: the length box at 2100, 150 twips; "Export..." at 1830, 2220.
xdotool mousemove --window "$export_window" 170 20 click 1
xdotool key ctrl+a
xdotool type --delay 20 "2"
xdotool mousemove --window "$export_window" 167 161 click 1
# Qt's own file dialog, titled as the window and opened after it: a whole path typed into the name
# box is the file chosen.
two_windows() { [[ "$(xdotool search --onlyvisible --name '^Export Soundscape$' | wc -l)" -ge 2 ]]; }
check "\"Export...\" opens the file dialog" wait_for 10 two_windows
dialog="$(xdotool search --onlyvisible --name '^Export Soundscape$' | tail -n 1)"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$tape"
xdotool key Return
check "the export writes the file" wait_for 60 test -f "$tape"
check "the file lasts two minutes" test "$(soxi -D "$tape" 2> /dev/null | cut -d. -f1)" = 120
peak="$(sox "$tape" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')"
check "the file holds the soundscape (peak $peak dB)" louder_than "$peak" -40
says_exported() { window_text "Export Soundscape" | grep -q "Exported 2 minutes"; }
check "the window's line says what was written" wait_for 10 says_exported
check "no partial file is left beside it" test "$(ls -A "$music" | wc -l)" -eq 1
level="$(monitor_peak_db 2)"
check "the console plays on (peak $level dB)" louder_than "$level" -40

# A second start hands its preset to the running console and ends.
timeout 10 "$program" --preset Storm >> "$work/program.log" 2>&1
status=$?
check "a second start ends with status 0 (got $status)" test "$status" -eq 0
check "there is still one console" \
    test "$(xdotool search --onlyvisible --name '^Sylvane Lite V 3.0$' | wc -l)" -eq 1
# The console takes the focus from the export window as it takes the preset, in one step.
console_in_front() { [[ "$(xdotool getwindowfocus)" == "$console_window" ]]; }
check "the running console comes to the front" wait_for 10 console_in_front
choose_menu_entry 20 4 # File > Exit
check "File > Exit ends the program" wait_for 20 bash -c "! kill -0 $program_pid"
settings="$XDG_CONFIG_HOME/sylvane-lite/settings.txt"
field() { tr -d '\r\n' < "$settings" | awk -v n="$1" -F, '{ print $n }'; }
check "the running console took Storm: Thunder (8) and Rain On Roof (13) ticked, Fire (1) clear" \
    test "$(field 33),$(field 38),$(field 26)" = "1,1,0"
finish_checks
