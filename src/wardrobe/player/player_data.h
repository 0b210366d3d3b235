// The player's progress, which the whole game reads and writes directly. It is loaded by the tap on
// the title screen and saved whenever the game loses focus.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "wardrobe/dress/look.h"
#include "wardrobe/player/rank_people.h"

namespace glamlet {

class OnLineConfig;

class PlayerData {
 public:
  static constexpr int kNoDayStamp = 10000;
  static constexpr int kNoRank = -1;
  static constexpr int kTopLeague = 4;
  // A player in one of the first this many places moves up a league on a later day.
  static constexpr int kPromotionPlaces = 20;

  // Loads this record, and then the wardrobe's.
  static void Init();
  static void GetData();
  static void InitDressData();
  // Writes to the save store's copy in memory. Does nothing until the whole record has loaded.
  static void SaveData();

  // Switches to the saved language, or else to the device's.
  static void SetLanId();
  static int GetDefaultLanId();

  // Spends diamonds, or adds them when `nub` is negative. False when she has too few.
  static bool CostDiamond(int nub);
  // These three add. A level starts again from 1 after the last.
  static void CostFans(int nub);
  static void CostLv(int costnub);
  static void CostOneLv(int costnub);
  // The solo level that CostOneLv(costnub) moves on to.
  static int OneLevelAfter(int costnub);

  // Today as GetMonthDat holds it: year, month and day, as in 20261230.
  static int TodayStamp();
  // Stamps the daily values as today's. On the first stamp of a day it first clears all that an
  // earlier day left, so that a day's values are only ever those earned on it.
  static void StampToday();

  // The league (player_data_league.cpp).
  static void InitFiretRankList();
  // Builds the first league unless there is one.
  static void InitRankPoeple();
  // After Trophy has changed: moves the player's row, and gives the rivals their chance of a cup.
  static void CheckNeedChance();
  static void UpdateRankOwnName();
  // The daily test. When it answers true she has moved up, and UpRankPoeple must follow.
  static bool CheckUpRank();
  static void UpRankPoeple();
  // Null when the league has no row for her.
  static RankPeople* OwnRank();

  // Who she is.
  static inline std::string name;
  static inline int iconindex = 1;
  static inline int Diamond = 0;
  static inline int Fans = 0;

  // Settings.
  static inline int LanguageIndex = 0;
  static inline bool SoundSwitch = true;
  static inline bool MusicSwitch = true;

  // How far she has come.
  static inline int Level = 1;          // Of the versus show.
  static inline int OneLevel = 1;       // Of the solo show.
  static inline int isOneLevelmax = 1;  // Her round through the solo levels.
  static inline int OrderLevel = 1;
  static inline int liveGameNum = 0;         // Versus shows played.
  static inline int oneLiveGameNum = 0;      // Solo shows played.
  static inline int BeginPlayNub = -1;       // Dress-ups started from the main screen.
  static inline int guideindex = 0;          // The tutorial's step.
  static inline bool isshowgooddes = false;  // The rating prompt has been shown.
  static inline std::vector<int> hasshop;    // Suits bought in the shop.
  static inline int playtime = 0;            // Seconds.
  static inline std::array<int, 2> gametimes{};
  static inline int ChoosePoseIndex = -1;

  // The league.
  static inline int Trophy = 0;
  static inline int TrophyCupLev = 1;
  static inline std::vector<RankPeople> rankPeoples;
  static inline DateTime CurPlayData{2023, 10, 1, 23};  // When the daily test last ran.

  // Today's values, which the first load on another day clears.
  static inline int GetMonthDat = kNoDayStamp;  // The day that they belong to.
  static inline bool GetDayDress = false;       // The outfit of the day has been photographed,
  static inline bool GetDayDressCoin = false;   // and its reward collected.
  static inline bool GetDayDailyCoin = false;   // She has voted.
  static inline int GetDayDressSource1 = 0;     // The outfit's score,
  static inline int GetDayDressSource2 = 0;     // the fans it won
  static inline int GetDayDressSource3 = 0;     // and the diamonds.

  static inline bool IsGuide = false;  // The record has loaded.

  // Not saved.
  static inline int LastRank = kNoRank;  // Her place before the last trophy, until it is shown.
  static inline std::vector<RankPeople> OOtdRankList;
  static inline Look savedress;                 // Her own look, while a show has her dressed anew.
  static inline std::array<int, 7> GameTime{};  // Seconds in each mode since the last report.
  static inline std::array<int, 1> LiveTime{};
  static inline int PlayInsetAdNub = 0;  // Interstitials asked for.
  static inline int ClickBackAd = 0;     // Returns to the main screen.
  static inline bool isadnextcase = false;
  static inline int livelosenub = 0;
  static inline Ref<OnLineConfig> _OnLineConfig;

 private:
  // Calls `field(key, value, default)` for each value that is both loaded and saved.
  static void VisitProgress(auto field);
  static void VisitSwitches(auto field);
  static void VisitProfile(auto field);
  static void ForgetAnEarlierDay();
  static void ForgetTheDay();
};

}  // namespace glamlet
