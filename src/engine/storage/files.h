// Whole files, read and written with every error checked. An error names the file and the cause.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/owner.h"

namespace glamlet {

class Files {
 public:
  // Nothing when there is no such file. Throws when there is one that cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file);

  // Makes the folders that lead to `file` and puts `bytes` there. Whether it returns, throws or is
  // cut off, `file` never holds a part of them. `before_replacing` runs once they are safely on
  // the disk under another name.
  static void WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                              const Action& before_replacing = {});

  static void MakeFolders(const std::filesystem::path& folder);
  static void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace glamlet
