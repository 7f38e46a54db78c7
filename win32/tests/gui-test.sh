#!/usr/bin/env bash
# korvel.exe under Wine on a virtual X screen, driven with real keys and mouse clicks
# (xdotool) and read back by korvel_win32_probe.exe running beside it.
#
#   gui-test.sh window    BUILD_DIR   the view's promises, the first screen, the focus modes, the register, error 18,
#                                     the Alt accelerators with the Russian and the English
#                                     keyboard layout, the decimal keys б and ю, Escape, the
#                                     help that cannot open, a long session of three rounds in
#                                     one start (focus modes, errors, a brand, accelerators, the
#                                     links' «Копировать», Escape in a field's context menu), the
#                                     start-up failure, screenshots at 100 % and 150 %
#   gui-test.sh session   BUILD_DIR [ROUNDS]  the long session alone, ROUNDS rounds (3)
#   gui-test.sh journal   BUILD_DIR   the journal window: korvel.exe --journal Journal.csv shows
#                                     the summary and the failing lines, Enter on a line shows it,
#                                     the result saved through the save dialog equals the console's,
#                                     Escape closes; a journal alone as the argument; Alt
#                                     accelerators with the English layout; screenshots
#                                     at 100 % and 150 %
#   gui-test.sh installer BUILD_DIR   the zip unpacked and its program started; the installer run
#                                     silently, the program started through its shortcut with and
#                                     without the user's own catalogue, the journal window through
#                                     its own shortcut, uninstalled
#
# Everything runs in a Wine prefix of its own under BUILD_DIR; every wait has a limit,
# so a hang fails the test instead of blocking it.
set -euo pipefail
MODE=$1
BUILD=$(cd "$2" && pwd)
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
EXE=$BUILD/win32/korvel.exe
PROBE=$BUILD/win32/tests/korvel_win32_probe.exe
WORK=$BUILD/gui-test-$MODE
CAPTION='Нагрузка на кабель'
JOURNAL_CAPTION='Проверка кабельного журнала'
export WINEPREFIX=$BUILD/wineprefix-gui WINEDEBUG=-all
# A UTF-8 locale, so that Wine reads Cyrillic keys from the X server (no Russian locale is
# generated on these machines); the Russian decimal comma comes from Wine's regional
# settings (set_regional below).
export LC_ALL=C.UTF-8 LANG=C.UTF-8
rm -rf "$WORK"
mkdir -p "$WORK"

