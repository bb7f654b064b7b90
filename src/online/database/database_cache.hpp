/*
 * Declares an in-memory cache for database records as one table of operations that is expanded
 * three times: into an abstract interface, into an implementation that stores, and into one that
 * stores nothing. Callers await the returned tasks through the interface, so they need not know
 * which implementation they hold. A lookup answers with a result that tells a miss from a stored
 * zero or empty value. The storing class keeps a separate container for each kind of record, all
 * beside a single mutex. Since the interface and both classes come from the same table, their
 * signatures cannot drift apart.
 */
#pragma once

#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"
#include "records/buildings/building_save_data.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/player_character_data.hpp"
#include "records/social/guild_data.hpp"
#include "records/social/social_character_data.hpp"
#include "records/social/social_group_data.hpp"
#include "records/storage/storage_id.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Fenwyr {

/// What a lookup of the database cache found, if anything.
template <typename T>
struct DatabaseCacheResult {
    // Tells a hit from a miss, which `Value` alone cannot do: a cached gold of 0 gives true and 0,
    // a miss gives false and 0. For shared records a hit does not by itself prove that the pointer
    // is set, because wrapping a null pointer also makes this true.
    bool HasValue = false;
    // Value-initialised, so after a miss it reads as 0, an empty string or a null pointer instead
    // of garbage. `T` must therefore be default constructible.
    T Value{};

    // The miss. It has to be spelled out because the constructor below suppresses the implicit
    // default one.
    DatabaseCacheResult() = default;
    // Not explicit, so a plain value converts to a hit: 250 becomes `HasValue` true and `Value`
    // 250. Converting `T{}` also makes a hit, so a miss must be built with the default
    // constructor.
    DatabaseCacheResult(T value) : HasValue(true), Value(std::move(value)) {}
};

using CachedCharacter = std::shared_ptr<PlayerCharacterData>;
using CachedBuilding = std::shared_ptr<BuildingSaveData>;
using CachedParty = std::shared_ptr<PartyData>;
using CachedGuild = std::shared_ptr<GuildData>;
using CachedItems = std::shared_ptr<std::vector<CharacterItem>>;
using CachedBuffs = std::shared_ptr<std::vector<CharacterBuff>>;

