/*
 * Lists the looks that a character offers, namely body-part models, their colours and blend
 * shapes, and applies a choice to the character at once. `SetCharacterModel` finds the matching
 * component on the character and fills the lists from its options. Each listed view carries its
 * manager, its component and its index, which is how a pick or a slider move finds its way back.
 * Picking a model also rebuilds the colour list, and the equipment is set again after either pick.
 * Selections reach the body-part manager between `OnEnable` and `OnDisable`.
 */
#include "ui/character/looks/ui_body_parts.hpp"

#include "engine/widgets/controls/slider.hpp"
#include "entities/base/base_game_entity.hpp"
#include "models/base_character_model.hpp"
#include "ui/character/ui_component_extensions.hpp"

namespace Fenwyr {

namespace {

/// The body-part and blend-shape components live on the character, above or beside its model. Only the model's own
/// character is searched: the previews of other bodies beside it are not taken, also when this body has none.
template <typename T>
std::vector<T*> LookComponentsOf(BaseCharacterModel& model) {
    const BaseGameEntity* character = model.Entity();
    // A model without an entity is searched from its own node downwards.
    const Engine::Node& owner = character ? character->GetNode() : model.GetNode();
    // Inactive nodes are searched too, so a part that is switched off at the moment can still be
    // offered.
    return owner.FindAllInChildren<T>(Engine::Inactive::Include);
}

/// Shows the model's equipment again, so that a changed body part appears.
void RebuildEquipment(BaseCharacterModel* model) {
    if (model) {
        model->SetOutfit(model->Outfit());
    }
}

/// Lists one option view for each option, each told where its manager keeps it, and gives the first of them.
template <typename TUI, typename TManager, typename TComponent, typename TOptions, typename THashedId>
TUI* ListOptions(UIList& list, UISelectionManager<typename TUI::DataType, TUI>& selection, TManager& manager,
                 TComponent& component, const TOptions& options, THashedId hashedIdOf) {
    // The old selection is dropped before the views are filled again, so that it does not point at
    // a view that now shows another option.
    selection.DeselectSelectedUI();
    selection.Clear();
    list.HideAll();
    TUI* first = nullptr;
    list.Generate(options, [&](int index, const auto& option, Engine::Node* entry) {
        auto* ui = entry ? entry->FindComponent<TUI>() : nullptr;
        if (!ui) {
            return;
        }
        // The links are set before `SetData` and `Show`, so that a refresh caused by either finds
        // them in place. The slider callback needs the component and the index.
        ui->Manager = &manager;
        ui->Component = &component;
        ui->HashedSettingId = hashedIdOf(option);
        ui->Index = index;
        ui->SetData(option);
        ui->Show();
        selection.Add(ui);
        // Keeps the first entry that has a view. The result is null when there are no options or
        // no entry has one, so callers test it before selecting.
        first = first ? first : ui;
    });
    return first;
}

} // namespace

template <typename TOption, typename TManager, typename TComponent>
void UILookOption<TOption, TManager, TComponent>::Describe(Engine::Fields& fields) {
    UISelectionEntry<TOption>::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, uiTextTitle, imageIcon);
}

template <typename TOption, typename TManager, typename TComponent>
void UILookOption<TOption, TManager, TComponent>::UpdateData() {
    const TOption& option = this->Data();
    const std::string title = option.Title();
    // An option without a title shows the language's text for an unknown title, so that its label
    // is not blank.
    UI::SetFormat(uiTextTitle, formatKeyTitle, title.empty() ? LanguageManager::GetUnknowTitle() : title);
    SetImageSprite(imageIcon, option.icon);
}

// The template's methods are defined in this source file, so the types in use are instantiated
// here for other sources to link against.
template class UILookOption<PlayerCharacterBodyPartComponent::ModelOption, UIBodyPartManager,
                            PlayerCharacterBodyPartComponent>;
template class UILookOption<PlayerCharacterBodyPartComponent::ColorOption, UIBodyPartManager,
                            PlayerCharacterBodyPartComponent>;
template class UILookOption<PlayerCharacterBlendshapeComponent::BlendshapeOption, UIBlendshapeManager,
                            PlayerCharacterBlendshapeComponent>;

void UIBodyPartColorOption::UpdateData() {
    UILookOption::UpdateData();
    // The tint comes after the base update, which sets the sprite of the same image.
    UI::SetColor(imageIcon.Get(), Data().iconColor);
}

void UIBlendshapeOption::Describe(Engine::Fields& fields) {
    UILookOption::Describe(fields);
    FENWYR_FIELDS(fields, sliderValue);
    fields.Action("OnSliderValueChanged", this, &UIBlendshapeOption::OnSliderValueChanged);
}

