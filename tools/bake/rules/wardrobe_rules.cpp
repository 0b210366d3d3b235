/*
 * Checks that the tables of slots, items, looks and moves can only lead to a dressed character
 * with pictures for everything shown. Most of it rests on sets of outfit slots: cells are turned
 * into sets, and helpers state which slots exclude each other, which must be refilled and which
 * make up one outfit. The rules then compare the tables with those answers. A constant that is
 * missing is passed over here, since EveryConstantHasARow already refuses it.
 */
#include "bake/rules/wardrobe_rules.h"

#include <algorithm>
#include <set>

#include "bake/core/bake.h"
#include "bake/tables/shapes.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/look.h"

namespace glamlet {
namespace {

using enum BigEquipType;
using Slots = std::set<BigEquipType>;

// Slots are numbered from 1 and the wings come last, so their number is also the count.
constexpr int kSlotCount = static_cast<int>(Wings);
constexpr char kFirstLookPerson[] = "10000";
constexpr int kCustomerIdLimit = 100;  // Dialogue terms have two digits for the customer.
constexpr char kNoDefaultItem[] = "0";

Slots SlotsIn(const CsvCell& list) {
  Slots slots;
  for (const int slot : Cells::Ints(list.text)) slots.insert(BigEquipType{slot});
  return slots;
}

bool Includes(const Slots& slots, const Slots& wanted) {
  // This needs both ranges sorted, which a std::set guarantees.
  return std::ranges::includes(slots, wanted);
}

// She wears a dress alone, or else both a top and a bottom.
bool IsOneOutfit(const Slots& worn) {
  // Both halves must differ from the dress. A dress alone passes, and so do a top with a bottom; a
  // top alone fails on the second test, a dress over a top on the first, and nothing at all on
  // both.
  return worn.contains(Shirt) != worn.contains(Dress) &&
         worn.contains(Pants) != worn.contains(Dress);
}

// Null when the table has no such row, so callers must test it.
const CsvCell* FindConstant(const Sheets& sheets, Constant constant) {
  const SheetRow* row = sheets.at("Constant").Find(std::to_string(static_cast<int>(constant)));
  return row ? &(*row)["Param1"] : nullptr;
}

bool IsFree(const SheetRow& item) { return item.Int("UnlockType") == 0; }

// What dressing a slot must empty.
Slots RivalsOf(BigEquipType slot) {
  // A dress covers both halves and so displaces both, whereas a top and a bottom displace only the
  // dress and leave each other alone.
  if (slot == Dress) return {Shirt, Pants, Dress};
  if (slot == Shirt || slot == Pants) return {slot, Dress};
  return {slot};
}

// What taking a slot's item off must fill again; nothing when the slot may stay empty.
Slots NeededDefaultsOf(BigEquipType slot) {
  if (slot == Dress) return {Shirt, Pants};
  return Slots{Hair, Face, Shirt, Pants}.contains(slot) ? Slots{slot} : Slots{};
}

Slots DefaultsOf(const SheetRow& slot, const Sheets& sheets) {
  Slots filled;
  for (const std::string& id : Cells::Split(slot["DefaultItem"].text, Cells::kGroups)) {
    // The placeholder and ids without an item add nothing, so a wrong id shows up as a slot that
    // is not filled.
    const SheetRow* item = id == kNoDefaultItem ? nullptr : sheets.at("DressUp").Find(id);
    if (item) filled.insert(BigEquipType{item->Int("SlotID")});
  }
  return filled;
}

void CheckLook(Bake& bake, const CsvCell& look) {
  Slots worn;
  std::vector<int> order;
  for (const std::vector<int>& pair : Cells::IntGroups(look.text)) {
    order.push_back(pair.front());
    // A slot that is listed without an item counts for the order but not as worn.
    if (pair.back() != kNoItem) worn.insert(BigEquipType{pair.front()});
  }
  if (std::ssize(order) != kSlotCount ||
      std::ranges::adjacent_find(order, std::greater_equal()) != order.end()) {
    bake.Refuse(look.place, "a look lists all 13 slots in order, the skin first");
  }
  if (!Includes(worn, {Hair, Face}) || !IsOneOutfit(worn)) {
    bake.Refuse(look.place, "a look has hair, a face, and either a dress or a top and a bottom");
  }
}

bool HasRandomCandidate(BigEquipType slot, const Sheets& sheets) {
  // The skin is drawn from the colours, and so has a flag of its own in place of an item's price
  // and visibility.
  if (slot == Body) {
    return std::ranges::any_of(sheets.at("Color").rows(),
                               [](const SheetRow& skin) { return skin.Flag("IsRandomColor"); });
  }
  return std::ranges::any_of(sheets.at("DressUp").rows(), [&](const SheetRow& item) {
    return BigEquipType{item.Int("SlotID")} == slot && item.Int("Show") == 1 && IsFree(item);
  });
}

void CheckRandomList(Bake& bake, const Sheets& sheets, const CsvCell& list) {
  const Slots slots = SlotsIn(list);
  if (!Includes(slots, {Body, Hair, Face, Shoes}) || !IsOneOutfit(slots)) {
    bake.Refuse(list.place,
                "a random look has skin, hair, a face, shoes, and a dress or a top and a bottom");
  }
  // Each slot is tested even if the outfit was refused above, so that both kinds of mistake are
  // reported together.
  for (const BigEquipType slot : slots) {
    if (HasRandomCandidate(slot, sheets)) continue;
    bake.Refuse(list.place,
                fmt::format("slot {} has nothing free to draw", static_cast<int>(slot)));
  }
}

}  // namespace

void SlotsFitTheDressingRules(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& row : sheets.at("Slot").rows()) {
    const BigEquipType slot{row.Int("id")};
    const CsvCell& emptied = row["UndressType"];
    if (!Includes(SlotsIn(emptied), RivalsOf(slot))) {
      bake.Refuse(emptied.place, "a slot empties itself, and whatever cannot be worn with it");
    }
    const Slots needed = NeededDefaultsOf(slot);
    // The sets must be equal, so a default too many is refused like one too few. A dress, for
    // instance, needs exactly a top and a bottom in its place. Slots that may stay empty are not
    // checked.
    if (!needed.empty() && DefaultsOf(row, sheets) != needed) {
      bake.Refuse(row["DefaultItem"].place, "the default items must replace what is taken off");
    }
  }
}

