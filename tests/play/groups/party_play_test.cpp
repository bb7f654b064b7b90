/*
 * Plays a party through the real panels with a host and a guest peer, from founding and inviting
 * to a shared kill, a revival and a change of leader. The host's side sets up levels, quests,
 * monsters and damage directly, while the steps under test go through keys and clicks. What the
 * guest sees is checked inside guest.Do, and waits on both sides let each change arrive before the
 * next step builds on it.
 */
#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/asking.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/social/social_group_data.hpp"
#include "support/game/controls.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/social/groups/ui_social_character.hpp"
#include "world/drops/base_drop_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

// Both are looked up by name, so they must match the game data exactly.
constexpr const char* kShoals = "Wrackweed Shoals";
constexpr const char* kQuest = "The Dame's Due";

// Applies a hit straight to the target, without an attack being played. The attacker goes in as
// instigator, which is how the hit is tied to a player, and the same amount fills both values of
// the default element's damage.
void Strike(BaseCharacterEntity& target, const BaseCharacterEntity& attacker, int amount) {
    DamageHit hit{.fromPosition = attacker.Position(),
                  .instigator = attacker.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {static_cast<float>(amount),
                                                                          static_cast<float>(amount)};
    target.ApplyDamage(hit);
}

void TakeQuest(BasePlayerCharacterEntity& player) {
    player.Quests().Add(CharacterQuest::Create(IdOf(kQuest), 0));
}

// Gives -1 when the player lacks the quest and 0 when it is held without a kill, so a wait for 1
// cannot pass on a missing quest.
int Kills(const BasePlayerCharacterEntity& player) {
    const int index = IndexOf(player.Quests(), IdOf(kQuest));
    return index >= 0 ? player.Quests()[index].killedMonsters.ValueOr(IdOf("Dame Limpet"), 0) : -1;
}

// A Shaman and a Warrior form a party that shares all from its panel and kill Dame Limpet: both gain by it and both
// count the kill, while a stranger must wait out the loot lock. The Shaman brings the fallen Warrior back and hands
// over the lead.
TEST(PartyPlay, TwoPlayersShareAKillAndTheLeadAndTheShamanRaisesTheOther) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Shaman"));
    AdmitDeckhand(guest);
    // The id is kept rather than a pointer, since the guest's entity is looked up again after it
    // changes maps.
    const std::string guestId = guest.Ask([] { return Me().Id(); });
    BasePlayerCharacterEntity& host = TravelTo(kShoals, {30, 0, -30});
    BasePlayerCharacterEntity* mate = nullptr;
    WaitUntil([&] { return (mate = BasePlayerCharacterEntity::FindOnline(guestId)) != nullptr; });
    Network().WarpCharacter(*mate, kShoals, host.Position() + Vector3(2, 0, 0), false, {});
    guest.Do([] { ArriveIn(kShoals); });
    // Looks the entity up once more after the warp and waits until it is spawned, because
    // everything below works through this pointer.
    WaitUntil([&] { return (mate = BasePlayerCharacterEntity::FindOnline(guestId)) && mate->IsSpawned(); });
    host.SetLevel(20);
    mate->SetLevel(20);
    PassTime(1);

    PressKey(Engine::KeyCode::T);
    Click("Create a party");
    Click("ShareExp");
    Click("ShareItem");
    Click("CreateParty");
    WaitUntil([] { return GameInstance::JoinedParty.has_value(); });
    // The guest looks at its own party panel as the invitation comes, which must show above it.
    guest.Do([] {
        PressKey(Engine::KeyCode::T);
        WaitUntil([] { return ShowsText("Create a party"); }, 5);
    });
    ASSERT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {guestId})), "done");
    guest.Do([] {
        WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
        Click("PartyInvitation/Accept");
        WaitUntil([] { return GameInstance::JoinedParty.has_value(); }, 10);
    });
    // The guest's own wait covers only its copy of the party; the host's copy must show two
    // members as well before the kill is shared.
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; }, 10);
    PressKey(Engine::KeyCode::T);

    // Both need the quest before the monster dies, or the kill would have nothing to count
    // towards.
    TakeQuest(host);
    TakeQuest(*mate);
    // Stays outside the party, to stand for a player with no claim to the loot.
    PuppetGuest stranger(NewDeckhand("Ninja", "Stranger"));
    const int hostExp = host.Exp();
    const int mateExp = mate->Exp();
    auto& dame = Spawn("templates/monsters/dame_limpet", host.Position() + Vector3(0, 0, 4));
    PassTime(0.5f);
    // The Warrior's 10 comes first and the Shaman's 1000000 finishes her, so both have struck her
    // by the time she dies.
    Strike(dame, *mate, 10);
    Strike(dame, host, 1000000);
    WaitUntil([&] { return dame.IsDead(); }, 5);
    WaitUntil([&] { return Kills(host) == 1 && Kills(*mate) == 1; }, 10);
    EXPECT_GT(host.Exp(), hostExp);
    EXPECT_GT(mate->Exp(), mateExp);

    BaseDropEntity* loot = nullptr;
    // Her own drop, where she fell; the shoals have chests of their own.
    WaitUntil(
        [&] {
            for (BaseDropEntity* drop : Engine::Scenes::FindAll<BaseDropEntity>()) {
                // Takes only a drop that names looters and lies less than 3 units from the body.
                if (!drop->Looters().empty() && glm::distance(drop->Position(), dame.Position()) < 3.0f) {
                    loot = drop;
                }
            }
            return loot != nullptr;
        },
        10);
    EXPECT_TRUE(loot->IsAbleToLoot(*mate));
    EXPECT_FALSE(loot->IsAbleToLoot(*stranger.Entity()));
    // Waits one second past the lock, so the stranger refused above must now be let in.
    PassTime(GameInstance::Singleton()->itemLootLockDuration + 1);
    EXPECT_TRUE(loot->IsAbleToLoot(*stranger.Entity()));

    // The Warrior falls; the Shaman casts Haul Ashore from the bar on the body.
    Strike(*mate, Spawn("templates/monsters/dab_waddler", host.Position() + Vector3(0, 0, 30)), 1000000);
    WaitUntil([&] { return mate->IsDead(); }, 5);
    const BaseSkill& haul = *GameInstance::Skills.ValueOr(IdOf("Haul Ashore"));
    // Writes level 1 over the entry at the skill's index, so the Shaman's list must already hold
    // the skill.
    host.Skills().Set(IndexOfSkill(host, haul.DataId()), CharacterSkill::Create(haul, 1));
    host.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Haul Ashore");
    // Full mana keeps the cast from failing for want of it.
    host.SetCurrentMp(host.MaxMp());
    PassTime(0.5f);
    // The body is made both the controller's selection and the character's target, so that the key
    // press below casts on it and not on the caster.
    BasePlayerCharacterController::Singleton()->SelectedEntity = static_cast<ITargetableEntity*>(mate);
    host.SetTargetEntity(mate);
    // Digit1 fires the slot assigned above as Hotkey1.
    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([&] { return !mate->IsDead(); }, 10);
    PassTime(1);
    EXPECT_GT(mate->CurrentHp(), 0);
    SavePicture("s27_raised");

    PressKey(Engine::KeyCode::T);
    UISocialCharacter* row = nullptr;
    WaitUntil([&] {
        for (UISocialCharacter* entry : Engine::Scenes::FindAll<UISocialCharacter>()) {
            // Keeps the row found so far unless this entry is the guest's, so rows that come after
            // it do not undo the match.
            row = entry->Data().characterName == "Guest" ? entry : row;
        }
        return row != nullptr;
    });
    Click(row->GetNode());
    Click("Make leader");
    Click("MessageDialog/Yes");
    // The host's copy of the party changes first in this check, then the guest must see itself as
    // leader in its own copy.
    WaitUntil([&] { return GameInstance::JoinedParty->leaderId == guestId; }, 10);
    guest.Do([] { WaitUntil([] { return GameInstance::JoinedParty->leaderId == Me().Id(); }, 10); });
}

