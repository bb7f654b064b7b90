#pragma once

#include "core/assets/asset_references.hpp"
#include "core/text/language.hpp"
#include "engine/base/memory.hpp"
#include "entities/base/entity_movement.hpp"
#include "entities/base/vehicle_interface.hpp"

namespace Fenwyr {

class BaseGameNetworkManager;
class BaseGameplayRule;
class BaseMapInfo;
class GameEntityModel;
class GameInstance;
struct HitRegisterData;

/// The base of every networked object in the world: its identity and title, its components, its movement and the
/// vehicle that it rides. The network manager drives its updates.
///
/// In a pooled entity, `EntityAwake` and `EntityStart` run once, and `OnSetup` and `OnNetworkDestroy` in every life.
class BaseGameEntity : public Engine::NetworkBehaviour, public virtual IGameEntity, public IEntityMovement {
    // What every update reads comes first, beside the bases' own, so that it spans few cache lines: a server updates
    // thousands of entities a frame, and the rest of each stays out of the cache.

    /// Which of the components listed for each hook of every frame are awake: a bit for each of the first 63 places,
    /// and the last bit for all places after them. Most components have neither hook, and one with nothing to do
    /// sleeps, so a frame often reads nothing but these.
    std::uint64_t _awakeUpdating = 0;
    std::uint64_t _awakeLateUpdating = 0;
    /// Its own, from the node's components; kept up to date with them like the lists, without a handle to read.
    mutable IEntityMovementComponent* _movement = nullptr;
    Engine::Ref<IVehicleEntity> _passengingVehicleEntity;
    /// A teleport that waits for a movement, which is rare: held apart, it costs the update one pointer.
    struct PendingTeleport;
    std::unique_ptr<PendingTeleport> _pendingTeleport;
    mutable std::uint16_t _seenDestroyedComponents = 0;
    std::optional<bool> _wasUpdateEntityComponents;
    std::uint8_t _passengingVehicleSeatIndex = 0;

public:
    /// Hides it from every watcher. A character asks it in every update, so it lies beside what an update reads.
    bool forceHide = false;

    Engine::Event<> onUpdate;
    Engine::Event<> onLateUpdate;
    /// Listeners may change the answer of the matching question.
    Engine::Event<bool&> onCanMoveValidated;
    Engine::Event<bool&> onCanTurnValidated;

    static constexpr std::uint8_t STATE_DATA_CHANNEL = 3;
    static constexpr float GROUND_DETECTION_DISTANCE = 100.0f;

    /// How many stages `PrefetchUpdate` and `PrefetchLateUpdate` take.
    static constexpr int kHookPrefetchStages = 4;
    /// The stage of `PrefetchUpdate` at which an entity asks for its own fields that lie beyond its front, and the
    /// last, at which it asks for the objects that those fields name.
    static constexpr int kOwnFieldsStage = 1;
    static constexpr int kOwnObjectsStage = kHookPrefetchStages - 1;
    /// Asks for its front, which every walk over the entities reads: the bases' fields and its own first ones, up to
    /// the validators of moving and turning. An entity is not aligned to a line, so that is five lines. It changes
    /// nothing.
    void PrefetchFront() const { Engine::Memory::Prefetch(this, &onCanTurnValidated + 1); }
    /// Ask for the memory that `DoUpdate` or `DoLateUpdate` will read, for a walk over thousands of entities, none of
    /// which is still in the cache from the walk before. Called in stages, an entity nearer its run at each, each
    /// once what names it has had time to arrive: the list of hooks, then its places, then the part of each awake
    /// component that the entity reads, then the start of each, where its own fields lie; and, along the way, its
    /// own fields beyond the front and what they name. They change nothing.
    void PrefetchUpdate(int stage) const;
    void PrefetchLateUpdate(int stage) const;

    /// Removed from the template on a server that strips what only clients need.
    std::vector<Engine::Ref<Engine::Node>> destroyOnServer;
    std::string entityTitle;
    std::vector<LanguageData> entityTitles;
    /// Shown only on the owning client, and only on the others.
    std::vector<Engine::Ref<Engine::Node>> ownerObjects;
    std::vector<Engine::Ref<Engine::Node>> nonOwnerObjects;
    /// These three default to what is on the entity's own node.
    Engine::Ref<GameEntityModel> model;
    Engine::Ref<Engine::Node> cameraTargetTransform;
    Engine::Ref<Engine::Node> fpsCameraTargetTransform;
    bool canSideSprint = false;
    bool canBackwardSprint = false;

