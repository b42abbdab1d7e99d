#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there: the executable in bin/;
# in share/sylvane-lite every kit file that the program's tables name, the same bytes as the
# build's and nothing else; the desktop entry, the AppStream metadata and the icon at every size.
# Then starts the installed program headless (offscreen, SDL's dummy driver) and checks that it
# finds its kit: it reads the kit's wave files, says nothing on stderr and ends cleanly on SIGTERM.
# The same start with the kit taken away must complain, which shows the checks can tell.
#   install_test.sh BUILD_DIR PROGRAM_DIR KIT_FILE_LIST APP_ID
set -uo pipefail
build="$1" program_dir="$2" kit_file_list="$3" app_id="$4"
work="$(mktemp -d)"
program_pid=
finish() {
    [[ -n "$program_pid" ]] && kill -KILL "$program_pid" 2> /dev/null
    rm -rf "$work"
}
trap finish EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/checks.sh"

prefix="$work/prefix"
kit="$prefix/share/sylvane-lite"
if ! cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAILED: cmake --install"
    exit 1
fi
check "the executable is installed in bin/" test -x "$prefix/bin/sylvane-lite"

"$kit_file_list" | sort > "$work/expected"
check "the tables name the kit's files ($(wc -l < "$work/expected") of them)" test -s "$work/expected"
(cd "$kit" && find . -type f | sed 's|^\./||' | sort) > "$work/installed"
missing="$(comm -23 "$work/expected" "$work/installed" | tr '\n' ' ')"
extra="$(comm -13 "$work/expected" "$work/installed" | tr '\n' ' ')"
check "the data folder holds every kit file (missing: ${missing:-none})" test -z "$missing"
check "and nothing else (extra: ${extra:-none})" test -z "$extra"
differing=()
while read -r name; do
    [[ -f "$kit/$name" ]] && ! cmp -s "$kit/$name" "$program_dir/$name" && differing+=("$name")
done < "$work/expected"
check "each installed kit file is the build's (differing: ${differing[*]:-none})" \
    test "${#differing[@]}" -eq 0

desktop_entry="$prefix/share/applications/$app_id.desktop"
check "the desktop entry is installed and names the icon" grep -qx "Icon=$app_id" "$desktop_entry"
check "the AppStream metadata is installed and names the desktop entry" \
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$prefix/share/metainfo/$app_id.metainfo.xml"
theme="$prefix/share/icons/hicolor"
check "the scalable icon is an SVG" grep -q "<svg " "$theme/scalable/apps/$app_id.svg"
for size in 16 32 48 64 128 256; do
    icon="$theme/${size}x$size/apps/$app_id.png"
    measured="$(identify -format '%m %wx%h' "$icon" 2> /dev/null)"
    check "the ${size} px icon is a PNG of ${size}x$size (${measured:-none})" \
        test "$measured" = "PNG ${size}x$size"
done

# Starts the installed program with a home of its own; its output goes to the given file.
start_installed() {
    mkdir -p "$work/home" "$work/run"
    chmod 700 "$work/run"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" \
        QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/sylvane-lite" > "$1" 2>&1 &
    program_pid=$!
}
# Bytes the program has read so far; the whole kit's wave files are read once at start.
has_read() { (($(awk '/^rchar:/ { print $2 }' "/proc/$program_pid/io") >= $1)); }
wave_bytes="$(cd "$kit" && du -cb -- *.wav | awk 'END { print $1 }')"

start_installed "$work/program.log"
check "the installed program reads the kit's wave files ($wave_bytes bytes) from its data folder" \
    wait_for 30 has_read "$wave_bytes"
sleep 0.5 # the scene picture, shown right after the load
kill -TERM "$program_pid"
check "it ends on SIGTERM" wait_for 15 bash -c "! kill -0 $program_pid"
wait "$program_pid"
status=$?
program_pid=
check "with status 0 (got $status)" test "$status" -eq 0
check "and says nothing about its files (it said: $(tr '\n' ' ' < "$work/program.log"))" \
    bash -c "! grep -qiE 'sylvane|cannot|no such|missing|not found' '$work/program.log'"

# Without its kit the same start complains: the checks above can tell.
mv "$kit" "$kit.away"
start_installed "$work/no-kit.log"
check "without its kit it says the sound engine could not start" \
    wait_for 30 grep -q "sound engine could not start" "$work/no-kit.log"
kill -KILL "$program_pid"
wait "$program_pid" 2> /dev/null
program_pid=

if ((failures > 0)); then
    echo "--- install log"
    cat "$work/install.log"
    exit 1
fi
