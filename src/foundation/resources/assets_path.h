// Where the game's templates, pictures and sounds are found. The dressing room and the live show
// keep theirs in DressAssetsPath.
#pragma once

namespace glamlet {

// Holds asset paths as compile-time constants, so that a screen can name a template, effect, sound
// or picture without spelling out its folder. Some are complete names, others are prefixes that
// the caller extends. Loader looks the finished path up letter for letter among the paths that the
// bundles list, so a string changed here without its asset is no longer found. For a template,
// Loader's immediate loads append Template::kExtension before the lookup, which is why the
// complete names end without one.
struct AssetsPath {
  // Panels and their items.
  static constexpr char UiMainPanel[] = "Assets/Glamstage/Prefabs/UiMain";
  static constexpr char UiTipPanel[] = "Assets/Glamstage/Prefabs/UiTip";
  static constexpr char ChangeHeadItem[] = "Assets/Glamstage/Prefabs/ChangeHeadItem";
  static constexpr char ChangeHeadPanel[] = "Assets/Glamstage/Prefabs/ChangeHeadPanel";
  static constexpr char LoadSpinePanel[] = "Assets/Glamstage/Prefabs/LoadSpinePanel";
  // Not the same template as UiLoading further down: the two paths differ, and so do the assets
  // they find.
  static constexpr char LoadingPanel[] = "Assets/Glamstage/Prefabs/LoadingPanel";
  static constexpr char NetWorkPanel[] = "Assets/Glamstage/Prefabs/NetWorkPanel";
  static constexpr char NewDressPanel[] = "Assets/Glamstage/Prefabs/NewDressPanel";
  static constexpr char UiBubble[] = "Assets/Glamstage/Prefabs/UiBubble";
  static constexpr char UiChooseCase[] = "Assets/Glamstage/Prefabs/UiChooseCase";
  static constexpr char UiChooseStep[] = "Assets/Glamstage/Prefabs/UiChooseStep";
  static constexpr char UiCommBg[] = "Assets/Glamstage/Prefabs/UiCommBg";
  static constexpr char UiDaily[] = "Assets/Glamstage/Prefabs/UiDaily";
  static constexpr char UiDailyEnd[] = "Assets/Glamstage/Prefabs/UiDailyEnd";
  static constexpr char UiGift[] = "Assets/Glamstage/Prefabs/UiGift";
  static constexpr char UiGoodDes[] = "Assets/Glamstage/Prefabs/UiGoodDes";
  static constexpr char UiGuideMask[] = "Assets/Glamstage/Prefabs/UiGuideMask";
  static constexpr char UiLive[] = "Assets/Glamstage/Prefabs/UiLive";
  // The string has to match the asset's own name exactly, Bgin included. The constant's name plays
  // no part in the lookup.
  static constexpr char UiLiveBgin[] = "Assets/Glamstage/Prefabs/UiLiveBgin";
  static constexpr char UiLiveEnd[] = "Assets/Glamstage/Prefabs/UiLiveEnd";
  static constexpr char UiLivePrize[] = "Assets/Glamstage/Prefabs/UiLivePrize";
  static constexpr char UiLoading[] = "Assets/Glamstage/Prefabs/UiLoading";
  static constexpr char UiOotdBegin[] = "Assets/Glamstage/Prefabs/UiOotdBegin";
  static constexpr char UiOrder[] = "Assets/Glamstage/Prefabs/UiOrder";
  static constexpr char UiOrderLive[] = "Assets/Glamstage/Prefabs/UiOrderLive";
  static constexpr char UiOrderLiveEnd[] = "Assets/Glamstage/Prefabs/UiOrderLiveEnd";
  static constexpr char UiPrizeShow[] = "Assets/Glamstage/Prefabs/UiPrizeShow";
  static constexpr char UiRank[] = "Assets/Glamstage/Prefabs/UiRank";
  static constexpr char UiRankItem[] = "Assets/Glamstage/Prefabs/UiRankItem";
  static constexpr char UiRoad[] = "Assets/Glamstage/Prefabs/UiRoad";
  static constexpr char UiSetting[] = "Assets/Glamstage/Prefabs/UiSetting";
  static constexpr char UiShop[] = "Assets/Glamstage/Prefabs/UiShop";
  static constexpr char UiSpeakToast[] = "Assets/Glamstage/Prefabs/UiSpeakToast";
  static constexpr char UiTalk[] = "Assets/Glamstage/Prefabs/UiTalk";
  // The codex templates sit one folder deeper than the panels above, so the Codex part must stay
  // in the path.
  static constexpr char UiCodex[] = "Assets/Glamstage/Prefabs/Codex/UiCodex";
  static constexpr char UiCodexItem[] = "Assets/Glamstage/Prefabs/Codex/UiCodexItem";
  static constexpr char UiCodexPeopleItem[] = "Assets/Glamstage/Prefabs/Codex/UiCodexPeopleItem";
  static constexpr char UiCodexDetailPanel[] = "Assets/Glamstage/Prefabs/Codex/UiCodexDetailPanel";
  // This panel and the next come from Assets/Dress, not Assets/Glamstage, so no common root can be
  // assumed for the constants here.
  static constexpr char PKGetHeadPanel[] = "Assets/Dress/Prefabs/Main/PKGetHeadPanel";
  static constexpr char PKGetDiamondPanel[] = "Assets/Dress/Prefabs/Main/PKGetDiamondPanel";

