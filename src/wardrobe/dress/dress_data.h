// The wardrobe's state and rules: the player's saved look, what she has unlocked, the themes she is
// scored on, and what the dressing room's panel, tabs and cells share.
#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/framework/single_ton.h"
#include "wardrobe/dress/dress_theme.h"
#include "wardrobe/dress/framing.h"
#include "wardrobe/dress/look.h"

namespace glamlet {

class SelectableItem;
class SpinePeoPleItem;
struct DressUpExcelItem;
struct LiveQuestExcelItem;
struct OOTDExcelItem;

enum class DressPanelType {
  Normal = 0,   // Free dressing.
  OneLive = 1,  // To the theme of the solo show.
  Ootd = 2,     // To the theme of the day.
};

class DressData : public LumoSDK::SingleTon<DressData> {
 public:
  // Values of the "DressUp" table's UnlockType and Show.
  static constexpr int kFree = 0;
  static constexpr int kLocked = 1;
  static constexpr int kAlwaysShown = 1;

  void Init();

  // The player's character, whom all rules here are about. The main screen hands her over when it
  // has built her; without her GetSpine throws.
  void SetSpine(SpinePeoPleItem& character);
  SpinePeoPleItem& GetSpine() const;

  // The saved look, which changes only when one of these is called.
  Look& GetMainBodyDataDic() { return MainBodyDataDic; }
  void InitBodyData();
  // Takes over what she is wearing.
  void SyscDataForMain();
  void SaveDressBody();

  void PutUnlockID(int id);
  bool GetUnlockID(int id) const;
  // Unlocks every item of a "CollectionPeople" row.
  void SaveSuitID(int suitID);

  // The current solo level and today's contest. Each throws when its row is missing.
  static const LiveQuestExcelItem& GetLevelItem(bool isReset = false);
  static const OOTDExcelItem& GetOOTDItem(bool isReset = false);
  // From 1 to 7: today's row in the tables that go round by the day.
  static int TodaysRow();
  // Whether the item suits the solo level, or today's contest.
  static bool isGlamstage(int dressID);
  static bool isOOtdDress(int dressID);
  static int GetDressScore(int dressID);

  // These three also leave the look's score in `score`.
  int isGameOverSource();
  int isOotdSource();
  bool isGameOver();  // The look passes the solo level.
  void GetDressFans();
  int GetGoodDressNum() const;

  // Gives her a random look. The caller redraws her.
  void RandomBodyData();
  // An item that she owns for the slot, or with `isAll` any listed one; kNoItem when there is none.
  int RandomBodyData(BigEquipType type, bool isAll) const;
  Look RandomLook(int slot_count) const;

  // All items, but for those that the online configuration hides.
  static std::vector<const DressUpExcelItem*> OfferedItems();
  // Lists the items for the current PanelType, those of its theme first.
  void InitDressItemUIData();
  void Clean();
  void PutTypeItem(SelectableItem& tab);
  void SetTypeItemShow(int index, bool isShow);
  void UpdateTypeItem();
  void UpdateDressItemSelect();

  // Now and then, a few diamonds.
  static void AddDiamond();
  void SavePhotoID();

  Look MainBodyDataDic;
  std::vector<int> UnlockList;
  int savePhotoID = 0;
  int score = 0;
  int fansNum = 0;  // What one action of the solo show's audience wins.

  // The dressing room. Its opener sets PanelType.
  DressPanelType PanelType = DressPanelType::Normal;
  bool isDressShow = false;
  Framing bodyType = Framing::kNormal;
  BigEquipType currentOpenGroup{};
  std::vector<Ref<SelectableItem>> TypeList;         // Its tabs.
  std::vector<Ref<SelectableItem>> TargetDressList;  // The cells of the open tab.
  std::map<BigEquipType, std::vector<const DressUpExcelItem*>> DressItemDataDic;

 private:
  const Look& WornLook() const;

  Ref<SpinePeoPleItem> character_;
};

}  // namespace glamlet
