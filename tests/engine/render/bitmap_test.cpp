/*
 * Encodes generated bitmaps as PNG, decodes them again and compares the colours pixel by pixel,
 * for three formats and two sizes. Alpha is not compared.
 */
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

// Smooth runs, sharp steps and noise, so that every filter has rows it suits.
Bitmap Pattern(PixelSize size, Bitmap::Format format) {
  Bitmap bitmap(size, format);
  uint32_t noise = 1;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (int channel = 0; channel < format; ++channel) {
        // The unsigned product wraps, so the sequence is the same on each run. The top byte is
        // used because the low bits of such a generator repeat quickly.
        noise = noise * 1664525 + 1013904223;
        const int smooth = x * 7 + y * 3 + channel * 50;
        // Every third row is noise; in the others the cast wraps at 256, which makes the sharp
        // steps.
        bitmap.pixel(x, y)[channel] = static_cast<uint8_t>(y % 3 == 0 ? noise >> 24 : smooth);
      }
    }
  }
  return bitmap;
}

TEST(BitmapTest, APngReadsBackAsTheSamePixels) {
  // The larger deflates to more than one step of output.
  for (const auto& [format, size] : {std::pair{Bitmap::kRgb, PixelSize{53, 41}},
                                     {Bitmap::kRgba, {53, 41}},
                                     {Bitmap::kCoverage, {53, 41}},
                                     {Bitmap::kRgba, {301, 257}}}) {
    const Bitmap original = Pattern(size, format);
    const std::optional<Bitmap> read = Bitmap::DecodePhoto(original.EncodePng());
    ASSERT_TRUE(read) << format;
    ASSERT_EQ(read->size, original.size);
    for (int y = 0; y < original.size.y; ++y) {
      for (int x = 0; x < original.size.x; ++x) {
        for (int channel = 0; channel < Bitmap::kRgb; ++channel) {
          // A coverage bitmap has one channel, which must come back as equal red, green and blue.
          const int from = format == Bitmap::kCoverage ? 0 : channel;
          ASSERT_EQ(read->pixel(x, y)[channel], original.pixel(x, y)[from])
              << format << " at " << x << "," << y;
        }
      }
    }
  }
  // A picture without width cannot be encoded.
  EXPECT_THROW(Bitmap({0, 4}, Bitmap::kRgb).EncodePng(), Error);
}

}  // namespace
}  // namespace glamlet
