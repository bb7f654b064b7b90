#pragma once

#include "engine/assets/content.hpp"
#include "entities/character/character_entities.hpp"
#include "records/character/player_character_data.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"
#include "support/player.hpp"

namespace Fenwyr {
class LanRpgNetworkManager;
}

/// A tiny game with round numbers and no screens, for testing the rules: tests/samplers/proving_ground.
///
/// Its maps are the flat Yard and the Arena, where players may fight. A Fighter has 100 hit points and a Sword that
/// deals 25. A Dummy has 100 and only stands; a Brute attacks for 10. A test adds what else it needs with
/// `Content::AddFile` ("data/x.json" or "templates/x.json") before `StartProvingGround`; all of it is registered.
///
///     Peer guest([] { StartProvingGround(); });
///     StartProvingGround();
///     BasePlayerCharacterEntity& hero = HostOnLan();
///     Admit(guest);
namespace Fenwyr::Testing {

/// Starts the game and waits for its home scene. `settings` is JSON for the `GameInstance`.
void StartProvingGround(std::string_view settings = "{}");

LanRpgNetworkManager& Network();
PlayerCharacterData& NewFighter(const std::string& name);

/// Each enters the game and gives the player once it stands in the map. Without a character, a new Fighter plays.
BasePlayerCharacterEntity& PlayAlone(const PlayerCharacterData& character = NewFighter("Hero"));
BasePlayerCharacterEntity& HostOnLan(const PlayerCharacterData& character = NewFighter("Hero"));
BasePlayerCharacterEntity& JoinHost(int port, const PlayerCharacterData& character = NewFighter("Guest"));
/// `HostOnLan` as `--headless` starts it: no window, and nobody watching. Its player is the playing character, as its
/// controller would set it, so distant monsters are animated less often; and it is immune, so the monsters look for
/// enemies all the while but find none that they may harm.
BasePlayerCharacterEntity& HostHeadless();

class Peer;
/// Has the peer join as "Guest", by default on the host's own port. Gives the host's copy of the guest's character.
BasePlayerCharacterEntity& Admit(Peer& guest, int port = 0);
/// Host: the guest's character as this side has it, which is another entity after each map change.
BasePlayerCharacterEntity& GuestHere(Peer& guest);

/// This process's own player. Throws when there is none.
BasePlayerCharacterEntity& Me();

/// Server: spawns a template, such as "templates/dummy", and lets it start.
Engine::Node& SpawnNode(std::string_view templateKey, const Vector3& position);

template <typename T = BaseMonsterCharacterEntity>
T& Spawn(std::string_view templateKey, const Vector3& position) {
    return *SpawnNode(templateKey, position).FindComponent<T>();
}

/// The data id of a name.
int IdOf(std::string_view name);
/// Server: puts new items into the bag, and gives the index of the first stack of that kind.
int Give(BaseCharacterEntity& character, std::string_view item, int amount = 1, int level = 1);
/// How many of an item are in the bag.
int Held(const BaseCharacterEntity& character, std::string_view item);
/// Whether the player's hotbar slot, such as "Hotkey1", holds what the id names, such as an item's or a skill's name.
bool SlotHolds(const BasePlayerCharacterEntity& player, std::string_view slot, std::string_view relateId);
/// Server: rewards the experience of each level, as a quest does, until the player is this far, with the points that
/// each level brings.
void RaiseTo(BasePlayerCharacterEntity& player, int level);

/// Server: lands one hit of exactly this strength, as the attacker's weapon would, and lets the frame pass.
void Strike(BaseCharacterEntity& attacker, DamageableEntity& target, float amount);

} // namespace Fenwyr::Testing
