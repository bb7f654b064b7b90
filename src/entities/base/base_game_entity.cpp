/*
 * Carries a networked entity from creation to destruction, runs its components' hooks in every
 * frame and exchanges its movement state with other peers. Creation gathers the components of the
 * node into one list of handles and two lists of plain pointers, one for each frame hook, and each
 * of these two has a word of bits that tells which places are awake. An update walks only the
 * awake places, runs the entity's own part after them and raises the event last. Sleeping, waking,
 * destruction and pruning all change these lists and bits, so a place in a list and its bit must
 * always move together. State is written by the movement component into a shared buffer, then sent
 * to the subscribers or to the server.
 */
#include "entities/base/base_game_entity.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/game_access.hpp"
#include "models/game_entity_model.hpp"
#include "models/model_interfaces.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/protocol/game_networking_consts.hpp"

#include <algorithm>
#include <bit>

namespace Fenwyr {

// The command is built here and not in the header, because only here is `HitRegisterData` a
// complete type.
BaseGameEntity::BaseGameEntity()
    : _hitReport(std::make_unique<Engine::Command<HitRegisterData>>(
          *this, &BaseGameEntity::CmdPerformHitRegValidation,
          Engine::Route{STATE_DATA_CHANNEL, Engine::Delivery::ReliableOrdered})) {}

// Defaulted here for the same reason: deleting the command behind `_hitReport` needs the complete
// record.
BaseGameEntity::~BaseGameEntity() = default;

void BaseGameEntity::Describe(Engine::Fields& fields) {
    NetworkBehaviour::Describe(fields);
    fields.Add("destroyOnServer", destroyOnServer);
    fields.Add("entityTitle", entityTitle);
    fields.Add("entityTitles", entityTitles);
    fields.Add("ownerObjects", ownerObjects);
    fields.Add("nonOwnerObjects", nonOwnerObjects);
    fields.Add("model", model);
    fields.Add("cameraTargetTransform", cameraTargetTransform);
    fields.Add("fpsCameraTargetTransform", fpsCameraTargetTransform);
    fields.Add("canSideSprint", canSideSprint);
    fields.Add("canBackwardSprint", canBackwardSprint);
}

GameInstance& BaseGameEntity::CurrentGameInstance() {
    return GameAccess::Settings();
}
BaseGameplayRule& BaseGameEntity::CurrentGameplayRule() {
    return GameAccess::Rule();
}
BaseGameNetworkManager* BaseGameEntity::CurrentGameManager() {
    return BaseGameNetworkManager::Singleton();
}
BaseMapInfo* BaseGameEntity::CurrentMapInfo() {
    return GameAccess::CurrentMapInfo();
}

Engine::Node* BaseGameEntity::FindSpawnedNode(Engine::ObjectId objectId) const {
    // Id 0 stands for no object, so it gives null without a lookup, as does an entity without a
    // manager.
    const Engine::NetworkIdentity* object = objectId != 0 && Manager() ? Manager()->Objects().Find(objectId) : nullptr;
    return object ? &object->GetNode() : nullptr;
}

void BaseGameEntity::SendGameMessage(UITextKeys message) const {
    if (GameInstance::ServerGameMessageHandlers) {
        GameInstance::ServerGameMessageHandlers->SendGameMessage(GetConnectionId(), message);
    }
}

int BaseGameEntity::HashAssetId() const {
    return Identity() ? Identity()->HashAssetId() : 0;
}
int BaseGameEntity::EntityId() const {
    // Tests whether an id is set, not its value: a metadata id of 0 gives 0 and not the hash.
    return metaDataId ? *metaDataId : HashAssetId();
}
std::string BaseGameEntity::Title() const {
    // An empty synced title counts as none, so `SetTitle` with an empty text brings the authored
    // title back.
    return _syncTitle.Value().empty() ? EntityTitle() : _syncTitle.Value();
}
void BaseGameEntity::SetTitle(std::string_view title) {
    _syncTitle.SetValue(std::string(title));
}
std::string BaseGameEntity::EntityTitle() const {
    return Language::GetText(entityTitles, entityTitle);
}
EntityInfo BaseGameEntity::GetInfo() const {
    return {};
}

// Fills only what was left unset, so authored references win. The movement is looked up in any
// case, since it is no authored field.
void BaseGameEntity::InitialRequiredComponents() {
    if (!model) {
        model = FindComponent<GameEntityModel>();
    }
    if (!cameraTargetTransform) {
        cameraTargetTransform = GetNode();
    }
    if (!fpsCameraTargetTransform) {
        fpsCameraTargetTransform = GetNode();
    }
    _movement = FindComponent<IEntityMovementComponent>();
}

void BaseGameEntity::OnCreate() {
    // The identity keeps this through pooled lives, and forgets it when this is destroyed.
    if (Engine::NetworkIdentity* identity = Identity()) {
        identity->SetEntity(*this);
    }
    // Must come before the components are gathered: one that an override adds here would otherwise
    // be missing from all the lists and get no hooks.
    InitialRequiredComponents();
    const std::vector<IGameEntityComponent*> components = FindComponents<IGameEntityComponent>();
    _entityComponents.assign(components.begin(), components.end());
    // Both lists start with every component, whether or not it has the hook. The first runs find
    // the empty hooks, and `Prune` then drops them.
    _updatingComponents = components;
    _lateUpdatingComponents = components;
    _awakeUpdating = AwakePlaces(components, IGameEntityComponent::kUpdateAsleep);
    // With a mark of 0 no component tests as asleep, so every place of the late list starts awake.
    _awakeLateUpdating = AwakePlaces(components, 0);
    // Taken together with the lists, so that only components lost from now on set off a cleanup.
    _seenDestroyedComponents = GetNode().DestroyedComponentCount();
    for (IGameEntityComponent* component : components) {
        component->EntityAwake();
        component->SetComponentEnabled(true);
    }
    EntityAwake();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Awake");
}

void BaseGameEntity::OnStart() {
    for (IGameEntityComponent* component : _entityComponents) {
        // The handle reads as null once its component is destroyed, which an earlier hook may have
        // done. A disabled component is passed over.
        if (component && component->IsComponentEnabled()) {
            component->EntityStart();
        }
    }
    EntityStart();
    onStart.Raise();
    if (BaseGameNetworkManager* manager = CurrentGameManager()) {
        // Comes after the start hooks and `onStart`, so the manager is only handed an entity that
        // has finished starting.
        manager->RegisterGameEntity(*this);
    }
}

void BaseGameEntity::OnEnable() {
    EntityOnEnable();
    onEnable.Raise();
}

void BaseGameEntity::OnDisable() {
    EntityOnDisable();
    onDisable.Raise();
}

void BaseGameEntity::OnDestroy() {
    for (IGameEntityComponent* component : _entityComponents) {
        if (component) {
            component->EntityOnDestroy();
        }
    }
    // The components have had their hook by now, but the entity is still registered with the
    // manager, so its own cleanup can rely on that.
    EntityOnDestroy();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnDestroy");
    if (BaseGameNetworkManager* manager = CurrentGameManager()) {
        manager->UnregisterGameEntity(*this);
    }
    // These may have been moved out of the entity's own tree.
    for (const auto* objects : {&ownerObjects, &nonOwnerObjects}) {
        for (Engine::Node* object : *objects) {
            Engine::Destroy(object);
        }
    }
}

void BaseGameEntity::OnSetup() {
    onSetup.Raise();
    SetupNetElements();
}

void BaseGameEntity::SetupNetElements() {
    onSetupNetElements.Raise();
}

void BaseGameEntity::OnSetOwnerClient(bool isOwnerClient) {
    EntityOnSetOwnerClient();
    onSetOwnerClient.Raise();
}

void BaseGameEntity::EntityOnSetOwnerClient() {
    const auto show = [](const std::vector<Engine::Ref<Engine::Node>>& objects, bool isShown) {
        for (Engine::Node* object : objects) {
            if (object) {
                object->SetActive(isShown);
            }
        }
    };
    // The two lists get opposite answers, so on each peer one is shown and the other hidden.
    show(ownerObjects, IsOwnerClient());
    show(nonOwnerObjects, !IsOwnerClient());
}

void BaseGameEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    // There is no time for an animation, and a seat must not stay taken.
    if (IVehicleEntity* vehicle = IsServer() ? PassengingVehicleEntity() : nullptr) {
        // Must come before the vehicle is cleared, because it needs both the vehicle and the seat
        // index.
        LeaveSeat(*vehicle, _passengingVehicleSeatIndex);
    }
    ClearPassengingVehicle();
    // A pooled entity lives again: a teleport still waiting here would move its next life to a
    // place meant for this one.
    _pendingTeleport.reset();
    onNetworkDestroy.Raise(reason);
}

