/*
 * Carries one object through its network life and keeps its components informed of it.
 * `CollectBehaviours`, `BeginLife` and `SetUp` must run in that order; `RunDestroyHooks` and
 * `EndLife` close the life, and the next one may reuse the instance. `_networkLife` is restarted
 * at each end, so code that calls hooks holds a token of it and stops once a hook has ended the
 * life. Owner, subscriber and event changes reach the components as one byte of bits. State and
 * calls travel by element address, which is a behaviour's index followed by an element's index
 * within it.
 */
#include "engine/replication/objects/network_identity.hpp"

#include "engine/base/digests.hpp"
#include "engine/base/guarded.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/objects/network_behaviour.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "NetworkIdentity";

} // namespace

void NetworkIdentity::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("assetId", assetId);
    fields.Add("poolSize", poolSize);
    fields.Add("visibleRange", visibleRange);
    fields.Add("survivesOwnerDisconnect", survivesOwnerDisconnect);
    fields.Add("onGetInstance", onGetInstance);
}

int NetworkIdentity::HashOf(std::string_view assetId) {
    return Digests::StableHash(assetId);
}

// The first non-empty name wins: the authored id, then the node's source key, then the node's
// name. The result refers to a string held by this component or its node, so it must not outlive
// them.
const std::string& NetworkIdentity::AssetId() const {
    if (!assetId.empty()) {
        return assetId;
    }
    return GetNode().SourceKey().empty() ? GetNode().name : GetNode().SourceKey();
}

NetworkPlayer* NetworkIdentity::Player() const {
    return _manager ? _manager->GetPlayer(_owner) : nullptr;
}

bool NetworkIdentity::IsServer() const {
    return _manager && _manager->IsServer();
}

bool NetworkIdentity::IsClient() const {
    return _manager && _manager->IsClient();
}

bool NetworkIdentity::HasSubscriber(ConnectionId connection) const {
    return std::ranges::find(_subscribers, connection) != _subscribers.end();
}

void NetworkIdentity::SendToSubscribers(MessageId id, Payload payload, Route route) const {
    if (!_manager) {
        return;
    }
    // The host's own client shares the object, and has nothing to learn about it.
    ServerTransportHandler& server = _manager->Server();
    const auto own = std::ranges::find(_subscribers, server.LocalConnectionId());
    // The list is sent in two pieces around the host's own entry. With subscribers 4, 0, 7 and a
    // local id of 0, the pieces are {4} and {7}. Without a local entry `own` is the end, so the
    // first piece is the whole list and the second must be skipped, as nothing may be stepped past
    // the end.
    server.SendToEach({_subscribers.begin(), own}, id, payload, route);
    if (own != _subscribers.end()) {
        server.SendToEach({std::next(own), _subscribers.end()}, id, payload, route);
    }
}

void NetworkIdentity::MarkStateEvent() {
    _hasStateEvent = true;
    ShareWithBehaviours();
}

void NetworkIdentity::ClearStateEvent() {
    _hasStateEvent = false;
    ShareWithBehaviours();
}

void NetworkIdentity::PrefetchSight(int stage) const {
    if (stage == 0) {
        __builtin_prefetch(this);
        __builtin_prefetch(&_objectId);
        __builtin_prefetch(&visibleRange);
        __builtin_prefetch(&_entity);
    } else {
        // This stage follows the node and entity pointers that stage 0 has asked for, so it pays
        // off only when some other work lies between the two.
        GetNode().PrefetchWorld();
        __builtin_prefetch(_entity.Address());
    }
}

void NetworkIdentity::SetOwner(ConnectionId owner) {
    // Ignored without an error when the object is not spawned or its life began on a client.
    if (IsSpawned() && _isServerCopy) {
        _manager->Objects().ChangeOwner(*this, owner);
    }
}

void NetworkIdentity::NetworkDestroy(float delay) {
    if (!IsSpawned() || !_isServerCopy) {
        return;
    }
    if (delay > 0) {
        // The call is tied to this life, so a pooled instance that has been spawned again is not
        // ended by a delay from its former life. When it fires it comes back with a delay of 0 and
        // takes the other branch.
        CallAfter(_networkLife.Watch(), delay, [this] { NetworkDestroy(); });
    } else {
        _manager->Objects().Despawn(*this, DestroyReason::Requested);
    }
}

