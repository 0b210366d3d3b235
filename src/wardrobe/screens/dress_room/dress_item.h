// A cell of the dressing room's tray: a skin colour or an item. Its tap puts that on, takes it off,
// or plays the advert that unlocks it.
#pragma once

#include <optional>

#include "engine/motion/tween.h"
#include "wardrobe/avatar/image_item.h"
#include "wardrobe/dress/selectable_item.h"

namespace glamlet {

class Button;
struct DressUpExcelItem;

class DressItem : public SelectableItem {
 public:
  // Binds the cell, anew, to an entry of the open tab.
  void InitItem(Object& ts, int dressID, int PosIndex);
  void Clean();
  void DeleteObj();

  void OnSelete() override;
  void OnClick();

  // Hides the cell of an item that is listed only once it is unlocked.
  void InitIP();
  void InitAD() {}
  // Opens the boutique at the suit that the item belongs to.
  void OpenShopPanel();

 private:
  void InitBodyData();
  void InitData();
  void InitGM();
  void InitActive();
  void HideBadges();
  void PlayStartAni();

  void ClickColorCallBack();
  void ClickDressCallBack();
  void VideoCallBack();
  // The cell that asked may show something else by now, or be gone.
  static void GrantItem(int item);

  std::optional<ImageItem> imageItem;
  Ref<Image> spr;
  Ref<Object> zanDi;  // The heart's backing.
  Ref<Object> checkDi;
  Ref<Object> ad;
  Ref<Object> heart;
  Ref<Button> clickBtn;
  int index = -1;
  int id = kNoItem;
  bool isClick = false;                         // It is being worn.
  const DressUpExcelItem* dressData = nullptr;  // Null for a skin colour.
  Tween entry_;
};

}  // namespace glamlet
