# Read by cpack before it builds the Debian package (CPACK_PROJECT_CONFIG_FILE): the libraries
# that the program and its sound library link, as dpkg-shlibdeps names them, join the package's
# dependencies. CPack can look them up itself, but then it also makes the package's scripts run
# ldconfig for the sound library, a private one in the game's own folder that needs none.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(_work "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps")
    file(MAKE_DIRECTORY "${_work}/debian")
    file(WRITE "${_work}/debian/control" "")
    set(_args)
    foreach(binary IN LISTS CPACK_TREVALO_BINARIES)
        list(APPEND _args "-e${binary}")
    endforeach()
    execute_process(COMMAND dpkg-shlibdeps -O ${_args}
        WORKING_DIRECTORY "${_work}"
        OUTPUT_VARIABLE _out
        ERROR_VARIABLE _err
        RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0 OR NOT _out MATCHES "shlibs:Depends=")
        message(FATAL_ERROR "dpkg-shlibdeps failed: ${_err}")
    endif()
    string(REGEX REPLACE ".*shlibs:Depends=([^\n]*).*" "\\1" _depends "${_out}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_depends}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
