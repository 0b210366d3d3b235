// The configuration tables, each declared once. The row and table classes (excel_tables.h) and the
// content build's checks of content/tables/<sheet>.csv are both derived from these lists.
//
// A column is COLUMN(type, name, shape). Its shape says what a cell may hold, in the words of
// tools/bake/tables/shapes.h; only the content build reads it. The first column is the key. Any
// other whose name starts in lower case gives its getter's name as a fourth argument.
#pragma once

// SHEET(name, its field in GlobalExcelData), in the order of loading.
#define GLAMLET_SHEETS(SHEET)                        \
  SHEET(default_language, DeflanData)                \
  SHEET(Constant, constantExcelData)                 \
  SHEET(DressUp, dressUpExcelData)                   \
  SHEET(MoveAnime, moveAnimeExcelData)               \
  SHEET(People, peopleExcelData)                     \
  SHEET(Slot, slotExcelData)                         \
  SHEET(PKLevel, pKLevelExcelData)                   \
  SHEET(Chat, chatExcelData)                         \
  SHEET(Comment, commentExcelData)                   \
  SHEET(RandomName, randomNameExcelData)             \
  SHEET(RandomFans, randomFansExcelData)             \
  SHEET(ClashEquip, clashExcelData)                  \
  SHEET(Color, colorExcelData)                       \
  SHEET(LiveQuest, liveQuestExcelData)               \
  SHEET(Gift, giftExcelData)                         \
  SHEET(Trophy, trophyExcelData)                     \
  SHEET(DressShop, dressShopExcelData)               \
  SHEET(Collection, collectionExcelData)             \
  SHEET(CollectionPeople, collectionPeopleExcelData) \
  SHEET(Avatar, avatarExcelData)                     \
  SHEET(PKReward, pkRewardExcelData)                 \
  SHEET(BackImg, backImgExcelData)                   \
  SHEET(Ranking, rankingExcelData)                   \
  SHEET(DailyVote, dailyVoteExcelData)               \
  SHEET(OOTD, oOTDExcelData)                         \
  SHEET(OrderLevel, orderLevelExcelData)             \
  SHEET(OrderMap, orderMapExcelData)

// The language to start in. The id is the engine's number for the device's language, plus 1.
#define GLAMLET_COLUMNS_default_language(COLUMN)     \
  COLUMN(int, id, Int())                             \
  COLUMN(std::string, country, Any(), GetCountry)    \
  COLUMN(std::string, jsonName, Word(), GetJsonName) \
  COLUMN(std::string, showName, Any(), GetShowName)

// Single values, which constants.h names. StringID is a note for the reader of the sheet.
#define GLAMLET_COLUMNS_Constant(COLUMN) \
  COLUMN(int, id, Int())                 \
  COLUMN(std::string, StringID, Any())   \
  COLUMN(std::string, Param1, Word())

// Items to wear. UnlockType: 0 free, 1 locked, 2 free in the dressing room. Show: 1 always listed,
// otherwise once unlocked. IPDressup: 1 can be hidden online. DressupIcon: drawing:colourway.
#define GLAMLET_COLUMNS_DressUp(COLUMN)    \
  COLUMN(int, id, Int())                   \
  COLUMN(int, SuitID, Int())               \
  COLUMN(int, SlotID, Row("Slot"))         \
  COLUMN(int, UnlockType, Int(0, 2))       \
  COLUMN(int, Score, Int(0))               \
  COLUMN(int, Cost, Int(0))                \
  COLUMN(int, Show, Int())                 \
  COLUMN(std::string, DressupIcon, Word()) \
  COLUMN(int, IPDressup, Int(0, 1))        \
  COLUMN(int, ShowAD, Int())               \
  COLUMN(int, GuideUnlock, Int())

// Her moves. With ShowChance percent a move comes with one of its ChatID lines.
#define GLAMLET_COLUMNS_MoveAnime(COLUMN)                \
  COLUMN(int, id, Int())                                 \
  COLUMN(int, ImgID, Int())                              \
  COLUMN(std::string, MoveAnimeID, Animation())          \
  COLUMN(bool, IsLoop, Any())                            \
  COLUMN(std::string, ChatID, Or("", List(Row("Chat")))) \
  COLUMN(int, ShowChance, Percent())

