// Everything that she can be and wear, read once and shared by the jobs that bake or picture it:
// the body, the skin colours, and the drawing behind each row of the DressUp table.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bake/rig/choreography.h"
#include "bake/rig/cutter.h"

namespace glamlet {

class Bake;
class SheetRow;

// A rig with its animations.
struct AnimatedRig {
  explicit AnimatedRig(const std::filesystem::path& file) : rig(file), choreography(rig) {}
  AnimatedRig(const AnimatedRig&) = delete;

  Rig rig;
  Choreography choreography;
};

// A drawing in one colourway, on the rig that it was drawn for.
struct Garment {
  std::string Fingerprint() const { return drawing->Fingerprint() + colourway; }

  std::shared_ptr<const LayeredDrawing> drawing;
  std::string colourway;
  const Rig* rig;
};

// A row of the DressUp table.
struct Item {
  Garment garment;
  int slot;
  std::string slot_name;
  Place place;
};

struct Look {
  Color skin = kWhite;
  std::map<int, const Item*> items;  // By slot.
};

class Wardrobe {
 public:
  // Refuses the rows that are wrong and leaves them out. Throws when the body is.
  Wardrobe(Bake& bake, const LayeredDrawing& motifs);

  const AnimatedRig& body_rig() const { return body_rig_; }
  const AnimatedRig& wing_rig() const { return wing_rig_; }
  const Garment& body() const { return body_; }
  bool IsWings(const Garment& garment) const { return garment.rig == &wing_rig_.rig; }

  const std::map<int, Item>& items() const { return items_; }
  const std::map<int, Color>& skins() const { return skins_; }
  // Each person's look, as the People table writes it.
  const std::map<int, std::string>& people() const { return people_; }
  // The animation's name for each ImgID of the MoveAnime table.
  const std::map<int, std::string>& moves() const { return moves_; }

  // These throw for an id that has no row.
  const Item& GetItem(int id) const;
  Color GetSkin(int id) const;
  Look LookOf(int person) const;
  // Takes off what the item's slot does not go with.
  void PutOn(int id, Look& look) const;
  // The body's slots that the ClashEquip table empties under the garment.
  std::set<std::string> SlotsHiddenBy(const Garment& garment) const;

  // For the cache keys of pictures: all that the garment's looks depend on when it is worn, and
  // those of the body in a skin colour.
  std::string Fingerprint(const Garment& garment) const;
  std::string Fingerprint(Color skin) const;

  // Cut once for each density, whichever thread asks first.
  const Cut& CutOnce(const Garment& garment, float density) const;

 private:
  struct OutfitSlot {
    std::string name;
    std::vector<int> undresses;
  };
  struct Clash {
    std::string slot, equipped;
    std::vector<std::string> unload;
  };
  using Drawings = std::map<std::string, std::shared_ptr<const LayeredDrawing>>;

  void ReadTables(Bake& bake);
  Item ReadItem(const SheetRow& row, const LayeredDrawing& motifs, Drawings& drawings) const;
  void CheckSharedSlots(Bake& bake) const;
  std::set<std::string> SlotsFilledBy(const Garment& garment) const;

  std::filesystem::path folder_;
  AnimatedRig body_rig_;
  AnimatedRig wing_rig_;
  Garment body_;
  std::map<int, OutfitSlot> slots_;
  std::map<int, Item> items_;
  std::map<int, Color> skins_;
  std::map<int, std::string> people_;
  std::map<int, std::string> moves_;
  std::vector<Clash> clashes_;

  mutable std::mutex mutex_;
  mutable std::map<std::tuple<const LayeredDrawing*, std::string, float>, std::shared_future<Cut>>
      cuts_;
};

}  // namespace glamlet
