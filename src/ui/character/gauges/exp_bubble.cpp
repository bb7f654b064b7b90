/*
 * Moves a node towards a player frame by frame and retires it on arrival or when time runs out.
 * Setup arms a flight and its timer, Update does the moving, and both ways of ending lead to
 * DestroySelf. The target and _isDestroying together decide whether Update moves anything, so a
 * bubble that is used again needs a new Setup first.
 */
#include "ui/character/gauges/exp_bubble.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/scene/node.hpp"
#include "entities/base/base_game_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

void ExpBubble::Describe(Engine::Fields& fields) {
    NetworkBehaviour::Describe(fields);
    FENWYR_FIELDS(fields, speed, lifetime);
    fields.Action("DestroySelf", this, &ExpBubble::DestroySelf);
}

void ExpBubble::Setup(BasePlayerCharacterEntity& target) {
    _targetPlayer = &target;
    GetNode().SetActive(true);
    _isDestroying = false;
    _destroyTimer.Stop();
    _destroyTimer = After(lifetime, [this] { DestroySelf(); });
}

void ExpBubble::DestroySelf() {
    if (_isDestroying) {
        return;
    }
    _isDestroying = true;
    // A reused bubble must not be taken away in mid-flight by the timer of its former flight.
    _destroyTimer.Stop();
    _targetPlayer = nullptr;
    BaseGameNetworkManager* manager = BaseGameEntity::CurrentGameManager();
    Engine::NetworkIdentity* identity = Identity();
    // Without a manager or a network identity there is no pool to return to, so the node is only
    // hidden.
    if (manager && identity) {
        manager->Templates().GiveBack(*identity);
    } else {
        GetNode().SetActive(false);
    }
}

void ExpBubble::Update() {
    constexpr float kArrivalDistance = 0.1f;
    constexpr float kCloseDistance = 0.00001f;

    const BasePlayerCharacterEntity* target = _targetPlayer.Get();
    // If the target is gone the bubble hangs where it is, and the timer from Setup ends the
    // flight.
    if (_isDestroying || !target) {
        return;
    }
    Engine::Node& node = GetNode();
    const Vector3 offset = target->Position() - node.Position();
    const float distance = Math::Length(offset);
    // Dividing by a distance of almost zero would give a useless direction. A zero vector leaves
    // the node in place, and the check below then counts it as arrived.
    const Vector3 direction = distance < kCloseDistance ? Vector3(0.0f) : offset / distance;
    // A long frame would carry it past the player, and back again the next, without ever coming near enough.
    node.SetPosition(node.Position() + direction * std::min(speed * Engine::Time::DeltaTime(), distance));
    // Measured again after the move. At speed 10, with a frame of 0.05 s and 0.3 units left, the
    // step is cut from 0.5 to 0.3, so the bubble ends in this same frame.
    if (Math::Distance(node.Position(), target->Position()) < kArrivalDistance) {
        DestroySelf();
    }
}

} // namespace Fenwyr
