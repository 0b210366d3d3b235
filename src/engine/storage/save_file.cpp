#include "engine/storage/save_file.h"

#include <future>

#include <nlohmann/json.hpp>

#include "engine/assets/byte_stream.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/storage/files.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

// One file on disk: the save or its previous copy.
struct Copy {
  enum class State { kMissing, kGood, kDamaged, kUnreadable };

  fs::path path;
  State state = State::kMissing;
  Json values = Json::object();
  std::string read_error;
};

fs::path BackupOf(const fs::path& path) { return path.string() + ".bak"; }

// The file is this line, followed by the values as JSON.
std::string HeaderFor(std::string_view body) {
  return fmt::format("save 1 crc32 {:08x}\n", Crc32(body));
}

std::string Encode(const Json& values) {
  // A stray byte in a player's name must not keep everything else from being saved.
  const std::string body = values.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
  return HeaderFor(body) + body;
}

// Something other than an object when the bytes are damaged.
Json Decode(std::string_view bytes) {
  const size_t body_start = bytes.find('\n') + 1;
  const std::string_view body = bytes.substr(body_start);
  if (bytes.substr(0, body_start) != HeaderFor(body)) return nullptr;
  return Json::parse(body, nullptr, /*allow_exceptions=*/false);
}

Copy Inspect(const fs::path& path) {
  try {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return {path, Copy::State::kMissing};
    Json values = Decode(*bytes);
    if (!values.is_object()) return {path, Copy::State::kDamaged};
    return {path, Copy::State::kGood, std::move(values)};
  } catch (const Error& error) {
    return {.path = path, .state = Copy::State::kUnreadable, .read_error = error.what()};
  }
}

void SetAsideIfDamaged(const Copy& copy) {
  if (copy.state != Copy::State::kDamaged) return;
  fs::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", copy.path.string(), ++number);
  } while (fs::exists(aside));
  Files::Rename(copy.path, aside);
  Log::Error("{} is damaged and has been set aside as {}", copy.path.string(), aside.string());
}

// Clears the way for a new file. What lies there is checked again, because it may have been
// damaged since it was opened and must then not take the place of a good previous copy.
void KeepAsBackup(const fs::path& path) {
  const Copy current = Inspect(path);
  if (current.state == Copy::State::kUnreadable) throw Error("{}", current.read_error);
  SetAsideIfDamaged(current);
  if (current.state != Copy::State::kGood) return;
  SetAsideIfDamaged(Inspect(BackupOf(path)));
  Files::Rename(path, BackupOf(path));
}

// Finished once the last write asked for has ended. Main thread only.
std::shared_future<void>& LastWrite() {
  static std::shared_future<void> last;
  return last;
}

void WaitForWrites() {
  if (LastWrite().valid()) LastWrite().wait();
}

bool WriteEncoded(const fs::path& path, const std::string& bytes, SaveFile::Condition condition) {
  try {
    if (condition == SaveFile::Condition::kUnreadable) {
      throw Error("It could not be read at the start");
    }
    Files::WriteAtomically(path, bytes, [&] { KeepAsBackup(path); });
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} was not saved. {}", path.string(), error.what());
    return false;
  }
}

// For a save that is not good itself. Tells the log what that means for the player.
SaveFile::Condition Diagnose(const Copy& current, const Copy& backup) {
  for (const Copy* copy : {&current, &backup}) {
    if (copy->state != Copy::State::kUnreadable) continue;
    Log::Error("{}. It is left as it is, and nothing will be saved over it", copy->read_error);
    return SaveFile::Condition::kUnreadable;
  }
  if (backup.state == Copy::State::kGood) {
    Log::Error("{} is missing or damaged: using its last good copy", current.path.string());
    return SaveFile::Condition::kRestored;
  }
  if (current.state == Copy::State::kDamaged || backup.state == Copy::State::kDamaged) {
    Log::Error("No good copy of {} is left: starting afresh", current.path.string());
    return SaveFile::Condition::kLost;
  }
  return SaveFile::Condition::kSound;
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {
  const Copy current = Inspect(path_);
  if (current.state == Copy::State::kGood) {
    values_ = std::make_unique<Json>(current.values);
    return;
  }
  const Copy backup = Inspect(BackupOf(path_));
  values_ = std::make_unique<Json>(backup.values);
  condition_ = Diagnose(current, backup);
  try {
    SetAsideIfDamaged(current);
    SetAsideIfDamaged(backup);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());  // Write tries again before it replaces anything.
  }
}

SaveFile::~SaveFile() = default;

Json SaveFile::Peek(const fs::path& path) {
  const Copy current = Inspect(path);
  return current.state == Copy::State::kGood ? current.values : Inspect(BackupOf(path)).values;
}

bool SaveFile::Exists(const fs::path& path) {
  return fs::exists(path) || fs::exists(BackupOf(path));
}

void SaveFile::Delete(const fs::path& path) {
  fs::remove(BackupOf(path));
  fs::remove(path);
}

void SaveFile::Remove(std::string_view key) { values_->erase(std::string(key)); }

bool SaveFile::Write() const {
  WaitForWrites();
  return WriteEncoded(path_, Encode(*values_), condition_);
}

void SaveFile::WriteInBackground(std::function<void(bool written)> done) const {
  auto finished = std::make_shared<std::promise<void>>();
  std::shared_future<void> before = std::exchange(LastWrite(), finished->get_future().share());
  Background::Run([before = std::move(before), finished, path = path_, bytes = Encode(*values_),
                   condition = condition_, done = std::move(done)] {
    if (before.valid()) before.wait();
    const bool written = WriteEncoded(path, bytes, condition);
    finished->set_value();
    if (done) MainThread::Post([done, written] { done(written); });
  });
}

const Json* SaveFile::Find(std::string_view key) const {
  const auto found = values_->find(key);
  return found == values_->end() ? nullptr : &*found;
}

Json& SaveFile::Slot(std::string_view key) { return (*values_)[std::string(key)]; }

void SaveFile::LogMisfit(std::string_view key, const Error& error) const {
  Log::Error("Ignoring \"{}\" in {}: {}", key, path_.string(), error.what());
}

}  // namespace glamlet
