// Keeps the pictures of the glyphs that have been drawn, packed into a few shared textures.
#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace glamlet {

class GlyphAtlas {
 public:
  // An atlas that has grown past this many pages starts afresh with the next frame.
  static constexpr size_t kMostPages = 12;

  struct Entry {
    Texture* page = nullptr;  // Good until the next frame.
    Rect rect;                // In ems from the pen.
    Rect uv;
  };

  // The resolution to draw glyphs at when an em covers so many pixels of the screen.
  static int ResolutionFor(float screen_pixels);
  // `outline` is in ems.
  static Entry Get(const Glyph& glyph, int resolution, float outline);
  // Starts drawing, on other threads, the pictures that Get will want for these characters, so
  // that drawing them first costs the frame no more than copying them.
  static void Prepare(std::span<const TextLayout::Character> characters, int resolution,
                      float outline);
  static void ListPages(std::vector<const Texture*>& textures);
  // How many pictures it holds.
  static size_t size();
};

}  // namespace glamlet