void BaseGameEntity::EntityOnDestroy() {
    // Covers a destruction that finds the entity still seated. After `OnNetworkDestroy` the
    // vehicle is already cleared, and nothing happens here. An override has to call this one to
    // keep that.
    if (IVehicleEntity* vehicle = IsServer() ? PassengingVehicleEntity() : nullptr) {
        LeaveSeat(*vehicle, _passengingVehicleSeatIndex);
    }
}

bool BaseGameEntity::IsUpdateEntityComponents() const {
    return !IsOwnedByServer() || IsSubscribed();
}

// `listed` is passed by value but holds references, so changes to the list and its bits reach the
// entity, and changes that a hook makes there are seen here.
void BaseGameEntity::RunComponents(HookList listed, void (IGameEntityComponent::*hook)(), std::uint8_t emptyMark) {
    if (listed.awake == 0) {
        return;
    }
    // The list holds plain pointers, so the dead must be cleared before any of them is followed.
    // The same is done after each hook below.
    ForgetDestroyedComponents();
    std::vector<IGameEntityComponent*>& components = listed.components;
    std::optional<bool> isUpdating;
    bool hasDropped = false;
    const auto run = [&](std::size_t index) {
        IGameEntityComponent* component = components[index];
        if (!component) {
            hasDropped = true;
            return;
        }
        if (!component->IsComponentEnabled()) {
            return;
        }
        if (!component->AlwaysUpdate()) {
            // Asked at most once in a run, and only when an enabled component depends on it. All
            // such components in one run therefore get the same answer.
            if (!isUpdating) {
                isUpdating = IsUpdateEntityComponents();
            }
            if (!*isUpdating) {
                return;
            }
        }
        (component->*hook)();
        // The mark is looked at after the call, since it is the call that shows a hook to be
        // empty.
        hasDropped = hasDropped || (component->_hooks & emptyMark) != 0;
        ForgetDestroyedComponents();
    };
    // By place, and with the bits read anew after each hook: a hook may destroy a component further on, which is then
    // cleared from its place, or put one to sleep or wake one.
    for (std::size_t index = NextAwake(listed, 0); index < kBitPlaces; index = NextAwake(listed, index + 1)) {
        run(index);
    }
    // Places from 63 on share one bit, so each is checked by its own mark. With 65 components, the
    // loop above covers places 0 to 62 and this one 63 and 64.
    for (std::size_t index = kBitPlaces; index < components.size(); ++index) {
        if (IsAwake(listed, index)) {
            run(index);
        }
    }
    // Waits until the walk is over: closing gaps during it would move later components to earlier
    // places, and the walk would skip them.
    if (hasDropped) {
        Prune(listed, emptyMark);
    }
}

