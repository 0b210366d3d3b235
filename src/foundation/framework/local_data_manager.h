// The save store: all of the player's progress, by key, in one file that is held in memory and
// written when the game loses focus. Most code reaches it through EaseUse. Main thread only.
#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/storage/save_file.h"
#include "foundation/framework/single_ton.h"

namespace glamlet::Lumo {

// Base of a record that is written to a binary file of its own.
struct LocalData {
  int SaveNameID = 0;
};

struct SaveSettings {
  std::filesystem::path folder;  // What the paths of save files count from.
};

class LocalDataManager : public LumoSDK::SingleTon<LocalDataManager> {
 public:
  static constexpr char globleDataPath[] = "GlobleData/GlobleData";

  // Opens the global file, and any others given. The data folder must be open.
  void init(const std::vector<std::string>& paths = {});
  bool isInit() const { return globleData != nullptr; }
  // Whether the player should be told that the save was not as it had been left.
  SaveFile::Condition condition() const { return Global().condition(); }

  // These three throw before init. saved_value.h lists the types that can be saved; a value that
  // is not of the type asked for gives the default.
  template <class T>
  T ReadGlobleData(std::string_view key, T defaultV) const {
    return Global().Get(key, std::move(defaultV));
  }
  template <class T>
  void SaveGlobleData(std::string_view key, const T& v) {
    Global().Set(key, v);
  }
  bool DelGlobleKey(std::string_view key);

  // Does nothing before init. Like all that write to disk here, it answers false when the write
  // failed, and the log says why.
  bool SyncGlobleData();
  // The same on another thread; `done` is told on the main thread whether it was written.
  void SyncGlobleDataInBackground(std::function<void(bool written)> done);

  // Other save files, each held in memory from its first use.
  bool FileExists(const std::string& path) const;
  void DelData(const std::string& path);
  bool DelKey(std::string_view key, const std::string& filePath);
  bool syncDataToFile(const std::string& path);
  // The key is the value's text, or its type's name if it has none.
  template <class T>
  void SaveData(const T& data, const std::string& pathName) {
    if constexpr (fmt::is_formattable<T>::value) {
      Cached(pathName).Set(fmt::format("{}", data), data);
    } else {
      Cached(pathName).Set(TypeName(typeid(T)), data);
    }
  }
  template <std::derived_from<LocalData> Record>
  static bool SaveData111(const Record& data, const std::string& pathName) {
    return WriteBinary(pathName, data.SaveNameID,
                       [&](Json& json) { SavedValue::Write(data, json); });
  }

  // Adds the save files' extension to a path that has none.
  static std::string fomatUrl(const std::string& url);
  static SaveSettings getSetting();
  // Where the save file of that path lies on disk.
  static std::filesystem::path FileOf(const std::string& path);
  static std::filesystem::path GlobalFile() { return FileOf(globleDataPath); }

 private:
  static bool WriteBinary(const std::string& pathName, int id,
                          const std::function<void(Json&)>& describe);

  SaveFile& Global() const;
  SaveFile& Cached(const std::string& path);

  std::map<std::filesystem::path, SaveFile> cache_;
  SaveFile* globleData = nullptr;  // One of those in the cache.
};

}  // namespace glamlet::Lumo
