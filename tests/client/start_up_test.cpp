#include "client/startup/optimized_addressable_downloader.hpp"
#include "client/startup/patch_data_manager.hpp"
#include "core/text/language.hpp"
#include "engine/assets/terrain_data.hpp"
#include "engine/base/text/json.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/world/terrain.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "standins/download_stand_in.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

class StartUpDownload : public testing::Test {
protected:
    /// Opens the game's own first scene, with a catalogue of two groups that share a key.
    void Start() {
        const std::string url =
            ServeCatalogue(*web, {{"winter", {"shared", "snow"}, {{"notes/snow.txt", "Snow"}}},
                                  {"summer", {"shared"}, {{"notes/sun.txt", std::string(4000, 's')}}}});
        // The address goes into the stored scene before it is loaded, so that the downloader
        // brought up by the load already has it.
        Content::Find<Node>("scenes/start")->FindInChildren<OptimizedAddressableDownloader>()->catalogues = {
            {"main", url}};
        // A failed assertion here leaves only Start; the calling test goes on to its next wait.
        ASSERT_TRUE(Content::LoadScene("start"));
    }

    static void AwaitHome() {
        StepUntil([] { return Scenes::ActiveName() == "home"; });
    }

    void SetUp() override {
        PrepareGame();
        web.emplace();
    }

    // Empty until SetUp has run PrepareGame, so Start, which dereferences it, cannot be called
    // earlier.
    std::optional<WebStandIn> web;
};

TEST_F(StartUpDownload, FetchesEveryGroupOnceAndTheNextStartFetchesNothing) {
    Start();
    AwaitHome();
    EXPECT_EQ(*Content::Read("notes/snow.txt"), "Snow");
    EXPECT_EQ(web->CountRequests("/summer/notes/sun.txt"), 1);

    // The start objects of the first start are still there, so this one stays on its own screen.
    ASSERT_TRUE(Content::LoadScene("start"));
    StepUntil([] { return ShowsText("100.0%"); });
    // The server's count runs on from the first start, so a total of 1 means that the second start
    // asked for nothing.
    EXPECT_EQ(web->CountRequests("/summer/notes/sun.txt"), 1);
    EXPECT_EQ(web->CountRequests("/winter/notes/snow.txt"), 1);
    EXPECT_TRUE(Content::Has("notes/sun.txt"));
}

TEST_F(StartUpDownload, ACutOffFileIsNotUsedButTheGameStillStarts) {
    // The pattern covers the summer group alone; the winter file arrives whole in the same start,
    // which shows that one broken group does not cost the other.
    web->SetFault(WebFault::Truncate, "/summer/*");
    Start();
    StepUntil([] { return FindWidget("UpdateGame") != nullptr; });
    SavePicture("download_failed");
    AwaitHome();
    EXPECT_TRUE(Content::Has("notes/snow.txt"));
    EXPECT_FALSE(Content::Has("notes/sun.txt"));

    // With the fault lifted, a second start has to fetch the summer file it still lacks.
    web->SetFault(WebFault::None);
    ASSERT_TRUE(Content::LoadScene("start"));
    StepUntil([] { return ShowsText("100.0%"); });
    EXPECT_TRUE(Content::Has("notes/sun.txt"));
    EXPECT_EQ(web->CountRequests("/winter/notes/snow.txt"), 1) << "what arrived whole is not fetched again";
}

TEST(StartUp, WithoutItsSettingsItCreatesNothingAndSaysSoLast) {
    PrepareGame();
    Content::AddFile("scenes/bare.json", R"({"children": [{"components": {"Canvas": {},
        "OptimizedAddressableDownloader": {"settingsAssetReference": "Nothing Here", "logText": "Log"}},
        "children": [{"name": "Log", "components": {"Label": {}}}]}]})");
    // Has to exist before the scene loads, since the error is expected during the load or the
    // frames after it.
    const ExpectedErrors missing("Nothing Here");
    ASSERT_TRUE(Content::LoadScene("bare"));
    StepUntil([] { return Scenes::Find<Label>()->GetText() == "Ayarlar yüklenemedi"; });
    // Gives anything still running a few frames in which it could overwrite the message or change
    // the scene.
    StepFrames(5);
    EXPECT_EQ(Scenes::Find<Label>()->GetText(), "Ayarlar yüklenemedi");
    EXPECT_EQ(Scenes::ActiveName(), "bare");
}

// Marks the outermost object only. A nested record needs its own "__PATCHING" in the text, as the
// tests below write it. The text must be valid JSON, because the parse result is dereferenced
// unchecked.
Json Patch(std::string_view fields) {
    Json patch = *Json::Parse(fields);
    patch.Set(PatchDataManager::KEY_PATCHING, true);
    return patch;
}

