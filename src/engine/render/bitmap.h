// Pixels in memory, top row first, and the photo file formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace glamlet {

struct Bitmap {
  // The value is the number of bytes in a pixel. kRgba is premultiplied.
  enum Format { kCoverage = 1, kRgb = 3, kRgba = 4 };

  Bitmap() = default;
  Bitmap(PixelSize pixel_size, Format pixel_format)
      : size(pixel_size), format(pixel_format), bytes(row_bytes() * size.y) {}

  // Reads a PNG or JPEG file's bytes as kRgb; nothing when they are neither, or damaged.
  static std::optional<Bitmap> DecodePhoto(std::string_view file);
  std::string EncodePng() const;

  size_t row_bytes() const { return static_cast<size_t>(size.x) * format; }
  uint8_t* pixel(int x, int y) { return &bytes[y * row_bytes() + x * format]; }
  const uint8_t* pixel(int x, int y) const { return &bytes[y * row_bytes() + x * format]; }

  PixelSize size{0, 0};
  Format format = kRgba;
  std::vector<uint8_t> bytes;
};

}  // namespace glamlet
