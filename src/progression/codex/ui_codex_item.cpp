/*
 * Fills a page's fixed cells with the suits listed in its table row and plays the arrangement made
 * for that many.
 */
#include "progression/codex/ui_codex_item.h"

#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "progression/codex/ui_codex_people_item.h"

namespace glamlet {
namespace {

constexpr int kCellCount = 6;

}  // namespace

void UiCodexItem::Init(const CollectionExcelItem& page) {
  const std::vector<int> suits = Cells::Ints(page.PeopleID);
  for (int i = 0; i < kCellCount; ++i) {
    const Ref<Object> cell = object().child(i);
    // With five suits the sixth cell is hidden and Arrange5 is played.
    cell->SetActive(i < std::ssize(suits));
    if (cell->active()) cell->GetOrAdd<UiCodexPeopleItem>()->Init(suits[i]);
  }
  object().Get<Animator>()->Play(fmt::format("Arrange{}", suits.size()));
}

void UiCodexItem::OnStopTween() { KillTweens(this); }

}  // namespace glamlet
