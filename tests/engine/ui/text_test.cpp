/*
 * Checks how a text is measured, broken into lines, shrunk, translated and drawn. The layout tests
 * read the result straight after Show, since a text there needs no frame to pass; the drawing
 * tests capture the screen or look into the glyph atlas. The last ones concern what lies beneath:
 * rasterising with outlines, the limit on atlas pages and the queue that draws glyphs on other
 * threads.
 */
#include "engine/ui/text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/utf8.h"
#include "engine/locale/localisation.h"
#include "engine/scene/screen.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_queue.h"
#include "support/pixels.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

class TextTest : public SceneTest {
 protected:
  static Ref<Text> Show(std::string text, Vec2 box, std::string_view settings = "") {
    const Ref<Object> object = Build(fmt::format(
        R"({{"name": "a", "size": [{}, {}], "text": {{{}}}}})", box.x, box.y, settings));
    object->Get<Text>()->SetText(std::move(text));
    return object->Get<Text>();
  }
};

// The text with a bar before each line but the first.
std::string Lines(const Text& text) {
  // Goes by whole characters, not bytes, because the layout places them one for one. A line break
  // counts as the last character of the line it ends.
  const std::u32string characters = Utf8::Decode(text.text());
  const auto& placed = text.layout().characters();
  std::u32string lines;
  for (size_t i = 0; i < characters.size(); ++i) {
    // Characters of one line share a pen height, so a change of it marks a new line.
    if (i > 0 && placed[i].pen.y != placed[i - 1].pen.y) lines += U'|';
    lines += characters[i];
  }
  return Utf8::Encode(lines);
}

TEST_F(TextTest, BreaksLinesWhereAReaderExpects) {
  // Four Chinese characters of 40 units fit into 175, a fifth does not. By width alone the sixth
  // text would break before ！, but that mark may not start a line and takes 看 down with it;
  // likewise 《 may not end one. Mira moves down whole, while WWWWWW, too wide for any line, is
  // split.
  const std::pair<const char*, const char*> cases[] = {
      {"one two three four", "one two |three |four"},
      {"one\n\ntwo", "one\n|\n|two"},
      {"super-stylish", "super-|stylish"},
      {"WWWWWW", "WWWW|WW"},
      {"今天的穿搭真好看", "今天的穿|搭真好看"},
      {"真是好看！谢谢", "真是好|看！谢谢"},
      {"她说了《你好》", "她说了|《你好》"},
      {"我们的Mira来了", "我们的|Mira来了"},
      {"a\xff\xe4 b", "a\uFFFD\uFFFD b"},
  };
  for (const auto& [text, lines] : cases) {
    // The minimum size keeps the text from shrinking, which would move the breaks.
    EXPECT_EQ(Lines(*Show(text, {175, 0}, R"("align": "left", "min_size": 40)")), lines);
  }
  EXPECT_EQ(Lines(*Show("one two one two one", {340, 0})), "one two one |two one");
}

TEST_F(TextTest, ShrinksNoFurtherThanItMayAndThenOverflows) {
  // Chinese characters are one em wide.
  const struct {
    Vec2 box;
    const char* settings;
    float size;
    int lines;
    bool overflows;
  } cases[] = {
      {{0, 0}, R"("size": 60)", 60, 1, false},
      {{200, 60}, R"("size": 60)", 50, 1, false},
      {{200, 140}, R"("size": 60)", 60, 2, false},
      {{200, 140}, R"("size": 60, "wrap": false)", 50, 1, false},
      {{100, 60}, R"("size": 60)", 42, 1, true},
      {{100, 40}, R"("size": 32)", 28, 1, true},
      {{60, 40}, R"("size": 20)", 20, 1, true},
      {{100, 40}, R"("size": 32, "min_size": 10)", 25, 1, false},
  };
  for (const auto& [box, settings, size, lines, overflows] : cases) {
    SCOPED_TRACE(fmt::format("{}x{} {}", box.x, box.y, settings));
    const Ref<Text> text = Show("开始直播", box, settings);
    EXPECT_EQ(text->layout().font_size(), size);
    EXPECT_EQ(text->layout().line_count(), lines);
    EXPECT_EQ(text->Overflows(), overflows);
  }
  EXPECT_EQ(Lines(*Show("Wonderful", {180, 200})), "Wonderful") << "shrunk rather than split";
}

