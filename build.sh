#!/usr/bin/env bash
# One entry point for users, developers and CI.
#   ./build.sh run    install what is missing, build the window alone, start it with the
#                     sample catalogue
#   ./build.sh test   install what is missing, build (warnings are errors), run every test,
#                     then build and run them again under AddressSanitizer + UBSan
#   ./build.sh bench  build in Release and run the benchmarks (calculation, start-up, journal)
#   ./build.sh package  build the Debian package in build-release/
#   ./build.sh windows  cross-build korvel.exe with mingw-w64: the zip and the installer
#                       in build-win/, and their sizes (the Windows tests run within
#                       ./build.sh test)
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD
JOBS=$(nproc)

PACKAGES=(g++ cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core xvfb xauth imagemagick clang libclang-rt-14-dev
          clang-format clang-tidy valgrind dpkg-dev file time desktop-file-utils qt6-translations-l10n
          g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine nsis xdotool zip unzip
          libcli11-dev zlib1g-dev libz-mingw-w64-dev python3-openpyxl)

# How long to wait for another apt (an update in a terminal, unattended-upgrades, a
# software centre) to finish before giving up, in seconds.
APT_LOCK_WAIT=600

# The process holding one of apt's locks, as "apt-get (process 1234) holds
# /var/lib/dpkg/lock-frontend"; nothing when they are free.
apt_lock_holder() { # sudo
    local lists admin archives
    eval "$(apt-config shell lists Dir::State::lists/d admin Dir::State::status/f \
        archives Dir::Cache::archives/d)"
    admin=$(dirname "$admin")
    $1 lslocks --noheadings --raw --output COMMAND,PID,PATH 2>/dev/null |
        awk -v locks="${lists}lock $admin/lock-frontend $admin/lock ${archives}lock" '
            BEGIN { split(locks, list, " "); for (i in list) apt[list[i]] = 1 }
            $3 in apt { print $1 " (process " $2 ") holds " $3; exit }' || true
}

# apt-get, after any other apt has finished. apt-get waits for dpkg's lock when told to
# (DPkg::Lock::Timeout), but says nothing under -qq, and apt-get update fails at once on
# the lock of the package lists; so the holder is named here and waited for first.
apt_get() { # sudo, apt-get arguments...
    local sudo=$1 holder said="" started=$SECONDS
    shift
    while true; do
        holder=$(apt_lock_holder "$sudo")
        if [ -z "$holder" ]; then
            $sudo apt-get -o DPkg::Lock::Timeout="$APT_LOCK_WAIT" "$@" && return 0
            # Failed for a reason of its own, unless another apt took a lock meanwhile.
            holder=$(apt_lock_holder "$sudo")
            [ -n "$holder" ] || return 1
        fi
        if [ $((SECONDS - started)) -ge "$APT_LOCK_WAIT" ]; then
            echo "Another apt has not finished in $((APT_LOCK_WAIT / 60)) minutes: $holder." >&2
            return 1
        fi
        if [ "$holder" != "$said" ]; then
            echo "Waiting for another apt to finish (at most $((APT_LOCK_WAIT / 60)) minutes): $holder."
            said=$holder
        fi
        sleep 2
    done
}

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    apt_get "$sudo" update -qq
    DEBIAN_FRONTEND=noninteractive apt_get "$sudo" install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() { # dir, extra cmake args...
    local dir=$1; shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$JOBS"
}

run_tests() { # dir
    # Qt tests run headless; a private runtime dir silences Qt's warning about it.
    export QT_QPA_PLATFORM=offscreen
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    chmod 700 "$XDG_RUNTIME_DIR"
    ctest --test-dir "$1" --output-on-failure -j "$JOBS"
}

check_format() {
    # Every source as .clang-format writes it; skipped outside a git checkout.
    git -C "$ROOT" rev-parse --git-dir >/dev/null 2>&1 || return 0
    local files
    mapfile -t files < <(git -C "$ROOT" ls-files '*.cpp' '*.h')
    (cd "$ROOT" && clang-format --dry-run --Werror "${files[@]}")
}

check_tidy() { # build dir holding compile_commands.json, source regex, run-clang-tidy args...
    # The program's own sources as that build compiles them (generated files and
    # GoogleTest's left out), one clang-tidy per core; .clang-tidy makes every finding
    # an error.
    local sources=$2
    local started=$SECONDS
    run-clang-tidy -quiet -j "$JOBS" -p "$1" "${@:3}" "$sources" >"$1/clang-tidy.log" 2>&1 || {
        # run-clang-tidy colours its output whatever it is written to.
        sed 's/\x1b\[[0-9;]*m//g' "$1/clang-tidy.log" | grep -E "(warning|error):" >&2 ||
            tail -n 40 "$1/clang-tidy.log" >&2
        echo "clang-tidy found the above (whole output in $1/clang-tidy.log)." >&2
        return 1
    }
    echo "clang-tidy: no findings ($((SECONDS - started)) s)."
}

