/*
 * Lists the saved characters as rows, previews the selected one as a dressed model and hands its
 * record to the network manager to play. Enabling loads the saves, drops those the game cannot
 * show, and builds a row and a hidden model for the rest. Selecting a row finds the record and
 * model again by character id, so both id maps have to be filled before a row can be chosen.
 * Starting uses that selection; deleting removes it and loads everything again. Rows get plain
 * pointers, so the shared records have to outlive them.
 */
#include "ui/home/ui_character_list.hpp"

#include "characters/player_character.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "characters/saves/character_files.hpp"
#include "core/scene_utils.hpp"
#include "engine/widgets/controls/button.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "models/base_character_model.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/character/player_character_data.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/home/character_previews.hpp"
#include "ui/home/home_dialogs.hpp"

#include <algorithm>

namespace Fenwyr {

namespace {

// A cast of null gives null too, so one test in the callers covers both no manager and a manager
// of another kind.
LanRpgNetworkManager* Manager() {
    return dynamic_cast<LanRpgNetworkManager*>(BaseGameNetworkManager::Singleton());
}

/// Whether the game still knows the character's body and class.
bool IsPlayable(const PlayerCharacterData& character) {
    const int entityId = character.EntityId();
    // One of the three registries is enough for the body, but the class must be found as well: an
    // entity id known only to the addressable list passes here, yet the character is refused if
    // its DataId is unknown.
    const bool hasBody = GameInstance::PlayerCharacterEntities.Find(entityId) ||
                         GameInstance::AddressablePlayerCharacterEntities.Find(entityId) ||
                         GameInstance::PlayerCharacterEntityMetaDataList.Find(entityId);
    return hasBody && GameInstance::PlayerCharacters.Find(character.DataId());
}

} // namespace

void UICharacterList::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterPrefab, uiCharacterContainer, characterModelContainer, buttonStart, buttonDelete,
                  selectedCharacterObjects, eventOnNoCharacter, eventOnAbleToCreateCharacter,
                  eventOnNotAbleToCreateCharacter, eventOnSelectCharacter, eventOnBeforeUpdateAnimation,
                  eventOnAfterUpdateAnimation, eventOnShowInstantiatedCharacter);
    // Actions are registered under plain strings, so renaming a method leaves its action name as
    // it was.
    fields.Action("LoadCharacters", this, &UICharacterList::LoadCharacters);
    fields.Action("OnClickStart", this, &UICharacterList::OnClickStart);
    fields.Action("OnClickDelete", this, &UICharacterList::OnClickDelete);
    fields.Action("DeleteCharacter", this, &UICharacterList::DeleteCharacter);
}

UIList& UICharacterList::CacheCharacterList() {
    return UIList::Of(_list, *this, uiCharacterPrefab.Get(), uiCharacterContainer.Get());
}

UICharacterList::SelectionManager& UICharacterList::CacheSelectionManager() {
    if (!_selectionManager) {
        _selectionManager = &SelectionManager::Of(*this);
    }
    // Set on every call, not just when the manager is first found, so the mode is Toggle whenever
    // this class uses it.
    _selectionManager->selectionMode = UISelectionMode::Toggle;
    return *_selectionManager;
}

void UICharacterList::OnCreate() {
    UIBase::OnCreate();
}

void UICharacterList::OnEnable() {
    if (buttonStart) {
        buttonStart->onClick.Add(this, &UICharacterList::OnClickStart);
        UI::SetActive(buttonStart, false);
    }
    if (buttonDelete) {
        buttonDelete->onClick.Add(this, &UICharacterList::OnClickDelete);
        UI::SetActive(buttonDelete, false);
    }
    SetSelectedObjectsActive(false);
    SelectionManager& manager = CacheSelectionManager();
    // Added with this as owner, which lets OnDisable take it away through RemoveAll; a lambda
    // cannot be compared to find it again.
    manager.eventOnSelect.Add(this, [this](UICharacter& ui) { OnSelectCharacter(ui); });
    manager.Clear();
    CacheCharacterList().HideAll();
    LoadCharacters();
}

void UICharacterList::OnDisable() {
    // Reads the field instead of calling CacheSelectionManager, so a list that never looked up its
    // manager does not do so while being switched off.
    if (_selectionManager) {
        _selectionManager->eventOnSelect.RemoveAll(this);
    }
    DestroyModels();
}

void UICharacterList::Update() {
    // The model is null until a row is selected, and again after DestroyModels.
    CharacterPreviews::Animate(_selectedModel.Get(), eventOnBeforeUpdateAnimation, eventOnAfterUpdateAnimation);
}

