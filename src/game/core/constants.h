// Names and values that several parts of the game share.
#pragma once

#include <array>
#include <string>

namespace korva::Constants {

inline constexpr float EPSILON = 1e-5f;
// The keys of the saved records begin with this, so changing it would leave existing saves unread
// under their old keys.
inline constexpr char PackageName[] = "com.zint.zint.korvanest";

inline constexpr char AppName[] = "";
inline constexpr char FacebookPageURL[] = "";
inline constexpr char AppURL[] = "PC Build";
inline constexpr char StoreURL[] = "PC Build";

// The [score] mark is returned as it stands; whoever shows the text has to put the number in.
inline std::string SharingContent() {
  return std::string("I got [score] score in this awesome ") + AppName + " game! Who can beat me?";
}
inline std::array<std::string, 4> RateUsContent() {
  return {"Give us your valuable feedback to improve the game?", std::string("Like ") + AppName + "? \nRate it please!",
          std::string("Your precious rating is important to ") + AppName + ". \nRate now?",
          "Enjoying the game? \nTell others how cool you play it!"};
}

namespace Tag {
inline constexpr char Food[] = "Food";
inline constexpr char MainCharacter[] = "MainCharacter";
inline constexpr char Trap[] = "Trap";
inline constexpr char Obstacle[] = "Obstacle";
inline constexpr char Loot[] = "Loot";
inline constexpr char GrabItem[] = "GrabItem";
}  // namespace Tag

namespace Color {
inline constexpr char SubjectName[] = "#F12F4E";
inline constexpr char PlayerName[] = "#FFC642";
}  // namespace Color

namespace Layer {
// Shares its spelling with the tag of the same name; the nested namespaces keep the two apart.
inline constexpr char Obstacle[] = "Obstacle";
inline constexpr char DisabledGround[] = "DisabledGround";
inline constexpr char PathPoint[] = "PathPoint";
}  // namespace Layer

// Keys of the preference store, beside those of the three records.
// The store is told each key's kind, in DataController, so that a value of another kind is seen as damage.
namespace Prefs {
inline constexpr char AppOpenCount[] = "AppOpenCount";
// Loaded as a plain int that starts at 0, unlike the on/off switches.
inline constexpr char CancelRateUs[] = "CancelRateUs";
inline constexpr char DayUp[] = "DayUp";
// Reads as 1 while nothing is stored.
inline constexpr char DecorIDSpecialGift[] = "DecorIDSpecialGift";
inline constexpr char DecorTabNotice[] = "DecorTabNotice";
// Registered as a string, so writing an int under it would count as damage.
inline constexpr char DonatedLive[] = "DonatedLive";
inline constexpr char FanOfferPaidLive[] = "FanOfferPaidLive";
inline constexpr char FirstMissionComplete[] = "FirstMissionComplete";
inline constexpr char Ftue[] = "Ftue";
inline constexpr char HomeButtonsUnlocked[] = "HomeButtonsUnlocked";
// Sound, music and haptics count as on until a value is stored; the other switches read at load
// start off.
inline constexpr char IsBgmOn[] = "IsBgmOn";
inline constexpr char IsFreeSpin[] = "IsFreeSpin";
inline constexpr char IsHapticOn[] = "IsHapticOn";
inline constexpr char IsSoundOn[] = "IsSoundOn";
inline constexpr char LastFreeSpin[] = "LastFreeSpin";
// A date kept as text. When it is empty or can't be parsed, the load counts one day since the last
// login, so the daily screen is not taken as shown.
inline constexpr char LastLogin[] = "LastLogin";
// A value below 0 or above the largest count is read as 0.
inline constexpr char LoginDay[] = "LoginDay";
inline constexpr char MinimartUnlocked[] = "MinimartUnlocked";
inline constexpr char MissionRewardPending[] = "MissionRewardPending";
inline constexpr char MissionsDealtOn[] = "MissionsDealtOn";
inline constexpr char NoticeDecor[] = "NoticeDecor";
inline constexpr char RateGame[] = "RateGame";
// This key sets IsRated at load; RateGame plays no part there.
inline constexpr char RateUs[] = "RateUs";
// Starts at -1 rather than 0, and -1 is also the fallback for a value out of range.
inline constexpr char RewardDay[] = "RewardDay";
inline constexpr char TutDone[] = "TutDone";
// Counts as on when absent, so a whole store without this key is cleared once at load, after which
// 0 is written. Changing the string would therefore wipe every existing save on the next start.
inline constexpr char WipePending[] = "Data202502221647";
}  // namespace Prefs

}  // namespace korva::Constants
