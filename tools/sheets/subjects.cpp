/*
 * Fills contact sheets with figures, each a label and a look, some also with a move and a point in
 * it; nothing here draws them. The builders read the global tables directly, so those must be
 * loaded first. The item sheets dress a shared plain look with the piece to be judged, taking the
 * skin from a turn number that grows with the sheet. Sheets that can grow long are laid out whole
 * and then cut into pages, so their column counts decide what stays together in a row.
 */
#include "sheets/subjects.h"

#include <algorithm>
#include <set>

#include "engine/locale/localisation.h"
#include "engine/skeleton/skeleton_data.h"
#include "foundation/tables/global_excel_data.h"
#include "foundation/ui/ui_manager.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

using enum BigEquipType;

constexpr int kPieceRowsPerPage = 3;
constexpr int kRandomLooks = 40;
constexpr int kMovesPerPage = 6;
constexpr int kFramesPerOutfit = 5;
constexpr int kShortDress = 60071;

struct Outfit {
  const char* name;
  // Slot and item pairs joined by "&", in the form ParseLook reads: "2_20011" puts item 20011 in
  // slot 2.
  const char* look;
};
constexpr char kPlainLook[] = "1_2&2_20011&3_30011&4_40011&5_50011&7_70021";
constexpr Outfit kMoveOutfits[] = {
    {"gown", "1_8&2_20031&3_30011&6_60041&7_70011&10_100011&13_130011"},
    {"trousers", kPlainLook},
    {"coat", "1_5&2_20021&3_30013&4_40061&5_50051&7_70011&12_120011"}};

// The moments that pull hardest at seams and hems.
struct Stretch {
  // An id from the move table, passed on as MoveSheets passes move.id, but without a check that
  // the table has it.
  int move;
  // The part of the move already played, from 0 to 1; 0 is its very start.
  float progress;
};
constexpr int kHooray = 9, kGlamour = 8, kSideStep = 301;
constexpr Stretch kStretches[] = {{kHooray, 0}, {kGlamour, 0}, {kSideStep, 0}};

// Adds `whole` to `pages`, cut into numbered pages when it has more than `rows` rows.
void Paginate(const ContactSheet& whole, int rows, std::vector<ContactSheet>& pages) {
  const int count = static_cast<int>(whole.figures.size());
  const int per_page = rows * whole.columns;
  // With 20 figures and 9 to a page, pages start at 0, 9 and 18 and hold 9, 9 and 2. An empty
  // sheet adds no page. Rows and columns must be above zero, or `first` would never advance.
  for (int first = 0; first < count; first += per_page) {
    // Copying the whole sheet keeps its framing, columns and cell width; only the figures and
    // perhaps the name change.
    ContactSheet& page = pages.emplace_back(whole);
    page.figures.assign(whole.figures.begin() + first,
                        whole.figures.begin() + std::min(first + per_page, count));
    if (count > per_page) page.name += fmt::format("-{}", first / per_page + 1);
  }
}

Look PlainLookWith(int item, size_t turn) {
  const auto& skins = GlobalExcelData::colorExcelData->items;
  Look look = ParseLook(kPlainLook);
  // With 10 skins, turns 0 to 4 take skins 0, 3, 6, 9 and 2. The table must not be empty, as its
  // size is the divisor.
  look[Body] = skins[turn * 3 % skins.size()].id;  // In threes, so that neighbours differ.
  // Trousers would hide the shafts of boots.
  if (SlotOf(item) == Shoes) look[Dress] = kShortDress;
  // Set after the defaults, so that the item wins over the plain piece, or the skin, in its own
  // slot.
  look[SlotOf(item)] = item;
  // Comes last to catch both a dress under test and the short one added for shoes.
  if (look.contains(Dress)) look[Shirt] = look[Pants] = kNoItem;
  return look;
}

// The first colourway of each design in a slot.
std::vector<int> DesignsOf(BigEquipType slot) {
  std::vector<int> designs;
  for (const DressUpExcelItem& item : GlobalExcelData::dressUpExcelData->items) {
    // The last digit of an id is its colourway: 20021 is kept, 20022 passed over. A design without
    // an id ending in 1 is left out.
    if (SlotOf(item.id) == slot && item.id % 10 == 1) designs.push_back(item.id);
  }
  return designs;
}

}  // namespace

std::vector<ContactSheet> PieceSheets() {
  std::vector<ContactSheet> pages;
  for (const SlotExcelItem& slot : GlobalExcelData::slotExcelData->items) {
    ContactSheet sheet{.name = fmt::format("pieces-{:02}-{}", slot.id, slot.SlotName)};
    // Hair may hang below the shoulders.
    if (!slot.FullBody && BigEquipType{slot.id} != Hair) sheet.framing = sheet.kHeadAndShoulders;
    for (const DressUpExcelItem& item : GlobalExcelData::dressUpExcelData->items) {
      if (item.SlotID != slot.id) continue;
      sheet.figures.push_back({fmt::format("{} {}", item.id, item.DressupIcon),
                               PlainLookWith(item.id, sheet.figures.size())});
    }
    Paginate(sheet, kPieceRowsPerPage, pages);
  }
  return pages;
}

