/*
 * Moves the player's record between the static fields of PlayerData and the key-value store behind
 * EaseUse, and keeps the rules for days, levels and currency. The Visit methods list key, field
 * and default once for both directions: GetData passes them a functor that reads, SaveData one
 * that writes. The order inside GetData matters, since later steps check or use what earlier ones
 * have read. IsGuide, set at its end, is what lets SaveData write.
 */
#include "wardrobe/player/player_data.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/core/wall_clock.h"
#include "engine/locale/localisation.h"
#include "foundation/framework/common_event_name.h"
#include "foundation/framework/ease_use.h"
#include "foundation/framework/event_center.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/global_excel_data.h"
#include "foundation/ui/sound_helper.h"
#include "progression/codex/ui_codex_data.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/player/mend_record.h"

namespace glamlet {
namespace {

// Shared by SaveData, which writes it, and SetLanId, which reads it.
constexpr char kLanguageKey[] = "LanguageIndex";
constexpr int kEnglish = 1;
constexpr int kStampsPerYear = 10000;
constexpr int kStampsPerMonth = 100;
// Older saves stamped the month and the day alone, as month × 10000 + day.
constexpr int kStampsPerMonthWithoutYear = 10000;

// `type_identity_t` keeps the fallback out of type deduction, so that T comes from the field alone
// and a call may pass `{}`, as the one for rankPeoples does.
constexpr auto kLoad = []<class T>(std::string_view key, T& value,
                                   std::type_identity_t<T> fallback) {
  value = EaseUse::GetGlobleData(key, std::move(fallback));
};
// Accepts the fallback and ignores it, so that the Visit methods can call it exactly as they call
// kLoad.
constexpr auto kSave = []<class T>(std::string_view key, T& value, std::type_identity_t<T>) {
  EaseUse::SetGlobleData(key, value);
};

// The three numbers come from one reading of the clock, so they cannot straddle a change of
// minute.
void SaveExitTime() {
  const DateTime now = WallClock::Now();
  EaseUse::SetGlobleData("ExitTimeDay", now.day);
  EaseUse::SetGlobleData("ExitTimeHour", now.hour);
  EaseUse::SetGlobleData("ExitTimeMinute", now.minute);
}

}  // namespace

// The string is the key in the save. Changing one loses the value that existing saves hold under
// it, while the field itself can be renamed freely.
void PlayerData::VisitProgress(auto field) {
  field("GetDayDress", GetDayDress, false);
  field("GetDayDressCoin", GetDayDressCoin, false);
  field("GetDayDailyCoin", GetDayDailyCoin, false);
  // As month × 10000 + day, 10000 would be day 0 of month 1, so it matches no real day in the
  // older form either.
  field("GetMonthDat", GetMonthDat, kNoDayStamp);
  field("GetDayDressSource1", GetDayDressSource1, 0);
  field("GetDayDressSource2", GetDayDressSource2, 0);
  field("GetDayDressSource3", GetDayDressSource3, 0);
  field("TrophyCupLev", TrophyCupLev, 1);
  field("Trophy", Trophy, 0);
  field("OrderLevel", OrderLevel, 1);
  field("rankPeoples", rankPeoples, {});
  // A new player counts as tested today, so CheckUpRank cannot promote her before a later day.
  field("CurPlayData", CurPlayData, WallClock::Now());
  field("playtime", playtime, 0);
  field("Diamond", Diamond, ConstantInt(Constant::kStartingDiamonds));
  field("Fans", Fans, 0);
  field("Level", Level, 1);
  field("OneLevel", OneLevel, 1);
  field("isOneLevelmax", isOneLevelmax, 1);
  field("BeginPlayNub", BeginPlayNub, 0);
}

void PlayerData::VisitSwitches(auto field) {
  field("SoundSwitch", SoundSwitch, true);
  field("MusicSwitch", MusicSwitch, true);
}

void PlayerData::VisitProfile(auto field) {
  // The name comes first in the cell and the head second. This runs on a save as well, where the
  // defaults go unused.
  const auto name_and_head = Cells::Split(ConstantText(Constant::kStartingNameAndHead));
  field("iconindex", iconindex, Cells::Int(name_and_head.at(1)));
  field("name", name, name_and_head.at(0));
  field("guideindex", guideindex, 0);
  field("isshowgooddes", isshowgooddes, false);
  field("oneLiveGameNum", oneLiveGameNum, 0);
  field("liveGameNum", liveGameNum, 0);
  field("gametimes", gametimes, {});
  field("hasshop", hasshop, {});
}

void PlayerData::Init() {
  GetData();
  InitDressData();
}

void PlayerData::GetData() {
  VisitProgress(kLoad);
  // Needs just the daily values and their stamp, which the call above has read.
  ForgetAnEarlierDay();
  VisitSwitches(kLoad);
  SoundHelper::Ins().OtherSoundEnable = SoundSwitch;
  SoundHelper::Ins().BackSoundEnable = MusicSwitch;
  VisitProfile(kLoad);
  // Comes after the last value is read and before a league is built, because a new league looks up
  // the row of TrophyCupLev and copies her name, head and trophies.
  MendRecord();
  InitRankPoeple();
  // Last, so that a load that fails halfway can never overwrite the save.
  IsGuide = true;
}

void PlayerData::InitDressData() {
  DressData::Instance().Init();
  FitmentADData::Instance().Init();
  UiCodexData::Instance().Init();
}

void PlayerData::SaveData() {
  // Losing focus on the title screen would otherwise write the fields' initial values over a good
  // save.
  if (!IsGuide) return;
  VisitProgress(kSave);
  SaveExitTime();
  // Written by hand because SetLanId, not GetData, loads the language.
  EaseUse::SetGlobleData(kLanguageKey, LanguageIndex);
  VisitSwitches(kSave);
  EaseUse::SetGlobleData("IsGuide", IsGuide);
  EaseUse::SetGlobleData("ChoosePoseIndex", ChoosePoseIndex);
  VisitProfile(kSave);
}

int PlayerData::TodayStamp() {
  const DateTime now = WallClock::Now();
  // Each part has its own digits, so 5 March 2027 gives 20270000 + 300 + 5 = 20270305.
  return now.year * kStampsPerYear + now.month * kStampsPerMonth + now.day;
}

void PlayerData::StampToday() {
  // A second stamp on the same day clears nothing. The new stamp is written afterwards because
  // ForgetTheDay resets it.
  if (GetMonthDat != TodayStamp()) ForgetTheDay();
  GetMonthDat = TodayStamp();
}

void PlayerData::ForgetAnEarlierDay() {
  // Such a stamp of today's month and day counts as today's, as it did when it was saved.
  const DateTime now = WallClock::Now();
  // On 5 March 2027 an older stamp of 3 × 10000 + 5 = 30005 becomes 20270305. Left as it was, it
  // would fail the comparison below and today's values would be cleared.
  if (GetMonthDat == now.month * kStampsPerMonthWithoutYear + now.day) GetMonthDat = TodayStamp();
  const bool is_stamped = GetDayDress || GetDayDailyCoin;
  // With neither flag set an old stamp stays, and StampToday does the clearing when it is next
  // called.
  if (is_stamped && GetMonthDat != TodayStamp()) ForgetTheDay();
}

void PlayerData::ForgetTheDay() {
  GetDayDress = GetDayDressCoin = GetDayDailyCoin = false;
  GetDayDressSource1 = GetDayDressSource2 = GetDayDressSource3 = 0;
  GetMonthDat = kNoDayStamp;
  // Not in the save, but it would live on in memory when the date changes while the game runs.
  OOtdRankList.clear();
}

void PlayerData::SetLanId() {
  const std::vector<std::string> languages = Localisation::LanguageNames();
  const int fallback = GetDefaultLanId();
  const int saved = EaseUse::GetGlobleData(kLanguageKey, fallback);
  // An index outside the list, such as 9 among 5 languages, gives way to the fallback.
  LanguageIndex = saved >= 0 && saved < std::ssize(languages) ? saved : fallback;
  Localisation::SetLanguage(languages.at(LanguageIndex));
}

int PlayerData::GetDefaultLanId() {
  // The enum's value 0 belongs to row 1 of the table, whose text is then looked for among the
  // language names.
  const int row = static_cast<int>(Application::system_language()) + 1;
  const std::vector<std::string> languages = Localisation::LanguageNames();
  const auto found = std::ranges::find(languages, GlobalExcelData::DeflanData->GetJsonName(row));
  return found == languages.end() ? kEnglish : static_cast<int>(found - languages.begin());
}

bool PlayerData::CostDiamond(int nub) {
  // A negative amount passes: with 10 diamonds and a `nub` of -5, 10 < -5 is false and 10 - (-5)
  // leaves 15.
  if (Diamond < nub) return false;
  Diamond -= nub;
  LumoSDK::EventCenter::Broadcast(CommonEventName::UpdateDiamond);
  return true;
}

void PlayerData::CostFans(int nub) {
  Fans += nub;
  LumoSDK::EventCenter::Broadcast(CommonEventName::UpdateFans);
}

void PlayerData::CostLv(int costnub) {
  Level += costnub;
  // The limit itself is not a level: with a limit of 30, level 29 plus 1 becomes 1. An overshoot
  // is dropped, not carried over.
  if (Level >= ConstantInt(Constant::kPkLevelLimit)) Level = 1;
}

void PlayerData::CostOneLv(int costnub) {
  const int next = OneLevelAfter(costnub);
  // A result other than the plain sum means that the levels have wrapped, which begins a new
  // round.
  if (next != OneLevel + costnub) ++isOneLevelmax;
  OneLevel = next;
}

int PlayerData::OneLevelAfter(int costnub) {
  const int next = OneLevel + costnub;
  // Here the last level does count, unlike in CostLv: with 20 levels, 19 moves on to 20, and 20 to
  // 1.
  return next <= ConstantInt(Constant::kSoloLevelCount) ? next : 1;
}

}  // namespace glamlet