XVFB_PID=
FAILED=
# A command that failed outside fail() (a driver that ended with an error, a wait that ran
# out under set -e) is named with where it was called from, so that no failure is silent.
cleanup() {
    local code=$? at=" in the script" level
    if [ "$code" -ne 0 ] && [ -z "$FAILED" ]; then
        for level in $(seq $((${#FUNCNAME[@]} - 2)) -1 1); do
            at+=", ${FUNCNAME[$level]} at line ${BASH_LINENO[$level]}"
        done
        echo "FAIL: «$BASH_COMMAND» ended with $code$at" >&2
    fi
    wineserver -k 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

fail() { FAILED=1; echo "FAIL: $*" >&2; exit 1; }

# A display of its own: Xvfb picks a free number and tells it.
# The journal window at 150 % is larger than the calculator's.
SCREEN=1024x768
[ "$MODE" = journal ] && SCREEN=1280x1024
Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -noreset -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$WORK/display")
# The keyboard layout, before any Wine process starts: each reads it once.
setxkbmap -display "$DISPLAY" ru

wine_run() { timeout "$1" wine "${@:2}"; }
# The driver's own exit codes are 0, 1 and 2; any other is Wine's or the time limit's, and
# is told, as the callers know only that the driver failed.
probe() {
    local code=0
    wine_run 60 "$PROBE" "$@" | tr -d '\r' || code=$?
    [ "$code" -eq 124 ] && echo "the driver (probe $*) did not end within 60 s" >&2
    [ "$code" -gt 2 ] && [ "$code" -ne 124 ] && echo "the driver (probe $*) ended with $code" >&2
    return "$code"
}
set_regional() {
    wine_run 60 reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d , /f >/dev/null
}
set_dpi() {
    wine_run 60 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    # Wine's own window frames: screenshots show the caption without a window manager.
    wine_run 60 reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null
}

# Starts the program in a folder; its exit code goes to $WORK/exit-code.
start_program() { # folder, executable, arguments...
    rm -f "$WORK/exit-code"
    # "|| Code=$?": under set -e a failing program would end the subshell unrecorded.
    (cd "$1" && { Code=0; wine_run 300 "${@:2}" || Code=$?; echo "$Code" >"$WORK/exit-code"; }) &
    PROGRAM_JOB=$!
}
wait_program_exit() { # expected exit code
    for _ in $(seq 300); do [ -s "$WORK/exit-code" ] && break; sleep 0.1; done
    [ -s "$WORK/exit-code" ] || fail "the program did not end"
    wait "$PROGRAM_JOB" || true
    [ "$(cat "$WORK/exit-code")" = "$1" ] || fail "exit code $(cat "$WORK/exit-code"), expected $1"
}

# Polls the driver until a property shows the expected value.
DUMP=dump # journal-dump for the journal window
expect() { # Name.Property, value
    local line="$1=$2"
    for _ in $(seq 40); do
        probe "$DUMP" >"$WORK/dump.txt" 2>/dev/null && grep -qxF "$line" "$WORK/dump.txt" && return 0
        sleep 0.25
    done
    grep -F "$1=" "$WORK/dump.txt" >&2 || true
    fail "expected $line"
}
# The same for a value that starts so.
expect_start() { # Name.Property, start of the value
    local line="$1=$2"
    for _ in $(seq 40); do
        probe "$DUMP" >"$WORK/dump.txt" 2>/dev/null &&
            awk -v Line="$line" 'index($0, Line) == 1 { Found = 1 } END { exit !Found }' \
                "$WORK/dump.txt" && return 0
        sleep 0.25
    done
    grep -F "$1=" "$WORK/dump.txt" >&2 || true
    fail "expected $line…"
}
# Wine's windows by their class (the executable's name); the one with the caption.
window_id() { # [caption]
    local id caption=${1:-$CAPTION}
    for _ in $(seq 100); do
        # Only a mapped window takes the focus: a dialog just created may not be yet.
        for id in $(xdotool search --onlyvisible --classname korvel.exe 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$caption" ] && echo "$id" && return 0
        done
        sleep 0.2
    done
    fail "no window named $caption on the screen"
}
keys() { xdotool windowfocus --sync "$(window_id)"; xdotool key --delay 60 "$@"; }
type_text() { xdotool windowfocus --sync "$(window_id)"; xdotool type --delay 60 "$1"; }
# Keys to a window of another caption: the journal window, a dialog.
keys_to() { # caption, keys...
    xdotool windowfocus --sync "$(window_id "$1")"
    xdotool key --delay 60 "${@:2}"
}
click() { # Name [radio item]
    local where
    where=$(probe where "$@") || fail "no control $* (the driver ended with $?)"
    # shellcheck disable=SC2086
    xdotool mousemove --sync $where click 1
}
right_click() { # Name
    local where
    where=$(probe where "$1") || fail "no control $1 (the driver ended with $?)"
    # shellcheck disable=SC2086
    xdotool mousemove --sync $where click 3
}
# The popup menu's centre once it is open; nothing when it does not open.
open_menu() {
    for _ in $(seq 20); do probe menu 2>/dev/null && return 0; sleep 0.1; done
    return 1
}
menu_closed() {
    for _ in $(seq 20); do probe menu >/dev/null 2>&1 || return 0; sleep 0.1; done
    return 1
}
screenshot() { import -window root "$1"; }

# Alt with a key from a fixed focus moves the focus to a control.
accelerator() { # focus, key, control that gets the focus
    probe focus "$1"
    expect Frm.Focus "$1"
    keys "alt+$2"
    expect Frm.Focus "$3"
}

# Every label, group and radio group accelerator of the layout from the power field (from
# the voltage for the power's own letter); the keys are given by their symbols in the
# layout that is active.
label_accelerators() { # keys of: п т р и м й н з ф д ж к у щ
    local keys=("$@") index=0
    for control in CmbBxVoltage EdtCurrent EdtCurrent CmbBxIsolMaterial CmbBxCable \
        EdtCableCount CmbBxLoadRegime EdtDigits RdGrpPhaseCount RdGrpCurrentSort \
        RdGrpNumOfCores CmbBxIsolMaterial RdGrpHeavyLaying; do
        accelerator EdtPower "${keys[$index]}" "$control"
        index=$((index + 1))
    done
    accelerator CmbBxVoltage "${keys[$index]}" EdtPower
}

# Every control's size at 150 % against 100 %: one and a half times, give or take the
# rounding of both and, for a label sized to its text, the font's own growth (a control
# that kept its size, as the spinners once did, fails).
same_growth() { # dump at 100 %, dump at 150 %
    awk -F= '
        $1 !~ /\.Size$/ { next }
        { split($2, Size, "x") }
        FNR == NR { Width[$1] = Size[1]; Height[$1] = Size[2]; next }
        $1 in Width {
            dw = Size[1] - Width[$1] * 1.5; dh = Size[2] - Height[$1] * 1.5
            tw = 2 + Width[$1] * 0.05; th = 2 + Height[$1] * 0.05
            if (dw < -tw || dw > tw || dh < -th || dh > th) {
                printf "%s: %sx%s at 100 %%, %s at 150 %%\n", $1, Width[$1], Height[$1], $2
                Bad = 1
            }
        }
        END { exit Bad }' "$1" "$2" >&2 || fail "a control did not grow with the DPI"
}

# A field typed over: the focus as the dialog manager gives it, with the text selected.
type_into() { # control, text
    probe focus "$1"
    expect Frm.Focus "$1"
    type_text "$2"
}
expect_error() { # control, wrong text, error code, right text
    type_into "$1" "$2"
    expect SttsBr.Text "$(probe error-text "$3")"
    type_into "$1" "$4"
    expect SttsBr.Text ''
}
# «Копировать» clicked in a link's context menu puts the link's text on the clipboard.
# While the menu is open another program asks every combo box for its info: under Wine that
# question carries the asker's pointer, and an answer once overwrote the window's object.
copy_link() { # link
    local text where
    text=$(probe link "$1")
    right_click "$1"
    where=$(open_menu) || fail "$1: no context menu"
    probe combo-info >&2 || fail "a combo box answered another process's GetComboBoxInfo"
    # shellcheck disable=SC2086
    xdotool mousemove --sync $where click 1
    for _ in $(seq 20); do [ "$(probe clipboard)" = "$text" ] && return 0; sleep 0.2; done
    fail "$1: the clipboard holds «$(probe clipboard)», not «$text»"
}

# Round after round in one start: every focus mode, the error messages, a brand, every
# accelerator, both links' «Копировать», Escape in a field's own context menu. (A popup
# menu's command once reached a wrapper through a pointer that was not one, and the
# program died.)
long_session() { # rounds
    start_program "$WORK/run" "$EXE"
    probe wait 120 || fail "no window for the long session"
    local round
    for round in $(seq "$1"); do
        echo "long session, round $round of $1"
        type_into EdtPower 10
        expect EdtCurrent.Text '15,193'
        type_into EdtCurrent 100
        expect EdtPower.Text '65,818'
        click CmbBxSection
        expect CmbBxSection.Dropped 1
        keys Escape
        expect CmbBxSection.Dropped 0
        grep -qxF 'EdtCurrent.Text=100' "$WORK/dump.txt" && fail "round $round: the section did not set the load"
        expect_error CmbBxVoltage х 9 380
        expect_error CmbBxEnvTemp 90 19 45
        expect_error CmbBxMaxCoreTemp 59 17 60
        type_into CmbBxVoltage 0
        type_into EdtPower 5
        expect SttsBr.Text "$(probe error-text 11)"
        type_into CmbBxVoltage 380
        expect SttsBr.Text ''
        expect_error EdtPower 100000 18 10
        click CmbBxCable
        expect CmbBxCable.Dropped 1
        local brand
        brand=$(sed -n 's/^CmbBxCable\.Index=//p' "$WORK/dump.txt")
        keys Down Return
        expect CmbBxCable.Index "$((brand + 1))"
        label_accelerators Cyrillic_pe Cyrillic_te Cyrillic_er Cyrillic_i Cyrillic_em \
            Cyrillic_shorti Cyrillic_en Cyrillic_ze Cyrillic_ef Cyrillic_de Cyrillic_zhe \
            Cyrillic_ka Cyrillic_u Cyrillic_shcha
        keys alt+1
        expect RdGrpNumOfCores.Index 0
        keys alt+3
        expect RdGrpNumOfCores.Index 2
        accelerator EdtPower Cyrillic_o ChckBxMtlCover
        expect ChckBxMtlCover.Checked 1
        keys alt+Cyrillic_o
        expect ChckBxMtlCover.Checked 0
        copy_link LblWeb
        copy_link LblEMail
        probe focus EdtPower
        expect Frm.Focus EdtPower
        right_click EdtPower
        open_menu >/dev/null || fail "round $round: the power field showed no context menu"
        probe combo-info >&2 || fail "a combo box answered another process's GetComboBoxInfo"
        # To the menu, which has the keyboard: Escape closes it and nothing else.
        xdotool key Escape
        menu_closed || fail "round $round: Escape left the field's context menu open"
        expect Frm.Focus EdtPower
    done
    probe close
    wait_program_exit 0
}

prepare_run() {
    set_dpi 96
    set_regional
    mkdir -p "$WORK/run"
    cp "$SOURCE/data/Cables.csv" "$WORK/run/"
}

window_test() {
    prepare_run

    echo "the view's promises, on windows of the probe's own"
    (cd "$WORK/run" && wine_run 300 "$PROBE" promises) | tr -d '\r' >"$WORK/promises.txt" ||
        { cat "$WORK/promises.txt" >&2; fail "the window broke a promise of the view"; }

    start_program "$WORK/run" "$EXE"
    probe wait 120 || fail "no window"

    echo "first screen"
    expect EdtPower.Text '0,000'
    for check in EdtCurrent.Text=0,000 CmbBxVoltage.Text=380 CmbBxPF.Text=1,00 \
        RdGrpCurrentSort.Index=1 RdGrpPhaseCount.Index=1 EdtDigits.Text=3 RdGrpRegister.Index=1 \
        CmbBxEnvTemp.Text=45 RdGrpHeavyLaying.Index=0 CmbBxCable.Index=-1 CmbBxSection.Index=0 \
        CmbBxSection.Count=17 CmbBxIsolMaterial.Index=-1 CmbBxMaxCoreTemp.Text=60 \
        RdGrpNumOfCores.Index=2 CmbBxLoadRegime.Index=0 ChckBxMtlCover.Checked=0 \
        EdtCableCount.Text=1 SttsBr.Text= Frm.Focus=EdtPower Frm.ClientSize=433x348; do
        grep -qxF "$check" "$WORK/dump.txt" || fail "first screen: expected $check"
    done
    cp "$WORK/dump.txt" "$WORK/dump-100.txt"
    sleep 1
    screenshot "$BUILD/korvel-win32-100.png"

    echo "power given: the current and the section follow (typed over the selected zero)"
    type_text 10
    expect EdtCurrent.Text '15,193'
    grep -qxF 'EdtPower.Text=10' "$WORK/dump.txt" || fail "the power was rewritten"

    echo "current given: the power follows"
    keys Tab Tab
    expect Frm.Focus EdtCurrent
    type_text 100
    expect EdtPower.Text '65,818'

    echo "section chosen: the load follows; Escape closes only the open list"
    click CmbBxSection
    expect CmbBxSection.Dropped 1
    grep -qxF 'EdtCurrent.Text=100' "$WORK/dump.txt" && fail "entering the section list did not recalculate"
    keys Escape
    expect CmbBxSection.Dropped 0
    expect Frm.Focus CmbBxSection

    echo "register: river by the mouse, marine by the arrow key within the group"
    click RdGrpRegister 0
    expect RdGrpRegister.Index 0
    for check in CmbBxSection.Count=16 CmbBxEnvTemp.Count=4 CmbBxMaxCoreTemp.Count=4; do
        grep -qxF "$check" "$WORK/dump.txt" || fail "river register: expected $check"
    done
    keys Down
    expect RdGrpRegister.Index 1
    for check in CmbBxSection.Count=17 CmbBxEnvTemp.Count=11 CmbBxMaxCoreTemp.Count=5; do
        grep -qxF "$check" "$WORK/dump.txt" || fail "marine register: expected $check"
    done

    echo "Alt accelerators check radio items"
    keys alt+1
    expect RdGrpNumOfCores.Index 0
    keys alt+3
    expect RdGrpNumOfCores.Index 2

    echo "Alt accelerators of the labels and groups, Russian layout"
    label_accelerators Cyrillic_pe Cyrillic_te Cyrillic_er Cyrillic_i Cyrillic_em \
        Cyrillic_shorti Cyrillic_en Cyrillic_ze Cyrillic_ef Cyrillic_de Cyrillic_zhe Cyrillic_ka \
        Cyrillic_u Cyrillic_shcha
    # (Wine started under a Russian X layout in a C.UTF-8 locale cannot read the Cyrillic
    # key symbols when it maps the keys, and gives the letter keys scan codes of its own:
    # so the key's English letter, which would go on to &cos, is tried under the English
    # layout below.)
    echo "the key of с: &Сечение, then Темп. &среды"
    accelerator EdtPower Cyrillic_es CmbBxSection
    keys alt+Cyrillic_es
    expect Frm.Focus CmbBxEnvTemp
    echo "shared letters: the first control created, then the next ones in turn"
    accelerator CmbBxVoltage Cyrillic_SHCHA EdtPower
    keys alt+Cyrillic_shcha
    expect Frm.Focus BtnHelp
    keys alt+Cyrillic_shcha
    expect Frm.Focus EdtPower
    accelerator EdtPower Cyrillic_EM CmbBxCable
    keys alt+Cyrillic_em
    expect Frm.Focus CmbBxMaxCoreTemp
    accelerator EdtPower Cyrillic_ze EdtDigits
    keys alt+Cyrillic_ze
    expect Frm.Focus BtnClose
    echo "the check box by its letter"
    accelerator EdtPower Cyrillic_o ChckBxMtlCover
    expect ChckBxMtlCover.Checked 1
    keys alt+Cyrillic_o
    expect ChckBxMtlCover.Checked 0

    echo "the decimal keys б and ю give the comma"
    probe focus EdtPower
    expect Frm.Focus EdtPower
    keys 1 Cyrillic_be 5
    expect EdtPower.Text '1,5'
    keys BackSpace BackSpace Cyrillic_yu 2
    expect EdtPower.Text '1,2'
    expect EdtCurrent.Text '1,823'

    echo "error 18: a load beyond the largest section"
    click EdtPower
    keys Home shift+End
    type_text 100000
    expect SttsBr.Text "$(probe error-text 18)"
    expect CmbBxSection.Index -1

    echo "Escape with no list open closes the window"
    keys Escape
    wait_program_exit 0

    long_session 3

    echo "Alt accelerators with the English layout active: the same keys"
    wineserver -k
    setxkbmap -display "$DISPLAY" us
    start_program "$WORK/run" "$EXE"
    probe wait 120 || fail "no window with the English layout"
    label_accelerators g n h b v q y p a l semicolon r e o
    echo "the key of c and с: &cos first, then &Сечение"
    accelerator EdtPower c CmbBxPF
    keys alt+c
    expect Frm.Focus CmbBxSection
    echo "a radio item alone with its letter is checked: Ре&чной on the key of x"
    accelerator EdtPower x RdGrpRegister
    expect RdGrpRegister.Index 0
    probe close
    wait_program_exit 0
    wineserver -k
    setxkbmap -display "$DISPLAY" ru

    echo "150 % DPI: the layout grows with the fonts"
    set_dpi 144
    start_program "$WORK/run" "$EXE"
    probe wait 120 || fail "no window at 150 %"
    expect Frm.ClientSize 650x522
    expect BtnClose.Size 146x38
    echo "150 % DPI: every control one and a half times its size at 100 %"
    probe dump >"$WORK/dump-150.txt"
    same_growth "$WORK/dump-100.txt" "$WORK/dump-150.txt"
    sleep 1
    screenshot "$BUILD/korvel-win32-150.png"
    probe close
    wait_program_exit 0
    set_dpi 96

    echo "a help that cannot open says so, with its file: no program for HTML pages"
    # As on a Windows that lost the association of ".html".
    wine_run 60 reg delete 'HKCR\.html' /f >/dev/null
    start_program "$WORK/run" "$EXE"
    probe wait 120 || fail "no window without a program for HTML pages"
    keys F1
    probe error-box 30 >"$WORK/help-box.txt" || fail "F1 showed no message box"
    tr -d '\r' <"$WORK/help-box.txt" | grep -qF 'Справка не открылась: в системе не задана программа' ||
        fail "message box: $(cat "$WORK/help-box.txt")"
    grep -qF 'korvel.hlp' "$WORK/help-box.txt" || fail "no help file in: $(cat "$WORK/help-box.txt")"
    wine_run 60 reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null
    wine_run 60 reg add 'HKCR\.html' /v 'Content Type' /d text/html /f >/dev/null
    probe close
    wait_program_exit 0
    echo "... and without its file beside the program"
    mkdir -p "$WORK/no-help"
    cp "$EXE" "$SOURCE/data/Cables.csv" "$WORK/no-help/"
    start_program "$WORK/no-help" "$WORK/no-help/korvel.exe"
    probe wait 120 || fail "no window without the help file"
    click BtnHelp
    probe error-box 30 >"$WORK/help-box.txt" || fail "«Помощь» showed no message box"
    tr -d '\r' <"$WORK/help-box.txt" | grep -qF 'Справка не открылась: нет файла справки' ||
        fail "message box: $(cat "$WORK/help-box.txt")"
    probe close
    wait_program_exit 0

    echo "no catalogue: a message box, no window, exit code 1"
    mkdir -p "$WORK/empty"
    start_program "$WORK/empty" "$EXE"
    probe error-box 120 >"$WORK/error-box.txt" || fail "no message box"
    tr -d '\r' <"$WORK/error-box.txt" | head -1 | grep -qxF 'Программа не может начать работу.' ||
        fail "message box: $(cat "$WORK/error-box.txt")"
    wait_program_exit 1
}

# The folder of a Windows path in the prefix, as a Unix path.
unix_path() { wine_run 60 winepath -u "$1" | tr -d '\r'; }
windows_variable() { wine_run 60 cmd /c echo "%$1%" | tr -d '\r'; }

# Starts the program as the Start menu does, through its shortcut (the shortcut's
# working directory included).
start_from_shortcut() { # shortcut
    rm -f "$WORK/exit-code"
    (cd "$WORK" && { wine_run 300 start /wait /unix "$1"; echo $? >"$WORK/exit-code"; }) &
    PROGRAM_JOB=$!
}

# Installs silently; checks the files, the shortcut and the Programs-and-Features entry;
# starts the program through the shortcut and checks the brands it has read.
install_and_start() { # setup, expected number of brands
    echo "silent install"
    wine_run 180 "$1" /S || fail "the installer failed"
    for file in korvel.exe korvel-journal.exe korvel.hlp korvel.html Cables.csv Journal.csv readme.txt uninstall.exe; do
        [ -f "$INSTALLED/$file" ] || fail "not installed: $file"
    done
    cmp -s "$INSTALLED/korvel.html" "$SOURCE/resources/help/korvel.hlp" || fail "the installed korvel.html is not the help"
    cmp -s "$INSTALLED/Cables.csv" "$SOURCE/data/Cables.csv" || fail "the installed catalogue differs"
    [ -f "$SHORTCUT" ] || fail "no Start-menu shortcut"
    wine_run 60 reg query "$UNINSTALL_KEY" /v UninstallString >/dev/null ||
        fail "no entry in Programs and Features"
    echo "the installed program starts from its shortcut"
    start_from_shortcut "$SHORTCUT"
    probe wait 120 || fail "the installed program shows no window"
    expect CmbBxCable.Count "$2"
    probe close
    wait_program_exit 0
    # start.exe may return before a program started through a shortcut has ended:
    # wait until nothing runs in the prefix, so no file is still in use.
    timeout 120 wineserver -w || fail "the program did not end"

    echo "the journal window starts from its own shortcut, with the shortcut's catalogue"
    [ -f "$JOURNAL_SHORTCUT" ] || fail "no Start-menu shortcut of the journal window"
    start_from_shortcut "$JOURNAL_SHORTCUT"
    probe journal-wait 120 || fail "the journal shortcut shows no journal window"
    DUMP=journal-dump expect JournalName.Text 'Журнал не выбран'
    grep -q '^CatalogueName.Text=Каталог марок: C:.*\\Korvel\\Cables.csv$' "$WORK/dump.txt" ||
        fail "journal window: $(grep CatalogueName.Text "$WORK/dump.txt")"
    probe journal-close
    wait_program_exit 0
    timeout 120 wineserver -w || fail "the journal window did not end"
}

uninstall() {
    echo "silent uninstall"
    wine_run 180 "$INSTALLED/uninstall.exe" /S || fail "the uninstaller failed"
    # The uninstaller copies itself to a temporary folder and returns at once.
    timeout 120 wineserver -w || fail "the uninstaller did not end"
    [ ! -e "$INSTALLED" ] || fail "the uninstaller left $(ls "$INSTALLED")"
    [ ! -f "$SHORTCUT" ] || fail "the uninstaller left the shortcut"
    [ ! -f "$JOURNAL_SHORTCUT" ] || fail "the uninstaller left the journal window's shortcut"
    wine_run 60 reg query "$UNINSTALL_KEY" >/dev/null 2>&1 && fail "the uninstaller left its registry entry"
    return 0
}

installer_test() {
    # A prefix of its own, and no menu entries for the user's desktop from the shortcut.
    export WINEPREFIX=$BUILD/wineprefix-installer WINEDLLOVERRIDES=winemenubuilder.exe=d
    # Wine names Unix files in the C library's character set: without a Russian UTF-8
    # locale on the machine, the shortcut's Cyrillic name needs C.UTF-8.
    locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8' || export LC_ALL=C.UTF-8 LANG=C.UTF-8
    set_dpi 96
    local setup
    setup=$(ls "$BUILD"/korvel-*-setup.exe | head -1)
    [ -f "$setup" ] || fail "no installer"
    INSTALLED=$(unix_path 'C:\Program Files\Korvel')
    SHORTCUT="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs/Выбор кабеля по нагрузке.lnk"
    JOURNAL_SHORTCUT="$(dirname "$SHORTCUT")/$JOURNAL_CAPTION.lnk"
    UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvel'
    local user_catalogue
    user_catalogue="$(unix_path "$(windows_variable APPDATA)")/Korvel"
    rm -rf "$INSTALLED" "$user_catalogue" "$SHORTCUT" "$JOURNAL_SHORTCUT"

    echo "the zip: unpacked, the program starts in its own folder"
    local zip unpacked=$WORK/unzipped
    zip=$(ls "$BUILD"/korvel-*-win64.zip | head -1)
    unzip -q "$zip" -d "$unpacked" || fail "cannot unpack $zip"
    for file in korvel.exe korvel-journal.exe korvel.hlp korvel.html Cables.csv Journal.csv readme.txt; do
        [ -f "$unpacked/$file" ] || fail "not in the zip: $file"
    done
    cmp -s "$unpacked/korvel.html" "$SOURCE/resources/help/korvel.hlp" || fail "korvel.html in the zip is not the help"
    # The read-me as every Notepad shows it: a byte-order mark, and CR LF on every line.
    [ "$(head -c 3 "$unpacked/readme.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        fail "readme.txt has no byte-order mark"
    [ "$(grep -c $'\r$' "$unpacked/readme.txt")" = "$(wc -l <"$unpacked/readme.txt")" ] ||
        fail "readme.txt has lines without CR LF"
    start_program "$unpacked" "$unpacked/korvel.exe"
    probe wait 120 || fail "the program from the zip shows no window"
    expect CmbBxCable.Count 46
    probe close
    wait_program_exit 0
    timeout 120 wineserver -w || fail "the program did not end"
    echo "the zip: the journal window checks the sample journal beside it"
    start_program "$unpacked" "$unpacked/korvel.exe" --journal Journal.csv
    probe journal-wait 120 || fail "the program from the zip shows no journal window"
    DUMP=journal-dump expect_start Summary.Text 'Проверено строк: 49, не прошли проверку: 3'
    probe journal-close
    wait_program_exit 0
    timeout 120 wineserver -w || fail "the journal window did not end"

    echo "no catalogue of the user's own: the shortcut starts in the program's folder"
    install_and_start "$setup" 46
    uninstall

    echo "the user's own catalogue: the shortcut starts in their folder, which stays"
    mkdir -p "$user_catalogue"
    head -3 "$SOURCE/data/Cables.csv" >"$user_catalogue/Cables.csv"
    install_and_start "$setup" 3
    uninstall
    [ -f "$user_catalogue/Cables.csv" ] || fail "the uninstaller removed the user's catalogue"
    rm -rf "$user_catalogue"
}

# The sample journal's summary and its three failing lines, rows 38, 49 and 59.
expect_sample_checked() {
    expect_start Summary.Text 'Проверено строк: 49, не прошли проверку: 3'
    for check in Failures.Count=3 Failures.Enabled=1 SaveButton.Enabled=1 ReportButton.Enabled=1 \
        CancelButton.Enabled=0; do
        grep -qxF "$check" "$WORK/dump.txt" || fail "sample journal: expected $check"
    done
    grep -q '^Failures.Row0=38|' "$WORK/dump.txt" || fail "the first failing line is not row 38"
    grep -q '^Failures.Row1=49|' "$WORK/dump.txt" || fail "the second failing line is not row 49"
    grep -q '^Failures.Row2=59|' "$WORK/dump.txt" || fail "the third failing line is not row 59"
}

journal_test() {
    DUMP=journal-dump
    set_dpi 96
    mkdir -p "$WORK/run" "$WORK/console"
    cp "$SOURCE/data/Cables.csv" "$SOURCE/data/Journal.csv" "$WORK/run/"
    cp "$SOURCE/data/Journal-GOST.xlsx" "$WORK/run/gost.xlsx"
    cp "$SOURCE/data/Cables.csv" "$SOURCE/data/Journal.csv" "$WORK/console/"
    echo "the console's result, to compare with"
    (cd "$WORK/console" && wine_run 120 "$BUILD/journal/korvel-journal.exe" Journal.csv >/dev/null) || true
    [ -s "$WORK/console/Journal.result.csv" ] || fail "korvel-journal.exe wrote no result"

    echo "korvel.exe --journal Journal.csv: the summary and the failing lines"
    start_program "$WORK/run" "$EXE" --journal Journal.csv
    probe journal-wait 120 || fail "no journal window"
    expect_sample_checked
    # The names a screen reader reads (Wine's own accessibility, which ignores the names
    # annotated for the labels that show a file's name and for the buttons).
    grep -q '^JournalName.Text=Z:.*\\run\\Journal.csv$' "$WORK/dump.txt" ||
        fail "journal window: $(grep JournalName.Text "$WORK/dump.txt")"
    grep -q '^CatalogueName.Text=Каталог марок: Z:.*\\run\\Cables.csv$' "$WORK/dump.txt" ||
        fail "journal window: $(grep CatalogueName.Text "$WORK/dump.txt")"
    for check in Frm.ClientSize=780x550 'Progress.AccessibleName=Ход проверки' \
        'LoadsName.Text=Нагрузки: из журнала' \
        'Failures.AccessibleName=Строки с ошибками' 'SaveButton.AccessibleName=Сохранить результат…'; do
        grep -qxF "$check" "$WORK/dump.txt" || fail "journal window: expected $check"
    done
    cp "$WORK/dump.txt" "$WORK/dump-100.txt"
    sleep 1
    screenshot "$BUILD/korvel-win32-journal-100.png"

    echo "the list by its caption's letter; Enter shows the line"
    keys_to "$JOURNAL_CAPTION" alt+Cyrillic_sha
    expect Frm.Focus Failures
    keys_to "$JOURNAL_CAPTION" Return
    probe journal-message 30 >"$WORK/message.txt" || fail "Enter on a line showed nothing"
    head -1 "$WORK/message.txt" | grep -qxF 'Строка 38' || fail "line shown: $(head -3 "$WORK/message.txt")"

    echo "«Сохранить результат…» through the save dialog: the console's result"
    keys_to "$JOURNAL_CAPTION" alt+Cyrillic_es
    # A name of Cyrillic letters: the Russian layout has them all (xdotool loses a Latin
    # letter typed twice through its spare key), and the name goes through UTF-16 to disk.
    keys_to 'Сохранить результат' ctrl+a
    xdotool type --delay 60 'из-окна'
    xdotool key Return
    expect_start Status.Text 'Результат: «'
    grep -q 'из-окна.csv»$' "$WORK/dump.txt" || fail "saved under another name: $(grep Status.Text "$WORK/dump.txt")"
    cmp "$WORK/run/из-окна.csv" "$WORK/console/Journal.result.csv" ||
        fail "the window's result differs from the console's"

    echo "Escape closes the window"
    keys_to "$JOURNAL_CAPTION" Escape
    wait_program_exit 0

    echo "a long journal: the window answers while it is checked, «Отмена» stops the check"
    awk 'NR == 1 { print; next } { Body = Body $0 "\n" } END { for (i = 0; i < 5500; i++) printf "%s", Body }' \
        "$SOURCE/data/Journal.csv" >"$WORK/run/Long.csv"
    start_program "$WORK/run" "$EXE" --journal Long.csv
    probe journal-wait 120 || fail "no journal window for the long journal"
    # At once: the check runs from before the window reads its first key, and a poll of
    # the driver could come after its end.
    keys_to "$JOURNAL_CAPTION" alt+Cyrillic_em
    expect Status.Text 'Проверка прервана.'
    for check in Progress.Enabled=0 CancelButton.Enabled=0 Summary.Text= Failures.Count=0 \
        SaveButton.Enabled=0; do
        grep -qxF "$check" "$WORK/dump.txt" || fail "cancelled check: expected $check"
    done
    keys_to "$JOURNAL_CAPTION" Escape
    wait_program_exit 0

    echo "a journal alone as the argument, as Windows passes one dropped on the program"
    start_program "$WORK/run" "$EXE" Journal.csv
    probe journal-wait 120 || fail "no journal window for a journal alone"
    expect_sample_checked
    keys_to "$JOURNAL_CAPTION" Escape
    wait_program_exit 0

    echo "Alt accelerators with the English layout active: the same keys"
    wineserver -k
    setxkbmap -display "$DISPLAY" us
    start_program "$WORK/run" "$EXE" --journal Journal.csv
    probe journal-wait 120 || fail "no journal window with the English layout"
    expect_sample_checked
    keys_to "$JOURNAL_CAPTION" alt+i
    expect Frm.Focus Failures
    sleep 1
    screenshot "$BUILD/korvel-win32-journal-100-us.png"
    keys_to "$JOURNAL_CAPTION" alt+c
    keys_to 'Сохранить результат' Escape
    keys_to "$JOURNAL_CAPTION" alt+l
    keys_to 'Каталог марок' Escape
    keys_to "$JOURNAL_CAPTION" Escape
    wait_program_exit 0

    # Latin letters typed twice need the English layout.
    echo "the ГОСТ form takes its loads from the list chosen: its own workbook's other sheet"
    start_program "$WORK/run" "$EXE" --journal gost.xlsx
    probe journal-wait 120 || fail "no journal window for the ГОСТ form"
    expect_start Summary.Text 'Проверено строк: 49, не прошли проверку: 49'
    keys_to "$JOURNAL_CAPTION" alt+y
    keys_to 'Список нагрузок' ctrl+a
    xdotool type --delay 60 'gost.xlsx'
    xdotool key Return
    expect_start Summary.Text 'Проверено строк: 49, не прошли проверку: 4'
    expect LoadsName.Text 'Нагрузки: другой лист книги журнала'
    sleep 1
    screenshot "$BUILD/korvel-win32-journal-gost-100.png"
    keys_to "$JOURNAL_CAPTION" Escape
    wait_program_exit 0
    wineserver -k
    setxkbmap -display "$DISPLAY" ru

    echo "150 % DPI: the window grows with its fonts"
    set_dpi 144
    start_program "$WORK/run" "$EXE" --journal Journal.csv
    probe journal-wait 120 || fail "no journal window at 150 %"
    expect_sample_checked
    expect Frm.ClientSize 1170x825
    same_growth "$WORK/dump-100.txt" "$WORK/dump.txt"
    sleep 1
    screenshot "$BUILD/korvel-win32-journal-150.png"
    keys_to "$JOURNAL_CAPTION" Escape
    wait_program_exit 0
    set_dpi 96
}

case "$MODE" in
    window) window_test ;;
    session) prepare_run; long_session "${3:-3}" ;;
    journal) journal_test ;;
    installer) installer_test ;;
    *) fail "usage: gui-test.sh window|session|journal|installer BUILD_DIR [ROUNDS]" ;;
esac
echo "passed"
