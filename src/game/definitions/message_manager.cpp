/*
 * Fills the placeholders of a text from the playing character. A table pairs each key with a
 * function that produces its value, and ReplaceKeysToMessages walks that table once, calling the
 * function only for keys that the text contains.
 */
#include "game/definitions/message_manager.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/base_character.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"

namespace Fenwyr {
namespace {

using Shown::N0;
using Player = const IPlayerCharacterData&;

// A plain function pointer is enough because the lambdas in the table capture nothing.
struct Placeholder {
    std::string_view key;
    std::string (*valueFor)(Player);
};

// A class that cannot be found gives an empty text, not the "?" that stands for a missing
// character.
std::string ClassTitle(Player player) {
    const BaseCharacter* characterClass = GameInstance::Characters.ValueOr(player.DataId());
    return characterClass ? characterClass->Title() : std::string();
}

// The position 12, 0.5, -3 becomes "(12.0, 0.5, -3.0)".
std::string Coordinates(const Vector3& position) {
    return Engine::Text::Format("({0:F1}, {1:F1}, {2:F1})", position.x, position.y, position.z);
}

// No key is the beginning of another. A new "@levelName" would have to stand before "@level", or
// its first part would be replaced on its own.
constexpr Placeholder kPlaceholders[] = {
    {"@characterName", [](Player player) { return player.CharacterName(); }},
    {"@level", [](Player player) { return N0(player.Level()); }},
    {"@characterClass", ClassTitle},
    {"@exp", [](Player player) { return N0(player.Exp()); }},
    {"@nextExp", [](Player player) { return N0(GetNextLevelExp(player)); }},
    {"@currentHp", [](Player player) { return N0(player.CurrentHp()); }},
    {"@maxHp", [](Player player) { return N0(GetCaches(player).MaxHp()); }},
    {"@currentMp", [](Player player) { return N0(player.CurrentMp()); }},
    {"@maxMp", [](Player player) { return N0(GetCaches(player).MaxMp()); }},
    {"@currentMapName", [](Player player) { return player.CurrentMapName(); }},
    {"@currentPosition", [](Player player) { return Coordinates(player.CurrentPosition()); }},
    {"@respawnMapName", [](Player player) { return player.RespawnMapName(); }},
    {"@respawnPosition", [](Player player) { return Coordinates(player.RespawnPosition()); }},
};

} // namespace

std::string DefaultMessageManager::ReplaceKeysToMessages(std::string_view format) const {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    std::string text(format);
    for (const auto& [key, valueFor] : kPlaceholders) {
        // The test spares the work behind values that are not shown, such as the caches that
        // "@maxHp" needs.
        if (Engine::Text::Contains(text, key)) {
            text = Engine::Text::Replace(text, key, player ? valueFor(*player) : "?");
        }
    }
    return text;
}

} // namespace Fenwyr
