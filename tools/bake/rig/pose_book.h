// Turns the keys of an animation, which name poses and set bones and slots, into whole poses.
#pragma once

#include <string>

#include "bake/rig/rig.h"

namespace glamlet {

class PoseBook {
 public:
  // `poses` maps names to what they change; it may be null. Both must outlive the book.
  PoseBook(const Rig& rig, const Yaml* poses) : rig_(rig), poses_(poses) {}

  // `change` is a pose's name, a map of bones and slots, or a list of those. Throws ContentError.
  void Apply(const Yaml& change, Pose& pose) const { Apply(change, {}, pose); }

 private:
  struct Nesting {
    bool mirrored = false;
    int depth = 0;
  };

  void Apply(const Yaml& change, Nesting nesting, Pose& pose) const;
  void ApplyNamed(const Yaml& name, Nesting nesting, Pose& pose) const;
  void ApplyEntry(const Yaml& entry, bool mirrored, Pose& pose) const;
  void SetBone(const std::string& name, const Yaml& setting, bool mirrored, Pose& pose) const;
  std::vector<std::string> Expand(const std::string& pattern, bool mirrored) const;

  const Rig& rig_;
  const Yaml* poses_;
};

}  // namespace glamlet
