/*
 * Exercises asset loading on three levels: Loader by short name, ResourceManager by url and
 * BundleManager by bundle file. The fixture ships small bundles into a temporary folder, with
 * tables in manifest.ab that link assets, bundles and dependencies. Resources and bundles count
 * their references, and what has none left is released in LateUpdate, so it can be revived until
 * then. Background loads advance in Update, which Pump calls once the reading is done.
 */
#include <gmock/gmock.h>

#include "engine/assets/byte_stream.h"
#include "engine/assets/plain_assets.h"
#include "engine/assets/shipped_files.h"
#include "engine/render/sprite.h"
#include "engine/scene/routines.h"
#include "engine/storage/files.h"
#include "foundation/resources/errors.h"
#include "foundation/resources/loader.h"
#include "foundation/resources/resource_manager.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace glamlet::ResourceFramework {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

ResourceManager& Resources() { return ResourceManager::instance(); }
BundleManager& Bundles() { return BundleManager::instance(); }

// Runs frames of the store, each with all the time that its background reading needs.
void Pump() {
  for (int frame = 0; frame < 5; ++frame) {
    Background::WaitForAll();
    // An error from Update is kept as a fault for TakeFault, so the remaining frames still run.
    Guarded([] { Resources().Update(); });
  }
}

// Two bundles: "Panel" in panels.ab depends on "note.txt" in notes.ab.
class AssetStoreTest : public SceneTest {
 protected:
  AssetStoreTest() {
    ShippedFiles::SetFolder(folder_.path());
    // The platform manifest is shipped without the eight leading bytes that the other bundles
    // carry.
    Ship("Android", {{"Manifest", AssetKind::kBundleManifest, R"({"panels.ab": ["notes.ab"]})"}},
         "");
    Ship("panels.ab", {{"Panel.template", AssetKind::kTemplate, R"({"name": "Panel"})"}});
    Ship("notes.ab", {{"note.txt", AssetKind::kBytes, "hello"}});
    ShipTables(/*id_in_notes=*/1);
  }

  static void Ship(const std::string& name, std::vector<BundleFile::Content> contents,
                   std::string leading = "12345678") {
    Files::WriteAtomically(Loader::GetFileUrl(name), leading + BundleFile::Pack(contents));
  }
  // An asset's id is its position in the Resource table: Panel.template is 0 and note.txt is 1.
  // The Bundle table lists a name, a count and the ids for each bundle, so an id_in_notes of 0
  // claims the panel twice and 2 names an asset that does not exist.
  static void ShipTables(uint16_t id_in_notes) {
    const auto table = [](auto... fields) {
      ByteWriter writer;
      (WriteField(writer, fields), ...);
      return writer.bytes();
    };
    Ship("manifest.ab",
         {{"Assets/Temp/Resource.bytes", AssetKind::kBytes, table(2, "Panel.template", "note.txt")},
          {"Assets/Temp/Bundle.bytes", AssetKind::kBytes,
           table(2, "panels.ab", 1, 0, "notes.ab", 1, id_in_notes)},
          {"Assets/Temp/Dependency.bytes", AssetKind::kBytes, table(2, 1, 1, 2, 0, 1)}});
  }
  // The int fields convert to 16 bits here. Being parameters by then, even a 0 is no null pointer
  // constant and cannot select the text overload.
  static void WriteField(ByteWriter& writer, uint16_t number) { writer.Write(number); }
  static void WriteField(ByteWriter& writer, const char* text) { writer.WriteString(text); }
  static void CutShort(const std::string& name) {
    // The file can still be found but ends inside its packed contents, so unpacking has to fail.
    std::filesystem::resize_file(Loader::GetFileUrl(name), 20);
  }

  // The url is taken by value so that the coroutine owns it while suspended; a reference could
  // outlive its text.
  Routine Await(std::string url) { awaited_ = co_await Resources().LoadWithAwaiter(url); }

  TempFolder folder_;
  IResourcePtr awaited_;
};

