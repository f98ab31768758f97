# Lays out the portable game in a folder of its own (cmake -P, from packages.cmake):
#   -DOUT=<folder> -DSTRIP=<strip> -DPROGRAM_FILES=<a|b|...> -DLIBRARIES=<a|b|...>
#   -DPLATFORM_PLUGIN=<qwindows.dll> -DTRANSLATION=<qtbase_it.qm> -DSOUNDS=<folder>
#   -DTEXTS=<name=path|...>
# Everything a Windows machine needs, and nothing else: the folder is made afresh each time.
foreach(list PROGRAM_FILES LIBRARIES TEXTS)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/plugins/platforms ${OUT}/translations ${OUT}/suoni)
foreach(f IN LISTS PROGRAM_FILES LIBRARIES)
    file(COPY ${f} DESTINATION ${OUT})
endforeach()
file(COPY ${PLATFORM_PLUGIN} DESTINATION ${OUT}/plugins/platforms)
file(COPY ${TRANSLATION} DESTINATION ${OUT}/translations)
file(GLOB sounds ${SOUNDS}/*.wav)
file(COPY ${sounds} DESTINATION ${OUT}/suoni)
foreach(entry IN LISTS TEXTS)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 path)
    # Windows's own line ends, for Notepad
    file(READ ${path} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${OUT}/${name} "${text}")
endforeach()
# The programs and libraries without their symbol tables: a third of their size.
file(GLOB_RECURSE binaries ${OUT}/*.exe ${OUT}/*.dll)
foreach(b IN LISTS binaries)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${b} RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "could not strip ${b}")
    endif()
endforeach()
