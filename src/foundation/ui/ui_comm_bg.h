// The picture that lies under every screen. It is shown at start-up and never hidden.
#pragma once

#include <optional>
#include <string>

#include "engine/render/gpu_textures.h"
#include "foundation/ui/panel.h"

namespace glamlet {

class Image;

class UiCommBg : public Panel<UiCommBg, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiCommBg;

  void Init(Object& obj) override;
  void SetShow() { Show(); }

  // Her studio.
  void SetDefault();
  // One of the numbered places, as the tables name them.
  void SetPlace(int number);
  // `str` is a picture's path without its extension.
  void SetItem(const std::string& str);

 private:
  Ref<Image> imagebg;
  // Her studio stays on the GPU, since every mode comes back to it: sending it again made the first
  // frame of the way back one of the longest.
  std::optional<KeptOnGpu> studio_;
};

}  // namespace glamlet