// Everybody with a look of her own: the player, rivals, customers and the models of the suits.
#define GLAMLET_COLUMNS_People(COLUMN)            \
  COLUMN(int, id, Int())                          \
  COLUMN(int, Name, Or("0", Term()))              \
  COLUMN(int, DefaultMoveAnine, Row("MoveAnime")) \
  COLUMN(std::string, InitialDressUp, Look())     \
  COLUMN(int, Body, Skeleton())

// The places where items are worn. Dressing a slot first empties those of its UndressType.
#define GLAMLET_COLUMNS_Slot(COLUMN)                                \
  COLUMN(int, id, Int())                                            \
  COLUMN(std::string, SlotName, Word())                             \
  COLUMN(int, FullBody, Int(0, 1))                                  \
  COLUMN(std::string, DefaultItem, Groups(Or("0", Row("DressUp")))) \
  COLUMN(std::string, UndressType, List(Row("Slot")))

// Versus shows. CharacterID: the player, then the rival; Bubble: the rival's speech, then hers.
#define GLAMLET_COLUMNS_PKLevel(COLUMN)                              \
  COLUMN(int, id, Int())                                             \
  COLUMN(int, TopicTheme, Int())                                     \
  COLUMN(int, TitleID, Term())                                       \
  COLUMN(int, Img, Both(Backdrop(), Picture("choosecase/{}")))       \
  COLUMN(std::string, CharacterID, List(Row("People"), 2, 2))        \
  COLUMN(int, PlayerBonus, Int(0))                                   \
  COLUMN(int, StepSec, Int(1))                                       \
  COLUMN(std::string, DressupID, Groups(List(Row("DressUp"), 3, 3))) \
  COLUMN(std::string, RandomID, Groups(List(Row("DressUp"))))        \
  COLUMN(int, Comment, Int())                                        \
  COLUMN(std::string, Animation, List(Row("MoveAnime")))             \
  COLUMN(std::string, Bubble, List(Row("MoveAnime"), 2, 2))

// Speech bubbles. The term is also the name of the voice clip.
#define GLAMLET_COLUMNS_Chat(COLUMN) \
  COLUMN(int, id, Int())             \
  COLUMN(std::string, Language, ChatLine())

// What viewers write. Chance: how often a comment brings a gift.
#define GLAMLET_COLUMNS_Comment(COLUMN)           \
  COLUMN(int, id, Int())                          \
  COLUMN(std::string, LanguageList, List(Term())) \
  COLUMN(int, Chance, Percent())                  \
  COLUMN(std::string, GiftPool, Any())

// Names for rivals and viewers.
#define GLAMLET_COLUMNS_RandomName(COLUMN) \
  COLUMN(int, id, Int())                   \
  COLUMN(std::string, Name, Word())

// While the player has fewer than Fans, a rival's fans differ from hers by a number in Values.
#define GLAMLET_COLUMNS_RandomFans(COLUMN) \
  COLUMN(int, id, Int())                   \
  COLUMN(int, Fans, Int())                 \
  COLUMN(std::string, Values, List(Int(), 2, 2))

// Filling the skeleton slot `id` while `equipped` is filled empties the slots in `unload`.
#define GLAMLET_COLUMNS_ClashEquip(COLUMN)                               \
  COLUMN(std::string, id, SkeletonSlot())                                \
  COLUMN(std::string, equipped, Or("null", SkeletonSlot()), GetEquipped) \
  COLUMN(std::string, unload, Joined('#', SkeletonSlot()), GetUnload)

// Skin colours.
#define GLAMLET_COLUMNS_Color(COLUMN)    \
  COLUMN(int, id, Int())                 \
  COLUMN(std::string, Color, HexColor()) \
  COLUMN(bool, IsRandomColor, Any())

