/*
 * Checks how listeners are added, removed and called for events named by enum values. Listeners,
 * some tied to an owner, write into heard, and its order shows who was called and when. The first
 * listener of an event fixes its argument types, which later calls must match exactly until no
 * listener is left; the tests follow that rule through removal, an owner's end and an exception.
 */
#include "foundation/framework/event_center.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/framework/common_event_name.h"

namespace glamlet {
namespace {

using LumoSDK::EventCenter;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;
using enum CommonEventName;

// Another enum with a small value of its own: broadcasting it must not reach the listeners of
// UpdateFans.
enum class OtherEvent { kZero };

std::vector<std::string> heard;

void HearPlainly() { heard.push_back("plain"); }

struct Panel : Owner {
  explicit Panel(std::string panel_name) : name(std::move(panel_name)) {}
  void Hear() { heard.push_back(name); }
  void HearAgain() const { heard.push_back(name + " again"); }
  void HearIndex(int index) { heard.push_back(std::to_string(index)); }

  std::string name;
};

TEST(EventCenterTest, ListenersRunInOrderAndAreRemovedByOwnerAndFunction) {
  Panel first("first"), second("second");
  EventCenter::AddListener(UpdateFans, &first, &Panel::Hear);
  EventCenter::AddListener(UpdateFans, &second, &Panel::Hear);
  EventCenter::AddListener(UpdateFans, &second, &Panel::HearAgain);
  EventCenter::AddListener(UpdateFans, NoOwner(), &HearPlainly);
  // The same listener twice is allowed and is called twice.
  EventCenter::AddListener(UpdateFans, &first, &Panel::Hear);
  EventCenter::Broadcast(OtherEvent::kZero);
  EventCenter::Broadcast(UpdateFans);
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre("first", "second", "second again", "plain", "first"));

  EventCenter::RemoveListener(UpdateFans, &second, &Panel::Hear);
  // Takes away one of the two entries, the later one: "first" still comes before "second again"
  // below.
  EventCenter::RemoveListener(UpdateFans, &first, &Panel::Hear);
  // Never added for this owner, so nothing goes, and the second panel's HearAgain stays.
  EventCenter::RemoveListener(UpdateFans, &first, &Panel::HearAgain);
  EventCenter::RemoveListener(UpdateFans, NoOwner(), &HearPlainly);
  EventCenter::Broadcast(UpdateFans);
  EXPECT_THAT(heard, ElementsAre("first", "second again"));
}

TEST(EventCenterTest, TheFirstListenerFixesTheArgumentsUntilTheLastIsGone) {
  Panel panel("panel");
  EventCenter::AddListener(UpdateLa, &panel, &Panel::HearIndex);
  EXPECT_THAT([&] { EventCenter::AddListener(UpdateLa, &panel, &Panel::Hear); },
              ThrowsMessage<Error>(StartsWith("尝试为事件UpdateLa添加不同类型的委托")));
  EXPECT_THAT([&] { EventCenter::RemoveListener(UpdateLa, &panel, &Panel::Hear); },
              ThrowsMessage<Error>(StartsWith("移除监听错误：尝试为事件UpdateLa移除")));
  // A double is refused rather than cut to the int that the listener takes.
  EXPECT_THAT([] { EventCenter::Broadcast(UpdateLa, 2.5); },
              ThrowsMessage<Error>("广播事件错误：事件UpdateLa对应的委托有不同类型"));
  EventCenter::Broadcast(UpdateLa, 2);

  EventCenter::RemoveListener(UpdateLa, &panel, &Panel::HearIndex);
  // Nothing is left to remove: this is logged, not thrown, unlike a mismatch of types.
  EventCenter::RemoveListener(UpdateLa, &panel, &Panel::HearIndex);
  EXPECT_EQ(Log::Recent().back().text, "移除监听错误：没有事件码UpdateLa");
  // With the last listener gone the event may take new argument types.
  EventCenter::AddListener(UpdateLa, &panel, [](const std::string& text, int times) {
    heard.insert(heard.end(), times, text);
  });
  EventCenter::Broadcast(UpdateLa, std::string("hi"), 2);
  EXPECT_THAT(heard, ElementsAre("2", "hi", "hi"));
}

TEST(EventCenterTest, AnOwnerThatEndsDuringTheBroadcastHearsNothingAndIsDropped) {
  auto doomed = std::make_unique<Panel>("doomed");
  EventCenter::AddListener(UpdateFans, doomed.get(), [&] {
    // Ends the owner from within its own listener. The broadcast inside would call this listener
    // again without end if a dead owner's listeners were still run.
    doomed.reset();
    EventCenter::Broadcast(UpdateFans);
  });
  EventCenter::AddListener(UpdateFans, doomed.get(), &Panel::Hear);
  EventCenter::Broadcast(UpdateFans);
  EXPECT_THAT(heard, IsEmpty());
  // The int would clash with the old listeners, which take no arguments; no exception means that
  // they were dropped.
  EXPECT_NO_THROW(EventCenter::Broadcast(UpdateFans, 1));
}

TEST(EventCenterTest, AListenerThatThrowsEndsTheBroadcast) {
  EventCenter::AddListener(UpdateFans, NoOwner(), [] { throw Error("broken"); });
  EventCenter::AddListener(UpdateFans, NoOwner(), &HearPlainly);
  // The exception reaches whoever broadcasts, and the listener added later is not called.
  EXPECT_THROW(EventCenter::Broadcast(UpdateFans), Error);
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace glamlet
