#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/base/base_game_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/quests/quest.hpp"
#include "records/character/character_quest.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kShoals = "Wrackweed Shoals";

/// Where a place lies from the middle of the camp, in degrees clockwise from north (+Z), east (+X) being 90, between
/// -180 and 180.
float BearingFromCamp(const Vector3& place) {
    return std::atan2(place.x, place.z) * 180.0f / std::numbers::pi_v<float>;
}

/// Where the things of that title stand on this map: monsters, harvestables, NPCs, or else nodes of the scenery.
std::vector<Vector3> PlacesOf(std::string_view title) {
    std::vector<Vector3> places;
    for (const BaseGameEntity* entity : Engine::Scenes::FindAll<BaseGameEntity>()) {
        if (entity->Title() == title) {
            places.push_back(entity->EntityTransform()->Position());
        }
    }
    for (const Engine::Node* root : Engine::Scenes::Roots()) {
        if (const Engine::Node* node = places.empty() ? root->FindDescendant(title) : nullptr) {
            places.push_back(node->Position());
        }
    }
    return places;
}

/// A quest's target as the quest's text places it on the Shoals: the words that say where, in English and in Turkish,
/// and the bearings within which every one of them stands, from the camp or from the place that the words measure from,
/// and, where the words give one, the distance that they give.
struct Direction {
    const char* quest;
    const char* target;
    const char* english;
    const char* turkish;
    float fromDegrees;
    float toDegrees;
    const char* from = nullptr;
    float nearest = 0.0f;
    float farthest = 0.0f;
};

constexpr Direction kDirections[] = {
    {"Supper Hops", "Cockle Hopper", "just north of the camp", "Kampın hemen kuzeyinde", -45, 45},
    {"Iron in the Mud", "Ore Vein", "some 30 m east of the camp", "kampın 30 m kadar doğusunda", 45, 135, nullptr, 22,
     43},
    {"Salt Run", "Saltraker Pell", "far to the north-east of the camp", "kampın çok kuzeydoğusundaki", 20, 70},
    {"The Thirsty Three", "Thirsting Dravok Stone", "in the north-west of the shoals", "Sığlığın kuzeybatısındaki", -90,
     0},
    {"The Thirsty Three", "Near Stone", "some 65 m north-west of the camp", "kampın 65 m kadar kuzeybatısında", -60,
     -30, nullptr, 58, 72},
    {"The Thirsty Three", "Middle Stone", "almost due north of the camp and some 80 m from it",
     "kampın neredeyse tam kuzeyindedir, kamptan 80 m kadar", -12, 12, nullptr, 72, 88},
    // From the first, the other two stand to either side of north, and straight north lies the Dame's bank.
    {"The Thirsty Three", "Middle Stone", "The other two stand some 50 m from the first",
     "Öbür ikisi ilkinden 50'şer m kadar uzaktadır", 30, 68, "Near Stone", 44, 58},
    {"The Thirsty Three", "Far Stone", "from the first, leave the trail and go north-north-west",
     "ilkinden patikayı bırakıp kuzey-kuzeybatıya git", -40, -15, "Near Stone", 44, 58},
    {"The Thirsty Three", "Far Stone", "south-west of the great rib bones", "kaburga kemiklerinin güneybatısında", -158,
     -112, "Ribs"},
    {"The Thirsty Three", "Dame Limpet", "Going straight north from the first leads to her bank",
     "İlkinden dosdoğru kuzeye gidersen onun kıyısına varırsın", -22, 22, "Near Stone"},
    {"The Dame's Due", "Dame Limpet", "a little west of due north of the camp",
     "kampın tam kuzeyinin biraz batısındaki", -30, -3},
    {"Let It In", "To Ninefold Sluice", "on the east side of the camp", "Kampın doğu yanında", 45, 135},
};

/// Gives the character the quest as its only one and reads its description where the journal shows it.
std::string JournalDescriptionOf(std::string_view quest) {
    Me().Quests().Clear();
    Me().Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf(quest))));
    PassTime(0.5f);
    PressKey(Engine::KeyCode::J);
    WaitUntil([] { return FindWidget("Quests/QuestDetails/QuestDescription") != nullptr; }, 5);
    PassTime(0.3f);
    const std::string text =
        WidgetNamed("Quests/QuestDetails/QuestDescription").FindComponent<Engine::Label>()->PlainText();
    PressKey(Engine::KeyCode::J);
    PassTime(0.3f);
    return text;
}

