// What the collection book asks for a suit, and the three ways of paying it. Each way unlocks the
// suit's pieces and its entry in the book, reports that, runs `celebrate` and refills the book.
#pragma once

#include "engine/core/owner.h"

namespace glamlet {

// The first three are the values of a suit's UnlockType.
enum class SuitOffer { kAdvert = 1, kDiamonds = 2, kTrophies = 3, kOwned };

SuitOffer OfferFor(int suit);

// Her pieces of the suit and its entry in the book, for a suit won or bought outside the book.
void GiveSuit(int suit);

// The suit is hers once the advert pays, even if the screen that asked is gone by then: tie
// `celebrate` to that screen with Bind.
void UnlockSuitByAdvert(int suit, Action celebrate);
// Tells her so when she has too few.
void UnlockSuitByDiamonds(int suit, const Action& celebrate);
// Trophies are a threshold and are not spent. False unless the suit was waiting to be claimed.
bool UnlockSuitByTrophies(int suit, const Action& celebrate);

}  // namespace glamlet
