/*
 * Keeps the gameplay screen reachable for other code and shows the combat numbers.
 * PrepareCombatText puts a number into a single waiting slot, Update takes it out after the delay,
 * and SpawnCombatText places a view from the pool of its kind. A view counts as free while its
 * node is inactive, so activating it takes it out of the pool and ReturnCombatTextToPool gives it
 * back. OnCreate and OnEnable enter the screen in shared interface pointers, which OnDisable and
 * OnDestroy clear if they still name this screen.
 */
#include "ui/hud/scenes/base_ui_scene_gameplay.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/framework/behaviours/ui_follow_world.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_block_controller.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/hud/ui_combat_text.hpp"

namespace Fenwyr {
namespace {

Engine::Ref<BaseUISceneGameplay> s_singleton;

/// A number waits this long before it shows, and the numbers offered meanwhile are dropped.
constexpr double kCombatTextDelay = 0.5;

// The kinds whose pools OnEnable fills ahead. A new kind also needs a case in CombatTextTemplate
// and in CombatTextPool; without them its numbers are dropped silently.
constexpr CombatAmountType kPooledKinds[] = {CombatAmountType::Miss, CombatAmountType::NormalDamage,
                                             CombatAmountType::CriticalDamage, CombatAmountType::PiercingDamage};

} // namespace

BaseUISceneGameplay* BaseUISceneGameplay::Singleton() {
    return s_singleton.Get();
}

void BaseUISceneGameplay::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, instantiateCombatTextToWorldTransform, combatTextTransform, uiCombatTextMiss,
                  uiCombatTextNormalDamage, uiCombatTextCriticalDamage, uiCombatTextPiercingDamage, initialPoolSize);
}

// A question open in the global scene blocks control by itself; otherwise UIBlockController
// decides.
bool BaseUISceneGameplay::IsBlockController() const {
    if (const UISceneGlobal* global = UISceneGlobal::Singleton(); global && global->IsAsking()) {
        return true;
    }
    return UIBlockController::IsBlockController();
}

bool BaseUISceneGameplay::IsUsingHotkey() const {
    return UICharacterHotkeys::UsingHotkey() != nullptr;
}

void BaseUISceneGameplay::PrepareCombatText(DamageableEntity& entity, CombatAmountType type, int amount) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const GameInstance* game = GameInstance::Singleton();
    if (!player || !game || amount == 0) {
        return;
    }
    // The distance counts at the moment the number is offered and is not checked again when it
    // shows.
    if (Math::Distance(player->Position(), entity.Position()) > game->combatTextDistance) {
        return;
    }
    // The first number keeps the slot. If one is offered at 0.0 seconds and another at 0.2, the
    // first shows at about 0.5 and the second is lost.
    if (damageableEntity) {
        return;
    }
    // Update measures the delay on this same clock, so the two have to be changed together.
    textTime = Engine::Time::PreciseUnscaledTime();
    damageableEntity = &entity;
    combatTextData = {type, amount};
}

void BaseUISceneGameplay::Update() {
    DamageableEntity* entity = damageableEntity;
    if (!entity || Engine::Time::PreciseUnscaledTime() - textTime < kCombatTextDelay) {
        return;
    }
    // The slot is freed before spawning, so the next number can be taken even if this one yields
    // no view.
    damageableEntity = nullptr;
    Engine::Node* anchor = entity->combatTextTransform ? entity->combatTextTransform.Get() : &entity->GetNode();
    SpawnCombatText(*anchor, combatTextData.type, combatTextData.amount);
}

void BaseUISceneGameplay::SpawnCombatText(Engine::Node& followingTransform, CombatAmountType type, int amount) {
    if (!CombatTextTemplate(type)) {
        return;
    }
    UICombatText* text = GetPooledCombatText(type);
    if (!text) {
        return;
    }
    Engine::Node& node = text->GetNode();
    // In the world the view is placed once at the anchor and does not follow it. Under
    // combatTextTransform, UIFollowWorldObject is given the anchor as its target instead. Without
    // that parent the world placement is used whatever the flag says.
    if (instantiateCombatTextToWorldTransform || !combatTextTransform) {
        node.SetParent(nullptr);
        node.SetPosition(followingTransform.Position());
    } else {
        node.SetParent(combatTextTransform.Get(), Engine::Keep::LocalPose);
        node.SetLocalScale(Vector3(1));
        node.GetOrAddComponent<UIFollowWorldObject>().SetTargetObject(&followingTransform);
    }
    text->CacheComponents();
    text->SetAmount(amount);
    // Activated last, so that the view appears with its amount and place already set.
    node.Activate();
}

