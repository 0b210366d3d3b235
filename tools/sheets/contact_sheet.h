// A grid of labelled figures, drawn by the game's own character view and renderer.
#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/look.h"

namespace glamlet {

struct SheetFigure {
  std::string label;
  Look look;
  int move = kMoveIdle;
  float progress = 0;  // How far into the move, from 0 to 1.
};

struct ContactSheet {
  // The parts of her that a cell can show, in her own units.
  static constexpr Rect kWholeFigure{{-520, -60}, {520, 1780}};
  static constexpr Rect kHeadAndShoulders{{-340, 900}, {340, 1780}};

  // Resizes the screen to the sheet. The game must have started.
  Bitmap Render() const;

  std::string name;
  Rect framing = kWholeFigure;
  int columns = 9;
  int cell_width = 280;  // In pixels.
  std::vector<SheetFigure> figures;
};

}  // namespace glamlet