void SlotsHaveTabs(Bake& bake, const Sheets& sheets) {
  // One name fills all four patterns. For slot 13 called Cape it would be 13_Cape, giving
  // thumb/DressType/13_Cape, the same with _sel, and both again under DressType.
  const Shape tabs = shapes::Pictures(
      {"thumb/DressType/{}", "thumb/DressType/{}_sel", "DressType/{}", "DressType/{}_sel"});
  for (const SheetRow& slot : sheets.at("Slot").rows()) {
    const CsvCell& name = slot["SlotName"];
    tabs(slot.id() + "_" + name.text, {bake, sheets, name.place});
  }
}

void PhotoPosesHavePictures(Bake& bake, const Sheets& sheets) {
  const Sheet& moves = sheets.at("MoveAnime");
  // Both ends belong to the range. A pose without a row is refused at the file and skipped, as
  // there is no cell to read a picture from.
  for (int pose = kMoveFirstPhotoPose; pose <= kMoveLastPhotoPose; ++pose) {
    const SheetRow* move = moves.Find(std::to_string(pose));
    if (!move) {
      bake.Refuse(moves.file(), fmt::format("the game needs the row {}, a photo pose", pose));
      continue;
    }
    const CsvCell& picture = (*move)["ImgID"];
    shapes::Picture("uichooseaction/action{}")(picture.text, {bake, sheets, picture.place});
  }
}

// A move's pictures are rendered from its animation, once for each ImgID.
void MovesShareAPictureOnlyWithTheirLike(Bake& bake, const Sheets& sheets) {
  std::map<std::string, std::string> animations;
  for (const SheetRow& move : sheets.at("MoveAnime").rows()) {
    const CsvCell& picture = move["ImgID"];
    const std::string& animation = move["MoveAnimeID"].text;
    // emplace keeps what is already there, so this is the animation of the first move with the
    // picture, and the current one if it is new.
    const std::string& first = animations.emplace(picture.text, animation).first->second;
    if (first == animation) continue;
    bake.Refuse(picture.place, fmt::format("the picture {} shows '{}'", picture.text, first));
  }
}

