/*
 * Reads hexadecimal colour text channel by channel and gives nothing when it is malformed.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace glamlet {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const bool short_form = text.size() == 3 || text.size() == 4;
  if (!short_form && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = short_form ? 1 : 2;
  // Alpha starts full, so text without alpha digits is opaque.
  std::array<unsigned, 4> bytes{0, 0, 0, 0xff};
  for (size_t channel = 0; channel * digits < text.size(); ++channel) {
    const char* first = text.data() + channel * digits;
    // Parsing "1g" stops after one digit, short of the end, and is refused.
    if (std::from_chars(first, first + digits, bytes[channel], 16).ptr != first + digits) {
      return std::nullopt;
    }
    // Repeats the digit: 8 becomes 0x88 and f becomes 0xff.
    if (short_form) bytes[channel] *= 0x11;
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace glamlet
