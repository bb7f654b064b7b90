/*
 * Gives the central server its default way to make ids and access tokens, and to check and fill a
 * new character. CanCreateCharacter tests the chosen ids against the tables of GameInstance and
 * may replace the faction; SetNewPlayerCharacterData repeats none of these tests itself, so the
 * check belongs before it, and the faction id it leaves is the one to pass on. A token carries its
 * user id in front of the last underscore, where GetUserIdFromAccessToken finds it again.
 */
#include "online/central_server_data_manager.hpp"

#include "characters/new_character.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/digests.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"

#include <stdexcept>

namespace Fenwyr {
namespace {

constexpr int kTokenRandomBytes = 16;

// Continuation bytes add nothing, so the two bytes C3 A9 of one letter give a single mark.
std::string AsciiOnly(std::string_view text) {
    std::string ascii;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            ascii.push_back(static_cast<char>(byte));
        } else if ((byte & 0xC0) != 0x80) {
            // One question mark for each character, as an ASCII encoder writes it.
            ascii.push_back('?');
        }
    }
    return ascii;
}

} // namespace

std::string DefaultCentralServerDataManager::GenerateCharacterId() {
    return Engine::Digests::UniqueId();
}

std::string DefaultCentralServerDataManager::GenerateMapSpawnInstanceId() {
    return Engine::Digests::UniqueId();
}

// Of the ids taken by reference only factionId is ever changed, and the public values are not
// looked at.
bool DefaultCentralServerDataManager::CanCreateCharacter(int& dataId, int& entityId, int& factionId,
                                                         const std::vector<CharacterDataBoolean>&,
                                                         const std::vector<CharacterDataInt32>&,
                                                         const std::vector<CharacterDataFloat32>&,
                                                         UITextKeys& errorMessage) {
    errorMessage = UITextKeys::NONE;
    if (!GameInstance::PlayerCharacters.contains(dataId)) {
        errorMessage = UITextKeys::UI_ERROR_INVALID_CHARACTER_DATA;
        return false;
    }
    // Being in one of the three tables is enough; the entity is refused only when it is in none.
    if (!GameInstance::PlayerCharacterEntities.contains(entityId) &&
        !GameInstance::AddressablePlayerCharacterEntities.contains(entityId) &&
        !GameInstance::PlayerCharacterEntityMetaDataList.contains(entityId)) {
        errorMessage = UITextKeys::UI_ERROR_INVALID_CHARACTER_ENTITY;
        return false;
    }
    if (GameInstance::Factions.empty()) {
        factionId = 0;
        return true;
    }
    // An unknown or locked faction is no error: an open one is drawn in its place.
    const Faction* chosen = GameInstance::Factions.ValueOr(factionId);
    if (chosen && !chosen->isLocked) {
        return true;
    }
    std::vector<int> open;
    for (const auto& [id, faction] : GameInstance::Factions) {
        if (faction && !faction->isLocked) {
            open.push_back(faction->DataId());
        }
    }
    // The draw relies on RandomInt leaving out its upper bound: three open factions give index 0,
    // 1 or 2. When all are locked the id becomes 0 and creation still goes on.
    factionId =
        open.empty() ? 0 : open[static_cast<std::size_t>(GenericUtils::RandomInt(0, static_cast<int>(open.size())))];
    return true;
}

void DefaultCentralServerDataManager::SetNewPlayerCharacterData(IPlayerCharacterData& playerCharacterData,
                                                                const std::string& characterName, int dataId,
                                                                int entityId, int factionId,
                                                                const std::vector<CharacterDataBoolean>& publicBools,
                                                                const std::vector<CharacterDataInt32>& publicInts,
                                                                const std::vector<CharacterDataFloat32>& publicFloats) {
    PlayerCharacterDataExtensions::SetNewPlayerCharacterData(playerCharacterData, characterName, dataId, entityId,
                                                             factionId);
    // Set after the general fill, so the given lists are what the character ends up with.
    playerCharacterData.SetPublicBools(publicBools);
    playerCharacterData.SetPublicInts(publicInts);
    playerCharacterData.SetPublicFloats(publicFloats);
}

std::string DefaultCentralServerDataManager::GenerateAccessToken(const std::string& userId) {
    const std::string random = Engine::Digests::ToHex(Engine::Digests::SecureRandomBytes(kTokenRandomBytes));
    // For user "ab" the text before Base64 is "ab_" and 32 hex digits.
    return Engine::Digests::ToBase64(AsciiOnly(userId) + "_" + random);
}

std::string DefaultCentralServerDataManager::GetUserIdFromAccessToken(const std::string& accessToken) {
    const std::optional<std::string> decoded = Engine::Digests::FromBase64(accessToken);
    // Text that does not decode throws, so callers must be ready for the exception.
    if (!decoded) {
        throw std::invalid_argument("An access token is no Base64 text");
    }
    // Hex digits hold no underscore, so the last one is the separator even when the user id has
    // its own: "a_b_" and digits give "a_b". Text without one is returned whole.
    const std::size_t cut = decoded->rfind('_');
    return cut == std::string::npos ? *decoded : decoded->substr(0, cut);
}

} // namespace Fenwyr
