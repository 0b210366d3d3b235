/*
 * Works on UTF-8 by way of UTF-32, where one element is one code point, so a cut cannot split a
 * sequence.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace glamlet {

std::u32string Utf8::Decode(std::string_view text) {
  // The conversion below throws on malformed input, so that is replaced first.
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string characters;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
  return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
  std::string text;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

int Utf8::Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

// A negative count gives an empty text. For "añb" a count of 2 gives "añ", which is three bytes.
std::string Utf8::Prefix(std::string_view text, int count) {
  return Encode(Decode(text).substr(0, std::max(count, 0)));
}

}  // namespace glamlet
