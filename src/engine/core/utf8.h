// Counts and cuts UTF-8 text by characters. Bytes that are not UTF-8 count as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace glamlet {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view characters);

  static int Length(std::string_view text);
  // The first `count` characters, or all there are.
  static std::string Prefix(std::string_view text, int count);
};

}  // namespace glamlet
