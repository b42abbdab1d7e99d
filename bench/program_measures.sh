# What the whole-program benchmarks share; source it. The console's first ten loop boxes (Check1 to
# Check10, left and top in twips) with the files they play, and CPU and memory of processes read
# from /proc.
boxes=("120 2040" "120 2280" "120 2520" "120 2760" "1560 2040" "1560 2250" "1560 2520" "1560 2760"
       "3000 2040" "3000 2280")
files=(fire swamp cricket2 ocean2 waterlap_shore riverbrd ltrain thunder_rain night wavdance)

tick_ten_loops() { # on the console found by find_console
    local left top
    for box in "${boxes[@]}"; do
        read -r left top <<< "$box"
        click_console $((left / 15 + 6)) $((top / 15 + 8))
    done
}
ticks() { # user + system clock ticks of the given processes
    local total=0
    for pid in "$@"; do
        read -r -a stat < "/proc/$pid/stat"
        total=$((total + stat[13] + stat[14]))
    done
    echo "$total"
}
cpu_percent() { # seconds, then process ids: the share of one core used over that time
    local before after
    before="$(ticks "${@:2}")"
    sleep "$1"
    after="$(ticks "${@:2}")"
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}
memory_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
