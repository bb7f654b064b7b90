/*
 * Carries a hit from a hit box to the entity's hit points, its events and the effects that clients
 * show, and keeps the boxes' past poses for judging hits by lagging players. EntityStart gathers
 * or creates the boxes, numbers them and then claims their colliders, so that Behind can go from a
 * collider to its entity without a search. ApplyDamage raises one event, lets the derived class
 * work out the damage, and reports a result through ReceivedDamage, whose remote call leads to
 * PlayHitEffects on clients. EntityUpdate samples the boxes, while RewindHitBoxes and
 * RestoreHitBoxes must be used as a pair.
 */
#include "entities/damage/damageable_entity.hpp"

#include "core/gameplay/game_entity_extensions.hpp"
#include "core/scene_utils.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/guarded.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/particle_system.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/world/light.hpp"
#include "engine/widgets/canvas.hpp"
#include "entities/areas/safe_area.hpp"
#include "entities/combat/hits/lag_compensation.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "models/game_entity_model.hpp"
#include "models/model_interfaces.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {
namespace {

/// The first element of a hit that has effects of its own; 0 without one.
int ElementWithEffects(const DamageMap& damageAmounts, const DamageElement* defaultElement) {
    for (const auto& [element, amount] : damageAmounts) {
        if (element && element != defaultElement && !element->damageHitEffects.empty()) {
            return element->DataId();
        }
    }
    return 0;
}

} // namespace

bool IDamageableEntity::IsDeadOrHideFrom(const IGameEntity& watcher) const {
    return IsDead() || IsHideFrom(*this, watcher);
}

void DamageableEntity::Describe(Engine::Fields& fields) {
    BaseGameEntity::Describe(fields);
    fields.Add("combatTextTransform", combatTextTransform);
    fields.Add("opponentAimTransform", opponentAimTransform);
    fields.Add("isStaticHitBoxes", isStaticHitBoxes);
    fields.Add("onNormalDamageHit", onNormalDamageHit);
    fields.Add("onCriticalDamageHit", onCriticalDamageHit);
    fields.Add("onBlockedDamageHit", onBlockedDamageHit, Engine::Effect::None);
    fields.Add("onDamageMissed", onDamageMissed);
}

void DamageableEntity::InitialRequiredComponents() {
    BaseGameEntity::InitialRequiredComponents();
    // The order matters: the aim transform below falls back to the combat text transform, so that
    // one must have its own default by then.
    if (!combatTextTransform) {
        combatTextTransform = GetNode();
    }
    if (!opponentAimTransform) {
        opponentAimTransform = combatTextTransform;
    }
}

void DamageableEntity::OnSetup() {
    BaseGameEntity::OnSetup();
    _currentHp.onChange.Add(this, &DamageableEntity::OnCurrentHpChange);
}

void DamageableEntity::EntityStart() {
    BaseGameEntity::EntityStart();
    // Inactive boxes are gathered too, so a box switched on later already has its index and its
    // entity.
    const std::vector<DamageableHitBox*> authored = FindAllInChildren<DamageableHitBox>(Engine::Inactive::Include);
    _hitBoxes.assign(authored.begin(), authored.end());
    if (_hitBoxes.empty()) {
        _hitBoxes.emplace_back(CreateHitBoxes());
    }
    for (std::size_t index = 0; index < _hitBoxes.size(); ++index) {
        _hitBoxes[index]->Setup(static_cast<std::uint8_t>(index));
    }
    // Claiming has to follow Setup: it compares each box's Entity() with this entity, and a box
    // that is switched off learns its entity only in Setup.
    ClaimColliders(GetNode());
    for (const DamageableHitBox* hitBox : _hitBoxes) {
        ClaimColliders(hitBox->GetNode());
    }
    if (BaseGameNetworkManager* manager = CurrentGameManager(); manager && !isStaticHitBoxes) {
        manager->LagCompensationManager().AddDamageableEntity(*this);
    }
}

void DamageableEntity::ClaimColliders(const Engine::Node& node) {
    const IDamageableEntity* found = node.FindComponent<IDamageableEntity>();
    // The node's damageable may be a hit box or an entity in its own right. When it answers with
    // another entity, as a box of a damageable nested below this one does, its colliders are left
    // to that entity.
    if (!found || found->Entity() != this) {
        return;
    }
    for (Engine::Collider* collider : node.FindComponents<Engine::Collider>()) {
        collider->SetOwner(this);
    }
}

