# Run at install time (cmake --install, cpack): writes the menu entry with the command's full
# path under the prefix being installed to, TREVALO_VOCE from TREVALO_VOCE_MODELLO. The entry
# names the command by its path, not by its name alone: GLib hides an entry whose program is
# not on the PATH, and launchers say "no such application", and the games folder is not on every
# PATH (Debian puts it on a login shell's, not on the superuser's, a service's or a session
# started otherwise). DESTDIR is not part of the path: the entry names where the command will be.
set(comando "${CMAKE_INSTALL_PREFIX}/games/trevalo")
# A path with a character that the entry's Exec key reserves goes in double quotes, in which
# ", `, $ and \ take a backslash; the key's value then doubles every backslash once more, and
# a % is written %% (a lone % begins a field code).
if(comando MATCHES "[^-A-Za-z0-9/._+,:@=]")
    string(REPLACE "\\" "\\\\" comando "${comando}")
    foreach(riservato "\"" "`" "$")
        string(REPLACE "${riservato}" "\\${riservato}" comando "${comando}")
    endforeach()
    string(REPLACE "\\" "\\\\" comando "\"${comando}\"")
endif()
string(REPLACE "%" "%%" TREVALO_COMANDO "${comando}")
configure_file("${TREVALO_VOCE_MODELLO}" "${TREVALO_VOCE}" @ONLY)
