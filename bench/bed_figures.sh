#!/usr/bin/env bash
# The background beds over hours: each of the kit's beds, loaded as the engine loads it, played
# alone as a bed through the voice mixer for HOURS of virtual time (offline, as fast as it
# renders), and for each the worst correlation of a 30-s stretch with any 30-s stretch more than
# 60 s away (beside the same figure for the loop played straight round), the left/right width and
# balance, the joins' level step and spectral distance against the loop's own, and the onset
# envelopes' echo figure. `bed_figures SECONDS --check` fails when a bed misses a figure.
#   bench/bed_figures.sh [HOURS]      (default 8)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
hours="${1:-8}"
build=build/beds
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANE_TESTS=ON > /dev/null
cmake --build "$build" -j2 --target bed_figures > /dev/null
"$(find "$build" -name bed_figures -type f -perm -u+x | head -1)" "$(awk -v h="$hours" 'BEGIN { print h * 3600 }')"
