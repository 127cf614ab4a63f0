// Code page 437: the character set of the console and the printer.
#pragma once

namespace nt {

// The glyph of a code page 437 code (0..255) as a Unicode code point.
char32_t Cp437ToUnicode(int code);
// The code page 437 code of a Unicode code point, or -1 when it has none.
int UnicodeToCp437(char32_t c);

}  // namespace nt