void UIBlendshapeOption::UpdateData() {
    UILookOption::UpdateData();
    Engine::Slider* slider = sliderValue.Get();
    if (!slider) {
        return;
    }
    // A view is refreshed many times, and without the removal each refresh would add one more
    // listener and report each move repeatedly.
    slider->onValueChanged.RemoveAll(this);
    slider->onValueChanged.Add(this, [this](float value) { OnSliderValueChanged(value); });
    // The range comes before the value, so that the default is measured against this option's
    // limits. With an old range of 0 to 1, a default of 50 would lie outside.
    slider->SetRange(Data().minValue, Data().maxValue);
    // The listener is already attached, so a change that the slider reports here is passed on to
    // the component as well.
    slider->SetValue(Data().defaultValue);
}

void UIBlendshapeOption::OnSliderValueChanged(float value) {
    // A view that no manager listed, such as the detail view, has nothing to shape.
    if (!Component || Index < 0) {
        return;
    }
    // The manager's callback hears of the value before the component takes it. It gets the hashed
    // id, while the component is addressed by index.
    if (Manager && Manager->onSetBlendshapeValue) {
        Manager->onSetBlendshapeValue(HashedSettingId, value);
    }
    Component->SetData(Index, value);
}

void UIBodyPartManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, modelSettingId, uiModelRoot, uiSelectedModel, uiModelPrefab, uiModelContainer, uiColorRoot,
                  uiSelectedColor, uiColorPrefab, uiColorContainer);
    fields.Action("SetupModelList", this, &UIBodyPartManager::SetupModelList);
    fields.Action("SetupColorList", this, &UIBodyPartManager::SetupColorList);
}

// This manager owns two lists, so each has a cache member of its own. The blend-shape manager has
// one list and needs none.
UIList& UIBodyPartManager::ModelList() const {
    return UIList::Of(_modelList, *this, uiModelPrefab.Get(), uiModelContainer.Get());
}

