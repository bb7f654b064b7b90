#pragma once

#include "control/controller_screen.hpp"
#include "engine/scene/component.hpp"
#include "game/front/gameplay_screen.hpp"
#include "ui/framework/wrappers.hpp"
#include "ui/hud/crafter_type.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class BaseCharacterEntity;
class BaseGameEntity;
class NpcEntity;
class UICombatText;
struct ItemCraft;

/// The root of the gameplay screen, which the player controller makes for its character; it shows the combat numbers.
class BaseUISceneGameplay : public Engine::Component,
                            public IControllerScreen,
                            public IGameplayScreen,
                            public IItemUIVisibilityManager,
                            public IItemsContainerUIVisibilityManager {
public:
    /// Leaves the numbers where the hit fell, instead of having them follow their entity on the screen.
    bool instantiateCombatTextToWorldTransform = false;
    /// The parent of the numbers that follow; without it they stay in the world.
    NodeRef combatTextTransform;
    Engine::Ref<UICombatText> uiCombatTextMiss;
    Engine::Ref<UICombatText> uiCombatTextNormalDamage;
    Engine::Ref<UICombatText> uiCombatTextCriticalDamage;
    Engine::Ref<UICombatText> uiCombatTextPiercingDamage;
    /// So many numbers of each kind are made on every enabling.
    int initialPoolSize = 10;
    /// The numbers made so far of each kind; those that removed themselves leave at the next look-up.
    std::vector<Engine::Ref<UICombatText>> combatTextMissPool;
    std::vector<Engine::Ref<UICombatText>> combatTextNormalPool;
    std::vector<Engine::Ref<UICombatText>> combatTextCriticalPool;
    std::vector<Engine::Ref<UICombatText>> combatTextPiercingPool;

    /// Null when there is none.
    static BaseUISceneGameplay* Singleton();

    void Describe(Engine::Fields& fields) override;

    /// Whether a global dialog or a marked panel keeps input from the character.
    bool IsBlockController() const override;
    bool IsPointerOverUIObject() const override { return false; }
    bool IsUsingHotkey() const override;

    /// These two give the last ones shown, also after the target was cleared.
    virtual NpcEntity* GetTargetNpc() const = 0;
    virtual BaseCharacterEntity* GetTargetEntity() const = 0;
    /// Null hides every target plate.
    void SetTargetEntity(BaseGameEntity* entity) override = 0;

    virtual void HideQuestRewardItemSelection() = 0;
    /// Closes every window of the conversation, and tells the server.
    void HideNpcDialog() override = 0;
    virtual void ShowConstructBuildingDialog(BuildingEntity* buildingEntity) = 0;
    void ShowConstructBuildingDialog(BuildingEntity& buildingEntity) final {
        ShowConstructBuildingDialog(&buildingEntity);
    }
    void HideConstructBuildingDialog() override = 0;
    void HideCurrentBuildingDialog() override = 0;
    virtual void ShowItemCraftDialog(CrafterType crafterType, BaseGameEntity* entity, ItemCraft* data,
                                     const std::string& id) = 0;

    /// The controller calls these after making the screen and before destroying it.
    virtual void OnControllerSetup(BasePlayerCharacterEntity* playerCharacter) = 0;
    void OnControllerSetup(BasePlayerCharacterEntity& playerCharacter) final { OnControllerSetup(&playerCharacter); }
    void OnControllerDesetup(BasePlayerCharacterEntity* playerCharacter) override = 0;

    /// Shows the number half a second later; those offered in the meantime are dropped.
    void PrepareCombatText(DamageableEntity& entity, CombatAmountType type, int amount) final;
    void SpawnCombatText(Engine::Node& followingTransform, CombatAmountType type, int amount);
    /// Null for a kind that has no template.
    UICombatText* GetPooledCombatText(CombatAmountType combatType);
    void ReturnCombatTextToPool(UICombatText& combatText);

protected:
    // Overrides call their base.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct CombatTextData {
        CombatAmountType type{};
        int amount = 0;
    };

    UICombatText* CombatTextTemplate(CombatAmountType type) const;
    /// Null for a kind that is not shown.
    std::vector<Engine::Ref<UICombatText>>* CombatTextPool(CombatAmountType type);
    UICombatText* AddToPool(CombatAmountType type);

    /// The number waiting to be shown: when it was accepted, over whom, and what it says.
    double textTime = 0;
    Engine::Ref<DamageableEntity> damageableEntity;
    CombatTextData combatTextData;
};

} // namespace Fenwyr
