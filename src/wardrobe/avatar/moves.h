// The rows of the "MoveAnime" table that code asks for. All others are named only by tables.
#pragma once

namespace glamlet {

inline constexpr int kMoveIdle = 999;
inline constexpr int kMoveFirstPhotoPose = 5;
inline constexpr int kMoveLastPhotoPose = 16;

// In a versus show. The winner's move is Constant::kWinMove.
inline constexpr int kMovePassedOver = 1000;
inline constexpr int kMoveDraw = 1002;
inline constexpr int kMoveLose = 1007;
inline constexpr int kMovePresent = 1011;

inline constexpr int kMoveGuideHello = 140001;
inline constexpr int kMoveGuideExplain = 140002;
inline constexpr int kMoveGuideInvite = 140003;

inline constexpr int kMoveCustomerUnhappy = 160001;
inline constexpr int kMoveCustomerPleased = 160002;
inline constexpr int kMoveCustomerDelighted = 160003;
inline constexpr int kMoveCustomerDisappointed = 160010;

// Played by the wings' own skeleton.
inline constexpr int kMoveWingsOpen = 2001;
inline constexpr int kMoveWingsBeat = 2002;

}  // namespace glamlet