std::vector<ContactSheet> StretchSheets() {
  // Three designs to a row, each with its poses side by side. As the width is a multiple of the
  // pose count, no design is split between rows or pages.
  ContactSheet sheet{.name = "stretches", .columns = 3 * std::ssize(kStretches)};
  for (const BigEquipType slot : {Hair, Shirt, Pants, Dress, Shoes, Necklace, Bag}) {
    for (const int design : DesignsOf(slot)) {
      // Dividing by the pose count turns figures into designs, so one design keeps one skin in all
      // its poses: 6 figures so far give turn 2.
      const Look look = PlainLookWith(design, sheet.figures.size() / std::size(kStretches));
      for (const auto [move, progress] : kStretches) {
        sheet.figures.push_back({std::to_string(design), look, move, progress});
      }
    }
  }
  std::vector<ContactSheet> pages;
  Paginate(sheet, kPieceRowsPerPage, pages);
  return pages;
}

std::vector<ContactSheet> HatSheets() {
  // Fetched first because their number sets the columns, which gives each hat a row of its own.
  const std::vector<int> hairstyles = DesignsOf(Hair);
  ContactSheet sheet{.name = "hats",
                     .framing = ContactSheet::kHeadAndShoulders,
                     .columns = static_cast<int>(hairstyles.size()),
                     .cell_width = 190};
  for (const int hat : DesignsOf(Headacc)) {
    for (const int hair : hairstyles) {
      Look look = PlainLookWith(hat, sheet.figures.size());
      look[Hair] = hair;
      sheet.figures.push_back({fmt::format("{} on {}", hat, hair), look});
    }
  }
  return {sheet};
}

std::vector<ContactSheet> SuitSheets() {
  ContactSheet sheet{.name = "suits", .columns = 8, .cell_width = 250};
  for (const auto& suit : GlobalExcelData::collectionPeopleExcelData->items) {
    sheet.figures.push_back({Localisation::Text(suit.Name), LookOf(suit.PeopleID)});
  }
  if (sheet.figures.empty()) return {};
  return {sheet};
}

std::vector<ContactSheet> RandomLookSheets() {
  const int slot_count = static_cast<int>(GlobalExcelData::slotExcelData->items.size());
  ContactSheet sheet{.name = "random", .columns = 10, .cell_width = 250};
  for (int i = 1; i <= kRandomLooks; ++i) {
    const Look look = DressData::Instance().RandomLook(slot_count);
    // Names the dress, or the shirt when there is none. at() throws on a missing slot, so a random
    // look must hold an entry even for an empty Dress.
    const int main_piece = look.at(Dress) == kNoItem ? look.at(Shirt) : look.at(Dress);
    sheet.figures.push_back({fmt::format("{}: {} with {}", i, main_piece, look.at(Hair)), look});
  }
  return {sheet};
}

std::vector<ContactSheet> MoveSheets() {
  ContactSheet sheet{
      .name = "moves", .columns = kFramesPerOutfit * std::ssize(kMoveOutfits), .cell_width = 190};
  const SkeletonDataPtr body = UiManager::_instance->LoadSpine(DressAssetsPath::DefaultSpineID);
  std::set<std::string> shown;
  for (const MoveAnimeExcelItem& move : GlobalExcelData::moveAnimeExcelData->items) {
    if (!body->FindAnimation(move.MoveAnimeID)) continue;  // The wings' or a prop's.
    // Several rows may share an animation; the first one in the table gives the id shown.
    if (!shown.insert(move.MoveAnimeID).second) continue;
    for (const Outfit& outfit : kMoveOutfits) {
      for (int frame = 0; frame < kFramesPerOutfit; ++frame) {
        // Samples the middle of five equal parts: 0.1, 0.3, 0.5, 0.7 and 0.9. The first two cells
        // give up their percentage to name the move and the outfit.
        const float progress = (frame + 0.5f) / kFramesPerOutfit;
        const std::string label = frame == 0   ? fmt::format("{} {}", move.id, move.MoveAnimeID)
                                  : frame == 1 ? outfit.name
                                               : fmt::format("{:.0f}%", progress * 100);
        sheet.figures.push_back({label, ParseLook(outfit.look), move.id, progress});
      }
    }
  }
  std::vector<ContactSheet> pages;
  Paginate(sheet, kMovesPerPage, pages);
  return pages;
}

}  // namespace glamlet
