/*
 * Loads the body, the two rigs and the tables into maps, and answers what a person wears, what a
 * garment hides and how it is cut. The constructor does all the reading: the tables come first,
 * then the items, which look up their outfit slot in them, and last the check for slots in
 * conflict. Afterwards just the cache of cuts changes, under a mutex. Garments point at the rigs
 * stored here, so they must not outlive the wardrobe.
 */
#include "bake/rig/wardrobe.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/core/bake.h"
#include "bake/tables/tables.h"
#include "foundation/tables/cells.h"

namespace glamlet {
namespace {

constexpr int kSkinSlot = 1;
constexpr int kWingsSlot = 13;
constexpr int kNothing = -1;

void ForEachRow(Bake& bake, const std::string& name,
                const std::function<void(const SheetRow&)>& read) {
  const Sheet sheet = ReadSheet(bake, name);
  // Each row is tried by itself, so a wrong one is refused at its id and the rest are still read.
  for (const SheetRow& row : sheet.rows()) bake.Try(row["id"].place, [&] { read(row); });
}

template <class T>
const T& RowOf(const std::map<int, T>& rows, int id, std::string_view sheet) {
  // The row may exist in the sheet and yet be absent here, because it was refused while reading.
  if (!rows.contains(id)) throw Error("{} has no usable row {}", sheet, id);
  return rows.at(id);
}

}  // namespace

// Members are built in the order in which the class declares them: the folder before the rigs that
// are read from it, and the body's rig before the garment that points at it.
Wardrobe::Wardrobe(Bake& bake, const LayeredDrawing& motifs)
    : folder_(bake.content() / "rig"),
      body_rig_(folder_ / "body.yaml"),
      wing_rig_(folder_ / "wings.yaml"),
      body_{std::make_shared<LayeredDrawing>(folder_ / "body.svg", &motifs), "", &body_rig_.rig} {
  body_rig_.rig.CheckLayers(*body_.drawing);
  ReadTables(bake);
  // Items that name the same drawing share one object. This saves loading it again, and lets
  // CutOnce, which goes by the drawing's address, recognise it.
  Drawings drawings;
  ForEachRow(bake, "DressUp", [&](const SheetRow& row) {
    items_.emplace(row.Int("id"), ReadItem(row, motifs, drawings));
  });
  CheckSharedSlots(bake);
}

const Item& Wardrobe::GetItem(int id) const { return RowOf(items_, id, "DressUp"); }

Color Wardrobe::GetSkin(int id) const { return RowOf(skins_, id, "Color"); }

Look Wardrobe::LookOf(int person) const {
  Look look;
  // A look such as 1_2&5_-1 means skin 2 and nothing in slot 5. The number before the gap only
  // tells the skin from the items; an item goes to the slot of its own row.
  for (const std::string& pair : Cells::Split(RowOf(people_, person, "People"), '&')) {
    const size_t gap = pair.find('_');
    const int id = Cells::Int(pair.substr(gap + 1));
    if (id == kNothing) continue;
    if (Cells::Int(pair.substr(0, gap)) == kSkinSlot) {
      look.skin = GetSkin(id);
    } else {
      PutOn(id, look);
    }
  }
  return look;
}

void Wardrobe::PutOn(int id, Look& look) const {
  const Item& item = GetItem(id);
  // Clearing comes before the item is put in, as the list may name the item's own slot. Of two
  // items that exclude each other, the later one stays.
  for (const int slot : slots_.at(item.slot).undresses) look.items.erase(slot);
  look.items[item.slot] = &item;
}

std::set<std::string> Wardrobe::SlotsHiddenBy(const Garment& garment) const {
  const std::set<std::string> filled = SlotsFilledBy(garment);
  std::set<std::string> hidden;
  for (const Clash& clash : clashes_) {
    // A clash applies when the garment fills its slot and, unless `equipped` is the word null,
    // fills that second slot as well.
    if (filled.contains(clash.slot) &&
        (clash.equipped == "null" || filled.contains(clash.equipped))) {
      hidden.insert(clash.unload.begin(), clash.unload.end());
    }
  }
  return hidden;
}

std::string Wardrobe::Fingerprint(const Garment& garment) const {
  // The hidden slots come from a table and not from the drawing, so an edit to that table must
  // change the key by itself.
  return fmt::format("{} {}", garment.Fingerprint(), fmt::join(SlotsHiddenBy(garment), " "));
}

std::string Wardrobe::Fingerprint(Color skin) const {
  return fmt::format("{} {} {} {}", body_.Fingerprint(), skin.r, skin.g, skin.b);
}

const Cut& Wardrobe::CutOnce(const Garment& garment, float density) const {
  std::unique_lock lock(mutex_);
  std::shared_future<Cut>& known = cuts_[{garment.drawing.get(), garment.colourway, density}];
  if (!known.valid()) {
    // A deferred future does no work yet, so the lock is held just long enough to file it. The
    // cutting happens in get() below, where other garments are not held up and a second thread
    // asking for the same cut waits for the first.
    known = std::async(std::launch::deferred, [garment, density] {
      return CutDrawing(*garment.rig, *garment.drawing, garment.colourway, density);
    });
  }
  // Each thread calls get() on a copy of its own, as one shared_future object must not be used
  // that way by several. The reference returned stays valid because the entry in the map keeps the
  // result.
  const std::shared_future<Cut> cut = known;
  lock.unlock();
  return cut.get();
}

void Wardrobe::ReadTables(Bake& bake) {
  ForEachRow(bake, "Slot", [&](const SheetRow& row) {
    slots_[row.Int("id")] = {row["SlotName"].text, Cells::Ints(row["UndressType"].text)};
  });
  ForEachRow(bake, "Color", [&](const SheetRow& row) {
    const std::optional<Color> color = Color::Parse("#" + row["Color"].text);
    if (!color) throw ContentError(row["Color"].place, "this is not a colour");
    skins_[row.Int("id")] = *color;
  });
  ForEachRow(bake, "People",
             [&](const SheetRow& row) { people_[row.Int("id")] = row["InitialDressUp"].text; });
  // A later row with the same ImgID replaces the earlier one. MovesShareAPictureOnlyWithTheirLike
  // demands that such rows name the same animation.
  ForEachRow(bake, "MoveAnime",
             [&](const SheetRow& row) { moves_[row.Int("ImgID")] = row["MoveAnimeID"].text; });
  ForEachRow(bake, "ClashEquip", [&](const SheetRow& row) {
    clashes_.push_back(
        {row["id"].text, row["equipped"].text, Cells::Split(row["unload"].text, '#')});
  });
}

Item Wardrobe::ReadItem(const SheetRow& row, const LayeredDrawing& motifs,
                        Drawings& drawings) const {
  const int slot = row.Int("SlotID");
  const Rig& rig = slot == kWingsSlot ? wing_rig_.rig : body_rig_.rig;
  const CsvCell& icon = row["DressupIcon"];
  // For example, tops/blouse:red is the colourway red of garments/tops/blouse.svg.
  const std::vector<std::string> names = Cells::Split(icon.text, ':');
  if (names.size() != 2) throw ContentError(icon.place, "expected kind/drawing:colourway");

  const std::filesystem::path file = folder_ / "garments" / (names[0] + ".svg");
  if (!exists(file)) throw ContentError(icon.place, "there is no drawing {}", file.string());
  std::shared_ptr<const LayeredDrawing>& drawing = drawings[names[0]];
  // Should loading throw, the entry stays null and the next row that names the drawing tries
  // again.
  if (!drawing) drawing = std::make_shared<LayeredDrawing>(file, &motifs);
  rig.CheckLayers(*drawing);
  if (!drawing->HasColourway(names[1])) {
    throw ContentError(icon.place, "the drawing has no colourway '{}'", names[1]);
  }
  return {{drawing, names[1], &rig}, slot, RowOf(slots_, slot, "Slot").name, icon.place};
}

// Were two things that can be worn together to share a slot, taking off one would strip the other.
void Wardrobe::CheckSharedSlots(Bake& bake) const {
  std::map<std::string, int> first_user;
  for (const std::string& name : SlotsFilledBy(body_)) first_user[name] = kSkinSlot;
  for (const auto& [id, item] : items_) {
    const std::vector<int>& replaced = slots_.at(item.slot).undresses;
    for (const std::string& name : SlotsFilledBy(item.garment)) {
      // Yields the outfit slot that claimed this name first, or the item's own if it is new. An
      // item of slot 5 may reuse a name first claimed by slot 3 only when slot 5 undresses 3;
      // names that the body fills count as claimed by the skin.
      const int user = first_user.try_emplace(name, item.slot).first->second;
      if (user == item.slot || std::ranges::count(replaced, user) > 0) continue;
      bake.Refuse(item.garment.drawing->file(),
                  fmt::format("'{}' belongs to outfit slot {}, not {}", name, user, item.slot));
    }
  }
}

std::set<std::string> Wardrobe::SlotsFilledBy(const Garment& garment) const {
  std::set<std::string> names;
  for (size_t i = 0; i < garment.rig->slots().size(); ++i) {
    if (!garment.rig->slots()[i].LayerIn(*garment.drawing)) continue;
    names.insert(garment.rig->skeleton().slots[i].name);
  }
  return names;
}

}  // namespace glamlet
