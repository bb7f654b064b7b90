/*
 * Starts whole games from small JSON templates and checks what the game instance loads, registers
 * and exports. Most tests call `Start`, then add definitions to the static registries and look
 * them up by data id. Those registries belong to the class and not to an instance, so the tests
 * also cover duplicates, null entries and a second instance. The last test needs no running game,
 * as it only asks the resolvers about fields.
 */
#include "app/game_setup.hpp"
#include "characters/player_character.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "game/definitions/contract_resolvers.hpp"
#include "game/definitions/insignia.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/maps/map_info.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {

namespace {

using Engine::Content::AddFile;

// Wraps the settings in a GameInstance component and steps three frames, by which time the data is
// loaded and the home scene is active. Files that the game should load at startup must be added
// before this call.
GameInstance& Start(const std::string& settings) {
    InstallGame();
    AddFile("templates/test_game.json", R"({"components": {"GameInstance": )" + settings + "}}");
    GameInstance& game = Engine::Instantiate(*Engine::Content::Find<GameInstance>("templates/test_game"));
    Testing::StepFrames(3);
    return game;
}

TEST(GameInstanceTest, StartsFromAFewLinesAndLoadsItsDataAndThenThePlatformsHome) {
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
    AddFile("scenes/TestHome.json", "{}");
    // The ammo type is defined inline and gets registered by its own name. The single entry of the
    // cash shop list produces an item of its own, whose name ends in the index 0.
    AddFile("data/test.json", R"({
    "Test Bolt": {"type": "AmmoItem", "ammoType": {"type": "AmmoType", "name": "Test Bolts"}, "cashShopItemGeneratingList": [[5, 1, 1]]},
    "Test Title": {"type": "PlayerTitle", "unlockRequirement": [true, 3]}})");
    std::vector<std::string> hookLines;
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) {
        if (entry.message.starts_with("[DevExt]")) {
            hookLines.push_back(entry.message);
        }
    });
    // The starting text differs from the empty name expected below, so the check also proves that
    // the event fired, and that it did so before any scene was active.
    std::string sceneAtLoad = "never loaded";
    // The listener refers to a local variable, so it has to be removed before the test returns.
    const Engine::ListenerId loaded =
        GameInstance::OnGameDataLoadedEvent.Add([&] { sceneAtLoad = Engine::Scenes::ActiveName(); });
    GameInstance& game =
        Start(R"({"homeScene": "TestHome", "expTree": [10, 20], "defaultWeaponItem": "Test Bolt", "monsterLayer": 21,
    "gameplayRule": {"type": "SimpleGameplayRule", "missDecreaseArmorDurability": 2, "mpBattlePointScore": 0.5}})");

    EXPECT_EQ(sceneAtLoad, "");
    EXPECT_EQ(Engine::Scenes::ActiveName(), "TestHome");
    EXPECT_EQ(game.expTable->GetNextLevelExp(2), 20);
    EXPECT_EQ(game.DefaultWeaponItem(), game.MonsterWeaponItem);
    EXPECT_EQ(GameInstance::Items.ValueOr(game.defaultWeaponItem->DataId()), game.defaultWeaponItem);
    EXPECT_EQ(GameInstance::ItemsByAmmoType.at(BaseGameData::MakeDataId("Test Bolts")).size(), 1U);
    EXPECT_TRUE(GameInstance::CashShopItems.contains(BaseGameData::MakeDataId("<CASHSHOPITEM_Test Bolt_0>")));
    EXPECT_EQ(GameInstance::GetUnlockableContentRequirement(UnlockableContentType::Title,
                                                            BaseGameData::MakeDataId("Test Title")),
              (UnlockRequirement{true, 3}));
    const auto titles = GameInstance::GetUnlockableContentRequirements(UnlockableContentType::Title);
    EXPECT_EQ(titles,
              (Engine::OrderedMap<int, UnlockRequirement>{{BaseGameData::MakeDataId("Test Title"), {true, 3}}}));
    // A type without any requirements gives an empty map instead of failing.
    EXPECT_TRUE(GameInstance::GetUnlockableContentRequirements(static_cast<UnlockableContentType>(3)).empty());
    // Bit 21 comes from the `monsterLayer` in the settings, which shows that the masks follow the
    // configuration.
    EXPECT_EQ(game.GetDamageableLayerMask(), 1 << 13 | 1 << 14 | 1 << 17 | 1 << 20 | 1 << 21);
    // The build mask is easier to state by the layers it leaves out, hence the complement. 0b10110
    // stands for layers 1, 2 and 4.
    EXPECT_EQ(~game.GetBuildLayerMask(), 0b10110 | 1 << 9 | 1 << 14 | 1 << 17 | 1 << 19 | 1 << 20 | 1 << 21);
    // One point for hp and 10 * 0.5 for mp make 6; the weight limit adds nothing.
    EXPECT_EQ(game.gameplayRule->GetBattlePointFromCharacterStats({.hp = 1, .mp = 10, .weightLimit = 7}), 6.0f);
    // The setting `missDecreaseArmorDurability` ends up in `missLoss.armor`. A rule of an
    // unrelated type would make the reference cast throw and fail the test.
    EXPECT_EQ(dynamic_cast<DefaultGameplayRule&>(*game.gameplayRule).missLoss.armor, 2.0f);

    // A second instance must remove itself within a frame, and its going must neither replace the
    // singleton nor empty the registries. The hook lines below contain one Awake and one load,
    // both from the first instance.
    const Engine::Ref second = &Engine::Node::Create("Second").AddComponent<GameInstance>();
    Testing::StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameInstance::Singleton(), &game);
    EXPECT_FALSE(GameInstance::Items.empty());
    EXPECT_EQ(hookLines,
              (std::vector<std::string>{"[DevExt] GameInstance - Awake", "[DevExt] GameInstance - LoadedGameData"}));
    GameInstance::OnGameDataLoadedEvent.Remove(loaded);
}

