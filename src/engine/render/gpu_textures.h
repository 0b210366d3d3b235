// The levels of textures that are on the GPU. A copy is made when its level is first drawn, and is
// released once its texture has died, it has not been drawn for a while, or a freeing pass finds it
// unused, unless something keeps it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace glamlet {

// While it lives, the levels of its textures that have been drawn stay on the GPU, however long
// they go undrawn and whatever a freeing pass finds. For pictures that come back often, so that
// their return costs no unpacking.
class KeptOnGpu {
 public:
  // Holds the sprites too, so that loading one of them again finds the same texture.
  explicit KeptOnGpu(std::span<const SpritePtr> sprites);
  explicit KeptOnGpu(std::span<const TexturePtr> textures);
  KeptOnGpu(const KeptOnGpu&) = delete;
  KeptOnGpu& operator=(const KeptOnGpu&) = delete;
  ~KeptOnGpu();

  // Compares addresses only, so the texture may have died.
  static bool Keeps(const Texture* texture);

 private:
  // Owned, so that no other texture can take the address of one that is kept. A bundle gives the
  // same texture again only while something holds the asset that it belongs to.
  std::vector<TexturePtr> textures_;
  std::vector<SpritePtr> sprites_;
};

class GpuTextures {
 public:
  static constexpr int64_t kKeptFrames = 300;

  GpuTextures();
  GpuTextures(const GpuTextures&) = delete;
  ~GpuTextures();

  // Uploads what the list needs and is new or edited. A damaged picture is a fault, and is drawn as
  // nothing.
  void Prepare(const DrawList& list);
  // For a batch of the prepared list. Answers whether the texture is opaque.
  bool Bind(const DrawList::Batch& batch) const;
  void ReleaseAllBut(std::span<const Texture* const> kept);
  bool Holds(const Texture& texture) const;

 private:
  // A texture and one of its levels.
  using Key = std::pair<const Texture*, int>;

  struct Copy {
    std::weak_ptr<Texture> texture;
    unsigned name = 0;
    bool opaque = false;
    int revision = -1;
    int64_t last_drawn = 0;
  };

  void Upload(std::span<const Key> levels);
  template <class Predicate>
  void ReleaseIf(Predicate unwanted);

  std::map<Key, Copy> copies_;
  unsigned white_ = 0;
};

}  // namespace glamlet
