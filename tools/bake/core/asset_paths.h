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

// `name` is a body's or an item's id, or the name of a prop.
inline std::string SkeletonFolder(std::string_view name) {
  return std::string("Assets/Glamstage/DynamicAssets/spine/").append(name).append("/");
}

inline std::string SkeletonPath(std::string_view name) {
  return SkeletonFolder(name) + "magic_SkeletonData.asset";
}

inline std::string SoundPath(std::string_view name) {
  return std::string("Assets/Glamstage/Sound/").append(name).append(".mp3");
}

}  // namespace glamlet