    /// The player entity metadata that it was made from.
    std::optional<int> metaDataId;
    Engine::Event<> onStart;
    Engine::Event<> onEnable;
    Engine::Event<> onDisable;
    Engine::Event<> onSetup;
    Engine::Event<> onSetupNetElements;
    Engine::Event<> onSetOwnerClient;
    Engine::Event<bool> onIsUpdateEntityComponentsChanged;
    Engine::Event<Engine::DestroyReason> onNetworkDestroy;
    Engine::Event<bool&> onCanSprintValidated;
    Engine::Event<bool&> onCanWalkValidated;
    Engine::Event<bool&> onCanCrouchValidated;
    Engine::Event<bool&> onCanCrawlValidated;
    Engine::Event<bool&> onCanJumpValidated;
    Engine::Event<bool&> onCanDashValidated;
    /// Gets the vertical velocity.
    Engine::Event<float> onJumpForceApplied;

    void Describe(Engine::Fields& fields) override;

    // Surroundings. The game instance and its rule exist whenever an entity does.

    static GameInstance& CurrentGameInstance();
    static BaseGameplayRule& CurrentGameplayRule();
    static BaseGameNetworkManager* CurrentGameManager();
    static BaseMapInfo* CurrentMapInfo();

    /// A component or interface of the spawned object with this id, as this peer knows it.
    template <typename T>
    T* FindSpawned(Engine::ObjectId objectId) const {
        const Engine::Node* node = FindSpawnedNode(objectId);
        return node ? node->FindComponent<T>() : nullptr;
    }

    /// Server: sends a game message to the owner.
    void SendGameMessage(UITextKeys message) const;

    // Identity

    // The interface gives a mutable entity from a const view, as a hit box gives the entity that it holds.
    BaseGameEntity* Entity() const final { return const_cast<BaseGameEntity*>(this); }
    Engine::Node* EntityTransform() const final { return &GetNode(); }
    Vector3 Position() const { return GetNode().Position(); }
    /// The hash of the template that it is, or was made from.
    int HashAssetId() const;
    /// The metadata's id, or else `HashAssetId`.
    int EntityId() const;
    /// The synced title, or else `EntityTitle`.
    std::string Title() const;
    void SetTitle(std::string_view title);
    const std::string& SyncTitle() const { return _syncTitle.Value(); }
    /// Raised with an is-initial flag and the synced title as it changes.
    Engine::Event<bool, const std::string&>& OnSyncTitleChange() { return _syncTitle.onChange; }
    /// The authored title in the current language.
    virtual std::string EntityTitle() const;
    void PrepareRelatesData() override {}
    EntityInfo GetInfo() const override;
    bool IsHide() const override { return false; }
    bool IsRevealsHide() const override { return false; }
    bool IsBlind() const override { return false; }
    bool SetAsTargetInOneClick() const override { return false; }
    bool NotBeingSelectedOnClick() const override { return false; }

    // Driven by the network manager

    void DoUpdate();
    void DoLateUpdate();
    /// False while a server pauses the components of an entity of its own that nobody sees.
    bool IsUpdateEntityComponents() const;
    void SendClientState(std::int64_t writeTimestamp);
    virtual void SendServerState(std::int64_t writeTimestamp);
    void ReadClientStateAtServer(std::int64_t peerTimestamp, Engine::ByteReader& reader);
    void ReadServerStateAtClient(std::int64_t peerTimestamp, Engine::ByteReader& reader);

    /// Owner: reports a hit for the server to check.
    bool CallCmdPerformHitRegValidation(const HitRegisterData& hitData);

    // Looks

    virtual GameEntityModel* Model() const { return model; }
    /// While riding, the vehicle's if the seat says so.
    Engine::Node& CameraTargetTransform() const;
    virtual float MoveAnimationSpeedMultiplier() const { return 1.0f; }
    virtual bool MuteFootstepSound() const { return false; }
    virtual void PlayJumpAnimation();
    virtual void PlayPickupAnimation();
    virtual void PlayCustomAnimation(int id, bool loop);
    virtual void StopCustomAnimation();
    virtual void StopActionAnimation();