// Solo shows. Bubble is the intro: 0_move & tenths_move & tenths. Dance: move_music_tenths_move.
#define GLAMLET_COLUMNS_LiveQuest(COLUMN)                                                   \
  COLUMN(int, id, Int())                                                                    \
  COLUMN(int, BackImg, Backdrop("thumb/DressUI/live{}"))                                    \
  COLUMN(int, ImageType, Int())                                                             \
  COLUMN(int, LanguageID, Term())                                                           \
  COLUMN(std::string, Bubble,                                                               \
         Fields({Fields({Any(), Row("MoveAnime")}), Fields({Int(0), Row("MoveAnime")}),     \
                 List(Int(0))},                                                             \
                '&'))                                                                       \
  COLUMN(std::string, DressupID, List(Row("DressUp")))                                      \
  COLUMN(int, Request, Int(0))                                                              \
  COLUMN(int, Complete, Int(1))                                                             \
  COLUMN(int, Reward, Int(0))                                                               \
  COLUMN(std::string, Dance, Fields({Row("MoveAnime"), Sound(), Int(0), Row("MoveAnime")})) \
  COLUMN(int, Comment, Row("Comment"))                                                      \
  COLUMN(std::string, Animation, List(Row("MoveAnime")))

// Viewers' gifts. ShowType 1 shows the overlay's child ShowTypeParam for ShowTime seconds.
#define GLAMLET_COLUMNS_Gift(COLUMN)        \
  COLUMN(int, id, Int())                    \
  COLUMN(int, Mask, Int(0, 1))              \
  COLUMN(int, Value, Int(0))                \
  COLUMN(int, ShowType, Int())              \
  COLUMN(std::string, ShowTypeParam, Any()) \
  COLUMN(int, ShowTime, Int(0))             \
  COLUMN(std::string, Sound, Or("", Sound()))

// The reward road. FanRec opens with the fans needed, Stage with the fans since the stage before.
#define GLAMLET_COLUMNS_Trophy(COLUMN)                                                           \
  COLUMN(int, id,                                                                                \
         Pictures({"uiroad/banner_lock_{}", "uiroad/banner_unlock_{}", "uiroad/banner_rec_{}"})) \
  COLUMN(int, ImageID, Int())                                                                    \
  COLUMN(int, PeopleID, Row("CollectionPeople"))                                                 \
  COLUMN(std::string, FanRec, List(Int(0)))                                                      \
  COLUMN(std::string, Stage, List(Int(0)))

// Suits sold for diamonds.
#define GLAMLET_COLUMNS_DressShop(COLUMN)        \
  COLUMN(int, id, Int())                         \
  COLUMN(int, ImageID, Int())                    \
  COLUMN(int, NameID, Term())                    \
  COLUMN(int, PeopleID, Row("CollectionPeople")) \
  COLUMN(int, Price, Int(0))                     \
  COLUMN(std::string, Unlock, Any())

// The pages of the collection book.
#define GLAMLET_COLUMNS_Collection(COLUMN) \
  COLUMN(int, id, Int())                   \
  COLUMN(int, Name, Term())                \
  COLUMN(std::string, PeopleID, List(Row("CollectionPeople"), 4, 6))

// Suits. UnlockType: 1 an advert, 2 Number diamonds, 3 Number trophies.
#define GLAMLET_COLUMNS_CollectionPeople(COLUMN)                  \
  COLUMN(int, id, Int())                                          \
  COLUMN(int, Name, Term())                                       \
  COLUMN(int, PeopleID, Both(Row("People"), Picture("Codex/{}"))) \
  COLUMN(std::string, DressUp, List(Or("-1", Row("DressUp"))))    \
  COLUMN(int, UnlockType, Int(1, 3))                              \
  COLUMN(int, Number, Int(0))

// Head icons. UnlockType 1 can be chosen from the start.
#define GLAMLET_COLUMNS_Avatar(COLUMN)        \
  COLUMN(int, id, Picture("headicon/head{}")) \
  COLUMN(std::string, AvatarName, Any())      \
  COLUMN(int, UnlockType, Int())

