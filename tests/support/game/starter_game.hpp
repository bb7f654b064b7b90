#pragma once

#include "engine/input/key_code.hpp"
#include "support/game/proving_ground.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// The game in `content/`, entered without going through its home screens.
///
/// Everything of `proving_ground.hpp` that names no Fighter works here too: `Me`, `Give`, `Spawn`, `IdOf`, `Network`.
///
///     Peer guest([] { StartStarterGame(); });
///     StartStarterGame();
///     BasePlayerCharacterEntity& hero = HostOnLan(NewDeckhand("Shaman"));
///     AdmitDeckhand(guest);
///     TravelTo("Wrackweed Shoals");
namespace Fenwyr {
class ItemDropEntity;
class NpcEntity;
class Quest;
class WarpPortalEntity;
} // namespace Fenwyr

namespace Fenwyr::Testing {

/// Starts the game and waits for its home scene. A host will take free ports for players and for searches. `settings`
/// is JSON for the `GameInstance`, such as a database of content that a test adds with `Content::AddFile`.
void StartStarterGame(const Options& options = {}, std::string_view settings = "{}");

/// A new Netmender of the class "Warrior", "Sura", "Ninja" or "Shaman", for `PlayAlone`, `HostOnLan` or `JoinHost`.
PlayerCharacterData& NewDeckhand(std::string_view className = "Warrior", const std::string& name = "Hero");

/// `StartStarterGame`, and then a new character alone in the town.
BasePlayerCharacterEntity& EnterTown(std::string_view className = "Warrior", const Options& options = {});

/// How a player uses a slot of the hotbar.
enum class BarHand { Key, Click, Tap };
/// "Key", "Click" or "Tap".
const char* NameOf(BarHand hand);
/// The path of the first slot of the hotbar that the hand reaches: the touch bar's for a tap, which a game entered with
/// `usesTouch` shows.
std::string FirstHotbarSlot(BarHand hand);
/// Uses the first slot of the hotbar as a quick hand does while the game draws few frames a second: its key down and
/// up within one frame, a click on the slot, or a finger down and up on it within one frame.
void UseFirstHotbarSlot(BarHand hand);

/// A landmark of the present map's scenery by its name; throws when there is none.
const Engine::Node& Landmark(std::string_view name);
/// In the town: the first of the lantern posts round the square; throws when there is none.
const Engine::Node& LanternPost();
/// In the town: puts this process's player and camera so that a lantern post stands half a metre before the camera and
/// fills the middle of the view, with the ground beyond it seen nearly edge-on.
void LookPastLanternPost();

/// Has the peer join as "Guest", by default on the host's own port. Gives the host's copy of the guest's character.
BasePlayerCharacterEntity& AdmitDeckhand(Peer& guest, const std::string& className = "Warrior", int port = 0);
/// `AdmitDeckhand`, then puts the guest a metre beside `host` and lets a second pass, so that each sees the other.
BasePlayerCharacterEntity& AdmitDeckhandBeside(Peer& guest, const BasePlayerCharacterEntity& host);

/// Waits until this process's player stands in the map. That is another entity than the one that left.
BasePlayerCharacterEntity& ArriveIn(std::string_view mapName);
/// Host: warps to another map, whatever that map requires.
BasePlayerCharacterEntity& TravelTo(const std::string& mapName, const Vector3& position = {});
/// The key of the map that this process shows, or "" between maps.
const char* MapNow();
/// The portal of the current map that leads to the map with this key; throws when there is none.
WarpPortalEntity& PortalTo(std::string_view mapName);

/// Server: lays so many of an item on the ground there, as a kill does, for a minute; kept for these looters for the
/// game's time, or anyone's when none are given.
ItemDropEntity& DropOnTheGround(std::string_view item, const Vector3& place,
                                const std::vector<std::string>& looters = {}, int amount = 1);

/// The NPC of the current map with this English title; throws when there is none.
NpcEntity& NpcNamed(std::string_view title);
/// Whether this process shows an NPC's dialog.
bool IsTalking();
/// Server: puts this process's player within reach of an entity.
void StandBy(const BaseGameEntity& entity);
/// Server: stands by the NPC, talks to it, picks this entry of its first menu and confirms the service that it leads
/// to.
void AskAt(std::string_view npc, int menuIndex);
/// Server: stands by the NPC, talks to it, picks this entry of its first menu and stays in the talk until the window of
/// that service, by its path, opens beside it.
void StayInTalkAt(std::string_view npc, std::uint8_t menu, std::string_view window);
/// Opens a window as a player does: on touch by the menu button and this entry of the touch menu, else by its key;
/// waits until the widget at this path is shown.
void OpenByHand(bool usesTouch, std::string_view menuEntry, Engine::KeyCode key, std::string_view shown);
/// Server: stands by the NPC, talks to it, clicks this entry of its talk and lets the page that it opens come. Gives
/// the NPC.
NpcEntity& ClickInTalk(std::string_view npc, std::string_view entry);
/// The open bag's cell that shows the first stack of an item, by its key, of any level or of the one given; throws when
/// the bag shows none.
Engine::Node& BagCellOf(std::string_view item, std::optional<int> level = {});
/// The cell of the list of what lies on the ground that shows a stack of this item, by its key; none when it shows
/// none.
Engine::Node* ListedCell(std::string_view item);
/// The open journal's row of a quest; throws when the journal lists none.
Engine::Node& JournalRowOf(const Quest& quest);

/// Host: asks Tallyman Tezbek in the town, through his dialog, for this process's player's storage and bank, and
/// waits for the storage window.
void OpenOwnStorage();
/// `OpenOwnStorage` for a player who already stands within Tezbek's reach, such as a guest, waiting at most
/// `limitSeconds` for each answer.
void AskTezbekForStorage(float limitSeconds = 30.0f);

} // namespace Fenwyr::Testing
