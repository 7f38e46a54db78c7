#!/usr/bin/env bash
# Times korvel-journal end to end (read, compute, write the result) on a generated journal
# of 100,000 lines, on one core, side by side in the same run with a plain iconv
# conversion of the same file as the yardstick for reading and writing it; then the peak
# memory for 10,000 and 1,000,000 lines, which should not differ.
# Prints the median of RUNS runs of each. Usage: bench/journal.sh [RUNS]   (builds first)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RUNS=${1:-5}
BUILD=$ROOT/build-release

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target korvel-journal >/dev/null
PROGRAM=$BUILD/journal/korvel-journal

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# LINES consumers made from the sample journal's lines in turn, each with its own number
# and a load scaled by one of 60 factors, so that lines differ; Windows-1251, CR LF.
generate() { # lines file
    iconv -f CP1251 -t UTF-8 "$ROOT/data/Journal.csv" | tr -d '\r' | awk -F';' -v OFS=';' -v n="$1" '
        NR == 1 { print; next }
        $5 != "" || $6 != "" { rows[++count] = $0 }
        END {
            for (i = 1; i <= n; i++) {
                $0 = rows[(i - 1) % count + 1]
                f = 0.7 + (i % 60) / 100
                $1 = "L" i
                if ($5 != "") $5 = sprintf("%.2f", $5 * f); else $6 = sprintf("%.1f", $6 * f)
                gsub(/\./, ",", $5); gsub(/\./, ",", $6)
                print
            }
        }' | sed 's/$/\r/' | iconv -f UTF-8 -t CP1251 > "$2"
}

measure() { # label command... -> appends "seconds kilobytes" to $WORK/times-label
    local label=$1; shift
    /usr/bin/time -f "%e %M" -o "$WORK/time" taskset -c 0 "$@" >/dev/null 2>&1 || true
    tail -1 "$WORK/time" >> "$WORK/times-$label"
}
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

generate 100000 "$WORK/j100k.csv"
generate 10000 "$WORK/j10k.csv"
generate 1000000 "$WORK/j1m.csv"
cp "$ROOT/data/Cables.csv" "$WORK/"

cd "$WORK"
for _ in $(seq "$RUNS"); do # interleaved, so a busy moment hits both alike
    measure journal "$PROGRAM" j100k.csv -o r100k.csv
    measure iconv sh -c 'iconv -f CP1251 -t UTF-8 j100k.csv > i100k.csv'
done
measure small "$PROGRAM" j10k.csv -o r10k.csv
measure large "$PROGRAM" j1m.csv -o r1m.csv

J=$(awk '{print $1}' times-journal | median)
I=$(awk '{print $1}' times-iconv | median)
JM=$(awk '{print $2}' times-journal | median)
SMALL=$(awk '{print $2}' times-small)
LARGE=$(awk '{print $2}' times-large)
BYTES=$(stat -c %s j100k.csv)

printf 'journal of 100,000 lines, %.1f MB, %s runs, medians, one core\n' "$(echo "$BYTES / 1000000" | bc -l)" "$RUNS"
printf '  korvel-journal  %8.3f s  %10.0f lines/s  peak %6.1f MB\n' "$J" "$(echo "100000 / $J" | bc -l)" "$(echo "$JM / 1024" | bc -l)"
printf '  iconv           %8.3f s\n' "$I"
awk -v j="$J" -v i="$I" 'BEGIN {printf "  korvel-journal / iconv: %.2f (target <= 5)\n", j / i}'
awk -v j="$J" 'BEGIN {printf "  lines per second: %.0f (target >= 500000)\n", 100000 / j}'
printf 'peak memory: 10,000 lines %.1f MB, 1,000,000 lines %.1f MB' "$(echo "$SMALL / 1024" | bc -l)" "$(echo "$LARGE / 1024" | bc -l)"
awk -v s="$SMALL" -v l="$LARGE" 'BEGIN {printf " (%+.1f %%, target within 10 %%)\n", (l - s) * 100 / s}'
