/*
 * Reads, writes and lists the files of the build, and throws where a file cannot be read or
 * written.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "engine/core/error.h"
#include "engine/storage/files.h"

namespace glamlet {

namespace fs = std::filesystem;

std::string ReadSource(const fs::path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) throw Error("there is no file {}", file.string());
  return std::move(*bytes);
}

// Unlike a save, this needs no syncing, and several writers may be at the same file at once.
void WriteWhole(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The thread's id keeps the unfinished files of simultaneous writers apart.
  const fs::path unfinished = fmt::format("{}.{}.tmp", file.string(), gettid());
  std::ofstream stream(unfinished, std::ios::binary);
  stream << bytes;
  stream.close();
  // Closing writes out what is still buffered, so a full disk may show only now.
  if (!stream) {
    fs::remove(unfinished);
    throw Error("cannot write {}", file.string());
  }
  // The unfinished file lies in the same folder, so the rename replaces the old one in a single
  // step and readers never see half a file.
  fs::rename(unfinished, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const bool wanted = extension.empty() || entry.path().extension() == extension;
    // Hidden files are editors' own.
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (wanted && !hidden && entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directories are listed in no particular order.
  std::ranges::sort(files);
  return files;
}

}  // namespace glamlet