TEST_F(AssetStoreTest, WhatTheGameHasLoadedStaysUntilLateUpdate) {
  // Weak pointers, so that the test itself keeps neither asset alive and expired() shows what the
  // store has let go.
  const std::weak_ptr<Template> panel = Loader::LoadAsset<Template>("Panel");
  const std::weak_ptr<BytesAsset> note = Loader::LoadAsset<BytesAsset>("note.txt");
  EXPECT_EQ(Loader::LoadAsset<Template>("Panel"), panel.lock());
  EXPECT_EQ(Loader::Instantiate("Panel", Scene::Root())->name(), "Panel");
  const ABundlePtr notes = Bundles().Load("notes.ab");
  EXPECT_EQ(notes->reference(), 3);  // The note, panels.ab and this test.
  Bundles().UnLoad(notes);

  // This reference carries the note through the LateUpdate that drops the panel. Once it is given
  // back, the next LateUpdate drops the note and closes notes.ab, although the test still points
  // to the bundle object.
  const IResourcePtr revived = Resources().Load("note.txt", false);
  Resources().LateUpdate();
  EXPECT_TRUE(panel.expired());
  EXPECT_EQ(note.lock()->bytes, "hello");

  Resources().Unload(revived);
  Resources().LateUpdate();
  EXPECT_TRUE(note.expired());
  EXPECT_FALSE(notes->done());
  EXPECT_TRUE(Loader::LoadAsset<Template>("Panel"));
}

TEST_F(AssetStoreTest, AMissingAssetIsAFaultUnlessItIsOptional) {
  EXPECT_FALSE(Loader::TryLoadAsset<Sprite>("nowhere.png"));
  EXPECT_EQ(TakeFault(), "");
  EXPECT_FALSE(Loader::LoadAsset<Sprite>("nowhere.png"));
  EXPECT_THAT(TakeFault(), HasSubstr("nowhere.png"));
  // This asset exists but holds bytes, so asking for a sprite is a fault as well.
  EXPECT_FALSE(Loader::LoadAsset<Sprite>("note.txt"));
  EXPECT_THAT(TakeFault(), HasSubstr("note.txt"));
}

TEST_F(AssetStoreTest, ABrokenContractRaisesItsError) {
  // Initialises the store and leaves Panel.template known but without a reference, so that the
  // Unload case below would take its count under zero.
  Loader::LoadAsset<Template>("Panel");
  const std::pair<Action, const char*> cases[] = {
      {[] { Resources().Load("", false); }, "Resource.Load() url is null."},
      {[] { Resources().Load("x", false); }, "Resource.Load() bundleUrl is null."},
      {[] { Resources().Load("y", true); }, "ResourceAsync.Load() bundleUrl is null."},
      {[] { Resources().Unload("z"); }, "ResourceManager.Unload(),Unload [z] failed."},
      {[] { Resources().Unload(IResourcePtr()); }, "ResourceManager.Unload() resource is null."},
      {[] { Resources().Unload("Panel.template"); },
       "ResourceFramework::Resource.ReduceReference() less than 0,url:Panel.template."},
      {[] { Bundles().Load("notes.ab")->LoadAsset("", typeid(Asset)); },
       "Bundle.LoadAsset() name is null."}};
  for (const auto& [misuse, message] : cases) EXPECT_THAT(misuse, ThrowsMessage<Error>(message));
}

TEST_F(AssetStoreTest, ADamagedBundleIsNamedAndLeavesTheOthersUsable) {
  CutShort("panels.ab");
  EXPECT_THAT([] { Loader::LoadAsset<Template>("Panel"); },
              ThrowsMessage<MissingObjectError>(HasSubstr("panels.ab")));
  EXPECT_FALSE(Loader::TryLoadAsset<Template>("Panel"));
  EXPECT_TRUE(Loader::LoadAsset<BytesAsset>("note.txt"));
}

TEST_F(AssetStoreTest, ADamagedManifestThrowsAtTheFirstLoadOnly) {
  CutShort("manifest.ab");
  EXPECT_THAT([] { Loader::LoadAsset<Template>("Panel"); },
              ThrowsMessage<Error>(HasSubstr("manifest.ab")));
  EXPECT_FALSE(Loader::TryLoadAsset<Template>("Panel"));

  // OnInit reads the tables again at each call, so a newly shipped manifest is checked even after
  // an earlier failure.
  ShipTables(/*id_in_notes=*/0);
  EXPECT_THAT(&Loader::OnInit, ThrowsMessage<Error>(HasSubstr("'Panel.template' twice")));
  ShipTables(/*id_in_notes=*/2);
  EXPECT_THAT(&Loader::OnInit, ThrowsMessage<Error>(HasSubstr("no asset 2")));
}

