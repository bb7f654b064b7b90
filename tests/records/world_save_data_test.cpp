/*
 * Saves and loads the buildings of one map for one character and checks which files are accepted.
 * The fixture's constructor writes a world with one hut, and the tests then reload that file or
 * replace it through Loads with a form built by hand. All of them share the one path, so a step
 * that needs the first file must come before a step that rewrites it.
 */
#include "core/save_entries.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "records/buildings/world_save_data.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

namespace Files = Engine::Files;
using Engine::SaveObject;

class WorldSave : public testing::Test {
protected:
    WorldSave() {
        BuildingSaveData& hut = world.buildings.emplace_back();
        hut.SetId("hut");
        hut.SetLockPassword("123456");
        hut.SetPosition({1, 2, 3});
        hut.SetRotation({0, -90, 0});
        hut.SetIsSceneObject(true);
        // An ASSERT cannot be used in a constructor, since it returns from the function, so a
        // failed save is reported without stopping.
        EXPECT_TRUE(world.SavePersistentData("c1", "Town"));
    }

    /// The saved hut without one of its entries.
    SaveObject HutWithout(std::string_view name) const {
        SaveObject hut("BuildingSaveData");
        const auto saved = SaveObject::Load(path, "WorldSaveData")->Get<SaveObject>("buildings_[0]");
        for (const Engine::SaveEntry& entry : saved.Entries()) {
            if (entry.name != name) {
                hut.Add(entry.name, entry.value);
            }
        }
        return hut;
    }

    bool Loads(std::initializer_list<Engine::SaveEntry> entries) {
        SaveObject root("WorldSaveData");
        for (const Engine::SaveEntry& entry : entries) {
            root.Add(entry.name, entry.value);
        }
        return Files::Write(path, root.Encode()) && world.LoadPersistentData("c1", "Town");
    }

    WorldSaveData world;
    const std::string path = Files::Join(Engine::Application::DataFolder(), "c1_world_Town.sav");
};

TEST_F(WorldSave, EachCharacterAndMapHasItsOwnBuildings) {
    // The world still holds the hut from the constructor, so one building afterwards shows that
    // loading replaces the list and does not append to it.
    ASSERT_TRUE(world.LoadPersistentData("c1", "Town"));
    ASSERT_EQ(world.buildings.size(), 1U);
    EXPECT_EQ(world.buildings[0].LockPassword(), "123456");
    EXPECT_EQ(world.buildings[0].Position(), Vector3(1, 2, 3));
    EXPECT_NEAR(world.buildings[0].Rotation().y, 270.0f, 1e-3f);
    EXPECT_TRUE(world.buildings[0].IsSceneObject());

    // A character without a saved file still loads successfully, and the buildings of the previous
    // one are dropped.
    EXPECT_TRUE(world.LoadPersistentData("c2", "Town"));
    EXPECT_TRUE(world.buildings.empty());
    EXPECT_FALSE(world.SavePersistentData("../c1", "Town"));
}

TEST_F(WorldSave, WritingStraightFromTheBuildingsGivesTheBytesOfTheirRecords) {
    BuildingSaveData& tower = world.buildings.emplace_back();
    tower.SetId("tower");
    tower.SetParentId("hut");
    tower.SetEntityId(7);
    tower.SetCurrentHp(-3);
    tower.SetRemainsLifeTime(12.5f);
    tower.SetRotation({10, 20, 30});
    tower.SetIsLocked(true);
    tower.SetCreatorId("c1");
    tower.SetCreatorName("Şule");
    tower.SetExtraData("{\"fuel\":3}");

    // The live buildings come first, then the records kept from the file.
    WorldSaveData ordered;
    ordered.buildings = {world.buildings[1], world.buildings[0]};
    // The pointer is taken after the last emplace_back, because growing the vector may move the
    // buildings.
    IBuildingSaveData* const live[] = {&world.buildings[1]};
    EXPECT_EQ(WorldSaveData::Encode(live, std::span(world.buildings).first(1)), ordered.ToSaveObject().Encode());
    EXPECT_EQ(WorldSaveData::Encode({}, {}), WorldSaveData().ToSaveObject().Encode());
}

TEST_F(WorldSave, OlderFormsLoadAndIncompleteOnesFail) {
    // Both variants are read from the constructor's file, so they must be made before Loads writes
    // over it.
    const SaveObject older = HutWithout("isSceneObject");
    const SaveObject broken = HutWithout("currentHp");
    // With a plain "buildings" list present, the unusable count does no harm. The missing
    // isSceneObject falls back to false, although the hut was saved with true.
    ASSERT_TRUE(Loads({{"buildings_Count", "unreadable"}, {"buildings", Engine::SaveList{older, older}}}));
    ASSERT_EQ(world.buildings.size(), 2U);
    EXPECT_FALSE(world.buildings[0].IsSceneObject());

    // A count of 2 with one record fails the whole load, as does a record without currentHp. The
    // two huts loaded before are gone afterwards.
    EXPECT_FALSE(Loads({{"buildings_Count", 2}, {"buildings_[0]", older}}));
    EXPECT_FALSE(Loads({{"buildings_Count", 1}, {"buildings_[0]", broken}}));
    EXPECT_TRUE(world.buildings.empty());
}

TEST_F(WorldSave, AFileThatCouldNotBeLoadedIsPutAsideNotOverwritten) {
    for (const char* suffix : {".unreadable", ".unreadable2"}) {
        // The suffix doubles as the file's content, so the copy put aside can be told from the
        // other one. The second save of a round makes no further copy: four saves leave two
        // copies, and the second takes a new name because the first is taken.
        ASSERT_TRUE(Files::Write(path, suffix));
        EXPECT_FALSE(world.LoadPersistentData("c1", "Town"));
        EXPECT_TRUE(world.SavePersistentData("c1", "Town"));
        EXPECT_TRUE(world.SavePersistentData("c1", "Town"));
        EXPECT_EQ(*Files::Read(path + suffix), suffix);
    }
    EXPECT_TRUE(world.LoadPersistentData("c1", "Town"));
    EXPECT_FALSE(Files::Exists(path + ".unreadable3"));
}

} // namespace
} // namespace Fenwyr
