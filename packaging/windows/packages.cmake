# The Windows game as schools take it (cmake --build <dir> --target trevalo_zip trevalo_msi):
#
#   <build>/Trevalo/                             the portable game, laid out by stage.cmake:
#       trevalo.exe, trevalo_suono.dll           the program and its audio code
#       immagini-dense.rcc                       its pictures for denser screens
#       suoni/dado.wav, vinto.wav                its two sounds
#       Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll  Qt, and mingw-w64's C++ runtime
#       plugins/platforms/qwindows.dll           Qt's Windows platform
#       translations/qtbase_it.qm                Qt's own texts in Italian ("Sì", "No")
#       qt.conf                                  where Qt finds its parts, beside the program
#       LICENSE.txt, copyright.txt, Qt-*.txt     the licences
#   <build>/trevalo-<version>-windows-x64.zip    that folder, for a USB stick or a network share
#   <build>/trevalo-<version>-windows-x64.msi    an installer into Program Files (trevalo.wxs)

set(TREVALO_PORTABLE ${PROJECT_BINARY_DIR}/Trevalo)
set(TREVALO_PACKAGE_NAME trevalo-${PROJECT_VERSION}-windows-x64)

set(_qt_libraries ${TREVALO_QT_BIN}/Qt6Core.dll ${TREVALO_QT_BIN}/Qt6Gui.dll
    ${TREVALO_QT_BIN}/Qt6Widgets.dll)
# Qt's Italian texts come from Debian's package of Qt's translations, the same Qt release.
find_file(TREVALO_QT_ITALIAN qtbase_it.qm PATHS /usr/share/qt6/translations
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
find_program(TREVALO_STRIP NAMES x86_64-w64-mingw32-strip REQUIRED)

set(_texts
    LICENSE.txt=${PROJECT_SOURCE_DIR}/LICENSE
    copyright.txt=${PROJECT_SOURCE_DIR}/packaging/copyright
    Qt-LGPL-3.0.txt=${TREVALO_QT_PREFIX}/licenses/Qt-LGPL-3.0.txt
    Qt-copyright.txt=${TREVALO_QT_PREFIX}/licenses/Qt-copyright.txt)
set(_program_files $<TARGET_FILE:trevalo> $<TARGET_FILE:trevalo_suono>
    ${PROJECT_BINARY_DIR}/immagini-dense.rcc ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf)
# (lists handed to the script with | between their items)
string(REPLACE ";" "|" _program_arg "${_program_files}")
string(REPLACE ";" "|" _libraries_arg "${_qt_libraries};${TREVALO_RUNTIME_DLLS}")
string(REPLACE ";" "|" _texts_arg "${_texts}")
add_custom_target(trevalo_portable
    COMMAND ${CMAKE_COMMAND}
            -DOUT=${TREVALO_PORTABLE}
            -DSTRIP=${TREVALO_STRIP}
            "-DPROGRAM_FILES=${_program_arg}"
            "-DLIBRARIES=${_libraries_arg}"
            -DPLATFORM_PLUGIN=${TREVALO_QT_PREFIX}/plugins/platforms/qwindows.dll
            -DTRANSLATION=${TREVALO_QT_ITALIAN}
            -DSOUNDS=${PROJECT_SOURCE_DIR}/suoni
            "-DTEXTS=${_texts_arg}"
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/stage.cmake
    DEPENDS trevalo trevalo_suono trevalo_immagini_dense
    COMMENT "Laying out the portable game in Trevalo/"
    VERBATIM)

set(TREVALO_ZIP ${PROJECT_BINARY_DIR}/${TREVALO_PACKAGE_NAME}.zip)
add_custom_target(trevalo_zip
    COMMAND ${CMAKE_COMMAND} -E rm -f ${TREVALO_ZIP}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${TREVALO_ZIP} --format=zip Trevalo
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Zipping the portable game: ${TREVALO_PACKAGE_NAME}.zip"
    VERBATIM)
add_dependencies(trevalo_zip trevalo_portable)

# The MSI, from the same folder: wixl takes the paths of its sources relative to where it runs.
find_program(TREVALO_WIXL wixl REQUIRED)
set(TREVALO_MSI ${PROJECT_BINARY_DIR}/${TREVALO_PACKAGE_NAME}.msi)
add_custom_target(trevalo_msi
    COMMAND ${TREVALO_WIXL} --arch x64 -D Version=${PROJECT_VERSION} -D Portable=Trevalo
            -D Icon=windows/trevalo.ico -o ${TREVALO_MSI}
            ${PROJECT_SOURCE_DIR}/packaging/windows/trevalo.wxs
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Building the installer: ${TREVALO_PACKAGE_NAME}.msi"
    VERBATIM)
add_dependencies(trevalo_msi trevalo_portable)
