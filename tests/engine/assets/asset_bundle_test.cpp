#include "engine/assets/asset_bundle.h"

#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/byte_stream.h"
#include "engine/assets/plain_assets.h"
#include "engine/core/threads.h"
#include "engine/render/gpu_textures.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetBundleTest : public testing::Test {
 protected:
  static std::string Pack(std::initializer_list<BundleFile::Content> contents) {
    return BundleFile::Pack(contents);
  }

  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before its path is returned. An existing file of that name is replaced.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name) << bytes;
    return folder_ / name;
  }

  // The entry holds the picture's header and then the texture's, with the pixel levels as annexes.
  // The texture is a single pixel but the header says 30 by 40, so a sprite of that size must have
  // taken it from the header.
  AssetBundlePtr OpenPictures() const {
    ByteWriter picture;
    picture.Write(PictureHeader{{30, 40}});
    const PackedPicture dot = OneClearPixel();
    picture.Write(dot.header);
    return AssetBundle::Open(Write(
        "pictures.ab", Pack({{"dot.png", AssetKind::kPicture, picture.bytes(), dot.levels}})));
  }

  const TempFolder folder_;
};

TEST_F(AssetBundleTest, LoadsByNameAndTypeFromAnOffset) {
  // Longer than 255, so the length of the name does not fit in one byte.
  const std::string long_name(300, 'n');
  // Eight bytes stand before the bundle, to be skipped by the offset. The first entry has a zero
  // byte inside, which must not end it.
  const auto file = Write("a.ab", "12345678" + Pack({{long_name, AssetKind::kBytes, "x\0y"sv},
                                                     {"data", AssetKind::kData, "[1]"}}));
  const AssetBundlePtr bundle = AssetBundle::Open(file, 8);
  const auto bytes = bundle->Load<BytesAsset>(long_name);
  EXPECT_EQ(bytes->path(), long_name);
  // A name that exists under another type gives null, as an unknown name does, and not an error.
  EXPECT_EQ(bundle->Load<DataAsset>(long_name), nullptr);
  EXPECT_EQ(bundle->LoadAsset("other"), nullptr);
  // Assets come in the order they were packed, and one that is still held is handed out again, not
  // loaded afresh.
  EXPECT_EQ(bundle->LoadAllAssets().at(1), bytes);

  // Unloading leaves assets that are already held intact, but further loads throw.
  bundle->Unload();
  EXPECT_EQ(bytes->bytes, "x\0y"sv);
  EXPECT_THROW(bundle->LoadAsset("data"), Error);
  // Without the offset, the eight bytes in front are taken for the start of a bundle.
  EXPECT_THROW(AssetBundle::Open(file), Error);
}

TEST_F(AssetBundleTest, AnyCutOrChangedByteGivesAnErrorThatNamesTheFile) {
  const std::string sound = Pack({{"a", AssetKind::kBytes, "one"}, {"b", AssetKind::kData, "2"}});
  // Loads the contents as well as opening the file, since some damage may show only when an entry
  // is read.
  const auto expect_refused = [&](const std::string& bytes) {
    const auto file = Write("broken.ab", bytes);
    EXPECT_THAT([&] { AssetBundle::Open(file)->LoadAllAssets(); },
                ThrowsMessage<Error>(HasSubstr(file.string())));
  };
  // Makes two broken files for each position: one cut off just before that byte, the first of them
  // empty, and one of full length with a single bit flipped there.
  for (size_t at = 0; at < sound.size(); ++at) {
    SCOPED_TRACE(at);
    expect_refused(sound.substr(0, at));
    std::string changed = sound;
    changed[at] ^= 0x40;
    expect_refused(changed);
  }
  // This bundle is whole, so the error comes from parsing the entry, and it must name the file
  // too.
  expect_refused(Pack({{"b", AssetKind::kData, "not JSON"}}));
}

