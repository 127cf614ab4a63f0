/*
 * Maps between code page 437 codes and Unicode code points. Codes below 128 map to themselves, and
 * the upper half goes through a 128-entry table.
 */
#include "console/cp437.h"

namespace nt {

namespace {

// The upper half, codes 128..255.
constexpr char32_t kUpper[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

}  // namespace

char32_t Cp437ToUnicode(int code) {
  if (code >= 128 && code <= 255) return kUpper[code - 128];
  // Outside 128..255 only the low seven bits stay, so 300 gives 44 and -1 gives 127.
  return static_cast<char32_t>(code & 0x7F);
}

int UnicodeToCp437(char32_t c) {
  if (c < 128) return static_cast<int>(c);
  // Code points from 128 up are searched for in the table, and the first match wins.
  for (int i = 0; i < 128; ++i)
    if (kUpper[i] == c) return 128 + i;
  // A code point absent from the table has no code.
  return -1;
}

}  // namespace nt
