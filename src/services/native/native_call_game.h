// The scene component that the Android side calls into.
#pragma once

#include "engine/scene/component.h"

namespace glamlet {

class NativeCallGame : public Component {
 public:
  // Adverts may start now.
  void InitAdsMethod();

 private:
  void OnCreate() override;
};

}  // namespace glamlet
