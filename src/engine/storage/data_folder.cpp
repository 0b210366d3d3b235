/*
 * Keeps the one data folder of the process and a lock on it that turns away a second copy of the
 * game. OpenForUser or Open has to come first, because the other calls go through Opened, which
 * throws until then. The lock lasts as long as its descriptor, which stays open until another
 * folder is opened or the process ends.
 */
#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

struct OpenFolder {
  fs::path path;
  fs::path shared_root;
  int lock;
};

std::optional<OpenFolder> open_folder;

const OpenFolder& Opened() {
  if (!open_folder) throw Error("The data folder has not been opened");
  return *open_folder;
}

// A relative path in such a variable counts as no path.
std::optional<fs::path> PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

fs::path Home() {
  if (const auto home = PathFromEnvironment("HOME")) return *home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw Error("Cannot find a home folder for the saved game: HOME is not set");
}

// Locks the folder itself, which works when it is read-only and leaves nothing behind in a crash.
int Lock(const fs::path& folder) {
  // O_CLOEXEC keeps the descriptor from programs that the game starts, which could otherwise hold
  // the lock after the game has ended.
  const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) throw Error("Cannot open {}: {}", folder.string(), std::strerror(errno));
  if (flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno == EWOULDBLOCK) {
    close(lock);
    throw Error("The game is already running: another copy is using {}", folder.string());
  }
  Log::Warning("Cannot lock {}: {}", folder.string(), std::strerror(errno));
  return lock;
}

void OpenAt(const fs::path& folder, const fs::path& shared_root) {
  // The old lock goes first, because a second descriptor for the same folder would clash with it
  // even within one process. If a step below throws, no folder counts as open.
  if (open_folder) close(std::exchange(open_folder, std::nullopt)->lock);
  Files::MakeFolders(folder);
  open_folder = {folder, shared_root, Lock(folder)};
  // Has to follow the assignment, since writable() asks for the open folder's path.
  if (!DataFolder::writable()) {
    Log::Error("The folder {} is read-only: progress cannot be saved", folder.string());
  }
}

}  // namespace

void DataFolder::OpenForUser(const std::string& app_name) {
  const fs::path home = Home();
  OpenAt(PathFromEnvironment("XDG_DATA_HOME").value_or(home / ".local/share") / app_name, home);
}

void DataFolder::Open(const fs::path& folder) {
  // Made absolute so that a later change of the working directory cannot move it.
  OpenAt(fs::absolute(folder), fs::absolute(folder));
}

const fs::path& DataFolder::path() { return Opened().path; }

const fs::path& DataFolder::shared_root() { return Opened().shared_root; }

bool DataFolder::writable() { return access(path().c_str(), W_OK) == 0; }

}  // namespace glamlet
