// Lets a person say one of the lines that go with a move.
#pragma once

#include "foundation/ui/ui_bubble.h"

namespace glamlet {

// Speaks one of the lines of a "MoveAnime" row. `offsettype` is that of UiBubble.
void SayLineOf(const SpinePeoPleItem& person, int move, Speaker speaker, int offsettype = 0);

// Plays a "MoveAnime" row and rolls its chance of a line, which she speaks unless she was too busy
// to make the move. Answers whether the roll succeeded.
bool PlayMoveWithLine(SpinePeoPleItem& person, int move, Speaker speaker, int offsettype = 0);

}  // namespace glamlet