UICombatText* BaseUISceneGameplay::GetPooledCombatText(CombatAmountType combatType) {
    std::vector<Engine::Ref<UICombatText>>* pool = CombatTextPool(combatType);
    if (!pool || !CombatTextTemplate(combatType)) {
        return nullptr;
    }
    // Numbers remove themselves after their life; forget them here, or the pool grows for ever.
    std::erase_if(*pool, [](const Engine::Ref<UICombatText>& text) { return !text || text->IsDoomed(); });
    // The purge above has removed the null entries, so the loop can dereference what is left. If
    // no view is free, the pool grows by one.
    for (const Engine::Ref<UICombatText>& text : *pool) {
        if (!text->GetNode().IsActive()) {
            return text.Get();
        }
    }
    return AddToPool(combatType);
}

void BaseUISceneGameplay::ReturnCombatTextToPool(UICombatText& combatText) {
    combatText.GetNode().Deactivate();
    // Back under the screen's node, where AddToPool also puts new views.
    combatText.GetNode().SetParent(&GetNode(), Engine::Keep::LocalPose);
}

UICombatText* BaseUISceneGameplay::CombatTextTemplate(CombatAmountType type) const {
    switch (type) {
    case CombatAmountType::Miss:
        return uiCombatTextMiss;
    case CombatAmountType::NormalDamage:
        return uiCombatTextNormalDamage;
    case CombatAmountType::CriticalDamage:
        return uiCombatTextCriticalDamage;
    case CombatAmountType::PiercingDamage:
        return uiCombatTextPiercingDamage;
    default:
        return nullptr;
    }
}

std::vector<Engine::Ref<UICombatText>>* BaseUISceneGameplay::CombatTextPool(CombatAmountType type) {
    switch (type) {
    case CombatAmountType::Miss:
        return &combatTextMissPool;
    case CombatAmountType::NormalDamage:
        return &combatTextNormalPool;
    case CombatAmountType::CriticalDamage:
        return &combatTextCriticalPool;
    case CombatAmountType::PiercingDamage:
        return &combatTextPiercingPool;
    default:
        return nullptr;
    }
}

UICombatText* BaseUISceneGameplay::AddToPool(CombatAmountType type) {
    const UICombatText* source = CombatTextTemplate(type);
    std::vector<Engine::Ref<UICombatText>>* pool = CombatTextPool(type);
    if (!source || !pool) {
        return nullptr;
    }
    // Created inactive, because an active view would look taken to GetPooledCombatText.
    UICombatText& text = Engine::Instantiate(*source, {.parent = &GetNode(), .active = false});
    text.GetNode().Deactivate();
    pool->emplace_back(&text);
    return &text;
}

void BaseUISceneGameplay::OnCreate() {
    s_singleton = this;
    IGameplayScreen::Instance = this;
}

void BaseUISceneGameplay::OnEnable() {
    GameInstance::ItemUIVisibilityManager = this;
    GameInstance::ItemsContainerUIVisibilityManager = this;
    // Below 1 nothing is made ahead, and the pools fill on demand. A size of 5 with all four
    // templates set makes 20 views here.
    if (initialPoolSize < 1) {
        return;
    }
    for (const CombatAmountType type : kPooledKinds) {
        if (!CombatTextTemplate(type)) {
            continue;
        }
        for (int i = 0; i < initialPoolSize; ++i) {
            AddToPool(type);
        }
    }
}

void BaseUISceneGameplay::OnDisable() {
    // A newer screen may hold these already.
    if (GameInstance::ItemUIVisibilityManager.Get() == static_cast<IItemUIVisibilityManager*>(this)) {
        GameInstance::ItemUIVisibilityManager = nullptr;
    }
    if (GameInstance::ItemsContainerUIVisibilityManager.Get() ==
        static_cast<IItemsContainerUIVisibilityManager*>(this)) {
        GameInstance::ItemsContainerUIVisibilityManager = nullptr;
    }
}

void BaseUISceneGameplay::OnDestroy() {
    OnControllerDesetup(nullptr);
    if (IGameplayScreen::Instance.Get() == static_cast<IGameplayScreen*>(this)) {
        IGameplayScreen::Instance = nullptr;
    }
    combatTextTransform = nullptr;
    uiCombatTextMiss = nullptr;
    uiCombatTextNormalDamage = nullptr;
    uiCombatTextCriticalDamage = nullptr;
    uiCombatTextPiercingDamage = nullptr;
}

} // namespace Fenwyr
