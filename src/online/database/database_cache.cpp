/*
 * Implements a cache held in memory and a disabled one that stores nothing. The local cache keeps
 * a separate map for each sort of data, and its direct reads and writes hold one mutex that all
 * the maps share. Reads return a result that says whether a value was found, and removals return
 * whether there was anything to remove. Updates of a party or guild id change only entries that
 * are already cached, so they never create one. Player and social characters are cached apart, and
 * a change to one does not reach the other.
 */
#include "online/database/database_cache.hpp"

#include "engine/base/text/text.hpp"

namespace Fenwyr {
namespace {

// Makes names compare without regard to case: "Bob" and "BOB" both become "BOB" and then "bob".
// Adding, finding and removing must all use this same folding, or a stored name could not be found
// again.
std::string FoldedName(const std::string& name) {
    return Engine::Text::ToLower(Engine::Text::ToUpper(name));
}

// Joins both parts into the outer key of the building cache, so channel "default" and map "Forest"
// give "default_Forest". Every building operation has to build its key here to reach the same
// entry.
std::string LocationKey(const std::string& channel, const std::string& mapName) {
    return channel + "_" + mapName;
}

// Turns the number of erased entries into a yes or no. A missing key gives false and is no error,
// so removing the same thing twice gives true and then false.
template <typename Map, typename Key>
bool Erase(Map& map, const Key& key) {
    return map.erase(key) > 0;
}

/// What reading a value that is set as `Passed` yields.
template <typename Passed>
using CachedValueTask = Engine::Task<DatabaseCacheResult<std::decay_t<Passed>>>;

// Yields a copy of the mapped value, or an empty result for a missing key. It uses find and not
// operator[], which would insert a default value on a miss and make the next read look like a hit.
// It does not lock, so the caller must hold the mutex.
template <typename Map, typename Key>
auto Lookup(const Map& map, const Key& key) -> DatabaseCacheResult<typename Map::mapped_type> {
    const auto found = map.find(key);
    if (found == map.end()) {
        return {};
    }
    return DatabaseCacheResult<typename Map::mapped_type>(found->second);
}

// Picks the disabled cache's answer from the result type and the operation's name. A bool
// operation reports success, except that one whose name starts with "Contains" reports false:
// "AddEmail" gives true and "ContainsEmail" gives false. Other results are default-made, so a read
// is a miss. Renaming a "Contains" operation would turn its answer to true.
template <typename Result>
Result DisabledAnswer(std::string_view operation) {
    if constexpr (std::is_same_v<Result, bool>) {
        return !operation.starts_with("Contains");
    } else {
        return Result{};
    }
}

} // namespace

// Maps the folded name to the name as given. An existing entry is not overwritten: after "Bob",
// adding "BOB" returns false and the spelling "Bob" stays. Like the two helpers below, it does not
// lock and relies on its caller to do so.
bool LocalDatabaseCache::AddName(NameSet& names, const std::string& name) {
    return names.emplace(FoldedName(name), name).second;
}

bool LocalDatabaseCache::ContainsName(const NameSet& names, const std::string& name) {
    return names.contains(FoldedName(name));
}

bool LocalDatabaseCache::RemoveName(NameSet& names, const std::string& name) {
    return Erase(names, FoldedName(name));
}

// Writes the add, contains and remove operations for one set of names. The lock is taken here,
// around the helpers. The tasks hold the name by reference, so the caller must keep the string
// alive until the task has finished.
#define FENWYR_NAME_SET(Kind, field)                                                                                   \
    Engine::Task<bool> LocalDatabaseCache::Add##Kind(const std::string& name) {                                        \
        const std::scoped_lock lock(_mutex);                                                                           \
        co_return AddName(field, name);                                                                                \
    }                                                                                                                  \
    Engine::Task<bool> LocalDatabaseCache::Contains##Kind(const std::string& name) {                                   \
        const std::scoped_lock lock(_mutex);                                                                           \
        co_return ContainsName(field, name);                                                                           \
    }                                                                                                                  \
    Engine::Task<bool> LocalDatabaseCache::Remove##Kind(const std::string& name) {                                     \
        const std::scoped_lock lock(_mutex);                                                                           \
        co_return RemoveName(field, name);                                                                             \
    }

// Each kind has its own map, so "Bob" can be a username and a guild name at once; only names of
// the same kind clash.
FENWYR_NAME_SET(Username, _cachedUsernames)
FENWYR_NAME_SET(Email, _cachedEmails)
FENWYR_NAME_SET(CharacterName, _cachedCharacterNames)
FENWYR_NAME_SET(GuildName, _cachedGuildNames)
#undef FENWYR_NAME_SET