DamageableEntity* DamageableEntity::Behind(const Engine::Collider& collider) {
    // Only a damageable entity names itself the owner of a collider.
    if (Engine::Component* owner = collider.Owner()) {
        // The static cast holds only as long as ClaimColliders is the one place that sets an
        // owner. An owner of another type would make this undefined behaviour.
        return static_cast<DamageableEntity*>(owner);
    }
    // Reached by colliders that were not claimed, for instance because their entity has not
    // started yet. A hit box without an entity yields null here, since the dynamic cast of null is
    // null.
    const auto* damageable = collider.GetNode().FindComponent<IDamageableEntity>();
    return damageable ? dynamic_cast<DamageableEntity*>(damageable->Entity()) : nullptr;
}

// Builds one trigger box around the entity's own colliders. With the entity at x = 10 and
// colliders spanning 9 to 11 and 10 to 13, the enclosing box spans 9 to 13, which gives a center
// of 1 relative to the entity and a size of 4. Without colliders the box has zero size and sits on
// the entity.
DamageableHitBox& DamageableEntity::CreateHitBoxes() {
    std::optional<Engine::Bounds> enclosing;
    for (const Engine::Collider* collider : FindComponents<Engine::Collider>()) {
        const Engine::Bounds bounds = collider->GetBounds();
        // The first collider's bounds start the union. Starting from an empty box at the world
        // origin would stretch the result all the way to the origin.
        enclosing = enclosing.value_or(bounds);
        enclosing->Encapsulate(bounds);
    }
    const Vector3 center = enclosing ? enclosing->center - Position() : Math::kZero;
    const Vector3 size = enclosing ? enclosing->Size() : Math::kZero;

    // The bounds are in world units and axes, so the box keeps those, whatever the entity's are now.
    Engine::Node& node = Engine::Node::Create("_HitBoxes");
    node.SetPosition(Position());
    node.SetParent(&GetNode());
    node.SetLayer(GetNode().Layer());
    if (!CurrentGameInstance().Is2D()) {
        auto& box = node.AddComponent<Engine::BoxCollider>();
        box.SetCenter(center);
        box.SetSize(size);
        box.SetTrigger(true);
    } else {
        auto& box = node.AddComponent<Engine::BoxCollider2D>();
        box.SetOffset(Math::XY(center));
        box.SetSize(Math::XY(size));
        box.SetTrigger(true);
    }
    // The hit box comes last because its OnCreate looks for a collider on the node and reads the
    // bounds from it.
    return node.AddComponent<DamageableHitBox>();
}

void DamageableEntity::EntityUpdate() {
    SetModelIsDead(IsDead());
    AddHitBoxesTransformHistory();
    BaseGameEntity::EntityUpdate();
}

void DamageableEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    BaseGameEntity::OnNetworkDestroy(reason);
    // The next life begins elsewhere, and going inactive raises no trigger's exit.
    _safeAreas.clear();
    // Old samples would otherwise let a query in the next life blend between the place of death
    // and the new position.
    for (DamageableHitBox* hitBox : _hitBoxes) {
        if (hitBox) {
            hitBox->ClearTransformHistory();
        }
    }
}

void DamageableEntity::EntityOnDestroy() {
    BaseGameEntity::EntityOnDestroy();
    if (BaseGameNetworkManager* manager = CurrentGameManager()) {
        manager->LagCompensationManager().RemoveDamageableEntity(*this);
    }
}

SafeArea* DamageableEntity::GetSafeArea() const {
    // The area entered last wins, and areas that are destroyed or switched off are passed over.
    // After entering A and then B, the answer is B, and it becomes A again once B is disabled,
    // without any exit being reported.
    for (auto area = _safeAreas.rbegin(); area != _safeAreas.rend(); ++area) {
        if (*area && (*area)->IsActiveAndEnabled()) {
            return *area;
        }
    }
    return nullptr;
}

void DamageableEntity::EnterSafeArea(SafeArea& area) {
    // Removing the area first keeps it from being listed twice, so a single exit is enough to
    // leave it, and entering again moves it to the newest place.
    LeaveSafeArea(area);
    _safeAreas.emplace_back(area);
}

void DamageableEntity::LeaveSafeArea(SafeArea& area) {
    // References to destroyed areas are dropped on the way, which keeps the list from gathering
    // dead entries.
    std::erase_if(_safeAreas, [&area](const SafeArea* held) { return !held || held == &area; });
}

