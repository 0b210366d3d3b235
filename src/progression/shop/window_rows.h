// How many rows the boutique and the road to fame are laid out for. The content build refuses
// tables with more.
#pragma once

namespace glamlet {

inline constexpr int kShopRows = 8;
inline constexpr int kRoadStages = 10;

}  // namespace glamlet
