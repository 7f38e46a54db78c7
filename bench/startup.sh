#!/usr/bin/env bash
# Times start-up to the first shown window (offscreen), side by side in one run:
#   the program with the sample catalogue   against a minimal Qt window with one label,
#   the program with a 20,000-line catalogue against the program with the sample one,
#   the journal window (korvel --journal) against the calculator's window.
# Prints the median wall time and the median peak memory of RUNS runs of each.
# Usage: bench/startup.sh [RUNS]   (builds build-release first; BUILD= another build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RUNS=${1:-21}
BUILD=$(realpath -m "${BUILD:-$ROOT/build-release}")

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target korvel_startup_probe korvel_minimal_window >/dev/null

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/sample" "$WORK/large"
cp "$ROOT/data/Cables.csv" "$WORK/sample/"
# 20,000 brands, cycling through the standard materials, in Windows-1251.
awk 'BEGIN {
    split("Резина|Поливинилхлорид|Резина теплостойкая|Этиленпропиленовая резина|Кремнийорганическая резина", m, "|");
    for (i = 1; i <= 20000; i++) printf "КНР-%05d;%s;%d\r\n", i, m[(i % 5) + 1], 60 + (i % 4) * 5;
}' | iconv -f UTF-8 -t CP1251 > "$WORK/large/Cables.csv"

measure() { # label dir exe [args...] -> appends "milliseconds kilobytes" to $WORK/label
    local t0 t1 kb
    t0=$(date +%s%N)
    (cd "$2" && /usr/bin/time -f "%M" -o "$WORK/rss" "$3" "${@:4}" >/dev/null 2>&1)
    t1=$(date +%s%N)
    kb=$(tail -1 "$WORK/rss")
    echo "$(( (t1 - t0) / 1000 )) $kb" | awk '{printf "%.1f %s\n", $1 / 1000, $2}' >> "$WORK/times-$1"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

PROBE=$BUILD/bench/startup/korvel_startup_probe
MINIMAL=$BUILD/bench/startup/korvel_minimal_window
for _ in $(seq "$RUNS"); do # interleaved, so a busy moment hits every variant alike
    measure minimal "$WORK/sample" "$MINIMAL"
    measure sample "$WORK/sample" "$PROBE"
    measure large "$WORK/large" "$PROBE"
    measure journal "$WORK/sample" "$PROBE" --journal
done

printf '%-34s %12s %14s\n' "variant ($RUNS runs, medians)" "time, ms" "peak RSS, MB"
for v in minimal sample large journal; do
    t=$(awk '{print $1}' "$WORK/times-$v" | median)
    m=$(awk '{printf "%.1f\n", $2 / 1024}' "$WORK/times-$v" | median)
    eval "T_$v=$t"
    printf '%-34s %12s %14s\n' "$v" "$t" "$m"
done
awk -v a="$T_sample" -v b="$T_minimal" 'BEGIN {printf "program / minimal window: %.2f (target <= 1.15)\n", a / b}'
awk -v a="$T_large" -v b="$T_sample" 'BEGIN {printf "large / sample catalogue: %.2f (target <= 1.30)\n", a / b}'
awk -v a="$T_journal" -v b="$T_sample" 'BEGIN {printf "journal window / calculator: %.2f (target <= 1.00)\n", a / b}'
awk -v a="$T_journal" -v b="$T_minimal" 'BEGIN {printf "journal window / minimal window: %.2f\n", a / b}'
