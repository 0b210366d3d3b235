/*
 * Moves and scales the holder of the player's character between fixed stances, at once through
 * JumpTo or over time through GlideTo, and flashes toasts. The stances fix only her height and
 * size; a jump keeps her horizontal position. Toasts come from a pool that is filled as messages
 * arrive and then reused.
 */
#include "wardrobe/dress/dress_tools.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/locale/localisation.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "foundation/framework/ease_use.h"
#include "foundation/tables/constants.h"
#include "foundation/ui/ui_manager.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/rank_people.h"

namespace glamlet {
namespace {

// Where the holder of the player's character is, and how large.
struct Stance {
  float y;
  float scale;
};

constexpr Stance kNormalStance{0, 1};
constexpr Stance kFullBodyStance{250, 0.8666666f};
constexpr Stance kCloseUpStance{-260, 1.5f};
constexpr Stance kSoloShowStance{10, 0.88888896f};
constexpr Stance kPhotoStance{100, 1};
constexpr float kReframeSeconds = 0.5f;
constexpr float kPhotoReframeSeconds = 0.2f;
constexpr float kArrowFadeSeconds = 0.5f;

Ref<Object> Holder() { return DressData::Instance().GetSpine().trans; }

void JumpTo(Stance stance) {
  const Ref<Object> holder = Holder();
  holder->SetLocalPosition({holder->local_position().x, stance.y});
  holder->SetScale(stance.scale);
}

void GlideTo(Stance stance, float seconds, Action arrived) {
  MoveToY(Holder(), stance.y, seconds).With(Ease::kInOutQuart);
  const Tween scaling = ScaleTo(Holder(), stance.scale, seconds).With(Ease::kInOutQuart);
  // Both tweens have the same length and easing, so the end of the scaling also marks the end of
  // the move.
  if (arrived) scaling.Then(NoOwner(), std::move(arrived));
}

// On a tall screen she keeps her distance from the top edge.
Stance DressingStance(Framing framing) {
  if (framing == Framing::kNormal) return kNormalStance;
  // Half of the height beyond the reference is added: with 200 to spare, the full-body stance goes
  // from 250 to 350. A screen below the reference height adds nothing, since the negative value is
  // clamped to 0.
  const float spare_height = UiManager::_instance->object().size().y - Screen::kReferenceSize.y;
  Stance stance = framing == Framing::kFullBody ? kFullBodyStance : kCloseUpStance;
  stance.y += std::max(0.f, spare_height / 2);
  return stance;
}

}  // namespace

void DressTools::PlayMainBodyScale(Framing type, Action call) {
  if (type == Framing::kReset) return JumpTo(kNormalStance);
  GlideTo(DressingStance(type), kReframeSeconds, std::move(call));
}

void DressTools::PlayOneDressBodyScale(Framing /*type*/, Action /*call*/) {
  JumpTo(kSoloShowStance);
}

void DressTools::PlayCutBodyScale(Framing type, Action call) {
  // Other framings leave her where she is, and then `call` does not run.
  if (type == Framing::kNormal) GlideTo(kPhotoStance, kPhotoReframeSeconds, std::move(call));
}

void DressTools::PlayArrowAni(CanvasGroup& arrow) {
  if (isPlayArrow()) return;
  // The fade runs from 0 to 1 and back, so the arrow ends invisible.
  arrow.SetAlpha(0);
  arrow_blink_ = FadeTo(Ref(arrow), 1, kArrowFadeSeconds).With(Ease::kLinear).ThereAndBack();
}

void DressTools::PlayBodyAction(int num) {
  if (!Random::Chance(num)) return;
  const int move = Random::Pick(ConstantInts(Constant::kDressingMoves));
  DressData::Instance().GetSpine().SetAnimation(move, false);
}

const std::string& DressTools::GetRandomName(bool isReset) {
  if (isReset) nowNpcName = RandomName();
  // The reference is to the shared name, so a later reset changes what an earlier caller still
  // holds.
  return nowNpcName;
}

void DressTools::ShowToastTip(ToastType toastType, const std::string& para) {
  // Adds one toast per message while there are six or fewer, even if one is idle, so the pool
  // stops at seven.
  if (toastTipList.size() <= maxTipCount) AddToast();
  const auto idle = std::ranges::find(toastTipList, false, &Lumo::ToastTip::isShow);
  if (idle == toastTipList.end()) return;
  idle->StartAnimation(toastType == ToastType::LangID ? Localisation::Text(para) : para);
}

void DressTools::AddToast() {
  if (!tipTransform) tipTransform = Scene::Root().Find(UiManager::kUpCanvas);
  // Loaded on first use and then kept. If loading fails, no toast is added and the next message
  // tries again.
  if (!tipPreGo) tipPreGo = EaseUse::LoadPrefab(DressAssetsPath::ToastTip);
  if (tipPreGo) toastTipList.emplace_back(*tipPreGo->Instantiate(*tipTransform));
}

}  // namespace glamlet