// Without a current map this and IsEnemy both answer false, so everyone counts as neutral, and
// CanReceiveDamageFrom then holds nobody back as an ally.
bool DamageableEntity::IsAlly(const EntityInfo& other) const {
    const BaseMapInfo* map = CurrentMapInfo();
    return map && map->IsAlly(this, other);
}

bool DamageableEntity::IsEnemy(const EntityInfo& other) const {
    const BaseMapInfo* map = CurrentMapInfo();
    return map && map->IsEnemy(this, other);
}

bool DamageableEntity::CanReceiveDamageFrom(const EntityInfo& instigator) const {
    if (IsImmune()) {
        return false;
    }
    // An instigator with an empty id skips the safe area and ally tests, so only immunity stops
    // it. For the others being no ally is enough: a neutral instigator can do harm too.
    return instigator.Id.empty() || (!instigator.IsInSafeArea && !IsAlly(instigator));
}

void DamageableEntity::ApplyDamage(const DamageHit& hit) {
    // One faulty hit must not end the swing that hits others too.
    Engine::Guarded("DamageableEntity", [&] {
        ReceivingDamage(hit);
        // ReceivingDamage has already raised its event by now, so its listeners also hear of hits
        // that give no result. Such a hit reaches neither the clients nor onReceivedDamage.
        if (const std::optional<DamageResult> result = ApplyReceiveDamage(hit)) {
            ReceivedDamage(hit, *result);
        }
    });
}

void DamageableEntity::ReceivingDamage(const DamageHit& hit) {
    onReceiveDamage.Raise(hit, hit.instigator.TryGetEntity());
}

void DamageableEntity::ReceivedDamage(const DamageHit& hit, DamageResult result) {
    // The source stays None for misses and damage over time. Clients take that as no flinch,
    // though a tick of at least 1 damage still shows its number and the default effects.
    HitEffectsSourceType source = HitEffectsSourceType::None;
    int hitEffectsSourceDataId = 0;
    if (result.combatAmountType != CombatAmountType::Miss && !hit.isDamageOverTime) {
        source = hit.skill ? HitEffectsSourceType::Skill : HitEffectsSourceType::DamageElement;
        // A skill takes precedence over the elements: if it has no effects of its own, clients use
        // the defaults and not those of an element. An id of 0 for the element leads to the
        // defaults as well, but the flinch still plays.
        hitEffectsSourceDataId =
            hit.skill ? hit.skill->DataId()
                      : ElementWithEffects(hit.damageAmounts, CurrentGameInstance().defaultDamageElement);
    }
    // This call is unreliable, so a client may miss a number or an effect. The hit points do not
    // depend on it, as they travel in their own synced field.
    CallRpcAppendCombatText(result.combatAmountType, source, hitEffectsSourceDataId, result.totalDamage);
    onReceivedDamage.Raise(hit, result, hit.instigator.TryGetEntity());
}

void DamageableEntity::RpcAppendCombatText(CombatAmountType type, HitEffectsSourceType source,
                                           int hitEffectsSourceDataId, int amount) {
    switch (type) {
    case CombatAmountType::Miss:
        onDamageMissed.Raise();
        break;
    case CombatAmountType::NormalDamage:
        onNormalDamageHit.Raise();
        break;
    case CombatAmountType::CriticalDamage:
    // Piercing damage shares the critical event, but the type is passed on unchanged, so the
    // screen can still tell the two apart.
    case CombatAmountType::PiercingDamage:
        onCriticalDamageHit.Raise();
        break;
    default:
        return;
    }
    // The events above are raised before this test, so a miss with an amount of 0 still reaches
    // onDamageMissed although no number appears.
    if (!IsClient() || amount < 1) {
        return;
    }
    if (IGameplayScreen* screen = IGameplayScreen::Instance) {
        screen->PrepareCombatText(*this, type, amount);
    }
    PlayHitEffects(type, source, hitEffectsSourceDataId);
}

