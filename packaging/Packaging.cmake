# Installation and the Debian package. The executable lives in its own directory with
# the help file beside it (Help looks there); /usr/bin/korvel is a launcher that starts
# it in a directory holding a catalogue.
include(GNUInstallDirs)

# A private directory, as Debian keeps programs that users do not start by name.
set(KORVEL_LIB_DIR "lib/korvel")
set(KORVEL_SHARE_DIR_REL "${CMAKE_INSTALL_DATADIR}/korvel")

install(TARGETS korvel RUNTIME DESTINATION "${KORVEL_LIB_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/resources/help/korvel.hlp" DESTINATION "${KORVEL_LIB_DIR}")
# The same page under the name a file manager opens in the browser.
install(FILES "${PROJECT_SOURCE_DIR}/resources/help/korvel.hlp" DESTINATION "${KORVEL_LIB_DIR}"
        RENAME korvel.html)
install(FILES "${PROJECT_SOURCE_DIR}/data/Cables.csv" DESTINATION "${KORVEL_SHARE_DIR_REL}")

# The journal checker is started by name; it finds the catalogue in ../share/korvel.
install(TARGETS korvel-journal RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/data/Journal.csv" DESTINATION "${KORVEL_SHARE_DIR_REL}")

configure_file("${PROJECT_SOURCE_DIR}/packaging/korvel-launcher.sh"
               "${PROJECT_BINARY_DIR}/packaging/korvel" @ONLY)
install(PROGRAMS "${PROJECT_BINARY_DIR}/packaging/korvel" DESTINATION "${CMAKE_INSTALL_BINDIR}")

# Two menu entries: the calculator, and the journal window (korvel --journal).
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/korvel.desktop"
              "${PROJECT_SOURCE_DIR}/resources/icons/korvel-journal.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/korvel-48.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps" RENAME korvel.png)
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/korvel-16.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps" RENAME korvel.png)
# The help file keeps its historical name; this tells the desktop it is HTML.
install(FILES "${PROJECT_SOURCE_DIR}/cmake/korvel-mime.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME korvel.xml)

if(KORVEL_BUILD_TESTS)
    add_test(NAME korvel_install_layout
        COMMAND "${PROJECT_SOURCE_DIR}/packaging/tests/install-layout.sh"
            "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "korvel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cable cross-section by load for ship and river-vessel designers")
set(CPACK_PACKAGE_DESCRIPTION
    "From a load (power or current, voltage, DC/AC, phases, power factor) the program computes \
the missing quantity and selects the smallest standard cable cross-section that carries it under \
the marine or river register's rules and the laying conditions; in reverse it gives the load \
that a chosen cross-section can carry.")
set(CPACK_PACKAGE_CONTACT "${KORVEL_EMAIL}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (buttons, context menus) in Russian come from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