// The operations of the database cache, in interface order: ROW(result, Name, parameters...).
#define FENWYR_DATABASE_CACHE_OPERATIONS(ROW)                                                                          \
    ROW(bool, AddUsername, const std::string& username)                                                                \
    ROW(bool, ContainsUsername, const std::string& username)                                                           \
    ROW(bool, RemoveUsername, const std::string& username)                                                             \
    ROW(bool, AddEmail, const std::string& email)                                                                      \
    ROW(bool, ContainsEmail, const std::string& email)                                                                 \
    ROW(bool, RemoveEmail, const std::string& email)                                                                   \
    ROW(bool, AddCharacterName, const std::string& characterName)                                                      \
    ROW(bool, ContainsCharacterName, const std::string& characterName)                                                 \
    ROW(bool, RemoveCharacterName, const std::string& characterName)                                                   \
    ROW(bool, AddGuildName, const std::string& guildName)                                                              \
    ROW(bool, ContainsGuildName, const std::string& guildName)                                                         \
    ROW(bool, RemoveGuildName, const std::string& guildName)                                                           \
    ROW(bool, SetUserAccessToken, const std::string& userId, const std::string& accessToken)                           \
    ROW(DatabaseCacheResult<std::string>, GetUserAccessToken, const std::string& userId)                               \
    ROW(bool, RemoveUserAccessToken, const std::string& userId)                                                        \
    ROW(bool, SetUserGold, const std::string& userId, int gold)                                                        \
    ROW(DatabaseCacheResult<int>, GetUserGold, const std::string& userId)                                              \
    ROW(bool, RemoveUserGold, const std::string& userId)                                                               \
    ROW(bool, SetUserCash, const std::string& userId, int cash)                                                        \
    ROW(DatabaseCacheResult<int>, GetUserCash, const std::string& userId)                                              \
    ROW(bool, RemoveUserCash, const std::string& userId)                                                               \
    ROW(bool, SetPlayerCharacter, CachedCharacter playerCharacter)                                                     \
    ROW(DatabaseCacheResult<CachedCharacter>, GetPlayerCharacter, const std::string& characterId)                      \
    ROW(bool, RemovePlayerCharacter, const std::string& characterId)                                                   \
    ROW(bool, SetPlayerCharacterPartyId, const std::string& characterId, int partyId)                                  \
    ROW(bool, SetPlayerCharacterGuildId, const std::string& characterId, int guildId)                                  \
    ROW(bool, SetPlayerCharacterGuildIdAndRole, const std::string& characterId, int guildId, std::uint8_t guildRole)   \
    ROW(bool, SetSocialCharacter, const SocialCharacterData& playerCharacter)                                          \
    ROW(DatabaseCacheResult<SocialCharacterData>, GetSocialCharacter, const std::string& characterId)                  \
    ROW(bool, RemoveSocialCharacter, const std::string& characterId)                                                   \
    ROW(bool, SetSocialCharacterPartyId, const std::string& characterId, int partyId)                                  \
    ROW(bool, SetSocialCharacterGuildId, const std::string& characterId, int guildId)                                  \
    ROW(bool, SetSocialCharacterGuildIdAndRole, const std::string& characterId, int guildId, std::uint8_t guildRole)   \
    ROW(bool, SetBuilding, const std::string& channel, const std::string& mapName, CachedBuilding building)            \
    ROW(DatabaseCacheResult<CachedBuilding>, GetBuilding, const std::string& channel, const std::string& mapName,      \
        const std::string& buildingId)                                                                                 \
    ROW(bool, RemoveBuilding, const std::string& channel, const std::string& mapName, const std::string& buildingId)   \
    ROW(bool, SetBuildings, const std::string& channel, const std::string& mapName,                                    \
        const std::vector<CachedBuilding>& buildings)                                                                  \
    ROW(DatabaseCacheResult<std::vector<CachedBuilding>>, GetBuildings, const std::string& channel,                    \
        const std::string& mapName)                                                                                    \
    ROW(bool, RemoveBuildings, const std::string& channel, const std::string& mapName)                                 \
    ROW(bool, SetParty, CachedParty party)                                                                             \
    ROW(DatabaseCacheResult<CachedParty>, GetParty, int id)                                                            \
    ROW(bool, RemoveParty, int id)                                                                                     \
    ROW(bool, SetGuild, CachedGuild guild)                                                                             \
    ROW(DatabaseCacheResult<CachedGuild>, GetGuild, int id)                                                            \
    ROW(bool, RemoveGuild, int id)                                                                                     \
    ROW(bool, SetStorageItems, StorageType storageType, const std::string& storageOwnerId, CachedItems items)          \
    ROW(DatabaseCacheResult<CachedItems>, GetStorageItems, StorageType storageType, const std::string& storageOwnerId) \
    ROW(bool, RemoveStorageItems, StorageType storageType, const std::string& storageOwnerId)                          \
    ROW(bool, SetSummonBuffs, const std::string& characterId, CachedBuffs items)                                       \
    ROW(DatabaseCacheResult<CachedBuffs>, GetSummonBuffs, const std::string& characterId)                              \
    ROW(bool, RemoveSummonBuffs, const std::string& characterId)

// The parameters go through `...` because their commas split them into separate macro arguments;
// `__VA_ARGS__` joins them again. A result type has no such help: angle brackets do not shield a
// comma from the preprocessor, so a type like a map of two arguments would need an alias first, as
// the cached record types have.
#define FENWYR_DECLARE_CACHE_OPERATION(Result, Name, ...) virtual Engine::Task<Result> Name(__VA_ARGS__) = 0;
// `override` makes the compiler reject a class whose signature strays from the interface. The
// semicolon belongs to the expansion, since the rows follow each other without separators.
#define FENWYR_OVERRIDE_CACHE_OPERATION(Result, Name, ...) Engine::Task<Result> Name(__VA_ARGS__) override;

/// The database service's store in its own memory. Every operation has completed when it returns.
///
/// Records are shared: a cached character, building, group or list is the very object that was stored, so changing it
/// changes the cache. A social character is a value, and is copied both ways.
class IDatabaseCache {
public:
    // Lets an implementation be destroyed through an interface pointer; the implementations also
    // have `Engine::Component` as a base, so the interface is only one part of the object.
    virtual ~IDatabaseCache() = default;

    // A new row becomes a pure virtual method here and an override in both classes, so each of
    // them then needs a definition. Many parameters are references to the caller's strings; an
    // implementation that suspended and read them later could find them gone, which is why
    // completing before returning matters.
    FENWYR_DATABASE_CACHE_OPERATIONS(FENWYR_DECLARE_CACHE_OPERATION)
};

