#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/base/tasks/task.hpp"
#include "records/character/small_records.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/character/panel/ui_character_class.hpp"
#include "ui/home/character_events.hpp"
#include "ui/social/faction/ui_faction.hpp"

#include <memory>
#include <set>
#include <vector>

namespace Fenwyr {

class BaseCharacterModel;
class CharacterRace;
class PlayerCharacterData;
class UIBlendshapeManager;
class UIBodyPartManager;

/// A race filter toggle of the creation screen.
struct CharacterRaceTogglePair {
    CharacterRace* race = nullptr;
    ToggleRef toggle;

    void Describe(Engine::Fields& fields);
};

/// Makes a new character for games without accounts: a body, a class that the body may take, a faction and a name,
/// shown on a dressed preview, and saved on this device.
class UICharacterCreate : public UIBase {
public:
    NodeRef characterModelContainer;
    std::vector<CharacterRaceTogglePair> raceToggles;
    Engine::Ref<UICharacter> uiCharacterPrefab;
    NodeRef uiCharacterContainer;
    Engine::Ref<UICharacterClass> uiCharacterClassPrefab;
    NodeRef uiCharacterClassContainer;
    Engine::Ref<UIFaction> uiFactionPrefab;
    NodeRef uiFactionContainer;
    /// The name field of older layouts; it becomes `uiInputCharacterName` at creation.
    InputFieldRef inputCharacterName;
    InputFieldRef uiInputCharacterName;
    ButtonRef buttonCreate;
    /// The pickers of hair, colours and the like; each writes into `PublicInts`.
    std::vector<Engine::Ref<UIBodyPartManager>> uiBodyPartManagers;
    /// Writes into `PublicFloats`.
    Engine::Ref<UIBlendshapeManager> uiBlendshapeManager;

    Engine::Event<> eventOnCreateCharacter;
    CharacterDataEvent eventOnSelectCharacter;
    FactionEvent eventOnSelectFaction;
    CharacterClassEvent eventOnSelectCharacterClass;
    CharacterModelEvent eventOnBeforeUpdateAnimation;
    CharacterModelEvent eventOnAfterUpdateAnimation;
    CharacterModelEvent eventOnShowInstantiatedCharacter;
    /// Switched on when the screen opens; the first valid race toggle when left empty.
    ToggleRef firstRaceToggle;

    /// Lists the action `OnClickCreate`.
    void Describe(Engine::Fields& fields) override;

    BaseCharacterModel* SelectedModel() const { return _selectedModel.Get(); }
    const std::vector<PlayerCharacter*>* SelectableCharacterClasses() const { return _selectableCharacterClasses; }
    PlayerCharacterData* SelectedPlayerCharacterData() const { return _selectedPlayerCharacterData.get(); }
    PlayerCharacter* SelectedPlayerCharacter() const { return _selectedPlayerCharacter; }
    Faction* SelectedFaction() const { return _selectedFaction; }
    const std::set<const CharacterRace*>& SelectedRaces() const { return _selectedRaces; }
    int SelectedEntityId() const { return _selectedEntityId; }
    int SelectedDataId() const { return _selectedDataId; }
    int SelectedFactionId() const { return _selectedFactionId; }
    /// These become the new character's public custom data.
    std::vector<CharacterDataBoolean> PublicBools;
    std::vector<CharacterDataInt32> PublicInts;
    std::vector<CharacterDataFloat32> PublicFloats;

    /// The templates on offer, and the classes of each body by its entity id.
    virtual Engine::Task<std::vector<std::shared_ptr<PlayerCharacterData>>> GetCreatableCharacters();
    virtual std::vector<Faction*> GetSelectableFactions();
    /// Not awaited; of two runs that overlap, the later one fills the list.
    virtual void LoadCharacters();
    virtual void LoadFactions();
    void SetSelectCharacter(std::shared_ptr<PlayerCharacterData> playerCharacterData);
    void SetSelectCharacterClass(PlayerCharacter* playerCharacter);
    void SetSelectFaction(Faction* faction);
    virtual void OnRaceToggleUpdate(CharacterRace* race, bool isOn);
    /// The writers of the look pickers: each replaces the entry with that key, or appends one.
    void SetPublicInt(int hashedKey, int value);
    void SetPublicFloat(int hashedKey, float value);
    virtual void OnClickCreate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Hooks for derived screens.
    virtual void OnSelectCharacter(IPlayerCharacterData*) {}
    virtual void OnSelectCharacterClass(PlayerCharacter*) {}
    virtual void OnSelectFaction(Faction*) {}
    virtual void SaveCreatingPlayerCharacter(const std::string& characterName);

    UIList& CacheCharacterList();
    UIList& CacheCharacterClassList();
    UIList& CacheFactionList();
    UICharacterSelectionManager& CacheCharacterSelectionManager();
    UICharacterClassSelectionManager& CacheCharacterClassSelectionManager();
    UIFactionSelectionManager& CacheFactionSelectionManager();
    const Engine::OrderedMap<CharacterRace*, ToggleRef>& CacheRaceToggles();

private:
    Engine::Task<> LoadCharactersRun(int run);
    bool PassesRaceFilter(const CharacterRace* race);
    void DestroyModels();

    Engine::OrderedMap<CharacterRace*, ToggleRef> _raceToggles;
    bool _hasRaceToggles = false;
    Engine::Ref<UIList> _characterList;
    Engine::Ref<UIList> _characterClassList;
    Engine::Ref<UIList> _factionList;
    Engine::Ref<UICharacterSelectionManager> _characterSelectionManager;
    Engine::Ref<UICharacterClassSelectionManager> _characterClassSelectionManager;
    Engine::Ref<UIFactionSelectionManager> _factionSelectionManager;
    Engine::OrderedMap<int, Engine::Ref<BaseCharacterModel>> _characterModelByEntityId;
    Engine::OrderedMap<int, std::vector<PlayerCharacter*>> _playerCharacterDataByEntityId;
    /// The templates of the rows, which point at them.
    std::vector<std::shared_ptr<PlayerCharacterData>> _templates;
    Engine::Ref<BaseCharacterModel> _selectedModel;
    const std::vector<PlayerCharacter*>* _selectableCharacterClasses = nullptr;
    std::shared_ptr<PlayerCharacterData> _selectedPlayerCharacterData;
    PlayerCharacter* _selectedPlayerCharacter = nullptr;
    Faction* _selectedFaction = nullptr;
    std::set<const CharacterRace*> _selectedRaces;
    int _selectedEntityId = 0;
    int _selectedDataId = 0;
    int _selectedFactionId = 0;
    int _loadRun = 0;
    Engine::Task<> _loading;
};

} // namespace Fenwyr