// The party panel tells how to invite, and that is what works: a click on a player only selects it, and using it, by E
// beside it, opens the player menu, whose button sends the invitation.
TEST(PartyPlay, AnInvitationIsSentTheWayThePartyPanelTells) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    // Checks the wording in English only, then takes a picture in each language, named for
    // instance party_how_to_invite_alone_TR. It ends in English because the later clicks find
    // buttons by their English text.
    const auto lookInBothLanguages = [](const std::string& picture) {
        EXPECT_TRUE(ShowsText("use them (picking them out is not enough)"));
        for (const char* language : {"ENG", "TR"}) {
            LanguageManager::ChangeLanguage(language);
            PassTime(0.3f);
            SavePicture(picture + language);
        }
        LanguageManager::ChangeLanguage("ENG");
        PassTime(0.3f);
    };
    PressKey(Engine::KeyCode::T);
    lookInBothLanguages("party_how_to_invite_alone_");
    Click("Create a party");
    Click("CreateParty");
    WaitUntil([] { return GameInstance::JoinedParty.has_value(); });
    PassTime(0.5f);
    lookInBothLanguages("party_how_to_invite_leading_");
    // Closes the panel before the clicks on the player out in the world.
    PressKey(Engine::KeyCode::T);

    Click(OnScreen(other));
    // A second click on a player already selected must not open the menu either.
    Click(OnScreen(other));
    // Half a second gives a menu time to appear, so its absence means something.
    PassTime(0.5f);
    EXPECT_FALSE(FindWidget("PlayerMenu"));
    PressKey(Engine::KeyCode::E);
    WaitUntil([] { return FindWidget("PlayerMenu/InviteToParty") != nullptr; }, 5);
    Click("PlayerMenu/InviteToParty");
    // The test ends once the invitation reaches the guest; accepting it is covered by the test
    // above.
    guest.Do([] { WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10); });
}

} // namespace
} // namespace Fenwyr
