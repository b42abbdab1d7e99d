#!/usr/bin/env bash
# Times the whole kit generation (every wave file, scene picture and design image) into a scratch
# folder, a few runs in a row, and prints wall-clock and CPU seconds and the peak memory of each run
# next to the kit's size. A measurement, not a test: it passes or fails nothing.
#   bench/kit_generation.sh [BUILD] [RUNS]    BUILD defaults to build/test, RUNS to 3
set -euo pipefail
build="${1:-build/test}"
runs="${2:-3}"
generator="$build/tools/soundkit/soundkit"
[[ -x "$generator" ]] || { echo "build the generator first: cmake --build $build --target soundkit" >&2; exit 2; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
echo "cores: $(nproc), load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((run = 1; run <= runs; run++)); do
    rm -rf "${scratch:?}"/*
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f "run $run: %e s wall, %U s user, %S s system, %M KiB peak" \
        "$generator" "$scratch" > /dev/null
done
echo "kit: $(find "$scratch" -type f | wc -l) files, $(du -sh "$scratch" | cut -f1)" \
     "($(du -ch "$scratch"/*.wav | tail -1 | cut -f1) of wave files)"
