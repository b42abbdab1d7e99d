#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer on,
# in build/fuzz) and runs each in turn for the given time, starting from its seed corpus in
# fuzz/corpus/<target>. What a run adds to the corpus stays in build/fuzz/corpus/<target>, so a
# later run goes on from there; an input that breaks a target is kept in build/fuzz/findings/.
# Prints the executions of each target; exits non-zero when any target found something.
#   bench/fuzz.sh [SECONDS] [TARGET...]      (default 20 seconds; every target)
# Further libFuzzer options go in FUZZ_OPTIONS, e.g. FUZZ_OPTIONS=-runs=1000000.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-20}"
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(settings soundscape capture wave own_sound)
scripts/install-deps packages-run.txt packages-test.txt
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# Leaks inside system libraries that the program cannot free are suppressed by name.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt"
# The targets write a file or two per input, atomically replaced; in memory the syncs cost nothing.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    TMPDIR="$(mktemp -d /dev/shm/sylvane-fuzz-XXXXXX)"
    export TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
fi

launcher=()
command -v ccache > /dev/null &&
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DSYLVANE_FUZZ=ON -DSYLVANE_TESTS=OFF -DSYLVANE_KIT=OFF \
    "${launcher[@]}" > /dev/null
cmake --build build/fuzz -j2 --target fuzz_targets > /dev/null

failed=0
for target in "${targets[@]}"; do
    corpus="build/fuzz/corpus/$target"
    findings="build/fuzz/findings/$target"
    log="build/fuzz/$target.log"
    mkdir -p "$corpus" "$findings"
    status=0
    # shellcheck disable=SC2086 # FUZZ_OPTIONS holds several options
    build/fuzz/bin/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/" ${FUZZ_OPTIONS:-} "$corpus" "fuzz/corpus/$target" \
        > "$log" 2>&1 || status=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    if [[ $status -eq 0 ]]; then
        echo "fuzz $target: ${runs:-?} executions in ${seconds} s, nothing found"
    else
        failed=1
        echo "fuzz $target: FOUND A FAULT (exit $status); the log is $log, the input in $findings/"
        grep -E "^(broken:|==[0-9]+==ERROR|SUMMARY)" "$log" | head -5 || true
    fi
done
exit "$failed"
