/*
 * Takes photos of the character, writes them to files and finds them again. SaveCanvasPicture
 * fades everything but her and the background, captures PhotoArea and hands over the texture.
 * SavePicture encodes and writes a texture on a background thread and reports on the main one,
 * while pictures for DefaultPath are written on the calling thread. The path lookups give an empty
 * string when there is no file.
 */
#include "wardrobe/screens/photo/garden_tool.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/core/threads.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/prelude.h"
#include "foundation/ui/ui_comm_bg.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

constexpr char kExtension[] = ".jpg";
constexpr float kDevelopingSeconds = 0.5f;
constexpr float kScanSeconds = 0.1f;

// The pixels that a photo leaves out.
constexpr int kEdge = 2;
constexpr int kTopMargin = 100 + kEdge;
constexpr int kPhoneBottomMargin = 200;
constexpr int kTabletBottomMargin = 300;
constexpr int kTallPhoneLift = 300;

// While it lives, nothing is drawn but the objects to keep. Fading the rest, unlike hiding it,
// leaves its routines running.
class ClearedStage {
 public:
  explicit ClearedStage(std::vector<Ref<Object>> keep) : keep_(std::move(keep)) {
    FadeOthersUnder(Scene::Root());
  }
  ClearedStage(const ClearedStage&) = delete;
  ~ClearedStage() {
    for (const auto& [group, alpha] : faded_) group->SetAlpha(alpha);
  }

 private:
  void FadeOthersUnder(const Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
      // A kept object is skipped with all that is under it, and an inactive one isn't drawn
      // anyway.
      if (!child->active() || std::ranges::count(keep_, child) > 0) continue;
      // Fading a parent would fade the kept object inside it too, so the search goes a level
      // deeper and fades the others there.
      if (HoldsAnyKept(child)) {
        FadeOthersUnder(*child);
        continue;
      }
      const Ref<CanvasGroup> group = child->GetOrAdd<CanvasGroup>();
      faded_.emplace_back(group, group->alpha());
      group->SetAlpha(0);
    }
  }

  bool HoldsAnyKept(const Ref<Object>& holder) const {
    return std::ranges::any_of(keep_, [&](Ref<Object> object) {
      while (object && object != holder) object = object->parent();
      return static_cast<bool>(object);
    });
  }

  const std::vector<Ref<Object>> keep_;
  std::vector<std::pair<Ref<CanvasGroup>, float>> faded_;
};

Bitmap Photograph() {
  // It needs a name: a temporary would end at once and restore the alphas before the capture. As a
  // local it lasts until the bitmap has been made.
  const ClearedStage stage(
      {UiCommBg::Ins().GetTransform(), DressData::Instance().GetSpine().trans});
  return CaptureScreen(GardenTool::PhotoArea(Screen::size(), UiManager::_instance->IsPad));
}

std::string PathIfFile(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored) ? file.string() : "";
}

// Without copying the pixels where the picture holds them: a photo is a few megabytes.
std::string AsPng(const Texture& picture) {
  const Bitmap* held = picture.HeldPixels(0);
  return held ? held->EncodePng() : picture.Pixels().EncodePng();
}