void UICharacterList::OnDestroy() {
    UIBase::OnDestroy();
    uiCharacterPrefab = nullptr;
    uiCharacterContainer = nullptr;
    characterModelContainer = nullptr;
    buttonStart = nullptr;
    buttonDelete = nullptr;
    selectedCharacterObjects.clear();
    // The events take different arguments, so they are gathered as pointers to their common base
    // and cleared in one loop. A new event has to be added here too.
    for (Engine::EventBase* event : std::initializer_list<Engine::EventBase*>{
             &eventOnNoCharacter, &eventOnAbleToCreateCharacter, &eventOnNotAbleToCreateCharacter,
             &eventOnSelectCharacter, &eventOnBeforeUpdateAnimation, &eventOnAfterUpdateAnimation,
             &eventOnShowInstantiatedCharacter}) {
        event->Clear();
    }
    _characterModelById.clear();
    _playerCharacterDataById.clear();
    _selectedPlayerCharacterData.reset();
}

void UICharacterList::DestroyModels() {
    GenericUtils::RemoveChildren(characterModelContainer);
    // Dropped together with the models, so Update does not go on with one that has just been
    // removed.
    _selectedModel = nullptr;
}

void UICharacterList::SetSelectedObjectsActive(bool isActive) const {
    UI::SetActive(selectedCharacterObjects, isActive);
}

void UICharacterList::LoadCharacters() {
    UI::SetActive(buttonStart, false);
    UI::SetActive(buttonDelete, false);
    SetSelectedObjectsActive(false);
    ClearCharacters();

    std::vector<std::unique_ptr<PlayerCharacterData>> loaded = LanRpgNetworkManager::SaveSystem().LoadCharacters();
    // The save system hands over sole ownership. Moving each pointer into a shared one lets the id
    // map, the selection and the network manager hold the same record.
    std::vector<std::shared_ptr<PlayerCharacterData>> characters(std::make_move_iterator(loaded.begin()),
                                                                 std::make_move_iterator(loaded.end()));
    if (LanRpgNetworkManager* networkManager = Manager()) {
        // A character chosen before the reload must not stay ready to start, since it may be the
        // one just deleted.
        networkManager->selectedCharacter.reset();
    }
    ShowCharacters(std::move(characters));
}

void UICharacterList::ClearCharacters() {
    CacheSelectionManager().Clear();
    CacheCharacterList().HideAll();
    DestroyModels();
    // Rows let go of their plain pointers before the maps below release the records; the other way
    // round, a row could point at a destroyed record.
    CharacterPreviews::ForgetRecords(uiCharacterContainer.Get());
    _characterModelById.clear();
    _playerCharacterDataById.clear();
}

void UICharacterList::ShowCharacters(std::vector<std::shared_ptr<PlayerCharacterData>> characters) {
    // Filtering comes first, so null or unplayable saves neither count towards the limit nor get a
    // row.
    std::erase_if(characters, [](const auto& character) { return !character || !IsPlayable(*character); });
    const int maxSaves = GameInstance::Singleton() ? GameInstance::Singleton()->maxCharacterSaves : 0;
    // A limit of zero or less, or no game instance, means no limit. With a limit of 5, five
    // playable characters are too many for another, while six saves of which two are unplayable
    // count as four and leave room.
    if (maxSaves > 0 && std::ssize(characters) >= maxSaves) {
        eventOnNotAbleToCreateCharacter.Raise();
    } else {
        eventOnAbleToCreateCharacter.Raise();
    }
    _selectedPlayerCharacterData.reset();
    if (characters.empty()) {
        // An empty list cannot reach a positive limit, so the able-to-create event has already
        // been raised when this one follows.
        eventOnNoCharacter.Raise();
        return;
    }

    // Stable, so records that compare equal keep the order they were loaded in.
    std::ranges::stable_sort(characters, PlayerCharacterDataLastUpdateComparer().Desc());
    SelectionManager& manager = CacheSelectionManager();
    CacheCharacterList().Generate(
        characters, [&](int, const std::shared_ptr<PlayerCharacterData>& character, Engine::Node* entry) {
            // Keeps an owner for the record beyond this call, and is where OnSelectCharacter looks
            // it up by id.
            _playerCharacterDataById[character->Id()] = character;
            UICharacter* ui = entry ? entry->FindComponent<UICharacter>() : nullptr;
            if (ui) {
                ui->SetNotForOwningCharacter(true);
                ui->SetData(CharacterHandle(character.get()));
                ui->Show();
            }
            BaseCharacterModel* model = InstantiateModel(*character, characterModelContainer.Get());
            if (!model) {
                // Leaves before manager.Add, so the selection manager gets only rows whose
                // character has a model to preview.
                return;
            }
            _characterModelById[character->Id()] = model;
            SetupModelBodyParts(*model, *character);
            model->SetEquipItemsImmediately(character->EquipItems(), character->SelectableWeaponSets(),
                                            character->EquipWeaponSet(), false);
            model->GetNode().SetActive(false);
            if (ui) {
                manager.Add(ui);
            }
        });
}

