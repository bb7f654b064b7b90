#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/replication/messaging/message.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Fenwyr::Engine {

class GameNetworkManager;
class NetworkBehaviour;
class NetworkElement;
class NetworkPlayer;

enum class DestroyReason : std::uint8_t {
    Requested = 0,
    /// The object lives on, but this client no longer sees it.
    Unsubscribed = 1,
};

/// Makes its node a networked object, whose state is that of the `NetworkBehaviour`s on the same node.
///
/// One that is active in the online scene when that has loaded is a scene object: the server spawns it, and it is
/// inactive wherever and whenever it is not spawned. Any other is taken from a manager's `Objects()` and spawned there.
class NetworkIdentity final : public Component {
    // What the components ask of their object in every frame lies in 40 bytes straight after the component's own
    // switches, where it mostly takes one cache line; the authored settings come after.
    enum class Stage : std::uint8_t { Unspawned, SettingUp, Live, Ending };
    Stage _stage = Stage::Unspawned;
    bool _isOwnerClient = false;
    /// Whether `_owner` names a connection.
    bool _hasOwner = false;
    /// Whether the host's own client is among the subscribers.
    bool _isSeenByHost = false;
    bool _hasStateEvent = false;
    /// What its components were last told of the above and of the subscribers.
    std::uint8_t _shared = 0;
    Ref<GameNetworkManager> _manager;
    std::vector<ConnectionId> _subscribers;
    ObjectId _objectId = 0;
    ConnectionId _owner = kNoConnection;

public:
    /// Names the template on every peer. Left empty, the template's key does, or else the node's name.
    std::string assetId;
    /// How many despawned instances are kept for reuse. A reused instance keeps its synced values.
    int poolSize = 0;
    /// How far away it can be seen; 0 leaves that to the interest manager.
    float visibleRange = 0;
    /// When its owner disconnects it passes to the server instead of being destroyed.
    bool survivesOwnerDisconnect = false;

    /// Raised each time the instance is taken from its manager, new or reused, once it stands at its pose.
    Event<> onGetInstance;
    /// Raised after the components' `OnNetworkDestroy`, while the object is still spawned.
    Event<DestroyReason> onNetworkDestroy;

    void Describe(Fields& fields) override;

    static int HashOf(std::string_view assetId);
    /// `assetId`, or what stands in for it.
    const std::string& AssetId() const;
    /// The hash of the asset id; for a taken instance, the hash that it was taken by.
    int HashAssetId() const { return _takenHash ? *_takenHash : HashOf(AssetId()); }

    /// 0 before the spawn and in the pool. A scene object has the same id in every life, on every peer, in every run.
    ObjectId GetObjectId() const { return _objectId; }
    /// The owner's connection, or `kNoConnection` when the server owns it.
    ConnectionId GetConnectionId() const { return _owner; }
    /// The manager that handed it out or found it in the scene; null for any other instance and for a template.
    GameNetworkManager* Manager() const { return _manager; }
    /// The owner's record on the server; null on a client and without an owner.
    NetworkPlayer* Player() const;

    bool IsSpawned() const { return _stage != Stage::Unspawned; }
    bool IsSceneObject() const { return _isSceneObject; }
    /// These two tell the manager's roles; on a host both hold.
    bool IsServer() const;
    bool IsClient() const;
    /// Whether this life began on the server. Unlike `IsServer` it holds to the end of a stop.
    bool IsServerCopy() const { return _isServerCopy; }
    bool IsOwnerClient() const { return _isOwnerClient; }
    bool IsOwnedByServer() const { return !_hasOwner && IsServer(); }

    /// On the server, the connections that see the object, the host's own included.
    std::span<const ConnectionId> Subscribers() const { return _subscribers; }
    int SubscriberCount() const { return static_cast<int>(_subscribers.size()); }
    /// Whether a subscriber other than the host's own client sees it, which is who a state is sent to.
    bool HasRemoteSubscriber() const { return _subscribers.size() > (_isSeenByHost ? 1U : 0U); }
    bool HasSubscriber(ConnectionId connection) const;
    /// To all of them but the host's own client.
    void SendToSubscribers(MessageId id, Payload payload, Route route = {}) const;

