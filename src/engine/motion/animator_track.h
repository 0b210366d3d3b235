// One track of an animator's state: the keys of one property, for the objects that a path names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace glamlet {

class AssetLinks;
struct AnimatedProperty;

class AnimatorTrack {
 public:
  // `name` is "path:property". Throws when it or the keys are wrong.
  AnimatorTrack(std::string_view name, const Json& json, AssetLinks& links);

  // The objects that the path names now, in sibling order, each made ready for the property.
  // Throws when one cannot have that property.
  std::vector<Ref<Object>> Targets(Object& root) const;
  // How much later each target plays than the one before it.
  float stagger() const { return stagger_; }
  float last_key_time() const { return keys_.back().time; }
  bool sets_active() const;

  // Before the first key and after the last, their values hold.
  void Pose(Object& target, double time) const;

 private:
  struct Key {
    float time = 0;
    glm::vec4 value{0};  // A property uses as many of the numbers as it needs.
    Ease ease = Ease::kLinear;
  };

  void ReadKeys(const Json& json);
  glm::vec4 ValueAt(double time) const;

  std::string path_;
  const AnimatedProperty* property_;
  float stagger_ = 0;
  std::vector<Key> keys_;
};

}  // namespace glamlet