// A newcomer finds a story quest's target from its words alone, so each quest's journal says where on the Shoals the
// target stands, in both languages, and says it truly: every one of the targets stands where the words put it.
TEST(Directions, EachQuestOfTheShoalsSaysWhereItsTargetStands) {
    EnterTown();
    TravelTo(kShoals);
    PassTime(2);
    for (const Direction& direction : kDirections) {
        SCOPED_TRACE(direction.target);
        const std::vector<Vector3> places = PlacesOf(direction.target);
        ASSERT_FALSE(places.empty());
        const Vector3 origin = direction.from ? PlacesOf(direction.from).at(0) : Vector3();
        for (const Vector3& place : places) {
            const float bearing = BearingFromCamp(place - origin);
            EXPECT_GE(bearing, direction.fromDegrees) << place.x << ", " << place.z;
            EXPECT_LE(bearing, direction.toDegrees) << place.x << ", " << place.z;
            if (direction.farthest > 0.0f) {
                const float away = Math::Distance(Vector2{place.x, place.z}, Vector2{origin.x, origin.z});
                EXPECT_GE(away, direction.nearest) << place.x << ", " << place.z;
                EXPECT_LE(away, direction.farthest) << place.x << ", " << place.z;
            }
        }
        EXPECT_NE(JournalDescriptionOf(direction.quest).find(direction.english), std::string::npos);
    }
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.5f);
    for (const Direction& direction : kDirections) {
        SCOPED_TRACE(direction.target);
        EXPECT_NE(JournalDescriptionOf(direction.quest).find(direction.turkish), std::string::npos);
    }
    LanguageManager::ChangeLanguage("ENG");
}

// Dame Limpet sits by the great rib bones at the north end, where her quest and Oshka send the player, and Oshka, while
// The Thirsty Three is under way and when it is ready to hand in alike, tells where the stones stand.
TEST(Directions, OshkaTellsWhereTheStonesAndTheDameAre) {
    EnterTown();
    TravelTo(kShoals);
    PassTime(2);
    const Vector3 dame = PlacesOf("Dame Limpet").at(0);
    const Vector3 ribs = PlacesOf("Ribs").at(0);
    EXPECT_LT(Math::Distance(Vector2{dame.x, dame.z}, Vector2{ribs.x, ribs.z}), 25.0f);
    EXPECT_GT(dame.z, 100.0f) << "at the north end";

    const auto talkToOshka = [](std::string_view entry) {
        NpcEntity& oshka = NpcNamed("Mudguide Oshka");
        StandBy(oshka);
        Me().NpcAction().CallCmdNpcActivate(oshka.GetObjectId());
        WaitUntil([entry] { return FindText(entry) != nullptr; }, 5);
        PassTime(0.3f);
        Click(std::string(entry));
        PassTime(0.5f);
    };
    CharacterQuest stones = CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf("The Thirsty Three")));
    CharacterQuest saltRun = CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf("Salt Run")));
    saltRun.isComplete = true;
    Me().Quests().Clear();
    Me().Quests().Add(saltRun);
    Me().Quests().Add(stones);
    talkToOshka("The Thirsty Three");
    EXPECT_TRUE(ShowsText("north-west of here"));
    EXPECT_FALSE(FindText("Complete"));
    PressKey(Engine::KeyCode::Escape);
    PassTime(0.5f);

    stones.AddKillMonster(IdOf("Thirsting Dravok Stone"), 3);
    Me().Quests().Set(1, stones);
    talkToOshka("The Thirsty Three");
    EXPECT_TRUE(ShowsText("Have you broken the three stones?"));
    EXPECT_TRUE(FindText("Complete")) << "ready to hand in";
    SavePicture("oshka_stones_ready");
    Click("Complete");
    WaitUntil([] { return ShowsText("The Dame's Due"); }, 5);
    Click("The Dame's Due");
    WaitUntil([] { return ShowsText("by the great rib bones"); }, 5);
    SavePicture("oshka_tells_where_the_dame_sits");
}

} // namespace
} // namespace Fenwyr
