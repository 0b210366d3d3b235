/*
 * Reads and writes whole files with POSIX calls, turning their errors into exceptions through
 * Fail. WriteAtomically fills and syncs a second file beside the target, renames it into place and
 * then syncs the folder. That order means that the target's name never leads to half-written
 * bytes.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

// The user's umask narrows both.
constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;
constexpr size_t kReadChunkBytes = 16 * 1024;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path) {
  // Read before anything else here can change errno. For the same reason Fail must directly follow
  // the call that failed.
  const std::string cause = std::generic_category().message(errno);
  throw Error("Cannot {} {}: {}", verb, path.string(), cause);
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (is_open()) Close();
  }

  bool is_open() const { return number_ >= 0; }
  int number() const { return number_; }
  // Some file systems report a failed write only here.
  bool Close() { return close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

void WriteAndSync(const fs::path& path, std::string_view bytes) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.is_open()) Fail("create", path);
  while (!bytes.empty()) {
    // One write may take only a part: of 10 bytes it may take 4, and the next round offers the
    // other 6. The macro repeats a call that a signal interrupted.
    const ssize_t written = TEMP_FAILURE_RETRY(write(file.number(), bytes.data(), bytes.size()));
    if (written < 0) Fail("write", path);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (fsync(file.number()) != 0 || !file.Close()) Fail("write", path);
}

// A new name survives a power cut only once its folder is on the disk too.
void SyncFolder(const fs::path& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  if (!folder.is_open()) Fail("open", path);
  // EINVAL: this file system has no such thing as syncing a folder.
  if (fsync(folder.number()) != 0 && errno != EINVAL) Fail("sync", path);
}

// Without absolute, a bare file name would have an empty parent instead of the working directory.
fs::path FolderOf(const fs::path& path) { return fs::absolute(path).parent_path(); }

}  // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
  const Descriptor source(file, O_RDONLY);
  if (!source.is_open() && errno == ENOENT) return std::nullopt;
  if (!source.is_open()) Fail("read", file);

  std::string bytes;
  std::array<char, kReadChunkBytes> chunk;
  while (true) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(source.number(), chunk.data(), chunk.size()));
    if (count < 0) Fail("read", file);
    // An empty file ends here at once and gives an empty string, unlike a missing one.
    if (count == 0) return bytes;
    bytes.append(chunk.data(), static_cast<size_t>(count));
  }
}

void Files::WriteAtomically(const fs::path& file, std::string_view bytes,
                            const Action& before_replacing) {
  MakeFolders(FolderOf(file));
  // It lies in the same folder because a rename replaces the target in one step only within one
  // file system.
  const fs::path unfinished = file.string() + ".tmp";
  try {
    WriteAndSync(unfinished, bytes);
    if (before_replacing) before_replacing();
    Rename(unfinished, file);
  } catch (...) {
    unlink(unfinished.c_str());
    throw;
  }
  // The new file is already in place here, so a throw means only that its name may not outlast a
  // power cut.
  SyncFolder(FolderOf(file));
}

void Files::MakeFolders(const fs::path& folder) {
  std::error_code ignored;
  if (fs::is_directory(folder, ignored)) return;
  // Goes up until it meets a folder that exists, then makes the missing ones from the top down.
  MakeFolders(FolderOf(folder));
  // EEXIST is accepted because another process may have made the folder since the check above.
  if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) Fail("make the folder", folder);
  SyncFolder(FolderOf(folder));
}

void Files::Rename(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

}  // namespace glamlet
