/*
 * Checks the rules of the stored records: when buffs end, what synchronised lists send, how text
 * is read, how guilds and parties change their members, and how a character is made from a
 * template. Two tests create engine nodes, one for a synchronised list and one for the roster that
 * tells who is online; the others build their values directly. The guild tests follow roles
 * through changes of leader, because the stored leader and the stored roles have to agree.
 */
#include "engine/replication/objects/network_behaviour.hpp"
#include "game/game_instance.hpp"
#include "records/character/character_creation_data.hpp"
#include "records/character/sync_lists.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "records/extensions/text_forms.hpp"
#include "records/social/social_messages.hpp"
#include "records/storage/storage_id.hpp"
#include "support/game/online_roster.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>

namespace Fenwyr {
namespace {

using testing::ElementsAre;

TEST(CharacterBuff, ARealTimeBuffNeverEndsEarly) {
    CharacterBuff buff;
    buff.EndAfter(0, 60.0f);
    buff.EndAfter(1'700'000'000'000, Math::kInfinity);
    EXPECT_EQ(buff.buffRemainsDuration, 0.0f);
    // The end is kept as a float in seconds, and floats of this size lie 128 apart. 1,700,000,060
    // would round down to the start itself, so the end is moved up to the next float. In the
    // second case 256 is a multiple of 128 and stays exact.
    buff.EndAfter(1'700'000'000'000, 60.0f);
    EXPECT_EQ(buff.buffRemainsDuration, 1'700'000'128.0f);
    buff.EndAfter(1'700'000'000'000, 256.0f);
    EXPECT_EQ(buff.buffRemainsDuration, 1'700'000'256.0f);
}

TEST(SyncLists, ASetCarriesOnlyWhatTicks) {
    struct Summoner : Engine::NetworkBehaviour {
        SyncListCharacterSummon summons{*this};
    };
    SyncListCharacterSummon& summons = Engine::Node::Create("Summoner").AddComponent<Summoner>().summons;
    summons.Add({.id = "a", .summonRemainsDuration = 9.0f, .objectId = 1, .level = 3});

    ByteWriter writer;
    // Four bytes for the duration of 2.0f and one for the object id are sent; the new level 4 is
    // not. The reader takes id and level from the element it already has at that index, so the
    // level stays 3 and such an element must exist.
    summons.SerializeValueForSetOrDirty(0, writer, {.summonRemainsDuration = 2.0f, .objectId = 7, .level = 4});
    EXPECT_THAT(writer.Data(), ElementsAre(0, 0, 0, 0x40, 7));
    ByteReader reader(writer.Data());
    EXPECT_EQ(summons.DeserializeValueForSetOrDirty(0, reader),
              (CharacterSummon{.id = "a", .summonRemainsDuration = 2.0f, .objectId = 7, .level = 3}));
}

TEST(RecordHelpers, CopiesKeepIdsUnlessBlankOrAskedAndLevelsCountOnlyWhenAsked) {
    const std::vector<CharacterItem> items{{.id = "a", .level = 1}, {.id = " "}};
    // A copy keeps its id unless the id is blank or the second argument asks for new ones. A blank
    // id is replaced by a generated one of 32 characters.
    EXPECT_EQ(Clone(items)[0].id, "a");
    EXPECT_EQ(Clone(items)[1].id.size(), 32U);
    EXPECT_NE(Clone(items, true)[0].id, "a");
    EXPECT_EQ(IndexOf(std::vector{CharacterItem::Empty}, ""), -1);

    const CharacterItem refined{.id = "a", .level = 2};
    EXPECT_FALSE(IsDiffer(items[0], refined));
    EXPECT_TRUE(IsDiffer(items[0], refined, true));
    EXPECT_EQ(StorageItemId::Empty.GetId(), "0__-1");
}

TEST(RecordHelpers, CustomDataUsesTheFirstRecordOfAKey) {
    PlainList<CharacterDataInt32> values({{5, 1}, {5, 2}});
    // The first of the two records with key 5 changes and the second keeps its 2. A key that is
    // not there yet is added at the end.
    SetValue(values, 5, 3);
    SetValue(values, 6, 4);
    EXPECT_THAT(values.Items(),
                ElementsAre(CharacterDataInt32{5, 3}, CharacterDataInt32{5, 2}, CharacterDataInt32{6, 4}));
    EXPECT_EQ(GetValue(values, 5), 3);
    EXPECT_EQ(GetValue(values, 7, -1), -1);
}

// Of two records of one data id the later counts, in the place of the first.
TEST(RecordHelpers, RecordsAndMapsByDataIdTurnIntoEachOther) {
    const std::vector<CharacterAttribute> attributes{CharacterAttribute::Create(7, 2), CharacterAttribute::Create(3, 5),
                                                     CharacterAttribute::Create(7, 9)};
    // The map keeps the place where a key was first inserted. The second 7 replaces the amount 2
    // with 9 but stays ahead of 3; a map sorted by key would turn them round.
    const Engine::OrderedMap<int, int> amounts = ToAttributeAmountDictionary(attributes);
    const std::vector<CharacterAttribute> back = ToCharacterAttributes(amounts);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(std::pair(back[0].dataId, back[0].amount), std::pair(7, 9));
    EXPECT_EQ(std::pair(back[1].dataId, back[1].amount), std::pair(3, 5));

    const std::vector<CharacterSkill> skills{CharacterSkill::Create(4, 1), CharacterSkill::Create(4, 3)};
    const std::vector<CharacterSkill> levels = ToCharacterSkills(ToSkillLevelDictionary(skills));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(std::pair(levels[0].dataId, levels[0].level), std::pair(4, 3));
}

TEST(TextForms, ItemsAreReadLenientlyAndNumbersOfOtherListsStrictly) {
    // Entries that are empty or have no readable data id are dropped, and a missing or unreadable
    // amount or level becomes 1. A decimal comma is accepted, so 12,50 is 12.5. In the socket list
    // 0 is kept as an empty socket, while blank and unreadable parts disappear. The ids are new,
    // as the text holds none.
    const std::vector<CharacterItem> items = ReadItems("5;;x:3;6:2:x:12,50:7:3600.00:9000000000:-7:0||5|abc|");
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0], (CharacterItem{.id = items[0].id, .dataId = 5, .level = 1, .amount = 1}));
    EXPECT_EQ(items[1], (CharacterItem{items[1].id, 6, 1, 2, 0, 12.5f, 7, 3600.0f, 9'000'000'000, -7, 0, 0, {0, 5}}));
    EXPECT_NE(items[0].id, items[1].id);

    // A currency without an amount is left out, but an amount that is not a number makes the whole
    // read fail.
    EXPECT_EQ(WriteCurrencies(*ReadCurrencies("3:100;7")), "3:100;");
    EXPECT_FALSE(ReadCurrencies("3:100;7:x;"));

    CharacterQuest quest;
    ASSERT_TRUE(quest.ReadKilledMonsters("5:2;;7:1;x;5:4"));
    ASSERT_TRUE(quest.ReadCompletedTasks("0;;2"));
    EXPECT_EQ(quest.WriteKilledMonsters() + quest.WriteCompletedTasks(), "5:4;7:1;0;2;");
    EXPECT_FALSE(quest.ReadKilledMonsters("5:x"));
    EXPECT_FALSE(quest.ReadCompletedTasks("x"));
}

TEST(GuildData, OnlyTheLeaderEverHoldsTheLeadersRole) {
    GuildData guild(1, "Owls", "ann", std::vector<GuildRoleData>(4));
    guild.AddMember({.id = "bob"});
    EXPECT_EQ(guild.GetMemberRole("bob"), 3);
    // With four roles the lowest is 3. A role past the end, such as 9, becomes the lowest, and so
    // does 0, which belongs to the leader and cannot be handed out here.
    for (const auto [asked, given] : {std::pair{2, 2}, {9, 3}, {0, 3}}) {
        guild.SetMemberRole("bob", asked);
        EXPECT_EQ(guild.GetMemberRole("bob"), given);
    }

    guild.SetLeader("stranger");
    EXPECT_TRUE(guild.IsLeader("ann"));
    guild.SetLeader("bob");
    EXPECT_EQ(guild.TryGetMemberRole("bob"), 0);
    EXPECT_EQ(guild.TryGetMemberRole("ann"), 3);
    // A leader changed without the roles, as stored data may hold it, is mended once it is asked for.
    guild.SocialGroupData::SetLeader("ann");
    // GetMemberRole has to be called before TryGetMemberRole: it corrects the stored role, and the
    // second call then shows that the correction was kept.
    EXPECT_EQ(guild.GetMemberRole("bob"), 3);
    EXPECT_EQ(guild.TryGetMemberRole("bob"), 3);

    const GuildData withoutRoles(2, "Bats", "ann", {});
    EXPECT_TRUE(withoutRoles.CanKick("ann"));
    EXPECT_FALSE(withoutRoles.CanKick("bob"));
}

TEST(GuildData, ExperienceGivesLevelsAndNeverWraps) {
    const std::vector expTree{100, 200};
    GuildData guild;
    EXPECT_FALSE(guild.IncreaseGuildExp(expTree, 90));
    // The guild now has 90 + 250 = 340. Level 2 costs 100 and level 3 costs 200, which leaves 40
    // and gives one skill point for each level.
    EXPECT_TRUE(guild.IncreaseGuildExp(expTree, 250));
    EXPECT_EQ(std::tuple(guild.level, guild.exp, guild.skillPoint), std::tuple(3, 40, 2));
    // Level 3 is past the end of the table, so no level can follow. 40 + INT_MAX would overflow an
    // int, and the sum is held at 2,000,000,000.
    EXPECT_FALSE(guild.IncreaseGuildExp(expTree, INT_MAX));
    EXPECT_EQ(guild.exp, 2000000000);
}

TEST(GuildData, TheMemberListShowsTheLeaderThenWhoIsOnlineEachWithTheirRole) {
    auto& roster = Engine::Node::Create("Roster").AddComponent<Testing::OnlineRoster>();
    roster.online = {"dan"};
    // The handler pointer is shared by the whole program, so the old one is kept and put back at
    // the end.
    const Engine::Ref<IClientOnlineCharacterHandlers> before = GameInstance::ClientOnlineCharacterHandlers;
    GameInstance::ClientOnlineCharacterHandlers = &roster;

    GuildData guild(1, "Owls", "ann", std::vector<GuildRoleData>(4));
    for (const char* id : {"bob", "cid", "dan"}) {
        guild.AddMember({.id = id});
    }
    guild.SetMemberRole("dan", 1);
    guild.SetLeader("cid");
    std::vector<std::uint8_t> roles;
    const std::vector<SocialCharacterData> members = guild.GetSortedMembers(roles);
    std::vector<std::string> ids;
    for (const SocialCharacterData& member : members) {
        ids.push_back(member.id);
    }
    EXPECT_THAT(ids, ElementsAre("cid", "dan", "ann", "bob"));
    EXPECT_THAT(roles, ElementsAre(0, 1, 3, 3));
    GameInstance::ClientOnlineCharacterHandlers = before;
}

TEST(PartyData, MemberUpdatesApplyOnlyToTheirOwnGroup) {
    using enum UpdateSocialMemberMessage::UpdateType;
    PartyData party(1, false, false, "ann");
    const SocialCharacterData ann{.id = "ann", .characterName = "Ann", .level = 4, .currentHp = 50};
    EXPECT_FALSE(party.UpdateSocialGroupMember({Clear, 2}));
    // Adding a member takes over the id, name and level but not the 50 hit points; those arrive
    // with the Update that follows.
    EXPECT_TRUE(party.UpdateSocialGroupMember({Add, 1, ann}));
    EXPECT_EQ(party.GetLeader(), (SocialCharacterData{.id = "ann", .characterName = "Ann", .level = 4}));

    party.UpdateSocialGroupMember({Update, 1, ann});
    // An update for someone who is not a member is ignored and does not add them.
    party.UpdateSocialGroupMember({Update, 1, {.id = "bob"}});
    EXPECT_THAT(party.GetMembers(), ElementsAre(ann));
    party.UpdateSocialGroupMember({Remove, 1, ann});
    EXPECT_EQ(party.CountMember(), 0);

    party.UpdateSocialGroupMember({Add, 1, ann});
    party.UpdateSocialGroupMember({Add, 1, {.id = "bob"}});
    EXPECT_TRUE(party.UpdateSocialGroupMember({Clear, 1}));
    EXPECT_EQ(party.CountMember(), 0);
}

// A guild told to clear its members forgets their roles too.
TEST(GuildData, AClearedGuildForgetsTheRolesOfItsMembers) {
    using enum UpdateSocialMemberMessage::UpdateType;
    GuildData guild(1, "Owls", "ann", std::vector<GuildRoleData>(4));
    guild.UpdateSocialGroupMember({Add, 1, {.id = "bob"}});
    guild.SetMemberRole("bob", 1);
    EXPECT_TRUE(guild.UpdateSocialGroupMember({Clear, 1}));
    EXPECT_FALSE(guild.IsMember("ann"));
    // An optional that holds role 0 would still count as true, so these checks mean that no role
    // is stored at all.
    EXPECT_FALSE(guild.TryGetMemberRole("bob"));
    EXPECT_FALSE(guild.TryGetMemberRole("ann"));
}

TEST(CharacterCreation, OffersATemplateOnlyWithItsFactionAndNamesTheCopyAsChosen) {
    auto deckhand = std::make_shared<PlayerCharacterData>();
    deckhand->SetLevel(7);
    deckhand->NonEquipItems().Add(CharacterItem::Create(501));
    const std::string templateItemId = deckhand->NonEquipItems()[0].id;
    ASSERT_FALSE(templateItemId.empty());
    CharacterCreationData creation;
    // The outer key is the entity id and the inner one the data id, the reverse of the argument
    // order of CanCreateCharacter.
    creation.AvailableCharacters[2][10] = deckhand;
    EXPECT_FALSE(creation.CanCreateCharacter(10, 2, 3)) << "no faction is open yet";
    creation.AvailableFactionIds = {3};
    const std::tuple<int, int, int, bool> choices[] = {
        {10, 2, 3, true}, {10, 1, 3, false}, {11, 2, 3, false}, {10, 2, 4, false}};
    for (const auto& [dataId, entityId, factionId, allowed] : choices) {
        EXPECT_EQ(creation.CanCreateCharacter(dataId, entityId, factionId), allowed) << dataId << entityId << factionId;
    }

    const CharacterCreationChoice choice{.id = "c1",
                                         .userId = "u1",
                                         .characterName = "Ada",
                                         .dataId = 10,
                                         .entityId = 2,
                                         .factionId = 3,
                                         .publicInts = {{4, 9}}};
    // The returned copy keeps the item ids of the template. SetCreateCharacterData below fills an
    // existing record and gives its items new ids, so that they cannot be confused with those of
    // the template.
    const std::unique_ptr<PlayerCharacterData> copy = creation.GetCreateCharacterData(choice);
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::tuple(copy->Id(), copy->UserId(), copy->CharacterName(), copy->FactionId(), copy->Level()),
              std::tuple("c1", "u1", "Ada", 3, 7));
    EXPECT_EQ(copy->PublicInts().Items(), (std::vector<CharacterDataInt32>{{4, 9}}));
    ASSERT_EQ(copy->NonEquipItems().Count(), 1);
    EXPECT_EQ(copy->NonEquipItems()[0].id, templateItemId);

    PlayerCharacterData fresh;
    ASSERT_TRUE(creation.SetCreateCharacterData(fresh, choice));
    EXPECT_EQ(fresh.CharacterName(), "Ada");
    ASSERT_EQ(fresh.NonEquipItems().Count(), 1);
    EXPECT_EQ(fresh.NonEquipItems()[0].dataId, 501);
    EXPECT_NE(fresh.NonEquipItems()[0].id, templateItemId) << "the records get ids of their own";

    CharacterCreationChoice unknown = choice;
    unknown.entityId = 1;
    EXPECT_EQ(creation.GetCreateCharacterData(unknown), nullptr);
    EXPECT_FALSE(creation.SetCreateCharacterData(fresh, unknown));
    EXPECT_EQ(fresh.Id(), "c1");
}

} // namespace
} // namespace Fenwyr