void PeopleAreDressed(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& person : sheets.at("People").rows()) {
    const CsvCell& look = person["InitialDressUp"];
    // Reading a look may throw on malformed text. The Try for each cell confines that to one
    // person, so the others are still checked.
    bake.Try(look.place, [&] { CheckLook(bake, look); });
  }
}

void RandomLooksAreDressed(Bake& bake, const Sheets& sheets) {
  using enum Constant;
  for (const Constant constant : {kRandomLookSlots1, kRandomLookSlots2, kRandomLookSlots3}) {
    if (const CsvCell* list = FindConstant(sheets, constant)) CheckRandomList(bake, sheets, *list);
  }
  const CsvCell* extras = FindConstant(sheets, kRandomLookExtraSlots);
  if (!extras) return;
  const Slots slots = SlotsIn(*extras);
  // Slots that are drawn independently of each other could yield a top without a bottom, or a
  // dress over either, which IsOneOutfit rules out.
  if (slots.contains(Shirt) || slots.contains(Pants) || slots.contains(Dress)) {
    bake.Refuse(extras->place, "tops, bottoms and dresses cannot be left to even odds");
  }
}

// The first dress-up counts how much the player has changed by comparing with them.
void StartingItemsAreTheFirstLook(Bake& bake, const Sheets& sheets) {
  const CsvCell* items = FindConstant(sheets, Constant::kStartingItems);
  const SheetRow* player = sheets.at("People").Find(kFirstLookPerson);
  if (!items || !player) return;

  std::vector<int> worn;
  for (const auto& pair : Cells::IntGroups((*player)["InitialDressUp"].text)) {
    // The slot numbers are dropped and the ids kept in order, with the skin and the markers of
    // empty slots among them. A look of 1_2&2_501 becomes 2, 501, and the constant must list the
    // same, place for place.
    worn.push_back(pair.back());
  }
  if (Cells::Ints(items->text, Cells::kGroups) == worn) return;
  bake.Refuse(items->place, fmt::format("this must be the look of person {}", kFirstLookPerson));
}

// Looks and cells hold both kinds of id, and some rules take one for the other.
void ItemsLeaveRoomForSkins(Bake& bake, const Sheets& sheets) {
  int highest_skin = 0;
  for (const SheetRow& skin : sheets.at("Color").rows()) {
    highest_skin = std::max(highest_skin, skin.Int("id"));
  }
  for (const SheetRow& item : sheets.at("DressUp").rows()) {
    // With skins up to 8, item 8 is refused and item 9 is the first that may stand.
    if (item.Int("id") > highest_skin) continue;
    bake.Refuse(item["id"].place, "an item's id must lie above those of the skin colours");
  }
}

void MostItemsAreFree(Bake& bake, const Sheets& sheets) {
  const Sheet& items = sheets.at("DressUp");
  std::map<int, int> surplus_by_slot;
  for (const SheetRow& item : items.rows()) {
    // A free item adds one and any other takes one away, so only a majority leaves a surplus.
    // Three free and two locked give 1 and pass; two of each give 0 and are refused. A slot
    // without items has no entry and is not checked.
    surplus_by_slot[item.Int("SlotID")] += IsFree(item) ? 1 : -1;
  }
  for (const auto& [slot, surplus] : surplus_by_slot) {
    if (surplus > 0) continue;
    bake.Refuse(items.file(), fmt::format("more than half of slot {}'s items must be free", slot));
  }
}

// A customer's head icon is named after her id, among those of the avatars.
void CustomersHaveHeadsOfTheirOwn(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& spot : sheets.at("OrderMap").rows()) {
    const CsvCell& customers = spot["NPCParam"];
    for (const std::string& id : Cells::Split(customers.text)) {
      // Both conditions must hold: the id fits in two digits, and no avatar has it, since the two
      // would then claim the same icon.
      if (Cells::Int(id) < kCustomerIdLimit && !sheets.at("Avatar").Find(id)) continue;
      bake.Refuse(customers.place,
                  fmt::format("the customer {} needs an id below 100 that no avatar has", id));
    }
  }
}

}  // namespace glamlet
