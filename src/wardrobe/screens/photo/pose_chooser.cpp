/*
 * Builds a cell for each pose and keeps a single choice among them, in actionID. A tap runs
 * Choose, which has her strike the pose and then lets Mark pass the new id to the cells.
 */
#include "wardrobe/screens/photo/pose_chooser.h"

#include "engine/ui/scroll_view.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

void Strike(int move, bool loop) {
  DressData::Instance().GetSpine().SetAnimationForLive(move, /*isStatic=*/false, loop);
}

}  // namespace

void PoseChooser::Init(const ScrollView& list, Poses poses) {
  for (int move = poses.first; move <= poses.last; ++move) {
    actionArr.emplace_back(*list.content()->Find("action" + std::to_string(move)), move,
                           [this, move, poses] { Choose(move, poses.loop); });
  }
}

void PoseChooser::Relax() { Strike(kMoveIdle, /*loop=*/true); }

void PoseChooser::Choose(int move, bool loop) {
  // A second tap on the chosen pose doesn't start it again; after Clear it would.
  if (move == actionID) return;
  Strike(move, loop);
  Mark(move);
}

void PoseChooser::Mark(int move) {
  actionID = move;
  for (CutActionItem& cell : actionArr) cell.Mark(move);
}

}  // namespace glamlet
