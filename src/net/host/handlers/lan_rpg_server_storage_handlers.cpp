/*
 * Keeps the storages of a host's world in memory and decides who may use them. Opening one tests
 * reach and rights, records it against the connection, pads its items to the slot limit and sends
 * them; later changes go to the connections that have it open. Reads hand out copies, so a change
 * has a fixed order: get the items, store the edited list, then notify, because the notification
 * sends what is stored. A timed check closes the storages whose user has moved out of reach.
 */
#include "net/host/handlers/lan_rpg_server_storage_handlers.hpp"

#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/game_access.hpp"
#include "net/server/social/group_messages.hpp"
#include "net/server/storage_access.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "world/buildings/storage_entity.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

constexpr double kReachCheckSeconds = 1.0;

// An absent or inactive entity counts as out of reach, so a storage whose entity is switched off
// while open is closed at the next check in `Update`. A player exactly at the activation distance
// is still in reach.
bool IsInReach(IPlayerCharacterData& character, const IActivatableEntity* entity) {
    if (!entity || !entity->EntityTransform()->IsActive()) {
        return false;
    }
    // An entity's `CurrentPosition` is where it would be saved, which need not be where it stands.
    const BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    // The saved position is the fallback for a character that has no player entity to ask.
    const Vector3 position = player ? player->Position() : character.CurrentPosition();
    return Math::Distance(position, entity->EntityTransform()->Position()) <= entity->GetActivatableDistance();
}

// Only guild storages are tested here; other types pass whatever the guild lookup finds. For a
// guild storage, a character without a known guild is refused just like a member whose guild
// denies them the use.
bool RoleAllows(const IPlayerCharacterData& character, const StorageId& storageId) {
    const GuildData* guild = GameInstance::ServerGuildHandlers->TryGetGuild(character.GuildId());
    return storageId.storageType != StorageType::Guild || (guild && guild->CanUseStorage(character.Id()));
}

} // namespace

StorageContents& LanRpgServerStorageHandlers::GetAllStorageItems() {
    return _storageItems;
}

Engine::Task<UITextKeys> LanRpgServerStorageHandlers::OpenStorage(Engine::ConnectionId connectionId,
                                                                  IPlayerCharacterData& character,
                                                                  IActivatableEntity* storageEntity,
                                                                  StorageId storageId) {
    const bool isInReach = IsInReach(character, storageEntity);
    if (!isInReach || !CanAccessStorage(character, storageId) || !RoleAllows(character, storageId)) {
        // Reach decides the message first: a player who is both too far away and barred is told
        // only about the distance.
        const UITextKeys refusal =
            isInReach ? UITextKeys::UI_ERROR_CANNOT_ACCESS_STORAGE : UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR;
        GameMessages().SendGameMessage(connectionId, refusal);
        co_return refusal;
    }
    // The one before is dropped without a word: told that it has closed, the client would close this one's window.
    _openStorages[connectionId] = {storageId, storageEntity};

    ObjectId objectId = 0;
    const Storage limits = GetStorage(storageId, objectId);
    // The padded list is stored before it is sent, so that the slot indices the client sees are
    // the same ones that later requests will be applied to.
    PlainList<CharacterItem> items(GetStorageItems(storageId));
    FillEmptySlots(items, limits.IsLimitSlot(), limits.slotLimit);
    SetStorageItems(storageId, items.Items());
    GameMessages().NotifyStorageOpened(connectionId, storageId.storageType, storageId.storageOwnerId, objectId,
                                       limits.weightLimit, limits.slotLimit);
    GameMessages().NotifyStorageItems(connectionId, storageId.storageType, storageId.storageOwnerId, items.Items());
    co_return UITextKeys::NONE;
}

// Does all its work before it returns, so a caller such as `Update` can drop the returned task.
// With nothing open it does nothing and sends nothing.
Engine::Task<> LanRpgServerStorageHandlers::CloseStorage(Engine::ConnectionId connectionId) {
    // `extract` takes the entry out but keeps it readable, so the id can still be sent after the
    // connection has stopped counting as open.
    if (const auto closed = _openStorages.extract(connectionId)) {
        const StorageId& storageId = closed.mapped().storageId;
        GameMessages().NotifyStorageClosed(connectionId, storageId.storageType, storageId.storageOwnerId);
    }
    return {};
}

void LanRpgServerStorageHandlers::Update() {
    const double now = Engine::Time::PreciseUnscaledTime();
    // With the last check at 10.0, a call at 10.6 returns here and one at 11.0 goes on. The clock
    // is unscaled, so a slowed or paused game does not delay the check.
    if (now - _lastUpdateTime < kReachCheckSeconds) {
        return;
    }
    _lastUpdateTime = now;
    // The loop runs over a copy, because `CloseStorage` removes entries from `_openStorages` and
    // would invalidate the iterator of a loop over the original.
    for (const auto& [connectionId, open] : std::map(_openStorages)) {
        IPlayerCharacterData* character = GameInstance::ServerUserHandlers->TryGetPlayerCharacter(connectionId);
        // A connection that no longer has a character loses its entry here as well.
        if (!character || !IsInReach(*character, open.entity)) {
            CloseStorage(connectionId);
        }
    }
}

