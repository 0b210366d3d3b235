// Where the dressing room, the photo screens and the live show find their templates and pictures,
// and the keys under which the wardrobe is saved.
#pragma once

namespace glamlet {

// Gathers the fixed strings that screens and data classes use for loading and saving, with no
// state of its own. Paths under Prefabs name one template each, while pictures ending in a slash
// are folders to which code joins the rest, so the slash must stay. The body's skeleton id also
// tells SpinePeoPleItem which slots are skin. The last group holds keys of saved data: changing
// the text of one would leave whatever was stored under it unread.
struct DressAssetsPath {
  // Panels and their items.
  static constexpr char DressPanel[] = "Assets/Dress/Prefabs/Dress/DressPanel";
  static constexpr char OneLivePanel[] = "Assets/Dress/Prefabs/Glamstage/OneLivePanel";
  static constexpr char OneLiveEndPanel[] = "Assets/Dress/Prefabs/Glamstage/OneLiveEndPanel";
  static constexpr char LiveEndPanel[] = "Assets/Dress/Prefabs/Glamstage/LiveEndPanel";
  static constexpr char AffirmPanel[] = "Assets/Dress/Prefabs/Glamstage/AffirmPanel";
  static constexpr char CutPanel[] = "Assets/Dress/Prefabs/Main/CutPanel";
  static constexpr char OOTDCutPanel[] = "Assets/Dress/Prefabs/Main/OOTDCutPanel";
  static constexpr char GrowRewardPanel[] = "Assets/Dress/Prefabs/Main/GrowRewardPanel";
  static constexpr char GrowCutPanel[] = "Assets/Dress/Prefabs/Main/GrowCutPanel";
  static constexpr char LoadingPanel[] = "Assets/Dress/Prefabs/Main/LoadingPanel";
  static constexpr char TaskWindows[] = "Assets/Dress/Prefabs/Glamstage/TaskWindows";
  static constexpr char DressItem[] = "Assets/Dress/Prefabs/Dress/Item/DressItem";
  static constexpr char TypeItem[] = "Assets/Dress/Prefabs/Dress/Item/TypeItem";
  static constexpr char LiveActionItem[] = "Assets/Dress/Prefabs/Glamstage/Item/LiveActionItem";
  static constexpr char CutBgItem[] = "Assets/Dress/Prefabs/Main/Item/CutBgItem";
  static constexpr char ToastTip[] = "Assets/Dress/Prefabs/Main/ToastTip";
  static constexpr char IosPraisePanel[] = "Assets/LumoFrameWork/IosPraise/IosPraisePanel";

  // Pictures.
  static constexpr char PoseItemPath[] = "Assets/Glamstage/DynamicAssets/Ui/uichooseaction/";
  // ImageItem::ThumbnailPath joins the slot folder and the item id directly to this.
  static constexpr char thumb[] = "Assets/Glamstage/DynamicAssets/Ui/thumb/";
  static constexpr char BigImageUi[] = "Assets/Glamstage/DynamicAssets/Ui/bgitem/";
  static constexpr char DressUI[] = "Assets/Glamstage/DynamicAssets/Ui/thumb/DressUI/";
  static constexpr char DressType[] = "DressType";
  static constexpr char CutUI[] = "CutUI";

  // The skeleton of the body.
  static constexpr int DefaultSpineID = 200000101;

  // Save keys.
  static constexpr char MainBodyData[] = "MainBodyData";
  // Holds the item ids added by DressData::PutUnlockID, and reads as an empty list at first.
  static constexpr char UnlockDressList[] = "UnlockDressList";
  // A counter that DressData raises by one at each save, starting from 0.
  static constexpr char SavePhotoID[] = "SavePhotoID";
  static constexpr char RandomDressADIndex[] = "RandomDressADIndex";
  static constexpr char ResetDressADIndex[] = "ResetDressADIndex";
  static constexpr char BackDressADIndex[] = "BackDressADIndex";
  static constexpr char FirstInitDress[] = "FirstInitDress";
  // The suffix is part of the key, so a value stored under another suffix is not found with this
  // one.
  static constexpr char SavePlayerAB[] = "SavePlayerAB_1.0.5";
};

}  // namespace glamlet