TEST_F(TextTest, FitsItsObjectToTheTextAndToANewWidth) {
  const Ref<Text> bubble = Show("开始直播", {0, 0}, R"("fit": "both", "max_width": 130)");
  // The limit of 130 has room for three characters, 120 wide, but two lines of two are expected:
  // 80 wide. A second line adds 50 to the first 40, hence the height of 90.
  EXPECT_EQ(bubble->object().size(), Vec2(80, 90));
  EXPECT_EQ(bubble->layout().font_size(), 40);

  const Ref<Text> note = Show("开始直播", {200, 0}, R"("fit": "height")");
  EXPECT_EQ(note->object().size().y, 40);
  note->object().SetSize({50, 40});
  Step();
  // At a width of 50 each character has its own line: 40 + 3 * 50 = 190.
  EXPECT_EQ(note->object().size().y, 190);
}

TEST_F(TextTest, KernsPairs) {
  const auto width = [](const char* text) { return Show(text, {0, 0})->PreferredSize().x; };
  // One unit of margin, so that a rounding difference cannot pass for kerning.
  EXPECT_LT(width("To"), width("T") + width("o") - 1);
}

TEST_F(TextTest, ATermFollowsTheLanguageUntilATextReplacesIt) {
  Localisation::Load(Json::parse(R"({"terms": {"1": ["Play", "Jugar"]}, "languages": [
      {"name": "English", "code": "en"}, {"name": "Spanish", "code": "es"}]})"));
  const Ref<Text> hidden =
      Build(R"({"name": "a", "active": false, "text": {"term": 1}})")->Get<Text>();
  // The copy is made while the model is inactive and must carry the term along, not a text already
  // looked up.
  const Ref<Text> shown = Scene::Root().AddCopyOf(hidden->object())->Get<Text>();
  const Ref<Text> replaced = Show("Mira", {0, 0}, R"("term": 1)");
  shown->SetActive(true);
  EXPECT_EQ(shown->text(), "Play");

  Localisation::SetLanguage("Spanish");
  Step();
  // The language changed while this one was inactive, so it must catch up when it is shown.
  hidden->SetActive(true);
  EXPECT_EQ(shown->text(), "Jugar");
  EXPECT_EQ(hidden->text(), "Jugar");
  EXPECT_EQ(replaced->text(), "Mira");
}

