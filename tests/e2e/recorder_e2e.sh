#!/usr/bin/env bash
# End to end: the recorder records what the console plays. The real program on Xvfb and a private
# PulseAudio server: "Surf" ticked; "Record" on the console opens the "Sound Recorder"; its Record,
# three seconds, Stop, then Save opens the "Save" dialog; "surf-test" typed and Save clicked
# brings up "File Saved: " with the real path; the file in the music folder is an 8-bit stereo
# 44 100 Hz WAV of about three seconds whose level is the level the sink's monitor heard meanwhile.
# The music folder is a small file system of its own; filled up, a save of the take over an earlier
# "keep.wav" fails, says why, and leaves that file as it was.
#   recorder_e2e.sh PROGRAM
set -uo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_session && start_accessibility || exit 1
export XDG_MUSIC_DIR="$HOME/music"
mount_small_folder "$XDG_MUSIC_DIR" 2m || exit 1
recording="$XDG_MUSIC_DIR/surf-test.wav"

start_connected_program
sleep 1.5 # the engine loads one second after start, the resume pass half a second later

click_console 14 192 # "Surf": Check4 at 120, 2760 twips
sleep 0.5
level="$(monitor_peak_db 1.5)"
check "Surf is heard (peak $level dB)" louder_than "$level" -40

click_console 432 480 # "Record": Command3 at 5880, 7080 twips, 1215 x 255
recorder="$(find_window "Sound Recorder")"
check "Record on the console opens the Sound Recorder" test -n "$recorder"
# The recorder has no menu bar: its client area starts at the window's corner. Button middles in
# pixels (twips / 15): Record (Command2) at 3120, 1320 twips; Stop (Command3) at 3960, 1320;
# Save (Command5) at 3120, 1680 (120, 1560 in the frame at 3000, 120).
click_recorder() { xdotool mousemove --window "$recorder" "$1" "$2" click 1; }
click_recorder 232 96 # Record
# What the sink plays while the recorder records, to compare with the file.
timeout 3 parec --device=nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 \
    --latency-msec=20 > "$work/heard.raw" 2> /dev/null
click_recorder 292 96  # Stop
sleep 0.5
click_recorder 292 120 # Save
save_dialog="$(find_window "Save")"
check "Save opens the Save dialog" test -n "$save_dialog"
xdotool windowfocus --sync "$save_dialog"
xdotool type --delay 20 "surf-test" # the name box has the focus
xdotool mousemove --window "$save_dialog" 128 92 click 1 # Save: Command1 at 240, 1200 twips

saved_message() { window_text "Sylvane Lite" | grep -qxF "File Saved: $recording"; }
check "the message says \"File Saved: \" and the real path" wait_for 10 saved_message
echo "  message: $(window_text "Sylvane Lite" | tr '\n' ' ')"
box="$(find_window "Sylvane Lite")"
xdotool windowfocus --sync "$box"
xdotool key Return
check "OK closes the message and the Save dialog" \
    wait_for 5 bash -c "! xdotool search --onlyvisible --name '^(Sylvane Lite|Save)\$'"

info() { soxi "$1" "$recording" 2> /dev/null; }
check "the file is in the music folder" test -f "$recording"
check "it is a WAV file of 8-bit unsigned samples, 2 channels, 44 100 Hz (got $(info -t), $(info -e), $(info -b) bit, $(info -c) ch, $(info -r) Hz)" \
    test "$(info -t),$(info -e),$(info -b),$(info -c),$(info -r)" = "wav,Unsigned Integer PCM,8,2,44100"
seconds="$(info -D)"
check "it lasts about three seconds (got $seconds s)" \
    awk -v s="$seconds" 'BEGIN { exit !(s >= 2.5 && s <= 4.5) }'

rms_db() { sox "$@" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }
recorded="$(rms_db "$recording")"
heard="$(rms_db -t raw -r 44100 -e signed -b 16 -c 2 "$work/heard.raw")"
check "its level is what the monitor heard meanwhile (RMS $recorded dB recorded, $heard dB heard)" \
    awk -v a="$recorded" -v b="$heard" 'BEGIN { d = a - b; exit !(a > -40 && d > -3 && d < 3) }'

# The music folder fills up: an earlier "keep.wav" and a filler leave less room than the take
# needs. Saving the take as "keep" fails, says why, and leaves the earlier file as it was.
sox -n -r 44100 -c 2 -b 8 -e unsigned "$XDG_MUSIC_DIR/keep.wav" synth 1 sine 440
earlier="$(md5sum < "$XDG_MUSIC_DIR/keep.wav")"
room="$(df --output=avail -B1 "$XDG_MUSIC_DIR" | tail -n 1)"
head -c $((room - 100000)) /dev/zero > "$XDG_MUSIC_DIR/filler"
click_recorder 292 120 # Save
save_dialog="$(find_window "Save")"
xdotool windowfocus --sync "$save_dialog"
xdotool type --delay 20 "keep"
xdotool key Return # Enter in the name box saves
not_saved_message() {
    window_text "Sylvane Lite" | grep -qF "could not be saved as $XDG_MUSIC_DIR/keep.wav"
}
check "a save into the full folder says it could not be saved" wait_for 10 not_saved_message
message="$(window_text "Sylvane Lite" | tr '\n' ' ')"
echo "  message: $message"
check "and why (no space left)" grep -qF "No space left on device" <<< "$message"
check "the earlier keep.wav is byte for byte as it was" \
    test "$(md5sum < "$XDG_MUSIC_DIR/keep.wav")" = "$earlier"
check "nothing else is left in the folder ($(ls -A "$XDG_MUSIC_DIR" | tr '\n' ' '))" \
    test "$(ls -A "$XDG_MUSIC_DIR" | tr '\n' ' ')" = "filler keep.wav surf-test.wav "

kill -TERM "$program_pid"
check "SIGTERM ends the program with the recorder open" wait_for 10 bash -c "! kill -0 $program_pid"

finish_checks
