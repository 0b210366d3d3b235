// What all configuration tables share: their rows in sheet order, and an index by id.
#pragma once

#include <map>
#include <vector>

#include "engine/core/error.h"

namespace glamlet {

struct ExcelItemBase {};

template <class Item>
class ExcelDataBase {
 public:
  using Row = Item;
  using Id = decltype(Item::id);

  ExcelDataBase() = default;
  ExcelDataBase(const ExcelDataBase&) = delete;
  ExcelDataBase& operator=(const ExcelDataBase&) = delete;

  // Indexes `items`. Throws at a second row with the same id; the rows before it stay indexed.
  void Init() {
    itemDic.clear();
    for (const Item& item : items) {
      if (itemDic.emplace(item.id, &item).second) continue;
      throw Error("The table {} has two rows with the id {}", Item::kSheet, item.id);
    }
  }

  // Null when there is no such row.
  const Item* Find(const Id& id) const {
    const auto found = itemDic.find(id);
    return found == itemDic.end() ? nullptr : found->second;
  }

  // Throws when there is no such row.
  const Item& Require(const Id& id) const {
    if (const Item* item = Find(id)) return *item;
    throw Error("The table {} has no row {}", Item::kSheet, id);
  }

  std::vector<Item> items;
  std::map<Id, const Item*> itemDic;

 protected:
  // A missing row reads as zeros and empty texts.
  const Item& RowOrBlank(const Id& id) const {
    static const Item blank;
    const Item* item = Find(id);
    return item ? *item : blank;
  }
};

}  // namespace glamlet
