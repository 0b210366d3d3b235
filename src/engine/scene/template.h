// A tree of objects and components kept outside the scene, from which instances are copied.
// docs/templates.md describes what its description may hold.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/asset_links.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/scene/object.h"

namespace glamlet {

// A mistake in a template's description.
class TemplateError : public Error {
 public:
  TemplateError(const Json& node, const std::string& path, std::string_view reason)
      : Error("{}: {}", path, reason), node_(&node) {}

  // The node of the description that holds the mistake.
  const Json& node() const { return *node_; }

 private:
  const Json* node_;
};

class Template : public Asset {
 public:
  // What a template's asset path ends with.
  static constexpr std::string_view kExtension = ".template";

  // `description` has its styles and includes already resolved. Throws TemplateError.
  Template(const Json& description, AssetLinks& links);

  Ref<Object> Instantiate(Object& parent) const { return parent.AddCopyOf(model_); }

 private:
  Object model_{""};
};

using TemplatePtr = std::shared_ptr<Template>;

}  // namespace glamlet
