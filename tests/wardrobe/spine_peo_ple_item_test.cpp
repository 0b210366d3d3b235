/*
 * Tests the dressed character as drawn: which slots show, where her wings go, which move plays and
 * when timed effects end. Much of this settles only as frames pass, so a test makes its changes,
 * lets time run with Step or RunFor, and then inspects her. The random test sets a character
 * changed piece by piece against one dressed anew in the same look.
 */
#include "character_test.h"
#include "engine/core/random.h"
#include "engine/core/threads.h"
#include "engine/render/screen_capture.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/avatar/image_item.h"
#include "wardrobe/avatar/moves.h"

namespace glamlet {
namespace {

constexpr int kTee = 40011;
constexpr int kCoat = 40021;
constexpr int kWings = 130011;
constexpr int kGiggle = 101;
constexpr int kHop = 103;

class CharacterViewTest : public CharacterTest {
 protected:
  // The name of the first slot in which the two differ; empty when there is none.
  static std::string Difference(SpinePeoPleItem& one, SpinePeoPleItem& other) {
    // Slots are paired by name, so both characters need the same set of them. Colours count too,
    // since a slot may hold the right attachment in the wrong tint.
    for (const Slot& slot : one.bodyGraphic->skeleton().slots()) {
      const Slot& twin = *other.GetSlot(slot.name());
      if (slot.attachment() != twin.attachment() || slot.color() != twin.color())
        return slot.name();
    }
    const auto wings = [](SpinePeoPleItem& person) {
      return person.backgraphic ? person.backgraphic->skeleton().data() : nullptr;
    };
    // The child count catches old wings that were left hanging on her back after a change.
    const bool same_wings = wings(one) == wings(other) &&
                            one.peopelback->child_count() == other.peopelback->child_count();
    return same_wings ? "" : "wings";
  }

  void ChangeSomething() {
    const DressUpExcelItem item = Random::Pick(GlobalExcelData::dressUpExcelData->items);
    const int worn = her_->spineData.GetDressItemID(SlotOf(item.id));
    if (Random::Chance(60)) {
      her_->TakeOn(item.id, true);
    } else {
      // Of all changes, 40% take something off. If the slot is filled, 70% of those, or 28% of
      // all, remove what she wears; the rest name the picked item, which she may not be wearing at
      // all.
      her_->TakeOff(worn != kNoItem && Random::Chance(70) ? worn : item.id);
    }
  }