void BaseGameEntity::PrefetchUpdate(int stage) const {
    PrefetchHooks(_updatingComponents, _awakeUpdating, stage, &IGameEntityComponent::PrefetchEntityUpdate);
    // From the second stage on, since finding the override reads the entity itself.
    if (stage > 0) {
        PrefetchOwnUpdate(stage);
    }
}

void BaseGameEntity::PrefetchLateUpdate(int stage) const {
    PrefetchHooks(_lateUpdatingComponents, _awakeLateUpdating, stage, nullptr);
}

void BaseGameEntity::PrefetchHooks(const std::vector<IGameEntityComponent*>& components, std::uint64_t awake, int stage,
                                   void (IGameEntityComponent::*further)() const) {
    // A component lies elsewhere in memory, and its part that the entity reads lies at its end, far from its own
    // fields. Waiting for each in turn as its hook was called was a good share of the frame.
    const auto eachAwake = [&](auto ask) {
        // Each step clears the lowest set bit, so bits 10100 visit place 2, then place 4. The last
        // bit is masked out because it names no single place; components further on are not
        // prefetched.
        for (std::uint64_t bits = awake & ~kFurtherPlaces; bits != 0; bits &= bits - 1) {
            if (const IGameEntityComponent* component = components[std::countr_zero(bits)]) {
                ask(*component);
            }
        }
    };
    // A list with nothing awake is not read at all.
    if (awake == 0) {
        return;
    }
    switch (stage) {
    case 0:
        // The list itself lies further on in this entity than what the walk has asked for.
        __builtin_prefetch(&components);
        break;
    case 1:
        __builtin_prefetch(components.data());
        break;
    case 2:
        eachAwake([](const IGameEntityComponent& component) { __builtin_prefetch(&component); });
        break;
    default:
        eachAwake([further](const IGameEntityComponent& component) {
            // This cast gives the start of the whole object, of which the interface is only a
            // part. It reads the component to find that, so it must wait for what stage 2 asked
            // for.
            __builtin_prefetch(dynamic_cast<const void*>(&component));
            if (further) {
                (component.*further)();
            }
        });
    }
}

