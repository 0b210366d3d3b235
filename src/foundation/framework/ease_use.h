// The front door to the saved values, and shortcuts to two kinds of asset.
//
//   Diamond = EaseUse::GetGlobleData("Diamond", 0);
//   EaseUse::SetGlobleData("Diamond", Diamond);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "foundation/framework/local_data_manager.h"

namespace glamlet {

struct Material;
class Template;

class EaseUse {
 public:
  // Until the store has been opened, reads give their default and writes are dropped.
  template <class T>
  static T GetGlobleData(std::string_view key, T fallback) {
    return Store().isInit() ? Store().ReadGlobleData(key, std::move(fallback)) : fallback;
  }
  static std::string GetGlobleData(std::string_view key, const char* fallback) {
    return GetGlobleData(key, std::string(fallback));
  }
  template <class T>
  static void SetGlobleData(std::string_view key, const T& value) {
    if (Store().isInit()) Store().SaveGlobleData(key, value);
  }

  // The material in `folder`, which ends in "/". Null, with no fault, when it has none.
  static std::shared_ptr<Material> LoadMat(const std::string& folder);
  // A missing template is a fault and gives null.
  static std::shared_ptr<Template> LoadPrefab(const std::string& name);
  // The world point under the pointer.
  static Vec2 GetCamPos();

 private:
  static Lumo::LocalDataManager& Store() { return Lumo::LocalDataManager::Instance(); }
};

}  // namespace glamlet