TEST_F(AssetBundleTest, SmallAndLargeEntriesEachReadTheirOwnBytes) {
  // The sizes run from 0 to 5000 bytes, and small entries stand between large ones, so a wrong
  // offset or length would bring in a neighbour's bytes.
  const std::string large(1000, 'L'), larger(5000, 'M');
  const std::string annexes[] = {"first", larger};
  const auto file = Write("mixed.ab", Pack({{"small", AssetKind::kBytes, "s"},
                                            {"large", AssetKind::kBytes, large, annexes},
                                            {"empty", AssetKind::kBytes, ""},
                                            {"larger", AssetKind::kBytes, larger}}));
  const AssetBundlePtr bundle = AssetBundle::Open(file);
  EXPECT_EQ(bundle->Load<BytesAsset>("small")->bytes, "s");
  EXPECT_EQ(bundle->Load<BytesAsset>("large")->bytes, large);
  EXPECT_EQ(bundle->Load<BytesAsset>("empty")->bytes, "");
  EXPECT_EQ(bundle->Load<BytesAsset>("larger")->bytes, larger);
  // Annexes are read by their position in the entry, here through a second reader on the same
  // file.
  const BundleFile reread(file, 0);
  const BundleFile::Entry& entry = reread.index().at("large");
  EXPECT_EQ(reread.Read(entry.annexes.at(0)), "first");
  EXPECT_EQ(reread.Read(entry.annexes.at(1)), larger);
}

// Its size and slices are read on opening; its pixels only when they are wanted.
TEST_F(AssetBundleTest, APictureLoadsFromWhatWasReadOnOpening) {
  const AssetBundlePtr pictures = OpenPictures();
  // Empties the file, so whatever still succeeds below was read by Open.
  std::filesystem::resize_file(folder_ / "pictures.ab", 0);
  const SpritePtr sprite = pictures->Load<Sprite>("dot.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->size, Vec2(30, 40));
  EXPECT_THAT([&] { sprite->texture->Pixels(0); }, ThrowsMessage<Error>(HasSubstr("pictures.ab")));
}

TEST_F(AssetBundleTest, APictureIsOneTextureForAsLongAsItIsHeld) {
  const AssetBundlePtr pictures = OpenPictures();
  auto texture = std::dynamic_pointer_cast<Texture>(pictures->LoadAsset("dot.png"));
  ASSERT_TRUE(texture);
  SpritePtr sprite = pictures->Load<Sprite>("dot.png");
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(sprite->size, Vec2(30, 40));

  // Watches the texture without holding it. The sprite holds it as well, so both must be released;
  // the bundle is still open and must not keep it alive.
  const std::weak_ptr<Texture> watched = texture->weak_from_this();
  texture.reset();
  sprite.reset();
  EXPECT_TRUE(watched.expired());
}

TEST_F(AssetBundleTest, APictureKeptOnTheGpuIsTheOneThatLoadingItAgainFinds) {
  const AssetBundlePtr pictures = OpenPictures();
  SpritePtr sprite = pictures->Load<Sprite>("dot.png");
  // A plain pointer, which holds nothing. After the reset below, kept is the one holder left in
  // the test.
  const Texture* texture = sprite->texture.get();
  const KeptOnGpu kept(std::span(&sprite, 1));
  sprite.reset();
  EXPECT_EQ(pictures->Load<Sprite>("dot.png")->texture.get(), texture);
}

TEST_F(AssetBundleTest, TemplatesShareASpriteFromAnotherOpenBundle) {
  constexpr auto kPanel = R"({"name": "Panel", "image": {"sprite": "dot.png"}})";
  const AssetBundlePtr templates = AssetBundle::Open(Write(
      "t.ab", Pack({{"a", AssetKind::kTemplate, kPanel}, {"b", AssetKind::kTemplate, kPanel}})));
  // Links are followed on loading, so this fails while no open bundle has dot.png. The failure
  // must not stick: the same template loads once the pictures are open.
  EXPECT_THAT([&] { templates->LoadAsset("a"); }, ThrowsMessage<Error>(HasSubstr("dot.png")));

  const AssetBundlePtr pictures = OpenPictures();
  Object parent("");
  for (const char* name : {"a", "b"}) {
    const Ref<Object> panel = templates->Load<Template>(name)->Instantiate(parent);
    // Compares pointers, so both panels must share the one sprite that the pictures bundle gives
    // out.
    EXPECT_EQ(panel->Get<Image>()->sprite(), pictures->Load<Sprite>("dot.png"));
  }
}

TEST_F(AssetBundleTest, TemplatesParsedOnOpeningBuildAndFailAsIfReadWhenLoaded) {
  constexpr auto kPanel = R"({"name": "Panel", "children": [{"name": "Inner", "at": [1, 2]}]})";
  const auto file = Write("t.ab", Pack({{"good", AssetKind::kTemplate, kPanel},
                                        {"bad", AssetKind::kTemplate, "{not JSON"}}));
  const AssetBundlePtr templates = AssetBundle::Open(file);
  // Lets the parsing begun by Open finish, so that the loads below meet templates that are ready
  // or have already failed.
  Background::WaitForAll();

  Object parent("");
  const Ref<Object> panel = templates->Load<Template>("good")->Instantiate(parent);
  EXPECT_EQ(panel->Find("Inner")->placement().position, Vec2(1, 2));
  // Tries twice, because the stored error must be given again and not be used up by the first
  // load.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([&] { templates->LoadAsset("bad"); },
                ThrowsMessage<Error>(HasSubstr(file.string())));
  }
}

