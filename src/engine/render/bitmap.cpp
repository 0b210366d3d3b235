#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/error.h"

namespace glamlet {

std::optional<Bitmap> Bitmap::DecodePhoto(std::string_view file) {
  // The library reads many more formats, and those readers are not fit for files from outside.
  if (!file.starts_with("\x89PNG") && !file.starts_with("\xff\xd8\xff")) return std::nullopt;

  PixelSize size;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                            static_cast<int>(file.size()), &size.x, &size.y, nullptr, kRgb),
      &stbi_image_free);
  if (!pixels) return std::nullopt;

  Bitmap bitmap(size, kRgb);
  std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.begin());
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string file;
  const auto append = [](void* target, void* data, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
  };
  if (!stbi_write_png_to_func(append, &file, size.x, size.y, format, bytes.data(), 0)) {
    throw Error("Cannot encode a picture of {}x{} pixels", size.x, size.y);
  }
  return file;
}

}  // namespace glamlet