TEST(Patches, ChangeADefinitionAsItLoads) {
    // Patches are keyed by type name, underscore and id, and must be stored before
    // StartProvingGround loads the definitions. The field "unknown" must not keep the price from
    // being set.
    PatchDataManager::PatchingData()["Fenwyr.JunkItem_Pebble"] = Patch(R"({"sellPrice": 77, "unknown": 1})");
    // This one lacks the patching mark, so Tonic's price is expected to stay 0.
    PatchDataManager::PatchingData()["Fenwyr.PotionItem_Tonic"] = *Json::Parse(R"({"sellPrice": 77})");
    StartProvingGround();
    EXPECT_EQ(Content::Find<BaseItem>("Pebble")->sellPrice, 77);
    EXPECT_EQ(Content::Find<BaseItem>("Tonic")->sellPrice, 0);
}

TEST(Patches, AnExportCarriesNestedValuesAndReferencesToAnotherDefinition) {
    StartProvingGround();
    auto& sword = *Content::Find<WeaponItem>("Sword");
    auto& copy = Content::Create<WeaponItem>("Copy");
    // Five blank titles give the copy something to lose: the sword's list is empty, and applying
    // its export must clear them.
    copy.languageSpecificTitles.resize(5);

    const Json exported = PatchDataManager::GetExportDataForPatching(sword);
    ASSERT_TRUE(PatchDataManager::ApplyPatch(copy, exported));

    EXPECT_EQ(exported["weaponType"]["__ID"].String(), "Blade");
    EXPECT_EQ(copy.GetWeaponType(), sword.GetWeaponType());
    EXPECT_TRUE(copy.languageSpecificTitles.empty());
    // Comparing whole exports covers every exported field at once, including those not checked by
    // name above.
    EXPECT_EQ(PatchDataManager::GetExportData(copy), PatchDataManager::GetExportData(sword));
}

TEST(Patches, StopAtAValueThatDoesNotFitAndSkipAnUnknownReference) {
    StartProvingGround();
    auto& sword = *Content::Find<WeaponItem>("Sword");
    // "Whip" names no weapon type and is passed over, the price is set, "many" is no number and
    // ends the patch, so the weight of 9 is never reached.
    const Json patch = Patch(R"({"weaponType": {"__TYPE": "Fenwyr.WeaponType", "__ID": "Whip"},
                                 "sellPrice": 3, "maxStack": "many", "weight": 9})");

    EXPECT_FALSE(PatchDataManager::ApplyPatch(sword, patch));

    EXPECT_EQ(sword.GetWeaponType()->Id(), "Blade");
    // What was set before the stop stays: a failed patch is not rolled back as a whole.
    EXPECT_EQ(sword.sellPrice, 3);
    EXPECT_EQ(sword.weight, 0);

    auto& table = Content::Create<ExpTable>("Steps");
    table.expTree = {10, 20, 30};
    EXPECT_FALSE(PatchDataManager::ApplyPatch(table, Patch(R"({"expTree": [5, "six"]})")));
    EXPECT_EQ(table.expTree, (std::vector{10, 20, 30})) << "a list that cannot take its items keeps them";
}

// A value that does not fit inside a record stops the patch and leaves that record whole; a record given a value
// that is no object keeps what it has, and the patch goes on.
TEST(Patches, LeaveARecordWholeWhenItsPatchFailsAndSkipOneThatIsNoObject) {
    StartProvingGround();
    auto& sword = *Content::Find<WeaponItem>("Sword");
    sword.weight = 1;
    // "jumpRestricted" fits and comes before the "yes" that does not, so the record equals its
    // default afterwards only if its changes are dropped together.
    const Json failing = Patch(R"({"sellPrice": 3,
        "movementRestrictionWhileAttacking": {"jumpRestricted": true, "dashRestricted": "yes", "__PATCHING": true},
        "weight": 9})");
    EXPECT_FALSE(PatchDataManager::ApplyPatch(sword, failing));
    EXPECT_EQ(sword.sellPrice, 3);
    EXPECT_EQ(sword.movementRestrictionWhileAttacking, MovementRestriction());
    EXPECT_EQ(sword.weight, 1);

    sword.languageSpecificTitles = {{"TR", "Kılıç"}};
    // The 5 inside the list is no object either: the list keeps its one title, as that item had
    // before, and the patch still reaches the weight.
    const Json skipping = Patch(R"({"movementRestrictionWhileCharging": 5, "languageSpecificTitles": [5],
        "movementRestrictionWhileReloading": {"turnRestricted": true, "__PATCHING": true}, "weight": 9})");
    EXPECT_TRUE(PatchDataManager::ApplyPatch(sword, skipping));
    EXPECT_EQ(sword.movementRestrictionWhileCharging, MovementRestriction());
    EXPECT_EQ(sword.languageSpecificTitles, (std::vector<LanguageData>{{"TR", "Kılıç"}}));
    EXPECT_TRUE(sword.movementRestrictionWhileReloading.turnRestricted);
    EXPECT_EQ(sword.weight, 9);
}