// Closes the gaps in place, keeping the order, and moves each bit along with its component. If
// places 1 and 3 of four are awake (bits 1010) and place 0 is dropped, they become places 0 and 2
// (bits 101). A dropped component is not listed again.
void BaseGameEntity::Prune(HookList listed, std::uint8_t emptyMark) {
    std::vector<IGameEntityComponent*>& components = listed.components;
    std::uint64_t awake = 0;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < components.size(); ++index) {
        IGameEntityComponent* component = components[index];
        if (!component || (component->_hooks & emptyMark) != 0) {
            continue;
        }
        if (kept >= kBitPlaces) {
            // Set for any component this far on, even a sleeping one, since `IsAwake` looks at its
            // own mark later.
            awake |= kFurtherPlaces;
        } else if (IsAwake(listed, index)) {
            // A component that moves down from beyond the bits gets one here, taken from its mark:
            // the one at place 63 gets bit 62 if a single place before it was dropped.
            awake |= std::uint64_t{1} << kept;
        }
        components[kept++] = component;
    }
    components.resize(kept);
    components.shrink_to_fit();
    // Written only now, because `IsAwake` still reads the old bits by the old places throughout
    // the loop.
    listed.awake = awake;
}

// Three components with the middle one asleep give bits 101. The last bit is set from the 64th
// component on. The entries must not be null.
std::uint64_t BaseGameEntity::AwakePlaces(std::span<IGameEntityComponent* const> components, std::uint8_t asleepMark) {
    std::uint64_t awake = components.size() > kBitPlaces ? kFurtherPlaces : 0;
    for (std::size_t index = 0; index < std::min(components.size(), kBitPlaces); ++index) {
        if ((components[index]->_hooks & asleepMark) == 0) {
            awake |= std::uint64_t{1} << index;
        }
    }
    return awake;
}

bool BaseGameEntity::IsAwake(HookList listed, std::size_t index) {
    if (index < kBitPlaces) {
        return (listed.awake >> index & 1U) != 0;
    }
    const IGameEntityComponent* component = listed.components[index];
    // A cleared place counts as awake, so that the run comes across it and asks for a prune.
    return !component || (component->_hooks & listed.asleepMark) == 0;
}

std::size_t BaseGameEntity::NextAwake(HookList listed, std::size_t from) {
    // With bits 10010 and `from` 2, the shift leaves 100, whose two trailing zeros give place 4.
    // The last bit is masked out, so the end value `kBitPlaces` can only mean that none is left.
    const std::uint64_t bits = from < kBitPlaces ? (listed.awake & ~kFurtherPlaces) >> from : 0;
    return bits == 0 ? kBitPlaces : from + static_cast<std::size_t>(std::countr_zero(bits));
}

void BaseGameEntity::SetUpdateAwake(const IGameEntityComponent& component, bool isAwake) {
    ForgetDestroyedComponents();
    const auto place =
        static_cast<std::size_t>(std::ranges::find(_updatingComponents, &component) - _updatingComponents.begin());
    // Leaves out a component that is not in the list, for which `place` equals the size, and one
    // beyond the bits, for which the mark in `_hooks` is enough.
    if (place >= std::min(_updatingComponents.size(), kBitPlaces)) {
        return;
    }
    const std::uint64_t bit = std::uint64_t{1} << place;
    // Takes effect even during a run: a component woken further on still gets its hook in this
    // frame, while one at an earlier place waits for the next.
    _awakeUpdating = isAwake ? _awakeUpdating | bit : _awakeUpdating & ~bit;
}

void BaseGameEntity::ForgetDestroyedComponentsNow() const {
    _seenDestroyedComponents = GetNode().DestroyedComponentCount();
    std::erase_if(_entityComponents, [this](const Engine::Ref<IGameEntityComponent>& component) {
        if (component) {
            return false;
        }
        for (std::vector<IGameEntityComponent*>* listed : {&_updatingComponents, &_lateUpdatingComponents}) {
            // Cleared and not erased, because erasing would shift the later places away from their
            // bits and from a walk in progress. The object is gone, so entries are matched by the
            // address that the handle kept, without following them.
            std::ranges::replace_if(
                *listed, [&](const IGameEntityComponent* entry) { return entry == component.Address(); }, nullptr);
        }
        if (_movement && static_cast<const IGameEntityComponent*>(_movement) == component.Address()) {
            _movement = nullptr;
        }
        return true;
    });
}