  // Effects.
  static constexpr char StarPar[] = "Assets/Glamstage/Prefabs/Par/StarPar";
  static constexpr char ClickZanPar[] = "Assets/Glamstage/Prefabs/Par/ClickZanPar";
  static constexpr char FlyText[] = "Assets/Glamstage/Prefabs/Par/FlyText";
  static constexpr char YunPar[] = "Assets/Glamstage/Prefabs/Par/YunPar";
  static constexpr char HeartPar[] = "Assets/Glamstage/Prefabs/Par/HeartPar";
  static constexpr char MergePar[] = "Assets/Glamstage/Prefabs/Par/MergePar";
  static constexpr char CoinAni[] = "Assets/Glamstage/Prefabs/Par/CoinAni";
  static constexpr char PrizeAni[] = "Assets/Glamstage/Prefabs/Par/PrizeAni";
  // The asset is called FlashStarPrefab, unlike the constant. The string is what counts for the
  // lookup.
  static constexpr char FlashStarPar[] = "Assets/Glamstage/Prefabs/Par/FlashStarPrefab";
  // Lies in PrizePar/Prefab, apart from the other effects in Prefabs/Par.
  static constexpr char effect_huanzhuang[] = "Assets/Glamstage/PrizePar/Prefab/effect_huanzhuang";

  // Sound.
  static constexpr char SoundHelperPath[] = "Assets/Glamstage/Prefabs/SoundHelper";
  // A prefix, not an asset: with "click" appended it becomes Assets/Glamstage/Sound/click. Loader
  // adds an extension for templates only, so the appended part must bring any that the listed path
  // has.
  static constexpr char SoundPath[] = "Assets/Glamstage/Sound/";

  // What a picture's or a skeleton's name is appended to.
  static constexpr char BackImageItem[] = "Assets/Glamstage/DynamicAssets/Ui/bgitem/";
  // Ends in a slash, so the bare name follows: "3" gives a path that ends in choosecase/3.
  static constexpr char CaseSmItemPath[] = "Assets/Glamstage/DynamicAssets/Ui/choosecase/";
  // Ends in the start of the file name and not in a slash: "3" gives headicon/head3. A slash added
  // here would point into a folder called head.
  static constexpr char HeadSmItemPath[] = "Assets/Glamstage/DynamicAssets/Ui/headicon/head";
  // Built like the head prefix: "3" gives uichooseaction/action3.
  static constexpr char PoseItemPath[] = "Assets/Glamstage/DynamicAssets/Ui/uichooseaction/action";
  static constexpr char RoadItemPath[] = "Assets/Glamstage/DynamicAssets/Ui/uiroad/";
  static constexpr char PrizeItemPath[] = "Assets/Glamstage/DynamicAssets/Ui/prize/";
  // A different folder from TypeItem below, which ends in DressType/, so the two prefixes are not
  // interchangeable.
  static constexpr char DressTypePath[] = "Assets/Glamstage/DynamicAssets/Ui/dreestypeicon/";
  static constexpr char RankPath[] = "Assets/Glamstage/DynamicAssets/Ui/rank/";
  // A folder inside the one that thumb names: thumb followed by OrderType/ gives this same prefix.
  static constexpr char OrderTypePath[] = "Assets/Glamstage/DynamicAssets/Ui/thumb/OrderType/";
  static constexpr char IconPath[] = "Assets/Glamstage/DynamicAssets/Ui/item/";
  static constexpr char TypeItem[] = "Assets/Glamstage/DynamicAssets/Ui/DressType/";
  static constexpr char thumb[] = "Assets/Glamstage/DynamicAssets/Ui/thumb/";
  // Also needs a name after it; the folder alone is no asset.
  static constexpr char SpinePath[] = "Assets/Glamstage/DynamicAssets/spine/";
};

}  // namespace glamlet
