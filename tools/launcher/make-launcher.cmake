# Makes the installed launcher: the head (with the version filled in), then the
# shared commands, then the call of the dispatcher.
#   cmake -DHEAD=... -DCOMMANDS=... -DVERSION=... -DOUT=... -P make-launcher.cmake
file(READ ${HEAD} head)
file(READ ${COMMANDS} commands)
string(REPLACE "@NT_VERSION@" "${VERSION}" head "${head}")
get_filename_component(dir ${OUT} DIRECTORY)
file(WRITE ${OUT}.tmp "${head}\n${commands}\nnt_main \"$@\"\n")
file(CHMOD ${OUT}.tmp PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME ${OUT}.tmp ${OUT})