void IGameEntityComponent::SleepUpdate() {
    // `exchange` gives the old marks, so a second call in a row ends here. The mark is set even
    // when no entity lists the component yet: one that goes to sleep before the entity gathers its
    // components is found asleep by `AwakePlaces`.
    if (std::exchange(_hooks, _hooks | kUpdateAsleep) & kUpdateAsleep) {
        return;
    }
    if (BaseGameEntity* entity = AsComponent().FindComponent<BaseGameEntity>()) {
        entity->SetUpdateAwake(*this, false);
    }
}

void IGameEntityComponent::WakeUpdate() {
    if ((std::exchange(_hooks, _hooks & ~kUpdateAsleep) & kUpdateAsleep) == 0) {
        return;
    }
    if (BaseGameEntity* entity = AsComponent().FindComponent<BaseGameEntity>()) {
        entity->SetUpdateAwake(*this, true);
    }
}

void BaseGameEntity::DoUpdate() {
    RunComponents(Updating(), &IGameEntityComponent::EntityUpdate, IGameEntityComponent::kEmptyUpdate);
    EntityUpdate();
    onUpdate.Raise();
}

void BaseGameEntity::DoLateUpdate() {
    // Asked before the hooks run, so a change that a hook causes is reported in the next frame.
    const bool isUpdate = IsUpdateEntityComponents();
    RunComponents(LateUpdating(), &IGameEntityComponent::EntityLateUpdate, IGameEntityComponent::kEmptyLateUpdate);
    // The remembered answer starts out unset, which differs from both true and false, so the first
    // late update always raises the event.
    if (_wasUpdateEntityComponents != isUpdate) {
        _wasUpdateEntityComponents = isUpdate;
        onIsUpdateEntityComponentsChanged.Raise(isUpdate);
    }
    EntityLateUpdate();
    onLateUpdate.Raise();
}

void BaseGameEntity::EntityUpdate() {
    // Set anew in every update, so the entity's own movement comes back by itself once the vehicle
    // is left.
    SetMovementEnabled(!PassengingVehicleEntity());
    GameEntityModel* shown = Model();
    if (!shown || !AnimatesHere()) {
        return;
    }
    // A model that cannot show movement skips only this part and is still animated below.
    if (auto* moveable = dynamic_cast<IMoveableModel*>(shown)) {
        moveable->SetMoveAnimationSpeedMultiplier(MoveAnimationSpeedMultiplier());
        moveable->SetMovementState(GetMovementState(), GetExtraMovementState(), Direction2D().ToVector(), false);
    }
    shown->UpdateAnimation(Engine::Time::UnscaledDeltaTime());
}

void BaseGameEntity::EntityLateUpdate() {
    // An empty seat has no transform, so an entity that rides nothing keeps its place.
    if (const Engine::Node* seat = PassengingVehicleSeat().passengingTransform) {
        GetNode().SetPositionAndRotation(seat->Position(), seat->Rotation());
    }
    if (_pendingTeleport && ActiveMovement()) {
        // The slot is emptied before the call, since `Teleport` may itself store a teleport that
        // has to wait, and that one must not be lost.
        const PendingTeleport teleport = *std::exchange(_pendingTeleport, nullptr);
        Teleport(teleport.position, teleport.rotation, teleport.stillMoveAfterTeleport);
    }
}

bool BaseGameEntity::AnimatesHere() const {
    return IsClient() || CurrentGameInstance().updateAnimationAtServer;
}

void BaseGameEntity::InstantiateChildren(std::span<Engine::Node* const> templates, Engine::Node& parent) {
    for (const Engine::Node* source : templates) {
        if (source) {
            Engine::Instantiate(*source, {&parent, parent.Position(), parent.Rotation()});
        }
    }
}

void BaseGameEntity::SendClientState(std::int64_t writeTimestamp) {
    SendState(writeTimestamp, false);
}
void BaseGameEntity::SendServerState(std::int64_t writeTimestamp) {
    SendState(writeTimestamp, true);
}

