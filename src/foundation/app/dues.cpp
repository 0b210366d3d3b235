/*
 * Holds each owed change under a rising number until either the returned call or SettleAll takes
 * it out and runs it.
 */
#include "foundation/app/dues.h"

#include <cstdint>
#include <map>

#include "engine/core/faults.h"

namespace glamlet {
namespace {

std::map<int64_t, Action> changes_by_number;
int64_t last_number = 0;

void Settle(int64_t number) {
  // The change leaves the map before it runs, so a second call for the same number finds nothing.
  if (const auto due = changes_by_number.extract(number)) Guarded(due.mapped());
}

}  // namespace

Action Dues::Owe(Action change) {
  changes_by_number[++last_number] = std::move(change);
  return [number = last_number] { Settle(number); };
}

void Dues::SettleAll() {
  while (!changes_by_number.empty()) Settle(changes_by_number.begin()->first);
}

}  // namespace glamlet
