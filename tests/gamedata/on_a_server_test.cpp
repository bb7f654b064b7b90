/*
 * Exercises the game rules as a running server applies them: talks with NPCs, requirements,
 * crafting and refining, skills and buffs, who is whose enemy, and what spawn areas put on the
 * map. A fixture starts a server that records warps instead of making them, gives it a map and
 * spawns one player, the hero. The tests build their definitions in memory, change fields of the
 * hero or the map directly, call the rule, and compare what it returned with what the hero then
 * owns. Several tests run a table of cases over the same hero, so state from one row lasts into
 * the next unless the loop resets it. Values that the entities cache need ForceMakeCaches after a
 * change, and delayed work needs frames to be stepped.
 */
#include "core/amount_map.hpp"
#include "core/generic_utils.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/scene/node.hpp"
#include "entities/character/character_entities.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "game/game_instance.hpp"
#include "game/instance/game_settings.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_actions.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/dialogs/npc_dialog_view.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop_manager.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/items/usable_items.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/item_place.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/maps/harvestable_spawn_area.hpp"
#include "gamedata/maps/item_drop_by_weight_table_spawn_area.hpp"
#include "gamedata/maps/map_enums.hpp"
#include "gamedata/maps/map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/area_skills.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/simple_resurrection_skill.hpp"
#include "gamedata/skills/skill.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_summon.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/game_fixture.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr {

namespace {

using enum UITextKeys;

/// A server that only notes where it is asked to warp players.
class BareServer : public LanRpgNetworkManager {
public:
    // One map name for each call of WarpCharacter, in call order. The tests look at how many there
    // are, so a refused warp has to leave this list untouched.
    std::vector<std::string> warps;

    using LanRpgNetworkManager::WarpCharacter;
    // Declaring this override hides the base overloads of the same name, hence the using
    // declaration above. The player is not moved, so a test can try several warps in a row from
    // the same place.
    void WarpCharacter(BasePlayerCharacterEntity&, const std::string& mapName, const Vector3&, bool,
                       const Vector3&) override {
        warps.push_back(mapName);
    }
    // Swallowed without a note: a warp into an instance does not show up in warps.
    void WarpCharacterToInstance(BasePlayerCharacterEntity&, const std::string&, const Vector3&, bool,
                                 const Vector3&) override {}
};

// The hero has level 10, 1000 gold and 100 hit points when a test body begins, and the expected
// numbers below are worked out from these values. The three pointers are set in SetUp.
class OnAServer : public GameDataTest {
protected:
    // The base fixture comes first, because what follows uses its helpers and its player
    // definition. The map is handed to the server before the hero is spawned, so the hero appears
    // on a server that already has one.
    void SetUp() override {
        GameDataTest::SetUp();
        server = &Engine::Node::Create("Server").AddComponent<BareServer>();
        // By socket convention port 0 asks the system for a free port. It has to be set before the
        // server starts.
        server->networkPort = 0;
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with map and hero still null.
        ASSERT_TRUE(server->StartServer());
        map = &Make<MapInfo>("Reef");
        server->SetMapInfo(map);
        hero = &SpawnPlayer("hero");
    }

    /// An inactive networked node with a collider.
    template <class Entity>
    static Entity& MakeTemplate(const std::string& name) {
        Engine::Node& node = Engine::Node::Create(name);
        // Switched off before the components are added, so that the caller can still fill in the
        // entity's fields before it first becomes active.
        node.SetActive(false);
        node.AddComponent<Engine::NetworkIdentity>();
        node.AddComponent<Engine::SphereCollider>();
        // The entity goes on last, when the identity and the collider are already on the node.
        return node.AddComponent<Entity>();
    }

    // Walks the server's spawned objects and keeps those that carry an Entity component. The
    // result is a separate list, so a caller may destroy the objects while looping over it; the
    // pointers are of no use once their objects are gone.
    template <class Entity>
    std::vector<Entity*> Spawned() const {
        std::vector<Entity*> entities;
        for (const Engine::NetworkIdentity* object : server->Objects().Spawned()) {
            if (auto* entity = object->FindComponent<Entity>()) {
                entities.push_back(entity);
            }
        }
        return entities;
    }

    /// An area that picks one point only, whatever the ground.
    template <class Area>
    static Area& MakeArea() {
        // Overriding the choice of position takes both chance and ground out of the test: each
        // draw gives (40, 0, 0), so two things spawned by the area compete for the same spot.
        struct Spot : Area {
            std::optional<Vector3> GetRandomPosition() const override { return Vector3(40, 0, 0); }
        };
        auto& area = Engine::Node::Create("Area").AddComponent<Spot>();
        // Leaves SpawnAll as the test's own call, so that the definitions can be filled in first.
        area.dontSpawnOnStart = true;
        return area;
    }

    // Builds a template, lets prepare set its definition while the node is still inactive, then
    // activates it and hands it to the server. Level comes before the caches and hit points after
    // them, so the hit points are set on an entity whose caches already reflect level 10.
    template <class Entity>
    Entity& Spawn(const std::string& name, const std::function<void(Entity&)>& prepare) {
        auto& entity = MakeTemplate<Entity>(name);
        prepare(entity);
        entity.GetNode().SetActive(true);
        server->Objects().Spawn(*entity.Identity());
        entity.SetLevel(10);
        entity.ForceMakeCaches();
        entity.SetCurrentHp(100);
        return entity;
    }

    // Players made here share one character definition and differ by id. They get no position of
    // their own, so two of them stand together, within the reach of 5 that the buff tests use.
    BasePlayerCharacterEntity& SpawnPlayer(const std::string& id) {
        auto& entity = Spawn<PlayerCharacterEntity>(id, [this](auto& fresh) {
            fresh.characterDatabases = {GameInstance::PlayerCharacters.at(player.DataId())};
        });
        // The ids are set after Spawn has built the caches, so the caches are built a second time
        // and the hit points set again after that.
        entity.SetId(id);
        entity.SetDataId(player.DataId());
        entity.SetGold(1000);
        entity.ForceMakeCaches();
        entity.SetCurrentHp(100);
        return entity;
    }

    // Makes a skill definition, registers it, and gives it to the hero at level 1. The definition
    // is returned by reference, and tests go on changing it after it is learnt; what depends on
    // registration or on caches must then be prepared again.
    template <class Kind = Skill>
    Kind& Learn(const char* name) {
        auto& skill = Make<Kind>(name);
        RelatedData::Register(&skill);
        hero->Skills().Add({skill.DataId(), 1});
        hero->ForceMakeCaches();
        return skill;
    }

    // Applies the skill at level 1 directly, without asking CanUse first, so a test that expects a
    // refusal has to call CanUse itself. A target id of 0 stands for no target.
    void Apply(BaseSkill& skill, int amount = 1, std::uint32_t targetObjectId = 0, const Vector3& aim = {}) {
        skill.ApplySkill(*hero, 1, amount, false, {}, 0, 0, {DamageMap{}}, targetObjectId,
                         AimPosition::CreatePosition(aim));
    }

    // Choosing is a task that may wait. Running it to its end here lets the next line read the
    // hero's dialog and gold at once.
    void Choose(NpcDialog& dialog, std::uint8_t menuIndex) { Testing::Finish(dialog.GoToNextDialog(*hero, menuIndex)); }

