#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for SECONDS (default 60), one after the
# other. Fails on any crash, sanitizer report, leak or broken invariant; prints what
# each run did. The inputs it finds go to build-fuzz/, not to the seed corpora.
#   fuzz/run.sh [SECONDS]
set -euo pipefail
SECONDS_PER_TARGET=${1:-60}
FUZZ=$(cd "$(dirname "$0")" && pwd)
BUILD=$(dirname "$FUZZ")/build-fuzz

cmake -S "$FUZZ" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD" -j 2

# target, dictionary and seeds, longest input, length growth. Catalogues are tried at
# full length from the start (no gradual growth), so that very long lines and files
# without line ends are mutated too, not only the long seeds as they are.
# The readers alone run on short inputs, thousands a second; the whole pipeline and the
# whole workbook on long ones.
TARGETS=("fuzz_number number 4096 100" "fuzz_catalogue catalogue 65536 0"
         "fuzz_csv_reader csv 1024 0" "fuzz_sheet sheet 2048 0"
         "fuzz_journal journal 65536 0" "fuzz_xlsx xlsx 65536 0")

status=0
for entry in "${TARGETS[@]}"; do
    read -r target name max_len len_control <<<"$entry"
    corpus="$BUILD/corpus/$name"
    artifacts="$BUILD/artifacts/$name"
    log="$BUILD/$target.log"
    mkdir -p "$corpus" "$artifacts"
    echo "== $target: ${SECONDS_PER_TARGET} s"
    if "$BUILD/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len="$max_len" \
        -len_control="$len_control" \
        -dict="$FUZZ/$name.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$corpus" "$FUZZ/corpus/$name" >"$log" 2>&1; then
        result="no crash"
    else
        result="FAILED (see $log and $artifacts)"
        status=1
        tail -n 40 "$log"
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${executions:-?} executions in ${SECONDS_PER_TARGET} s, $result"
done
exit $status
