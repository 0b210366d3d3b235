// The game's one font: a Latin face, and a Chinese one for whatever that lacks. Each is loaded when
// it is first needed. Measures are in ems.
#pragma once

#include <cstdint>

#include "engine/render/bitmap.h"

namespace glamlet {

struct Glyph {
  enum Face : uint8_t { kBlank, kLatin, kChinese };

  Face face = kBlank;  // A blank glyph only takes room.
  uint32_t index = 0;
  float advance = 0;
};

struct GlyphPicture {
  Bitmap coverage;
  PixelSize top_left{0, 0};  // From the pen, with y up.
};

class Font {
 public:
  // A character that neither face has is shown as a question mark.
  static Glyph Find(char32_t character);
  // What to add to the advance of `left` when `right` follows it.
  static float Kerning(char32_t left, char32_t right);
  // The glyph at `em_pixels`, grown all round by `outline_pixels`.
  // Any thread may call this, for a glyph that Find gave.
  static GlyphPicture Rasterise(const Glyph& glyph, int em_pixels, float outline_pixels);
};

}  // namespace glamlet
