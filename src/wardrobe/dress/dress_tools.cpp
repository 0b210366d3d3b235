#include "wardrobe/dress/dress_tools.h"

#include <algorithm>

#include "engine/locale/localisation.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/framework/ease_use.h"
#include "foundation/ui/ui_manager.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

void DressTools::ShowToastTip(ToastType toastType, const std::string& para) {
  if (toastTipList.size() <= maxTipCount) AddToast();
  const auto idle = std::ranges::find(toastTipList, false, &Lumo::ToastTip::isShow);
  if (idle == toastTipList.end()) return;
  idle->StartAnimation(toastType == ToastType::LangID ? Localisation::Text(para) : para);
}

void DressTools::AddToast() {
  if (!tipTransform) tipTransform = Scene::Root().Find(UiManager::kUpCanvas);
  if (!tipPreGo) tipPreGo = EaseUse::LoadPrefab(DressAssetsPath::ToastTip);
  if (tipPreGo) toastTipList.emplace_back(*tipPreGo->Instantiate(*tipTransform));
}

}  // namespace glamlet
