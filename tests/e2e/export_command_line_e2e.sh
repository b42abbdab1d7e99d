#!/usr/bin/env bash
# End to end, the command line's export: the real program with its kit, run as over ssh or in CI:
# no display, no sound device, no sound server. An export of a preset and one of a soundscape file
# are written whole, with a line of progress at each tenth on stderr; the same seed writes the same
# file; the user's own sound plays in its slot, and the kit's when it is gone; each bad input ends with a non-zero status, one line on stderr and no file; an export ended
# by SIGTERM leaves nothing half-written.
#   export_command_line_e2e.sh PROGRAM
set -uo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# Nothing of a desktop: no display, no sound server, no sound driver named.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SDL_AUDIODRIVER PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/out"
chmod 700 "$XDG_RUNTIME_DIR"
: > "$work/program.log"

export_to() { # file, then further arguments; stderr to $work/stderr, the status in $status
    "$program" --export "$@" 2> "$work/stderr" < /dev/null
    status=$?
    cat "$work/stderr" >> "$work/program.log"
}
seconds_of() { soxi -D "$1" 2> /dev/null | cut -d. -f1; }
peak_db() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }
only_files() { # the folder holds exactly the files named, nothing else
    local folder="$1"
    shift
    [[ "$(cd "$folder" && ls -A | sort | tr '\n' ' ')" == "$( (($# > 0)) && printf '%s\n' "$@" | sort | tr '\n' ' ')" ]]
}

export_to "$work/out/storm.flac" --minutes 2 --preset Storm --seed 5
check "a preset exports with status 0 (got $status)" test "$status" -eq 0
check "the FLAC file lasts two minutes" test "$(seconds_of "$work/out/storm.flac")" = 120
check "it is 44 100 Hz stereo" test "$(soxi -r "$work/out/storm.flac") $(soxi -c "$work/out/storm.flac")" = "44100 2"
check "it is heard (peak above -30 dB)" louder_than "$(peak_db "$work/out/storm.flac")" -30
check "stderr has one progress line at each tenth" test "$(grep -c '% exported' "$work/stderr")" -eq 10
check "the last line says what was written" grep -q "Exported 2 minutes to .*storm.flac.*seed 5" "$work/stderr"

# A soundscape file as File > Save User Config writes it: "Fire Crackling" and "Thunder" ticked,
# one bird at 1700, the volumes up, the alarm off.
fields=()
for n in $(seq 1 21); do
    case $n in 3) fields+=(0) ;; 16) fields+=(1700) ;; *) fields+=(2000) ;; esac
done
fields+=(0 0 '"00:00"' '"OFF"' 0 16777215 1 0 0 0 0 0 0 1 0 0 0 0 0 0 0)
for n in $(seq 23 42); do fields+=(2000); done
(IFS=,; printf '%s\r\n' "${fields[*]}") > "$work/fire.txt"
export_to "$work/out/fire.wav" --minutes 1 --soundscape "$work/fire.txt" --seed 9 --seamless
check "a soundscape file exports, seamless, with status 0 (got $status)" test "$status" -eq 0
check "the WAV file lasts a minute" test "$(seconds_of "$work/out/fire.wav")" = 60
check "it is 16-bit" test "$(soxi -b "$work/out/fire.wav")" = 16
check "it is heard" louder_than "$(peak_db "$work/out/fire.wav")" -30

export_to "$work/out/again.wav" --minutes 1 --soundscape "$work/fire.txt" --seed 9 --seamless
check "the same soundscape and seed write the same file" cmp -s "$work/out/fire.wav" "$work/out/again.wav"
export_to "$work/out/vorbis.ogg" --minutes 1 --preset Lake
check "Ogg Vorbis exports too" test "$status" -eq 0 -a "$(seconds_of "$work/out/vorbis.ogg")" = 60

