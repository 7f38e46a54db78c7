; The Windows installer of Korvel, built by makensis (Debian's nsis) from the files that
; the build stages; see packaging/windows/Packaging.cmake for the defines it is given:
;   VERSION  the program's version, four numbers (0.1.0.7)
;   STAGE    the folder holding korvel.exe, korvel-journal.exe, korvel.hlp (the help the
;            program opens), korvel.html (the same page, for a double click in Explorer),
;            Cables.csv, Journal.csv and readme.txt
;   OUTFILE  the installer to write
;
; A 64-bit installer, because the program is 64-bit: it installs into the 64-bit
; "Program Files" and registers itself in the 64-bit view of the registry.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Korvel"
!define TITLE "Выбор кабеля по нагрузке"
!define JOURNAL_TITLE "Проверка кабельного журнала"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvel"

Name "${TITLE}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Korvel ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${TITLE}»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Korvel"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; No "start the program" on the finish page: it would run with the installer's
; administrator rights, and so would the browser its help and links open.
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The program reads Cables.csv from its working directory. The shortcut starts it in
; the user's own catalogue folder when that holds a catalogue at install time, else in
; the program's folder with the catalogue installed beside it. The installer decides,
; as a shortcut cannot look at click time; installing again picks up a folder made later.
Var CatalogueDir

Function ChooseCatalogueDir
    SetShellVarContext current
    StrCpy $CatalogueDir "$INSTDIR"
    ${If} ${FileExists} "$APPDATA\${PRODUCT}\Cables.csv"
        StrCpy $CatalogueDir "$APPDATA\${PRODUCT}"
    ${EndIf}
FunctionEnd

Section "Korvel"
    SetOutPath "$INSTDIR"
    File "${STAGE}\korvel.exe"
    File "${STAGE}\korvel-journal.exe"
    File "${STAGE}\Journal.csv"
    File "${STAGE}\korvel.hlp"
    File "${STAGE}\korvel.html"
    File "${STAGE}\Cables.csv"
    File "${STAGE}\readme.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    Call ChooseCatalogueDir
    ; The shortcut goes to the Start menu of the user who installs, whose catalogue
    ; folder it uses.
    SetOutPath "$CatalogueDir"
    CreateShortCut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\korvel.exe" "" "$INSTDIR\korvel.exe" 0 \
        SW_SHOWNORMAL "" "${TITLE}"
    ; The journal window, in the same folder: it looks for the catalogue there first.
    CreateShortCut "$SMPROGRAMS\${JOURNAL_TITLE}.lnk" "$INSTDIR\korvel.exe" "--journal" \
        "$INSTDIR\korvel.exe" 0 SW_SHOWNORMAL "" "${JOURNAL_TITLE}"
    SetOutPath "$INSTDIR"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvel.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Korvel"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes only what the installer put there: the user's own catalogue folder stays.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Delete "$SMPROGRAMS\${JOURNAL_TITLE}.lnk"
    Delete "$INSTDIR\korvel.exe"
    Delete "$INSTDIR\korvel-journal.exe"
    Delete "$INSTDIR\Journal.csv"
    Delete "$INSTDIR\korvel.hlp"
    Delete "$INSTDIR\korvel.html"
    Delete "$INSTDIR\Cables.csv"
    Delete "$INSTDIR\readme.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