// A node destroyed in mid-life is only withdrawn: subscribers are told and the life ends, but no
// destroy hooks run and nothing goes back to a pool. The manager may already be gone, hence the
// second test.
void NetworkIdentity::OnDestroy() {
    if (IsSpawned() && _manager) {
        _manager->Objects().Withdraw(*this);
    }
}

template <typename Hook>
void NetworkIdentity::RunOnBehaviours(Hook hook) {
    const LifeToken life = _networkLife.Watch();
    // A hook may end the life, and even begin another that refills `_behaviours`, so the token is
    // tested before each step and the list is walked by index. A behaviour destroyed in the
    // meantime reads as null and is passed over.
    for (std::size_t index = 0; life.IsAlive() && index < _behaviours.size(); ++index) {
        if (NetworkBehaviour* behaviour = _behaviours[index]) {
            Guarded(kTag, [&] { hook(*behaviour); });
        }
    }
}

void NetworkIdentity::CollectBehaviours() {
    _behaviours.clear();
    for (NetworkBehaviour* behaviour : FindComponents<NetworkBehaviour>()) {
        // This index is the first half of an element's address in messages. A behaviour destroyed
        // later leaves a null slot, so the indices of the others stay valid for the whole life.
        behaviour->_index = static_cast<std::uint16_t>(_behaviours.size());
        _behaviours.emplace_back(behaviour);
    }
}

void NetworkIdentity::BeginLife(ObjectId id, ConnectionId owner) {
    _objectId = id;
    // The stage has to leave `Unspawned` before `AssignOwner` below, because `ShareWithBehaviours`
    // does nothing for an unspawned object. The behaviours get their pointers first, since the
    // spawned bit makes them use these without a check.
    _stage = Stage::SettingUp;
    _isServerCopy = IsServer();
    for (NetworkBehaviour* behaviour : _behaviours) {
        if (behaviour != nullptr) {
            behaviour->_identity = this;
            behaviour->_identityExistence = Existence();
            behaviour->_spawnedManager = _manager;
            behaviour->_objectId = id;
        }
    }
    AssignOwner(owner);
}

// Any hook or callback in here may despawn the object, so each step first asks whether the same
// life goes on. Marking a finished life as `Live` would make a pooled object look spawned.
bool NetworkIdentity::SetUp(const std::vector<NetworkElement*>& elementsWithState) {
    const LifeToken life = _networkLife.Watch();
    RunOnBehaviours([](NetworkBehaviour& behaviour) { behaviour.OnSetup(); });
    if (life.IsAlive()) {
        RunOwnerHooks();
    }
    if (life.IsAlive()) {
        Announce(elementsWithState);
    }
    if (life.IsAlive()) {
        _stage = Stage::Live;
    }
    return life.IsAlive();
}

void NetworkIdentity::AssignOwner(ConnectionId owner) {
    _owner = owner;
    _hasOwner = owner != kNoConnection;
    // The first test keeps an ownerless object from counting as owned here if the manager has no
    // client connection either.
    _isOwnerClient = owner != kNoConnection && owner == _manager->ClientConnectionId();
    ShareWithBehaviours();
}

void NetworkIdentity::ShareWithBehaviours() {
    if (_stage == Stage::Unspawned) {
        return;
    }
    using Shared = NetworkBehaviour::Shared;
    const auto bit = [](bool isSet, Shared shared) { return isSet ? shared : 0; };
    // An object owned by another connection and seen remotely gives 1 + 4 + 8 + 16 = 29.
    const auto shared = static_cast<std::uint8_t>(
        Shared::kSpawned | bit(_isOwnerClient, Shared::kOwnerClient) | bit(_hasOwner, Shared::kHasOwner) |
        bit(!_subscribers.empty(), Shared::kSubscribed) | bit(HasRemoteSubscriber(), Shared::kRemotelySubscribed) |
        bit(_hasStateEvent, Shared::kStateEvent));
    // Unchanged bits cost no writes to the components. `EndLife` resets `_shared` to 0, so the
    // first call of a new life, which has `kSpawned` set, always differs and reaches all
    // behaviours.
    if (std::exchange(_shared, shared) == shared) {
        return;
    }
    for (NetworkBehaviour* behaviour : _behaviours) {
        if (behaviour != nullptr) {
            behaviour->_shared = shared;
        }
    }
}

void NetworkIdentity::RunOwnerHooks() {
    RunOnBehaviours([this](NetworkBehaviour& behaviour) { behaviour.OnSetOwnerClient(_isOwnerClient); });
}

