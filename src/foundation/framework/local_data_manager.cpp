/*
 * Holds each opened save file in a cache keyed by its full path on disk, and gives reads and
 * writes of values access to it. The global file is one of these, reached through a pointer that
 * init sets and without which Global() throws. Changes are made to the file in memory, and the
 * sync functions ask it to write them out.
 */
#include "foundation/framework/local_data_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace glamlet::Lumo {
namespace {

// Stands in every global file that the store has opened.
constexpr std::string_view kMarkerKey = "globleDataId";
constexpr int kMarker = 111;

}  // namespace

void LocalDataManager::init(const std::vector<std::string>& paths) {
  // The pointer stays good while other files are opened, because std::map never moves its
  // elements. It must be set before the read below, which goes through Global().
  globleData = &Cached(globleDataPath);
  // A file without the marker reads as 0, not 111, so it is marked and written at once. A marked
  // file is not written here.
  if (ReadGlobleData(kMarkerKey, 0) != kMarker) {
    SaveGlobleData(kMarkerKey, kMarker);
    SyncGlobleData();
  }
  for (const std::string& path : paths) Cached(path);
}

bool LocalDataManager::DelGlobleKey(std::string_view key) {
  Global().Remove(key);
  return SyncGlobleData();
}

bool LocalDataManager::SyncGlobleData() { return !isInit() || globleData->Write(); }

void LocalDataManager::SyncGlobleDataInBackground(std::function<void(bool written)> done) {
  if (!isInit()) return done(true);
  globleData->WriteInBackground(std::move(done));
}

bool LocalDataManager::FileExists(const std::string& path) const {
  // A file that is open in memory counts as existing even if it has not been written yet.
  return cache_.contains(FileOf(path)) || SaveFile::Exists(FileOf(path));
}

// For the global file only the copy on disk goes. Erasing its cache entry would leave globleData
// dangling.
void LocalDataManager::DelData(const std::string& path) {
  const std::filesystem::path file = FileOf(path);
  // The global file's values stay in memory for as long as the game runs.
  if (!isInit() || file != GlobalFile()) cache_.erase(file);
  SaveFile::Delete(file);
}

bool LocalDataManager::DelKey(std::string_view key, const std::string& filePath) {
  Cached(filePath).Remove(key);
  return syncDataToFile(filePath);
}

bool LocalDataManager::syncDataToFile(const std::string& path) { return Cached(path).Write(); }

std::string LocalDataManager::fomatUrl(const std::string& url) {
  // Only the first dot is looked at: "save" and ".save" get the extension, "save.dat" stays as it
  // is.
  const size_t dot = url.find('.');
  if (dot != 0 && dot != std::string::npos) return url;
  return url + std::string(SaveFile::kExtension);
}

SaveSettings LocalDataManager::getSetting() { return {DataFolder::path()}; }

std::filesystem::path LocalDataManager::FileOf(const std::string& path) {
  return getSetting().folder / fomatUrl(path);
}

bool LocalDataManager::WriteBinary(const std::string& pathName, int id,
                                   const std::function<void(Json&)>& describe) {
  // An exception from `describe`, the encoding or the write ends as a log line and false. The id
  // follows the name directly, so "rec" with 7 goes to "rec7.data".
  try {
    Json record;
    describe(record);
    std::string bytes;
    Json::to_cbor(record, bytes);
    Files::WriteAtomically(
        fmt::format("{0}/{1}{2}.data", DataFolder::path().string(), pathName, id), bytes);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Write:{}", error.what());
    return false;
  }
}

SaveFile& LocalDataManager::Global() const {
  if (!isInit()) throw Error("The save store has not been opened");
  return *globleData;
}

SaveFile& LocalDataManager::Cached(const std::string& path) {
  const std::filesystem::path file = FileOf(path);
  // The file is constructed only if its path is new. Later calls get the same object, with changes
  // that are not yet on disk.
  return cache_.try_emplace(file, file).first->second;
}

}  // namespace glamlet::Lumo
