/*
 * Exercises the in-memory cache in front of the database, and the disabled variant that can take
 * its place. Calls return tasks, which Now expects to be finished at once, so the tests run
 * without waiting. Reads tell an absent entry from a stored default through HasValue, and the
 * results of additions, changes and removals tell whether there was something to act on. Stored
 * characters are shared by pointer while social characters are copied, which decides whether a
 * later change shows in a value read before.
 */
#include "engine/scene/node.hpp"
#include "online/database/database_cache.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

// Takes the value out by copy, so it outlives the temporary task it came from. An unfinished task
// is recorded as a failure, but does not stop here.
template <typename T>
T Now(const Engine::Task<T>& task) {
    EXPECT_TRUE(task.IsDone());
    return task.Value();
}

class DatabaseCache : public testing::Test {
protected:
    void SetUp() override {
        StartProvingGround();
        // The component belongs to its node; the fixture only keeps a pointer to it.
        cache = &Engine::Node::Create("Cache").AddComponent<LocalDatabaseCache>();
    }

    // Only the id is set, as that is what the building tests look up and merge by.
    static CachedBuilding Building(const std::string& id) {
        auto building = std::make_shared<BuildingSaveData>();
        building->SetId(id);
        return building;
    }

    LocalDatabaseCache* cache = nullptr;
};

// The add results show that a name counts as taken in whatever case it is written.
TEST_F(DatabaseCache, NamesIgnoreLetterCaseAlsoBeyondAscii) {
    EXPECT_TRUE(Now(cache->AddUsername("Alice")));
    EXPECT_TRUE(Now(cache->ContainsUsername("alice")));
    EXPECT_FALSE(Now(cache->AddUsername("ALICE")));
    EXPECT_TRUE(Now(cache->RemoveUsername("aLiCe")));
    EXPECT_FALSE(Now(cache->ContainsUsername("Alice")));
    EXPECT_TRUE(Now(cache->AddGuildName("Çınar")));
    EXPECT_TRUE(Now(cache->ContainsGuildName("ÇINAR")));
}

TEST_F(DatabaseCache, ValuesAreFoundOnlyOnceSet) {
    EXPECT_FALSE(Now(cache->GetUserGold("u")).HasValue);
    // Stores 0 on purpose: a cache that took 0 for absent would send the caller back to the
    // database each time.
    EXPECT_TRUE(Now(cache->SetUserGold("u", 0)));
    const DatabaseCacheResult<int> gold = Now(cache->GetUserGold("u"));
    EXPECT_TRUE(gold.HasValue);
    EXPECT_EQ(gold.Value, 0);
    EXPECT_FALSE(Now(cache->RemoveUserCash("u")));
}

TEST_F(DatabaseCache, CharactersAreSharedAndSocialCharactersCopied) {
    // Changing a character that is not cached reports false and creates no entry.
    EXPECT_FALSE(Now(cache->SetPlayerCharacterGuildId("missing", 3)));
    auto character = std::make_shared<PlayerCharacterData>();
    character->SetId("c");
    Now(cache->SetPlayerCharacter(character));
    // Points to the cached object itself, so the guild id set afterwards appears here without
    // another read.
    const CachedCharacter earlier = Now(cache->GetPlayerCharacter("c")).Value;
    EXPECT_TRUE(Now(cache->SetPlayerCharacterGuildId("c", 3)));
    EXPECT_EQ(earlier->GuildId(), 3);

    Now(cache->SetSocialCharacter(SocialCharacterData{.id = "s"}));
    // A copy, by contrast: it keeps party 0 while the cached entry moves on to 9.
    const SocialCharacterData copy = Now(cache->GetSocialCharacter("s")).Value;
    EXPECT_TRUE(Now(cache->SetSocialCharacterPartyId("s", 9)));
    EXPECT_EQ(copy.partyId, 0);
    EXPECT_EQ(Now(cache->GetSocialCharacter("s")).Value.partyId, 9);
}

TEST_F(DatabaseCache, MembershipChangesReachOnlyCachedCharactersAndRemovalForgetsThem) {
    auto character = std::make_shared<PlayerCharacterData>();
    character->SetId("c");
    Now(cache->SetPlayerCharacter(character));
    EXPECT_TRUE(Now(cache->SetPlayerCharacterPartyId("c", 4)));
    EXPECT_TRUE(Now(cache->SetPlayerCharacterGuildIdAndRole("c", 5, 2)));
    EXPECT_EQ(character->PartyId(), 4);
    EXPECT_EQ(character->GuildId(), 5);
    EXPECT_EQ(character->GuildRole(), 2);
    EXPECT_TRUE(Now(cache->RemovePlayerCharacter("c")));
    EXPECT_FALSE(Now(cache->GetPlayerCharacter("c")).HasValue);
    // After removal, changes report false again, so a late membership update cannot bring a
    // half-filled character back.
    EXPECT_FALSE(Now(cache->SetPlayerCharacterPartyId("c", 6)));
    EXPECT_FALSE(Now(cache->RemovePlayerCharacter("c")));

    Now(cache->SetSocialCharacter(SocialCharacterData{.id = "s", .partyId = 1}));
    EXPECT_TRUE(Now(cache->SetSocialCharacterGuildId("s", 7)));
    // Overwrites guild 7 with 8 and adds the role; the party id of 1 set at the start must survive
    // both guild changes.
    EXPECT_TRUE(Now(cache->SetSocialCharacterGuildIdAndRole("s", 8, 3)));
    const SocialCharacterData social = Now(cache->GetSocialCharacter("s")).Value;
    EXPECT_EQ(social.partyId, 1);
    EXPECT_EQ(social.guildId, 8);
    EXPECT_EQ(social.guildRole, 3);
    EXPECT_TRUE(Now(cache->RemoveSocialCharacter("s")));
    EXPECT_FALSE(Now(cache->SetSocialCharacterGuildId("s", 9)));
    EXPECT_FALSE(Now(cache->GetSocialCharacter("s")).HasValue);
}

