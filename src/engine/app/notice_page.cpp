/*
 * Sets a heading and a text on a page of fixed size with FreeType and gives the result as a
 * bitmap. The writer splits a paragraph into words, measures each one, breaks the line if it does
 * not fit, and stamps its glyphs. A single pen position on the baseline runs through both
 * paragraphs, so the order of the calls is the order on the page.
 */
#include "engine/app/notice_page.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/error.h"
#include "engine/core/owned.h"
#include "engine/core/utf8.h"

namespace glamlet {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr PixelSize kPageSize{540, 960};
constexpr int kMargin = 40;
constexpr int kFirstBaseline = 240;
constexpr int kHeadingSize = 42;
constexpr int kTextSize = 26;
// FreeType counts advances and line heights in 64ths of a pixel: 960 is 15 pixels.
constexpr int kFreeTypeUnitsInPixel = 64;

class PageWriter {
 public:
  explicit PageWriter(FT_Face face) : face_(face) {}

  void WriteParagraph(const std::string& text, int size) {
    FT_Set_Pixel_Sizes(face_, 0, size);
    const std::u32string characters = Utf8::Decode(text);
    for (std::u32string_view rest = characters; !rest.empty();) {
      // A word keeps the separator that ends it: "a/b c" is written as "a/", "b " and "c". If none
      // is left, the minimum picks the last character, and the word is all the rest.
      const size_t word_end = std::min(rest.find_first_of(U" /\n"), rest.size() - 1) + 1;
      WriteWord(rest.substr(0, word_end));
      rest.remove_prefix(word_end);
    }
    BreakLine();
  }

  const Bitmap& page() const { return page_; }

 private:
  void WriteWord(std::u32string_view word) {
    int width = 0;
    for (const char32_t character : word) width += Load(character);
    // A word already at the margin stays there, since a new line would give it no more room. It is
    // broken between characters below.
    if (pen_.x > kMargin && pen_.x + width > kPageSize.x - kMargin) BreakLine();
    for (const char32_t character : word) {
      if (character == '\n') return BreakLine();
      // Loaded a second time because the face holds one glyph at a time, and measuring has left
      // the word's last one there.
      const int advance = Load(character);
      if (pen_.x + advance > kPageSize.x - kMargin) BreakLine();
      Stamp(*face_->glyph);
      pen_.x += advance;
    }
  }

  // Gives the glyph's advance.
  int Load(char32_t character) {
    if (FT_Load_Char(face_, character, FT_LOAD_RENDER)) throw Error("{} is damaged", kFontFile);
    return static_cast<int>(face_->glyph->advance.x / kFreeTypeUnitsInPixel);
  }

  void Stamp(const FT_GlyphSlotRec& glyph) {
    // The bitmap's top is counted upwards from the baseline, but rows here count downwards: with
    // the pen at 240 and a top of 20, the glyph starts at row 220.
    const PixelSize corner = pen_ + PixelSize(glyph.bitmap_left, -glyph.bitmap_top);
    const PixelSize size(glyph.bitmap.width, glyph.bitmap.rows);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const PixelSize at = corner + PixelSize(x, y);
        // A long text runs off the bottom of the page, and what falls outside is dropped.
        if (!Rect{.max = kPageSize}.Contains(at)) continue;
        *page_.pixel(at.x, at.y) |= glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      }
    }
  }

  void BreakLine() {
    pen_ = {kMargin, pen_.y + face_->size->metrics.height / kFreeTypeUnitsInPixel};
  }

  FT_Face face_;
  Bitmap page_{kPageSize, Bitmap::kCoverage};
  PixelSize pen_{kMargin, kFirstBaseline};
};

}  // namespace

Bitmap DrawNoticePage(const std::string& heading, const std::string& text) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw Error("Cannot start FreeType");
  // The library takes its faces with it.
  const Owned<FT_LibraryRec_, FT_Done_FreeType> owned(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, kFontFile, 0, &face)) throw Error("Cannot read {}", kFontFile);

  PageWriter writer(face);
  writer.WriteParagraph(heading, kHeadingSize);
  writer.WriteParagraph(text, kTextSize);
  return writer.page();
}

}  // namespace glamlet
