// A person on the screen. Every item is a small skeleton, and she is dressed by copying its
// attachments onto the slots of the same name in her body's. To show a "People" row:
//
//   SpinePeoPleItem rival(*holder, row.Body, true);
//   rival.InitData(row.id);
//   rival.DressBody();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/skeleton/skeleton_data.h"
#include "foundation/ui/ui_item_base.h"
#include "wardrobe/dress/spine_item_data.h"

namespace glamlet {

class SkeletonGraphic;
class Slot;
struct ClashEquipExcelItem;

class SpinePeoPleItem : public UiItemBase {
 public:
  static constexpr int kNoAnimation = -1;

  // Builds the body skeleton `id` under `holder`. With `m_needback`, placing, showing and hiding
  // her act on the holder; without, on her body alone. Her wings follow either way.
  SpinePeoPleItem(Object& holder, int id, bool m_needback);

  void Show() override;
  Ref<Object> GetTransform() const override;
  void Hide() override;
  void SetPanelFirst() override;
  void SetScale(float scale, bool needani = false, float anitime = 0);

  // Gives her the person's look, without drawing it, and a default animation: the person's own,
  // unless another is named.
  void InitData(int peopleID, int defaultaniid = kNoAnimation);
  // Draws the person's items over whatever is drawn. Her look and her skin stay as they are.
  void SetSpine(int id);
  Look& GetSpineDressData() { return spineData.DressBodyDataDic; }

  // Draws her look afresh.
  void DressBody();
  // Each replaces her look and draws it.
  void DressBody(int suitID);
  void DressBody(const Look& look);

  // Takes off whatever is in the item's way. A top brings a bottom if she has none, and the other
  // way round. Only with `isSave` does the look record the item.
  void TakeOn(int id, bool isSave);
  // Puts the slot's default items in its place. Does nothing unless she is wearing it.
  void TakeOff(int id);
  // Shows these wings, or with kNoItem none. The look stays as it is.
  void TakeBack(int id);
  // Each leaves her undressed until she is drawn again; the second also resets her look.
  void ClearAllSlot();
  void ClearAllSlotData();

  // Her skin: the first paints it, the second records it in the look.
  void SetColor(int colorID);
  void SetColorData(int colorID) { spineData.PutDressIDForType(BigEquipType::Body, colorID); }
  // Tints all of her.
  void SetColor(Color color, bool needani);

  // Both take a "MoveAnime" id. Unless it becomes the default, the move is refused while another
  // interrupts the default, and the default follows it.
  bool SetAnimation(int AnimeId, bool setdefault);
  // Plays the move whatever she is doing, with nothing to follow. Answers how long to wait for it.
  float SetAnimationForLive(int AnimeId, bool isStatic, bool isLoop);
  // The swirl of sparkles that goes with a change of clothes.
  void PlayGuanghuan();

  // Null when her body has no slot of that name.
  Slot* GetSlot(const std::string& slotName);

  const Ref<Object> trans;  // The holder.
  Ref<SkeletonGraphic> bodyGraphic;
  Ref<Object> peopelback;            // The layer behind her,
  Ref<SkeletonGraphic> backgraphic;  // and the wings in it, if any.
  SpineItemData spineData;
  int roleid = 0;  // The "People" row last shown.

 private:
  // What an item puts on one slot of her body.
  struct Layer {
    Slot& slot;
    AttachmentPtr attachment;
  };

  SkeletonDataPtr ItemSkeleton(int item);
  std::vector<Layer> LayersOf(int item);
  const std::vector<Slot*>& BodySlots();
  bool Wears(int item);

  void WearOnForDress(int item, bool isClash);
  void WearDefaults(BigEquipType slot);
  Routine CheckClash(const ClashEquipExcelItem* rule);
  void TakeOffForDress(int item);
  void TakeOffClash(int item);
  void RestoreSleeves();
  bool IsFilled(const std::string& slot_name);

  bool PlaysDefault() const;
  void ReturnToDefault();
  Routine ShowEffect();

  const bool needback;
  int defaultAnimationid = kNoAnimation;
  Ref<Object> effectpar;
  bool isguanghuanplay = false;
  std::map<std::string, AttachmentPtr> slotUnload;  // What the clash rules have taken off.

  // Each is filled on first use.
  std::vector<Slot*> bodySlots;  // Her skin.
  std::map<std::string, Slot*> m_Slot;
  std::map<int, SkeletonDataPtr> skeletonDict;
};

}  // namespace glamlet
