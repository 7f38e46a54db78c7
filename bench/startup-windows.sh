#!/usr/bin/env bash
# Times korvel.exe's start-up under Wine on a virtual X screen, side by side in one run
# with a minimal Win32 window (one static text) built the same way: both from start to
# their first shown and painted window (built to quit right there). Prints the median
# wall time and the median peak memory of RUNS interleaved runs of each, and the sizes
# of the executables.
# Usage: bench/startup-windows.sh [RUNS]   (builds the Windows release in build-win first)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RUNS=${1:-21}
BUILD=$ROOT/build-win

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKORVEL_BUILD_UI=OFF -DKORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target korvel korvel_win32_startup_probe korvel_minimal_window >/dev/null

WORK=$(mktemp -d)
export WINEPREFIX=$BUILD/wineprefix-bench WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
XVFB_PID=
cleanup() {
    timeout 30 wineserver -k 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$WORK/display")

mkdir -p "$WORK/run"
cp "$ROOT/data/Cables.csv" "$WORK/run/"
PROBE=$BUILD/bench/startup-windows/korvel_win32_startup_probe.exe
MINIMAL=$BUILD/win32/korvel_minimal_window.exe

# The prefix made first; then a minimal window left open for the whole run keeps Wine's
# server and its system processes up, as Windows keeps its own: otherwise every start
# would also pay for starting them again (about 2 s each here), hiding the programs'
# own cost. Each program is started once unmeasured.
timeout 120 wine wineboot -i >/dev/null 2>&1
# No window manager on the virtual screen: Wine would wait 2 s for one on every closing
# window unless its windows are left unmanaged.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
timeout 60 wineserver -w
(cd "$WORK/run" && exec timeout 900 wine "$MINIMAL") >/dev/null 2>&1 &
(cd "$WORK/run" && timeout 120 wine "$MINIMAL" --quit-after-show && timeout 60 wine "$PROBE")

measure() { # label, executable, arguments... -> appends "milliseconds kilobytes" to $WORK/times-label
    local label=$1 t0 t1
    shift
    t0=$(date +%s%N)
    (cd "$WORK/run" && timeout 60 /usr/bin/time -f "%M" -o "$WORK/rss" wine "$@" >/dev/null 2>&1)
    t1=$(date +%s%N)
    echo "$(( (t1 - t0) / 1000 )) $(tail -1 "$WORK/rss")" |
        awk '{printf "%.1f %s\n", $1 / 1000, $2}' >>"$WORK/times-$label"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in $(seq "$RUNS"); do # interleaved, so a busy moment hits both alike
    measure minimal "$MINIMAL" --quit-after-show
    measure program "$PROBE"
done

printf '%-34s %12s %14s\n' "variant ($RUNS runs, medians)" "time, ms" "peak RSS, MB"
for v in minimal program; do
    t=$(awk '{print $1}' "$WORK/times-$v" | median)
    m=$(awk '{printf "%.1f\n", $2 / 1024}' "$WORK/times-$v" | median)
    eval "T_$v=$t"
    printf '%-34s %12s %14s\n' "$v" "$t" "$m"
done
awk -v a="$T_program" -v b="$T_minimal" 'BEGIN {printf "program / minimal window: %.2f (target <= 1.20)\n", a / b}'
for exe in "$BUILD/win32/korvel.exe" "$MINIMAL"; do
    stat -c '%n %s' "$exe" | awk '{n = split($1, p, "/"); printf "%-34s %8.0f KB\n", p[n], $2 / 1024}'
done