// Gift boxes for versus wins. Reward is a suit when RewardType is 1, and diamonds when it is 2.
#define GLAMLET_COLUMNS_PKReward(COLUMN)        \
  COLUMN(int, id, Int())                        \
  COLUMN(int, AvatarID, Or("0", Row("Avatar"))) \
  COLUMN(int, RewardType, Int(1, 2))            \
  COLUMN(int, Reward, Int(0))

// Photo backgrounds. UnlockType 1 needs an advert.
#define GLAMLET_COLUMNS_BackImg(COLUMN)                        \
  COLUMN(int, id, Both(Backdrop(), Picture("thumb/CutUI/{}"))) \
  COLUMN(std::string, ImgName, Any())                          \
  COLUMN(int, UnlockType, Int())                               \
  COLUMN(int, Show, Int())

// League levels. Chance: how often a rival gains a trophy when the player does.
#define GLAMLET_COLUMNS_Ranking(COLUMN)                                                   \
  COLUMN(int, id,                                                                         \
         Pictures({"rank/big_trophy_{}", "rank/icon_trophy_{}", "rank/rank_frm_other_{}", \
                   "rank/rank_frm_pannel_{}", "rank/rank_frm_time_{}"}))                  \
  COLUMN(int, PeopleNumber, Int(1))                                                       \
  COLUMN(int, Chance, Percent())                                                          \
  COLUMN(int, MinTrophy, Int())                                                           \
  COLUMN(int, MaxTrophy, Int())

// The daily vote; the id is the day of the month modulo 7, plus 1.
#define GLAMLET_COLUMNS_DailyVote(COLUMN) \
  COLUMN(int, id, Int())                  \
  COLUMN(int, BackImg, Backdrop())        \
  COLUMN(std::string, PeopleID, List(Row("People"), 2, 10))

// The outfit of the day, by day like the vote. LanguageID: the title, then the theme.
#define GLAMLET_COLUMNS_OOTD(COLUMN)                    \
  COLUMN(int, id, Int())                                \
  COLUMN(std::string, LanguageID, List(Term(), 2, 2))   \
  COLUMN(int, ShowImage, Picture("bgitem/ootd_img_{}")) \
  COLUMN(int, BackImg, Backdrop())                      \
  COLUMN(std::string, DressupID, List(Row("DressUp")))  \
  COLUMN(int, Bonus, Int(0))                            \
  COLUMN(int, MaxScore, Int(1))                         \
  COLUMN(std::string, Animation, Or("", List(Row("MoveAnime"))))

// Customers' orders: six steps of three cards. MoveAni: the final pose for one, two and three
// stars, then the wait after each in tenths of a second.
#define GLAMLET_COLUMNS_OrderLevel(COLUMN)                                   \
  COLUMN(int, id, Int())                                                     \
  COLUMN(int, TitleID, Term())                                               \
  COLUMN(int, Img, Backdrop())                                               \
  COLUMN(int, CharacterID, Row("People"))                                    \
  COLUMN(std::string, StepIcon, List(Picture("thumb/OrderType/{}_0"), 6, 6)) \
  COLUMN(std::string, DressupID, Groups(List(Row("DressUp"), 3, 3), 6, 6))   \
  COLUMN(std::string, Score, Groups(List(Int(), 3, 3), 6, 6))                \
  COLUMN(std::string, LockType, Groups(List(Int(), 3, 3), 6, 6))             \
  COLUMN(std::string, MoveAni,                                               \
         Fields({Row("MoveAnime"), Row("MoveAnime"), Row("MoveAnime"), Int(0), Int(0), Int(0)}))

// The spots on the order map. NPCParam: the possible customers.
#define GLAMLET_COLUMNS_OrderMap(COLUMN)             \
  COLUMN(int, id, Int(1, 10))                        \
  COLUMN(int, LevelID, Row("OrderLevel"))            \
  COLUMN(std::string, NPCParam, List(Row("People"))) \
  COLUMN(int, MoveX, Int())
