/*
 * Lays dressed and posed figures out on a page as large as the sheet, lets the engine draw one
 * frame and captures the screen. Render sizes the page from the cells, fills one template instance
 * for each figure, and destroys the page once the picture is taken.
 */
#include "sheets/contact_sheet.h"

#include <deque>

#include "engine/assets/built_in.h"
#include "engine/frame_loop.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {
namespace {

constexpr int kLabelHeight = 32;
constexpr float kUntilWingsAreOpen = 10;

// A white page on which one unit is one pixel.
Ref<Object> AddPage(PixelSize size) {
  Screen::SetSize(size);
  const Ref<Object> page = Scene::Root().AddChild("ContactSheet");
  page->SetSize(Vec2(size));
  page->SetScale(1 / Screen::PixelsPerUnit());
  page->Add<Image>();
  return page;
}

void DressAndPose(SpinePeoPleItem& model, const SheetFigure& figure) {
  model.DressBody(figure.look);
  const float seconds = model.SetAnimationForLive(figure.move, true, false);
  model.bodyGraphic->track().Advance(seconds * figure.progress);
  if (model.backgraphic) model.backgraphic->track().Advance(kUntilWingsAreOpen);
}

}  // namespace

Bitmap ContactSheet::Render() const {
  const float scale = cell_width / framing.size().x;
  // The whole figure is 1040 by 1840 units, so a cell 280 pixels wide gets a picture about 495
  // high, plus the label.
  const PixelSize cell_size{cell_width, framing.size().y * scale + kLabelHeight};
  const int count = static_cast<int>(figures.size());
  // Rounds the rows up: 20 figures in 9 columns make 28 / 9, which is 3.
  const PixelSize grid{std::min(count, columns), (count + columns - 1) / columns};
  const Ref<Object> page = AddPage(cell_size * grid);

  const auto cell_template = BuiltIn::Require<Template>("ContactSheetCell");
  // The models must last until the capture, and a deque does not move them as it grows.
  std::deque<SpinePeoPleItem> models;
  for (int i = 0; i < count; ++i) {
    const Ref<Object> cell = cell_template->Instantiate(*page);
    // In a grid of 9 by 3 the first cell is at (-4, -1). The negative height below turns that into
    // the top left.
    const Vec2 from_middle = Vec2(i % columns, i / columns) - Vec2(grid - 1) / 2.f;
    cell->SetSize(Vec2(cell_size));
    cell->SetLocalPosition(from_middle * Vec2(cell_size.x, -cell_size.y));
    cell->Find<Text>("Label")->SetText(figures[i].label);

    const Ref<Object> holder = cell->Find("Picture/Holder");
    holder->SetScale(scale);
    holder->SetLocalPosition(-framing.center() * scale);
    DressAndPose(models.emplace_back(*holder, DressAssetsPath::DefaultSpineID, true), figures[i]);
  }

  FrameLoop::Step(0);  // Applies the clash rules, and moves nobody.
  Bitmap picture = CaptureScreen();
  page->Destroy();
  return picture;
}

}  // namespace glamlet
