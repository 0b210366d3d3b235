// The game's way to its assets, by path. A template's path is given without its extension. What
// has been loaded once stays in memory. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/template.h"

namespace glamlet {

class Loader {
 public:
  static constexpr char Platform[] = "Android";

  // An asset that is missing, or of another type, is a fault and gives null. A bundle that cannot
  // be read throws an error that names its file.
  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& assetName) {
    std::shared_ptr<T> asset = TryLoadAsset<T>(assetName);
    if (!asset) ReportMissing(assetName, typeid(T));
    return asset;
  }
  // The same with no fault, for an asset that need not exist.
  template <class T>
  static std::shared_ptr<T> TryLoadAsset(const std::string& assetName) {
    return std::dynamic_pointer_cast<T>(LoadFor(assetName, typeid(T)));
  }
  // An empty handle when the template is missing.
  static Ref<Object> Instantiate(const std::string& assetName, Object& parent);
  // Loads an asset in the background, and hands it to `action` if `owner` still lives by then; at
  // once when it was loaded before. Does nothing, and says false, for a path that no bundle lists.
  template <class T>
  static bool LoadAwaiterAsset(const std::string& assetName, const Owner* owner,
                               std::function<void(std::shared_ptr<T>)> action) {
    return LoadInBackground(assetName, typeid(T), owner,
                            [action = std::move(action)](std::shared_ptr<Asset> asset) {
                              action(std::dynamic_pointer_cast<T>(std::move(asset)));
                            });
  }

  // In editor mode no bundle is read and every asset is null. Choose it before the first load.
  static void SetEditorMode(bool editor) { editor_mode_ = editor; }
  // Reads the manifests. The first load does so by itself, and no later one tries again.
  static void OnInit();
  static std::string GetFileUrl(const std::string& assetUrl);

 private:
  static std::shared_ptr<Asset> LoadFor(std::string path, const std::type_info& type);
  static bool LoadInBackground(const std::string& path, const std::type_info& type,
                               const Owner* owner,
                               std::function<void(std::shared_ptr<Asset>)> action);
  static bool CanLoad(const std::string& path);
  static void ReportMissing(const std::string& path, const std::type_info& type);

  static inline bool editor_mode_ = false;
  static inline bool initChannel = false;
};

}  // namespace glamlet