TEST_F(AssetStoreTest, ABackgroundLoadTellsEveryoneWhoWaitsOnce) {
  // The manager is used directly here, without a Loader call that would initialise it on the way,
  // so the tables must be read first.
  Loader::OnInit();
  std::string told;
  const auto load_and_tell = [&](char letter) {
    Resources().LoadWithCallback("Panel.template", true, NoOwner(),
                                 [&, letter](IResourcePtr panel) {
                                   if (panel->GetAsset<Template>()) told += letter;
                                 });
  };
  load_and_tell('1');
  load_and_tell('2');
  Resources().LoadWithAwaiter("Panel.template").OnCompleted(NoOwner(), [&] { told += 'a'; });
  Routines::Start(*NoOwner(), Await("Panel.template"));
  EXPECT_EQ(told, "");

  Pump();
  // Pump advances just the store; the scene's frame gives the waiting routine its turn to fill
  // awaited_.
  Step();
  // The panel is loaded by now, so the callback runs within the call and needs no further Pump.
  load_and_tell('3');
  EXPECT_EQ(told, "12a3");
  ASSERT_TRUE(awaited_);
  EXPECT_EQ(awaited_->url(), "Panel.template");
  // Nothing asked for the note by url: it came in as a dependency of the panel, so an awaiter for
  // it is complete at once.
  EXPECT_TRUE(Resources().LoadWithAwaiter("note.txt").IsCompleted());
}

TEST_F(AssetStoreTest, AskingForTheAssetFinishesItsLoadAndAnInstanceCanGiveItBack) {
  Loader::OnInit();
  const IResourcePtr panel = Resources().Load("Panel.template", true);
  // No Pump has run since the request, so this call must finish the background load itself, the
  // note included.
  const Ref<Object> instance = panel->Instantiate(/*autoUnload=*/true);
  ASSERT_TRUE(instance);
  EXPECT_TRUE(Resources().LoadWithAwaiter("note.txt").IsCompleted());
  // Gives back the reference that the awaiter took, which leaves the panel as the note's last
  // holder.
  Resources().Unload("note.txt");

  // With autoUnload, the instance gives the panel's reference back when it ends. Releasing the
  // panel releases the note too, so a later Unload of the note finds nothing and throws.
  instance->Destroy();
  Resources().LateUpdate();
  Pump();
  EXPECT_THROW(Resources().Unload("note.txt"), Error);
}

TEST_F(AssetStoreTest, AFailedBackgroundLoadStillEnds) {
  CutShort("panels.ab");
  Loader::OnInit();
  const ResourceAwaiter awaiter = Resources().LoadWithAwaiter("Panel.template");
  Pump();
  // A failed load counts as completed, so waiting ends; the result is there but holds no asset.
  ASSERT_TRUE(awaiter.IsCompleted());
  EXPECT_FALSE(awaiter.GetResult()->GetAsset());
  EXPECT_THAT(TakeFault(), HasSubstr("panels.ab"));  // The bundle's,
  EXPECT_THAT(TakeFault(), HasSubstr("panels.ab"));  // and the asset's.
}

TEST_F(AssetStoreTest, ABundleGivenUpWhileOpeningClosesAndCanBeRevived) {
  Loader::OnInit();
  const ABundlePtr notes = Bundles().LoadAsync("notes.ab");
  // Given up before the background reading has ended: the bundle closes once that is through, and
  // loading from it then throws.
  Bundles().UnLoad(notes);
  Pump();
  EXPECT_THROW(notes->LoadAsset("note.txt", typeid(Asset)), MissingObjectError);

  // The closed bundle is still known, so the same object is handed out and opened again. Its new
  // reference must also carry it through the LateUpdate below.
  EXPECT_EQ(Bundles().LoadAsync("notes.ab"), notes);
  Pump();
  Bundles().LateUpdate();
  EXPECT_TRUE(notes->done());
  EXPECT_TRUE(notes->LoadAsset("note.txt", typeid(Asset)));
}

TEST_F(AssetStoreTest, EditorModeReadsNothing) {
  // With the platform manifest cut short, an attempt to read it would fail and show up here.
  CutShort("Android");
  Loader::SetEditorMode(true);
  EXPECT_FALSE(Loader::LoadAsset<Template>("Panel"));
  EXPECT_TRUE(Resources().LoadWithAwaiter("anything").IsCompleted());
}

using ShippedAssetsTest = SceneTest;

TEST_F(ShippedAssetsTest, APictureLoadsAsATextureAndThenAsASpriteWithTheSamePixels) {
  const std::string card = "Assets/Glamstage/DynamicAssets/Ui/kit/card.png";
  SpritePtr in_background;
  Loader::LoadAwaiterAsset<Sprite>(card, NoOwner(),
                                   [&](SpritePtr sprite) { in_background = sprite; });
  Pump();
  // The url asked for as a texture must give the very object that the sprite uses, and a second
  // request for the sprite must not build another.
  const TexturePtr texture = Loader::LoadAsset<Texture>(card);
  Step();
  ASSERT_TRUE(in_background);
  EXPECT_EQ(in_background->texture, texture);
  EXPECT_EQ(Loader::LoadAsset<Sprite>(card), in_background);
}

}  // namespace
}  // namespace glamlet::ResourceFramework