    Engine::OwnerCallToAll<> CallRpcPlayJumpAnimation{*this, &BaseGameEntity::PlayJumpAnimation};
    Engine::OwnerCallToAll<> CallRpcPlayPickupAnimation{*this, &BaseGameEntity::PlayPickupAnimation};
    Engine::OwnerCallToAll<int, bool> CallRpcPlayCustomAnimation{*this, &BaseGameEntity::PlayCustomAnimation};
    Engine::OwnerCallToAll<> CallRpcStopCustomAnimation{*this, &BaseGameEntity::StopCustomAnimation};
    Engine::OwnerCallToAll<> CallRpcStopActionAnimation{*this, &BaseGameEntity::StopActionAnimation};

    // Movement

    /// Its own component; null without one.
    IEntityMovementComponent* Movement() const {
        ForgetDestroyedComponents();
        return _movement;
    }
    /// The vehicle's while it rides, otherwise its own.
    IEntityMovementComponent* ActiveMovement() const;
    Engine::Node& MovementTransform() const;

    float StoppingDistance() const final;
    MovementState GetMovementState() const final;
    ExtraMovementState GetExtraMovementState() const final;
    DirectionVector2 Direction2D() const final;
    void SetDirection2D(DirectionVector2 direction) final;
    float CurrentMoveSpeed() const final;
    void StopMove() final;
    void KeyMovement(const Vector3& moveDirection, MovementState movementState) final;
    void PointClickMovement(const Vector3& position) final;
    void SetExtraMovementState(ExtraMovementState extraMovementState) final;
    void SetLookRotation(const Quaternion& rotation) final;
    Quaternion GetLookRotation() const final;
    void SetSmoothTurnSpeed(float speed) final;
    float GetSmoothTurnSpeed() const final;
    /// Without a movement, its own position.
    std::optional<Vector3> FindGroundedPosition(const Vector3& fromPosition, float findDistance) const final;
    /// Goes to the ground near the position. Without a movement it waits until there is one.
    void Teleport(const Vector3& position, const Quaternion& rotation, bool stillMoveAfterTeleport) final;
    void ApplyForce(const Vector3& direction, ApplyMovementForceMode mode, float force, float deceleration,
                    float duration) final;
    void ClearAllForces() final;

    virtual bool ShouldUseRootMotion() const { return false; }
    virtual bool SkipMovementValidation() const { return false; }
    virtual float GetMoveSpeed(MovementState movementState, ExtraMovementState extraMovementState) const { return 0; }
    virtual float GetJumpHeight(MovementState movementState, ExtraMovementState extraMovementState) const { return 0; }
    virtual float GetGravityRate(MovementState movementState, ExtraMovementState extraMovementState) const { return 1; }
    /// The same three for the present states.
    float GetMoveSpeed() const { return GetMoveSpeed(GetMovementState(), GetExtraMovementState()); }
    float GetJumpHeight() const { return GetJumpHeight(GetMovementState(), GetExtraMovementState()); }
    float GetGravityRate() const { return GetGravityRate(GetMovementState(), GetExtraMovementState()); }

    bool CanMove() const { return Validated(CanMove_Implementation(), onCanMoveValidated); }
    bool CanSprint() const { return Validated(CanSprint_Implementation(), onCanSprintValidated); }
    bool CanWalk() const { return Validated(CanWalk_Implementation(), onCanWalkValidated); }
    bool CanCrouch() const { return Validated(CanCrouch_Implementation(), onCanCrouchValidated); }
    bool CanCrawl() const { return Validated(CanCrawl_Implementation(), onCanCrawlValidated); }
    bool CanJump() const { return Validated(CanJump_Implementation(), onCanJumpValidated); }
    bool CanDash() const { return Validated(CanDash_Implementation(), onCanDashValidated); }
    bool CanTurn() const { return Validated(CanTurn_Implementation(), onCanTurnValidated); }
    void OnJumpForceApplied(float verticalVelocity) { onJumpForceApplied.Raise(verticalVelocity); }