# The user's own sound in Surf's slot, stored as the console stores it: a soundscape of Surf alone
# exports that sound; stored no more, the kit's surf with one line on stderr saying so.
sounds="$XDG_DATA_HOME/sylvane-lite/sounds"
mkdir -p "$sounds" "$work/own"
sox -n -r 44100 -c 1 -b 16 "$sounds/4-1.wav" synth 10 sine 1000 vol 0.3
printf '4\t4-1.wav\tmy tone.wav\n' > "$sounds/sounds.txt"
surf=("${fields[@]}")
for n in $(seq 1 2) $(seq 4 21) $(seq 43 62); do surf[n - 1]=2000; done # every random sound off
for n in $(seq 28 42); do surf[n - 1]=0; done                        # every box clear
surf[30]=1                                                           # but Surf, the fourth
(IFS=,; printf '%s\r\n' "${surf[*]}") > "$work/surf.txt"
# The strongest frequency of a file, to the nearest 10 Hz.
frequency_of() { sox "$1" -n remix 1 stat 2>&1 | awk '/Rough +frequency/ { print int($3 / 10 + 0.5) * 10 }'; }
near_1000() { [[ -n "$1" ]] && (($1 >= 980 && $1 <= 1020)); }
not_near_1000() { [[ -n "$1" ]] && ! near_1000 "$1"; }
export_to "$work/own/tone.wav" --minutes 1 --soundscape "$work/surf.txt"
frequency="$(frequency_of "$work/own/tone.wav")"
check "Surf with the user's tone in its slot exports (status $status)" test "$status" -eq 0
check "  and the file holds the tone (${frequency:-no} Hz)" near_1000 "$frequency"
check "  with nothing said but the outcome" test "$(grep -vc '% exported' "$work/stderr")" -eq 1
rm "$sounds/4-1.wav"
export_to "$work/own/kit.wav" --minutes 1 --soundscape "$work/surf.txt"
frequency="$(frequency_of "$work/own/kit.wav")"
check "the stored tone gone, Surf still exports (status $status)" test "$status" -eq 0
check "  the kit's surf (${frequency:-no} Hz)" not_near_1000 "$frequency"
check "  and one line says so: $(grep 'my tone' "$work/stderr")" \
    test "$(grep -c 'your sound "my tone.wav" is missing or damaged' "$work/stderr")" -eq 1
rm -r "$sounds"

# Each bad input: a non-zero status, one line on stderr, and no file.
printf 'not a soundscape\r\n' > "$work/bad.txt"
chmod 000 "$work/bad.txt" 2> /dev/null
mkdir -p "$work/locked" && chmod 500 "$work/locked"
bad_inputs=(
    "$work/out/x.mp3|--minutes 1"
    "$work/out/x.wav|--minutes 0"
    "$work/out/x.wav|--minutes 601"
    "$work/out/x.wav|--preset Moon"
    "$work/out/x.wav|--preset Storm --soundscape $work/fire.txt"
    "$work/out/x.wav|--seed minus"
    "$work/out/x.wav|--soundscape $work/missing.txt"
    "$work/out/x.wav|--soundscape $work/bad.txt"
    "$work/nowhere/x.wav|--minutes 1"
)
# A folder the user may not write to (root may write anywhere).
((EUID != 0)) && bad_inputs+=("$work/locked/x.wav|--minutes 1")
for bad in "${bad_inputs[@]}"; do
    file="${bad%%|*}"
    read -ra more <<< "${bad#*|}"
    export_to "$file" "${more[@]}"
    check "refused: --export ${file#"$work"/} ${more[*]} (status $status)" test "$status" -ne 0
    check "  with one line on stderr: $(head -n 1 "$work/stderr")" test "$(wc -l < "$work/stderr")" -eq 1
done
check "no bad input left a file" only_files "$work/out" storm.flac fire.wav again.wav vorbis.ogg
check "nor in the locked folder" only_files "$work/locked"
"$program" --nonsense > /dev/null 2> "$work/stderr"
status=$?
check "an unknown option is refused with status 2 (got $status)" test "$status" -eq 2
check "--help prints the export's options" bash -c "'$program' --help | grep -q -- '--seamless'"
check "--version prints the version" bash -c "'$program' --version | grep -q '^sylvane-lite 3.0$'"

# SIGTERM during a long export: it ends, says so, and leaves nothing.
"$program" --export "$work/out/long.flac" --minutes 600 --preset Storm 2> "$work/stderr" &
pid=$!
sleep 2
kill -TERM "$pid"
wait "$pid"
status=$?
cat "$work/stderr" >> "$work/program.log"
check "SIGTERM ends the export with a non-zero status (got $status)" test "$status" -ne 0
check "  and says it was cancelled" grep -q "cancelled" "$work/stderr"
check "  and leaves no file" only_files "$work/out" storm.flac fire.wav again.wav vorbis.ogg
finish_checks
