// Where the read-only files that ship with the game lie: beside the executable, whatever the
// working directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glamlet {

class ShippedFiles {
 public:
  // Inside the folder.
  static constexpr char kBuiltInBundle[] = "AssetBundle/BuiltIn";

  static std::filesystem::path Folder();
  // Points the game at other content. What is already open stays open.
  static void SetFolder(std::filesystem::path folder);

  // Why the first file that could not be read was of no use. Any thread may call these two.
  static std::optional<std::string> damage();
  static void NoteDamage(const std::string& reason);
};

}  // namespace glamlet