#define FENWYR_USER_VALUE(Kind, Type, field)                                                                           \
    Engine::Task<bool> LocalDatabaseCache::SetUser##Kind(const std::string& userId, Type value) {                      \
        const std::scoped_lock lock(_mutex);                                                                           \
        (field)[userId] = value;                                                                                       \
        co_return true;                                                                                                \
    }                                                                                                                  \
    CachedValueTask<Type> LocalDatabaseCache::GetUser##Kind(const std::string& userId) {                               \
        const std::scoped_lock lock(_mutex);                                                                           \
        co_return Lookup(field, userId);                                                                               \
    }                                                                                                                  \
    Engine::Task<bool> LocalDatabaseCache::RemoveUser##Kind(const std::string& userId) {                               \
        const std::scoped_lock lock(_mutex);                                                                           \
        co_return Erase(field, userId);                                                                                \
    }

FENWYR_USER_VALUE(AccessToken, const std::string&, _cachedUserAccessTokens)
FENWYR_USER_VALUE(Gold, int, _cachedUserGolds)
FENWYR_USER_VALUE(Cash, int, _cachedUserCashes)
#undef FENWYR_USER_VALUE

Engine::Task<bool> LocalDatabaseCache::SetPlayerCharacter(CachedCharacter playerCharacter) {
    const std::scoped_lock lock(_mutex);
    // The pointer must not be null, as the character itself supplies the key. The id is copied out
    // here because the pointer is given away on the next line and must not be read after that.
    const std::string id = playerCharacter->Id();
    // Replaces a character already cached under this id, so the method answers true for a new
    // entry and for a replaced one.
    _cachedPlayerCharacters[id] = std::move(playerCharacter);
    co_return true;
}

Engine::Task<DatabaseCacheResult<CachedCharacter>>
LocalDatabaseCache::GetPlayerCharacter(const std::string& characterId) {
    const std::scoped_lock lock(_mutex);
    co_return Lookup(_cachedPlayerCharacters, characterId);
}

// Forgets the player character alone. A social character or summon buffs cached under the same id
// stay until their own remove operations are called.
Engine::Task<bool> LocalDatabaseCache::RemovePlayerCharacter(const std::string& characterId) {
    const std::scoped_lock lock(_mutex);
    co_return Erase(_cachedPlayerCharacters, characterId);
}

// Finds the character and applies the given change to the stored object through its pointer,
// without copying the character first. An id that is not cached gives false and the change is
// never called.
template <typename Change>
Engine::Task<bool> LocalDatabaseCache::ChangePlayerCharacter(const std::string& characterId, Change change) {
    const std::scoped_lock lock(_mutex);
    const auto found = _cachedPlayerCharacters.find(characterId);
    if (found == _cachedPlayerCharacters.end()) {
        co_return false;
    }
    change(*found->second);
    co_return co_await SetPlayerCharacter(found->second);
}

// False means that the character was not cached, not that the party id was refused; the same holds
// for the guild setters below.
Engine::Task<bool> LocalDatabaseCache::SetPlayerCharacterPartyId(const std::string& characterId, int partyId) {
    co_return co_await ChangePlayerCharacter(
        characterId, [partyId](PlayerCharacterData& character) { character.SetPartyId(partyId); });
}

Engine::Task<bool> LocalDatabaseCache::SetPlayerCharacterGuildId(const std::string& characterId, int guildId) {
    co_return co_await ChangePlayerCharacter(
        characterId, [guildId](PlayerCharacterData& character) { character.SetGuildId(guildId); });
}

Engine::Task<bool> LocalDatabaseCache::SetPlayerCharacterGuildIdAndRole(const std::string& characterId, int guildId,
                                                                        std::uint8_t guildRole) {
    // Both values are set within one change, so the id and the role are updated by a single pass
    // through ChangePlayerCharacter.
    co_return co_await ChangePlayerCharacter(characterId, [guildId, guildRole](PlayerCharacterData& character) {
        character.SetGuildId(guildId);
        character.SetGuildRole(guildRole);
    });
}

Engine::Task<bool> LocalDatabaseCache::SetSocialCharacter(const SocialCharacterData& playerCharacter) {
    const std::scoped_lock lock(_mutex);
    // Stores a copy of the record, so later edits to the caller's object do not reach the cache
    // until it is set again.
    _cachedSocialCharacters[playerCharacter.id] = playerCharacter;
    co_return true;
}

Engine::Task<DatabaseCacheResult<SocialCharacterData>>
LocalDatabaseCache::GetSocialCharacter(const std::string& characterId) {
    const std::scoped_lock lock(_mutex);
    co_return Lookup(_cachedSocialCharacters, characterId);
}

