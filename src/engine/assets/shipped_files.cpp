#include "engine/assets/shipped_files.h"

namespace glamlet {
namespace {

std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

}  // namespace

std::filesystem::path ShippedFiles::Folder() { return ChosenFolder(); }

void ShippedFiles::SetFolder(std::filesystem::path folder) { ChosenFolder() = std::move(folder); }

}  // namespace glamlet
