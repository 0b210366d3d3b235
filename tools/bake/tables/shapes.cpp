/*
 * Builds the checks that table cells are held against. Each function returns a closure that reads
 * a text and reports what is wrong at the place in its CellCheck, so one cell can gather several
 * refusals. Simple shapes test a value or look up a name, row or asset; the combinations split the
 * text and hand the pieces to the shapes they were given. The look-ups need the sheets and assets
 * to be complete before a shape runs.
 */
#include "bake/tables/shapes.h"

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "engine/core/color.h"
#include "foundation/tables/cells.h"

namespace glamlet {

void CellCheck::Refuse(std::string reason) const { bake.Refuse(place, std::move(reason)); }

namespace shapes {
namespace {

constexpr char kSkinSlot[] = "1";
constexpr char kNothingWorn[] = "-1";

// Words a range for a message: (4, 4) gives "4", (1, kNoLimit) gives "at least 1" and (0, 100)
// gives "0 to 100".
std::string Span(int least, int most) {
  if (least == most) return std::to_string(least);
  if (most == kNoLimit) return fmt::format("at least {}", least);
  return fmt::format("{} to {}", least, most);
}

// The closure keeps the bare `noun` pointer, so callers must pass a string literal or something
// else that outlives the shape.
Shape Declared(NameKind kind, const char* noun) {
  return [=](const std::string& text, const CellCheck& check) {
    if (check.bake.IsDeclared(kind, text)) return;
    check.Refuse(fmt::format("there is no {} '{}'", noun, text));
  };
}

Shape AssetAt(std::function<std::string(const std::string&)> path_of) {
  return [=](const std::string& text, const CellCheck& check) {
    const std::string path = path_of(text);
    if (!check.bake.Find(path)) check.Refuse(fmt::format("there is no asset '{}'", path));
  };
}

Shape PictureAt(std::string pattern, bool opaque) {
  return AssetAt([=](const std::string& text) {
    // The pattern is known only at run time, hence fmt::runtime. With "bgitem/{}" and the text 12,
    // PicturePath receives "bgitem/12".
    return PicturePath(fmt::format(fmt::runtime(pattern), text), opaque);
  });
}

// Checks one slot_item pair. In "1_5" the 5 must be a row of Color, "3_-1" leaves slot 3 bare, and
// "3_120" needs a DressUp row 120 whose SlotID is 3.
void CheckWornItem(const std::string& pair, const CellCheck& check) {
  const std::vector<std::string> pieces = Cells::Split(pair);
  const bool is_skin = pieces.front() == kSkinSlot;
  Fields({Row("Slot"), is_skin ? Row("Color") : Or(kNothingWorn, Row("DressUp"))})(pair, check);

  const SheetRow* item = is_skin ? nullptr : check.sheets.at("DressUp").Find(pieces.back());
  // An id without a row leaves `item` null; Row has refused it already, so it gets no second
  // message.
  if (item && (*item)["SlotID"].text != pieces.front()) {
    check.Refuse(fmt::format("the item {} is not worn in slot {}", item->id(), pieces.front()));
  }
}

}  // namespace

Shape Any() {
  return [](const std::string&, const CellCheck&) {};
}

Shape Word() {
  return [](const std::string& text, const CellCheck& check) {
    if (text.empty()) check.Refuse("a text is missing");
  };
}

Shape Int(int least, int most) {
  return [=](const std::string& text, const CellCheck& check) {
    // Cells::Int throws on a bad number and the range check throws too; Try turns both into a
    // refusal of this cell.
    check.bake.Try(check.place, [&] {
      const int value = Cells::Int(text);
      if (value < least || value > most) {
        throw Error("expected {}, found {}", Span(least, most), value);
      }
    });
  };
}

Shape Percent() { return Int(0, 100); }

Shape Decimal() {
  return [](const std::string& text, const CellCheck& check) {
    check.bake.Try(check.place, [&] { Cells::Float(text); });
  };
}

Shape HexColor() {
  return [](const std::string& text, const CellCheck& check) {
    if (Color::Parse("#" + text)) return;
    check.Refuse(fmt::format("expected a colour such as F2568F, found '{}'", text));
  };
}

Shape Row(std::string sheet) {
  return [=](const std::string& text, const CellCheck& check) {
    // Ids are compared as text, so "07" does not find row 7.
    if (check.sheets.at(sheet).Find(text)) return;
    check.Refuse(fmt::format("{} has no row '{}'", sheet, text));
  };
}

Shape Term() { return Declared(NameKind::kTerm, "term"); }
Shape Sound() { return AssetAt(SoundPath); }
Shape Picture(std::string pattern) { return PictureAt(std::move(pattern), false); }
Shape Pictures(std::vector<std::string> patterns) {
  return [=](const std::string& text, const CellCheck& check) {
    for (const std::string& pattern : patterns) Picture(pattern)(text, check);
  };
}
Shape Backdrop(std::string pattern) { return PictureAt(std::move(pattern), true); }
Shape Skeleton() { return AssetAt(SkeletonPath); }
Shape Animation() { return Declared(NameKind::kAnimation, "animation"); }
Shape SkeletonSlot() { return Declared(NameKind::kSkeletonSlot, "skeleton slot"); }

Shape Or(std::string literal, Shape otherwise) {
  return [=](const std::string& text, const CellCheck& check) {
    if (text != literal) otherwise(text, check);
  };
}

Shape Both(Shape first, Shape second) {
  return [=](const std::string& text, const CellCheck& check) {
    // The second shape runs even when the first has refused, so a chat term can be reported for
    // both its term and its sound.
    first(text, check);
    second(text, check);
  };
}

Shape Fields(std::vector<Shape> fields, char separator) {
  return [=](const std::string& text, const CellCheck& check) {
    const int count = static_cast<int>(fields.size());
    const std::vector<std::string> pieces = Cells::Split(text, separator);
    // With the wrong number of pieces nobody knows which shape belongs to which, so none is
    // checked. Joined is borrowed for its message: three fields given "4_5" yield "expected 3
    // values joined by '_', found '4_5'".
    if (std::ssize(pieces) != count) return Joined(separator, Any(), count, count)(text, check);
    for (int i = 0; i < count; ++i) fields[i](pieces[i], check);
  };
}

Shape Joined(char separator, Shape piece, int least, int most) {
  return [=](const std::string& text, const CellCheck& check) {
    const std::vector<std::string> pieces = Cells::Split(text, separator);
    if (std::ssize(pieces) < least || std::ssize(pieces) > most) {
      check.Refuse(fmt::format("expected {} values joined by '{}', found '{}'", Span(least, most),
                               separator, text));
    }
    // All pieces share one shape, so they are checked even when their number is wrong.
    for (const std::string& each : pieces) piece(each, check);
  };
}

Shape List(Shape piece, int least, int most) {
  return Joined(Cells::kValues, std::move(piece), least, most);
}

Shape Groups(Shape group, int least, int most) {
  return Joined(Cells::kGroups, std::move(group), least, most);
}

Shape Look() { return Groups(CheckWornItem); }

Shape ChatLine() {
  return [](const std::string& text, const CellCheck& check) {
    std::vector<Shape> fields{Int(), Both(Term(), Sound()), Int(1)};
    const size_t count = Cells::Split(text).size();
    // Without a position there are four pieces, which is fields.size() + 1 here. A longer text, or
    // one whose placement is 0, must therefore carry x and y: "2_hello_15_1" is complete, while
    // "0_hello_15_1" is refused for lacking them.
    const bool has_position = text.starts_with("0_") || count > fields.size() + 1;
    if (has_position) fields.insert(fields.end(), {Decimal(), Decimal()});
    fields.push_back(Int());
    // Six fields are listed by now, so a seventh piece is taken as the rotation.
    if (has_position && count > fields.size()) fields.push_back(Int());
    Fields(fields)(text, check);
  };
}

}  // namespace shapes
}  // namespace glamlet
