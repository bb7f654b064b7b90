#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "net/asking.hpp"
#include "records/social/social_group_data.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/groups/ui_social_character.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Fenwyr::Testing {
namespace {

/// What the open party window says of each member, by name in the order of its rows: "Hero: Online, Guest: …".
std::string PartyRows() {
    std::string out;
    for (const UISocialCharacter* row : Engine::Scenes::FindAll<UISocialCharacter>()) {
        out += (out.empty() ? "" : ", ") + row->Data().characterName + ": " + UI::TextOf(row->uiTextOnlineStatus);
    }
    return out;
}

/// Waits, with the party window open, until its rows read as given; gives what they read.
std::string WaitForPartyRows(const std::string& expected, float limitSeconds = 15) {
    // Someone who went is offline once the host has not seen him for 5 s and his row has asked again.
    HoldsWithin([&] { return PartyRows() == expected; }, limitSeconds);
    return PartyRows();
}

/// The row of the other member than this process's player; waits for it.
const UISocialCharacter& OthersRow() {
    const UISocialCharacter* found = nullptr;
    WaitUntil(
        [&] {
            for (const UISocialCharacter* row : Engine::Scenes::FindAll<UISocialCharacter>()) {
                found = row->Data().id != Me().Id() && !row->Data().id.empty() ? row : found;
            }
            return found != nullptr;
        },
        5);
    return *found;
}

/// From the frame this client hears that the other member plays, their row says so, with their health.
void ExpectTheOtherReadsOnlineOnceHeard(const char* side) {
    const UISocialCharacter& row = OthersRow();
    const std::string id = row.Data().id;
    WaitUntil([&] { return GameInstance::ClientOnlineCharacterHandlers->IsCharacterOnline(id); }, 5);
    StepFrames(1);
    EXPECT_EQ(UI::TextOf(row.uiTextOnlineStatus), "Online") << row.Data().characterName << " on the " << side;
    EXPECT_TRUE(row.uiGageHp.textValue->GetNode().IsActiveSelf()) << row.Data().characterName << " on the " << side;
}

class PartyRowsAtFrameRates : public testing::TestWithParam<float> {};

// A guest who leads, with the party window open, invites the host, who joins by a tap; then the host opens his. On
// each side the other's row reads "Online" as soon as that side has heard so, not at the row's next refresh.
TEST_P(PartyRowsAtFrameRates, TheHostWhoJoinsAGuestsPartyReadsOnlineOnBothSides) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = true});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior", "Hero"));
    AdmitDeckhandBeside(guest, host);
    guest.Do([] {
        PressKey(Engine::KeyCode::T);
        Click("Party/NewParty");
        Click("PartyCreate/CreateParty");
        WaitUntil([] { return FindWidget("Party/Leave") != nullptr; }, 5);
        const BasePlayerCharacterEntity* other = nullptr;
        for (const BasePlayerCharacterEntity* player : Engine::Scenes::FindAll<BasePlayerCharacterEntity>()) {
            other = player != &Me() ? player : other;
        }
        Click(OnScreen(*other));
        PressKey(Engine::KeyCode::E);
        WaitUntil([] { return FindWidget("PlayerMenu/InviteToParty") != nullptr; }, 5);
        Click("PlayerMenu/InviteToParty");
    });
    WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
    const SlowFrames slow(GetParam());
    Tap("PartyInvitation/Accept");
    guest.Do(
        [](const std::string& framesPerSecond) {
            const SlowFrames slowToo(std::stof(framesPerSecond));
            ExpectTheOtherReadsOnlineOnceHeard("guest");
        },
        std::to_string(GetParam()));
    Tap("Gameplay/MenuButton");
    Tap("TouchMenu/OpenParty");
    ExpectTheOtherReadsOnlineOnceHeard("host");
}

INSTANTIATE_TEST_SUITE_P(Rates, PartyRowsAtFrameRates, testing::Values(5.0f, 15.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "PerSecond"; });

// The host, a guest of its own program and a third who joined by a bare connection form a party. In each window every
// member who plays reads "Online", the host too; one who leaves the game stays in the party and reads when he was last
// seen, on the host and on the guest.
TEST(PartyRows, EveryMemberWhoPlaysReadsOnlineAndOneWhoLeftWhenHeWasSeen) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior", "Hero"));
    const BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    const std::string guestName = other.CharacterName();

    EXPECT_EQ(Outcome(Ask(Ids::CreateParty, {false, false})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {std::string(other.Id())})), "done");
    guest.Do([] {
        WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
        Click("PartyInvitation/Accept");
        WaitUntil([] { return Me().PartyId() > 0; }, 5);
    });
    PuppetGuest bosun(NewDeckhand("Sura", "Bosun"));
    EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {bosun.Entity()->Id()})), "done");
    EXPECT_EQ(Outcome(bosun.Ask(Ids::AcceptPartyInvitation, {Me().PartyId(), Me().Id()})), "done");
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 3; }, 5);

    PressKey(Engine::KeyCode::T);
    const std::string allOnline = "Hero: Online, " + guestName + ": Online, Bosun: Online";
    EXPECT_EQ(WaitForPartyRows(allOnline), allOnline) << "on the host";
    guest.Do(
        [](const std::string& expected) {
            WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 3; }, 5);
            PressKey(Engine::KeyCode::T);
            EXPECT_EQ(WaitForPartyRows(expected), expected) << "on the guest";
        },
        allOnline);

    // Bosun's program goes; he stays in the party, offline, on both sides.
    bosun.client.Stop();
    const std::string bosunGone = "Hero: Online, " + guestName + ": Online, Bosun: a few seconds ago";
    EXPECT_EQ(WaitForPartyRows(bosunGone), bosunGone) << "on the host";
    guest.Do([](const std::string& expected) { EXPECT_EQ(WaitForPartyRows(expected), expected) << "on the guest"; },
             bosunGone);

    // The guest leaves the game by its own key, once its leave window has counted down.
    guest.Do([] { PressKey(Engine::KeyCode::F10); });
    const std::string guestGone = "Hero: Online, " + guestName + ": a few seconds ago, Bosun: a few seconds ago";
    EXPECT_EQ(WaitForPartyRows(guestGone, 30), guestGone) << "on the host";
}

} // namespace
} // namespace Fenwyr::Testing
