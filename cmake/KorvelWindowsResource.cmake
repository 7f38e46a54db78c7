# The Windows identity of the program: the icon "MAINICON" (48x48 and 16x16, 32 bits)
# and the version record. The record needs four numbers: the file version is the
# project's version (0.1.0.7), the product version drops the build number (0.1.0.0).
#
#   include(${PROJECT_SOURCE_DIR}/cmake/KorvelWindowsResource.cmake)
#   if(WIN32)
#       korvel_add_windows_resource(korvel)
#   endif()

set(KORVEL_RESOURCE_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/../resources/icons/korvel.rc.in")
set(KORVEL_RESOURCE_ICON "${CMAKE_CURRENT_LIST_DIR}/../resources/icons/korvel.ico")

# Writes the configured korvel.rc to Output.
function(korvel_configure_windows_resource Output)
    foreach(Part MAJOR MINOR PATCH TWEAK)
        if("${PROJECT_VERSION_${Part}}" STREQUAL "")
            set(${Part} 0)
        else()
            set(${Part} ${PROJECT_VERSION_${Part}})
        endif()
    endforeach()
    set(KORVEL_FILE_VERSION "${MAJOR}.${MINOR}.${PATCH}.${TWEAK}")
    set(KORVEL_PRODUCT_VERSION "${MAJOR}.${MINOR}.${PATCH}.0")
    string(REPLACE "." "," KORVEL_FILE_VERSION_COMMAS "${KORVEL_FILE_VERSION}")
    string(REPLACE "." "," KORVEL_PRODUCT_VERSION_COMMAS "${KORVEL_PRODUCT_VERSION}")
    # An absolute path, because rc and windres look for the icon relative to their own
    # working directory, not to the configured file. Forward slashes suit both.
    get_filename_component(KORVEL_ICON_FILE "${KORVEL_RESOURCE_ICON}" ABSOLUTE)
    configure_file("${KORVEL_RESOURCE_TEMPLATE}" "${Output}" @ONLY)
endfunction()

# Adds the configured resource script to the sources of an executable target.
function(korvel_add_windows_resource Target)
    set(Output "${CMAKE_CURRENT_BINARY_DIR}/korvel.rc")
    korvel_configure_windows_resource("${Output}")
    target_sources(${Target} PRIVATE "${Output}")
endfunction()
