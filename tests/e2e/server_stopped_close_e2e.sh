#!/usr/bin/env bash
# End to end: closing while the sound server does not answer. The real program on Xvfb plays on a
# private sound server (PulseAudio or PipeWire); the server is stopped (SIGSTOP), as a hung server
# is, and the program is asked to close: it writes its settings, lets go of the output within its
# deadline and ends within 5 s with status 0, saying in one line on stderr when it had to leave the
# output behind.
#   server_stopped_close_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session || exit 1
settings="$XDG_CONFIG_HOME/sylvane-lite/settings.txt"

# Started by hand, not by start_program: its stderr apart, to count what it says as it closes.
SDL_AUDIODRIVER="$program_audio_driver" "$program" > "$work/program.log" 2> "$work/stderr.log" &
program_pid=$!
session_pids+=($program_pid)
check "the console window appears" find_console
check "the program is a client of the sound server" wait_for 15 client_of_server "$program_pid"
sleep 1.5      # the engine loads, then the resume pass
click_console 14 192 # "Surf": the check box Check4
check "Surf plays: the engine has a stream on the sound server" \
    wait_for 10 bash -c '[[ -n "$(pactl list sink-inputs short)" ]]'
sleep 0.5

stop_sound_server
sleep 0.5
closes_on_term_within_5_s
check "the settings are written, Surf ticked" \
    test "$(tr -d '\r\n' < "$settings" | cut -d, -f29)" = "1"
said="$(grep -c 'did not release the output' "$work/stderr.log")"
# The program's own PulseAudio client and SDL's PipeWire driver let go of the output at once, and
# there is nothing to say; SDL's PulseAudio driver (SYLVANE_SDL_DRIVER=pulseaudio) waits for the
# stopped server, so the deadline is met and said once.
check "stderr says at most once that the output was left to the sound system (said $said)" \
    test "$said" -le 1
continue_sound_server
cat "$work/stderr.log" >> "$work/program.log"
finish_checks
