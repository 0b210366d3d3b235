/*
 * Builds a person from a body skeleton and dresses her by copying attachments from item skeletons
 * onto its slots. Two states run side by side: spineData holds her look, and the slots hold what
 * is drawn, which may differ while she tries something on. DressBody redraws everything from the
 * look, while TakeOn and TakeOff change single items and update both. Clash rules run at the end
 * of the frame and park what they remove in slotUnload. Wings are a separate graphic in the layer
 * behind her, and single moves give way to her default one when they complete.
 */
#include "wardrobe/avatar/spine_peo_ple_item.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "foundation/framework/ease_use.h"
#include "foundation/resources/assets_path.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"
#include "foundation/ui/ui_manager.h"
#include "wardrobe/avatar/back_piece.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {
namespace {

constexpr float kEffectScale = 120;
constexpr Vec2 kEffectPosition{0, 226};
constexpr float kEffectSeconds = 1.5f;
constexpr float kTintSeconds = 0.5f;
constexpr float kLiveMoveSeconds = 2;

constexpr int kNoDefaultItem = 0;
// In a rule's `equipped` cell, this text makes the rule apply whatever else she wears.
constexpr char kAlwaysClashes[] = "null";
constexpr char kSlotNameSeparator = '#';

// Slots of the body skeleton.
constexpr int kHandShapes = 13;
constexpr char kCoatSlot[] = "coat_body";
constexpr char kTopSlot[] = "lsts_body";
// RestoreSleeves puts these slots back when a coat comes off a top.
constexpr const char* lsts_body[] = {"lsts_armR_up", "lsts_armR_down", "lsts_armL_up",
                                     "lsts_armL_down"};

// Names the slots that undressing must leave alone: those the default body fills by itself, and
// the hands and fingers. Each hand gives 14 names, such as "handL" and then "handL1" to "handL13".
// Names that her body lacks are dropped in BodySlots.
std::vector<std::string> SkinSlotNames() {
  std::vector<std::string> names;
  if (const auto body = UiManager::_instance->LoadSpine(DressAssetsPath::DefaultSpineID)) {
    for (const SlotData& slot : body->slots) {
      if (slot.attachment) names.push_back(slot.name);
    }
  }
  for (const std::string hand : {"handL", "handR"}) {
    names.push_back(hand);
    for (int shape = 1; shape <= kHandShapes; ++shape)
      names.push_back(hand + std::to_string(shape));
  }
  names.insert(names.end(), {"fingerR", "fingerL"});
  return names;
}

MaterialPtr MaterialOf(int skeleton) {
  return EaseUse::LoadMat(fmt::format("{}{}/", AssetsPath::SpinePath, skeleton));
}

const MoveAnimeExcelItem& MoveRow(int id) {
  return GlobalExcelData::moveAnimeExcelData->Require(id);
}

TrackEntry& PlayMove(SkeletonGraphic& graphic, int id) {
  const MoveAnimeExcelItem& move = MoveRow(id);
  return graphic.Play(move.MoveAnimeID, move.IsLoop);
}

const PeopleExcelItem& PersonRow(int id) { return GlobalExcelData::peopleExcelData->Require(id); }

}  // namespace

// The "back" layer is added to the holder before the body, which keeps it behind her.
SpinePeoPleItem::SpinePeoPleItem(Object& holder, int id, bool m_needback)
    : trans(holder), peopelback(holder.AddChild("back")), needback(m_needback) {
  Init(*holder.AddChild(std::to_string(id)));
  bodyGraphic = _obj->Add<SkeletonGraphic>();
  bodyGraphic->SetData(UiManager::_instance->LoadSpine(id));
  bodyGraphic->SetMaterial(MaterialOf(id));

  // The effect is a child of the body, so it moves and hides with her; it stays inactive until
  // ShowEffect.
  effectpar = UiManager::_instance->LoadItem(AssetsPath::effect_huanzhuang, _obj);
  effectpar->SetScale(kEffectScale);
  effectpar->SetLocalPosition(kEffectPosition);
  effectpar->SetActive(false);
}

// Placing her.

void SpinePeoPleItem::Show() {
  // The wings hang under the holder and not under the body, so they need switching by themselves
  // when only the body is shown or hidden.
  if (!needback && backgraphic) backgraphic->SetActive(true);
  GetTransform()->SetActive(true);
}

void SpinePeoPleItem::Hide() {
  if (!needback && backgraphic) backgraphic->SetActive(false);
  GetTransform()->SetActive(false);
}

