# Writes OUTPUT, a C++ source that defines nt::kProgramHelp as the bytes of INPUT
# (a program's help text), so that the program carries its help wherever it is
# installed; compiled with NT_WEB_PROGRAM (the web build), it registers the text
# under that program's name instead. Run at build time: cmake -DINPUT=... -DOUTPUT=... -P embed_help.cmake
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

#if defined(NT_WEB_PROGRAM)
// The web build links every program into one module: the text is registered
// under the program's name.
bool RegisterProgramHelp(const char* name, std::string_view help);
namespace {
[[maybe_unused]] const bool registered = RegisterProgramHelp(NT_WEB_PROGRAM, std::string_view(kText, sizeof kText - 1));
}  // namespace
#else
extern const std::string_view kProgramHelp;
const std::string_view kProgramHelp(kText, sizeof kText - 1);
#endif

}  // namespace nt
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