TEST_F(DatabaseCache, PartiesGuildsStoragesAndSummonBuffsAreKeptByIdUntilRemoved) {
    // The party and the guild share the id 3 deliberately, to show that they are kept apart.
    auto party = std::make_shared<PartyData>();
    party->id = 3;
    auto guild = std::make_shared<GuildData>();
    guild->id = 3;
    auto buffs = std::make_shared<std::vector<CharacterBuff>>(2);
    Now(cache->SetParty(party));
    Now(cache->SetGuild(guild));
    Now(cache->SetSummonBuffs("c", buffs));
    Now(cache->SetStorageItems(StorageType::Guild, "3", std::make_shared<std::vector<CharacterItem>>()));
    EXPECT_EQ(Now(cache->GetParty(3)).Value, party);
    EXPECT_EQ(Now(cache->GetGuild(3)).Value, guild);
    EXPECT_EQ(Now(cache->GetSummonBuffs("c")).Value->size(), 2U);
    // A party and a guild of one id are apart: removing one keeps the other.
    EXPECT_TRUE(Now(cache->RemoveParty(3)));
    EXPECT_FALSE(Now(cache->GetParty(3)).HasValue);
    EXPECT_TRUE(Now(cache->GetGuild(3)).HasValue);
    EXPECT_TRUE(Now(cache->RemoveGuild(3)));
    EXPECT_TRUE(Now(cache->RemoveSummonBuffs("c")));
    EXPECT_TRUE(Now(cache->RemoveStorageItems(StorageType::Guild, "3")));
    EXPECT_FALSE(Now(cache->GetGuild(3)).HasValue);
    EXPECT_FALSE(Now(cache->GetSummonBuffs("c")).HasValue);
    EXPECT_FALSE(Now(cache->GetStorageItems(StorageType::Guild, "3")).HasValue);
    // The list is built once, before the loop, so each second removal runs a single time. With the
    // entries gone, each must report false.
    for (const bool removed :
         {Now(cache->RemoveParty(3)), Now(cache->RemoveGuild(3)), Now(cache->RemoveSummonBuffs("c")),
          Now(cache->RemoveStorageItems(StorageType::Guild, "3"))}) {
        EXPECT_FALSE(removed);
    }
}

TEST_F(DatabaseCache, BuildingsLiveByChannelAndMap) {
    // The location key joins without escaping, so these two name one place.
    Now(cache->SetBuilding("1", "A_B", Building("x")));
    EXPECT_TRUE(Now(cache->GetBuilding("1_A", "B", "x")).HasValue);

    EXPECT_FALSE(Now(cache->GetBuildings("2", "m")).HasValue);
    // An empty list still marks the place as loaded, so HasValue turns true although there are no
    // buildings.
    Now(cache->SetBuildings("2", "m", {}));
    const auto none = Now(cache->GetBuildings("2", "m"));
    EXPECT_TRUE(none.HasValue);
    EXPECT_TRUE(none.Value.empty());

    Now(cache->SetBuildings("3", "m", {Building("a"), Building("b")}));
    // Adds to the place instead of replacing it, by id: a and b joined with b and c make three
    // buildings.
    Now(cache->SetBuildings("3", "m", {Building("b"), Building("c")}));
    EXPECT_EQ(Now(cache->GetBuildings("3", "m")).Value.size(), 3U);
    // Nothing was ever stored under channel 9, so there is nothing to remove and the result is
    // false.
    EXPECT_FALSE(Now(cache->RemoveBuilding("9", "m", "a")));
    EXPECT_TRUE(Now(cache->RemoveBuildings("3", "m")));
}

// The owner id alone is not the key: player 7 and guild 7 have separate storages.
TEST_F(DatabaseCache, StoragesAreKeptByTypeAndOwner) {
    Now(cache->SetStorageItems(StorageType::Player, "7", std::make_shared<std::vector<CharacterItem>>()));
    EXPECT_TRUE(Now(cache->GetStorageItems(StorageType::Player, "7")).HasValue);
    EXPECT_FALSE(Now(cache->GetStorageItems(StorageType::Guild, "7")).HasValue);
}

// Writes report success so that callers carry on as usual, yet nothing is found later. Adding the
// same name twice therefore succeeds, and so does changing a character never stored, which
// LocalDatabaseCache answers with false.
TEST_F(DatabaseCache, ADisabledCacheKeepsNothingAndRefusesNothing) {
    auto& disabled = Engine::Node::Create("Disabled").AddComponent<DisabledDatabaseCache>();
    EXPECT_TRUE(Now(disabled.AddGuildName("g")));
    EXPECT_TRUE(Now(disabled.AddGuildName("g")));
    EXPECT_FALSE(Now(disabled.ContainsGuildName("g")));
    EXPECT_TRUE(Now(disabled.SetPlayerCharacterPartyId("c", 1)));
    EXPECT_FALSE(Now(disabled.GetGuild(1)).HasValue);
}

} // namespace
} // namespace Fenwyr::Testing
