// What the dressing room tells analytics, in the words of the mode that it is in.
#pragma once

namespace glamlet {

class RoomReports {
 public:
  // A tab or a cell, by its slot's or its item's id.
  static void Tapped(int id);
  static void UnlockedByAdvert(int item);
  // The end of the visit, and each piece that she is wearing.
  static void Finished(int score = 0);
  static void Outfit();
};

}  // namespace glamlet
