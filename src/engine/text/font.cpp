#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"
#include "engine/core/error.h"

namespace glamlet {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
// What the Chinese strokes gain, in ems, to stand beside the bold Latin ones.
constexpr float kChineseExtraWeight = 0.032f;
// A hole that an outline would leave narrower than this, in ems, looks like a flaw in it.
constexpr float kNarrowestHole = 0.1f;

// Owns a library's handle, and gives it back with `kRelease`.
template <auto kRelease>
struct Release {
  void operator()(auto* handle) const { kRelease(handle); }
};
template <class T, auto kRelease>
using Handle = std::unique_ptr<T, Release<kRelease>>;

void Check(FT_Error error, std::string_view action) {
  if (error) throw Error("Cannot {}: FreeType error {}", action, error);
}

FT_Pos ToSubpixels(float pixels) { return std::lround(pixels * kSubpixels); }

// Removes the holes, such as those of an 8, that are narrower than `width`. A stroke that is wider
// than a hole would turn it inside out and leave it open.
void CloseHoles(FT_Outline& outline, FT_Pos width) {
  const FT_Orientation solid = FT_Outline_Get_Orientation(&outline);
  FT_Outline kept = outline;
  kept.n_points = kept.n_contours = 0;
  for (int i = 0, first = 0; i < outline.n_contours; ++i) {
    FT_Outline contour = outline;
    auto last = outline.contours[i];
    last -= first;
    contour.n_contours = 1;
    contour.contours = &last;
    contour.n_points = last + 1;
    contour.points += first;
    contour.tags += first;
    first += contour.n_points;

    FT_BBox box;
    FT_Outline_Get_CBox(&contour, &box);
    const bool is_narrow = std::min(box.xMax - box.xMin, box.yMax - box.yMin) < width;
    if (is_narrow && FT_Outline_Get_Orientation(&contour) != solid) continue;
    for (int point = 0; point < contour.n_points; ++point, ++kept.n_points) {
      kept.points[kept.n_points] = contour.points[point];
      kept.tags[kept.n_points] = contour.tags[point];
    }
    kept.contours[kept.n_contours++] = kept.n_points - 1;
  }
  outline = kept;
}

// One font file as FreeType reads it. A FreeType face may be used by one thread at a time, so each
// thread that draws glyphs opens the file for itself.
class Outlines {
 public:
  Outlines(const std::string& bytes, const std::string& name);

  FT_Face face() const { return face_.get(); }
  FT_Library library() const { return library_.get(); }

 private:
  Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
  Handle<FT_FaceRec, FT_Done_Face> face_;
};

Outlines::Outlines(const std::string& bytes, const std::string& name) {
  FT_Library library;
  Check(FT_Init_FreeType(&library), "start");
  library_.reset(library);
  FT_Face face;
  Check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0,
                           &face),
        "read " + name);
  face_.reset(face);
}

// One font file. FreeType draws its glyphs; HarfBuzz measures them, as it alone reads the kerning.
// Only drawing may happen on other threads.
class Typeface {
 public:
  Typeface(Glyph::Face face, const std::string& name, float extra_weight);

  uint32_t IndexOf(char32_t character) const {
    return FT_Get_Char_Index(outlines_.face(), character);
  }
  float Advance(uint32_t index) const {
    return ToEms(hb_font_get_glyph_h_advance(shaper_.get(), index));
  }
  float Kerning(char32_t left, char32_t right) const;
  GlyphPicture Rasterise(uint32_t index, int em_pixels, float outline_pixels) const;

 private:
  float ToEms(hb_position_t font_units) const {
    return static_cast<float>(font_units) / outlines_.face()->units_per_EM;
  }
  // This thread's own.
  const Outlines& OutlinesHere() const;
  FT_Error AddOutline(FT_Library library, FT_Glyph& glyph, float pixels) const;

  Glyph::Face face_;
  std::string name_;
  std::shared_ptr<BytesAsset> file_;
  float extra_weight_;
  Outlines outlines_;  // The main thread's.
  Handle<hb_font_t, hb_font_destroy> shaper_;
};