TEST_F(TextTest, OutlinesLieUnderAllLettersAndTypingMovesNone) {
  Screen::SetSize({540, 960});
  const Ref<Text> plain = Show("HH美", {0, 0}, R"("size": 200)");
  const PixelRect letters = BoundsOf(CaptureScreen(), "#fff");
  plain->object().Destroy();

  const Ref<Text> text =
      Show("HH美", {0, 0}, R"("size": 200, "outline": 50, "outline_color": "#f00")");
  const Bitmap shot = CaptureScreen();
  // The white keeps its full width only if no letter's outline covers its neighbour. An outline of
  // 50 units is 25 pixels at this scale, once on each side, hence the 50 below.
  EXPECT_NEAR(BoundsOf(shot, "#fff").size.x, letters.size.x, 1);
  EXPECT_NEAR(BoundsOf(shot, "#f00").size.x, letters.size.x + 50, 2);

  text->Reveal(1);
  const PixelRect first = BoundsOf(CaptureScreen(), "#fff");
  // The first letter stays where the whole word put it; laid out alone, it would move to the
  // middle.
  EXPECT_NEAR(first.min.x, letters.min.x, 1);
  EXPECT_LT(first.size.x, letters.size.x / 3);
  // Six pixels in from the far corner of the first H lies its right stem, within reach of the
  // second H's outline. It is looked up in the picture of the whole word, taken before Reveal.
  const Vec2 right_stem = Screen::ToCanvas(Vec2(first.min + first.size - 6));
  EXPECT_THAT(ColorAt(shot, right_stem), IsColor("#fff"));
}

TEST_F(TextTest, AWideOutlineClosesSmallHolesAndAThinOneKeepsLargeOnes) {
  const auto middle_coverage = [](char32_t character, float outline, float height) {
    const Bitmap picture = Font::Rasterise(Font::Find(character), 100, outline).coverage;
    // The heights are fractions of the picture, chosen to fall in the upper hole of the 8 and in
    // the middle of the O.
    return *picture.pixel(picture.size.x / 2, picture.size.y * height);
  };
  EXPECT_EQ(middle_coverage(U'8', 24, 0.38f), 255);
  EXPECT_EQ(middle_coverage(U'O', 8, 0.5f), 0);
}

TEST_F(TextTest, ATextDrawsGlyphsOnlyAtTheSizesWhereItStandsStill) {
  const auto drawn_while = [](std::string text, std::vector<float> scales) {
    const Ref<Text> shown = Show(std::move(text), {0, 0}, R"("size": 90)");
    // Taken after Show but before the first capture, so the glyphs this text adds to the atlas are
    // counted.
    const size_t before = GlyphAtlas::size();
    for (const float scale : scales) {
      shown->object().SetScale(scale);
      CaptureScreen();
      Step();
    }
    return GlyphAtlas::size() - before;
  };
  // Each text is new to the atlas: three glyphs, at one size or two.
  EXPECT_EQ(drawn_while("Ab美", {0.6f, 0.68f, 0.77f, 0.86f, 0.95f, 1.05f, 1, 1}), 3)
      << "popping open";
  EXPECT_EQ(drawn_while("Gh你", {0, 0, 0.1f, 0.25f, 0.4f, 0.6f, 0.8f, 1, 1}), 3)
      << "popping out of nothing";
  // The letters are drawn at full size first and again at the small size once the scale holds
  // still: 3 + 3 = 6.
  EXPECT_EQ(drawn_while("Cd好", {0.6f, 0.6f, 0.6f}), 6) << "kept small";
  // Tried last, because the text stays on the screen at 0.6, where standing still could add small
  // glyphs to a later count.
  EXPECT_EQ(drawn_while("Ef开", {1, 0.9f, 0.8f, 0.7f, 0.6f}), 3) << "shrinking away";
}

TEST_F(TextTest, TheAtlasStaysBoundedAndRedrawsWhatItDropped) {
  Screen::SetSize({108, 192});
  Show("H", {0, 0}, R"("size": 600)");
  const Bitmap before = CaptureScreen();
  size_t most_pages = 0;
  for (char32_t character = U'一'; character < U'一' + 300; ++character) {
    GlyphAtlas::Get(Font::Find(character), 320, 0);
    std::vector<const Texture*> pages;
    GlyphAtlas::ListPages(pages);
    most_pages = std::max(most_pages, pages.size());
    Step();
  }
  // Equality also proves that the loop filled the atlas: with too few characters the peak would
  // never be reached and the next check would mean little.
  EXPECT_EQ(most_pages, GlyphAtlas::kMostPages + 1);
  EXPECT_TRUE(CaptureScreen().bytes == before.bytes);
}

TEST_F(TextTest, GlyphsDrawnAheadOnOtherThreadsAreTheOnesDrawnInPlace) {
  std::vector<GlyphQueue::Order> orders;
  for (const char32_t character : U"Ag8好?") {
    // The first pair spells out its type so that the braces after it can take the same one.
    for (const auto& [size, outline] : {std::pair(24, 0.f), {90, 0}, {90, 6}, {320, 20}}) {
      orders.push_back({Font::Find(character), size, outline});
    }
  }
  std::vector<GlyphQueue::Ticket> tickets;
  // All orders are started before the threads are woken, and each is then compared with the same
  // glyph drawn on this thread.
  for (const GlyphQueue::Order& order : orders) tickets.push_back(GlyphQueue::Start(order));
  GlyphQueue::Wake();
  for (size_t i = 0; i < orders.size(); ++i) {
    const GlyphPicture ahead = GlyphQueue::Finish(tickets[i]);
    const GlyphPicture here =
        Font::Rasterise(orders[i].glyph, orders[i].em_pixels, orders[i].outline_pixels);
    EXPECT_TRUE(ahead.coverage.bytes == here.coverage.bytes && ahead.top_left == here.top_left)
        << "order " << i;
  }

  const GlyphQueue::Order missing{{Glyph::kLatin, 1'000'000, 1}, 40, 0};
  // An unknown glyph must come back as an Error to the caller. No Wake stands between Start and
  // Finish here, so Finish may not wait for one.
  EXPECT_THROW(GlyphQueue::Finish(GlyphQueue::Start(missing)), Error);
}

}  // namespace
}  // namespace glamlet
