#pragma once

#include "engine/widgets/events/pointer_event.hpp"
#include "ui/items/lists/ui_character_items.hpp"

namespace Fenwyr {

class BaseGameEntity;
class CampFireEntity;

namespace Engine {
class RectTransform;
}

/// The window of an opened storage, with its limits. Hiding it closes the storage.
class UIStorageItems : public UICharacterItems {
public:
    UILocaleKeySetting formatKeyWeightLimit = UIFormatKeys::UI_FORMAT_CURRENT_WEIGHT;
    UILocaleKeySetting formatKeySlotLimit = UIFormatKeys::UI_FORMAT_CURRENT_SLOT;
    TextRef uiTextWeightLimit;
    TextRef uiTextSlotLimit;

    void Describe(Engine::Fields& fields) override;

    /// Of type `None` while the window is closed.
    const StorageId& GetStorageId() const { return _storageId; }
    /// The building, for a building's storage.
    BaseGameEntity* TargetEntity() const;
    /// These two count the items that are shown.
    float TotalWeight() const { return _totalWeight; }
    int UsedSlots() const { return _usedSlots; }

    using UICharacterItems::Show;
    /// A limit below 1 is none.
    void Show(StorageType storageType, const std::string& storageOwnerId, BaseGameEntity* targetEntity, int weightLimit,
              int slotLimit);
    void Hide() override { Hide(false); }
    void Hide(bool doNotCloseStorageOnDisable);

    using UICharacterItems::UpdateData;
    /// The items of another storage are ignored.
    void UpdateData(StorageType storageType, const std::string& storageOwnerId, std::span<const CharacterItem> items);
    void GenerateList() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGenerateEntry(int index, const CharacterItem& record);

    StorageId _storageId;
    Engine::Ref<BaseGameEntity> _targetEntity;
    int _weightLimit = 0;
    int _slotLimit = 0;
    float _totalWeight = 0.0f;
    int _usedSlots = 0;
    bool _doNotCloseStorageOnDisable = false;
};

/// The storage window of a campfire, which also lights the fire and puts it out.
class UICampfireItems final : public UIStorageItems {
public:
    TextRef uiTextTurnOnElapsed;
    NodeList turnOnObjects;
    NodeList turnOffObjects;

    /// Lists the actions `OnClickTurnOn` and `OnClickTurnOff`.
    void Describe(Engine::Fields& fields) override;
    void OnClickTurnOn();
    void OnClickTurnOff();

private:
    void OnEnable() override;
    void Update() override;

    Engine::Ref<CampFireEntity> _campFireEntity;
};

/// The area beside the bag that moves an item dropped on it into the opened storage.
class UIStorageDropHandler final : public Engine::Component, public Engine::IDropHandler {
public:
    /// Of its own node.
    Engine::RectTransform* DropRect();
    void OnDrop(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<Engine::RectTransform> _dropRect;
};

} // namespace Fenwyr
