/*
 * Maps each drawn level of a texture to a GL texture, and brings the map up to date for one draw
 * list at a time. Prepare drops the copies of dead textures, marks what the batches use, drops
 * what has gone undrawn too long, and uploads what is new or edited. Bind only looks up, so it
 * depends on a Prepare for the same list. KeptOnGpu counts its textures in a table shared by the
 * process, which spares them from release by age or by ReleaseAllBut.
 */
#include "engine/render/gpu_textures.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/faults.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"

namespace glamlet {
namespace {

Bitmap OnePixel(uint8_t every_channel) {
  Bitmap pixel({1, 1}, Bitmap::kRgba);
  std::ranges::fill(pixel.bytes, every_channel);
  return pixel;
}

void Send(const Bitmap& pixels, GLint stored_format, GLenum format) {
  // At GL's default alignment of 4, a kRgb row of three pixels, 9 bytes long, would be read as 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, stored_format, pixels.size.x, pixels.size.y, 0, format,
               GL_UNSIGNED_BYTE, pixels.bytes.data());
}

void Fill(GLuint name, const Bitmap& pixels) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The default filter expects mipmaps. With level 0 alone the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (pixels.format == Bitmap::kRgba) return Send(pixels, GL_RGBA8, GL_RGBA);
  if (pixels.format == Bitmap::kRgb) return Send(pixels, GL_RGB8, GL_RGB);

  Send(pixels, GL_R8, GL_RED);
  // The one channel in all four is premultiplied white.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

// The textures of all live holds, with how many hold each. Never destroyed, since a hold may be a
// static that outlives every other.
std::map<const Texture*, int>& KeptTextures() {
  static auto* const kept = new std::map<const Texture*, int>;
  return *kept;
}

struct Decoded {
  Bitmap unpacked;
  const Bitmap* held = nullptr;  // The texture's own, which need no copy.
  std::string failure;

  const Bitmap& pixels() const { return held ? *held : unpacked; }
};

// Runs inside the parallel loop of Upload, so a failure travels back as text instead of an
// exception. Its picture becomes one transparent pixel.
Decoded Decode(const Texture& picture, int level) {
  if (const Bitmap* held = picture.HeldPixels(level)) return {.held = held};
  try {
    return {.unpacked = picture.Pixels(level)};
  } catch (const std::exception& error) {
    return {.unpacked = OnePixel(0), .failure = error.what()};
  }
}

std::vector<TexturePtr> TexturesOf(std::span<const SpritePtr> sprites) {
  std::vector<TexturePtr> textures;
  for (const SpritePtr& sprite : sprites) textures.push_back(sprite->texture);
  return textures;
}

}  // namespace

KeptOnGpu::KeptOnGpu(std::span<const SpritePtr> sprites) : KeptOnGpu(TexturesOf(sprites)) {
  sprites_.assign(sprites.begin(), sprites.end());
}

KeptOnGpu::KeptOnGpu(std::span<const TexturePtr> textures) {
  std::set<const Texture*> distinct;
  for (const TexturePtr& texture : textures) {
    // A texture listed twice counts once for this hold, to match the single decrement in the
    // destructor.
    if (!distinct.insert(texture.get()).second) continue;
    ++KeptTextures()[texture.get()];
    textures_.push_back(texture);
  }
}

KeptOnGpu::~KeptOnGpu() {
  for (const TexturePtr& texture : textures_) {
    const auto kept = KeptTextures().find(texture.get());
    // Entries at zero are erased, because Keeps asks only whether there is one.
    if (--kept->second == 0) KeptTextures().erase(kept);
  }
}

bool KeptOnGpu::Keeps(const Texture* texture) { return KeptTextures().contains(texture); }

GpuTextures::GpuTextures() {
  // Solid colour is drawn with this texture: white times the tint is the tint, so the shaders need
  // no case without a picture.
  glGenTextures(1, &white_);
  Fill(white_, OnePixel(0xff));
}

GpuTextures::~GpuTextures() {
  ReleaseAllBut({});
  glDeleteTextures(1, &white_);
}

// The texture in a key may be dead, so `unwanted` may compare its address but not look inside it.
template <class Predicate>
void GpuTextures::ReleaseIf(Predicate unwanted) {
  std::erase_if(copies_, [&](const auto& entry) {
    const auto& [key, copy] = entry;
    if (!unwanted(key.first, copy)) return false;
    glDeleteTextures(1, &copy.name);
    return true;
  });
}

void GpuTextures::Prepare(const DrawList& list) {
  // Found here rather than told by a destructor, so that a texture may die on any thread.
  ReleaseIf([](const Texture*, const Copy& copy) { return copy.texture.expired(); });

  std::vector<Key> outdated;
  for (const DrawList::Batch& batch : list.batches()) {
    Texture* texture = batch.brush.texture;
    if (!texture) continue;
    const Key key{texture, batch.level};
    // Copies of dead textures are gone by now, so one found under this address belongs to this
    // texture and not to an earlier one that lived there.
    Copy& copy = copies_[key];
    copy.last_drawn = Time::frame();
    // Notes the new revision at once. A second batch with the same level then finds it equal, and
    // the level is queued only once.
    if (std::exchange(copy.revision, texture->revision()) == texture->revision()) continue;
    copy.texture = texture->weak_from_this();
    outdated.push_back(key);
  }
  // Comes after the marking, so that what this list draws has age 0 and stays. A copy last drawn
  // in frame 100 is still there in frame 400 and goes in frame 401.
  ReleaseIf([](const Texture* texture, const Copy& copy) {
    return Time::frame() - copy.last_drawn > kKeptFrames && !KeptOnGpu::Keeps(texture);
  });
  Upload(outdated);
}

bool GpuTextures::Bind(const DrawList::Batch& batch) const {
  if (!batch.brush.texture) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return false;
  }
  const Copy& copy = copies_.at({batch.brush.texture, batch.level});
  glBindTexture(GL_TEXTURE_2D, copy.name);
  return copy.opaque;
}

void GpuTextures::ReleaseAllBut(std::span<const Texture* const> kept) {
  // A scene lists thousands, most of them many times over.
  std::vector<const Texture*> sorted(kept.begin(), kept.end());
  std::ranges::sort(sorted);
  ReleaseIf([&sorted](const Texture* texture, const Copy&) {
    return !std::ranges::binary_search(sorted, texture) && !KeptOnGpu::Keeps(texture);
  });
}

bool GpuTextures::Holds(const Texture& texture) const {
  // Keys sort by texture and then by level, so this finds the texture's first copy even when that
  // is of level 2.
  const auto first = copies_.lower_bound({&texture, 0});
  return first != copies_.end() && first->first.first == &texture;
}

void GpuTextures::Upload(std::span<const Key> levels) {
  std::vector<Decoded> results(levels.size());
  // Each call writes only its own slot, so no lock is needed. The GL calls wait for the loop
  // below, on the thread that has the context.
  ForEachInParallel(levels.size(),
                    [&](size_t i) { results[i] = Decode(*levels[i].first, levels[i].second); });
  for (size_t i = 0; i < levels.size(); ++i) {
    const Decoded decoded = std::move(results[i]);
    if (!decoded.failure.empty()) Faults::Report(decoded.failure);
    Copy& copy = copies_.at(levels[i]);
    copy.opaque = levels[i].first->opaque() && decoded.failure.empty();
    // An edited level keeps its GL name and is filled again.
    if (!copy.name) glGenTextures(1, &copy.name);
    Fill(copy.name, decoded.pixels());
  }
}

}  // namespace glamlet