// Models and colours have separate selection managers, so that one of each can be selected at the
// same time.
UIBodyPartModelListSelectionManager& UIBodyPartManager::ModelSelectionManager() const {
    auto& manager = UIBodyPartModelListSelectionManager::Of(_modelSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

UIList& UIBodyPartManager::ColorList() const {
    return UIList::Of(_colorList, *this, uiColorPrefab.Get(), uiColorContainer.Get());
}

UIBodyPartColorListSelectionManager& UIBodyPartManager::ColorSelectionManager() const {
    auto& manager = UIBodyPartColorListSelectionManager::Of(_colorSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

void UIBodyPartManager::SetCharacterModel(BaseCharacterModel* model) {
    _model = model;
    // Cleared first, so that a null model or one without this part leaves no component behind, and
    // the lists are then hidden.
    _component = nullptr;
    if (model) {
        for (PlayerCharacterBodyPartComponent* bodyPart : LookComponentsOf<PlayerCharacterBodyPartComponent>(*model)) {
            // A character may have several parts, and `modelSettingId` tells which one this
            // manager edits. The first match is taken.
            if (bodyPart->modelSettingId == modelSettingId) {
                _component = bodyPart;
                // Cleared before they are set up, so that giving the same model twice does not
                // leave its events attached twice.
                bodyPart->ClearCharacterModelEvents(*model);
                bodyPart->SetupCharacterModelEvents(*model);
                break;
            }
        }
    }
    SetupModelList();
}

void UIBodyPartManager::SetupModelList() {
    PlayerCharacterBodyPartComponent* bodyPart = _component.Get();
    if (!bodyPart || bodyPart->options.empty()) {
        UI::SetActive(uiModelRoot.Get(), false);
        // Colours belong to the body part, so without model options their section is hidden as
        // well.
        UI::SetActive(uiColorRoot.Get(), false);
        return;
    }
    UI::SetActive(uiModelRoot.Get(), true);
    UIBodyPartModelListSelectionManager& manager = ModelSelectionManager();
    // All models of a part share one setting, so they get the same hashed id and differ by index:
    // the third model is this id with the index 2.
    const int hashedId = bodyPart->GetHashedModelSettingId();
    if (UIBodyPartModelOption* first = ListOptions<UIBodyPartModelOption>(
            ModelList(), manager, *this, *bodyPart, bodyPart->options, [hashedId](const auto&) { return hashedId; })) {
        manager.Select(first);
    }
    // Called directly, because a selection fills the colours through `OnSelectModelUI` only while
    // the events are attached.
    SetupColorList();
}

void UIBodyPartManager::SetupColorList() {
    PlayerCharacterBodyPartComponent* bodyPart = _component.Get();
    const auto colors =
        bodyPart ? bodyPart->ColorOptions() : std::span<const PlayerCharacterBodyPartComponent::ColorOption>{};
    // Without a body part the span is empty, so this test also covers the null pointer, and the
    // code below may use `bodyPart` freely.
    if (colors.empty()) {
        UI::SetActive(uiColorRoot.Get(), false);
        return;
    }
    UI::SetActive(uiColorRoot.Get(), true);
    UIBodyPartColorListSelectionManager& manager = ColorSelectionManager();
    const int hashedId = bodyPart->GetHashedColorSettingId();
    if (UIBodyPartColorOption* first = ListOptions<UIBodyPartColorOption>(
            ColorList(), manager, *this, *bodyPart, colors, [hashedId](const auto&) { return hashedId; })) {
        manager.Select(first);
        // Applies the first colour directly, so that it takes effect also while the selection
        // events are not attached.
        OnSelectColorUI(*first);
    }
}

void UIBodyPartManager::RebuildModel() const {
    RebuildEquipment(_model.Get());
}

void UIBodyPartManager::OnSelectModelUI(UIBodyPartModelOption& ui) {
    PlayerCharacterBodyPartComponent* bodyPart = _component.Get();
    if (!bodyPart) {
        return;
    }
    // Copied before the calls below, which rebuild the equipment and the colour list, so that the
    // callback reports exactly what was picked.
    const int hashedSettingId = ui.HashedSettingId;
    const int index = ui.Index;
    bodyPart->SetModel(index);
    RebuildModel();
    // The colours are listed after the new model is set, and the first of them is applied.
    // `onSetColorValue` is therefore called before `onSetModelValue`.
    SetupColorList();
    if (onSetModelValue) {
        onSetModelValue(hashedSettingId, index);
    }
}

void UIBodyPartManager::OnSelectColorUI(UIBodyPartColorOption& ui) {
    PlayerCharacterBodyPartComponent* bodyPart = _component.Get();
    if (!bodyPart) {
        return;
    }
    bodyPart->SetColor(ui.Index);
    // The component only records the colour here; setting the outfit again is what makes it
    // appear.
    RebuildModel();
    if (onSetColorValue) {
        onSetColorValue(ui.HashedSettingId, ui.Index);
    }
}

void UIBodyPartManager::OnEnable() {
    _modelUIEventSetupManager.OnEnable(&ModelSelectionManager(), uiSelectedModel.Get());
    _colorUIEventSetupManager.OnEnable(&ColorSelectionManager(), uiSelectedColor.Get());
    // Removed before being added, so that enabling again does not leave two listeners and apply
    // each pick twice.
    ModelSelectionManager().eventOnSelected.RemoveAll(this);
    ModelSelectionManager().eventOnSelected.Add(this, [this](UIBodyPartModelOption& ui) { OnSelectModelUI(ui); });
    ColorSelectionManager().eventOnSelected.RemoveAll(this);
    ColorSelectionManager().eventOnSelected.Add(this, [this](UIBodyPartColorOption& ui) { OnSelectColorUI(ui); });
}

// Picks made while disabled no longer reach the character, as both selection managers lose this
// object's listeners.
void UIBodyPartManager::OnDisable() {
    _modelUIEventSetupManager.OnDisable();
    _colorUIEventSetupManager.OnDisable();
    ModelSelectionManager().eventOnSelected.RemoveAll(this);
    ColorSelectionManager().eventOnSelected.RemoveAll(this);
}

void UIBlendshapeManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiRoot, uiDialog, uiPrefab, uiContainer);
    fields.Action("SetupBlendshapeList", this, &UIBlendshapeManager::SetupBlendshapeList);
}

UIList& UIBlendshapeManager::CacheList() const {
    return UIList::Of(*this, uiPrefab.Get(), uiContainer.Get());
}

UIBlendshapeListSelectionManager& UIBlendshapeManager::CacheSelectionManager() const {
    auto& manager = UIBlendshapeListSelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

void UIBlendshapeManager::SetCharacterModel(BaseCharacterModel* model) {
    _model = model;
    _component = nullptr;
    if (model) {
        const auto found = LookComponentsOf<PlayerCharacterBlendshapeComponent>(*model);
        // Unlike body parts, blend shapes are not matched by a setting id: the first component
        // found is used.
        _component = found.empty() ? nullptr : found.front();
    }
    SetupBlendshapeList();
}

void UIBlendshapeManager::SetupBlendshapeList() {
    PlayerCharacterBlendshapeComponent* blendshapes = _component.Get();
    // A missing component and an empty list are treated alike: the whole section is hidden and the
    // old entries stay unseen until the next fill.
    if (!blendshapes || blendshapes->options.empty()) {
        UI::SetActive(uiRoot.Get(), false);
        return;
    }
    UI::SetActive(uiRoot.Get(), true);
    UIBlendshapeListSelectionManager& manager = CacheSelectionManager();
    if (UIBlendshapeOption* first = ListOptions<UIBlendshapeOption>(
            CacheList(), manager, *this, *blendshapes, blendshapes->options,
            [blendshapes](const auto& option) { return blendshapes->GetHashedSettingId(option); })) {
        manager.Select(first);
    }
}

void UIBlendshapeManager::OnEnable() {
    // No listener for picks is needed here, because a blend shape is changed by the slider in its
    // view and not by being selected.
    _listEventSetupManager.OnEnable(&CacheSelectionManager(), uiDialog.Get());
}

void UIBlendshapeManager::OnDisable() {
    _listEventSetupManager.OnDisable();
}

} // namespace Fenwyr
