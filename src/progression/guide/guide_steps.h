// The tutorial's steps, and the marks of how far the player has come.
#pragma once

namespace glamlet {

// What the hand points at. Until the book, nothing else can be tapped.
enum class GuideStep {
  kDressUp = 1,
  kVersus = 2,
  kSolo = 3,
  kBook = 4,
  kNextPage = 5,
  kFirstSuit = 6,
  kSaveLook = 7,
};

// Values of PlayerData::guideindex: the number of the last step that she has done.
inline constexpr int kGuideShowsPlayed = 3;
inline constexpr int kGuideBookOpened = 4;
inline constexpr int kGuidePageTurned = 5;
inline constexpr int kGuideFinished = 6;

// The steps in the book wait until she can afford the suit that they lead to.
inline constexpr int kGuideSuitDiamonds = 1500;

}  // namespace glamlet
