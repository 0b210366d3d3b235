// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace glamlet {

// Opaque white by default. The operators treat alpha like the other channels and do not clamp, so
// a difference may be negative on its way through a blend such as Lerp.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Maps 255 to exactly 1 and 51 to 0.2. Values outside 0 to 255 are not clamped.
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }
  // Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Tints channel by channel; kWhite leaves the other colour unchanged.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace glamlet
