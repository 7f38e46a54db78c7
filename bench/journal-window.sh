#!/usr/bin/env bash
# The journal window's check of a generated journal of 100,000 varied lines (the lines of
# bench/journal.sh): how often its progress moves, and how soon «Отмена» and closing the
# window (Escape) end the check, asked 10, 50 and 90 % into it; medians of RUNS.
#   bench/journal-window.sh [RUNS]     (builds build-release first; BUILD= another build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RUNS=${1:-7}
BUILD=$(realpath -m "${BUILD:-$ROOT/build-release}")

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target korvel_journal_window_bench >/dev/null

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# The generator of bench/journal.sh, taken from there so that both time the same lines.
eval "$(sed -n '/^body() {/,/^}/p' "$ROOT/bench/journal.sh")"
{ head -n 1 "$ROOT/data/Journal.csv"; body 100000; } > "$WORK/j100k.csv"
cp "$ROOT/data/Cables.csv" "$WORK/"
"$BUILD/bench/korvel_journal_window_bench" "$WORK/j100k.csv" "$RUNS"