Engine::Task<bool> LocalDatabaseCache::RemoveSocialCharacter(const std::string& characterId) {
    const std::scoped_lock lock(_mutex);
    co_return Erase(_cachedSocialCharacters, characterId);
}

// Unlike ChangePlayerCharacter, this works on a copy: it reads the record, changes the copy and
// stores that under the copy's id. The cached record keeps its old values until the last step. A
// change must leave the id alone, or the result would be stored as a second entry beside the old
// one.
template <typename Change>
Engine::Task<bool> LocalDatabaseCache::ChangeSocialCharacter(const std::string& characterId, Change change) {
    DatabaseCacheResult<SocialCharacterData> copy = co_await GetSocialCharacter(characterId);
    if (!copy.HasValue) {
        co_return false;
    }
    change(copy.Value);
    co_return co_await SetSocialCharacter(copy.Value);
}

Engine::Task<bool> LocalDatabaseCache::SetSocialCharacterPartyId(const std::string& characterId, int partyId) {
    co_return co_await ChangeSocialCharacter(
        characterId, [partyId](SocialCharacterData& character) { character.partyId = partyId; });
}

// Sets the guild id only and leaves guildRole as it was; use the setter below when the role
// changes too.
Engine::Task<bool> LocalDatabaseCache::SetSocialCharacterGuildId(const std::string& characterId, int guildId) {
    co_return co_await ChangeSocialCharacter(
        characterId, [guildId](SocialCharacterData& character) { character.guildId = guildId; });
}

Engine::Task<bool> LocalDatabaseCache::SetSocialCharacterGuildIdAndRole(const std::string& characterId, int guildId,
                                                                        std::uint8_t guildRole) {
    co_return co_await ChangeSocialCharacter(characterId, [guildId, guildRole](SocialCharacterData& character) {
        character.guildId = guildId;
        character.guildRole = guildRole;
    });
}

Engine::Task<bool> LocalDatabaseCache::SetBuilding(const std::string& channel, const std::string& mapName,
                                                   CachedBuilding building) {
    const std::scoped_lock lock(_mutex);
    const std::string id = building->Id();
    // The outer operator[] creates the location on first use, and the inner one adds the building
    // or replaces the one with the same id. The building must not be null, since its id was read
    // above.
    _cachedBuilding[LocationKey(channel, mapName)][id] = std::move(building);
    co_return true;
}

Engine::Task<DatabaseCacheResult<CachedBuilding>>
LocalDatabaseCache::GetBuilding(const std::string& channel, const std::string& mapName, const std::string& buildingId) {
    const std::scoped_lock lock(_mutex);
    // Looked up with find so that asking about an unknown map does not create an empty location,
    // which GetBuildings would then return as a cached, empty list.
    const auto location = _cachedBuilding.find(LocationKey(channel, mapName));
    if (location == _cachedBuilding.end()) {
        co_return DatabaseCacheResult<CachedBuilding>{};
    }
    co_return Lookup(location->second, buildingId);
}

Engine::Task<bool> LocalDatabaseCache::RemoveBuilding(const std::string& channel, const std::string& mapName,
                                                      const std::string& buildingId) {
    const std::scoped_lock lock(_mutex);
    const auto location = _cachedBuilding.find(LocationKey(channel, mapName));
    // The end check has to come first, as there is no inner map to erase from otherwise. Removing
    // the last building leaves its location in place but empty.
    co_return location != _cachedBuilding.end() && Erase(location->second, buildingId);
}

Engine::Task<bool> LocalDatabaseCache::SetBuildings(const std::string& channel, const std::string& mapName,
                                                    const std::vector<CachedBuilding>& buildings) {
    const std::scoped_lock lock(_mutex);
    // Creates the location even when the list is empty, which lets GetBuildings tell a map cached
    // without buildings from one that was never cached.
    Location& location = _cachedBuilding[LocationKey(channel, mapName)];
    // Merges into what is there: with A and B cached, setting B and C leaves A, the new B, and C.
    // To replace the whole set, call RemoveBuildings first.
    for (const CachedBuilding& building : buildings) {
        location[building->Id()] = building;
    }
    co_return true;
}

Engine::Task<DatabaseCacheResult<std::vector<CachedBuilding>>>
LocalDatabaseCache::GetBuildings(const std::string& channel, const std::string& mapName) {
    const std::scoped_lock lock(_mutex);
    const auto location = _cachedBuilding.find(LocationKey(channel, mapName));
    // A miss applies only to an unknown location. A known one with no buildings goes on to the end
    // and gives an empty list as its value.
    if (location == _cachedBuilding.end()) {
        co_return DatabaseCacheResult<std::vector<CachedBuilding>>{};
    }
    std::vector<CachedBuilding> buildings;
    for (const auto& [id, building] : location->second) {
        buildings.push_back(building);
    }
    co_return DatabaseCacheResult<std::vector<CachedBuilding>>(std::move(buildings));
}