void NetworkIdentity::RunDestroyHooks(DestroyReason reason) {
    // With this stage set, a hook that asks for another despawn gets an immediate return instead
    // of running the hooks again. The object still counts as spawned until `EndLife`.
    _stage = Stage::Ending;
    RunOnBehaviours([reason](NetworkBehaviour& behaviour) { behaviour.OnNetworkDestroy(reason); });
    onNetworkDestroy.Raise(reason);
}

void NetworkIdentity::EndLife() {
    for (NetworkElement* element : AllElements()) {
        element->_isAnnounced = false;
        element->EndLife();
    }
    for (NetworkBehaviour* behaviour : _behaviours) {
        if (behaviour != nullptr) {
            behaviour->_shared = 0;
            behaviour->_identity = nullptr;
            behaviour->_identityExistence = {};
            behaviour->_spawnedManager = nullptr;
            behaviour->_objectId = 0;
        }
    }
    // `_objectId` is left alone, because a scene object is spawned again under the same id.
    _shared = 0;
    _stage = Stage::Unspawned;
    // Restarting ends every token taken in this life, which is how `SetUp`, `RunOnBehaviours`,
    // `Despawn` and delayed destroys learn that it is over.
    _networkLife.Restart();
}

std::vector<NetworkElement*> NetworkIdentity::AllElements() const {
    std::vector<NetworkElement*> elements;
    for (const Ref<NetworkBehaviour>& behaviour : _behaviours) {
        if (behaviour) {
            elements.insert(elements.end(), behaviour->_elements.begin(), behaviour->_elements.end());
        }
    }
    return elements;
}

void NetworkIdentity::WriteState(ByteWriter& writer, StateFor receiver) const {
    using Audience = NetworkElement::Audience;
    for (const NetworkElement* element : AllElements()) {
        const Audience audience = element->StateAudience();
        // A watcher gets the elements for everyone, an owner gets those and the owner's own, and a
        // new owner who already sees the object gets only the latter, which it has lacked so far.
        if ((audience == Audience::Everyone && receiver != StateFor::NewOwner) ||
            (audience == Audience::Owner && receiver != StateFor::Watcher)) {
            writer.Write(element->_behaviour._index, element->_index);
            element->WriteState(writer);
        }
    }
}

std::vector<NetworkElement*> NetworkIdentity::ReadState(ByteReader& reader) {
    std::vector<NetworkElement*> filled;
    // No count is sent, so the state must be the last part of its message, and each element must
    // read exactly what it wrote, or the next address is read from the wrong place.
    while (!reader.IsAtEnd()) {
        filled.push_back(&ReadElement(reader));
        filled.back()->ReadState(reader);
    }
    return filled;
}

void NetworkIdentity::Announce(const std::vector<NetworkElement*>& elements) {
    const LifeToken life = _networkLife.Watch();
    for (NetworkElement* element : elements) {
        if (life.IsAlive() && !element->_behaviour.IsDestroyed()) {
            // Set before the callbacks, so that code they call already finds the element
            // announced. Elements later in the list are still unannounced then.
            element->_isAnnounced = true;
            element->AnnounceState();
        }
    }
}

void NetworkIdentity::Deliver(Message& message) {
    NetworkElement& element = ReadElement(message.reader);
    // A valid address can still name an element of another kind, whose reading would misinterpret
    // the bytes, so the message id has to match as well.
    if (element._messageId != message.id) {
        throw MalformedBytes("The message is for another kind of element");
    }
    if (message.connectionId == kServerConnection) {
        element.ReceiveFromServer(message.reader);
    } else {
        element.ReceiveFromOwner(message.reader);
    }
}

NetworkElement& NetworkIdentity::ReadElement(ByteReader& reader) const {
    const std::size_t behaviourIndex = reader.ReadPackedUInt16();
    const std::size_t elementIndex = reader.ReadPackedUInt16();
    const NetworkBehaviour* behaviour =
        behaviourIndex < _behaviours.size() ? _behaviours[behaviourIndex].Get() : nullptr;
    // Both indices come from the message and are checked before use. With three behaviours, index
    // 3 throws, as does the index of one that has been destroyed on this peer.
    if (behaviour == nullptr || elementIndex >= behaviour->_elements.size()) {
        throw MalformedBytes("The object has no such element");
    }
    return *behaviour->_elements[elementIndex];
}

} // namespace Fenwyr::Engine