// The row's plain pointer serves only to read the id; the shared record comes from the map. A
// character of another type or an unknown id gives a null selection and no preview.
void UICharacterList::OnSelectCharacter(UICharacter& ui) {
    auto* record = dynamic_cast<PlayerCharacterData*>(ui.Character());
    const std::shared_ptr<PlayerCharacterData>* shared = record ? _playerCharacterDataById.Find(record->Id()) : nullptr;
    _selectedPlayerCharacterData = shared ? *shared : nullptr;

    const Engine::Ref<BaseCharacterModel>* model =
        _selectedPlayerCharacterData ? _characterModelById.Find(_selectedPlayerCharacterData->Id()) : nullptr;
    _selectedModel = model ? *model : nullptr;
    CharacterPreviews::ShowOnly(characterModelContainer.Get(), _selectedModel.Get(), eventOnShowInstantiatedCharacter);

    eventOnSelectCharacter.Raise(_selectedPlayerCharacterData.get());
    OnSelectCharacter(_selectedPlayerCharacterData);

    UI::SetActive(buttonStart, true);
    UI::SetActive(buttonDelete, true);
    SetSelectedObjectsActive(true);
}

void UICharacterList::OnSelectCharacter(const std::shared_ptr<PlayerCharacterData>& character) {
    if (!character) {
        return;
    }
    const std::vector<std::string> mapIds = GameInstance::GetGameMapIds();
    if (std::ranges::find(mapIds, character->CurrentMapName()) == mapIds.end()) {
        // The map it was left on is gone: it starts again where its class starts.
        if (const PlayerCharacter* characterClass = GameInstance::PlayerCharacters.ValueOr(character->DataId())) {
            const MapPoint start = characterClass->GetStartMapAndTransform(*character);
            // A position means nothing without its map, so all three change together. This edits
            // the shared record in memory and writes no save.
            character->SetCurrentMapName(start.mapName);
            character->SetCurrentPosition(start.position);
            character->SetCurrentRotation(start.rotation);
        }
    }
    if (LanRpgNetworkManager* networkManager = Manager()) {
        // Set after the map is settled. It is the same record as the selection, not a copy.
        networkManager->selectedCharacter = character;
    }
}

void UICharacterList::OnClickStart() {
    if (!_selectedPlayerCharacterData) {
        HomeDialogs::ShowError(UITextKeys::UI_ERROR_NO_CHOSEN_CHARACTER_TO_START,
                               "Cannot start game, No chosen character");
        return;
    }
    // A second press while the game starts, or while it reaches for a host, would start it again.
    if (LanRpgNetworkManager* networkManager = Manager(); networkManager && !networkManager->IsNetworkActive()) {
        networkManager->StartGame();
        if (networkManager->HostsUnlisted()) {
            HomeDialogs::TellHostIsUnlisted(networkManager->CacheDiscovery().broadcastPort);
        }
    }
}

void UICharacterList::OnClickDelete() {
    // The answer comes later, when the list may be gone. The Ref is tested for that, where a
    // captured plain pointer could dangle.
    HomeDialogs::Confirm("UI_DELETE_CHARACTER_TITLE", "UI_DELETE_CHARACTER_DESCRIPTION",
                         [self = Engine::Ref<UICharacterList>(this)] {
                             if (self) {
                                 self->DeleteCharacter();
                             }
                         });
}

void UICharacterList::DeleteCharacter() {
    if (!_selectedPlayerCharacterData) {
        HomeDialogs::ShowError(UITextKeys::UI_ERROR_NO_CHOSEN_CHARACTER_TO_DELETE,
                               "Cannot delete character, No chosen character");
        return;
    }
    // The selection still owns the record during this call. LoadCharacters then resets it, so a
    // repeated call stops at the check above.
    DeletePersistentCharacterData(_selectedPlayerCharacterData.get());
    LoadCharacters();
}

} // namespace Fenwyr