void BaseGameEntity::SendState(std::int64_t writeTimestamp, bool isFromServer) {
    // Shared by all entities, so that a tick allocates nothing. The movement writes its payload straight into it.
    static Engine::ByteWriter s_entityStateMessageWriter;

    // Without being spawned it has no id that a receiver could find it by.
    if (!IsSpawned()) {
        return;
    }
    // Most of what a host runs is seen by nobody but its own client, which shares the object. Its state is not even
    // written then, and the movement is only asked to forget an event that would have gone with it.
    IEntityMovementComponent* movement = Movement();
    if (isFromServer && !HasRemoteSubscriber()) {
        if (HasStateEvent() && movement && movement->IsComponentEnabled() && IsServer()) {
            movement->SkipServerState();
            Identity()->ClearStateEvent();
        }
        return;
    }
    // A disabled movement sends nothing, which is also the case for a rider, whose own movement
    // `EntityUpdate` switches off.
    if (!movement || !movement->IsComponentEnabled()) {
        return;
    }
    Engine::ByteWriter& writer = s_entityStateMessageWriter;
    // The buffer still holds the last entity's message, or the start of one that was given up.
    writer.Clear();
    // The id and the time come before the movement's payload; the receiving side has to read them
    // in this order.
    writer.Write(GetObjectId(), writeTimestamp);
    bool isReliable = false;
    // The movement decides whether there is anything to send, and may ask for reliable delivery
    // through `isReliable`, which stays false otherwise.
    const bool hasState = isFromServer ? movement->WriteServerState(writeTimestamp, writer, isReliable)
                                       : movement->WriteClientState(writeTimestamp, writer, isReliable);
    if (!hasState) {
        return;
    }
    const Engine::Route route{STATE_DATA_CHANNEL,
                              isReliable ? Engine::Delivery::ReliableOrdered : Engine::Delivery::Sequenced};
    if (isFromServer) {
        Identity()->SendToSubscribers(GameNetworkingConsts::EntityState, writer.Data(), route);
    } else {
        Manager()->Client().Send(GameNetworkingConsts::EntityState, writer.Data(), route);
    }
}

void BaseGameEntity::ReadClientStateAtServer(std::int64_t peerTimestamp, Engine::ByteReader& reader) {
    // Without a movement the payload is left unread. A disabled movement still gets it, unlike in
    // `SendState`, which checks for that.
    if (IEntityMovementComponent* movement = Movement()) {
        movement->ReadClientStateAtServer(peerTimestamp, reader);
    }
}

void BaseGameEntity::ReadServerStateAtClient(std::int64_t peerTimestamp, Engine::ByteReader& reader) {
    if (IEntityMovementComponent* movement = Movement()) {
        movement->ReadServerStateAtClient(peerTimestamp, reader);
    }
}

bool BaseGameEntity::CallCmdPerformHitRegValidation(const HitRegisterData& hitData) {
    return (*_hitReport)(hitData);
}

void BaseGameEntity::CmdPerformHitRegValidation(const HitRegisterData& hitData) {
    // The reporter is the entity on which the command arrived, not one named in the hit data.
    CurrentGameManager()->HitRegistrationManager().PerformValidation(*this, hitData);
}

void BaseGameEntity::PlayJumpAnimation() {
    // The cast gives null both for a missing model and for one without this ability, so either way
    // nothing plays. The animation methods below work alike.
    if (auto* shown = dynamic_cast<IJumppableModel*>(Model())) {
        shown->PlayJumpAnimation();
    }
}

void BaseGameEntity::PlayPickupAnimation() {
    if (auto* shown = dynamic_cast<IPickupableModel*>(Model())) {
        shown->PlayPickupAnimation();
    }
}

void BaseGameEntity::PlayCustomAnimation(int id, bool loop) {
    if (auto* shown = dynamic_cast<ICustomAnimationModel*>(Model())) {
        shown->PlayCustomAnimation(id, loop);
    }
}

void BaseGameEntity::StopCustomAnimation() {
    if (auto* shown = dynamic_cast<ICustomAnimationModel*>(Model())) {
        shown->StopCustomAnimation();
    }
}

void BaseGameEntity::StopActionAnimation() {
    // Action animations are stopped through the custom animation interface, so a model without it
    // ignores this call too.
    if (auto* shown = dynamic_cast<ICustomAnimationModel*>(Model())) {
        shown->StopActionAnimation();
    }
}

} // namespace Fenwyr