Engine::Task<bool> LocalDatabaseCache::RemoveBuildings(const std::string& channel, const std::string& mapName) {
    const std::scoped_lock lock(_mutex);
    // Drops the location with everything in it, so the next GetBuildings is a miss and not an
    // empty list.
    co_return Erase(_cachedBuilding, LocationKey(channel, mapName));
}

Engine::Task<bool> LocalDatabaseCache::SetParty(CachedParty party) {
    const std::scoped_lock lock(_mutex);
    // The party supplies its own key, so it must not be null and its id must be set before it is
    // cached. Guilds below follow the same rule.
    const int id = party->id;
    _cachedParties[id] = std::move(party);
    co_return true;
}

Engine::Task<DatabaseCacheResult<CachedParty>> LocalDatabaseCache::GetParty(int id) {
    const std::scoped_lock lock(_mutex);
    co_return Lookup(_cachedParties, id);
}

Engine::Task<bool> LocalDatabaseCache::RemoveParty(int id) {
    const std::scoped_lock lock(_mutex);
    co_return Erase(_cachedParties, id);
}

Engine::Task<bool> LocalDatabaseCache::SetGuild(CachedGuild guild) {
    const std::scoped_lock lock(_mutex);
    const int id = guild->id;
    _cachedGuilds[id] = std::move(guild);
    co_return true;
}

Engine::Task<DatabaseCacheResult<CachedGuild>> LocalDatabaseCache::GetGuild(int id) {
    const std::scoped_lock lock(_mutex);
    co_return Lookup(_cachedGuilds, id);
}

Engine::Task<bool> LocalDatabaseCache::RemoveGuild(int id) {
    const std::scoped_lock lock(_mutex);
    co_return Erase(_cachedGuilds, id);
}

Engine::Task<bool> LocalDatabaseCache::SetStorageItems(StorageType storageType, const std::string& storageOwnerId,
                                                       CachedItems items) {
    const std::scoped_lock lock(_mutex);
    // The key joins the type and the owner, so one owner id can have separate items under two
    // storage types. The new list replaces the old one as a whole; nothing is merged.
    _cachedStorageItems[StorageId{storageType, storageOwnerId}] = std::move(items);
    co_return true;
}

Engine::Task<DatabaseCacheResult<CachedItems>> LocalDatabaseCache::GetStorageItems(StorageType storageType,
                                                                                   const std::string& storageOwnerId) {
    const std::scoped_lock lock(_mutex);
    co_return Lookup(_cachedStorageItems, StorageId{storageType, storageOwnerId});
}

Engine::Task<bool> LocalDatabaseCache::RemoveStorageItems(StorageType storageType, const std::string& storageOwnerId) {
    const std::scoped_lock lock(_mutex);
    co_return Erase(_cachedStorageItems, StorageId{storageType, storageOwnerId});
}

Engine::Task<bool> LocalDatabaseCache::SetSummonBuffs(const std::string& characterId, CachedBuffs items) {
    const std::scoped_lock lock(_mutex);
    // Replaces all the buffs cached for this character. They are kept apart from the player
    // character, which need not be cached itself.
    _cachedSummonBuffs[characterId] = std::move(items);
    co_return true;
}

Engine::Task<DatabaseCacheResult<CachedBuffs>> LocalDatabaseCache::GetSummonBuffs(const std::string& characterId) {
    const std::scoped_lock lock(_mutex);
    co_return Lookup(_cachedSummonBuffs, characterId);
}

Engine::Task<bool> LocalDatabaseCache::RemoveSummonBuffs(const std::string& characterId) {
    const std::scoped_lock lock(_mutex);
    co_return Erase(_cachedSummonBuffs, characterId);
}

// Writes one disabled operation. The variable arguments are its parameter list, and #Name turns
// its name into the text from which DisabledAnswer chooses the answer.
#define FENWYR_DISABLED_CACHE_OPERATION(Result, Name, ...)                                                             \
    Engine::Task<Result> DisabledDatabaseCache::Name(__VA_ARGS__) {                                                    \
        co_return DisabledAnswer<Result>(#Name);                                                                       \
    }
// Applies the macro to the whole list of operations, so one added to the list gets its disabled
// body here without further code.
FENWYR_DATABASE_CACHE_OPERATIONS(FENWYR_DISABLED_CACHE_OPERATION)
#undef FENWYR_DISABLED_CACHE_OPERATION

} // namespace Fenwyr