/// Keeps everything until it is removed. Name sets ignore letter case, also beyond ASCII.
class LocalDatabaseCache final : public Engine::Component, public IDatabaseCache {
public:
    FENWYR_DATABASE_CACHE_OPERATIONS(FENWYR_OVERRIDE_CACHE_OPERATION)

private:
    /// Keeps the form stored first under its folded key.
    using NameSet = std::map<std::string, std::string>;
    using Location = std::map<std::string, CachedBuilding>;

    // Static, so one routine serves all four name sets, but it cannot reach `_mutex`: the caller
    // must already hold the lock. Adding "Anna" and then "ANNA" leaves one entry that still reads
    // "Anna".
    static bool AddName(NameSet& names, const std::string& name);
    // Must fold the name exactly as adding does, or a stored name would be missed; "ANNA" finds an
    // entry added as "Anna".
    static bool ContainsName(const NameSet& names, const std::string& name);
    // Any spelling with the same folded key removes the entry, whichever form was stored.
    static bool RemoveName(NameSet& names, const std::string& name);

    /// Changes a cached character and stores it again; false when none is cached under `characterId`.
    template <typename Change>
    Engine::Task<bool> ChangePlayerCharacter(const std::string& characterId, Change change);
    /// Changes a copy of a social character and stores the copy; false when none is cached under `characterId`.
    template <typename Change>
    Engine::Task<bool> ChangeSocialCharacter(const std::string& characterId, Change change);

    // Recursive, so a thread that holds it can enter another locking operation, as a read, change
    // and store sequence may do, without deadlocking on itself. It belongs to the thread that
    // locked it, so it must not be held across a suspension that could resume elsewhere. Locking
    // it protects the containers, not the shared records that lookups hand out, which callers can
    // still change after the lock is released.
    mutable std::recursive_mutex _mutex;
    // The four sets are separate, so the same text can be a username and a guild name at once. A
    // name that is absent here is merely not cached; that does not show it to be unused in the
    // database.
    NameSet _cachedUsernames;
    NameSet _cachedEmails;
    NameSet _cachedCharacterNames;
    NameSet _cachedGuildNames;
    // Keys compare exactly here and in the maps below, unlike the folded names above.
    std::unordered_map<std::string, std::string> _cachedUserAccessTokens;
    // Look up with `find` rather than `operator[]`, which would insert 0 for an unknown user and
    // turn later misses into hits.
    std::unordered_map<std::string, int> _cachedUserGolds;
    std::unordered_map<std::string, int> _cachedUserCashes;
    // The setter receives only the record, so the key has to come from the record itself; changing
    // the identifier of a cached record in place would leave it under its old key.
    std::unordered_map<std::string, CachedCharacter> _cachedPlayerCharacters;
    // Held apart from the player character of the same id, which is why party and guild changes
    // have setters for both kinds.
    std::unordered_map<std::string, SocialCharacterData> _cachedSocialCharacters;
    // Two levels, so that all buildings of a place can be fetched or dropped together. The
    // operations name a place by channel and map, but the outer key is one string, so it has to
    // tell both apart.
    std::unordered_map<std::string, Location> _cachedBuilding;
    std::unordered_map<int, CachedParty> _cachedParties;
    std::unordered_map<int, CachedGuild> _cachedGuilds;
    // The key joins storage type and owner, so one owner id can have a list for each type. An
    // empty list that is present is a hit, unlike a missing entry. `StorageId` needs a hash and
    // equality.
    std::unordered_map<StorageId, CachedItems> _cachedStorageItems;
    // Stored and replaced as whole lists; the interface has no operation for a single buff.
    std::unordered_map<std::string, CachedBuffs> _cachedSummonBuffs;
};

/// Keeps nothing: every change succeeds, and every lookup misses.
class DisabledDatabaseCache final : public Engine::Component, public IDatabaseCache {
public:
    // Lets callers run the same code with caching turned off. A successful set therefore does not
    // promise that the value can be read back, and callers must be able to continue after a miss.
    FENWYR_DATABASE_CACHE_OPERATIONS(FENWYR_OVERRIDE_CACHE_OPERATION)
};

#undef FENWYR_DECLARE_CACHE_OPERATION
#undef FENWYR_OVERRIDE_CACHE_OPERATION

} // namespace Fenwyr