Ref<Object> SpinePeoPleItem::GetTransform() const { return needback ? trans : _obj; }

void SpinePeoPleItem::SetPanelFirst() { GetTransform()->BringToFront(); }

void SpinePeoPleItem::SetScale(float scale, bool needani, float anitime) {
  if (needani) {
    ScaleTo(GetTransform(), scale, anitime);
  } else {
    GetTransform()->SetScale(scale);
  }
}

// Whole looks.

void SpinePeoPleItem::InitData(int peopleID, int defaultaniid) {
  const PeopleExcelItem& person = PersonRow(peopleID);
  roleid = peopleID;
  spineData.dressStr = person.InitialDressUp;
  spineData.InitBodyData();
  // Passing true starts the move at once, whatever she is doing, and makes it her default.
  SetAnimation(defaultaniid == kNoAnimation ? person.DefaultMoveAnine : defaultaniid, true);
}

void SpinePeoPleItem::SetSpine(int id) {
  roleid = id;
  for (const auto& [slot, item] : LookOf(id)) {
    // The Body entry is a skin colour and not an item, so it has no skeleton to copy from.
    if (slot == BigEquipType::Body || item == kNoItem) continue;
    // Without clash checks nothing is hidden by rule, and since spineData is untouched, the next
    // DressBody draws her own look again.
    slot == BigEquipType::Wings ? TakeBack(item) : WearOnForDress(item, false);
  }
  SetAnimation(PersonRow(id).DefaultMoveAnine, false);
}

void SpinePeoPleItem::DressBody() {
  // Wearing an item fills only the slots that it has, so anything left from the former look would
  // show through without this.
  ClearAllSlot();
  for (const auto& [slot, item] : spineData.DressBodyDataDic) {
    if (item == kNoItem) continue;
    if (slot == BigEquipType::Body) {
      SetColor(item);
    } else if (slot == BigEquipType::Wings) {
      TakeBack(item);
    } else {
      WearOnForDress(item, true);
    }
  }
}

void SpinePeoPleItem::DressBody(int suitID) {
  const int person = GlobalExcelData::collectionPeopleExcelData->Require(suitID).PeopleID;
  DressBody(LookOf(person));
  SetAnimation(PersonRow(person).DefaultMoveAnine, false);
}

void SpinePeoPleItem::DressBody(const Look& look) {
  spineData.InitBodyData(look);
  DressBody();
}

void SpinePeoPleItem::ClearAllSlot() {
  const std::vector<Slot*>& skin = BodySlots();
  for (Slot& slot : bodyGraphic->skeleton().slots()) {
    if (std::ranges::find(skin, &slot) == skin.end()) slot.SetAttachment(nullptr);
  }
  // The parked attachments belong to the look just removed; if kept, RestoreSleeves could put old
  // sleeves on a new top.
  slotUnload.clear();
  TakeBack(kNoItem);
}

void SpinePeoPleItem::ClearAllSlotData() {
  if (spineData.dressStr.empty()) return;
  ClearAllSlot();
  spineData.InitBodyData();
}

// Single items.

void SpinePeoPleItem::TakeOn(int id, bool isSave) {
  const BigEquipType slot = SlotOf(id);
  if (slot == BigEquipType::Wings) {
    TakeBack(id);
  } else {
    // Clashing items must go first: taking them off blanks their slots, which may be the very ones
    // that the new item fills.
    TakeOffClash(id);
    WearOnForDress(id, true);
  }
  if (slot == BigEquipType::Shirt || slot == BigEquipType::Pants) {
    const auto other = slot == BigEquipType::Shirt ? BigEquipType::Pants : BigEquipType::Shirt;
    // This is asked after TakeOffClash, so a bottom that has just been taken off for a new top
    // counts as missing.
    if (spineData.GetDressItemID(other) == kNoItem) WearDefaults(other);
  }
  // `isSave` governs only the record of `id`; clashing items and defaults are written to the look
  // either way.
  if (isSave) spineData.PutDressIDForType(slot, id);
}

void SpinePeoPleItem::TakeOff(int id) {
  // Otherwise it would tear holes in what she does wear, and lay the defaults over the rest.
  if (!Wears(id)) return;
  const BigEquipType slot = SlotOf(id);
  if (slot == BigEquipType::Wings) {
    TakeBack(kNoItem);
    // TakeBack leaves the look alone, so the wings are struck from it here; TakeOffForDress does
    // this for other items.
    spineData.PutDressIDForType(slot, kNoItem);
  } else {
    TakeOffForDress(id);
  }
  WearDefaults(slot);
}

