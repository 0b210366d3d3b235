/*
 * Shows a texture as a sprite and saves it on request, leaving the three button handlers to
 * subclasses. SetItem puts the picture in spr, SaveAs reads it from there, and Hide drops it, so a
 * subclass has to call SaveAs before Hide.
 */
#include "wardrobe/screens/photo/photo_preview.h"

#include <algorithm>

#include "foundation/prelude.h"
#include "wardrobe/dress/dress_tools.h"

namespace glamlet {
namespace {

constexpr float kRisePerSpareHeight = 0.25f;
constexpr char kTermPhotoSaved[] = "1401";
constexpr char kTermPhotoNotSaved[] = "photo_not_saved";

void TellOutcome(bool written) {
  DressTools::Instance().ShowToastTip(ToastType::LangID,
                                      written ? kTermPhotoSaved : kTermPhotoNotSaved);
}

}  // namespace

void PhotoPreview::Init(Object& obj) {
  UiItemBase::Init(obj);
  spr = Find<Image>("bg/Mask/mask/spr");
  backBtn = Find<Button>("bg/backBtn");
  saveBtn = Find<Button>("bg/saveBtn");
  backBtn->OnClick(this, &PhotoPreview::CloseCallBack);
  saveBtn->OnClick(this, &PhotoPreview::SavePhoto);
  Find<Button>("closeBtn")->OnClick(this, &PhotoPreview::BackCallBack);
}

void PhotoPreview::SetItem(TexturePtr texture) {
  Show();
  spr->SetSprite(std::make_shared<Sprite>(std::move(texture)));
  // A canvas 400 units taller than the reference gives 400 * 0.25 = 100, so a picture_y_ of -128
  // becomes -28. A shorter canvas counts as having no spare height, and picture_y_ stands.
  const float spare_height = std::max(0.f, Screen::Canvas().size().y - Screen::kReferenceSize.y);
  spr->object().SetLocalPosition({0, spare_height * kRisePerSpareHeight + picture_y_});
}

void PhotoPreview::Hide() {
  spr->SetSprite(nullptr);
  UiItemBase::Hide();
}

void PhotoPreview::SaveAs(std::string name, NameClash clash) {
  StartRoutine(
      GardenTool::SavePicture(spr->sprite()->texture, std::move(name), clash, TellOutcome));
}

}  // namespace glamlet
