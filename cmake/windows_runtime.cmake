# Where the Windows build's libraries are, for the tests under Wine and for the packages:
#   TREVALO_QT_PREFIX, TREVALO_QT_BIN  the Qt built for Windows, and its folder of DLLs
#   TREVALO_RUNTIME_DLLS               mingw-w64's C++ runtime, as its compiler finds it
get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qtcore)
    get_target_property(_qtcore Qt6::Core LOCATION)
endif()
get_filename_component(TREVALO_QT_BIN "${_qtcore}" DIRECTORY)
get_filename_component(TREVALO_QT_PREFIX "${TREVALO_QT_BIN}" DIRECTORY)

set(TREVALO_RUNTIME_DLLS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
        message(FATAL_ERROR "mingw-w64's ${dll} is not where its compiler says")
    endif()
    list(APPEND TREVALO_RUNTIME_DLLS ${_path})
endforeach()
