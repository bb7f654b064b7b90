#pragma once

#include "entities/player/components/player_character_blendshape_component.hpp"
#include "entities/player/components/player_character_body_part_component.hpp"
#include "ui/framework/selection/show_on_select.hpp"
#include "ui/framework/view_helpers.hpp"

#include <functional>

namespace Fenwyr {

class BaseCharacterModel;
class UIBlendshapeManager;
class UIBodyPartManager;

/// One choice of a look: its title and icon, and where the manager that listed it keeps it.
template <typename TOption, typename TManager, typename TComponent>
class UILookOption : public UISelectionEntry<TOption> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextTitle;
    ImageRef imageIcon;

    // Set by the manager that lists it; a detail view has none of them.
    Engine::Ref<TManager> Manager;
    Engine::Ref<TComponent> Component;
    int HashedSettingId = 0;
    int Index = -1;

    void Describe(Engine::Fields& fields) override;

protected:
    void UpdateData() override;
};

class UIBodyPartModelOption final : public UILookOption<PlayerCharacterBodyPartComponent::ModelOption,
                                                        UIBodyPartManager, PlayerCharacterBodyPartComponent> {};

/// Its icon is tinted with the colour.
class UIBodyPartColorOption final : public UILookOption<PlayerCharacterBodyPartComponent::ColorOption,
                                                        UIBodyPartManager, PlayerCharacterBodyPartComponent> {
private:
    void UpdateData() override;
};

/// Moving its slider shapes the model, when the manager listed it.
class UIBlendshapeOption final : public UILookOption<PlayerCharacterBlendshapeComponent::BlendshapeOption,
                                                     UIBlendshapeManager, PlayerCharacterBlendshapeComponent> {
public:
    SliderRef sliderValue;

    void Describe(Engine::Fields& fields) override;
    void OnSliderValueChanged(float value);

private:
    void UpdateData() override;
};

using UIBodyPartModelListSelectionManager =
    UISelectionManager<PlayerCharacterBodyPartComponent::ModelOption, UIBodyPartModelOption>;
using UIBodyPartColorListSelectionManager =
    UISelectionManager<PlayerCharacterBodyPartComponent::ColorOption, UIBodyPartColorOption>;
using UIBlendshapeListSelectionManager =
    UISelectionManager<PlayerCharacterBlendshapeComponent::BlendshapeOption, UIBlendshapeOption>;

/// Offers the models of one body part of a character model, and then the colours of the chosen one.
class UIBodyPartManager final : public Engine::Component {
public:
    /// Hashed setting id and option index.
    using SetModelValueDelegate = std::function<void(int, int)>;
    using SetColorValueDelegate = std::function<void(int, int)>;

    std::string modelSettingId;
    NodeRef uiModelRoot;
    Engine::Ref<UIBodyPartModelOption> uiSelectedModel;
    Engine::Ref<UIBodyPartModelOption> uiModelPrefab;
    NodeRef uiModelContainer;
    NodeRef uiColorRoot;
    Engine::Ref<UIBodyPartColorOption> uiSelectedColor;
    Engine::Ref<UIBodyPartColorOption> uiColorPrefab;
    NodeRef uiColorContainer;
    SetModelValueDelegate onSetModelValue;
    SetColorValueDelegate onSetColorValue;

    /// Lists the actions `SetupModelList` and `SetupColorList`.
    void Describe(Engine::Fields& fields) override;

    /// Takes the body part of that setting id from the model, and lists its models.
    void SetCharacterModel(BaseCharacterModel* model);
    void SetupModelList();
    void SetupColorList();
    void OnSelectModelUI(UIBodyPartModelOption& ui);
    void OnSelectColorUI(UIBodyPartColorOption& ui);

    UIList& ModelList() const;
    UIBodyPartModelListSelectionManager& ModelSelectionManager() const;
    UIList& ColorList() const;
    UIBodyPartColorListSelectionManager& ColorSelectionManager() const;
    PlayerCharacterBodyPartComponent* BodyPart() const { return _component.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RebuildModel() const;

    mutable Engine::Ref<UIList> _modelList;
    mutable Engine::Ref<UIList> _colorList;
    mutable Engine::Ref<UIBodyPartModelListSelectionManager> _modelSelectionManager;
    mutable Engine::Ref<UIBodyPartColorListSelectionManager> _colorSelectionManager;
    UISelectionManagerShowOnSelectEventManager<PlayerCharacterBodyPartComponent::ModelOption, UIBodyPartModelOption>
        _modelUIEventSetupManager;
    UISelectionManagerShowOnSelectEventManager<PlayerCharacterBodyPartComponent::ColorOption, UIBodyPartColorOption>
        _colorUIEventSetupManager;
    Engine::Ref<BaseCharacterModel> _model;
    Engine::Ref<PlayerCharacterBodyPartComponent> _component;
};

/// Offers a slider for each blend shape of a character model.
class UIBlendshapeManager final : public Engine::Component {
public:
    /// Hashed setting id and value.
    using SetBlendshapeValueDelegate = std::function<void(int, float)>;

    NodeRef uiRoot;
    Engine::Ref<UIBlendshapeOption> uiDialog;
    Engine::Ref<UIBlendshapeOption> uiPrefab;
    NodeRef uiContainer;
    SetBlendshapeValueDelegate onSetBlendshapeValue;

    /// Lists the action `SetupBlendshapeList`.
    void Describe(Engine::Fields& fields) override;

    void SetCharacterModel(BaseCharacterModel* model);
    void SetupBlendshapeList();

    UIList& CacheList() const;
    UIBlendshapeListSelectionManager& CacheSelectionManager() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    UISelectionManagerShowOnSelectEventManager<PlayerCharacterBlendshapeComponent::BlendshapeOption, UIBlendshapeOption>
        _listEventSetupManager;
    Engine::Ref<BaseCharacterModel> _model;
    Engine::Ref<PlayerCharacterBlendshapeComponent> _component;
};

} // namespace Fenwyr
