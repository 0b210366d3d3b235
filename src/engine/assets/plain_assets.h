// The two assets that the engine hands over without looking inside: raw bytes and JSON data.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/json.h"

namespace glamlet {

struct BytesAsset : Asset {
  explicit BytesAsset(std::string content) : bytes(std::move(content)) {}

  const std::string bytes;
};

class DataAsset : public Asset {
 public:
  explicit DataAsset(Json json);

  const Json& json() const { return *json_; }

 private:
  std::shared_ptr<const Json> json_;
};

}  // namespace glamlet
