#pragma once

#include "entities/base/base_game_entity.hpp"

#include <set>

namespace Fenwyr {

class BaseNpcDialog;
class BasePlayerCharacterEntity;
class NpcDialogGraph;
class NpcEntity;
class NpcQuestIndicator;

/// The name plate over an NPC. A template without it is only shown.
class INpcPlate {
public:
    virtual ~INpcPlate() = default;
    virtual void ShowNpc(NpcEntity& npc) = 0;
};

/// Somebody whom players talk to. Its dialogs are not synced, so a guest knows only those of its template.
class NpcEntity : public BaseGameEntity, public virtual IActivatableEntity {
public:
    /// 0 or less means the game's conversation distance.
    float activatableDistance = 0.0f;
    /// Counts only without a graph.
    BaseNpcDialog* startDialog = nullptr;
    NpcDialogGraph* graph = nullptr;
    /// These default to the entity's node.
    Engine::Ref<Engine::Node> characterUiTransform;
    Engine::Ref<Engine::Node> miniMapUiTransform;
    Engine::Ref<Engine::Node> questIndicatorContainer;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;

    /// The graph's first node, or else `startDialog`.
    BaseNpcDialog* StartDialog() const { return StartDialogOf(startDialog, graph); }
    /// The first node of a graph that has one, or else the single dialog.
    static BaseNpcDialog* StartDialogOf(BaseNpcDialog* startDialog, const NpcDialogGraph* graph);
    /// Each replaces the one shown before.
    void InstantiateUI(const Engine::Node& plateTemplate);
    void InstantiateQuestIndicator(const NpcQuestIndicator& indicatorTemplate);

    /// The data ids of the quests that the player can reach from a dialog.
    static Engine::Task<std::set<int>> FindQuestFromDialog(Engine::Ref<BasePlayerCharacterEntity> player,
                                                           const BaseNpcDialog* dialog);
    // All three are false without a player.
    Engine::Task<bool> HaveTasksDoneQuests(Engine::Ref<BasePlayerCharacterEntity> player);
    Engine::Task<bool> HaveInProgressQuests(Engine::Ref<BasePlayerCharacterEntity> player);
    Engine::Task<bool> HaveNewQuests(Engine::Ref<BasePlayerCharacterEntity> player);

    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override { return false; }
    bool ShouldBeAttackTarget() const override { return false; }
    bool ShouldNotActivateAfterFollowed() const override { return false; }
    bool CanActivate() const override { return true; }
    void OnActivate() override;

protected:
    void InitialRequiredComponents() override;
    void EntityAwake() override;
    void EntityStart() override;
    void OnSetup() override;

private:
    void RegisterDialogs() const;
    void InstantiateClientObjects();

    Engine::Ref<Engine::Node> _uiNpcEntity;
    Engine::Ref<Engine::Node> _questIndicator;
    bool _hasClientObjects = false;
};

} // namespace Fenwyr