Engine::Task<> LanRpgServerStorageHandlers::SaveStorage(Engine::ConnectionId connectionId,
                                                        std::vector<CharacterItem> items) {
    // Storages are saved with the world.
    return {};
}

std::optional<StorageId> LanRpgServerStorageHandlers::TryGetOpenedStorageId(Engine::ConnectionId connectionId) const {
    const auto found = _openStorages.find(connectionId);
    return found == _openStorages.end() ? std::nullopt : std::optional(found->second.storageId);
}

// Applies the entries in order to one working list, so a later entry can use up what an earlier
// one produced. Products that do not fit are returned rather than stored, and it is up to the
// caller to place them.
Engine::Task<std::vector<CharacterItem>>
LanRpgServerStorageHandlers::ConvertStorageItems(StorageId storageId,
                                                 std::vector<StorageConvertItemsEntry> convertItems) {
    ObjectId objectId = 0;
    const Storage storage = GetStorage(storageId, objectId);
    PlainList<CharacterItem> items(GetStorageItems(storageId));
    std::vector<CharacterItem> leftOver;
    for (const StorageConvertItemsEntry& entry : convertItems) {
        // The order of these tests matters: the ingredients are taken first, so an entry whose
        // product is unknown or has no amount still uses them up and yields nothing. An entry
        // whose ingredients cannot be taken is skipped.
        if (!DecreaseItems(items, entry.dataId, entry.amount, storage.IsLimitSlot()) ||
            !GameInstance::Items.contains(entry.convertedDataId) || entry.convertedAmount <= 0) {
            continue;
        }
        CharacterItem product = CharacterItem::Create(entry.convertedDataId, 1, entry.convertedAmount);
        // Built anew for each entry, after its ingredients are gone, so that the weight they free
        // counts towards the room for the product.
        const InventoryLimits limits{storage.IsLimitWeight(), static_cast<float>(storage.weightLimit),
                                     GetTotalItemWeight(items), storage.IsLimitSlot(), storage.slotLimit};
        if (IncreasingItemsWillOverwhelming(items, product.dataId, product.amount, limits)) {
            leftOver.push_back(std::move(product));
        } else {
            IncreaseItems(items, std::move(product));
        }
    }
    FillEmptySlots(items, storage.IsLimitSlot(), storage.slotLimit);
    SetStorageItems(storageId, items.Items());
    NotifyStorageItemsUpdated(storageId.storageType, storageId.storageOwnerId);
    co_return leftOver;
}

// Returns a copy. Editing it changes nothing until it is passed to `SetStorageItems`.
std::vector<CharacterItem> LanRpgServerStorageHandlers::GetStorageItems(const StorageId& storageId) {
    return _storageItems.ValueOr(storageId);
}

// Replaces the whole list and tells nobody; call `NotifyStorageItemsUpdated` afterwards if clients
// should see the change.
void LanRpgServerStorageHandlers::SetStorageItems(const StorageId& storageId, std::vector<CharacterItem> items) {
    _storageItems[storageId] = std::move(items);
}

// Compares storage ids and not entities, so it answers for the contents: whoever has the same id
// open through another entity counts too. Null is never open.
bool LanRpgServerStorageHandlers::IsStorageEntityOpen(const StorageEntity* storageEntity) const {
    return storageEntity && std::ranges::any_of(_openStorages, [&](const auto& open) {
               return open.second.storageId == storageEntity->GetStorageId();
           });
}

std::vector<CharacterItem> LanRpgServerStorageHandlers::GetStorageEntityItems(const StorageEntity* storageEntity) {
    return storageEntity ? GetStorageItems(storageEntity->GetStorageId()) : std::vector<CharacterItem>();
}

Storage LanRpgServerStorageHandlers::GetStorage(const StorageId& storageId, std::uint32_t& objectId) const {
    return ServerStorageHandlersExtensions::GetStorage(storageId, objectId);
}

bool LanRpgServerStorageHandlers::CanAccessStorage(const IPlayerCharacterData& character,
                                                   const StorageId& storageId) const {
    return ServerStorageHandlersExtensions::CanAccessStorage(character, storageId);
}

// Forgets the contents and who has them open without sending any closing message. Whatever should
// be kept must have been saved before.
void LanRpgServerStorageHandlers::ClearStorage() {
    _storageItems.clear();
    _openStorages.clear();
}

// Sends the full stored list, not a difference, to each connection that has this storage open,
// including the one that caused the change.
void LanRpgServerStorageHandlers::NotifyStorageItemsUpdated(StorageType storageType,
                                                            const std::string& storageOwnerId) {
    const StorageId storageId{storageType, storageOwnerId};
    for (const auto& [connectionId, open] : _openStorages) {
        if (open.storageId == storageId) {
            GameMessages().NotifyStorageItems(connectionId, storageType, storageOwnerId, _storageItems[storageId]);
        }
    }
}

} // namespace Fenwyr
