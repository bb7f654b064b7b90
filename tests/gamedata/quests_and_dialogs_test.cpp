/*
 * Checks when a quest may be taken, how quests and dialogs are prepared for lookup, and when a
 * dialog's menus and confirmations let a player through. Both suite names stand for one fixture,
 * which supplies the player and the helpers that make game data. The tests build data in code or
 * load it from JSON, register it where lookups by id matter, then ask the data object about the
 * player. Registration has to come before those lookups, since it is what files the data under its
 * id.
 */
#include "characters/player_character.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/tasks/clock.hpp"
#include "game/game_instance.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/skill.hpp"
#include "support/game/game_fixture.hpp"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unordered_set>
#include <utility>

namespace Fenwyr {

namespace {

using Quests = GameDataTest;
using Dialogs = GameDataTest;

// Each row is chosen so that local time and UTC disagree. Adding 60 seconds to Saturday 23:59
// gives local Sunday 00:00, a new day and a new week, while UTC is still at Saturday 21:00. The
// refused daily row runs from Sunday 00:01 to Sunday 23:59, one local day but two UTC days. The
// refused weekly row spans Sunday 00:00 to the next Saturday 23:59, so weeks turn on Sunday.
TEST_F(Quests, RepeatByTheLocalCalendar) {
    // A POSIX zone string counts hours west of Greenwich, so -3 means three hours ahead of UTC.
    // The tzset call makes the C library take up the changed variable.
    setenv("TZ", "EAST-3", 1);
    tzset();
    // A Saturday, 23:59 three hours east of UTC.
    constexpr std::int64_t kSaturdayNight = 1'700'341'140;
    constexpr std::int64_t kDay = 86'400;
    const struct {
        QuestRepeatType repeatType;
        std::int64_t completed;
        std::int64_t now;
        bool canRepeat;
    } cases[] = {
        {QuestRepeatType::None, 0, kSaturdayNight, false},
        {QuestRepeatType::AnyTime, kSaturdayNight, kSaturdayNight, true},
        {QuestRepeatType::Daily, kSaturdayNight, kSaturdayNight + 60, true},
        {QuestRepeatType::Daily, kSaturdayNight + 120, kSaturdayNight + kDay, false},
        {QuestRepeatType::Weekly, kSaturdayNight, kSaturdayNight + 60, true},
        {QuestRepeatType::Weekly, kSaturdayNight + 60, kSaturdayNight + 7 * kDay, false},
    };
    Quest& quest = Make<Quest>("Errand");
    for (const auto& [repeatType, completed, now, canRepeat] : cases) {
        quest.repeatType = repeatType;
        player.SetQuests({{.dataId = quest.DataId(), .isComplete = true, .completeTime = completed}});
        // The table holds seconds while the clock is set with a value a thousand times larger; the
        // 64-bit type leaves room for the product.
        Engine::Clock::Simulate(now * 1000);
        EXPECT_EQ(quest.CanReceiveQuest(player), canRepeat) << Engine::EnumName(repeatType) << " at " << now;
    }
}

// Assigning a whole requirement per row resets what the row before it set, so a refusal can come
// only from the condition that the row names.
TEST_F(Quests, EachRequirementRefusesByItself) {
    Quest& quest = Make<Quest>("Errand");
    // The quest is listed but not complete. That does not stop it from being received, yet it
    // fails the row that wants this same quest completed.
    player.SetQuests({{.dataId = quest.DataId()}});
    // Neither an upper level of 2 beneath the lower level of 10 nor the leader flag without a
    // guild level turns the player away. Level 10 passing here and 11 failing below pins the
    // player's level at 10.
    quest.requirement = {.level = 10, .maxLevel = 2, .requiredGuildLeader = true};
    EXPECT_TRUE(quest.CanReceiveQuest(player));
    // Near-empty entries still refuse: a faction list holding just a null, and a skill wanted at
    // level 0 that the player does not have.
    const QuestRequirement refusals[] = {
        {.character = {&Make<PlayerCharacter>("Gunner")}},
        {.faction = {nullptr}},
        {.level = 11},
        {.requiredGuildLevel = 1},
        {.requiredBattlePoint = 1'000'000},
        {.requiredParty = true},
        {.requiredPremium = true},
        {.eventType = EVENT_TYPE::EASTER},
        {.completedQuests = {&quest}},
        {.requiredSkills = {{&Make<Skill>("Parry"), 0}}},
    };
    for (const QuestRequirement& requirement : refusals) {
        quest.requirement = requirement;
        // The rows have no names, so the pointer difference reports the index of the failing one.
        EXPECT_FALSE(quest.CanReceiveQuest(player)) << "case " << &requirement - refusals;
    }
}

TEST_F(Quests, ValidationMendsRewardsAndMovesTheOlderTaskList) {
    Quest& quest = Make<Quest>("Errand");
    auto& crab = Make<MonsterCharacter>("Crab");
    quest.tasks = {{.monsterCharacterAmount = {&crab, 3}}};
    quest.randomRewardItems.resize(1);
    // Everything checked below follows from this call: the task written in the older list is found
    // through GetTasks, the reward left at its defaults gets a maximum of 1, and the crab is filed
    // although the test itself registers just the quest.
    RelatedData::Register(&quest);
    EXPECT_EQ(quest.GetTasks(9).size(), 1U);
    EXPECT_EQ(quest.randomRewardItems[0].maxAmount, 1);
    EXPECT_EQ(quest.CacheKillMonsterIds(), std::unordered_set{crab.DataId()});
    EXPECT_TRUE(GameInstance::MonsterCharacters.contains(crab.DataId()));
}

TEST_F(Dialogs, NodesTakeTheirIdsFromTheGraphBeforeAnyIsRegistered) {
    Engine::Content::AddFile("data/talk.json", R"({
        "Smith": { "type": "NpcDialogGraph", "nodes": ["Hello", "Wares"] },
        "Hello": { "type": "NpcDialog", "menus": [{ "title": "Trade", "dialog": "Wares" }] },
        "Wares": { "type": "NpcDialog", "dialogType": "Shop" }
    })");
    GameInstance::Singleton()->gameDatabase->LoadData(*GameInstance::Singleton());
    RelatedData::Register(Engine::Content::FindAll<NpcDialog>());
    // Wares is the second node of the graph, index 1, so its id comes from "Smith 1" and not from
    // its own name. An id assigned after registration would leave the dialog filed under the wrong
    // key.
    const auto shop = GameInstance::NpcDialogs.find(BaseGameData::MakeDataId("Smith 1"));
    ASSERT_NE(shop, GameInstance::NpcDialogs.end());
    EXPECT_TRUE(shop->second->IsShop());
}

// Missing data does not fail every condition: QuestNotStarted passes without a quest. The quest
// has no tasks, so its tasks count as completed even though its entry is not complete.
TEST_F(Dialogs, MenuConditionsFailOnMissingData) {
    using enum NpcDialogConditionType;
    Quest& quest = Make<Quest>("Errand");
    RelatedData::Register(&quest);
    player.SetQuests({{.dataId = quest.DataId()}});
    NpcDialogConditionData::Register("IsPlayer", [](const std::string& id) { return id == "player"; });
    const std::pair<NpcDialogCondition, bool> cases[] = {
        {{.conditionType = LevelLessThanOrEqual, .level = 9}, false},
        {{.conditionType = QuestNotStarted}, true},
        {{.conditionType = QuestTasksCompleted, .quest = &quest}, true},
        {{.conditionType = QuestCompleted, .quest = &quest}, false},
        {{.conditionType = FactionIs}, false},
        {{.conditionType = PlayerCharacterIs}, false},
        {{.conditionType = CustomByAsset}, false},
        {{.conditionType = CustomByCallback}, false},
        {{.conditionType = CustomByCallback, .customConditionCallback = {"IsPlayer"}}, true},
    };
    for (const auto& [condition, passes] : cases) {
        // A default condition goes first, so a passing row proves that it lets the player through,
        // and a failing row proves that the check goes on to the second condition.
        const NpcDialogMenu menu{.showConditions = {{}, condition}};
        EXPECT_EQ(menu.IsPassConditions(player).Value(), passes) << Engine::EnumName(condition.conditionType);
    }
}

TEST_F(Dialogs, AConfirmationChargesAllOrNothing) {
    BaseItem& ticket = MakeItem("Ticket");
    auto& dialog = Make<NpcDialog>("Ferry");
    // The same ticket is listed twice, so two are needed in total. With one held, either entry
    // would pass if checked alone; the refusal shows that the amounts are summed, and neither the
    // 400 gold nor the ticket is taken.
    dialog.confirmRequirement = {.gold = 400, .itemAmounts = {{&ticket, 0, 1}, {&ticket, 0, 1}}};
    Give(ticket);
    EXPECT_FALSE(dialog.PassConfirmConditions(player, message));
    EXPECT_EQ(std::pair(player.Gold(), Held(ticket)), std::pair(1000, 1));
    Give(ticket);
    EXPECT_TRUE(dialog.PassConfirmConditions(player, message));
    EXPECT_EQ(std::pair(player.Gold(), Held(ticket)), std::pair(600, 0));
}

} // namespace

} // namespace Fenwyr
