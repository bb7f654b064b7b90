#pragma once

#include "engine/base/ordered_map.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/home/character_events.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {

class BaseCharacterModel;
class PlayerCharacterData;

/// The characters saved on this device, newest first, each shown dressed: pick one to play, or delete it.
///
/// Whether another may be made is told by events, so that the scene can offer the way to the creation screen.
class UICharacterList : public UIBase {
public:
    Engine::Ref<UICharacter> uiCharacterPrefab;
    NodeRef uiCharacterContainer;
    NodeRef characterModelContainer;
    /// These are shown only while a character is selected.
    ButtonRef buttonStart;
    ButtonRef buttonDelete;
    NodeList selectedCharacterObjects;

    Engine::Event<> eventOnNoCharacter;
    Engine::Event<> eventOnAbleToCreateCharacter;
    Engine::Event<> eventOnNotAbleToCreateCharacter;
    CharacterDataEvent eventOnSelectCharacter;
    CharacterModelEvent eventOnBeforeUpdateAnimation;
    CharacterModelEvent eventOnAfterUpdateAnimation;
    CharacterModelEvent eventOnShowInstantiatedCharacter;

    /// Lists the actions `LoadCharacters`, `OnClickStart` and `OnClickDelete`.
    void Describe(Engine::Fields& fields) override;

    BaseCharacterModel* SelectedModel() const { return _selectedModel.Get(); }
    /// Null while none is selected.
    PlayerCharacterData* SelectedPlayerCharacterData() const { return _selectedPlayerCharacterData.get(); }

    virtual void LoadCharacters();
    virtual void OnClickStart();
    /// Asks first, then deletes.
    void OnClickDelete();
    virtual void DeleteCharacter();

protected:
    using SelectionManager = UICharacterSelectionManager;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    /// Applies the choice of a row.
    void OnSelectCharacter(UICharacter& ui);
    /// Hands the chosen character to the host network manager, on a map that exists.
    virtual void OnSelectCharacter(const std::shared_ptr<PlayerCharacterData>& character);

    /// Hides every row and model and forgets the records that they showed.
    void ClearCharacters();
    /// Lists the playable ones among these, newest first, and tells whether another may be made.
    void ShowCharacters(std::vector<std::shared_ptr<PlayerCharacterData>> characters);

    UIList& CacheCharacterList();
    SelectionManager& CacheSelectionManager();
    void DestroyModels();
    void SetSelectedObjectsActive(bool isActive) const;

    Engine::OrderedMap<std::string, Engine::Ref<BaseCharacterModel>> _characterModelById;
    Engine::OrderedMap<std::string, std::shared_ptr<PlayerCharacterData>> _playerCharacterDataById;
    Engine::Ref<BaseCharacterModel> _selectedModel;
    std::shared_ptr<PlayerCharacterData> _selectedPlayerCharacterData;

private:
    Engine::Ref<UIList> _list;
    Engine::Ref<SelectionManager> _selectionManager;
};

} // namespace Fenwyr
