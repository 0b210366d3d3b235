// Putting on a suit from the shop or the road.
#pragma once

namespace glamlet {

// Dresses the player's character behind a puff of cloud, and leads to the dressing room unless she
// is there already.
void WearSuit(int suit);

}  // namespace glamlet