cmd_test() {
    install_missing
    check_format
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_WERROR=ON
    check_tidy build "^$ROOT/(data|engine|form|journalform|journal|platform|qt|tests|bench)/"
    run_tests build
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVEL_WERROR=ON \
        -DKORVEL_SANITIZE=ON -DKORVEL_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan
    if [ -x "$ROOT/fuzz/run.sh" ]; then "$ROOT/fuzz/run.sh" 30; fi
    windows_build -DKORVEL_WERROR=ON
    check_tidy_windows
    ctest --test-dir "$ROOT/build-win" --output-on-failure -j "$JOBS"
    windows_sizes
    echo "All tests passed."
}

windows_sizes() {
    # What a Windows user downloads and unpacks, as the README quotes it: bytes, and
    # megabytes of 1,000,000 bytes, as Explorer's and browsers' downloads count them.
    echo "The Windows build:"
    local file
    for file in "$ROOT"/build-win/win32/korvel.exe "$ROOT"/build-win/journal/korvel-journal.exe \
        "$ROOT"/build-win/korvel-*-win64.zip "$ROOT"/build-win/korvel-*-setup.exe; do
        [ -f "$file" ] || continue
        awk -v name="$(basename "$file")" -v size="$(stat -c %s "$file")" 'BEGIN {
            grouped = size ""
            while (match(grouped, /[0-9][0-9][0-9][0-9](,|$)/))
                grouped = substr(grouped, 1, RSTART) "," substr(grouped, RSTART + 1)
            printf "  %-26s %10s bytes  %5.2f MB\n", name, grouped, size / 1e6 }'
    done
}

check_tidy_windows() {
    # The Win32 sources as the cross build compiles them: clang parses them for mingw-w64,
    # with the cross compiler's own C++ library headers, which clang does not find alone.
    local cxx_include
    cxx_include=$(x86_64-w64-mingw32-g++-posix -print-file-name=include)/c++
    check_tidy build-win "^$ROOT/(win32|bench/startup-windows)/.*\.cpp$" \
        -extra-arg=--target=x86_64-w64-mingw32 -extra-arg=-isystem"$cxx_include" \
        -extra-arg=-isystem"$cxx_include/x86_64-w64-mingw32"
}

windows_build() { # extra cmake args...
    # Cross-built with mingw-w64; CTest runs the programs under Wine in a prefix of
    # their own inside build-win.
    configure_and_build build-win -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DKORVEL_BUILD_UI=OFF -DKORVEL_BUILD_BENCH=OFF "$@"
}

cmd_windows() {
    install_missing
    windows_build
    windows_sizes
}

cmd_run() {
    install_missing
    # Only the window: the tests and benchmarks are built when asked for.
    cmake -S "$ROOT" -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$JOBS" --target korvel
    local exe="$ROOT/build/qt/korvel"
    # The program reads Cables.csv from its working directory.
    cd "$ROOT/data"
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        exec "$exe"
    fi
    echo "No display: starting the window on a virtual screen for 5 seconds;"
    echo "its picture goes to $ROOT/build/korvel-screenshot.png."
    xvfb-run -a -s "-screen 0 640x480x24" sh -c \
        "\"$exe\" & pid=\$!; sleep 4; import -window root \"$ROOT/build/korvel-screenshot.png\"; kill \$pid"
}

cmd_bench() {
    install_missing
    configure_and_build build-release -DCMAKE_BUILD_TYPE=Release
    "$ROOT/build-release/bench/korvel_bench"
    "$ROOT/build-release/bench/korvel_qt_bench"
    "$ROOT/bench/startup.sh"
    "$ROOT/bench/journal.sh"
    # korvel.exe against a minimal Win32 window, under Wine, where Wine is installed.
    if command -v wine >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
        "$ROOT/bench/startup-windows.sh"
    fi
}

cmd_package() {
    install_missing
    configure_and_build build-release -DCMAKE_BUILD_TYPE=Release
    (cd "$ROOT/build-release" && cpack -G DEB)
}

case "${1:-}" in
    run) cmd_run ;;
    test) cmd_test ;;
    bench) cmd_bench ;;
    package) cmd_package ;;
    windows) cmd_windows ;;
    *) echo "usage: $0 run|test|bench|package|windows" >&2; exit 2 ;;
esac
