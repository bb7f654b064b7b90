#include "characters/player_data.hpp"
#include "engine/base/clock.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "entities/player/components/player_character_blendshape_component.hpp"
#include "entities/player/components/player_character_body_part_component.hpp"
#include "entities/player/components/player_character_pk_component.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

CharacterItem Expiring(std::string_view item) {
    CharacterItem record = CharacterItem::Create(IdOf(item));
    record.expireTime = Engine::Clock::UnixSeconds() + 3;
    return record;
}

TEST(ItemExpiry, TakesWhatHasExpiredFromBagBodyAndHandsAndRunsLocksDown) {
    AddFile("data/keepsakes.json", R"({
      "Keepsake": {"type": "JunkItem", "removeAfterExpireDuration": false},
      "Hood": {"type": "ArmorItem", "armorType": "Head", "removeAfterExpireDuration": false}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    CharacterItem locked = CharacterItem::Create(IdOf("Cap"));
    locked.Lock(4);
    for (const CharacterItem& item : {locked, Expiring("Pebble"), Expiring("Keepsake")}) {
        AddOrSetNonEquipItems(hero, item);
    }
    hero.EquipItems().Add(Expiring("Hood"));
    hero.SelectableWeaponSets().Set(0, {.rightHand = Expiring("Sword")});

    PassTime(2);
    EXPECT_TRUE(hero.NonEquipItems()[0].IsLocked());
    EXPECT_EQ(Held(hero, "Pebble"), 1);

    const ExpectedErrors noDatabase("NON_EQUIP_ITEM_EXPIRED_REMOVED");
    PassTime(4);
    EXPECT_FALSE(hero.NonEquipItems()[0].IsLocked());
    EXPECT_EQ(Held(hero, "Pebble"), 0);
    EXPECT_EQ(Held(hero, "Keepsake"), 1);
    EXPECT_EQ(Held(hero, "Hood"), 1);
    EXPECT_TRUE(hero.EquipItems().IsEmpty());
    EXPECT_TRUE(IsEmptyRightHandSlot(hero.SelectableWeaponSets()[0]));
    EXPECT_EQ(noDatabase.Messages().size(), 1u);
}

TEST(PlayerKilling, NeedsALevelToBeginAndTwoDaysToEnd) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.Pk().TogglePkMode();
    EXPECT_FALSE(hero.IsPkOn());

    hero.SetLevel(10);
    hero.Pk().TogglePkMode();
    hero.SetPkPoint(7);
    hero.Pk().TogglePkMode();
    EXPECT_TRUE(hero.IsPkOn());

    hero.SetLastPkOnTime(hero.LastPkOnTime() - 49 * 3600);
    hero.Pk().TogglePkMode();
    EXPECT_FALSE(hero.IsPkOn());
    EXPECT_EQ(hero.PkPoint(), 0);
}

TEST(Looks, ComeFromTheSavedCharacterAndFollowItsValues) {
    AddFile("templates/bun.json", R"({"components": {"MeshRenderer": {"mesh": "builtin:sphere"}}})");
    AddFile("templates/styled.json", R"({"template": "templates/hero", "components": {
      "PlayableCharacterModel": {"equipmentContainers": {"equipSocket": "Hair", "transform": "Chest"}},
      "PlayerCharacterBodyPartComponent": {"modelSettingId": "HAIR", "colorSettingId": "HAIR_COLOR", "options": [
        {}, {"models": {"equipSocket": "Hair", "meshPrefab": "templates/bun"},
             "colors": [{}, {"ModelColorSettings": {"materials": {"color": "#FF0000"}}}]}]},
      "PlayerCharacterBlendshapeComponent": {"settingIdPrefix": "FACE_", "skinnedMeshRenderer": "Face",
        "options": [["Nose", 0.25], ["Chin", 0.25]]}},
      "children": [{"name": "Face", "components": {"SkinnedMeshRenderer": {}}}]})");
    StartProvingGround();
    PlayerCharacterData& saved = NewFighter("Hero");
    saved.SetEntityId(Engine::NetworkIdentity::HashOf("templates/styled"));
    SetPublicInt32(saved, IdOf("HAIR"), 1);
    SetPublicInt32(saved, IdOf("HAIR_COLOR"), 1);
    SetPublicFloat32(saved, IdOf("FACE_Nose"), -0.5f);
    BasePlayerCharacterEntity& hero = PlayAlone(saved);
    const auto shownHair = [&hero] { return hero.GetNode().FindChild("Chest")->FindInChildren<Engine::Renderer>(); };

    ASSERT_NE(shownHair(), nullptr);
    EXPECT_EQ(shownHair()->materials.at(0)->color, Color::Red());
    const auto& face = *hero.FindComponent<PlayerCharacterBlendshapeComponent>();
    EXPECT_EQ(face.GetData(0), -0.5f);
    EXPECT_EQ(face.GetData(1), 0.25f);

    auto& hair = *hero.FindComponent<PlayerCharacterBodyPartComponent>();
    hair.SetModel(1);
    EXPECT_EQ(GetPublicInt32(hero, IdOf("HAIR_COLOR")), 0);
    SetPublicInt32(hero, IdOf("HAIR"), -3);
    SetPublicFloat32(hero, IdOf("FACE_Chin"), 1.0f);
    StepFrames(5);
    EXPECT_EQ(shownHair(), nullptr);
    EXPECT_EQ(face.GetData(1), 1.0f);
}

} // namespace
} // namespace Fenwyr::Testing
