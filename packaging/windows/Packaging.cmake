# What a Windows user receives: korvel-<version>-win64.zip and korvel-<version>-setup.exe
# in the build folder, both from one staging folder holding the program, the journal
# checker korvel-journal.exe, the help file, the sample catalogue and journal and the
# Russian read-me (UTF-8 with a byte-order mark and CRLF
# line ends, so every Notepad shows the Cyrillic).
#
# The help keeps its historical name korvel.hlp, which the program looks for; Windows
# gives that extension to the old WinHelp viewer, so the same page also lies beside it
# as korvel.html, which a double click in Explorer opens in the browser.
#
#   korvel_zip        the zip, made with Info-ZIP's zip
#   korvel_installer  the installer, made with NSIS's makensis
#
# Both are part of the default build when their tool is present.
set(KORVEL_STAGE_DIR "${CMAKE_BINARY_DIR}/package-win64")
set(KORVEL_ZIP "${CMAKE_BINARY_DIR}/korvel-${PROJECT_VERSION}-win64.zip")
set(KORVEL_SETUP "${CMAKE_BINARY_DIR}/korvel-${PROJECT_VERSION}-setup.exe")
set(KORVEL_PACKAGE_SOURCE "${PROJECT_SOURCE_DIR}/packaging/windows")
# The read-me is kept with LF line ends like every other source; Notepad before
# Windows 10 shows such a file as one line, so the user's copy gets CR LF.
set(KORVEL_README "${CMAKE_BINARY_DIR}/packaging/readme.txt")
configure_file("${KORVEL_PACKAGE_SOURCE}/readme.txt" "${KORVEL_README}" @ONLY NEWLINE_STYLE CRLF)

set(KORVEL_STAGED_FILES
    "${KORVEL_STAGE_DIR}/korvel.exe"
    "${KORVEL_STAGE_DIR}/korvel-journal.exe"
    "${KORVEL_STAGE_DIR}/Journal.csv"
    "${KORVEL_STAGE_DIR}/korvel.hlp"
    "${KORVEL_STAGE_DIR}/korvel.html"
    "${KORVEL_STAGE_DIR}/Cables.csv"
    "${KORVEL_STAGE_DIR}/readme.txt")
add_custom_command(OUTPUT ${KORVEL_STAGED_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KORVEL_STAGE_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:korvel>" "${KORVEL_STAGE_DIR}/korvel.exe"
    COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:korvel-journal>"
        "${KORVEL_STAGE_DIR}/korvel-journal.exe"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/resources/help/korvel.hlp"
        "${PROJECT_SOURCE_DIR}/data/Cables.csv" "${PROJECT_SOURCE_DIR}/data/Journal.csv"
        "${KORVEL_README}" "${KORVEL_STAGE_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/resources/help/korvel.hlp"
        "${KORVEL_STAGE_DIR}/korvel.html"
    DEPENDS korvel korvel-journal
        "${PROJECT_SOURCE_DIR}/resources/help/korvel.hlp"
        "${PROJECT_SOURCE_DIR}/data/Cables.csv"
        "${PROJECT_SOURCE_DIR}/data/Journal.csv"
        "${KORVEL_README}"
    COMMENT "Staging the Windows package"
    VERBATIM)

find_program(KORVEL_ZIP_TOOL zip)
if(KORVEL_ZIP_TOOL)
    # Flat: Explorer's "Extract all" makes the folder. -X leaves out Unix owners and
    # times beyond the zip's own, the old archive goes first as zip would add to it.
    add_custom_command(OUTPUT "${KORVEL_ZIP}"
        COMMAND ${CMAKE_COMMAND} -E rm -f "${KORVEL_ZIP}"
        COMMAND "${KORVEL_ZIP_TOOL}" -q -X -9 "${KORVEL_ZIP}"
            korvel.exe korvel-journal.exe korvel.hlp korvel.html Cables.csv Journal.csv
            readme.txt
        WORKING_DIRECTORY "${KORVEL_STAGE_DIR}"
        DEPENDS ${KORVEL_STAGED_FILES}
        COMMENT "Packing ${KORVEL_ZIP}"
        VERBATIM)
    add_custom_target(korvel_zip ALL DEPENDS "${KORVEL_ZIP}")
else()
    message(STATUS "zip not found: no korvel_zip target")
endif()

find_program(KORVEL_MAKENSIS makensis)
if(KORVEL_MAKENSIS)
    # -WX: a warning in the script fails the build, as in the C++ code.
    add_custom_command(OUTPUT "${KORVEL_SETUP}"
        COMMAND "${KORVEL_MAKENSIS}" -V2 -WX -INPUTCHARSET UTF8
            "-DVERSION=${PROJECT_VERSION}"
            "-DSTAGE=${KORVEL_STAGE_DIR}"
            "-DOUTFILE=${KORVEL_SETUP}"
            "-DICON=${PROJECT_SOURCE_DIR}/resources/icons/korvel.ico"
            "${KORVEL_PACKAGE_SOURCE}/korvel.nsi"
        DEPENDS ${KORVEL_STAGED_FILES} "${KORVEL_PACKAGE_SOURCE}/korvel.nsi"
        COMMENT "Building ${KORVEL_SETUP}"
        VERBATIM)
    add_custom_target(korvel_installer ALL DEPENDS "${KORVEL_SETUP}")
    if(KORVEL_BUILD_TESTS)
        # Installs silently under Wine, starts the program through its shortcut, uninstalls.
        add_test(NAME korvel_win32_installer
            COMMAND "${PROJECT_SOURCE_DIR}/win32/tests/gui-test.sh" installer "${CMAKE_BINARY_DIR}")
        # The same Wine prefix as the window's test: never at the same time.
        set_tests_properties(korvel_win32_installer PROPERTIES LABELS ui RUN_SERIAL TRUE TIMEOUT 300)
    endif()
else()
    message(STATUS "makensis not found: no korvel_installer target")
endif()
