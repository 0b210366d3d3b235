/*
 * Splits a cell once, when a line is built, and turns a field into a number only when its getter
 * asks, so a bad field goes unnoticed until then.
 */
#include "foundation/ui/chat_line.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {
namespace {

// A line without a position has its arrow right after the tenths, at index 3, where other lines
// have x.
enum FieldIndex { kPlacement, kTerm, kTenths, kX, kY, kArrow, kRotation, kArrowBesideSpeaker = kX };

}  // namespace

ChatLine::ChatLine(std::string_view cell) : fields_(Cells::Split(cell)) {}

ChatLine ChatLine::OfRow(int id) {
  return ChatLine(GlobalExcelData::chatExcelData->Require(id).Language);
}

bool ChatLine::has_position() const { return Cells::Int(Field(kPlacement)) == 0; }

const std::string& ChatLine::term() const { return Field(kTerm); }

// A field of 25 gives 2.5 seconds.
float ChatLine::seconds() const { return Cells::Float(Field(kTenths)) / 10; }

Vec2 ChatLine::position() const { return {Cells::Float(Field(kX)), Cells::Float(Field(kY))}; }

ArrowSide ChatLine::arrow() const { return ArrowIn(kArrow); }

int ChatLine::rotation() const { return Cells::Int(Field(kRotation)); }

ArrowSide ChatLine::arrow_beside_speaker() const { return ArrowIn(kArrowBesideSpeaker); }

const std::string& ChatLine::Field(size_t index) const {
  if (index >= fields_.size()) throw Error("A chat line has no field {}", index);
  return fields_[index];
}

ArrowSide ChatLine::ArrowIn(size_t index) const {
  // Any number but 0 means the right.
  return Cells::Int(Field(index)) == 0 ? ArrowSide::kLeft : ArrowSide::kRight;
}

}  // namespace glamlet
