#include "world/warp_portal_entity.hpp"

#include "engine/physics/trigger_sensor.hpp"
#include "entities/base/vehicle_interface.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {
namespace {

BasePlayerCharacterEntity* PlayerOf(const Engine::Collider& collider) {
    if (collider.GetNode().tag == GameInstance::Singleton()->playerTag.Tag()) {
        return collider.FindInParents<BasePlayerCharacterEntity>();
    }
    // A rider's own body gives way to his mount's, so the mount brings its driver in.
    const IVehicleEntity* vehicle = collider.FindInParents<IVehicleEntity>();
    return vehicle ? dynamic_cast<BasePlayerCharacterEntity*>(vehicle->GetPassenger(IVehicleEntity::kDriverSeat))
                   : nullptr;
}

std::vector<WarpPortalEntity*> s_portals;

} // namespace

void WarpPortalEntity::Describe(Engine::Fields& fields) {
    BaseGameEntity::Describe(fields);
    fields.Add("activatableDistance", activatableDistance);
    fields.Add("warpSignals", warpSignals);
    fields.Add("warpImmediatelyWhenEnter", warpImmediatelyWhenEnter);
    DescribeDestination(fields);
    fields.Add("warpPointsByCondition", warpPointsByCondition);
}

std::span<WarpPortalEntity* const> WarpPortalEntity::All() {
    return s_portals;
}

void WarpPortalEntity::EntityAwake() {
    BaseGameEntity::EntityAwake();
    s_portals.push_back(this);
    ShowSignals(false);
    Engine::TriggerSensor& sensor = Engine::TriggerSensor::AddTo(GetNode());
    sensor.onEnter.Add(this, &WarpPortalEntity::OnTriggerEnter);
    sensor.onStay.Add(this, &WarpPortalEntity::OnTriggerStay);
    sensor.onExit.Add(this, &WarpPortalEntity::OnTriggerExit);
}

void WarpPortalEntity::EntityOnDestroy() {
    std::erase(s_portals, this);
    BaseGameEntity::EntityOnDestroy();
}

void WarpPortalEntity::OnTriggerEnter(Engine::Collider& other) {
    BasePlayerCharacterEntity* player = PlayerOf(other);
    if (!player) {
        return;
    }
    if (warpImmediatelyWhenEnter) {
        // Each collider of a body comes in by itself; one who walks in is answered once.
        if (IsServer() && IsComingIn(*player)) {
            if (WouldTake(*player)) {
                _waiting.erase(player->Id());
            } else {
                _waiting.insert_or_assign(player->Id(), RequirementRefusal(*player));
            }
            EnterWarp(*player);
        }
    } else if (player == GameInstance::PlayingCharacterEntity()) {
        ShowSignals(true);
    }
}

void WarpPortalEntity::OnTriggerStay(Engine::Collider& other) {
    // One who arrived standing in it, or came in before it would take him, need not step out and back in.
    BasePlayerCharacterEntity* player = warpImmediatelyWhenEnter && IsServer() ? PlayerOf(other) : nullptr;
    if (player) {
        _lastStepIn.insert_or_assign(player->Id(), Engine::TriggerSensor::StepCount());
    }
    const auto waiting = player ? _waiting.find(player->Id()) : _waiting.end();
    if (waiting == _waiting.end()) {
        return;
    }
    if (WouldTake(*player)) {
        _waiting.erase(waiting);
        EnterWarp(*player);
        return;
    }
    // One who comes to meet what he was told of while he stands in it, such as the level, is told what still keeps
    // him out.
    const UITextKeys refusal = RequirementRefusal(*player);
    if (refusal != waiting->second) {
        waiting->second = refusal;
        EnterWarp(*player);
    }
}

bool WarpPortalEntity::IsComingIn(const BasePlayerCharacterEntity& player) {
    // A body that goes out raises no exit when it is disabled or destroyed, so what was in counts only while some part
    // of it stays in, step after step. The parts that come in within one step come in together.
    const std::uint64_t step = Engine::TriggerSensor::StepCount();
    std::erase_if(_lastStepIn, [step](const auto& lastIn) { return lastIn.second + 1 < step; });
    return _lastStepIn.try_emplace(player.Id(), step).second;
}

UITextKeys WarpPortalEntity::RequirementRefusal(BasePlayerCharacterEntity& player) const {
    UITextKeys refusal = UITextKeys::NONE;
    if (warpToMapInfo) {
        warpToMapInfo->requirement.HasRequirement(&player, refusal);
    }
    return refusal;
}

bool WarpPortalEntity::WouldTake(BasePlayerCharacterEntity& player) const {
    const BaseGameNetworkManager* manager = CurrentGameManager();
    return !player.IsDead() && warpToMapInfo && manager && manager->CanWarpCharacter(&player) &&
           warpToMapInfo->requirement.HasRequirement(&player) && manager->CanWarpToMap(player, warpToMapInfo->Id());
}

void WarpPortalEntity::OnTriggerExit(Engine::Collider& other) {
    const BasePlayerCharacterEntity* player = PlayerOf(other);
    if (player && player == GameInstance::PlayingCharacterEntity()) {
        ShowSignals(false);
    }
}

void WarpPortalEntity::ShowSignals(bool areShown) {
    for (Engine::Node* signal : warpSignals) {
        if (signal) {
            signal->SetActive(areShown);
        }
    }
}

void WarpPortalEntity::EnterWarp(BasePlayerCharacterEntity& player) {
    if (player.IsDead() || !warpToMapInfo) {
        return;
    }
    // A player who walks into a gate that will not take him is told why, instead of standing in it unanswered.
    if (!BaseGameNetworkManager::MeetsMapRequirementOrTell(player, *warpToMapInfo)) {
        return;
    }
    const WarpDestination* point = PickWarpPoint(warpPointsByCondition, player.FactionId());
    const WarpDestination& destination = point ? *point : static_cast<const WarpDestination&>(*this);
    const std::string mapName = destination.warpToMapInfo ? destination.warpToMapInfo->Id() : std::string();
    CurrentGameManager()->WarpCharacter(destination.warpPortalType, player, mapName, destination.warpToPosition,
                                        destination.warpOverrideRotation, destination.warpToRotation);
}

float WarpPortalEntity::GetActivatableDistance() const {
    return CurrentGameInstance().ActivatableDistance(activatableDistance);
}

void WarpPortalEntity::OnActivate() {
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->CallCmdEnterWarp(GetObjectId());
    }
}

} // namespace Fenwyr
