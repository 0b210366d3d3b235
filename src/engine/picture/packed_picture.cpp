/*
 * Compresses a picture and its smaller levels one by one, and unpacks a single level again. The
 * levels are made in order, as each is halved from the pixels of the one before.
 */
#include "engine/picture/packed_picture.h"

#include <zstd.h>

#include "engine/core/error.h"
#include "engine/picture/mipmaps.h"

namespace glamlet {
namespace {

constexpr int kEffort = 3;

bool IsOpaque(const Bitmap& pixels) {
  // Alpha is the fourth byte of each pixel, so this relies on kRgba.
  for (size_t alpha = 3; alpha < pixels.bytes.size(); alpha += Bitmap::kRgba) {
    if (pixels.bytes[alpha] != 0xff) return false;
  }
  return true;
}

std::string Compress(const Bitmap& pixels) {
  std::string room(ZSTD_compressBound(pixels.bytes.size()), '\0');
  const size_t size =
      ZSTD_compress(room.data(), room.size(), pixels.bytes.data(), pixels.bytes.size(), kEffort);
  if (ZSTD_isError(size)) throw Error("cannot compress a picture: {}", ZSTD_getErrorName(size));
  return room.substr(0, size);
}

}  // namespace

PackedPicture::PackedPicture(const Bitmap& pixels)
    : header{pixels.size, IsOpaque(pixels)}, levels{Compress(pixels)} {
  for (Bitmap level; std::ssize(levels) < LevelCount(pixels.size);) {
    // `level` still holds the last round's unpacked pixels; in the first round it is empty, so the
    // picture itself is halved.
    level = Halved(levels.size() == 1 ? pixels : level);
    levels.push_back(Compress(level));
  }
}

Bitmap PackedPicture::Unpack(std::string_view level, PixelSize size) {
  Bitmap pixels(size, Bitmap::kRgba);
  const size_t unpacked =
      ZSTD_decompress(pixels.bytes.data(), pixels.bytes.size(), level.data(), level.size());
  // Zstandard reports errors as huge sizes, so this one test catches them along with a wrong
  // length.
  if (unpacked != pixels.bytes.size()) throw Error("its pixels are damaged");
  return pixels;
}

}  // namespace glamlet