// A list is replaced whole by the patch's items, in order, and an export gives each of its items.
TEST(Patches, AListTakesThePatchsItemsInOrderAndAnExportCarriesThem) {
    StartProvingGround();
    auto& table = Content::Create<ExpTable>("Steps");
    table.expTree = {10, 20, 30};
    // Three items become two, so a shorter patch list also shortens the definition's list.
    EXPECT_TRUE(PatchDataManager::ApplyPatch(table, Patch(R"({"expTree": [5, 6]})")));
    EXPECT_EQ(table.expTree, (std::vector{5, 6}));
    EXPECT_EQ(PatchDataManager::GetExportData(table)["expTree"], *Json::Parse("[5, 6]"));

    auto& sword = *Content::Find<WeaponItem>("Sword");
    // Starting from five equal titles shows both that the first two are rewritten and that the
    // remaining three go.
    sword.languageSpecificTitles.assign(5, LanguageData{"TR", "Kılıç"});
    EXPECT_TRUE(PatchDataManager::ApplyPatch(sword, Patch(R"({"languageSpecificTitles": [
        {"key": "TR", "value": "Pala", "__PATCHING": true}, {"key": "DE", "value": "Säbel", "__PATCHING": true}]})")));
    EXPECT_EQ(sword.languageSpecificTitles, (std::vector<LanguageData>{{"TR", "Pala"}, {"DE", "Säbel"}}));

    auto& copy = Content::Create<WeaponItem>("Copy");
    ASSERT_TRUE(PatchDataManager::ApplyPatch(copy, PatchDataManager::GetExportData(sword)));
    EXPECT_EQ(copy.languageSpecificTitles, sword.languageSpecificTitles);
}

TEST(TerrainObstacles, StandAtEveryTree) {
    PrepareGame();
    Content::AddFile("scenes/wood.json", R"({"children": [{"position": [1000, 0, 2000],
        "components": {"Terrain": {"data": "land/grove.terrain"}, "SetTerrainObstacles": {}}}]})");
    ASSERT_TRUE(Content::LoadScene("wood"));
    // A mesh collider whose mesh could not be read has no bounds to copy.
    TerrainData& land = *Terrain::Active()->data;
    // Counted before the loop so that the last check can prove it had mesh trees to look at.
    const auto meshes = std::ranges::count(land.treePrototypes, TreeCollider::Shape::Mesh,
                                           [](const TreePrototype& tree) { return tree.collider.shape; });
    for (TreePrototype& tree : land.treePrototypes) {
        if (tree.collider.shape == TreeCollider::Shape::Mesh) {
            tree.mesh = nullptr;
            // A size of 7 serves as a marker: an obstacle that bears it took its size from a mesh
            // tree's collider.
            tree.collider.size = Vector3(7);
        }
    }
    // The obstacles are made in this frame, so the trees had to be altered between the load and
    // here.
    StepFrames(1);

    const std::vector<NavMeshObstacle*> obstacles = Scenes::FindAll<NavMeshObstacle>();
    // One obstacle for each tree, those without a mesh included.
    ASSERT_EQ(obstacles.size(), land.treeInstances.size());
    // Tree positions are fractions of the land's size, offset by the terrain's node: at 0.5 on
    // land 200 wide, x would be 1000 + 100 = 1100. Comparing last with last also relies on
    // obstacles keeping the order of the trees.
    const Vector3 expected = Vector3{1000, 0, 2000} + land.treeInstances.back().position * land.size;
    EXPECT_LT(Math::Distance(obstacles.back()->GetNode().Position(), expected), 0.01f);
    EXPECT_GT(std::ranges::count(obstacles, NavMeshObstacleShape::Capsule, &NavMeshObstacle::GetShape), 0);
    ASSERT_GT(meshes, 0);
    EXPECT_EQ(std::ranges::count(obstacles, Vector3(7), &NavMeshObstacle::Size), 0);
}

} // namespace
} // namespace Fenwyr::Testing
