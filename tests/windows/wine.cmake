# The test programs of the Windows build run under Wine: CTest starts each through
# under_wine (from under_wine.sh.in), which finds Qt's and the compiler's libraries, hands the
# tests' QT_ variables on (Wine keeps those of its own environment to itself) and gives the
# offscreen platform its fonts. Every test needs the build's Wine prefix, which the test wine_prefix makes first.

find_program(TREVALO_WINE NAMES wine64 wine REQUIRED)
# The folders that hold the libraries the programs load: Qt's, and the C++ runtime of mingw-w64.
set(_dll_dirs ${TREVALO_QT_BIN})
foreach(dll IN LISTS TREVALO_RUNTIME_DLLS)
    get_filename_component(_dir ${dll} DIRECTORY)
    list(APPEND _dll_dirs ${_dir})
endforeach()
list(REMOVE_DUPLICATES _dll_dirs)
string(REPLACE ";" ":" TREVALO_WINE_DLL_DIRS "${_dll_dirs}")

set(TREVALO_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
set(TREVALO_UNDER_WINE ${PROJECT_BINARY_DIR}/under_wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/under_wine.sh.in ${TREVALO_UNDER_WINE} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

add_test(NAME wine_prefix
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make_wine_prefix.sh ${TREVALO_WINEPREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300 LABELS unit)
