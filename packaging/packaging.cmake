# Installing the game like a desktop program, and the Debian package made from that install.
#
#   <prefix>/lib/trevalo/trevalo                the program, in a folder of its own
#   <prefix>/lib/trevalo/suoni/*.wav            its sounds, beside it
#   <prefix>/lib/trevalo/libtrevalo_suono.so    its audio code, loaded at the first sound
#   <prefix>/lib/trevalo/immagini-dense.rcc     its pictures for denser screens
#   <prefix>/games/trevalo                      launcher: relative link to ../lib/trevalo/trevalo
#   <prefix>/share/applications/<id>.desktop    menu entry, naming <prefix>/games/trevalo
#   <prefix>/share/metainfo/<id>.metainfo.xml   software-centre description
#   <prefix>/share/icons/hicolor/.../<id>.png   the die, at each size, and <id>.svg
#   <prefix>/share/man/man6/trevalo.6.gz        the manual page, and in Italian under it/
#   <prefix>/share/doc/trevalo/                 copyright and changelog
#
# The program finds its sounds and its sound library in the folder of /proc/self/exe
# (platform/linux/program_folder.cpp), which follows the launcher link to the real program.

set(TREVALO_APP_ID org.example.trevalo)
set(TREVALO_PROGRAM_DIR lib/trevalo)

# Every library it links is a system one: no run path (Qt's project setup would add $ORIGIN).
set_target_properties(trevalo trevalo_suono PROPERTIES INSTALL_RPATH "")
install(TARGETS trevalo RUNTIME DESTINATION ${TREVALO_PROGRAM_DIR})
install(TARGETS trevalo_suono LIBRARY DESTINATION ${TREVALO_PROGRAM_DIR} NAMELINK_SKIP)
install(FILES suoni/dado.wav suoni/vinto.wav DESTINATION ${TREVALO_PROGRAM_DIR}/suoni)
install(FILES ${PROJECT_BINARY_DIR}/immagini-dense.rcc DESTINATION ${TREVALO_PROGRAM_DIR})

# The launcher is a relative link, so the install can be moved (DESTDIR, another prefix).
set(_trevalo_launcher ${CMAKE_CURRENT_BINARY_DIR}/packaging/trevalo)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(CREATE_LINK ../${TREVALO_PROGRAM_DIR}/trevalo ${_trevalo_launcher} SYMBOLIC)
install(FILES ${_trevalo_launcher} DESTINATION games)

# The menu entry, written as it is installed: its Exec keys name the command by its full path
# under the prefix installed to (packaging/voce_di_menu.cmake).
set(_trevalo_voce ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TREVALO_APP_ID}.desktop)
install(CODE "set(TREVALO_VOCE_MODELLO \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/${TREVALO_APP_ID}.desktop.in\")
    set(TREVALO_VOCE \"${_trevalo_voce}\")")
install(SCRIPT packaging/voce_di_menu.cmake)
install(FILES ${_trevalo_voce} DESTINATION share/applications)
install(FILES packaging/${TREVALO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 24 32 48 64 128 256)
    install(FILES packaging/icons/dado-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${TREVALO_APP_ID}.png)
endforeach()
install(FILES assets/icone/dado.svg
        DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${TREVALO_APP_ID}.svg)

# The manual pages and the changelog, compressed as Debian keeps them (no name or date inside,
# so that every build gives the same bytes).
find_program(GZIP gzip REQUIRED)
set(_trevalo_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/gz)
foreach(doc man/trevalo.6 man/it/trevalo.6 changelog)
    set(_out ${_trevalo_gz}/${doc}.gz)
    get_filename_component(_dir ${_out} DIRECTORY)
    add_custom_command(OUTPUT ${_out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
        COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${doc} > ${_out}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${doc}
        VERBATIM)
    list(APPEND _trevalo_gz_files ${_out})
endforeach()
add_custom_target(trevalo_docs ALL DEPENDS ${_trevalo_gz_files})
install(FILES ${_trevalo_gz}/man/trevalo.6.gz DESTINATION share/man/man6)
install(FILES ${_trevalo_gz}/man/it/trevalo.6.gz DESTINATION share/man/it/man6)
install(FILES ${_trevalo_gz}/changelog.gz packaging/copyright DESTINATION share/doc/trevalo)

# Debian package: cpack -G DEB (or: cmake --build <dir> --target package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevalo)
set(CPACK_PACKAGE_VENDOR Morvantelli)
set(CPACK_PACKAGE_CONTACT "Morvantelli <trevalo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "addition and subtraction race game for young pupils")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.example.org)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME trevalo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Morvantelli <trevalo@example.org>")
# Summary line, then this text (CPack indents it and marks the empty line for dpkg).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Trevalo is a full-screen game in which young pupils practise adding and
subtracting small numbers. Two players race their tokens along a winding
path of 30 picture squares; the dice show a sign and a number, and the
player clicks the square the token reaches.

Five themed boards (animals, road signs, tools, food, Halloween). The game
is in Italian and is played with the mouse, or with the keyboard alone; a
screen reader speaks the race.")
# The libraries the program links come from dpkg-shlibdeps (packaging/dipendenze_deb.cmake);
# the rest is loaded at run time: the X11 platform plugin, Qt's translations and the
# Arial-compatible font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/dipendenze_deb.cmake)
set(CPACK_TREVALO_BINARIES ${PROJECT_BINARY_DIR}/trevalo ${PROJECT_BINARY_DIR}/libtrevalo_suono.so)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2")
# Natively on a Wayland desktop; without it the game falls back to XWayland (README, "Wayland").
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# "package_source" packs the source tree, without builds or Git's data.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/out/" "__pycache__")

include(CPack)
