#include "engine/base/guarded.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/destruction_count.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/social/group_messages.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "BaseGameNetworkManager";

/// Whether the count-down has run out, upon which it begins again; time that it has overshot is not made up.
bool CountDown(float& remaining, float duration) {
    remaining -= Engine::Time::UnscaledDeltaTime();
    if (remaining > 0.0f) {
        return false;
    }
    remaining = duration;
    return true;
}

std::vector<BasePlayerCharacterEntity*> PlayersOf(const IServerUserHandlers& users) {
    std::vector<BasePlayerCharacterEntity*> players;
    for (IPlayerCharacterData* character : users.GetPlayerCharacters()) {
        if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(character)) {
            players.push_back(player);
        }
    }
    return players;
}

} // namespace

void BaseGameNetworkManager::RegisterGameEntity(BaseGameEntity& entity) {
    if (_gameEntitySlots.try_emplace(&entity, _gameEntities.size()).second) {
        _gameEntities.push_back({&entity, entity.Existence()});
    }
}

void BaseGameNetworkManager::UnregisterGameEntity(BaseGameEntity& entity) {
    if (const auto slot = _gameEntitySlots.extract(&entity)) {
        _gameEntities[slot.mapped()] = {};
    }
}

void BaseGameNetworkManager::CheckEntitiesOnce() {
    const std::int64_t frame = Engine::Time::FrameNumber();
    if (std::exchange(_entitiesCheckedInFrame, frame) == frame) {
        return;
    }
    // An entity destroyed while another manager was current never left this one; its memory is gone by now. Its
    // token has ended only if some component has been destroyed since the last look, and otherwise none is read.
    const std::uint64_t destroyed = Engine::DestroyedComponentTotal();
    if (std::exchange(_destroyedComponentsSeen, destroyed) != destroyed) {
        for (GameEntitySlot& slot : _gameEntities) {
            if (slot.entity && !slot.existence.IsAlive()) {
                _gameEntitySlots.erase(slot.entity);
                slot = {};
            }
        }
    }
    if (_gameEntities.size() == _gameEntitySlots.size()) {
        return;
    }
    std::erase_if(_gameEntities, [](const GameEntitySlot& slot) { return !slot.entity; });
    for (std::size_t index = 0; index < _gameEntities.size(); ++index) {
        _gameEntitySlots[_gameEntities[index].entity] = index;
    }
}

template <typename Visitor>
void BaseGameNetworkManager::ForEachEnabledEntity(Visitor visit, void (BaseGameEntity::*prefetch)(int stage) const) {
    CheckEntitiesOnce();
    // Reads only the entity and its node, which its own update reads next. One destroyed during this frame is no
    // longer enabled, and one doomed is skipped as well.
    const auto ahead = [this](std::size_t index) {
        return index < _gameEntities.size() ? _gameEntities[index].entity : nullptr;
    };
    // With thousands of entities none of them is still in the cache from the walk before. The front of the entity a
    // few places ahead is asked for now, and its node once that front, which names the node, has arrived. The first
    // stage of the hooks reads the front, so the front is asked for two places before it.
    const std::size_t frontAhead = prefetch ? BaseGameEntity::kHookPrefetchStages + 2 : 4;
    for (std::size_t index = 0; index < _gameEntities.size(); ++index) {
        if (const BaseGameEntity* later = ahead(index + frontAhead)) {
            later->PrefetchFront();
        }
        if (const BaseGameEntity* later = ahead(index + 2)) {
            later->GetNode().PrefetchPose();
        }
        for (int stage = 0; prefetch && stage < BaseGameEntity::kHookPrefetchStages; ++stage) {
            if (const BaseGameEntity* later = ahead(index + BaseGameEntity::kHookPrefetchStages - stage)) {
                (later->*prefetch)(stage);
            }
        }
        BaseGameEntity* entity = _gameEntities[index].entity;
        if (entity && entity->IsActiveAndEnabled() && !entity->IsDoomed()) {
            Engine::Guarded(kTag, [&] { visit(*entity); });
        }
    }
}

void BaseGameNetworkManager::Update() {
    CheckEntitiesOnce();
    GameNetworkManager::Update();
    if (IsServer()) {
        Engine::Guarded(kTag, [this] { UpdateServerTimers(); });
    }
    SyncPhysics();
    if (IsNetworkActive()) {
        ForEachEnabledEntity([](BaseGameEntity& entity) { entity.DoUpdate(); }, &BaseGameEntity::PrefetchUpdate);
    }
}

