// The list of poses on a photo screen. She strikes the one that is tapped.
#pragma once

#include <deque>

#include "wardrobe/screens/photo/cut_action_item.h"

namespace glamlet {

class ScrollView;

class PoseChooser {
 public:
  static constexpr int kNoPose = -1;

  // A run of "MoveAnime" ids, each with a cell named after it.
  struct Poses {
    int first;
    int last;
    bool loop;
  };

  void Init(const ScrollView& list, Poses poses);

  int chosen() const { return actionID; }
  // Clears the choice, but leaves her as she stands.
  void Clear() { Mark(kNoPose); }
  // Lets her stand at ease again.
  static void Relax();

 private:
  void Choose(int move, bool loop);
  void Mark(int move);

  std::deque<CutActionItem> actionArr;
  int actionID = kNoPose;
};

}  // namespace glamlet
