// Where the read-only files that ship with the game lie: beside the executable, whatever the
// working directory.
#pragma once

#include <filesystem>

namespace glamlet {

class ShippedFiles {
 public:
  // Inside the folder.
  static constexpr char kBuiltInBundle[] = "AssetBundle/BuiltIn";

  static std::filesystem::path Folder();
  // Points the game at other content. What is already open stays open.
  static void SetFolder(std::filesystem::path folder);
};

}  // namespace glamlet
