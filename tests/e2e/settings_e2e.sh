#!/usr/bin/env bash
# End to end: the console comes back as it was left. The real program on Xvfb and a private
# PulseAudio server: a click on "Storm" is heard; File, Exit writes the settings file with the storm's
# boxes ticked; the next start plays the rain and the thunder again without a click; "Exit" asks
# first (Escape plays on, Return closes); SIGTERM closes cleanly and writes what the console shows.
#   settings_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1
settings="$XDG_CONFIG_HOME/sylvane-lite/settings.txt"

program_up() {
    start_program
    find_console && wait_for 15 client_of_server "$program_pid"
}
# The settings line: 60 values, CR LF; value N of it.
value() { tr -d '\r\n' < "$settings" | cut -d, -f"$1"; }
one_line_of_60() {
    [[ "$(wc -l < "$settings")" -eq 1 ]] && [[ "$(tr -d '\r' < "$settings" | awk -F, '{ print NF }')" -eq 60 ]] &&
        [[ "$(tail -c 2 "$settings" | od -An -c | tr -d ' ')" == '\r\n' ]]
}

check "the program starts and connects to the sound server" program_up
sleep 1 # the engine loads, then the resume pass
click_console 40 64 # "Storm": Command4 at 120, 840 twips
sleep 0.5
level="$(monitor_peak_db 2)"
check "a click on Storm is heard (peak $level dB)" louder_than "$level" -40

exit_by_menu
check "the settings file is one line of 60 values ended by CR LF" one_line_of_60
check "it holds the storm's boxes Check8 and Check13 ticked" \
    test "$(value 33),$(value 38)" = "1,1"

check "the program starts again" program_up
sleep 2.5 # the engine loads one second after start, the resume pass half a second later
level="$(monitor_peak_db 2)"
check "the rain and thunder are heard again without a click (peak $level dB)" \
    louder_than "$level" -40

# "Exit" asks first; Escape is Cancel and the storm plays on, Return is OK.
confirm_box() { xdotool search --sync --name '^Confirm Quit$' | head -n 1; }
click_console 577 480 # "Exit": Command1 at 8280, 7080 twips
box="$(timeout 5 bash -c "$(declare -f confirm_box); confirm_box")"
check "Exit asks \"Confirm Quit\"" test -n "$box"
xdotool windowfocus "$box"
xdotool key Escape
sleep 0.5
level="$(monitor_peak_db 1.5)"
check "after Cancel the question is gone, the program runs and plays on (peak $level dB)" \
    bash -c "kill -0 $program_pid && ! xdotool search --onlyvisible --name '^Confirm Quit$' && [[ '$level' != -inf ]] && awk 'BEGIN { exit !($level > -40) }'"

click_console 14 192 # "Surf" ticked (Check4)
sleep 0.5
kill -TERM "$program_pid"
check "SIGTERM ends the program with status 0" ends_with_status_0
check "the settings file holds what the console showed (Surf, Check8 and Check13 ticked)" \
    test "$(value 29),$(value 33),$(value 38)" = "1,1,1"

finish_checks
