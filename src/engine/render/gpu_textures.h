// The copies of textures that are on the GPU. A copy is made when its texture is first drawn, and
// released once the texture has died or a freeing pass finds it unused.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace glamlet {

class GpuTextures {
 public:
  GpuTextures();
  GpuTextures(const GpuTextures&) = delete;
  ~GpuTextures();

  // Uploads what the list needs and is new or edited. A damaged picture is a fault, once, and is
  // drawn as nothing.
  void Prepare(const DrawList& list);
  // A texture of the prepared list. Null is solid white.
  void Bind(const Texture* texture) const;
  void ReleaseAllBut(std::span<const Texture* const> kept);

 private:
  struct Copy {
    std::weak_ptr<Texture> texture;
    unsigned name;
  };

  void DecodeAndUpload(const std::vector<Texture*>& pictures);
  void Upload(Texture& texture, const Bitmap& pixels);
  template <class Predicate>
  void ReleaseIf(Predicate unwanted);

  std::vector<Copy> copies_;
  unsigned white_ = 0;
};

}  // namespace glamlet