TEST(GameInstanceTest, TheFirstLiveEntryOfAnIdWins) {
    Start("{}");
    // Equal names give equal data ids, so these two compete for one entry.
    auto& first = Engine::Content::Create<WeaponItem>("Twin");
    auto& second = Engine::Content::Create<WeaponItem>("Twin");
    second.maxStack = 5;
    // The null entry is skipped, and `second` is refused because `first` is alive under the same
    // id. Its stack size of 5 stays as it was.
    GameInstance::AddManyGameData<BaseItem>(GameInstance::Items, {&first, nullptr, &second});
    EXPECT_EQ(GameInstance::Items.ValueOr(first.DataId()), &first);
    EXPECT_EQ(second.maxStack, 5) << "only what is stored is validated";

    // Once the stored item is unloaded its entry no longer counts, so `second` takes the id. Being
    // stored, it is now validated, which lowers its stack size from 5 to 1.
    Engine::Content::Unload(first);
    GameInstance::AddGameData(GameInstance::Items, &second);
    EXPECT_EQ(GameInstance::Items.ValueOr(second.DataId()), &second);
    EXPECT_EQ(second.maxStack, 1);
}

TEST(GameInstanceTest, AKeyedTemplateIsTriedAgainAndThenGivenUp) {
    Start("{}");
    const AssetReferenceVehicleEntity late{{"templates/late"}};
    const AssetReferenceVehicleEntity lost{{"templates/lost"}};
    const Testing::ExpectedErrors missing;
    // Collects just the retry errors for the lost key, so that they can be counted apart from the
    // others.
    const Testing::ExpectedErrors retries("templates/lost. Trying again...");
    GameInstance::AddManyAssetReference(GameInstance::AddressableVehicleEntities, {late, lost});
    // The first attempts must run before the file for `late` exists, or nothing would show that a
    // retry found it.
    Testing::StepFrames(2);
    AddFile("templates/late.json", "{}");
    // Retries wait in game time, so twenty steps of one second let them all pass without real
    // waiting.
    for (int second = 0; second < 20; ++second) {
        Engine::Frame::Step(1.0f);
    }
    EXPECT_TRUE(GameInstance::AddressableVehicleEntities.contains(late.HashAssetId()));
    EXPECT_FALSE(GameInstance::AddressableVehicleEntities.contains(lost.HashAssetId()));
    // Three retries are announced for the lost key, after which it is left out of the registry.
    EXPECT_EQ(retries.Messages().size(), 3U);
}