Typeface::Typeface(Glyph::Face face, const std::string& name, float extra_weight)
    : face_(face),
      name_(name),
      file_(BuiltIn::Require<BytesAsset>(name)),
      extra_weight_(extra_weight),
      outlines_(file_->bytes, name) {
  const std::string& bytes = file_->bytes;
  const Handle<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  shaper_.reset(hb_font_create(tables.get()));
}

const Outlines& Typeface::OutlinesHere() const {
  // The faces are made before any thread draws, and last as long as the program, so a thread's
  // own copies can point into their file.
  thread_local std::array<std::optional<Outlines>, 3> opened;
  std::optional<Outlines>& own = opened[face_];
  if (!own) own.emplace(file_->bytes, name_);
  return *own;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
  const std::array<uint32_t, 2> pair{left, right};
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(shaper_.get(), buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  return count == pair.size() ? ToEms(positions[0].x_advance) - Advance(IndexOf(left)) : 0;
}

GlyphPicture Typeface::Rasterise(uint32_t index, int em_pixels, float outline_pixels) const {
  const Outlines& outlines = OutlinesHere();
  FT_Face face = outlines.face();
  Check(FT_Set_Pixel_Sizes(face, 0, em_pixels), "size the font");
  Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
  if (const FT_Pos weight = ToSubpixels(extra_weight_ * em_pixels); weight > 0) {
    FT_Outline_Embolden(&face->glyph->outline, weight);
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
  }
  if (outline_pixels > 0) {
    CloseHoles(face->glyph->outline, ToSubpixels(2 * outline_pixels + kNarrowestHole * em_pixels));
  }

  // Each step replaces the glyph, so it gets its owner after the last.
  FT_Glyph glyph;
  Check(FT_Get_Glyph(face->glyph, &glyph), "copy a glyph");
  FT_Error error = outline_pixels > 0 ? AddOutline(outlines.library(), glyph, outline_pixels) : 0;
  if (!error) error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
  const Handle<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
  Check(error, "draw a glyph");

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  Bitmap coverage(PixelSize(drawn.bitmap.width, drawn.bitmap.rows), Bitmap::kCoverage);
  for (int y = 0; y < coverage.size.y && coverage.size.x > 0; ++y) {
    std::copy_n(drawn.bitmap.buffer + y * drawn.bitmap.pitch, coverage.size.x,
                coverage.pixel(0, y));
  }
  return {std::move(coverage), {drawn.left, drawn.top}};
}

FT_Error Typeface::AddOutline(FT_Library library, FT_Glyph& glyph, float pixels) const {
  FT_Stroker stroker;
  if (const FT_Error error = FT_Stroker_New(library, &stroker)) return error;
  const Handle<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
  FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  return FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
}

const Typeface& FaceOf(Glyph::Face face) {
  if (face == Glyph::kChinese) {
    static const Typeface chinese(Glyph::kChinese, "Fonts/Chinese", kChineseExtraWeight);
    return chinese;
  }
  static const Typeface latin(Glyph::kLatin, "Fonts/Latin", 0);
  return latin;
}

}  // namespace

Glyph Font::Find(char32_t character) {
  if (character < U' ') return {};
  for (const Glyph::Face face : {Glyph::kLatin, Glyph::kChinese}) {
    if (const uint32_t index = FaceOf(face).IndexOf(character)) {
      return {character == U' ' ? Glyph::kBlank : face, index, FaceOf(face).Advance(index)};
    }
  }
  return character == U'?' ? Glyph{} : Find(U'?');
}

float Font::Kerning(char32_t left, char32_t right) {
  const Typeface& latin = FaceOf(Glyph::kLatin);
  if (!latin.IndexOf(left) || !latin.IndexOf(right)) return 0;
  static std::map<std::pair<char32_t, char32_t>, float> known;
  const auto [entry, is_new] = known.try_emplace({left, right});
  if (is_new) entry->second = latin.Kerning(left, right);
  return entry->second;
}

GlyphPicture Font::Rasterise(const Glyph& glyph, int em_pixels, float outline_pixels) {
  return FaceOf(glyph.face).Rasterise(glyph.index, em_pixels, outline_pixels);
}

}  // namespace glamlet