void DamageableEntity::PlayHitEffects(CombatAmountType type, HitEffectsSourceType source, int hitEffectsSourceDataId) {
    GameEntityModel* shown = Model();
    if (!shown || type == CombatAmountType::Miss) {
        return;
    }
    std::span<GameEffect* const> effects = CurrentGameInstance().defaultDamageHitEffects;
    std::span<const AssetReferenceGameEffect> keyedEffects = CurrentGameInstance().addressableDefaultDamageHitEffects;
    if (source == HitEffectsSourceType::Skill) {
        const BaseSkill* skill = GameInstance::Skills.ValueOr(hitEffectsSourceDataId);
        // The plain list decides, and both lists are then replaced together, so a skill's effects
        // are not mixed with the defaults. The element branch follows the same rule.
        if (skill && !skill->DamageHitEffects().empty()) {
            effects = skill->DamageHitEffects();
            keyedEffects = skill->AddressableDamageHitEffects();
        }
    } else if (source == HitEffectsSourceType::DamageElement) {
        const DamageElement* element = GameInstance::DamageElements.ValueOr(hitEffectsSourceDataId);
        if (element && !element->damageHitEffects.empty()) {
            effects = element->damageHitEffects;
            keyedEffects = element->addressableDamageHitEffects;
        }
    }
    if (source != HitEffectsSourceType::None && CanPlayHitAnimation()) {
        PlayHitAnimation();
    }
    shown->InstantiateEffect(effects);
    shown->InstantiateEffect(std::vector(keyedEffects.begin(), keyedEffects.end()));
}

void DamageableEntity::PlayHitAnimation() {
    // A missing model and a model without this interface both give null here, so the call quietly
    // does nothing. SetModelIsDead relies on the same.
    if (auto* shown = dynamic_cast<IHittableModel*>(Model())) {
        shown->PlayHitAnimation();
    }
}

void DamageableEntity::SetModelIsDead(bool isDead) {
    if (auto* shown = dynamic_cast<IDeadableModel*>(Model())) {
        shown->SetIsDead(isDead);
    }
}

void DamageableEntity::AddHitBoxesTransformHistory() {
    // The shared answers first: most steps take no sample. Only a client of another process has its hits judged
    // where it saw them. It can hit nothing before it has entered the game, and by then the samples taken since it
    // connected answer every time that its hits can name, as a history kept all along would.
    BaseGameNetworkManager* manager = CurrentGameManager();
    if (!manager || !manager->LagCompensationManager().ShouldStoreHitBoxesTransformHistory() ||
        !manager->Server().HasRemotePeer() || isStaticHitBoxes || !IsServer()) {
        return;
    }
    const ILagCompensationManager& lagCompensation = manager->LagCompensationManager();
    // The time is read once, so the samples of one step share a timestamp and all boxes of the
    // entity rewind to the same moment.
    const std::int64_t now = manager->ServerTimestamp();
    for (DamageableHitBox* hitBox : _hitBoxes) {
        if (hitBox) {
            hitBox->AddTransformHistory(now, lagCompensation.MaxHistorySize());
        }
    }
}

// Moves the real nodes to where they were at the target time, so RestoreHitBoxes must follow once
// the query is done. A game manager has to exist, because it is used here without a test.
void DamageableEntity::RewindHitBoxes(std::int64_t targetTime) {
    const std::int64_t now = CurrentGameManager()->ServerTimestamp();
    for (DamageableHitBox* hitBox : _hitBoxes) {
        if (hitBox) {
            hitBox->Rewind(now, targetTime);
        }
    }
}

void DamageableEntity::RestoreHitBoxes() {
    for (DamageableHitBox* hitBox : _hitBoxes) {
        if (hitBox) {
            hitBox->Restore();
        }
    }
}

void DamageableEntity::DestroyOnServer() {
    for (Engine::Node* object : destroyOnServer) {
        if (object) {
            DestroyNow(*object);
        }
    }
    // Renderers, audio sources and cameras lose just the component, which leaves their nodes and
    // whatever else sits there, such as a hit box. Canvases, particle systems and lights take
    // their whole node with them.
    GenericUtils::RemoveComponentsInChildren<Engine::Renderer>(GetNode(), Engine::Inactive::Include);
    GenericUtils::RemoveObjectsByComponentInChildren<Engine::Canvas>(GetNode(), Engine::Inactive::Include);
    GenericUtils::RemoveObjectsByComponentInChildren<Engine::ParticleSystem>(GetNode(), Engine::Inactive::Include);
    GenericUtils::RemoveComponentsInChildren<Engine::AudioSource>(GetNode(), Engine::Inactive::Include);
    GenericUtils::RemoveComponentsInChildren<Engine::Camera>(GetNode(), Engine::Inactive::Include);
    GenericUtils::RemoveObjectsByComponentInChildren<Engine::Light>(GetNode(), Engine::Inactive::Include);
}

} // namespace Fenwyr
