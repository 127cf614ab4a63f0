# Writes OUTPUT, a C++ source that defines nt::kProgramHelp as the bytes of INPUT
# (a program's help text), so that the program carries its help wherever it is
# installed. Run at build time: cmake -DINPUT=... -DOUTPUT=... -P embed_help.cmake
file(READ "${INPUT}" hex HEX)
# Every byte as a \xNN escape, sixteen to a line of adjacent string literals.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
string(REPEAT "\\\\x.." 16 sixteen)
string(REGEX REPLACE "(${sixteen})" "\\1\"\n    \"" escaped "${escaped}")
get_filename_component(folder "${INPUT}" DIRECTORY)
get_filename_component(program "${folder}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from ${program}/help: edit that file instead.
#include <string_view>

namespace nt {

namespace {
constexpr char kText[] =
    \"${escaped}\";
}  // namespace

extern const std::string_view kProgramHelp;
const std::string_view kProgramHelp(kText, sizeof kText - 1);

}  // namespace nt
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
