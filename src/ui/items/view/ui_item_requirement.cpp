/*
 * Writes the level, class and faction lines of an item's requirement, choosing for each a normal
 * or a failing format by the playing character. UpdateData reads the requirement and the player
 * once, then has Allowed turn the class list and the faction list into joined names plus a
 * verdict. Without a playing character the level is taken as 1, and classes and factions count as
 * not met.
 */
#include "ui/items/view/ui_item_requirement.hpp"

#include "characters/player_character.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

/// The names of those who may use the item, and whether the player is one of them. An empty list names everyone.
template <typename T>
std::pair<std::string, bool> Allowed(const std::vector<T*>& listed, const Registry<T>& everyone, int playerId,
                                     bool hasPlayer) {
    std::vector<std::string> names;
    // Stays false until an added entry matches the player, so an empty registry also gives an
    // unmet requirement.
    bool isMet = false;
    // Only a registered class or faction counts as the player's.
    const bool isRegistered = hasPlayer && everyone.find(playerId) != everyone.end();
    // Null entries are skipped, and one match is enough. With entries 2 and 5 listed and a
    // registered player id of 5, both titles are named and the result is met.
    const auto add = [&](const T* entry) {
        if (entry) {
            names.push_back(entry->Title());
            isMet = isMet || (isRegistered && entry->DataId() == playerId);
        }
    };
    if (listed.empty()) {
        // Going through the whole registry means a registered player finds their own entry here,
        // so an empty list counts as met for them.
        for (const auto& [id, entry] : everyone) {
            // A faction that takes no new hands is no one's to join, so it is named only to those already in it.
            if constexpr (requires { entry->isLocked; }) {
                // Drops a locked entry unless it is the player's own; without that exception a
                // member of a locked faction would see the requirement as failed.
                if (entry && entry->isLocked && !(isRegistered && entry->DataId() == playerId)) {
                    continue;
                }
            }
            add(entry);
        }
    } else {
        for (const T* entry : listed) {
            add(entry);
        }
    }
    return {Engine::Text::Join(names, "/"), isMet};
}

} // namespace

void UIItemRequirement::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireLevel, formatKeyRequireLevelNotEnough, formatKeyRequireClasses,
                  formatKeyInvalidRequireClasses, formatKeyRequireFactions, formatKeyInvalidRequireFactions,
                  uiTextRequireLevel, uiTextRequireClasses, uiTextRequireFactions);
}

void UIItemRequirement::UpdateData() {
    const IItemWithRequirement* item = Data();
    if (!item) {
        // With no item the texts are hidden, so that the lines of the item shown before do not
        // linger.
        UI::SetActive(uiTextRequireLevel, false);
        UI::SetActive(uiTextRequireClasses, false);
        UI::SetActive(uiTextRequireFactions, false);
        return;
    }
    const ItemRequirement& requirement = item->Requirement();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const int playerLevel = player ? player->Level() : 1;
    const bool isLevelEnough = playerLevel >= requirement.level;
    // A requirement of 0 shows no level line. For a required level of 20, a level 12 player gets
    // the failing format with 12 and 20, and a level 25 player the normal one with 20 and 20.
    UI::SetFormatIf(requirement.level > 0, uiTextRequireLevel,
                    isLevelEnough ? formatKeyRequireLevel : formatKeyRequireLevelNotEnough,
                    isLevelEnough ? Shown::N0(requirement.level) : std::to_string(playerLevel),
                    Shown::N0(requirement.level));
    // The names are gathered only when there is a text to hold them.
    if (uiTextRequireClasses) {
        const auto [names, isMet] = Allowed(requirement.availableClasses, GameInstance::PlayerCharacters,
                                            player ? player->DataId() : 0, player != nullptr);
        UI::SetFormatIf(true, uiTextRequireClasses, isMet ? formatKeyRequireClasses : formatKeyInvalidRequireClasses,
                        names);
    }
    if (uiTextRequireFactions) {
        const auto [names, isMet] = Allowed(requirement.availableFactions, GameInstance::Factions,
                                            player ? player->FactionId() : 0, player != nullptr);
        UI::SetFormatIf(true, uiTextRequireFactions, isMet ? formatKeyRequireFactions : formatKeyInvalidRequireFactions,
                        names);
    }
}

} // namespace Fenwyr
