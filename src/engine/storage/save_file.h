// Values by key, held in memory and written to one checksummed file on demand.
//
// Beside "NAME" lies "NAME.bak", the copy that the last write replaced, which is used when NAME is
// missing or damaged. A damaged file is kept as "NAME.damaged-N".
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/saved_value.h"

namespace glamlet {

class SaveFile {
 public:
  static constexpr std::string_view kExtension = ".save";

  // What opening found.
  enum class Condition {
    kSound,      // The file is good, or there has never been one.
    kRestored,   // It was missing or damaged, and the values are the previous copy's.
    kLost,       // No good copy is left, and there are no values.
    kUnreadable  // It may well be good, so Write refuses to replace it.
  };

  // Reads the file. Trouble is logged and shows in condition(); it is never thrown.
  explicit SaveFile(std::filesystem::path path);
  ~SaveFile();

  // The values that opening would find, without touching or logging anything.
  static Json Peek(const std::filesystem::path& path);
  static bool Exists(const std::filesystem::path& path);
  // Removes the file together with its previous copy.
  static void Delete(const std::filesystem::path& path);

  Condition condition() const { return condition_; }
  // The JSON object of all values, in the order in which their keys were first set.
  Json& values() { return *values_; }

  // `fallback` when the key is absent, and also, with an error in the log, when its value is not a
  // T.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Json* json = Find(key);
    if (!json) return fallback;
    try {
      return SavedValue::As<T>(*json);
    } catch (const Error& error) {
      LogMisfit(key, error);
      return fallback;
    }
  }
  template <class T>
  void Set(std::string_view key, const T& value) {
    SavedValue::Write(value, Slot(key));
  }
  void Remove(std::string_view key);

  // Writes all values to disk, or logs why it could not. However it ends, even with the process
  // killed, the next opening finds either all the old values or all the new.
  [[nodiscard]] bool Write() const;
  // The same on another thread, as the values stand now, so that a slow disk holds up no frame.
  // `done` is told on the main thread whether it was written. Writes of every file land in the
  // order asked for, and Write waits for those still under way.
  void WriteInBackground(std::function<void(bool written)> done) const;

 private:
  const Json* Find(std::string_view key) const;
  Json& Slot(std::string_view key);
  void LogMisfit(std::string_view key, const Error& error) const;

  std::filesystem::path path_;
  std::unique_ptr<Json> values_;
  Condition condition_ = Condition::kSound;
};

}  // namespace glamlet