void BaseGameNetworkManager::LateUpdate() {
    if (IsNetworkActive()) {
        ForEachEnabledEntity([](BaseGameEntity& entity) { entity.DoLateUpdate(); },
                             &BaseGameEntity::PrefetchLateUpdate);
    }
    GameNetworkManager::LateUpdate();
}

void BaseGameNetworkManager::UpdateServerTimers() {
    if (CountDown(_updateOnlineCharactersCountDown, UPDATE_ONLINE_CHARACTER_DURATION)) {
        UpdateOnlineCharacters();
    }
    if (CountDown(_updateTimeOfDayCountDown, UPDATE_TIME_OF_DAY_DURATION)) {
        SendTimeOfDay();
        UpdateEvents();
        for (BasePlayerCharacterEntity* player : PlayersOf(*ServerUserHandlers)) {
            CheckMapDuration(*player);
        }
    }
}

void BaseGameNetworkManager::SyncPhysics() {
    if (std::exchange(ShouldPhysicSyncTransforms, false) && !Engine::Physics::Settings().autoSyncTransforms) {
        Engine::Physics::SyncTransforms();
    }
    if (std::exchange(ShouldPhysicSyncTransforms2D, false) && !Engine::Physics2D::Settings().autoSyncTransforms) {
        Engine::Physics2D::SyncTransforms();
    }
}

void BaseGameNetworkManager::UpdateOnlineCharacter(BasePlayerCharacterEntity& player) {
    ServerCharacterHandlers->MarkOnlineCharacter(player.Id());
}

void BaseGameNetworkManager::UpdateOnlineCharacters() {
    const std::vector<BasePlayerCharacterEntity*> players = PlayersOf(*ServerUserHandlers);
    for (BasePlayerCharacterEntity* player : players) {
        UpdateOnlineCharacter(*player);
        if (PartyData* party = ServerPartyHandlers->TryGetParty(player->PartyId())) {
            party->UpdateMember(*player);
        }
        if (GuildData* guild = ServerGuildHandlers->TryGetGuild(player->GuildId())) {
            guild->UpdateMember(*player);
        }
    }
    for (const BasePlayerCharacterEntity* player : players) {
        if (const PartyData* party = ServerPartyHandlers->TryGetParty(player->PartyId())) {
            SendUpdatePartyMembersToOne(player->GetConnectionId(), *party);
        }
        if (const GuildData* guild = ServerGuildHandlers->TryGetGuild(player->GuildId())) {
            SendUpdateGuildMembersToOne(player->GetConnectionId(), *guild);
        }
    }
}

void BaseGameNetworkManager::OnServerTick(float deltaTime) {
    GameNetworkManager::OnServerTick(deltaTime);
    ForEachEnabledEntity([now = ServerTimestamp()](BaseGameEntity& entity) { entity.SendServerState(now); });
}

void BaseGameNetworkManager::OnClientTick(float deltaTime) {
    GameNetworkManager::OnClientTick(deltaTime);
    if (IsServer()) {
        return;
    }
    ForEachEnabledEntity([now = ServerTimestamp()](BaseGameEntity& entity) {
        if (entity.IsOwnerClient()) {
            entity.SendClientState(now);
        }
    });
}

void BaseGameNetworkManager::HandleServerEntityStateAtClient(Engine::Message& message) {
    auto* entity = Objects().Find<BaseGameEntity>(message.reader.Read<ObjectId>());
    const auto peerTimestamp = message.reader.Read<std::int64_t>();
    if (entity) {
        entity->ReadServerStateAtClient(peerTimestamp, message.reader);
    }
}

void BaseGameNetworkManager::HandleClientEntityStateAtServer(Engine::Message& message) {
    auto* entity = Objects().Find<BaseGameEntity>(message.reader.Read<ObjectId>());
    const auto peerTimestamp = message.reader.Read<std::int64_t>();
    if (entity && entity->GetConnectionId() == message.connectionId) {
        entity->ReadClientStateAtServer(peerTimestamp, message.reader);
    }
}

} // namespace Fenwyr