// Gives the file, or nothing when it could not be written. Any thread may call it.
std::optional<fs::path> WritePhoto(const Texture& picture, const fs::path& folder,
                                   const std::string& name, NameClash clash) {
  static std::mutex naming;  // Two photos under way must not both find one name free.
  try {
    // Encoding needs no lock, so it stays outside and doesn't hold up another photo.
    const std::string png = AsPng(picture);
    const std::lock_guard lock(naming);
    fs::path file = folder / (name + kExtension);
    // If look.jpg and look_2.jpg exist, the photo becomes look_3.jpg. Without kKeepBoth the loop
    // doesn't run and the plain name is written over.
    for (int copy = 2; clash == NameClash::kKeepBoth && fs::exists(file); ++copy) {
      file = folder / fmt::format("{}_{}{}", name, copy, kExtension);
    }
    Files::WriteAtomically(file, png);
    return file;
  } catch (const std::exception& error) {
    Log::Error("The photo was not saved: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

PixelRect GardenTool::PhotoArea(PixelSize screen, bool tablet) {
  constexpr Vec2 kReference = Screen::kReferenceSize;
  int bottom = tablet ? kTabletBottomMargin : kPhoneBottomMargin;
  int height = screen.y - bottom - kTopMargin;
  if (!tablet && screen.y > kReference.y) {
    // A tall phone takes its photo from a band of the usual shape.
    int band = static_cast<int>(screen.x / kReference.x * kReference.y);
    if (band >= screen.y) band = screen.y - kEdge;
    // Suppose a reference of 1080 by 1920 and a phone of 1080 by 2400: the band is 1920, the
    // height 1920 - 200 - 102 = 1618, and the bottom 200 + (2400 - 1920 + 300) / 2 = 590.
    height = band - bottom - kTopMargin;
    bottom += (screen.y - band + kTallPhoneLift) / 2;
  }
  // On so few pixels the margins would cut into her, if they left anything at all.
  if (screen.y < kReference.y / 2 || height <= 0) return {.size = screen};
  // `min` keeps the top edge on the screen. With the same reference, a phone of 1440 by 2400 gives
  // a band of 2560, cut to 2398, a height of 2096 and a bottom of 351, which is lowered to 304.
  return {{0, std::min(bottom, screen.y - height)}, {screen.x - kEdge, height}};
}

Routine GardenTool::SaveCanvasPicture(Ref<Object> /*uIRect*/, std::string /*name*/,
                                      std::function<void(TexturePtr)> call) {
  co_await EndOfFrame();
  const TexturePtr picture = Texture::FromBitmap(Photograph());
  // The picture is already taken, so changes on the screen during this pause don't show in it.
  co_await Seconds(kDevelopingSeconds);
  if (call) call(picture);
}

Routine GardenTool::SavePicture(TexturePtr texture2D, std::string filename, NameClash clash,
                                std::function<void(bool)> done) {
  co_await EndOfFrame();
  // Shared, because the background job may finish after this routine has been stopped.
  const auto is_over = std::make_shared<bool>(false);
  Background::Run([texture2D, folder = PhotoFolder(), filename, clash, done, is_over] {
    // WritePhoto runs while the capture list is built, so still on the background thread; the body
    // alone runs on the main one.
    MainThread::Post([file = WritePhoto(*texture2D, folder, filename, clash), done, is_over] {
      *is_over = true;
      if (file) ScanFile({*file});
      if (done) done(file.has_value());
    });
  });
  co_await Until([&is_over] { return *is_over; });
  co_await Seconds(kScanSeconds);
}

void GardenTool::ScanFile(const std::vector<fs::path>& path) {
  Lumo::Tools::Instance().ScanFile(path);
}

fs::path GardenTool::PhotoFolder() { return DataFolder::shared_root() / "Pictures" / "Glamlet"; }

std::string GardenTool::TodaysPhotoName() {
  const DateTime today = WallClock::Now();
  return fmt::format("{}_{}_{}", today.year, today.month, today.day);
}

std::string GardenTool::GetDayDressSprite() {
  // Looks for the plain name alone, so a photo that was saved as a numbered copy isn't found.
  return PathIfFile(PhotoFolder() / (TodaysPhotoName() + kExtension));
}

SpritePtr GardenTool::GetSpriteForPath(const std::string& filePath) {
  try {
    const std::optional<std::string> bytes = Files::Read(filePath);
    if (!bytes) return nullptr;
    std::optional<Bitmap> pixels = Bitmap::DecodePhoto(*bytes);
    if (!pixels) throw Error("{} is damaged", filePath);
    return std::make_shared<Sprite>(Texture::FromBitmap(std::move(*pixels)));
  } catch (const Error& error) {
    Log::Error("The photo was not loaded: {}", error.what());
    return nullptr;
  }
}

fs::path GardenTool::DefaultPath() { return DataFolder::path() / "pic"; }

void GardenTool::SavePictoStreamingAssets(const Texture& tex, const std::string& name) {
  // Nothing is caught here, unlike in WritePhoto, so an exception from a failed write reaches the
  // caller.
  Files::WriteAtomically(DefaultPath() / (name + ".png"), AsPng(tex));
}

Routine GardenTool::SavePhotoForFile(TexturePtr tex, std::string name) {
  co_await NextFrame();
  SavePictoStreamingAssets(*tex, name);
}

std::string GardenTool::GetLevelSaveSprite(int index) {
  // For index 4 this looks for Story_4.png, so the picture must have been saved under the name
  // Story_4.
  return PathIfFile(DefaultPath() / fmt::format("Story_{}.png", index));
}

}  // namespace glamlet
