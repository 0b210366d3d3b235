// Photos: taking one of her, writing it to the device's pictures, and finding it again.
// The files hold PNG data, although their names end in ".jpg".
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace glamlet {

// What becomes of an earlier photo of the same name.
enum class NameClash { kReplace, kKeepBoth };

class GardenTool {
 public:
  // The part of a screen that a photo shows. It always lies within that screen.
  static PixelRect PhotoArea(PixelSize screen, bool tablet);
  // Photographs her and the background, and nothing else that is on the screen.
  // PhotoArea is the frame, and SavePicture names the file, whatever `uIRect` and `name` are.
  static Routine SaveCanvasPicture(Ref<Object> uIRect, std::string name,
                                   std::function<void(TexturePtr)> call);

  // From the end of this frame it encodes and writes on another thread, which goes on whatever
  // becomes of the routine. `done` runs in a later frame, and is told whether the file is there.
  static Routine SavePicture(TexturePtr texture2D, std::string filename, NameClash clash,
                             std::function<void(bool written)> done);
  static void ScanFile(const std::vector<std::filesystem::path>& path);
  static std::filesystem::path PhotoFolder();

  // The name of today's outfit-of-the-day photo, and its path, which is empty without one.
  static std::string TodaysPhotoName();
  static std::string GetDayDressSprite();
  // Null when the file is missing or is no picture.
  static SpritePtr GetSpriteForPath(const std::string& filePath);

  // Pictures that stay in the game's own folder.
  static std::filesystem::path DefaultPath();
  static void SavePictoStreamingAssets(const Texture& tex, const std::string& name);
  static Routine SavePhotoForFile(TexturePtr tex, std::string name);
  static std::string GetLevelSaveSprite(int index);
};

}  // namespace glamlet
