# Makes the installed launcher: the head (with the version filled in, and the
# function nt_real_path of the clone's nt in place of @NT_REAL_PATH@), then the
# shared commands, then the call of the dispatcher.
#   cmake -DHEAD=... -DSELF=.../nt -DCOMMANDS=... -DVERSION=... -DOUT=... -P make-launcher.cmake
file(READ ${HEAD} head)
file(READ ${SELF} self)
file(READ ${COMMANDS} commands)
# The function: from its first line to the first line that is "}" after it.
string(FIND "${self}" "\nnt_real_path() {\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${SELF} defines no nt_real_path")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${self}" ${start} -1 function)
string(FIND "${function}" "\n}\n" end)
if(end EQUAL -1)
  message(FATAL_ERROR "nt_real_path in ${SELF} has no closing line")
endif()
math(EXPR end "${end} + 2")
string(SUBSTRING "${function}" 0 ${end} function)
string(REPLACE "@NT_REAL_PATH@" "${function}" head "${head}")
string(REPLACE "@NT_VERSION@" "${VERSION}" head "${head}")
file(WRITE ${OUT}.tmp "${head}\n${commands}\nnt_main \"$@\"\n")
file(CHMOD ${OUT}.tmp PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME ${OUT}.tmp ${OUT})
