# The Windows program's resources: the die as its icon (packed from the PNG renderings that
# the Linux menu entry uses), its version, maker and name, and its manifest.
#   trevalo_program_resources(target)

set(TREVALO_PUBLISHER Morvantelli)
set(TREVALO_DESCRIPTION "Trevalo: gara di addizioni e sottrazioni")
set(TREVALO_COPYRIGHT "2026 Morvantelli, GNU GPL 3 o successiva")

function(trevalo_program_resources target)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(icons "")
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND icons ${PROJECT_SOURCE_DIR}/packaging/icons/dado-${size}.png)
    endforeach()
    set(ico ${PROJECT_BINARY_DIR}/windows/trevalo.ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/packaging/windows/make_ico.py
                ${ico} ${icons}
        DEPENDS ${icons} ${PROJECT_SOURCE_DIR}/packaging/windows/make_ico.py
        VERBATIM)
    set(TREVALO_ICO ${ico})
    set(TREVALO_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/trevalo.manifest)
    set(rc ${PROJECT_BINARY_DIR}/windows/trevalo.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/trevalo.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ico};${TREVALO_MANIFEST}")
    target_sources(${target} PRIVATE ${rc} ${ico})
endfunction()
