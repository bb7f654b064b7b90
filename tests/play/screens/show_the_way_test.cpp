#include "control/camera/follow_camera_controls.hpp"
#include "core/text/language_manager.hpp"
#include "engine/assets/terrain_data.hpp"
#include "engine/input/key_code.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/terrain.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/story/ui_character_quest.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// "Show the way" in the quest journal leads to where the quest's next task is done, by taps and clicks at the frame
// rates of a loaded machine.

namespace Fenwyr {
namespace {

using namespace Testing;

/// The living thing of this kind nearest the player.
template <typename Entity>
const Entity& NearestWhere(const std::function<bool(const Entity&)>& isIt) {
    const Entity* nearest = nullptr;
    for (const Entity* entity : Engine::Scenes::FindAll<Entity>()) {
        if (isIt(*entity) && entity->CurrentHp() > 0 &&
            (!nearest || Math::Distance(entity->Position(), Me().Position()) <
                             Math::Distance(nearest->Position(), Me().Position()))) {
            nearest = entity;
        }
    }
    if (!nearest) {
        throw std::runtime_error("nothing of the kind is near");
    }
    return *nearest;
}

const BaseGameEntity& Pimsa() {
    return NpcNamed("Chandler Pimsa");
}
const BaseGameEntity& Borrun() {
    return NpcNamed("Anchorsmith Borrun");
}
const BaseGameEntity& NearestHopper() {
    return NearestWhere<BaseMonsterCharacterEntity>(
        [](const auto& foe) { return foe.characterDatabase && foe.characterDatabase->Id() == "Cockle Hopper"; });
}
const BaseGameEntity& NearestOreVein() {
    return NearestWhere<HarvestableEntity>([](const auto& vein) { return vein.IsMining; });
}
/// The portal of this map that leads to the map.
const BaseGameEntity& PortalTo(std::string_view map) {
    for (const WarpPortalEntity* portal : WarpPortalEntity::All()) {
        if (portal->warpToMapInfo && portal->warpToMapInfo->Id() == map) {
            return *portal;
        }
    }
    throw std::runtime_error(fmt::format("no portal leads to {}", map));
}
const BaseGameEntity& PortalToTheSluice() {
    return PortalTo("Ninefold Sluice");
}
const BaseGameEntity& PortalToTheShoals() {
    return PortalTo("Wrackweed Shoals");
}
const BaseGameEntity& TheTallyOnTheGround() {
    for (const ItemDropEntity* drop : Engine::Scenes::FindAll<ItemDropEntity>()) {
        if (std::ranges::any_of(drop->DropItems(),
                                [](const CharacterItem& item) { return item.dataId == IdOf("Sluice Tally"); })) {
            return *drop;
        }
    }
    throw std::runtime_error("no Tally lies on the ground");
}

/// The Dame is felled, her death counted for the quest, and her Tally lies some steps off, not yet picked up.
void FellTheDame() {
    for (BaseMonsterCharacterEntity* foe : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (foe->characterDatabase && foe->characterDatabase->Id() == "Dame Limpet") {
            foe->SetCurrentHp(0);
        }
    }
    const int index = IndexOf(Me().Quests(), IdOf("The Dame's Due"));
    CharacterQuest record = Me().Quests()[index];
    record.killedMonsters[IdOf("Dame Limpet")] = 1;
    Me().Quests().Set(index, record);
    DropOnTheGround("Sluice Tally", Me().Position() + Vector3(8, 0, 8), {Me().Id()});
}

struct Case {
    const char* name;
    const char* quest;
    /// Where the player stands; empty for the town.
    const char* map;
    std::vector<std::pair<const char*, int>> held;
    const BaseGameEntity& (*goal)();
    /// A foe that lives on another map, which the words name with that map; none where the way leads to the goal.
    const char* foeElsewhere = nullptr;
    /// What has happened since the quest was taken.
    void (*since)() = nullptr;
};

const Case kCases[] = {
    // The iron is mined, the ring not yet made: the way leads to the chandler who makes it, not to the smith.
    {"ToWhoMakesTheRingOnceTheIronIsMined", "Iron in the Mud", "", {{"Bilge Iron", 5}}, Pimsa},
    // Both done: to the smith who takes the quest back.
    {"ToWhoTakesItBackOnceAllIsDone", "Iron in the Mud", "", {{"Bilge Iron", 5}, {"Ropeknot Ring", 1}}, Borrun},
    // On the shoals with no iron yet: to the nearest vein that yields it.
    {"ToTheNearestVeinForTheIron", "Iron in the Mud", "Wrackweed Shoals", {}, NearestOreVein},
    // Hoppers to kill: to the nearest hopper, not to the guide who gave the hunt.
    {"ToTheNearestFoeOfAHunt", "Supper Hops", "Wrackweed Shoals", {}, NearestHopper},
    // The Gatewright lives in the Sluice: to the camp's portal that leads there, not to the harbourmistress in town.
    {"ToThePortalOfTheMapWhereTheFoeLives",
     "Let It In",
     "Wrackweed Shoals",
     {},
     PortalToTheSluice,
     "The Ninth Gatewright"},
    // From town, the stones are on the shoals: the words name them, not the guide who gave the hunt.
    {"ToThePortalForFoesOfTheShoals", "The Thirsty Three", "", {}, PortalToTheShoals, "Thirsting Dravok Stone"},
    // The fish to bring are dropped by the Waddlers of the shoals, not sold by the chandler in town who asks for them.
    {"ToThePortalForFoesThatDropWhatIsBrought", "Today's Catch", "", {}, PortalToTheShoals, "Dab Waddler"},
    // The Dame felled, her Tally still on the ground: to the Tally, not back to the guide without it.
    {"ToWhatIsToBeBroughtLyingOnTheGround",
     "The Dame's Due",
     "Wrackweed Shoals",
     {},
     TheTallyOnTheGround,
     nullptr,
     FellTheDame},
};

struct Way {
    const char* language;
    bool usesTouch;
    float framesPerSecond;
};

class ShowTheWayLeads : public testing::TestWithParam<std::tuple<Case, Way>> {};

TEST_P(ShowTheWayLeads, WhereTheNextTaskIsDone) {
    const auto& [row, way] = GetParam();
    EnterTown("Warrior", Options{.usesTouch = way.usesTouch});
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    LanguageManager::ChangeLanguage(way.language);
    ASSERT_EQ(LanguageManager::CurrentLanguageKey(), way.language) << "no such language";
    if (*row.map) {
        TravelTo(row.map);
    }
    KeepGameMessages();
    PassTime(1);
    const Quest& quest = *GameInstance::Quests.ValueOr(IdOf(row.quest));
    Me().Quests().Add(CharacterQuest::Create(quest));
    for (const auto& [item, amount] : row.held) {
        Give(Me(), item, amount);
    }
    if (row.since) {
        row.since();
    }
    PassTime(0.6f);
    if (way.usesTouch) {
        Tap("Gameplay/MenuButton");
        Tap("TouchMenu/OpenQuests");
        Tap(JournalRowOf(quest));
    } else {
        PressKey(Engine::KeyCode::J);
        PassTime(0.3f);
        Click(JournalRowOf(quest));
    }
    PassTime(0.6f);
    const char* button = FindWidget("Quests/QuestDetails/ReadyActions/Way") ? "Quests/QuestDetails/ReadyActions/Way"
                                                                            : "Quests/QuestDetails/Actions/Way";
    const Engine::Rect box = ScreenRectOf(button);
    const BaseGameEntity& goal = row.goal();
    const auto& line = *Me().FindInChildren<Engine::LineRenderer>();
    {
        SlowFrames slow(way.framesPerSecond);
        if (way.usesTouch) {
            QuickTap(box.Center());
        } else {
            ClickOnArrival(box.Center());
        }
        const UIFormatKeys words =
            row.foeElsewhere ? UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP_BY_PORTAL : UIFormatKeys::UI_FORMAT_WAY_SHOWN;
        std::optional<std::vector<std::string>> told;
        EXPECT_TRUE(HoldsWithin([&] { return (told = WasTold(words)).has_value(); }, 1));
        const std::vector<std::string> named = told.value_or(std::vector<std::string>{"", ""});
        if (row.foeElsewhere) {
            const auto& portal = dynamic_cast<const WarpPortalEntity&>(goal);
            EXPECT_EQ(named.at(0), GameInstance::MonsterCharacters.ValueOr(IdOf(row.foeElsewhere))->Title());
            EXPECT_EQ(named.at(1), portal.warpToMapInfo->Title());
        } else {
            EXPECT_EQ(named.at(0), goal.Title());
        }
        ASSERT_TRUE(HoldsWithin([&] { return line.points.size() >= 2; }, 2)) << "no way drawn";
    }
    EXPECT_LT(Math::Distance(Math::Flattened(line.points.back()), Math::Flattened(goal.Position())), 1.5f)
        << "the way ends elsewhere than at " << goal.Title();
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Case, Way>>& info) {
    const Case& row = std::get<0>(info.param);
    const Way& way = std::get<1>(info.param);
    return fmt::format("{}_{}{}At{}", row.name, way.language, way.usesTouch ? "ByTaps" : "ByClicks",
                       static_cast<int>(way.framesPerSecond));
}

INSTANTIATE_TEST_SUITE_P(Each, ShowTheWayLeads,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(Way{"TR", true, 5}, Way{"ENG", false, 15})),
                         NameOf);

class ShowTheWayWhileRiding : public testing::TestWithParam<float> {};

// On the Stiltcrab the line starts on the ground under the rider from the frame he asked for it, keeps under him as he
// rides, and ends at the one he rides to.
TEST_P(ShowTheWayWhileRiding, StartsUnderTheRiderAndEndsAtTheGoal) {
    const float framesPerSecond = GetParam();
    EnterTown("Warrior");
    TravelTo("Wrackweed Shoals");
    PassTime(1);
    const Quest& quest = *GameInstance::Quests.ValueOr(IdOf("Salt Run"));
    Me().Quests().Add(CharacterQuest::Create(quest));
    Give(Me(), "Stiltcrab", 1);
    Me().Hotkeys().Add({"Hotkey2", HotkeyType::Item, "Stiltcrab"});
    PassTime(0.5f);
    PressKey(Engine::KeyCode::Digit2);
    WaitUntil([] { return Me().PassengingVehicleEntity() != nullptr; }, 5);
    PassTime(1);
    PressKey(Engine::KeyCode::J);
    PassTime(0.6f);
    Click(JournalRowOf(quest));
    PassTime(0.6f);
    const BaseGameEntity& pell = NpcNamed("Saltraker Pell");
    const Vector3 start = Me().Position();
    const Vector3 toPell = pell.Position() - start;
    CameraRig().yRotation = glm::degrees(std::atan2(toPell.x, toPell.z));
    const auto& line = *Me().FindInChildren<Engine::LineRenderer>();
    const auto offTheRider = [&] {
        return Math::Distance(Math::Flattened(line.points.front()), Math::Flattened(Me().Position()));
    };
    SlowFrames slow(framesPerSecond);
    HoldKey(Engine::KeyCode::W);
    ClickOnArrival(ScreenRectOf("Quests/QuestDetails/Actions/Way").Center());
    const auto isDrawn = [&] { return line.points.size() >= 2; };
    EXPECT_TRUE(HoldsWithin(isDrawn, 1.5f / framesPerSecond)) << "the way came later than the next frame";
    ASSERT_TRUE(HoldsWithin(isDrawn, 1)) << "no way drawn";
    float farthest = 0;
    float highest = 0;
    for (float ridden = 0; ridden < 8; ridden += 1 / framesPerSecond) {
        PassTime(1 / framesPerSecond);
        ASSERT_GE(line.points.size(), 2u);
        farthest = std::max(farthest, offTheRider());
        const Vector3 ground = Engine::NavMesh::SamplePosition(Me().Position(), 5).value_or(Me().Position());
        highest = std::max(highest, line.points.front().y - ground.y);
        EXPECT_LT(Math::Distance(Math::Flattened(line.points.back()), Math::Flattened(pell.Position())), 1.5f)
            << "the way ends short of Pell after " << ridden << " s";
    }
    ReleaseKey(Engine::KeyCode::W);
    // Wherever it runs the line lies over the ground that is drawn, not through a rise between two of its corners.
    const Engine::Terrain& terrain = *Engine::Terrain::Active();
    float deepest = 0;
    Vector3 deepestAt;
    for (std::size_t corner = 1; corner < line.points.size(); ++corner) {
        const Vector3 from = line.points[corner - 1];
        const Vector3 to = line.points[corner];
        for (float along = 0; along < Math::Distance(from, to); along += 0.5f) {
            const Vector3 point = from + Math::Normalized(to - from) * along;
            const Vector3 local = point - terrain.Position();
            const float under = terrain.data->HeightAt(local.x, local.z) + terrain.Position().y - point.y;
            if (under > deepest) {
                deepest = under;
                deepestAt = point;
            }
        }
    }
    EXPECT_LT(deepest, 0.05f) << "the way runs under the ground at " << deepestAt.x << ", " << deepestAt.z;
    EXPECT_LT(highest, 0.5f) << "the way started above the ground, in the mount's body";
    EXPECT_GT(Math::Distance(Me().Position(), start), 40.0f) << "the rider did not ride";
    SavePicture(fmt::format("way_while_riding_at_{}", static_cast<int>(framesPerSecond)));
}

INSTANTIATE_TEST_SUITE_P(Rates, ShowTheWayWhileRiding, testing::Values(5.0f, 15.0f),
                         [](const auto& info) { return fmt::format("At{}", static_cast<int>(info.param)); });

} // namespace
} // namespace Fenwyr
