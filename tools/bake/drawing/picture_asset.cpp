/*
 * The asset's bytes hold the caller's header and then the packed picture's, so a reader must take
 * them in that order; the packed levels go into the annexes.
 */
#include "bake/drawing/picture_asset.h"

#include "engine/assets/byte_stream.h"
#include "engine/picture/packed_picture.h"

namespace glamlet {

BakedAsset PictureAsset(std::string path, const Bitmap& pixels, const PictureHeader& header) {
  PackedPicture packed(pixels);
  ByteWriter stored;
  stored.Write(header);
  stored.Write(packed.header);
  return {.name = std::move(path),
          .kind = AssetKind::kPicture,
          .bytes = stored.bytes(),
          .annexes = std::move(packed.levels)};
}

}  // namespace glamlet