void SpinePeoPleItem::TakeBack(int id) {
  // The Ref is not reset, because it tests false once its object is gone.
  if (backgraphic) backgraphic->object().Destroy();
  const SkeletonDataPtr wings = id == kNoItem ? nullptr : ItemSkeleton(id);
  // Wings whose skeleton cannot be loaded leave her without any, as kNoItem does.
  if (!wings) return;

  backgraphic = peopelback->AddChild(std::to_string(id))->Add<BackPiece>(*bodyGraphic);
  backgraphic->SetData(wings);
  backgraphic->SetMaterial(MaterialOf(id));
  PlayMove(*backgraphic, kMoveWingsOpen).completed.Connect(this, [this] {
    PlayMove(*backgraphic, kMoveWingsBeat);
  });
}

// An item that she is only trying on is drawn, but not in her look.
bool SpinePeoPleItem::Wears(int item) {
  if (spineData.GetDressItemID(SlotOf(item)) == item) return true;
  // Comparing pointers works because skeletonDict keeps one skeleton for each id.
  if (backgraphic && backgraphic->skeleton().data() == ItemSkeleton(item)) return true;
  // One matching slot is enough, as the others may have been covered by another item or emptied by
  // a clash rule.
  return std::ranges::any_of(LayersOf(item), [](const Layer& layer) {
    return layer.slot.attachment() == layer.attachment;
  });
}

void SpinePeoPleItem::WearOnForDress(int item, bool isClash) {
  for (const auto& [slot, attachment] : LayersOf(item)) {
    slot.SetAttachment(attachment);
    const auto* rule = isClash ? GlobalExcelData::clashExcelData->Find(slot.name()) : nullptr;
    if (rule) StartRoutine(CheckClash(rule));
  }
}

void SpinePeoPleItem::WearDefaults(BigEquipType slot) {
  for (const int item : Cells::Ints(SlotRow(slot).DefaultItem, Cells::kGroups)) {
    // A 0 in the cell names no item, so a slot without defaults stays bare.
    if (item == kNoDefaultItem) continue;
    WearOnForDress(item, false);
    spineData.PutDressItemID(item, item);
  }
}

// Waits until the rest of the look is on, but not until the frame has been drawn.
Routine SpinePeoPleItem::CheckClash(const ClashEquipExcelItem* rule) {
  // The rule is read again after the wait, so its table row must stay loaded until then.
  co_await EndOfFrame();
  if (!IsFilled(rule->id)) co_return;  // It has come off again.
  if (rule->equipped != kAlwaysClashes && !IsFilled(rule->equipped)) co_return;

  // An `unload` cell of "lsts_armR_up#lsts_armL_up" empties these two slots, and their attachments
  // wait in slotUnload.
  for (const std::string& name : Cells::Split(rule->unload, kSlotNameSeparator)) {
    if (!IsFilled(name)) continue;
    slotUnload[name] = GetSlot(name)->attachment();
    GetSlot(name)->SetAttachment(nullptr);
  }
}

void SpinePeoPleItem::TakeOffForDress(int item) {
  // Without a skeleton the look is not changed either.
  if (!ItemSkeleton(item)) return;
  for (const Layer& layer : LayersOf(item)) {
    // The slot is blanked whatever fills it now, which is why TakeOff first asks Wears.
    layer.slot.SetAttachment(nullptr);
    if (layer.slot.name() == kCoatSlot && IsFilled(kTopSlot)) RestoreSleeves();
  }
  spineData.PutDressItemID(item, kNoItem);
}

void SpinePeoPleItem::TakeOffClash(int item) {
  for (const int worn : spineData.GetClashID(SlotOf(item))) {
    if (worn == kNoItem) continue;
    TakeOffForDress(worn);
    // TakeOffForDress returns early for an item without a skeleton, and this still strikes that
    // item from the look.
    spineData.PutDressItemID(worn, kNoItem);
  }
}

void SpinePeoPleItem::RestoreSleeves() {
  for (const char* name : lsts_body) {
    // extract removes the entry as it hands it over, so a sleeve is put back only once; a name
    // that was never parked is passed by.
    if (const auto kept = slotUnload.extract(name)) GetSlot(name)->SetAttachment(kept.mapped());
  }
}

// Colours.

void SpinePeoPleItem::SetColor(int colorID) {
  const std::string& digits = GlobalExcelData::colorExcelData->Require(colorID).Color;
  // The table holds bare digits, so "F0C8A0" becomes "#F0C8A0". Only the skin slots take the
  // colour, whereas the other overload tints the whole graphic, clothes included.
  const Color outColor = Color::Parse("#" + digits).value();
  for (Slot* slot : BodySlots()) slot->SetColor(outColor);
}

