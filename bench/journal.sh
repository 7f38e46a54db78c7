#!/usr/bin/env bash
# Times korvel-journal end to end (read, compute, write the result CSV) on a generated
# journal of 100,000 varied lines, pinned to one core, side by side in the same run with
# a plain iconv conversion of the same file as the yardstick for reading and writing it,
# and the same journal as an .xlsx workbook checked into a result workbook; then the
# peak memory for 10,000 and 1,000,000 lines, which must not differ by more than 10 %.
# Beside the workbook run, the zlib floor: zlib's own work on the same parts (inflating the
# input sheet, deflating the result sheet at the program's level, both crc32) timed by
# korvel_zlib_floor, and the workbook run again on two cores and on all of them, where its
# reading, checking and deflating overlap.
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
cmake --build "$BUILD" -j "$(nproc)" --target korvel-journal korvel_zlib_floor >/dev/null
PROGRAM=$BUILD/journal/korvel-journal
FLOOR=$BUILD/bench/korvel_zlib_floor

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Varied lines, each with a number of its own: both registers, brands and bare materials
# (a material with a conductor temperature), given cross-sections, parallel cables, DC
# circuits, loads given as power or as current, and about one line in 25 that fails
# (a given cross-section too small, or a value that is no number); the header first;
# Windows-1251 with CR LF, as the sample is.
body() { # lines
    awk -v n="$1" 'BEGIN {
        OFS = ";"
        split("КНР НРШМ МКЭШ КГ КМПВ КНРЭ РПШ", brands, " ")
        split("Резина;Поливинилхлорид;ПВХ;Резина теплостойкая", materials, ";")
        split("65 70 70 75", temps, " ")
        split("0,8 0,85 0,9 0,95", cosines, " ")
        split("длительная;ПВ40%;длительная;30 мин", regimes, ";")
        split("1,5 2,5 4 6 10 16 25", sections, " ")
        split("Насос;Вентилятор;Компрессор;Освещение;Щит;Прожектор;Нагреватель", names, ";")
        for (i = 1; i <= n; i++) {
            dc = i % 7 == 3
            river = i % 3 == 2
            power = ""; current = ""
            load = 0.5 + (i * 37 % 1000) / 10
            if (i % 4 == 1) current = sprintf("%.1f", load); else power = sprintf("%.2f", load / 2)
            voltage = dc ? (i % 2 ? "24" : "220") : (i % 5 == 0 ? "220" : "380")
            phases = dc ? "" : (voltage == "220" ? "1" : "3")
            brand = ""; material = ""; temp = ""
            if (i % 6 == 5) { m = i % 4 + 1; material = materials[m]; temp = temps[m] }
            else brand = brands[i % 7 + 1]
            section = i % 11 == 4 ? sections[i % 7 + 1] : ""
            if (i % 25 == 7) { section = "1,5"; current = ""; power = "90" }
            if (i % 50 == 13) voltage = "38O"
            line = sprintf("L%d;%s %d;ЩР-%d;%s %d", i, names[i % 7 + 1], i, i % 40, names[i % 7 + 1], i)
            line = line OFS power OFS current OFS voltage OFS (dc ? "постоянный" : "переменный")
            line = line OFS phases OFS (dc ? "" : cosines[i % 4 + 1]) OFS (river ? "речной" : "морской")
            line = line OFS brand OFS material OFS temp OFS (40 + i % 3 * 5) OFS regimes[i % 4 + 1]
            line = line OFS (i % 9 == 0 ? "1" : (dc || voltage == "220" ? "2" : "3"))
            line = line OFS (i % 8 == 0 ? "тяжёлая" : "лёгкая") OFS (i % 10 == 0 ? "да" : "нет")
            line = line OFS (load > 80 ? 1 + i % 3 : 1) OFS (5 + i * 13 % 115) OFS section
            line = line OFS (i % 12 == 0 ? "5" : "") OFS ""
            gsub(/\./, ",", line)
            print line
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
# The same journal as an Excel workbook, written by openpyxl with its texts in the table
# of shared strings as Excel keeps them; for the memory, 10,000 and 1,000,000 lines as
# korvel-journal writes a workbook from CSV (inline texts, the result columns of that
# run read and replaced).
PYTHONPATH="$ROOT/tests/journal/xlsx" /usr/bin/python3 \
    "$ROOT/tests/journal/xlsx/make_sample_workbook.py" "$WORK/j100k.csv" "$WORK/j100k.xlsx"
"$PROGRAM" "$WORK/j10k.csv" -o "$WORK/j10k.xlsx" --catalogue "$WORK/Cables.csv" >/dev/null 2>&1 || true
"$PROGRAM" "$WORK/j1m.csv" -o "$WORK/j1m.xlsx" --catalogue "$WORK/Cables.csv" >/dev/null 2>&1 || true

measure() { # label [taskset -c CORES] command... -> appends "wall cpu kilobytes" to $WORK/times-label
    local label=$1; shift
    # The shell's own timing gives CPU time in milliseconds; /usr/bin/time the peak memory.
    local TIMEFORMAT='%R %U %S'
    local cores=0
    if [ "$1" = taskset ]; then cores=$3; shift 3; fi
    { time taskset -c "$cores" /usr/bin/time -f "%M" -o "$WORK/peak" "$@" >/dev/null 2>&1 || true; } \
        2> "$WORK/time"
    # A non-zero exit (the sample's two failing lines) puts a note above the figure.
    awk -v peak="$(tail -n 1 "$WORK/peak")" '{printf "%s %.3f %s\n", $1, $2 + $3, peak}' \
        "$WORK/time" >> "$WORK/times-$label"
}
floor() { # -> appends "wall cpu" of zlib's work alone to $WORK/times-floor
    taskset -c 0 "$FLOOR" j100k.xlsx floor.xlsx | awk '{print $2, $1}' >> "$WORK/times-floor"
}
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
column_median() { awk -v c="$2" '{print $c}' "$WORK/times-$1" | median; }

cd "$WORK"
"$PROGRAM" j100k.xlsx -o floor.xlsx >/dev/null 2>&1 || true
for _ in $(seq "$RUNS"); do # interleaved, so that a busy moment hits both alike
    measure journal "$PROGRAM" j100k.csv -o result.csv
    measure iconv sh -c 'exec iconv -f CP1251 -t UTF-8 j100k.csv -o converted.csv'
    measure xlsx "$PROGRAM" j100k.xlsx -o result.xlsx
    floor
    measure xlsx2 taskset -c 0,1 "$PROGRAM" j100k.xlsx -o result.xlsx
    measure xlsxn taskset -c "0-$(($(nproc) - 1))" "$PROGRAM" j100k.xlsx -o result.xlsx
done
for _ in 1 2 3; do
    measure small "$PROGRAM" j10k.csv -o result10k.csv
    measure large "$PROGRAM" j1m.csv -o result1m.csv
    measure smallx "$PROGRAM" j10k.xlsx -o result10k.xlsx
    measure largex "$PROGRAM" j1m.xlsx -o result1m.xlsx
done

awk -v bytes="$(stat -c %s j100k.csv)" -v runs="$RUNS" \
    -v jw="$(column_median journal 1)" -v jc="$(column_median journal 2)" \
    -v jm="$(column_median journal 3)" \
    -v iw="$(column_median iconv 1)" -v ic="$(column_median iconv 2)" \
    -v im="$(column_median iconv 3)" \
    -v sm="$(column_median small 3)" -v lm="$(column_median large 3)" \
    -v xw="$(column_median xlsx 1)" -v xc="$(column_median xlsx 2)" \
    -v xm="$(column_median xlsx 3)" -v xbytes="$(stat -c %s j100k.xlsx)" \
    -v sx="$(column_median smallx 3)" -v lx="$(column_median largex 3)" \
    -v fw="$(column_median floor 1)" -v fc="$(column_median floor 2)" \
    -v x2w="$(column_median xlsx2 1)" -v x2c="$(column_median xlsx2 2)" \
    -v xnw="$(column_median xlsxn 1)" -v xnc="$(column_median xlsxn 2)" \
    -v cores="$(nproc)" 'BEGIN {
    printf "journal of 100,000 lines (%.1f MB), one core, medians of %d runs\n", bytes / 1e6, runs
    printf "  %-16s %9s %9s %14s %10s\n", "", "CPU, s", "wall, s", "lines/s (CPU)", "peak, MB"
    printf "  %-16s %9.3f %9.3f %14.0f %10.1f\n", "korvel-journal", jc, jw, 100000 / jc, jm / 1024
    printf "  %-16s %9.3f %9.3f %14s %10.1f\n", "iconv", ic, iw, "", im / 1024
    printf "  %-16s %9.3f %9.3f %14.0f %10.1f\n", "the same, .xlsx", xc, xw, 100000 / xc, xm / 1024
    printf "  %-16s %9.3f %9.3f %14.0f\n", ".xlsx, 2 cores", x2c, x2w, 100000 / x2c
    printf "  %-16s %9.3f %9.3f %14.0f\n", ".xlsx, " cores " cores", xnc, xnw, 100000 / xnc
    printf "  %-16s %9.3f %9.3f\n", "zlib floor", fc, fw
    printf "lines per second: %.0f (target >= 500000)\n", 100000 / jc
    printf "korvel-journal / iconv: %.2f CPU, %.2f wall (target <= 5)\n", jc / ic, jw / iw
    printf "peak memory: 10,000 lines %.1f MB, 1,000,000 lines %.1f MB: %+.1f %% (target within 10 %%)\n",
           sm / 1024, lm / 1024, (lm - sm) * 100 / sm
    printf ".xlsx (%.1f MB) / CSV: %.2f CPU, %.2f wall (target <= 3)\n", xbytes / 1e6, xc / jc, xw / jw
    printf ".xlsx / zlib floor: %.2f CPU, one core (target <= 1.5); wall %.2f on 2 cores, %.2f on %d (target <= 1.0)\n",
           xc / fc, x2w / fw, xnw / fw, cores
    printf "peak memory, .xlsx: 10,000 lines %.1f MB, 1,000,000 lines %.1f MB: %+.1f %%\n",
           sx / 1024, lx / 1024, (lx - sx) * 100 / sx
}'