  std::string Playing() const { return her_->bodyGraphic->track().current()->animation->name; }
};

TEST_F(CharacterViewTest, AfterAnyChangesSheIsDressedAndDrawnAsIfAfresh) {
  const auto fresh = Build();
  for (int round = 0; round < 3000; ++round) {
    // Sometimes several changes fall into one frame.
    for (int changes = Random::Range(1, 4); changes > 0; --changes) ChangeSomething();
    // Dressed before the step, so that both characters have had the same frame to settle in.
    fresh->DressBody(her_->GetSpineDressData());
    Step();
    ASSERT_TRUE(IsDressed(her_->GetSpineDressData())) << "round " << round;
    ASSERT_EQ(Difference(*her_, *fresh), "") << "round " << round;
  }
}

TEST_F(CharacterViewTest, ACoatHidesTheSleevesBeneathBeforeItIsFirstDrawn) {
  // As a tap would: in the course of a frame.
  MainThread::Post([&] { her_->TakeOn(kCoat, true); });
  // One step only: the sleeves must be gone in the very frame of the change, not one later.
  Step();
  EXPECT_TRUE(her_->GetSlot("coat_armR_up")->attachment());
  EXPECT_FALSE(her_->GetSlot("lsts_armR_up")->attachment());

  her_->TakeOn(kCoat, true);
  her_->TakeOn(kTee, true);
  // Coat and tee went on within one frame, and the later one decides, so nothing the coat set
  // going may hide the tee's sleeves.
  Step();
  EXPECT_TRUE(her_->GetSlot("lsts_armR_up")->attachment());
}

TEST_F(CharacterViewTest, WhatFallsDueAfterSheHasGoneDoesNothing) {
  const auto other = Build();
  for (SpinePeoPleItem* person : {her_.get(), other.get()}) {
    person->TakeOn(kCoat, true);
    person->TakeOn(kWings, true);
    person->PlayGuanghuan();
    person->SetAnimation(kGiggle, false);
  }
  // The two go in different ways, one by destroying its object and one by dropping its owner, each
  // with clothes, swirl and move still under way.
  other->trans->Destroy();
  her_.reset();
  RunFor(4);
  EXPECT_EQ(TakeFault(), "");
  EXPECT_THROW(other->DressBody(), Error);
}

TEST_F(CharacterViewTest, WingsOpenThenBeatAndGoWhereverHerBodyIsPut) {
  her_->TakeOn(kWings, true);
  RunFor(1);
  EXPECT_EQ(her_->backgraphic->track().current()->animation->name, "wings_beat");

  const auto place = [](Object& object, Vec2 position, float scale) {
    object.SetLocalPosition(position);
    object.SetScale(scale);
  };
  place(*her_->trans, {128, -512}, 0.5f);
  const Bitmap moved_whole = CaptureScreen();
  // Without this reset the two placements would add up, and half of a half would draw her at a
  // quarter of her size. No time is run between the captures, as the beating wings would differ.
  place(*her_->trans, {0, 0}, 1);
  place(*her_->GetTransform(), {128, -512}, 0.5f);
  EXPECT_TRUE(CaptureScreen().bytes == moved_whole.bytes);
  her_->TakeOff(kWings);
  // Proves that the wings were in the pictures compared; had they been out of sight, the match
  // would say nothing about them.
  EXPECT_FALSE(CaptureScreen().bytes == moved_whole.bytes);
}

TEST_F(CharacterViewTest, OneMoveAtATimeInterruptsTheDefault) {
  EXPECT_TRUE(her_->SetAnimation(kGiggle, false));
  EXPECT_FALSE(her_->SetAnimation(kHop, false));
  EXPECT_EQ(Playing(), "giggle");
  RunFor(5);
  EXPECT_EQ(Playing(), "idle");

  EXPECT_EQ(her_->SetAnimationForLive(kHop, false, false), 2);
  RunFor(5);
  // Unlike the giggle, this move is not followed by the idle one on its own and lasts until
  // another is set.
  EXPECT_EQ(Playing(), "happy_hop");
  EXPECT_TRUE(her_->SetAnimation(kMoveIdle, true));
  EXPECT_EQ(Playing(), "idle");
}

TEST_F(CharacterViewTest, TheSwirlIsNotProlongedByASecondChange) {
  const Ref<Object> swirl = her_->object().Find("effect_huanzhuang");
  her_->PlayGuanghuan();
  RunFor(1);
  her_->PlayGuanghuan();
  EXPECT_TRUE(swirl->active());
  RunFor(0.6);
  EXPECT_FALSE(swirl->active());
  // The checks put the swirl's length between 1.2 and 1.6 seconds. The second call came at 1
  // second, so an end of its own would fall due between 2.2 and 2.6. This third swirl starts at
  // 1.6 and is checked at 2.8, by when such a leftover would have cut it short.
  her_->PlayGuanghuan();
  RunFor(1.2);
  EXPECT_TRUE(swirl->active());
}

TEST_F(CharacterViewTest, EveryItemHasAThumbnail) {
  const Ref<Image> image = her_->trans->AddChild("spr")->Add<Image>();
  ImageItem thumbnail(image->object());
  for (const DressUpExcelItem& item : GlobalExcelData::dressUpExcelData->items) {
    thumbnail.SetItem(item.id);
    ASSERT_TRUE(image->sprite()) << item.id;
  }
}

}  // namespace
}  // namespace glamlet