    // Vehicles

    IVehicleEntity* PassengingVehicleEntity() const { return _passengingVehicleEntity; }
    std::uint8_t PassengingVehicleSeatIndex() const { return _passengingVehicleSeatIndex; }
    /// An empty seat when it rides nothing.
    const VehicleSeat& PassengingVehicleSeat() const;
    VehicleType* PassengingVehicleType() const;
    GameEntityModel* PassengingVehicleModel() const;

    /// Server: spawns a vehicle from the template or else the reference, and takes its driver's seat.
    Engine::Task<> Mount(const BaseGameEntity* vehicleTemplate, AssetReference vehicleReference = {});
    /// Server. Each ends after its animation, and may be dropped.
    Engine::Task<bool> EnterVehicle(Engine::Ref<IVehicleEntity> vehicle, std::uint8_t seatIndex);
    Engine::Task<bool> ExitVehicle();
    void ExitVehicleAndForget();
    virtual bool CanEnterVehicle(const IVehicleEntity* vehicle, std::uint8_t seatIndex, UITextKeys& gameMessage) const;

    /// For the vehicle, on every peer.
    virtual void SetPassengingVehicle(std::uint8_t seatIndex, IVehicleEntity* vehicle);
    void ClearPassengingVehicle() { SetPassengingVehicle(0, nullptr); }
    /// For the vehicle on the server, when it has removed this passenger.
    void ExitedVehicle(const Vector3& exitPosition, const Quaternion& exitRotation);
    /// For the vehicle on the server, when it has been wrecked under this passenger and put it out: it is told why.
    void LeftWreckedVehicle(UITextKeys why) { OnVehicleLeft(why); }

    Engine::Command<Engine::ObjectId, std::uint8_t> CallCmdEnterVehicle{*this, &BaseGameEntity::CmdEnterVehicle};
    Engine::Command<> CallCmdExitVehicle{*this, &BaseGameEntity::ExitVehicleAndForget};

protected:
    BaseGameEntity();
    ~BaseGameEntity() override;

    /// First thing at creation: fills in defaults and adds missing components.
    virtual void InitialRequiredComponents();
    /// Each of these runs after the components' hook of the same name.
    virtual void EntityAwake() {}
    virtual void EntityStart() {}
    virtual void EntityUpdate();
    virtual void EntityLateUpdate();
    virtual void EntityOnDestroy();
    virtual void EntityOnEnable() {}
    virtual void EntityOnDisable() {}
    virtual void EntityOnSetOwnerClient();
    /// Within `OnSetup`: the place for sync settings that differ from a base class's.
    virtual void SetupNetElements();

    void OnSetup() override;
    void OnSetOwnerClient(bool isOwnerClient) override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    /// Asks for what its own `EntityUpdate` reads beyond its front, at each stage from the second on: at
    /// `kOwnFieldsStage` its fields, at `kOwnObjectsStage` the objects that they name, which have arrived by then. An
    /// override calls its base's. It changes nothing.
    virtual void PrefetchOwnUpdate(int stage) const {}

    virtual bool CanMove_Implementation() const { return false; }
    virtual bool CanSprint_Implementation() const { return false; }
    virtual bool CanWalk_Implementation() const { return false; }
    virtual bool CanCrouch_Implementation() const { return false; }
    virtual bool CanCrawl_Implementation() const { return false; }
    virtual bool CanJump_Implementation() const { return false; }
    virtual bool CanDash_Implementation() const { return false; }
    virtual bool CanTurn_Implementation() const { return false; }
    virtual void OnTeleport(const Vector3& position, const Quaternion& rotation) {}
    /// Server: it has left a vehicle, of its own accord (`NONE`) or for the reason given.
    virtual void OnVehicleLeft(UITextKeys why) {}

    /// Switches its own movement component, stopping it first.
    void SetMovementEnabled(bool enabled);
    /// On clients, and on a server that is set to.
    bool AnimatesHere() const;
    /// Copies each template that is set under a node.
    static void InstantiateChildren(std::span<Engine::Node* const> templates, Engine::Node& parent);