TEST(GameInstanceTest, KindsOfSeveralStepsReachEachOfTheirRegistries) {
    Start("{}");
    using Engine::Content::Create;
    auto& hero = Create<PlayerCharacter>("Test Hero");
    auto& wolf = Create<MonsterCharacter>("Test Wolf");
    // Each character goes into the common registry and into the one for its kind. The null between
    // them does not stop the wolf from being added.
    GameInstance::AddCharacters({&hero, nullptr, &wolf});
    EXPECT_EQ(GameInstance::Characters.ValueOr(wolf.DataId()), &wolf);
    EXPECT_EQ(GameInstance::PlayerCharacters.ValueOr(hero.DataId()), &hero);
    EXPECT_FALSE(GameInstance::MonsterCharacters.contains(hero.DataId()));
    EXPECT_EQ(GameInstance::MonsterCharacters.ValueOr(wolf.DataId()), &wolf);

    auto& anywhere = Create<ItemCraftFormula>("Test Anywhere");
    anywhere.canBeCraftedWithoutSource = true;
    auto& atTheBench = Create<ItemCraftFormula>("Test At The Bench");
    // Adding under source 5 records 5 for both formulas, and also 0 for the one that needs no
    // source. Adding the bench formula under 0 has no effect on its sources, because it lacks that
    // flag.
    GameInstance::AddItemCraftFormulas(5, {&anywhere, &atTheBench});
    GameInstance::AddItemCraftFormulas(0, {&atTheBench});
    EXPECT_EQ(anywhere.SourceIds, (std::unordered_set<int>{5, 0}));
    EXPECT_EQ(atTheBench.SourceIds, (std::unordered_set<int>{5}));
    EXPECT_EQ(GameInstance::ItemCraftFormulas.ValueOr(atTheBench.DataId()), &atTheBench);

    // A map that cannot be entered is left out, but what is placed on it is still kept under its id.
    auto& sceneless = Create<MapInfo>("Test Nowhere");
    auto& greeting = Create<NpcDialog>("Test Greeting");
    GameInstance::AddMapInfos({&sceneless});
    // The pair without a map has no id to be kept under and is passed over.
    GameInstance::AddMapWarpPortals({{&sceneless, {WarpPortal{}}}, {nullptr, {WarpPortal{}}}});
    // The second NPC has no dialog but still counts as placed. The greeting is registered through
    // the first one, without being added by itself.
    GameInstance::AddMapNpcs({{&sceneless, {Npc{.startDialog = &greeting}, Npc{}}}});
    EXPECT_FALSE(GameInstance::MapInfos.contains(sceneless.Id()));
    EXPECT_EQ(GameInstance::MapWarpPortals.at(sceneless.Id()).size(), 1U);
    EXPECT_EQ(GameInstance::MapNpcs.at(sceneless.Id()).size(), 2U);
    EXPECT_EQ(GameInstance::NpcDialogs.ValueOr(greeting.DataId()), &greeting);
}

// The resolvers decide field by field, so the test looks up real fields of a live object by name.
// Visual fields such as `icon` are left out, while values that affect play are written.
TEST(GameInstanceTest, ExportsLeaveOutWhatOnlyShowsADefinition) {
    const Engine::Fields fields = Engine::Fields::Of(Engine::Content::Create<WeaponItem>("Sword"));
    for (const char* name : {"icon", "dropModel", "equipmentModels"}) {
        EXPECT_FALSE(GameDataContractResolver::ShouldSerialize(*fields.Find(name))) << name;
    }
    for (const char* name : {"sellPrice", "weaponType", "dismantleReturnItems"}) {
        EXPECT_TRUE(GameDataContractResolver::ShouldSerialize(*fields.Find(name))) << name;
    }

    // The guild experience fields are left out here, whereas the party limit and the member roles
    // are exported.
    const Engine::Fields social = Engine::Fields::Of(Engine::Content::Create<SocialSystemSetting>());
    for (const auto& [name, isWritten] : {std::pair("maxGuildExp", false), std::pair("guildExpTree", false),
                                          std::pair("maxPartyMember", true), std::pair("guildMemberRoles", true)}) {
        EXPECT_EQ(SocialSystemSettingContractResolver::ShouldSerialize(*social.Find(name)), isWritten) << name;
    }
}

} // namespace

} // namespace Fenwyr