    /// Set by a component with an event that travels once, with the next state, so that a tick which sends the state
    /// to nobody need not ask each component whether it has one to forget. It may stay set after the event is gone.
    void MarkStateEvent();
    bool HasStateEvent() const { return _hasStateEvent; }
    void ClearStateEvent();

    /// The networked component that the game has named as the object itself, so that it need not be searched for;
    /// null until it is named, and once it is destroyed.
    NetworkBehaviour* Entity() const { return _entity; }
    /// The entity as a `T`, or null where it is none. The class that named it is known without a search of its
    /// classes, which the interest update would otherwise make for every pair of objects in range.
    template <typename T>
    T* EntityAs() const {
        NetworkBehaviour* entity = _entity;
        if (entity == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<NetworkBehaviour, T>) {
            if (_entityClass == &typeid(T)) {
                return static_cast<T*>(entity);
            }
        }
        return dynamic_cast<T*>(entity);
    }
    template <typename T>
    void SetEntity(T& entity) {
        _entity = entity;
        _entityClass = &typeid(T);
    }

    /// How many stages `PrefetchSight` takes.
    static constexpr int kSightPrefetchStages = 2;
    /// Asks for what the interest update reads of the object, for a walk over thousands of them: first its own
    /// fields, then its node's pose and the start of its entity, which those fields name. It changes nothing.
    void PrefetchSight(int stage) const;

    /// Server only. `kNoConnection`, or a connection that is not a player's, gives the object to the server.
    void SetOwner(ConnectionId owner);
    /// Server only: ends the life on every peer, now or after scaled seconds. The delay ends with the life.
    void NetworkDestroy(float delay = 0);

private:
    friend class NetworkObjects;
    friend class NetworkPlayer;
    friend class NetworkTemplates;

    void OnDestroy() override;

    /// Finds the networked components; their order is the same on every peer.
    void CollectBehaviours();
    void BeginLife(ObjectId id, ConnectionId owner);
    /// Runs the set-up hooks, the ownership hooks and the initial callbacks. False if one of them ended the life.
    bool SetUp(const std::vector<NetworkElement*>& elementsWithState);
    void AssignOwner(ConnectionId owner);
    /// Tells the components in a life what they answer for it without reading it; called after every change of
    /// the owner, the subscribers or the state event.
    void ShareWithBehaviours();
    void RunOwnerHooks();
    void RunDestroyHooks(DestroyReason reason);
    void EndLife();

    std::vector<NetworkElement*> AllElements() const;
    enum class StateFor : std::uint8_t { Watcher, Owner, NewOwner };
    void WriteState(ByteWriter& writer, StateFor receiver) const;
    /// Gives the elements that it has filled.
    std::vector<NetworkElement*> ReadState(ByteReader& reader);
    void Announce(const std::vector<NetworkElement*>& elements);
    /// Reads the rest of an element's address, and hands it the message.
    void Deliver(Message& message);
    NetworkElement& ReadElement(ByteReader& reader) const;

    template <typename Hook>
    void RunOnBehaviours(Hook hook);

    std::vector<Ref<NetworkBehaviour>> _behaviours;
    Ref<NetworkBehaviour> _entity;
    /// The class as which the entity was named.
    const std::type_info* _entityClass = nullptr;
    /// The ids that its owner sees through this object, ascending.
    std::vector<ObjectId> _watched;
    /// Restarted when a life ends.
    Lifetime _networkLife;
    std::optional<int> _takenHash;
    bool _isSceneObject = false;
    bool _isInPool = false;
    bool _isServerCopy = false;
};

} // namespace Fenwyr::Engine