    Engine::SyncField<std::string> _syncTitle{*this, Engine::Delivery::ReliableOrdered};

private:
    struct PendingTeleport {
        Vector3 position;
        Quaternion rotation;
        bool stillMoveAfterTeleport;
    };

    void OnCreate() final;
    void OnStart() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    static bool Validated(bool answer, const Engine::Event<bool&>& validators);
    /// One stage of `PrefetchUpdate` or `PrefetchLateUpdate`, with what else to ask of each component at the last.
    static void PrefetchHooks(const std::vector<IGameEntityComponent*>& components, std::uint64_t awake, int stage,
                              void (IGameEntityComponent::*further)() const);
    Engine::Node* FindSpawnedNode(Engine::ObjectId objectId) const;
    /// The components that may do something in one hook of every frame, in their order, with their bits. They live
    /// on this node, so instead of a handle each, the node's count of destroyed components tells when to look for the
    /// dead.
    struct HookList {
        std::vector<IGameEntityComponent*>& components;
        std::uint64_t& awake;
        /// The mark that puts a component further on than the bits reach to sleep; 0 where none can sleep.
        std::uint8_t asleepMark;
    };
    HookList Updating() { return {_updatingComponents, _awakeUpdating, IGameEntityComponent::kUpdateAsleep}; }
    HookList LateUpdating() { return {_lateUpdatingComponents, _awakeLateUpdating, 0}; }

    /// Calls a hook of every awake component in the list that runs now, and drops those whose hook turns out to be
    /// empty.
    void RunComponents(HookList listed, void (IGameEntityComponent::*hook)(), std::uint8_t emptyMark);
    /// Once the node has lost a component, clears the destroyed ones out of the lists. A cleared place reads as null
    /// until the list is next pruned.
    void ForgetDestroyedComponents() const {
        if (GetNode().DestroyedComponentCount() != _seenDestroyedComponents) {
            ForgetDestroyedComponentsNow();
        }
    }
    void ForgetDestroyedComponentsNow() const;
    /// The places that the bits of a list stand for one by one; the last bit stands for those further on, each awake
    /// unless it is marked asleep.
    static constexpr std::size_t kBitPlaces = 63;
    static constexpr std::uint64_t kFurtherPlaces = std::uint64_t{1} << kBitPlaces;
    /// Drops the destroyed places and those whose hook is empty.
    static void Prune(HookList listed, std::uint8_t emptyMark);
    static std::uint64_t AwakePlaces(std::span<IGameEntityComponent* const> components, std::uint8_t asleepMark);
    static bool IsAwake(HookList listed, std::size_t index);
    /// The first awake place from there on among those with a bit of their own, or else `kBitPlaces`.
    static std::size_t NextAwake(HookList listed, std::size_t from);
    /// For a component's `SleepUpdate` and `WakeUpdate`.
    void SetUpdateAwake(const IGameEntityComponent& component, bool isAwake);
    friend class IGameEntityComponent;
    void SendState(std::int64_t writeTimestamp, bool isFromServer);
    void CmdPerformHitRegValidation(const HitRegisterData& hitData);

    Engine::Task<> CmdEnterVehicle(Engine::ObjectId objectId, std::uint8_t seatIndex);
    void LeaveSeat(IVehicleEntity& vehicle, std::uint8_t seatIndex);
    void RpcPlayEnterVehicleAnimation();
    void RpcPlayExitVehicleAnimation();

    Engine::CallToAll<> CallRpcOnExitVehicle{*this, &BaseGameEntity::ClearPassengingVehicle};
    Engine::CallToAll<> CallRpcPlayEnterVehicleAnimation{*this, &BaseGameEntity::RpcPlayEnterVehicleAnimation};
    Engine::CallToAll<> CallRpcPlayExitVehicleAnimation{*this, &BaseGameEntity::RpcPlayExitVehicleAnimation};
    /// Behind a pointer so that this header need not know the record.
    std::unique_ptr<Engine::Command<HitRegisterData>> _hitReport;

    mutable std::vector<Engine::Ref<IGameEntityComponent>> _entityComponents;
    mutable std::vector<IGameEntityComponent*> _updatingComponents;
    mutable std::vector<IGameEntityComponent*> _lateUpdatingComponents;
    float _lastMountTime = -Math::kInfinity;
};

} // namespace Fenwyr
