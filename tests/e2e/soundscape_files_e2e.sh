#!/usr/bin/env bash
# End to end: a soundscape saved through the real file dialog comes back when loaded. The real
# program on Xvfb and a private PulseAudio server: "Fire" and "Surf" ticked and heard; File, "Save
# User Config" and a path typed into the dialog write one line of 62 fields ended by CR LF with
# both boxes ticked; both boxes cleared, the sink falls silent; File, "Load User Config" of that
# file ticks them again and they are heard; a damaged file (61 fields) brings up a message that
# says it could not be loaded, and after OK the loops play on and nothing changed; SIGTERM while
# "Load User Config" is open ends the program with status 0 and writes the settings.
#   soundscape_files_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session && start_accessibility || exit 1
folder="$HOME/soundscapes"
mkdir -p "$folder"
saved="$folder/fire and surf.txt"
damaged="$folder/damaged.txt"

start_connected_program
sleep 1.5 # the engine loads one second after start, the resume pass half a second later

click_fire() { click_console 14 144; } # Check1 at 120, 2040 twips
click_surf() { click_console 14 192; } # Check4 at 120, 2760 twips
click_fire
click_surf
sleep 0.5
level="$(monitor_peak_db 2)"
check "Fire and Surf are heard (peak $level dB)" louder_than "$level" -40

# Qt's own file dialog: the name box has the focus; a whole path typed there is the file chosen.
choose_file() { # menu entry (1 Load, 2 Save), dialog title, path
    choose_menu_entry 20 "$1"
    local dialog
    dialog="$(find_window "$2")" || return 1
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
    xdotool key Return
}
# No visible window with this title is left.
gone() { wait_for 5 bash -c "! xdotool search --onlyvisible --name '^$1\$'"; }
chosen_and_closed() { choose_file "$@" && gone "$2"; }
check "File, Save User Config: the dialog takes the typed path and closes" \
    chosen_and_closed 2 "Save User Config" "$saved"
field() { tr -d '\r\n' < "$saved" | awk -v n="$1" -F, '{ print $n }'; }
one_line_of_62() {
    [[ -f "$saved" ]] && [[ "$(wc -l < "$saved")" -eq 1 ]] &&
        [[ "$(tr -d '\r' < "$saved" | awk -F, '{ print NF }')" -eq 62 ]] &&
        [[ "$(tail -c 2 "$saved" | od -An -c | tr -d ' ')" == '\r\n' ]]
}
check "the file is one line of 62 fields ended by CR LF" wait_for 5 one_line_of_62
check "it holds Fire (field 28) and Surf (field 31) ticked, Swamp (field 29) clear" \
    test "$(field 28),$(field 31),$(field 29)" = "1,1,0"

click_fire
click_surf
sleep 0.5
level="$(monitor_peak_db 1.5)"
check "both boxes cleared, the sink is silent (peak $level dB)" quieter_than "$level" -80

check "File, Load User Config: the dialog takes the typed path and closes" \
    chosen_and_closed 1 "Load User Config" "$saved"
sleep 0.5
level="$(monitor_peak_db 2)"
check "the loaded soundscape plays Fire and Surf again (peak $level dB)" louder_than "$level" -40

# A file one field short: the load refuses it with a message box titled like the dialog.
tr -d '\r\n' < "$saved" | cut -d, -f1-61 | sed 's/$/\r/' > "$damaged"
choose_file 1 "Load User Config" "$damaged"
message_names_the_file() {
    window_text "Load User Config" | grep -qF "\"$damaged\" could not be loaded."
}
check "a damaged file brings up a message that names it and says it could not be loaded" \
    wait_for 10 message_names_the_file
echo "  message: $(window_text "Load User Config" | tr '\n' ' ')"
box="$(find_window "Load User Config")"
xdotool windowfocus --sync "$box"
xdotool key Return
check "OK closes the message box" gone "Load User Config"
level="$(monitor_peak_db 2)"
check "the loops play on (peak $level dB)" louder_than "$level" -40

# A close request while a chooser is open: SIGTERM with "Load User Config" on show ends the
# chooser as Cancel, then closes as ever and writes the console's settings: the boxes are as the
# good file left them.
settings="$XDG_CONFIG_HOME/sylvane-lite/settings.txt"
rm -f "$settings"
choose_menu_entry 20 1
check "File, Load User Config opens its dialog" find_window "Load User Config"
kill -TERM "$program_pid"
check "SIGTERM while the dialog is open ends the program with status 0" ends_with_status_0
check "the settings file is written" test -f "$settings"
check "the console still showed Fire and Surf ticked" \
    test "$(tr -d '\r\n' < "$settings" | cut -d, -f26,29)" = "1,1"

finish_checks
