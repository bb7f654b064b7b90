#pragma once

#include "engine/base/objects/event.hpp"
#include "models/effects/pooling_game_effects.hpp"
#include "models/model_visibility.hpp"
#include "records/character/character_item.hpp"

namespace Fenwyr {

class BaseCharacterModel;

/// Ties a weapon's or an armour's model to the item that it shows and to the character model that wears it.
class BaseEquipmentEntity : public Engine::Component, public VisibilitySettings, public IPoolDescriptorCollection {
public:
    /// Effects below this node; each launch plays one of them, and takes one of the pooled ones.
    std::vector<Engine::Ref<GameEffect>> weaponLaunchEffects;
    std::vector<GameEffectPoolContainer> poolingWeaponLaunchEffects;
    /// Where missiles start.
    Engine::Ref<Engine::Node> missileDamageTransform;
    Engine::Event<> onSetup;
    Engine::Event<> onEnable;
    Engine::Event<> onDisable;
    Engine::Event<> onPlayLaunch;
    Engine::Event<> onPlayReload;
    Engine::Event<> onPlayReloaded;
    Engine::Event<> onPlayCharge;
    Engine::Event<CharacterItem> onItemChanged;
    /// These three are for add-ons that pose the hands.
    Engine::Ref<Engine::Node> mainHandSupportTransform;
    Vector3 reloadAnimPosOffsets;
    Engine::Ref<Engine::Node> adsTransform;

    void Describe(Engine::Fields& fields) override;
    std::vector<PoolDescriptor*> PoolDescriptors() const override;

    /// From here on it follows the model's visible state.
    virtual void Setup(BaseCharacterModel& characterModel, const std::string& equipPosition, const CharacterItem& item);
    /// Called after `Setup` with the template that it was made from; null for a piece that was placed in advance.
    virtual void SetupRefToPrefab(Engine::Node* source) {}

    BaseCharacterModel* CharacterModel() const { return _characterModel; }
    const std::string& EquipPosition() const { return _equipPosition; }
    const CharacterItem& Item() const { return _item; }
    /// Announces the item even when it is the same one, since its sockets may have changed.
    void SetItem(const CharacterItem& item);

    virtual void PlayLaunch();
    virtual void PlayReload() { onPlayReload.Raise(); }
    virtual void PlayReloaded() { onPlayReloaded.Raise(); }
    virtual void PlayCharge() { onPlayCharge.Raise(); }
    virtual void SetVisibleState(EVisibleState visibleState);
    void SetMissileDamageTransformAsPoolingEffectsContainer();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnItemChanged(const CharacterItem& item) = 0;
    virtual const std::vector<MaterialCollection>& CurrentVisibleMaterials() const { return visibleMaterials; }
    /// The wearer's; `Visible` without one.
    EVisibleState WearerVisibleState() const;
    /// The state last applied, which is `Invisible` while the wearer has put its weapons away.
    EVisibleState ShownState() const { return _shownState; }

private:
    Engine::Ref<BaseCharacterModel> _characterModel;
    std::string _equipPosition;
    CharacterItem _item;
    EVisibleState _shownState = EVisibleState::Visible;
};

} // namespace Fenwyr
