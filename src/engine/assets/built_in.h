// The built-in resources: tables, texts, fonts and settings, which are loaded by a short name and
// need no other bundle.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/asset.h"

namespace glamlet {

class BuiltIn {
 public:
  // Null when there is no such resource of that type. Throws when the bundle cannot be read.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(LoadAs(name, typeid(T)));
  }
  // The same, but a missing resource throws.
  template <class T>
  static std::shared_ptr<T> Require(const std::string& name) {
    std::shared_ptr<T> asset = Load<T>(name);
    if (!asset) ThrowMissing(name);
    return asset;
  }

 private:
  static std::shared_ptr<Asset> LoadAs(const std::string& name, const std::type_info& type);
  [[noreturn]] static void ThrowMissing(const std::string& name);
};

}  // namespace glamlet
