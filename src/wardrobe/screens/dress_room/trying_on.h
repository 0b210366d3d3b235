// What the controls of a dressing screen do to the player's character. None of it is saved.
#pragma once

namespace glamlet {

inline constexpr char kSoundChange[] = "change_dressup";

class Object;

class TryingOn {
 public:
  // Lends the podium to her holder, so that it lies under her and glides with her.
  static void StandOn(Object& podium);

  // Now and then she reacts to a change that shows on her whole figure.
  static void Skin(int color);
  static void PutOn(int item);
  static void TakeOff(int item);

  // Each also counts towards its button's interstitial.
  static void DefaultLook();
  static void RandomLook();

  static void BackToSavedLook();
};

}  // namespace glamlet
