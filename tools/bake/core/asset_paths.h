// The asset paths that the short names in content files stand for.
#pragma once

#include <string>
#include <string_view>

namespace glamlet {

inline constexpr std::string_view kPictureFolder = "Assets/Glamstage/DynamicAssets/Ui/";

// `name` is the picture's place below content/art, without an extension.
inline std::string PicturePath(std::string_view name, bool opaque = false) {
  return std::string(kPictureFolder).append(name).append(opaque ? ".jpg" : ".png");
}

inline std::string SoundPath(std::string_view name) {
  return std::string("Assets/Glamstage/Sound/").append(name).append(".mp3");
}

// `id` is a body's or a garment's number.
inline std::string SkeletonPath(std::string_view id) {
  return std::string("Assets/Glamstage/DynamicAssets/spine/")
      .append(id)
      .append("/magic_SkeletonData.asset");
}

}  // namespace glamlet
