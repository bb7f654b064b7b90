/*
 * Runs the proving ground and gives tests short ways to enter it, fill it and fight in it.
 * StartProvingGround comes first; then playing alone, hosting and joining all pass through Enter,
 * which returns once this process has its own character. The helpers for spawning, items, levels
 * and hits act on the running game, and several of them step frames so that their effects have
 * taken hold when they return.
 */
#include "support/game/proving_ground.hpp"

#include "app/application.hpp"
#include "characters/character_transfer.hpp"
#include "characters/new_character.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/files.hpp"
#include "engine/base/text/json.hpp"
#include "engine/platform/application.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character/small_records.hpp"
#include "records/character_data_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/peer.hpp"

#include <algorithm>
#include <deque>

namespace Fenwyr::Testing {

using namespace Engine;

namespace {

using StartType = LanRpgNetworkManager::GameStartType;

// The start type and the character are set before StartGame, which takes no arguments and has to
// find them on the manager. The wait ends when the own entity exists, and a further 0.2 seconds
// pass before it is returned.
BasePlayerCharacterEntity& Enter(StartType startType, const PlayerCharacterData& character) {
    Network().startType = startType;
    Network().selectedCharacter = std::make_shared<PlayerCharacterData>();
    // The manager gets a clone, so that play does not alter the caller's record.
    CloneTo(character, *Network().selectedCharacter);
    Network().StartGame();
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    PassTime(0.2f);
    return Me();
}

} // namespace

// The settings are applied to the GameInstance within the start scene's content before that scene
// is loaded, so the loaded instance already has them.
void StartProvingGround(std::string_view settings) {
    const Options options{.contentFolder = Files::Join(Application::ProgramFolder(), "samplers/proving_ground")};
    PrepareGame(options);
    // Faults are logged, which fails the test.
    (void)Content::Apply(*Content::Find<Node>("scenes/start")->FindInChildren<GameInstance>(), *Json::Parse(settings));
    (void)Content::LoadScene("start");
    // Nothing here opens the home scene; the game gets there from the start scene by itself while
    // frames pass.
    WaitUntil([] { return Scenes::ActiveName() == "home"; });
}

LanRpgNetworkManager& Network() {
    return dynamic_cast<LanRpgNetworkManager&>(*BaseGameNetworkManager::Singleton());
}

PlayerCharacterData& NewFighter(const std::string& name) {
    // A deque leaves its elements in place when it grows at the end, so references given out
    // earlier stay valid. A vector could move them.
    static std::deque<PlayerCharacterData> s_characters;

    PlayerCharacterData& character = s_characters.emplace_back();
    character.SetId(GenericUtils::GetUniqueId());
    SetNewPlayerCharacterData(character, name, IdOf("Fighter"), NetworkIdentity::HashOf("templates/hero"), 0);
    return character;
}

BasePlayerCharacterEntity& PlayAlone(const PlayerCharacterData& character) {
    return Enter(StartType::SinglePlayer, character);
}
BasePlayerCharacterEntity& HostOnLan(const PlayerCharacterData& character) {
    return Enter(StartType::Host, character);
}

BasePlayerCharacterEntity& HostHeadless() {
    // Both flags are set before hosting, so that the game is entered as headless from the start.
    Application::MutableSetup().hasGraphicsDevice = false;
    Application::MutableSetup().isBatchMode = true;
    BasePlayerCharacterEntity& host = HostOnLan();
    host.SetIsImmune(true);
    GameInstance::SetPlayingCharacter(&host);
    return host;
}

BasePlayerCharacterEntity& JoinHost(int port, const PlayerCharacterData& character) {
    Network().networkAddress = "127.0.0.1";
    GameInstance::Singleton()->networkSetting->networkPort = port;
    return Enter(StartType::Client, character);
}

BasePlayerCharacterEntity& Admit(Peer& guest, int port) {
    // The port travels to the peer as text, and the lambda captures nothing. Port 0 is replaced on
    // this side, since the host's listening port is known here.
    guest.Do([](const std::string& hostPort) { JoinHost(std::stoi(hostPort)); },
             std::to_string(port != 0 ? port : Network().Server().Port()));
    return GuestHere(guest);
}

BasePlayerCharacterEntity& GuestHere(Peer& guest) {
    // The peer tells its character's id, and the entity is then looked up among those online here.
    // Calling again after a map change finds the new entity.
    return *BasePlayerCharacterEntity::FindOnline(guest.Ask([] { return Me().Id(); }));
}

BasePlayerCharacterEntity& Me() {
    BasePlayerCharacterEntity* player = Network().OwnCharacterEntity();
    if (!player) {
        throw std::runtime_error("This process has no player");
    }
    return *player;
}

Node& SpawnNode(std::string_view templateKey, const Vector3& position) {
    const NetworkIdentity& source = *Content::Find<NetworkIdentity>(templateKey);
    NetworkObjects& objects = Network().Objects();
    // Spawning goes by the template's hash, so the template must be registered first, and only
    // once however many are spawned.
    if (!objects.Templates().Contains(source.HashAssetId())) {
        objects.Templates().Register(source);
    }
    Node& node = objects.Spawn(source.HashAssetId(), position, Math::kIdentity)->GetNode();
    StepFrames(2);
    return node;
}

int IdOf(std::string_view name) {
    return GenericUtils::GenerateHashId(name);
}

int Give(BaseCharacterEntity& character, std::string_view item, int amount, int level) {
    IncreaseItems(character, CharacterItem::Create(IdOf(item), level, amount));
    FillEmptySlots(character);
    // The index is looked up last, since filling empty slots may rearrange the bag.
    return IndexOfNonEquipItem(character, IdOf(item));
}

int Held(const BaseCharacterEntity& character, std::string_view item) {
    return CountNonEquipItems(character, IdOf(item));
}

bool SlotHolds(const BasePlayerCharacterEntity& player, std::string_view slot, std::string_view relateId) {
    return std::ranges::any_of(player.Hotkeys(), [&](const CharacterHotkey& hotkey) {
        return hotkey.hotkeyId == slot && hotkey.relateId == relateId;
    });
}

void RaiseTo(BasePlayerCharacterEntity& player, int level) {
    while (player.Level() < level) {
        // Rewards just what the next level still lacks: with 30 of 100 points, it gives 70. The
        // loop ends only when the level is reached, so the target must be one that the game
        // allows. A player already there gets nothing.
        player.RewardExp(GetNextLevelExp(player) - player.Exp(), 1.0f, RewardGivenType::Quest, 1, 1);
        PassTime(0.1f);
    }
}

void Strike(BaseCharacterEntity& attacker, DamageableEntity& target, float amount) {
    GameInstance& settings = *GameInstance::Singleton();
    DamageHit hit{.fromPosition = attacker.Position(),
                  .instigator = attacker.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Sword"), 1, 1)};
    // The lower and upper bounds are equal, so 25 leaves no spread to roll. The strength comes
    // from this entry, not from the Sword named as the weapon.
    hit.damageAmounts[settings.defaultDamageElement] = {amount, amount};
    target.ApplyDamage(hit);
    StepFrames(1);
}

} // namespace Fenwyr::Testing
