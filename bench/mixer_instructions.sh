#!/usr/bin/env bash
# Instructions per stereo output frame of our voice mixer and of OpenAL Soft rendering the same
# scene (8, 16 and 57 looping voices), counted by valgrind's callgrind; ours also with every voice
# a bed (walking its loop in a changing order, heard wide by two walks), as the program plays
# beds, and with every stretch of every bed at a rate of its own (interpolated), the dearest a bed
# can be; and, for 8 and 16 voices, with the kit's own background loops as beds, which play at a
# rate of their own only where their material stands out - what the program pays (10 s against
# 130 s, so that every bed walks through tens of stretches). Each figure is the difference between
# a long and a short run divided by the extra frames, so building the scene, loading the kit and
# starting the process drop out. Usage: bench/mixer_instructions.sh [build folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_BENCH=ON -DSYLVANE_TESTS=OFF > /dev/null
cmake --build "$build" -j2 --target mixer_instructions kit > /dev/null

short=44032  # frames, whole blocks of 1024
long=132096

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bin/mixer_instructions" "$@" 2>&1 |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

perFrame() { # scene, voices[, frames of the short and the long run, kit folder]
    local from="${3:-$short}" to="${4:-$long}" first second
    first="$(instructions "$1" "$2" "$from" ${5:+"$5"})"
    second="$(instructions "$1" "$2" "$to" ${5:+"$5"})"
    echo $(( (second - first) / (to - from) ))
}

printf '%-8s %14s %12s %12s %12s %13s %8s\n' voices sylvane/frame beds/frame rated/frame \
    kit/frame openal/frame ratio
for voices in 8 16 57; do
    ours="$(perFrame sylvane "$voices")"
    beds="$(perFrame sylvane-beds "$voices")"
    rated="$(perFrame sylvane-rated "$voices")"
    kit=-
    if ((voices <= 16)); then
        kit="$(perFrame sylvane-kit "$voices" 441344 5733376 "$build/bin")"
    fi
    theirs="$(perFrame openal "$voices")"
    printf '%-8s %14s %12s %12s %12s %13s %8s\n' "$voices" "$ours" "$beds" "$rated" "$kit" \
        "$theirs" "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')"
done