    BareServer* server = nullptr;
    MapInfo* map = nullptr;
    BasePlayerCharacterEntity* hero = nullptr;
};

// A menu index comes from the client, so the server has to judge it again. The first choice fails
// on its requirement, the last one names a menu that does not exist.
TEST_F(OnAServer, ForgedMenuChoicesGainNothing) {
    auto& gift = Make<IncreaseGoldDialogAction>("Gift");
    gift.gold = 50;
    auto& thanks = Make<NpcDialog>("Thanks");
    thanks.enterDialogActionsOnServer = {&gift};
    auto& hello = Make<NpcDialog>("Hello");
    hello.menus = {{.dialog = &thanks}};

    // One level above the hero's 10, so menu 0 must not open; at 10 the same choice passes, which
    // shows the bound is inclusive.
    hello.showRequirement.level = 11;
    Choose(hello, 0);
    EXPECT_EQ(hero->NpcAction().CurrentNpcDialog(), nullptr);
    hello.showRequirement.level = 10;
    Choose(hello, 0);
    // Thanks has no menus, so index 255 leads nowhere. The hero stays in Thanks and its enter
    // action does not run again: the gold is 1000 + 50 = 1050, not 1100.
    Choose(thanks, 255);
    EXPECT_EQ(hero->NpcAction().CurrentNpcDialog(), &thanks);
    EXPECT_EQ(hero->Gold(), 1050);
}

/// Answers after a second, as a condition that asks a web service does.
class SlowCondition final : public BaseCustomNpcDialogCondition {
public:
    // The answer is true on purpose: left alone, the choice would lead on to the next dialog, so
    // whatever stops it in the test is the change made during the wait.
    Engine::Task<bool> IsPass(IPlayerCharacterData&) override {
        co_await Engine::Seconds(1.0f);
        co_return true;
    }
};

// While a choice waits for its conditions the player may begin talking to another NPC, or close the talk; either
// stands.
TEST_F(OnAServer, ATalkBegunWhileAChoiceWaitsIsKept) {
    // The hero starts with no dialog. The choice is held as a task instead of being finished at
    // once, so the greeting is set while the slow condition is still waiting.
    auto& hello = Make<NpcDialog>("Hello");
    hello.menus = {{.showConditions = {{.conditionType = NpcDialogConditionType::CustomByAsset,
                                        .customConditionAsset = &Make<SlowCondition>("Slow")}},
                    .dialog = &Make<NpcDialog>("Stores")}};
    auto& greeting = Make<NpcDialog>("Another NPC's Greeting");
    const Engine::Task<> choice = hello.GoToNextDialog(*hero, 0);
    Testing::Finish(hero->NpcAction().SetServerCurrentDialog(nullptr, &greeting));
    Testing::Finish(choice);
    EXPECT_EQ(hero->NpcAction().CurrentNpcDialog(), &greeting);

    // And a talk that the player closes meanwhile stays closed.
    const Engine::Task<> closed = hello.GoToNextDialog(*hero, 0);
    // This time the hero is in the greeting when the choice begins. Clearing it during the wait
    // must hold: the finished choice may not bring up Stores.
    hero->NpcAction().ClearNpcDialogData();
    Testing::Finish(closed);
    EXPECT_EQ(hero->NpcAction().CurrentNpcDialog(), nullptr);
}

// The three actions form one bargain: 300 gold and a key against two gifts. Each failing attempt
// lacks one part, and must leave gold, key and gifts as they were.
TEST_F(OnAServer, EnterActionsTakeAndGiveOnlyWhenEveryOnePasses) {
    BaseItem& key = MakeItem("Key");
    BaseItem& gift = MakeItem("Gift");
    auto& fee = Make<DecreaseGoldDialogAction>("Fee");
    fee.gold = 300;
    auto& toll = Make<DecreaseItemDialogAction>("Toll");
    toll.itemAmounts = {{&key, 0, 1}};
    auto& present = Make<IncreaseItemDialogAction>("Present");
    present.itemAmounts = {{&gift, 0, 2}};
    auto& inside = Make<NpcDialog>("Inside");
    inside.enterDialogActionsOnServer = {&fee, &toll, &present};
    auto& hello = Make<NpcDialog>("Hello");
    hello.menus = {{.dialog = &inside}};
    // Makes the choice and reports four things together: whether the inner dialog opened, the
    // gold, the keys and the gifts.
    const auto enter = [&] {
        Choose(hello, 0);
        return std::tuple(hero->NpcAction().CurrentNpcDialog() == &inside, hero->Gold(),
                          CountNonEquipItems(*hero, key.DataId()), CountNonEquipItems(*hero, gift.DataId()));
    };

    // The fee stands first in the list and could be paid, yet the gold stays at 1000 because the
    // key is missing. Taking the fee before checking the toll would give 700.
    EXPECT_EQ(enter(), std::tuple(false, 1000, 0, 0));
    IncreaseItems(*hero, CharacterItem::Create(key));
    // One gold short of the fee, now with the key in the bag. The key must survive this attempt,
    // as the next one pays with it.
    hero->SetGold(299);
    EXPECT_EQ(enter(), std::tuple(false, 299, 1, 0));
    hero->SetGold(1000);
    // Now both can be paid: 1000 - 300 = 700 gold, the key gone, two gifts received.
    EXPECT_EQ(enter(), std::tuple(true, 700, 0, 2));
}

// The quest is given no tasks, so it can be completed as soon as it is accepted. The accepted
// dialog is shown in both rounds; what tells them apart is the gold, which goes from 1000 to 1100
// in the first and stays there in the second.
TEST_F(OnAServer, AOneTimeQuestCannotBeAcceptedAgain) {
    auto& offer = Make<NpcDialog>("Offer");
    offer.type = NpcDialogType::Quest;
    offer.quest = &Make<Quest>("Errand");
    offer.quest->rewardGold = 100;
    offer.questAcceptedDialog = &Make<NpcDialog>("Accepted");
    RelatedData::Register(&offer);
    for (int round = 0; round < 2; ++round) {
        Choose(offer, NpcDialog::QUEST_ACCEPT_MENU_INDEX);
        EXPECT_EQ(hero->NpcAction().CurrentNpcDialog(), offer.questAcceptedDialog);
        Choose(offer, NpcDialog::QUEST_COMPLETE_MENU_INDEX);
        EXPECT_EQ(hero->Gold(), 1100);
    }
}

// Two ways to warp are tried side by side, a ferry that costs 300 gold and a scroll that is used
// up. Neither price may be taken when the warp does not happen.
TEST_F(OnAServer, WarpsChargeOnlyThoseWhoMayEnter) {
    auto& ferry = Make<NpcDialog>("Ferry");
    ferry.type = NpcDialogType::Warp;
    ferry.confirmRequirement.gold = 300;
    auto& scroll = MakeItem<WarpToMapItem>("Scroll");
    IncreaseItems(*hero, CharacterItem::Create(scroll));
    // Tries the ferry, then the scroll in slot 0, and returns warps, gold and scrolls left. It
    // relies on the scroll still lying in slot 0, so it can't be called again once the scroll is
    // spent.
    const auto tryBoth = [&] {
        Choose(ferry, NpcDialog::CONFIRM_MENU_INDEX);
        scroll.UseItem(*hero, 0, hero->NonEquipItems()[0], 1);
        return std::tuple(server->warps.size(), hero->Gold(), CountNonEquipItems(*hero, scroll.DataId()));
    };
    // Neither the ferry nor the scroll has a map yet, so there is nowhere to go and nothing is
    // charged.
    EXPECT_EQ(tryBoth(), std::tuple(0U, 1000, 1));
    ferry.warpMap = scroll.warpToMapInfo = map;
    // The hero's level 10 is just above this limit. A limit of 0, set afterwards, does not shut
    // the hero out: it means no upper limit.
    map->requirement.maxLevel = 9;
    EXPECT_EQ(tryBoth(), std::tuple(0U, 1000, 1));
    map->requirement.maxLevel = 0;
    // Both warps went through: two entries in warps, 1000 - 300 = 700 gold, no scroll left.
    EXPECT_EQ(tryBoth(), std::tuple(2U, 700, 0));
}

// Each service answers "Cancel" with its own dialog, and takes nothing for it; the two storages share theirs.
TEST_F(OnAServer, CancellingAServiceShowsItsCancelDialogAndChargesNothing) {
    // Pairs each service with a pointer to the NpcDialog member that holds its cancel dialog. A
    // new service with a cancel dialog needs a row here and its member in the inner list below.
    const std::pair<NpcDialogType, BaseNpcDialog * NpcDialog::*> services[] = {
        {NpcDialogType::CraftItem, &NpcDialog::craftCancelDialog},
        {NpcDialogType::SaveRespawnPoint, &NpcDialog::saveRespawnCancelDialog},
        {NpcDialogType::Warp, &NpcDialog::warpCancelDialog},
        {NpcDialogType::RefineItem, &NpcDialog::refineItemCancelDialog},
        {NpcDialogType::PlayerStorage, &NpcDialog::storageCancelDialog},
        {NpcDialogType::GuildStorage, &NpcDialog::storageCancelDialog},
        {NpcDialogType::DismantleItem, &NpcDialog::dismantleItemCancelDialog},
        {NpcDialogType::RepairItem, &NpcDialog::repairItemCancelDialog},
    };
    auto& farewell = Make<NpcDialog>("Farewell");
    auto& other = Make<NpcDialog>("Other");
    for (const auto& [type, cancel] : services) {
        auto& service = Make<NpcDialog>("Service " + std::to_string(static_cast<int>(type)));
        service.type = type;
        // The hero could pay this, so a charge made by mistake would show as 700 gold.
        service.confirmRequirement.gold = 300;
        // The craft table and the maps give the services something to work with, so a craft, a
        // saved respawn point or a warp could really be carried out if the cancel were taken for a
        // confirmation.
        service.itemCraft.craftingItem = &Make<ItemRandomByWeightTable>("Table of " + service.Id());
        service.saveRespawnMap = service.warpMap = map;
        for (BaseNpcDialog* NpcDialog::* each :
             {&NpcDialog::craftCancelDialog, &NpcDialog::saveRespawnCancelDialog, &NpcDialog::warpCancelDialog,
              &NpcDialog::refineItemCancelDialog, &NpcDialog::storageCancelDialog,
              &NpcDialog::dismantleItemCancelDialog, &NpcDialog::repairItemCancelDialog}) {
            // First every cancel member points to Other, then the one that belongs to this service
            // is pointed to Farewell. A service that answers with another's dialog therefore lands
            // in Other.
            service.*each = &other;
        }
        service.*cancel = &farewell;

        Choose(service, NpcDialog::CANCEL_MENU_INDEX);
        EXPECT_EQ(hero->NpcAction().CurrentNpcDialog(), &farewell) << service.Id();
        EXPECT_EQ(hero->Gold(), 1000) << service.Id();
        EXPECT_TRUE(server->warps.empty()) << service.Id();
    }
}

// A requirement is checked in a fixed order and reports one reason. Each row sets just the fields
// it is about and leaves the rest at their defaults, which ask for nothing.
TEST_F(OnAServer, ARequirementReportsItsFirstFailure) {
    BaseItem& key = MakeItem("Key");
    IncreaseItems(*hero, CharacterItem::Create(key));
    // In the first row the level equals the hero's 10 and the empty item entry is skipped. The
    // second fails on class and on level 99 alike, and the class is what gets reported. The row
    // with two key entries adds them up: two keys are needed and the hero has one.
    const std::pair<ItemRequirement, UITextKeys> cases[] = {
        {{.level = 10, .requiredItems = {{&key, 0, 1}, {}}, .canUseOnMaps = {map}}, UI_LABEL_SUCCESS},
        {{.availableClasses = {nullptr}, .level = 99}, UI_ERROR_NOT_MATCH_CHARACTER_CLASS},
        {{.requiredParty = true}, UI_ERROR_PARTY_NOT_FOUND},
        {{.requiredGuildLevel = 1}, UI_ERROR_NOT_ENOUGH_LEVEL},
        {{.requiredItems = {{&key, 0, 1}, {&key, 0, 1}}}, UI_ERROR_NOT_ENOUGH_ITEMS},
        {{.requiredWeaponType = &Make<WeaponType>("Bow")}, UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_WEAPON},
        {{.eventType = EVENT_TYPE::EASTER}, UI_ERROR_CONTENT_NOT_AVAILABLE},
        {{.completedQuests = {&Make<Quest>("Errand")}}, UI_FAIL},
        {{.canUseOnMaps = {&Make<MapInfo>("Elsewhere")}}, UI_ERROR_NOT_ALLOWED},
    };
    for (const auto& [requirement, expected] : cases) {
        EXPECT_EQ(requirement.HasRequirement(hero, message), expected == UI_LABEL_SUCCESS);
        // Comparing names instead of values makes a failure print which text was returned.
        EXPECT_EQ(Engine::EnumName(message), Engine::EnumName(expected));
    }
    // A weekend offer is refused on a Wednesday before the class is looked at.
    const ItemRequirement weekend{.availableClasses = {nullptr},
                                  .enableAtDays = {DayOfWeek::Saturday, DayOfWeek::Sunday}};
    // Kept so that the clock can be set back at the end; the simulated time would otherwise remain
    // for whatever runs next.
    const std::int64_t now = Engine::Clock::UnixMilliseconds();
    // This moment is a Wednesday, 22:13 UTC. The later one is 259,200,000 milliseconds on, exactly
    // three days, so a Saturday at the same hour. The day check passes then, and the class check
    // behind it gives the refusal.
    Engine::Clock::Simulate(1'700'086'400'000);
    EXPECT_FALSE(weekend.HasRequirement(hero, message));
    EXPECT_EQ(Engine::EnumName(message), Engine::EnumName(UI_ERROR_NOT_ALLOWED));
    Engine::Clock::Simulate(1'700'345'600'000);
    EXPECT_FALSE(weekend.HasRequirement(hero, message));
    EXPECT_EQ(Engine::EnumName(message), Engine::EnumName(UI_ERROR_NOT_MATCH_CHARACTER_CLASS));
    Engine::Clock::Simulate(now);
}

// Asks for a million crafts at 300 gold each with 1000 gold in hand. Three are paid, 1000 - 900 =
// 100, the fourth can't be, and the work stops there. The cash gained, one for each craft, comes
// to 3.
TEST_F(OnAServer, ACraftingSkillStopsWhenItCannotBePaid) {
    Skill& skill = Learn("Mint");
    IncreaseItems(*hero, CharacterItem::Create(MakeItem("Shell")));
    EXPECT_TRUE(skill.CanUse(*hero, 1, 1, false, 0, message));
    skill.itemCraft = {.dragonCoin = 1, .craftingChance = 1, .requireGold = 300};
    Apply(skill, 1'000'000);
    EXPECT_EQ(std::pair(hero->Gold(), cashChange), std::pair(100, 3));
}

// One worn armour of a listed type is enough; a vehicle condition holds only for its driver.
TEST_F(OnAServer, ASkillAsksForItsArmourAndItsVehicle) {
    auto& plate = Make<ArmorType>("Plate");
    auto& hide = Make<ArmorType>("Hide");
    auto& helm = MakeItem<ArmorItem>("Helm");
    helm.armorType = &hide;
    Skill& skill = Learn("Bash");
    // The null entry is skipped: it neither matches the hero's armour nor lifts the condition, as
    // the refusal with only a hide helm shows.
    skill.availableArmors = {nullptr, &plate};
    hero->EquipItems().Add(CharacterItem::Create(helm));
    EXPECT_FALSE(skill.CanUse(*hero, 1, 1, false, 0, message));
    EXPECT_EQ(Engine::EnumName(message), Engine::EnumName(UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_ARMOR));

    auto& breastplate = MakeItem<ArmorItem>("Breastplate");
    breastplate.armorType = &plate;
    // The helm stays on, so this shows that one matching piece is enough and that the other pieces
    // need not match.
    hero->EquipItems().Add(CharacterItem::Create(breastplate));
    EXPECT_TRUE(skill.CanUse(*hero, 1, 1, false, 0, message));

    // The armour condition is still set and still met, so the refusal that follows comes from the
    // vehicle: the hero drives none.
    skill.availableVehicles = {&Make<VehicleType>("Cart")};
    EXPECT_FALSE(skill.CanUse(*hero, 1, 1, false, 0, message));
    EXPECT_EQ(Engine::EnumName(message), Engine::EnumName(UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_VEHICLE));
}

// Either hand may hold a weapon of an allowed type; with both empty the default weapon decides. A monster is never
// asked.
TEST_F(OnAServer, ASkillAsksForItsShieldAndForAnAllowedWeaponInEitherHand) {
    auto& swords = Make<WeaponType>("Swords");
    // Makes a weapon of the given type. The type is held by address, so both have to outlive the
    // checks.
    const auto weaponOf = [](const char* name, WeaponType& type) -> WeaponItem& {
        auto& weapon = MakeItem<WeaponItem>(name);
        weapon.weaponType = &type;
        return weapon;
    };
    WeaponItem& sword = weaponOf("Sword", swords);
    WeaponItem& dagger = weaponOf("Dagger", Make<WeaponType>("Daggers"));
    Skill& skill = Learn("Riposte");
    skill.availableWeapons = {&swords};
    const CharacterItem none;
    // In the second row the default weapon is a sword, which would be allowed, but it does not
    // count because the right hand holds a dagger. The last two rows have empty hands, and there
    // the default weapon alone decides.
    const struct {
        CharacterItem right;
        CharacterItem left;
        BaseItem* defaultWeapon;
        UITextKeys refusal;
    } cases[] = {{CharacterItem::Create(dagger), CharacterItem::Create(sword), &dagger, NONE},
                 {CharacterItem::Create(dagger), none, &sword, UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_WEAPON},
                 {none, none, &sword, NONE},
                 {none, none, &dagger, UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_WEAPON}};
    for (const auto& row : cases) {
        GameInstance::Singleton()->defaultWeaponItem = row.defaultWeapon;
        hero->SetEquipWeapons({.rightHand = row.right, .leftHand = row.left});
        EXPECT_EQ(skill.CanUse(*hero, 1, 1, false, 0, message), row.refusal == NONE) << "case " << &row - cases;
        // NONE is expected on success, so CanUse has to write the message in that case too; the
        // text of the previous row's refusal must not linger.
        EXPECT_EQ(message, row.refusal) << "case " << &row - cases;
    }

    // The weapon condition stays in force, so the sword is kept in the right hand throughout and
    // the left hand alone makes the difference between refusal and success.
    skill.requireShield = true;
    hero->SetEquipWeapons({.rightHand = CharacterItem::Create(sword)});
    EXPECT_FALSE(skill.CanUse(*hero, 1, 1, false, 0, message));
    EXPECT_EQ(message, UI_ERROR_CANNOT_USE_SKILL_WITHOUT_SHIELD);
    hero->SetEquipWeapons({.rightHand = CharacterItem::Create(sword),
                           .leftHand = CharacterItem::Create(MakeItem<ShieldItem>("Buckler"))});
    EXPECT_TRUE(skill.CanUse(*hero, 1, 1, false, 0, message));

    // The crab has neither sword nor shield, while the skill at this point demands both.
    auto& crab = Spawn<MonsterCharacterEntity>(
        "Crab", [](MonsterCharacterEntity& fresh) { fresh.characterDatabase = &Make<MonsterCharacter>("Crab"); });
    EXPECT_TRUE(skill.CanUse(crab, 1, 1, false, 0, message)) << Engine::EnumName(message);
}

// Crafting an item and refining it to +10 complete the automatic quests that ask for them, for a premium player only.
TEST_F(OnAServer, CraftingAndRefiningCompleteAPremiumPlayersQuests) {
    auto& blade = MakeItem<WeaponItem>("Blade");
    blade.itemRefine = &Make<ItemRefine>("Temper");
    // Nine certain steps are enough to take a blade from level 9 to 10, the level the second quest
    // asks for.
    blade.itemRefine->levels.assign(9, {.successRate = 1});
    // Makes a registered quest with a single task that is accepted by itself and pays 100 gold, so
    // the gold later tells how many quests were completed.
    const auto questFor = [](const std::string& name, QuestTask task) -> Quest& {
        auto& quest = Make<Quest>(name);
        quest.autoAcceptQuest = true;
        quest.rewardGold = 100;
        quest.randomTasks = {{.tasks = {std::move(task)}}};
        RelatedData::Register(&quest);
        return quest;
    };
    Quest& forge = questFor("Forge", {.taskType = QuestTaskType::CraftItem, .craftItem = {&blade, 0, 1}});
    Quest& hone = questFor("Hone", {.taskType = QuestTaskType::UpgradeItem, .upgradeItem = {&blade, 10, 1}});
    // The recipe itself also hands out both quests. That is why it can't be crafted any more once
    // they are done, which the last check relies on.
    ItemCraft recipe{.craftingChance = 1, .addQuests = {&forge, &hone}};
    recipe.craftingItem = &Make<ItemRandomByWeightTable>("Anvil");
    // With one entry in the table, the craft is certain to yield the blade.
    recipe.craftingItem->randomItems = {{{.item = &blade, .minAmount = 1, .maxAmount = 1}, 1}};
    // A negative index means the hero has no record of the quest, which counts as not done.
    const auto done = [this](const Quest& quest) {
        const int index = IndexOf(hero->Quests(), quest.DataId());
        return index >= 0 && hero->Quests()[index].isComplete;
    };
    // An ASSERT that fails in here leaves the lambda, not the test, and it needs the lambda to
    // return void.
    const auto craftAndRefine = [&] {
        ASSERT_TRUE(recipe.CanCraft(*hero, message)) << Engine::EnumName(message);
        recipe.CraftItem(*hero);
        const int index = IndexOfNonEquipItem(*hero, blade.DataId());
        ASSERT_GE(index, 0);
        // The record is copied, changed and written back through Set, so the change goes through
        // the list's own interface. Level 9 puts the blade one step before the +10 the quest
        // wants.
        CharacterItem record = hero->NonEquipItems()[index];
        record.level = 9;
        hero->NonEquipItems().Set(index, record);
        ASSERT_TRUE(RefineItemAt(*hero, ItemPlace::NonEquipItem(*hero, index), {}, message));
    };

    craftAndRefine();
    EXPECT_FALSE(done(forge) || done(hone)) << "an ordinary player completes neither";
    // Neither the craft nor the refining costs anything here, so unchanged gold means no reward
    // was paid.
    EXPECT_EQ(hero->Gold(), 1000);

    auto& favour = Make<StatusEffect>("Favour");
    favour.buff.premium = true;
    RelatedData::Register(&favour);
    // The status must be registered before the buff names it by data id, and the caches are
    // rebuilt afterwards so that the premium flag takes effect.
    hero->Buffs().Add(CharacterBuff::Create(BuffType::StatusEffect, favour.DataId()));
    hero->ForceMakeCaches();
    // Removes the blade of the first round, which is already at level 10, so that the index looked
    // up next belongs to the newly crafted one.
    hero->NonEquipItems().Clear();
    craftAndRefine();
    EXPECT_TRUE(done(forge) && done(hone));
    // Two quests at 100 each: 1000 + 200.
    EXPECT_EQ(hero->Gold(), 1200);
    EXPECT_FALSE(recipe.CanCraft(*hero, message)) << "a quest of the recipe can no longer be taken";
    EXPECT_EQ(message, UI_ERROR_NOT_ALLOWED);
}

// The enhancer is used up before the luck is known, so what a failure gives back may take its place in a full bag.
TEST_F(OnAServer, AFailedRefinesConsolationTakesTheSlotOfItsEnhancer) {
    // The bag gets two slots, which the blade and the charm fill. The caches are rebuilt after the
    // settings change so that the hero's limit follows it.
    GameAccess::Settings().inventorySystem = InventorySystem::LimitSlots;
    GameAccess::Settings().baseSlotLimit = 2;
    hero->ForceMakeCaches();
    BaseItem& charm = MakeItem("Charm");
    BaseItem& scrap = MakeItem("Scrap");
    auto& blade = MakeItem<WeaponItem>("Blade");
    blade.itemRefine = &Make<ItemRefine>("Temper");
    blade.itemRefine->levels = {{.availableEnhancers = {{&charm, 0.0f}},
                                 .failReturnings = {{.randomWeight = 1, .returnItems = {{&scrap, 0, 1}}}}}};
    IncreaseItems(*hero, CharacterItem::Create(blade));
    IncreaseItems(*hero, CharacterItem::Create(charm));
    // Makes sure the premise holds: before the refining there is no room for the scrap.
    ASSERT_TRUE(IncreasingItemsWillOverwhelming(*hero, scrap.DataId(), 1));

    FixRolls({0.9});
    // The call returns true although the refining fails: it was carried out, and the message says
    // how it ended. The charm leaves its slot, the scrap takes it, and the blade is kept.
    ASSERT_TRUE(RefineItemAt(*hero, ItemPlace::NonEquipItem(*hero, 0), {charm.DataId()}, message));
    EXPECT_EQ(message, UI_REFINE_FAIL);
    EXPECT_EQ(CountNonEquipItems(*hero, charm.DataId()), 0);
    EXPECT_EQ(CountNonEquipItems(*hero, scrap.DataId()), 1);
    EXPECT_EQ(CountNonEquipItems(*hero, blade.DataId()), 1);
}

// Items and ammunition are one price: the skill takes both or neither.
TEST_F(OnAServer, ASkillTakesItsItemsOnlyWithItsAmmunition) {
    BaseItem& powder = MakeItem("Powder");
    auto& shot = MakeItem<AmmoItem>("Shot");
    shot.ammoType = &Make<AmmoType>("Lead");
    Skill& skill = Learn("Volley");
    // The empty entry is skipped. Powder is in the bag for the first attempt, but there is no
    // shot, and two are needed.
    skill.requireItems = {{}, {&powder, 0, 1}};
    skill.requireAmmoType = RequireAmmoType::BasedOnSkill;
    skill.requireAmmos = {{shot.ammoType, 2}};
    IncreaseItems(*hero, CharacterItem::Create(powder));
    DamageMap extraDamage;
    EXPECT_FALSE(skill.DecreaseResources(*hero, {}, false, extraDamage));
    IncreaseItems(*hero, CharacterItem::Create(shot, 1, 3));
    // Succeeds only if the refused attempt left the powder alone, since no more was added. It uses
    // the powder and two of the three shots, leaving one.
    EXPECT_TRUE(skill.DecreaseResources(*hero, {}, false, extraDamage));
    // The parentheses keep the preprocessor from splitting the braces at their comma into two
    // macro arguments.
    EXPECT_EQ(GetNonEquipItems(*hero), (ItemMap{{&shot, 1}}));
}

TEST_F(OnAServer, BuffsReachTheReceiversOfTheirRule) {
    using enum Skill::SkillBuffType;
    BasePlayerCharacterEntity& other = SpawnPlayer("other");
    Skill& skill = Learn("Rally");
    skill.buffDistance = {5};
    skill.buff.duration = {60};
    // The last column is the number of buffs on the hero and on the other. Party 0 means no party,
    // so two players with 0 are not members of the same one. A party buff aimed at a stranger
    // falls on its user, while an enemy buff aimed at someone who is no enemy reaches nobody.
    const struct {
        Skill::SkillBuffType rule;
        int partyId;
        int otherFactionId;
        std::pair<int, int> buffs;
    } cases[] = {{BuffToNearbyAllies, 0, 0, {1, 1}},
                 {BuffToNearbyAllies, 0, 7, {1, 0}},
                 {BuffToNearbyPartyMembers, 0, 0, {1, 0}},
                 {BuffToNearbyPartyMembers, 4, 0, {1, 1}},
                 {BuffToTarget, 0, 0, {0, 1}},
                 {BuffToPartyMember, 0, 0, {1, 0}},
                 {BuffToEnemy, 0, 0, {0, 0}}};
    for (const auto& [rule, partyId, otherFactionId, buffs] : cases) {
        skill.skillBuffType = rule;
        other.SetFactionId(otherFactionId);
        for (BasePlayerCharacterEntity* character : {hero, &other}) {
            character->SetPartyId(partyId);
            // Each row counts from zero, so buffs of an earlier rule can't be taken for those of
            // this one.
            character->Buffs().Clear();
        }
        Apply(skill, 1, other.GetObjectId());
        EXPECT_EQ(std::pair(hero->Buffs().Count(), other.Buffs().Count()), buffs) << Engine::EnumName(rule);
    }
    // The last row leaves the hero without buffs, so the toggle goes on, off and on again.
    skill.skillBuffType = Toggle;
    for (const int expected : {1, 0, 1}) {
        Apply(skill);
        EXPECT_EQ(hero->Buffs().Count(), expected);
    }
}

// A targeted buff refuses a target of the wrong kind; a missing one is refused only where the buff cannot fall back to
// its user.
TEST_F(OnAServer, ATargetedBuffAcceptsOnlyATargetOfItsRuleOrFallsBackToItsUser) {
    using enum Skill::SkillBuffType;
    BasePlayerCharacterEntity& other = SpawnPlayer("other");
    Skill& skill = Learn("Aid");
    skill.buffDistance = {5};
    const std::uint32_t none = 0;
    const std::uint32_t target = other.GetObjectId();
    // The mode decides what the other player is: a foe under Pvp, an ally under None. Falling back
    // to the user covers a missing target only: an ally buff aimed at a foe is refused even with
    // the fallback allowed, and an enemy buff has no fallback at all.
    const struct {
        Skill::SkillBuffType rule;
        bool toUserIfNoTarget;
        std::uint32_t targetObjectId;
        PvpMode mode;
        bool canUse;
    } cases[] = {
        {BuffToTarget, true, none, PvpMode::None, true},        {BuffToTarget, false, none, PvpMode::None, false},
        {BuffToAlly, true, none, PvpMode::None, true},          {BuffToAlly, true, target, PvpMode::Pvp, false},
        {BuffToAlly, true, target, PvpMode::None, true},        {BuffToEnemy, true, none, PvpMode::None, false},
        {BuffToEnemy, true, target, PvpMode::None, false},      {BuffToEnemy, true, target, PvpMode::Pvp, true},
        {BuffToPartyMember, true, target, PvpMode::None, false}};
    for (const auto& row : cases) {
        skill.skillBuffType = row.rule;
        skill.buffToUserIfNoTarget = row.toUserIfNoTarget;
        map->pvpMode = row.mode;
        // Preset to a text no row expects, so a CanUse that left the message alone would be
        // noticed.
        message = UI_ERROR_UNKNOW;
        EXPECT_EQ(skill.CanUse(*hero, 1, 1, false, row.targetObjectId, message), row.canUse) << "case " << &row - cases;
        EXPECT_EQ(message, row.canUse ? NONE : UI_ERROR_NO_SKILL_TARGET) << "case " << &row - cases;
    }
}

// A buff for a friend or oneself, used with a foe, a fallen friend or an NPC chosen, is its user's: the player's
// controller sends it with no target, which is not refused. A friend chosen takes it, and a buff that may not fall back
// is not sent so.
TEST_F(OnAServer, ABuffForAFriendOrOneselfLandsOnItsUserWhenAFoeIsChosen) {
    using enum Skill::SkillBuffType;
    BasePlayerCharacterEntity& other = SpawnPlayer("other");
    Skill& skill = Learn("Aid");
    // A buff for just any target stays with the foe that was chosen, so its row says false. The
    // two players share no party, so the party buff turns to its user.
    const struct {
        Skill::SkillBuffType rule;
        bool toUserIfNoTarget;
        PvpMode mode;
        bool landsOnUser;
    } cases[] = {{BuffToAlly, true, PvpMode::Pvp, true},    {BuffToAlly, true, PvpMode::None, false},
                 {BuffToAlly, false, PvpMode::Pvp, false},  {BuffToEnemy, true, PvpMode::None, false},
                 {BuffToTarget, true, PvpMode::Pvp, false}, {BuffToPartyMember, true, PvpMode::None, true}};
    for (const auto& row : cases) {
        skill.skillBuffType = row.rule;
        skill.buffToUserIfNoTarget = row.toUserIfNoTarget;
        map->pvpMode = row.mode;
        EXPECT_EQ(skill.LandsOnUserInsteadOf(*hero, &other), row.landsOnUser) << "case " << &row - cases;
        // Where the buff turns to its user it is sent with target 0, so CanUse has to accept
        // exactly that. The other rows are not sent this way and are not checked.
        if (row.landsOnUser) {
            EXPECT_TRUE(skill.CanUse(*hero, 1, 1, false, 0, message)) << "case " << &row - cases;
        }
    }
    // A fallen friend takes no heal: it is the user's.
    skill.skillBuffType = BuffToAlly;
    skill.buffToUserIfNoTarget = true;
    map->pvpMode = PvpMode::None;
    // The other player is an ally under this mode and would take the buff, as the second row
    // shows. Being dead is the one thing that changes the answer.
    other.SetCurrentHp(0);
    EXPECT_TRUE(skill.LandsOnUserInsteadOf(*hero, &other));
    // Nor does one chosen who is no character, such as an NPC.
    EXPECT_TRUE(skill.LandsOnUserInsteadOf(*hero, nullptr));
}

TEST_F(OnAServer, AnAimBeyondTheCastDistanceIsPulledBack) {
    // Does nothing but keep the point that BaseAreaSkill works out from the aim, so the test can
    // read it.
    struct AimProbe : BaseAreaSkill {
        Vector3 point;
        void ApplySkillImplement(const SkillActivation& activation) override { point = AimedPoint(activation); }
    };
    auto& skill = Learn<AimProbe>("Blink");
    skill.castDistance = {9};
    // Only the horizontal distance counts: from the origin (3, 4) is 5 away and within reach, so
    // the height of 50 does not matter and the point comes back unchanged.
    Apply(skill, 1, 0, {3, 50, 4});
    EXPECT_EQ(skill.point, Vector3(3, 50, 4));
    Apply(skill, 1, 0, {300, 2, 400});
    // The aim lies 500 away on the ground. It comes back along the same line, 300:400 becoming
    // 6:8, with its height of 2 kept. The result is 10 long, not the bare 9 of castDistance, and
    // is compared with a tolerance because it has been scaled.
    EXPECT_TRUE(Math::Approximately(skill.point, Vector3(6, 2, 8)));
}

// The same target is refused while alive and accepted once its hit points are 0. Applying the
// skill then restores 100 hit points and leaves 10 mana.
TEST_F(OnAServer, ResurrectionRevivesOnlyTheDead) {
    BasePlayerCharacterEntity& other = SpawnPlayer("other");
    auto& skill = Learn<SimpleResurrectionSkill>("Revive");
    EXPECT_FALSE(skill.CanUse(*hero, 1, 1, false, other.GetObjectId(), message));
    other.SetCurrentHp(0);
    EXPECT_TRUE(skill.CanUse(*hero, 1, 1, false, other.GetObjectId(), message));
    Apply(skill, 1, other.GetObjectId());
    EXPECT_EQ(std::pair(other.CurrentHp(), other.CurrentMp()), std::pair(100, 10));
}

TEST_F(OnAServer, TheMapDecidesWhoIsAnEnemy) {
    BasePlayerCharacterEntity& other = SpawnPlayer("other");
    // Sharing party or guild 0 does not make two players allies. Under Pvp the party protects and
    // the guild does not, under GuildPvp the guild does, and under FactionPvp a common guild is no
    // help. Without a Pvp mode, both must have PK switched on to be enemies.
    const struct {
        PvpMode mode;
        int partyId;
        int guildId;
        bool isOtherPkOn;
        bool isEnemy;
    } cases[] = {{PvpMode::None, 0, 0, false, false},     {PvpMode::None, 0, 0, true, true},
                 {PvpMode::Pvp, 0, 3, false, true},       {PvpMode::Pvp, 4, 0, true, false},
                 {PvpMode::GuildPvp, 0, 0, false, true},  {PvpMode::GuildPvp, 0, 3, true, false},
                 {PvpMode::FactionPvp, 0, 3, false, true}};
    map->enablePkRules = true;
    hero->SetIsPkOn(true);
    for (const auto& row : cases) {
        map->pvpMode = row.mode;
        other.SetIsPkOn(row.isOtherPkOn);
        for (BasePlayerCharacterEntity* character : {hero, &other}) {
            character->SetPartyId(row.partyId);
            character->SetGuildId(row.guildId);
        }
        EXPECT_EQ(map->IsEnemy(hero, other.GetInfo()), row.isEnemy) << "case " << &row - cases;
        // In each of these rows the other player is either an enemy or an ally, not both and not
        // neither.
        EXPECT_NE(map->IsAlly(hero, other.GetInfo()), row.isEnemy) << "case " << &row - cases;
    }

    auto& kind = Make<MonsterCharacter>("Crab");
    RelatedData::Register(&kind);
    // Both crabs share one definition, and this common kind is what makes them allies.
    const auto beCrab = [&kind](MonsterCharacterEntity& fresh) { fresh.characterDatabase = &kind; };
    auto& wild = Spawn<MonsterCharacterEntity>("Wild", beCrab);
    auto& tame = Spawn<MonsterCharacterEntity>("Tame", beCrab);
    EXPECT_TRUE(map->IsAlly(&wild, tame.GetInfo()));
    // A monster of no kind is its own ally by its id alone, and no other's.
    auto& loner = Spawn<MonsterCharacterEntity>("Loner", [](MonsterCharacterEntity&) {});
    EXPECT_TRUE(map->IsAlly(&loner, loner.GetInfo()));
    EXPECT_FALSE(map->IsEnemy(&loner, loner.GetInfo()) || map->IsAlly(&loner, wild.GetInfo()) ||
                 map->IsAlly(&wild, loner.GetInfo()));
    // A summoned monster takes its master's side. Tame was Wild's ally a moment ago by kind; now
    // it is the hero's ally, and the two crabs are enemies in both directions.
    tame.Summon(*hero, SummonType::Skill, 1);
    EXPECT_TRUE(map->IsAlly(hero, tame.GetInfo()) && map->IsAlly(&tame, hero->GetInfo()));
    EXPECT_TRUE(map->IsEnemy(&wild, tame.GetInfo()) && map->IsEnemy(&tame, wild.GetInfo()));
}

// Where duellers may fight each other only, a duel under way takes both out of every other fight.
TEST_F(OnAServer, DuellersFightOnlyEachOtherWhereTheMapSaysSo) {
    BasePlayerCharacterEntity& rival = SpawnPlayer("rival");
    BasePlayerCharacterEntity& bystander = SpawnPlayer("bystander");
    auto& wild = Spawn<MonsterCharacterEntity>(
        "Wild", [](MonsterCharacterEntity& fresh) { fresh.characterDatabase = &Make<MonsterCharacter>("Crab"); });
    map->pvpMode = PvpMode::Pvp;
    // The request names the rival by object id, and the rival accepts through its own component.
    // Two frames are then stepped before the state is read.
    ASSERT_TRUE(hero->Dueling().CallCmdSendDuelingRequest(rival.GetObjectId()));
    rival.Dueling().CallCmdAcceptDuelingRequest();
    Testing::StepFrames(2);
    // Without a duel under way the later checks would not be about duellers, so the test stops
    // here if none has begun.
    ASSERT_TRUE(hero->Dueling().DuelingStartingOrStarted());

    // Asks how bystander and hero see each other, then whether the wild crab counts the hero as
    // enemy and as ally.
    const auto stances = [&] {
        return std::array{map->IsEnemy(&bystander, hero->GetInfo()), map->IsEnemy(hero, bystander.GetInfo()),
                          map->IsEnemy(&wild, hero->GetInfo()), map->IsAlly(&wild, hero->GetInfo())};
    };
    EXPECT_EQ(stances(), (std::array{true, true, true, false}));
    map->duelersCanAttackEachOtherOnly = true;
    // Nothing but the map's flag has changed since the first answers. With it on, the crab regards
    // the hero as an ally, so it has no reason to attack.
    EXPECT_EQ(stances(), (std::array{false, false, false, true}));
    EXPECT_TRUE(map->IsAlly(&bystander, hero->GetInfo()) && map->IsAlly(hero, bystander.GetInfo()));
}

TEST_F(OnAServer, SummonsBeyondTheStackReplaceTheOldest) {
    auto& crab = MakeTemplate<MonsterCharacterEntity>("Crab");
    crab.characterDatabase = &Make<MonsterCharacter>("Crab");
    Skill& skill = Learn("Call");
    skill.summon.monsterCharacterEntity = &crab;
    skill.summon.amountEachTime = {2};
    skill.summon.maxStack = {3};
    skill.summon.level = {1};
    skill.summon.duration = {60};
    // Learn registered the skill before it had a summon, so its related data has to be prepared
    // again now that the summon is set.
    skill.PrepareRelatesData();
    // The server needs the template before the skill can spawn copies of it.
    server->Templates().Register(*crab.Identity());
    // Two summons come with each use and three may stand. After the first use there are two, call
    // them a and b; the second would make four, so a gives way and b, c and d remain.
    Apply(skill);
    ASSERT_EQ(hero->Summons().Count(), 2);
    // The id is copied now, because after the second use this summon is expected to have moved to
    // index 0.
    const auto second = hero->Summons()[1].objectId;
    Apply(skill);
    ASSERT_EQ(hero->Summons().Count(), 3);
    EXPECT_EQ(hero->Summons()[0].objectId, second);
}

// A radius draws in a square around the area, so a far corner lies beyond the radius; a flat game's square spreads
// along y by its z size and needs no ground, while a deep game puts each point on the ground below or finds none.
TEST_F(OnAServer, AnAreaDrawsItsPlacesInItsSquareAndOnItsGround) {
    auto& area = Engine::Node::Create("Area").AddComponent<HarvestableSpawnArea>();
    area.GetNode().SetPosition({10, 3, 20});
    area.groundFindingType = GameAreaGroundFindingType::Raycast;
    Engine::Node& floor = Engine::Node::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, which is the height
    // expected of the drawn points even though the area itself is at 3.
    floor.AddComponent<Engine::BoxCollider>().SetSize({40, 1, 40});
    floor.SetPosition({10, -0.5f, 20});
    Testing::StepFrames(1);
    // Replaces the random source by a constant for one draw, so 0 and 1 give the two opposite
    // corners of the area. The source is put back right after, otherwise later draws would stay
    // fixed.
    const auto drawAt = [&area](double sample) {
        Engine::Random::SetSource([sample] { return sample; });
        const std::optional<Vector3> point = area.GetRandomPosition();
        Engine::Random::SetSource({});
        return point;
    };
    const auto near = [](const std::optional<Vector3>& point, const Vector3& expected) {
        return point && Math::Distance(*point, expected) < 1e-3f;
    };

    // The centre is (10, 20) on the ground and the corner lies 5 away along each axis, about 7.07
    // in a straight line.
    EXPECT_TRUE(near(drawAt(1), {15, 0, 25}));
    EXPECT_TRUE(near(drawAt(0), {5, 0, 15}));
    floor.SetActive(false);
    // A frame is stepped so that the physics takes note of the floor being gone.
    Testing::StepFrames(1);
    EXPECT_FALSE(drawAt(1)) << "no ground below";

    GameInstance::Singleton()->dimensionType = DimensionType::Dimension2D;
    area.type = GameAreaType::Square;
    area.squareSizeX = 2;
    area.squareSizeZ = 8;
    // Half of each size is added to the centre: x is 10 + 1 = 11, and y is 3 + 4 = 7 because the z
    // size now runs along y. z stays at 20, and the floor is still switched off, so no ground was
    // asked for.
    EXPECT_TRUE(near(drawAt(1), {11, 7, 20}));
    EXPECT_TRUE(near(drawAt(0), {9, -1, 20}));
    EXPECT_EQ(area.GetRandomRotation(), Math::kIdentity);
}

// Three palms are wanted, but the area offers a single point. The first palm takes it and its
// collider keeps the others off.
TEST_F(OnAServer, HarvestablesTakeOnlyFreeGround) {
    auto& area = MakeArea<HarvestableSpawnArea>();
    area.spawningPrefabs = {{.prefab = &MakeTemplate<HarvestableEntity>("Palm"), .amount = 3}};
    area.RegisterPrefabs();
    area.SpawnAll();
    Testing::StepFrames(3);
    EXPECT_EQ(Spawned<HarvestableEntity>().size(), 1U);
}

TEST_F(OnAServer, AWeightedAreaReplacesEachDropOnce) {
    auto& drop = MakeTemplate<ItemDropEntity>("Drop");
    // Gives the drops a pool, so drops destroyed in one round may come back as the objects of a
    // later one.
    drop.Identity()->poolSize = 4;
    GameInstance::Singleton()->itemDropEntityPrefab = &drop;
    server->Templates().Register(*drop.Identity());
    auto& area = MakeArea<ItemDropByWeightTableSpawnArea>();
    area.weightTable = &Make<ItemRandomByWeightTable>("Flotsam");
    area.weightTable->randomItems = {{{.item = &MakeItem("Plank"), .maxAmount = 1}, 1}};
    area.amount = 2;
    area.respawnPickedupDelay = 0.5f;
    area.SpawnAll();
    // Each round waits past the respawn delay, expects two drops and picks both up. If a drop were
    // replaced twice, a later round would count more than two.
    for (int life = 0; life < 3; ++life) {
        Testing::StepFrames(60);
        ASSERT_EQ(Spawned<ItemDropEntity>().size(), 2U);
        for (ItemDropEntity* lying : Spawned<ItemDropEntity>()) {
            lying->Identity()->NetworkDestroy();
        }
    }
}

// A drop that finds no ground waits, and each retry puts down what it can.
TEST_F(OnAServer, AWeightedDropWithNowhereToLieWaitsForTheNextTry) {
    // An area whose ground can be switched on by the test: while bare is true it finds no
    // position, after that the same one each time.
    struct Ledge : ItemDropByWeightTableSpawnArea {
        bool bare = true;
        std::optional<Vector3> GetRandomPosition() const override {
            return bare ? std::nullopt : std::optional(Vector3(40, 0, 0));
        }
    };
    auto& drop = MakeTemplate<ItemDropEntity>("Drop");
    GameInstance::Singleton()->itemDropEntityPrefab = &drop;
    server->Templates().Register(*drop.Identity());
    auto& area = Engine::Node::Create("Ledge").AddComponent<Ledge>();
    area.dontSpawnOnStart = true;
    area.weightTable = &Make<ItemRandomByWeightTable>("Flotsam");
    // With equal minimum and maximum the stack is fixed at three, so the amount can be checked at
    // the end.
    area.weightTable->randomItems = {{{.item = &MakeItem("Plank"), .minAmount = 3, .maxAmount = 3}, 1}};
    area.amount = 2;
    area.respawnPendingEntitiesDelay = 2;
    area.SpawnAll();

    // The counts fit 60 frames a second, with retries every 2 seconds at frames 120 and 240. After
    // 150 frames one retry has failed; at 210 the ground is there but no retry has come; at 270
    // the second one has run.
    Testing::StepFrames(150);
    EXPECT_TRUE(Spawned<ItemDropEntity>().empty()) << "the first try and a retry found no ground";
    area.bare = false;
    Testing::StepFrames(60);
    EXPECT_TRUE(Spawned<ItemDropEntity>().empty()) << "not before the next retry";
    Testing::StepFrames(60);
    // Both waiting drops are put down by a single retry, each holding its full stack of three.
    ASSERT_EQ(Spawned<ItemDropEntity>().size(), 2U);
    EXPECT_EQ(Spawned<ItemDropEntity>()[0]->DropItems()[0].amount, 3);
}

TEST_F(OnAServer, EventDropsFollowTheLocalWeekday) {
    // In a POSIX time zone the sign is reversed, so EAST-3 is three hours ahead of UTC, and tzset
    // makes the C library read it. The simulated moment is Saturday 21:01 UTC, which is Sunday
    // 00:01 locally.
    setenv("TZ", "EAST-3", 1);
    tzset();
    // Sunday has begun three hours east, while UTC still has Saturday.
    Engine::Clock::Simulate(1'700'341'260'000);
    auto& event = Make<ItemDropTable>("Easter");
    event.eventType = EVENT_TYPE::EASTER;
    event.autoStart = true;
    event.randomItems = {{{.item = &MakeItem("Egg"), .maxAmount = 1}, 1}};
    ItemDropManager drops;
    drops.itemDropTables = {&event};
    // The event is found while its weekday is left at the default, on what is locally a Sunday.
    EXPECT_EQ(drops.CacheRandomItems().size(), 1U);
    // Saturday is still the day in UTC, so an empty result shows that the local day is the one
    // compared. UpdateDropItems is called to work the tables out again after the change.
    event.dayOfWeek = DayOfWeek::Saturday;
    drops.UpdateDropItems();
    EXPECT_TRUE(drops.CacheRandomItems().empty());
}

} // namespace

} // namespace Fenwyr