TEST_F(AssetBundleTest, OpensAndLoadsInTheBackground) {
  BundleRequest opening =
      AssetBundle::OpenAsync(Write("a.ab", Pack({{"a", AssetKind::kBytes, "x"}})));
  const AssetBundlePtr bundle = opening.Result();
  // Result waits for the work to finish, so the request is done by now, and asking again gives the
  // same bundle.
  EXPECT_TRUE(opening.done());
  EXPECT_EQ(opening.Result(), bundle);

  AssetRequest loading = bundle->LoadAssetAsync("a");
  AssetRequest missing = bundle->LoadAssetAsync("b");
  BundleRequest failing = AssetBundle::OpenAsync(folder_ / "none.ab");
  // Loads the same asset while a request for it may still be running; both ways must end with one
  // object.
  const auto meanwhile = bundle->LoadAsset("a");
  Background::WaitForAll();
  EXPECT_TRUE(loading.done());
  EXPECT_EQ(loading.Result(), meanwhile);
  EXPECT_EQ(missing.Result(), nullptr);
  // A file that is not there is reported by Result and not by OpenAsync, whereas a name missing
  // from an open bundle gives null.
  EXPECT_THAT([&] { failing.Result(); }, ThrowsMessage<Error>(HasSubstr("none.ab")));
}

// Stands for the open bundles, and counts what is asked of them.
class CountedLinks final : public AssetLinks {
 public:
  void NoteTerm(const std::string& term) override { terms.push_back(term); }

  std::map<std::string, int> follows;
  std::vector<std::string> terms;

 protected:
  // Makes a new asset on each call, so two equal pointers in the test prove that the answer was
  // remembered and not fetched again.
  std::shared_ptr<Asset> FollowAs(const std::string& path, const std::type_info&) override {
    ++follows[path];
    return path == "missing" ? nullptr : std::make_shared<BytesAsset>(path);
  }
};

TEST(RememberedLinksTest, FollowsEachLinkOnceForEachTypeAndPassesNotesOn) {
  CountedLinks counted;
  RememberedLinks remembered(counted);
  const auto first = remembered.Follow<BytesAsset>("a.png");
  EXPECT_EQ(remembered.Follow<BytesAsset>("a.png"), first);
  EXPECT_NE(remembered.Follow<Asset>("a.png"), nullptr);
  EXPECT_NE(remembered.Follow<BytesAsset>("b.png"), first);
  EXPECT_EQ(remembered.Follow<Asset>("missing"), nullptr);
  // Null is an answer to be remembered too: the count for this path stays at 1.
  EXPECT_EQ(remembered.Follow<Asset>("missing"), nullptr);
  remembered.NoteTerm("title");

  // a.png is followed twice because it was asked for as two types, BytesAsset and Asset.
  EXPECT_EQ(counted.follows,
            (std::map<std::string, int>{{"a.png", 2}, {"b.png", 1}, {"missing", 1}}));
  EXPECT_EQ(counted.terms, std::vector<std::string>{"title"});
}

}  // namespace
}  // namespace glamlet