void SpinePeoPleItem::SetColor(Color color, bool needani) {
  if (needani) {
    ColorTo(bodyGraphic, color, kTintSeconds);
  } else {
    bodyGraphic->SetColor(color);
  }
}

// Moves.

bool SpinePeoPleItem::SetAnimation(int AnimeId, bool setdefault) {
  // Her first move becomes the default even when not asked to, so that there is something to
  // return to.
  if (setdefault || defaultAnimationid == kNoAnimation) {
    PlayMove(*bodyGraphic, AnimeId);
    defaultAnimationid = AnimeId;
    return true;
  }
  // With default 999 playing, move 5 starts and 999 follows it; a move 6 asked for while 5 still
  // runs is refused.
  if (!PlaysDefault()) return false;
  PlayMove(*bodyGraphic, AnimeId).completed.Connect(this, &SpinePeoPleItem::ReturnToDefault);
  return true;
}

float SpinePeoPleItem::SetAnimationForLive(int AnimeId, bool isStatic, bool isLoop) {
  const TrackEntry& entry = bodyGraphic->Play(MoveRow(AnimeId).MoveAnimeID, isLoop);
  // A static move lasting 3.5 seconds answers 3.5; any other answers 2, however long its animation
  // is.
  return isStatic ? entry.animation->duration : kLiveMoveSeconds;
}

bool SpinePeoPleItem::PlaysDefault() const {
  const TrackEntry* playing = bodyGraphic->track().current();
  // Animations are compared by name, so another row with the same animation counts as the default.
  // With nothing playing the answer is false.
  return playing && playing->animation->name == MoveRow(defaultAnimationid).MoveAnimeID;
}

void SpinePeoPleItem::ReturnToDefault() {
  // A default that is already running is left to run on and not started over.
  if (!PlaysDefault()) PlayMove(*bodyGraphic, defaultAnimationid);
}

void SpinePeoPleItem::PlayGuanghuan() {
  // Calls during the 1.5 seconds of the effect are dropped and do not prolong it.
  if (!isguanghuanplay) StartRoutine(ShowEffect());
}

Routine SpinePeoPleItem::ShowEffect() {
  isguanghuanplay = true;
  effectpar->SetActive(true);
  co_await Seconds(kEffectSeconds);
  effectpar->SetActive(false);
  isguanghuanplay = false;
}

// Look-ups.

Slot* SpinePeoPleItem::GetSlot(const std::string& slotName) {
  Skeleton& bodySkeleton = bodyGraphic->skeleton();  // Throws once the cached slots have gone.
  const auto [cached, is_new] = m_Slot.try_emplace(slotName);
  // A name that is not found is cached as null, so it too is searched for only once.
  if (is_new) cached->second = bodySkeleton.FindSlot(slotName);
  return cached->second;
}

bool SpinePeoPleItem::IsFilled(const std::string& slot_name) {
  const Slot* slot = GetSlot(slot_name);
  return slot && slot->attachment();
}

const std::vector<Slot*>& SpinePeoPleItem::BodySlots() {
  // The cached list is returned without touching bodyGraphic, so nothing else here would notice
  // that its slots have gone.
  if (!alive()) ThrowDeadRef(typeid(*this));
  if (!bodySlots.empty()) return bodySlots;
  for (const std::string& name : SkinSlotNames()) {
    if (Slot* slot = GetSlot(name)) bodySlots.push_back(slot);
  }
  return bodySlots;
}

SkeletonDataPtr SpinePeoPleItem::ItemSkeleton(int item) {
  SkeletonDataPtr& skeleton = skeletonDict[item];
  // Unlike a missing slot, a failed load is tried again on the next call.
  if (!skeleton) skeleton = UiManager::_instance->LoadSpine(item);
  return skeleton;
}

std::vector<SpinePeoPleItem::Layer> SpinePeoPleItem::LayersOf(int item) {
  std::vector<Layer> layers;
  const SkeletonDataPtr skeleton = ItemSkeleton(item);
  if (!skeleton) return layers;
  for (const SlotData& part : skeleton->slots) {
    // Parts without an attachment, and parts whose slot her body lacks, give no layer, so such an
    // item is drawn only in part.
    Slot* slot = part.attachment ? GetSlot(part.name) : nullptr;
    if (slot) layers.push_back({*slot, part.attachment});
  }
  return layers;
}

}  // namespace glamlet
