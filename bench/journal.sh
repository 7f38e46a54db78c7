#!/usr/bin/env bash
# Times korvel-journal end to end (read, compute, write the result CSV) on a generated
# journal of 100,000 lines, pinned to one core, side by side in the same run with a plain
# iconv conversion of the same file as the yardstick for reading and writing it; then the
# peak memory for 10,000 and 1,000,000 lines, which must not differ by more than 10 %.
# Prints the medians of RUNS interleaved runs. CPU time (user + system) is the measure
# the targets are checked on, since on a shared machine the wall time also counts the
# waits for a core; the wall time is printed beside it.
#   bench/journal.sh [RUNS]          (builds build-release first)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RUNS=${1:-7}
BUILD=$ROOT/build-release

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target korvel-journal >/dev/null
PROGRAM=$BUILD/journal/korvel-journal

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The sample journal's consumers in turn, each with a number of its own and its load
# scaled by one of 60 factors, so that no two neighbouring lines are alike; the header
# first; Windows-1251 with CR LF, as the sample is.
body() { # lines
    iconv -f CP1251 -t UTF-8 "$ROOT/data/Journal.csv" | tr -d '\r' | awk -F';' -v OFS=';' -v n="$1" '
        NR > 1 && ($5 != "" || $6 != "") { rows[++count] = $0 }
        END {
            for (i = 1; i <= n; i++) {
                $0 = rows[(i - 1) % count + 1]
                f = 0.7 + (i % 60) / 100
                $1 = "L" i
                if ($5 != "") $5 = sprintf("%.2f", $5 * f); else $6 = sprintf("%.1f", $6 * f)
                gsub(/\./, ",", $5); gsub(/\./, ",", $6)
                print
            }
        }' | sed 's/$/\r/' | iconv -f UTF-8 -t CP1251
}
head -n 1 "$ROOT/data/Journal.csv" > "$WORK/header"
body 100000 > "$WORK/body"
cat "$WORK/header" "$WORK/body" > "$WORK/j100k.csv"
cat "$WORK/header" <(head -n 10000 "$WORK/body") > "$WORK/j10k.csv"
cat "$WORK/header" "$WORK/body" "$WORK/body" "$WORK/body" "$WORK/body" "$WORK/body" \
    "$WORK/body" "$WORK/body" "$WORK/body" "$WORK/body" "$WORK/body" > "$WORK/j1m.csv"
cp "$ROOT/data/Cables.csv" "$WORK/"

measure() { # label command... -> appends "wall cpu kilobytes" to $WORK/times-label
    local label=$1; shift
    # The shell's own timing gives CPU time in milliseconds; /usr/bin/time the peak memory.
    local TIMEFORMAT='%R %U %S'
    { time taskset -c 0 /usr/bin/time -f "%M" -o "$WORK/peak" "$@" >/dev/null 2>&1 || true; } \
        2> "$WORK/time"
    # A non-zero exit (the sample's two failing lines) puts a note above the figure.
    awk -v peak="$(tail -n 1 "$WORK/peak")" '{printf "%s %.3f %s\n", $1, $2 + $3, peak}' \
        "$WORK/time" >> "$WORK/times-$label"
}
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
column_median() { awk -v c="$2" '{print $c}' "$WORK/times-$1" | median; }

cd "$WORK"
for _ in $(seq "$RUNS"); do # interleaved, so that a busy moment hits both alike
    measure journal "$PROGRAM" j100k.csv -o result.csv
    measure iconv sh -c 'exec iconv -f CP1251 -t UTF-8 j100k.csv -o converted.csv'
done
for _ in 1 2 3; do
    measure small "$PROGRAM" j10k.csv -o result10k.csv
    measure large "$PROGRAM" j1m.csv -o result1m.csv
done

awk -v bytes="$(stat -c %s j100k.csv)" -v runs="$RUNS" \
    -v jw="$(column_median journal 1)" -v jc="$(column_median journal 2)" \
    -v jm="$(column_median journal 3)" \
    -v iw="$(column_median iconv 1)" -v ic="$(column_median iconv 2)" \
    -v im="$(column_median iconv 3)" \
    -v sm="$(column_median small 3)" -v lm="$(column_median large 3)" 'BEGIN {
    printf "journal of 100,000 lines (%.1f MB), one core, medians of %d runs\n", bytes / 1e6, runs
    printf "  %-16s %9s %9s %14s %10s\n", "", "CPU, s", "wall, s", "lines/s (CPU)", "peak, MB"
    printf "  %-16s %9.3f %9.3f %14.0f %10.1f\n", "korvel-journal", jc, jw, 100000 / jc, jm / 1024
    printf "  %-16s %9.3f %9.3f %14s %10.1f\n", "iconv", ic, iw, "", im / 1024
    printf "lines per second: %.0f (target >= 500000)\n", 100000 / jc
    printf "korvel-journal / iconv: %.2f CPU, %.2f wall (target <= 5)\n", jc / ic, jw / iw
    printf "peak memory: 10,000 lines %.1f MB, 1,000,000 lines %.1f MB: %+.1f %% (target within 10 %%)\n",
           sm / 1024, lm / 1024, (lm - sm) * 100 / sm
}'
