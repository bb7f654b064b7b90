/*
 * Checks the starter game's content files and what the game makes of them: loading, registration,
 * Turkish texts and populated maps. Each test brings the game up by itself and only as far as it
 * needs, from PrepareGame for reading files to EnterTown for travelling. The checks do not stop at
 * a failure, so one run reports the faults of many files, definitions or maps together.
 */
#include "engine/base/text/json.hpp"
#include "entities/areas/spawn_areas.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Engine;
using namespace Testing;

/// Each field that holds an English text, with the one that holds its translations.
constexpr std::pair<std::string_view, std::string_view> kTranslatedFields[] = {
    {"defaultTitle", "languageSpecificTitles"},
    {"defaultDescription", "languageSpecificDescriptions"},
    {"title", "titles"},
    {"description", "descriptions"},
    {"entityTitle", "entityTitles"},
    {"npcEntityTitle", "npcEntityTitles"},
};

// An entry is read by position, language code first and text second: ["TR", "Balta"] counts,
// ["TR", ""] does not, and an empty list gives false.
bool HasTurkish(const Json& translations) {
    return std::ranges::any_of(translations.Items(), [](const Json& translation) {
        return translation[std::size_t{0}].String() == "TR" && !translation[std::size_t{1}].String().empty();
    });
}

// Checks the fields of this value, then calls itself on array items and object members, so texts
// at any depth are reached; it ends at values that have neither.
void ExpectTurkish(const Json& json, const std::string& file) {
    for (const auto& [text, translations] : kTranslatedFields) {
        // A field that is absent or not a string passes; any string, even an empty one, needs its
        // Turkish text.
        EXPECT_TRUE(!json[text].IsString() || HasTurkish(json[translations])) << file << ": " << json[text].String();
    }
    for (const Json& item : json.Items()) {
        ExpectTurkish(item, file);
    }
    for (const JsonMember& member : json.Members()) {
        ExpectTurkish(member.value, file);
    }
}

TEST(StarterContent, LoadsWithoutAFault) {
    PrepareGame();
    const ExpectedErrors listedBelow;
    Content::LoadEverything();
    for (const std::string& error : Content::Errors()) {
        ADD_FAILURE() << error;
    }
}

template <typename Data>
void ExpectRegistered(const Registry<Data>& registry) {
    for (const Data* data : Content::FindAll<Data>()) {
        // Compares addresses, not ids: of two definitions sharing an id, the one not registered
        // fails although its id is found.
        EXPECT_EQ(registry.ValueOr(data->DataId()), data) << data->Id();
    }
}

/// Some kinds are registered only through what refers to them, and of two with one id only the first is.
TEST(StarterContent, HasNoDefinitionThatTheGameDoesNotKnow) {
    StartStarterGame();
    ExpectRegistered(GameInstance::Items);
    ExpectRegistered(GameInstance::Skills);
    ExpectRegistered(GameInstance::DamageElements);
    ExpectRegistered(GameInstance::Currencies);
    ExpectRegistered(GameInstance::NpcDialogs);
}

TEST(StarterContent, SaysEverythingInTurkishToo) {
    PrepareGame();
    for (const char* folder : {"bases", "data", "templates"}) {
        const std::vector<std::string> files = Content::List(folder, ".json");
        // Without this, a folder that lists no files would pass with nothing checked.
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            ExpectTurkish(*Json::Parse(*Content::Read(file)), file);
        }
    }
}

TEST(StarterContent, EveryMapHasGroundForThePlayerAndForAllItsMonsters) {
    EnterTown();
    for (const char* map : {"Wrackweed Shoals", "Ninefold Sluice", "Cormorant Weir", "Drykeel"}) {
        SCOPED_TRACE(map);
        const BasePlayerCharacterEntity& player = TravelTo(map);
        PassTime(1);
        // The second that has passed lets a player without ground fall out of this range: a height
        // of -0.6 fails.
        EXPECT_NEAR(player.Position().y, 0, 0.5f);
        EXPECT_EQ(player.CurrentHp(), player.MaxHp());
        for (const MonsterSpawnArea* area : Scenes::FindAll<MonsterSpawnArea>()) {
            // Only the first entry of spawningPrefabs sets the expected count; with an amount of
            // 5, both 4 and 6 monsters fail.
            EXPECT_EQ(std::ssize(area->GetMonsterCharacterEntityList()), area->spawningPrefabs.front().amount)
                << area->GetNode().name;
        }
    }
}

} // namespace
} // namespace Fenwyr
