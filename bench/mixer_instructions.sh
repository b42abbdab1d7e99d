#!/usr/bin/env bash
# Instructions per stereo output frame of our voice mixer and of OpenAL Soft rendering the same
# scene (8, 16 and 57 looping voices), counted by valgrind's callgrind; ours also with every voice
# a bed (walking its loop in a changing order, heard wide by two walks), as the program plays
# beds, and with every stretch of every bed at a rate of its own (interpolated), the dearest a bed
# can be. Each figure is the
# difference between a long and a short run divided by the extra frames, so building the scene
# and starting the process drop out. Usage: bench/mixer_instructions.sh [build folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_BENCH=ON -DSYLVANE_TESTS=OFF > /dev/null
cmake --build "$build" -j2 --target mixer_instructions > /dev/null

short=44032  # frames, whole blocks of 1024
long=132096

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bin/mixer_instructions" "$@" 2>&1 |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

perFrame() {
    local first second
    first="$(instructions "$1" "$2" "$short")"
    second="$(instructions "$1" "$2" "$long")"
    echo $(( (second - first) / (long - short) ))
}

printf '%-8s %16s %16s %16s %16s %8s\n' voices sylvane/frame beds/frame rated/frame openal/frame ratio
for voices in 8 16 57; do
    ours="$(perFrame sylvane "$voices")"
    beds="$(perFrame sylvane-beds "$voices")"
    rated="$(perFrame sylvane-rated "$voices")"
    theirs="$(perFrame openal "$voices")"
    printf '%-8s %16s %16s %16s %16s %8s\n' "$voices" "$ours" "$beds" "$rated" "$theirs" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')"
done
