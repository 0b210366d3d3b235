// How the modes put a person on the screen and change her clothes.
#pragma once

#include <optional>

#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

// Where a figure stands. It places her holder, so her shadow and her wings come along.
struct Footing {
  Vec2 position;
  float scale;
};

// Shows a "People" row in her own look, with her own default move unless another is named. An empty
// `figure` is first built under `holder`, with that person's body.
SpinePeoPleItem& ShowPerson(std::optional<SpinePeoPleItem>& figure, Object& holder, int person,
                            Footing footing, int default_move = SpinePeoPleItem::kNoAnimation);

// Puts the piece on her, with a chime and a swirl of sparkles.
void ChangeInto(SpinePeoPleItem& figure, int item);

}  // namespace glamlet
