/*
 * Drives character creation as a chain of choices, each of which fills the next. The race filter
 * decides which bodies `GetCreatableCharacters` offers, `LoadCharactersRun` turns them into
 * preview records, models and rows, a chosen body brings its class list, and a chosen class
 * dresses the preview. Factions load apart from this chain. Rows report back through selection
 * handlers, which `OnEnable` attaches before it loads anything. `OnClickCreate` saves from the
 * selected ids and the public value lists, not from the preview record. Loading is asynchronous,
 * and `_loadRun` tells the current run from outdated ones.
 */
#include "ui/home/ui_character_create.hpp"

#include "characters/character_transfer.hpp"
#include "characters/new_character.hpp"
#include "characters/player_character.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "core/generic_utils.hpp"
#include "core/scene_utils.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "models/base_character_model.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/character/player_character_data.hpp"
#include "ui/character/looks/ui_body_parts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/home/character_previews.hpp"
#include "ui/home/home_dialogs.hpp"

namespace Fenwyr {

namespace {

/// What a body brings to a template: its looks and gear, and nothing of a played character's lists.
constexpr CharacterParts TemplateParts = CharacterParts::WithEquipWeapons | CharacterParts::WithAttributes |
                                         CharacterParts::WithSkills | CharacterParts::WithEquipItems;

// The result is a record of its own, so the callers can put another title or id on it without
// touching the entity it came from.
std::shared_ptr<PlayerCharacterData> MakeTemplate(const BasePlayerCharacterEntity& entity) {
    auto data = std::make_shared<PlayerCharacterData>();
    CloneTo(entity, *data, TemplateParts);
    return data;
}

template <typename Value>
void SetValue(std::vector<CharacterDataValue<Value>>& list, int hashedKey, Value value) {
    // Keeps one entry per key. Starting from key 7 with value 1, setting 7 to 3 rewrites that
    // entry, and setting 9 to 2 then appends a second one. The search is linear.
    for (CharacterDataValue<Value>& entry : list) {
        if (entry.hashedKey == hashedKey) {
            entry.value = value;
            return;
        }
    }
    list.push_back({hashedKey, value});
}

} // namespace

void CharacterRaceTogglePair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, race, toggle);
}

void UICharacterCreate::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, characterModelContainer, raceToggles, uiCharacterPrefab, uiCharacterContainer,
                  uiCharacterClassPrefab, uiCharacterClassContainer, uiFactionPrefab, uiFactionContainer,
                  inputCharacterName, uiInputCharacterName, buttonCreate, uiBodyPartManagers, uiBlendshapeManager,
                  eventOnCreateCharacter, eventOnSelectCharacter, eventOnSelectFaction, eventOnSelectCharacterClass,
                  eventOnBeforeUpdateAnimation, eventOnAfterUpdateAnimation, eventOnShowInstantiatedCharacter,
                  firstRaceToggle);
    fields.Action("LoadCharacters", this, &UICharacterCreate::LoadCharacters);
    fields.Action("LoadFactions", this, &UICharacterCreate::LoadFactions);
    fields.Action("SetSelectCharacterClass", this, &UICharacterCreate::SetSelectCharacterClass);
    fields.Action("SetSelectFaction", this, &UICharacterCreate::SetSelectFaction);
    fields.Action("OnClickCreate", this, &UICharacterCreate::OnClickCreate);
}

UIList& UICharacterCreate::CacheCharacterList() {
    return UIList::Of(_characterList, *this, uiCharacterPrefab.Get(), uiCharacterContainer.Get());
}

UIList& UICharacterCreate::CacheCharacterClassList() {
    return UIList::Of(_characterClassList, *this, uiCharacterClassPrefab.Get(), uiCharacterClassContainer.Get());
}

UIList& UICharacterCreate::CacheFactionList() {
    return UIList::Of(_factionList, *this, uiFactionPrefab.Get(), uiFactionContainer.Get());
}

template <typename Manager>
static Manager& Toggled(Engine::Ref<Manager>& slot, const Engine::Component& view) {
    // A manager on the view's own node is preferred; `Manager::Of` settles the matter when there
    // is none. The mode is set again on each call, so a different mode set in the layout does not
    // last.
    if (!slot) {
        slot = view.GetNode().FindComponent<Manager>();
    }
    Manager& manager = Manager::Of(slot, view);
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

UICharacterSelectionManager& UICharacterCreate::CacheCharacterSelectionManager() {
    return Toggled(_characterSelectionManager, *this);
}

UICharacterClassSelectionManager& UICharacterCreate::CacheCharacterClassSelectionManager() {
    return Toggled(_characterClassSelectionManager, *this);
}

UIFactionSelectionManager& UICharacterCreate::CacheFactionSelectionManager() {
    return Toggled(_factionSelectionManager, *this);
}

const Engine::OrderedMap<CharacterRace*, ToggleRef>& UICharacterCreate::CacheRaceToggles() {
    // The map is built once, on first use, so later changes to `raceToggles` go unnoticed. Pairs
    // that lack a race or a toggle are left out, and a map that ends up empty means that there is
    // no race filter.
    if (!_hasRaceToggles) {
        _hasRaceToggles = true;
        for (const CharacterRaceTogglePair& pair : raceToggles) {
            if (!pair.race || !pair.toggle) {
                continue;
            }
            _raceToggles[pair.race] = pair.toggle;
            if (!firstRaceToggle) {
                firstRaceToggle = pair.toggle;
            }
        }
    }
    return _raceToggles;
}

// A body without a race passes under any filter, and so does every body when there are no toggles.
// With toggles but no race selected, only bodies without a race pass.
bool UICharacterCreate::PassesRaceFilter(const CharacterRace* race) {
    return !race || CacheRaceToggles().empty() || _selectedRaces.contains(race);
}

void UICharacterCreate::OnCreate() {
    UIBase::OnCreate();
    // When both fields are set, the older one wins. It is emptied after the move, so the rest of
    // the class reads a single field.
    if (inputCharacterName) {
        uiInputCharacterName = inputCharacterName;
        inputCharacterName = nullptr;
    }
}

void UICharacterCreate::OnEnable() {
    if (buttonCreate) {
        buttonCreate->onClick.Add(this, &UICharacterCreate::OnClickCreate);
    }
    // A row knows its record only by raw pointer. The matching shared pointer is looked up in
    // `_templates`, so that the selection shares ownership and survives the next replacement of
    // that list. Without a match the selection becomes null.
    CacheCharacterSelectionManager().eventOnSelect.Add(this, [this](UICharacter& ui) {
        auto* data = dynamic_cast<PlayerCharacterData*>(ui.Character());
        std::shared_ptr<PlayerCharacterData> chosen;
        for (const std::shared_ptr<PlayerCharacterData>& preview : _templates) {
            if (preview.get() == data) {
                chosen = preview;
            }
        }
        SetSelectCharacter(chosen);
    });
    CacheCharacterClassSelectionManager().eventOnSelect.Add(
        this, [this](UICharacterClass& ui) { SetSelectCharacterClass(dynamic_cast<PlayerCharacter*>(ui.Data())); });
    CacheFactionSelectionManager().eventOnSelect.Add(this, [this](UIFaction& ui) { SetSelectFaction(ui.Data()); });

    // The order matters here. The toggles are switched off silently, so no load starts while they
    // are being reset, and the listeners are replaced next. Switching on the first toggle is then
    // a real change, which reaches `OnRaceToggleUpdate` and starts the load. Without toggles
    // nothing would trigger that, so the load is called directly.
    _selectedRaces.clear();
    const auto& toggles = CacheRaceToggles();
    if (toggles.empty()) {
        LoadCharacters();
    } else {
        for (const auto& [race, toggle] : toggles) {
            toggle->SetOnSilently(false);
            toggle->onValueChanged.Clear();
            toggle->onValueChanged.Add(this, [this, race](bool isOn) { OnRaceToggleUpdate(race, isOn); });
        }
        UI::SetOn(firstRaceToggle, true);
    }
    LoadFactions();
}

void UICharacterCreate::OnDisable() {
    // The slots are read directly, because the `Cache...` getters would go looking for a manager
    // just to detach from it. The handlers come off here since `OnEnable` adds them to the
    // managers at each opening.
    if (_characterSelectionManager) {
        _characterSelectionManager->eventOnSelect.RemoveAll(this);
    }
    if (_characterClassSelectionManager) {
        _characterClassSelectionManager->eventOnSelect.RemoveAll(this);
    }
    if (_factionSelectionManager) {
        _factionSelectionManager->eventOnSelect.RemoveAll(this);
    }
    // A load that is still under way must not fill a screen that has closed.
    ++_loadRun;
    DestroyModels();
    UI::SetInput(uiInputCharacterName, "");
}

void UICharacterCreate::Update() {
    // The selected model is empty while a load is under way or when a body has no model; `Animate`
    // then does nothing, and neither event is raised.
    CharacterPreviews::Animate(_selectedModel.Get(), eventOnBeforeUpdateAnimation, eventOnAfterUpdateAnimation);
}

void UICharacterCreate::OnDestroy() {
    UIBase::OnDestroy();
    // The events carry different argument types, so they are cleared through their common base.
    for (Engine::EventBase* event : std::initializer_list<Engine::EventBase*>{
             &eventOnCreateCharacter, &eventOnSelectCharacter, &eventOnSelectFaction, &eventOnSelectCharacterClass,
             &eventOnBeforeUpdateAnimation, &eventOnAfterUpdateAnimation, &eventOnShowInstantiatedCharacter}) {
        event->Clear();
    }
    characterModelContainer = nullptr;
    uiCharacterPrefab = nullptr;
    uiCharacterContainer = nullptr;
    uiCharacterClassPrefab = nullptr;
    uiCharacterClassContainer = nullptr;
    uiFactionPrefab = nullptr;
    uiFactionContainer = nullptr;
    uiInputCharacterName = nullptr;
    buttonCreate = nullptr;
    firstRaceToggle = nullptr;
    uiBodyPartManagers.clear();
    uiBlendshapeManager = nullptr;
    _raceToggles.clear();
    _characterModelByEntityId.clear();
    _playerCharacterDataByEntityId.clear();
    _templates.clear();
    _selectedRaces.clear();
    PublicBools.clear();
    PublicInts.clear();
    PublicFloats.clear();
}

void UICharacterCreate::DestroyModels() {
    // The models are children of the container and go with it being emptied, so the reference to
    // the selected one is dropped in the same step.
    GenericUtils::RemoveChildren(characterModelContainer);
    _selectedModel = nullptr;
}

Engine::Task<std::vector<std::shared_ptr<PlayerCharacterData>>> UICharacterCreate::GetCreatableCharacters() {
    std::vector<std::shared_ptr<PlayerCharacterData>> result;
    const auto offerEntity = [&](BasePlayerCharacterEntity& entity) {
        std::shared_ptr<PlayerCharacterData> data = MakeTemplate(entity);
        data->SetCharacterName(entity.Title());
        result.push_back(data);
        // The classes are kept beside the templates, under the same entity id, which is how
        // `LoadCharactersRun` and `SetSelectCharacter` find them again. An override that offers
        // other bodies has to fill this map too, or those bodies have no classes to choose from.
        _playerCharacterDataByEntityId[entity.EntityId()] = entity.CharacterDatabases();
    };
    // Under a meta entry the body takes the entry's title and id.
    const auto offerAs = [&result](const BasePlayerCharacterEntity& entity,
                                   const PlayerCharacterEntityMetaData& metaData) {
        std::shared_ptr<PlayerCharacterData> data = MakeTemplate(entity);
        data->SetCharacterName(metaData.Title());
        data->SetEntityId(metaData.DataId());
        result.push_back(data);
    };

    // The order of offers decides the order of rows: direct entities, then addressable ones, then
    // meta entries with a direct template, and last the meta entries whose template had to be
    // loaded. The first row is the one selected when the list opens.
    for (const auto& [entityId, entity] : GameInstance::PlayerCharacterEntities) {
        if (entity && PassesRaceFilter(entity->Race())) {
            offerEntity(*entity);
        }
    }

    if (!GameInstance::AddressablePlayerCharacterEntities.empty()) {
        // The loads are all requested before the first is awaited, so they can overlap instead of
        // running one after another. The race can be checked only afterwards, because it is read
        // from the loaded entity.
        std::vector<Engine::Task<BasePlayerCharacterEntity*>> loads;
        for (const auto& [entityId, reference] : GameInstance::AddressablePlayerCharacterEntities) {
            loads.push_back(reference.LoadAssetAsync());
        }
        for (const Engine::Task<BasePlayerCharacterEntity*>& load : loads) {
            BasePlayerCharacterEntity* entity = co_await load;
            if (entity && PassesRaceFilter(entity->Race())) {
                offerEntity(*entity);
            }
        }
    }

    // Each load is paired with its meta entry, since the title and id come from the entry and not
    // from the loaded body. The race stands in the entry as well, so a filtered-out body is never
    // loaded.
    std::vector<std::pair<const PlayerCharacterEntityMetaData*, Engine::Task<BasePlayerCharacterEntity*>>> metaLoads;
    for (const auto& [dataId, metaData] : GameInstance::PlayerCharacterEntityMetaDataList) {
        if (!metaData || !PassesRaceFilter(metaData->race)) {
            continue;
        }
        // A valid reference takes precedence over a direct template; an entry with neither adds no
        // template.
        if (metaData->entityTemplateReference.IsValid()) {
            metaLoads.emplace_back(metaData, metaData->entityTemplateReference.LoadAssetAsync());
        } else if (metaData->entityTemplate) {
            offerAs(*metaData->entityTemplate, *metaData);
        }
        // The classes are noted without waiting for the body. If its load yields null, the id
        // simply has no template, and therefore no row.
        _playerCharacterDataByEntityId[metaData->DataId()] = metaData->characterDatabases;
    }
    for (const auto& [metaData, load] : metaLoads) {
        if (BasePlayerCharacterEntity* entity = co_await load) {
            offerAs(*entity, *metaData);
        }
    }
    co_return result;
}

std::vector<Faction*> UICharacterCreate::GetSelectableFactions() {
    std::vector<Faction*> factions;
    for (const auto& [dataId, faction] : GameInstance::Factions) {
        if (faction && !faction->isLocked) {
            factions.push_back(faction);
        }
    }
    return factions;
}

// Raising the counter makes older runs outdated. If run 3 is still waiting when another race is
// switched on, run 4 starts, and run 3 stops at its check after the wait.
void UICharacterCreate::LoadCharacters() {
    (void)LoadCharactersRun(++_loadRun);
}

Engine::Task<> UICharacterCreate::LoadCharactersRun(int run) {
    // The old models, classes and rows go before the wait, so the screen does not offer bodies of
    // the previous filter while the new ones load.
    DestroyModels();
    _characterModelByEntityId.clear();
    _playerCharacterDataByEntityId.clear();
    UICharacterSelectionManager& manager = CacheCharacterSelectionManager();
    manager.Clear();
    CacheCharacterList().HideAll();

    std::vector<std::shared_ptr<PlayerCharacterData>> templates = co_await GetCreatableCharacters();
    if (run != _loadRun) {
        // A later choice of races has started another load, which fills the list.
        co_return;
    }
    // The fill starts from an empty state again, whatever was added to the screen during the wait.
    DestroyModels();
    _characterModelByEntityId.clear();
    manager.Clear();

    std::vector<std::shared_ptr<PlayerCharacterData>> previews;
    for (const std::shared_ptr<PlayerCharacterData>& characterTemplate : templates) {
        const std::vector<PlayerCharacter*>* classes =
            _playerCharacterDataByEntityId.Find(characterTemplate->EntityId());
        // The preview is made with the body's first class, which is also the class selected first
        // once the body is chosen. An id without classes, or with an empty list, gives null and
        // passes 0 as the class id.
        const PlayerCharacter* firstClass = classes && !classes->empty() ? classes->front() : nullptr;
        auto preview = std::make_shared<PlayerCharacterData>();
        SetNewPlayerCharacterData(*preview, characterTemplate->CharacterName(), firstClass ? firstClass->DataId() : 0,
                                  characterTemplate->EntityId(), characterTemplate->FactionId());
        if (!firstClass) {
            // Without a class nothing fills the record, but the body can still be shown and named.
            preview->SetEntityId(characterTemplate->EntityId());
            preview->SetCharacterName(characterTemplate->CharacterName());
        }
        previews.push_back(std::move(preview));
    }
    CharacterPreviews::ForgetRecords(uiCharacterContainer.Get());
    // Ownership moves here before the rows are made, because each row gets only a raw pointer to
    // its preview.
    _templates = previews;

    CacheCharacterList().Generate(
        previews, [&](int, const std::shared_ptr<PlayerCharacterData>& preview, Engine::Node* entry) {
            // A body whose model cannot be made still gets its row; choosing it then shows no
            // model. Models start hidden, and `SetSelectCharacter` shows the chosen one.
            if (BaseCharacterModel* model = InstantiateModel(*preview, characterModelContainer.Get())) {
                // The looks that a new character starts with, until a picker changes them.
                SetupModelBodyParts(*model, *preview);
                _characterModelByEntityId[preview->EntityId()] = model;
                model->GetNode().SetActive(false);
            }
            if (UICharacter* ui = entry ? entry->FindComponent<UICharacter>() : nullptr) {
                ui->SetNotForOwningCharacter(true);
                ui->SetData(CharacterHandle(preview.get()));
                ui->Show();
                manager.Add(ui);
            }
        });

    // The rows may be missing, for instance when the entry has no `UICharacter`. The first preview
    // is then selected directly, and with no previews at all the selection is set to null, so the
    // class list is refreshed in either case.
    if (manager.Count() == 0) {
        SetSelectCharacter(previews.empty() ? nullptr : previews.front());
    } else {
        manager.SelectAt(0);
    }
}

void UICharacterCreate::SetSelectCharacter(std::shared_ptr<PlayerCharacterData> playerCharacterData) {
    // The parameter is taken by value and moved in, so the record stays alive for the rest of the
    // method even if the caller's list is replaced.
    _selectedPlayerCharacterData = std::move(playerCharacterData);
    PlayerCharacterData* chosen = _selectedPlayerCharacterData.get();
    _selectedEntityId = chosen ? chosen->EntityId() : 0;
    _selectedDataId = chosen ? chosen->DataId() : 0;
    // Look values belong to the body they were picked for, so they are emptied on each change of
    // body. This happens before the pickers get the new model, so that anything they write from
    // then on is kept.
    PublicBools.clear();
    PublicInts.clear();
    PublicFloats.clear();

    const Engine::Ref<BaseCharacterModel>* model = _characterModelByEntityId.Find(_selectedEntityId);
    _selectedModel = model ? *model : nullptr;
    CharacterPreviews::ShowOnly(characterModelContainer.Get(), _selectedModel.Get(), eventOnShowInstantiatedCharacter);
    if (BaseCharacterModel* shown = _selectedModel.Get()) {
        // The callbacks are stored in other components, so they hold a checked reference to this
        // screen instead of a bare `this`, and do nothing once it is gone.
        const auto writeInt = [self = Engine::Ref<UICharacterCreate>(this)](int hashedKey, int value) {
            if (self) {
                self->SetPublicInt(hashedKey, value);
            }
        };
        for (const Engine::Ref<UIBodyPartManager>& manager : uiBodyPartManagers) {
            if (manager) {
                // The callbacks are set before the model, so a value written while the picker
                // takes the model already has somewhere to go. Models and colours share
                // `PublicInts` and are told apart by their keys.
                manager->onSetModelValue = writeInt;
                manager->onSetColorValue = writeInt;
                manager->SetCharacterModel(shown);
            }
        }
        if (uiBlendshapeManager) {
            uiBlendshapeManager->onSetBlendshapeValue = [self = Engine::Ref<UICharacterCreate>(this)](int hashedKey,
                                                                                                      float value) {
                if (self) {
                    self->SetPublicFloat(hashedKey, value);
                }
            };
            uiBlendshapeManager->SetCharacterModel(shown);
        }
    }

    // The body is announced before its classes are listed, so listeners hear of the body first and
    // of its class afterwards. The model is already shown by then.
    eventOnSelectCharacter.Raise(chosen);
    OnSelectCharacter(chosen);

    UICharacterClassSelectionManager& classManager = CacheCharacterClassSelectionManager();
    classManager.Clear();
    UIList& classList = CacheCharacterClassList();
    classList.HideAll();
    // This points at the list inside the map and is no copy, so it depends on the map's entry
    // staying in place. An unknown id gives null.
    _selectableCharacterClasses = _playerCharacterDataByEntityId.Find(_selectedEntityId);
    PlayerCharacter* firstClass = nullptr;
    if (_selectableCharacterClasses) {
        firstClass = _selectableCharacterClasses->empty() ? nullptr : _selectableCharacterClasses->front();
        classList.Generate(*_selectableCharacterClasses,
                           [&](int, PlayerCharacter* characterClass, Engine::Node* entry) {
                               if (UICharacterClass* ui = entry ? entry->FindComponent<UICharacterClass>() : nullptr) {
                                   ui->SetData(characterClass);
                                   ui->Show();
                                   classManager.Add(ui);
                               }
                           });
    }
    // With rows, selecting the first one leads to `SetSelectCharacterClass` through the handler
    // from `OnEnable`. Without rows it is called directly, so the first class, or null, is still
    // applied and announced.
    if (classManager.Count() == 0) {
        SetSelectCharacterClass(firstClass);
    } else {
        classManager.SelectAt(0);
    }
}

void UICharacterCreate::SetSelectCharacterClass(PlayerCharacter* playerCharacter) {
    _selectedPlayerCharacter = playerCharacter;
    if (playerCharacter) {
        // The class replaces the id that `SetSelectCharacter` took from the preview record. This
        // id is what gets saved; the items gathered below only dress the model. With a null class
        // both the id and the model's gear stay as they are, but the event is still raised.
        _selectedDataId = playerCharacter->DataId();
        std::vector<CharacterItem> equipItems;
        for (const BaseItem* armor : playerCharacter->armorItems) {
            if (armor) {
                equipItems.push_back(CharacterItem::Create(*armor));
            }
        }
        EquipWeapons weapons;
        if (playerCharacter->rightHandEquipItem) {
            weapons.rightHand = CharacterItem::Create(*playerCharacter->rightHandEquipItem);
        }
        if (playerCharacter->leftHandEquipItem) {
            weapons.leftHand = CharacterItem::Create(*playerCharacter->leftHandEquipItem);
        }
        if (BaseCharacterModel* model = _selectedModel.Get()) {
            // The model takes a list of weapon sets, so the class's pair is passed as the only
            // set, with index 0. A hand without an item stays at its default.
            const EquipWeapons weaponSets[] = {weapons};
            model->SetEquipItemsImmediately(equipItems, weaponSets, 0, false);
        }
    }
    eventOnSelectCharacterClass.Raise(playerCharacter);
    OnSelectCharacterClass(playerCharacter);
}

void UICharacterCreate::LoadFactions() {
    UIFactionSelectionManager& manager = CacheFactionSelectionManager();
    manager.Clear();
    UIList& list = CacheFactionList();
    list.HideAll();
    const std::vector<Faction*> factions = GetSelectableFactions();
    list.Generate(factions, [&](int, Faction* faction, Engine::Node* entry) {
        if (UIFaction* ui = entry ? entry->FindComponent<UIFaction>() : nullptr) {
            ui->SetData(faction);
            ui->Show();
            manager.Add(ui);
        }
    });
    // The same fallback as for bodies and classes: without usable rows the first unlocked faction
    // is chosen directly, or null when there is none.
    if (manager.Count() == 0) {
        SetSelectFaction(factions.empty() ? nullptr : factions.front());
    } else {
        manager.SelectAt(0);
    }
}

void UICharacterCreate::SetSelectFaction(Faction* faction) {
    _selectedFaction = faction;
    if (faction) {
        _selectedFactionId = faction->DataId();
    }
    eventOnSelectFaction.Raise(faction);
    OnSelectFaction(faction);
}

void UICharacterCreate::OnRaceToggleUpdate(CharacterRace* race, bool isOn) {
    // Only switching on starts a load. When the choice moves from race A to race B, erasing A
    // loads nothing by itself, and the list follows when B comes on. If B comes on before A goes
    // off, that load may still see both.
    if (isOn) {
        _selectedRaces.insert(race);
        LoadCharacters();
    } else {
        _selectedRaces.erase(race);
    }
}

void UICharacterCreate::OnClickCreate() {
    // The trimmed name is both measured and saved, so spaces at its ends do not count. In UTF-16
    // an accented letter such as é in its composed form is one unit, while most emoji take two or
    // more.
    const std::string name = Engine::Text::Trim(UI::TextOf(uiInputCharacterName.Get()));
    // Counted as the name's length is counted elsewhere: in UTF-16 units.
    const auto length = static_cast<std::ptrdiff_t>(Engine::Text::ToUtf16(name).size());
    const GameInstance& game = *GameInstance::Singleton();
    // Both limits are inclusive: with a minimum of 2 and a maximum of 16, lengths 2 and 16 pass,
    // while 1 and 17 show an error and save nothing.
    if (length < game.minCharacterNameLength) {
        HomeDialogs::ShowError(UITextKeys::UI_ERROR_CHARACTER_NAME_TOO_SHORT,
                               "Cannot create character, character name is too short");
        return;
    }
    if (length > game.maxCharacterNameLength) {
        HomeDialogs::ShowError(UITextKeys::UI_ERROR_CHARACTER_NAME_TOO_LONG,
                               "Cannot create character, character name is too long");
        return;
    }
    // Saving comes before the event, so a listener that reads the saved characters runs after the
    // save call.
    SaveCreatingPlayerCharacter(name);
    eventOnCreateCharacter.Raise();
}

void UICharacterCreate::SaveCreatingPlayerCharacter(const std::string& characterName) {
    // A fresh record with its own unique id is filled, and the preview is left alone. The public
    // values are assigned after the class, body and faction have set the record up, so the
    // player's picks replace whatever was put there.
    PlayerCharacterData character;
    character.SetId(GenericUtils::GetUniqueId());
    SetNewPlayerCharacterData(character, characterName, _selectedDataId, _selectedEntityId, _selectedFactionId);
    character.PublicBools().Assign(PublicBools);
    character.PublicInts().Assign(PublicInts);
    character.PublicFloats().Assign(PublicFloats);
    LanRpgNetworkManager::SaveSystem().SaveCharacter(character);
}

void UICharacterCreate::SetPublicInt(int hashedKey, int value) {
    SetValue(PublicInts, hashedKey, value);
}

void UICharacterCreate::SetPublicFloat(int hashedKey, float value) {
    SetValue(PublicFloats, hashedKey, value);
}

} // namespace Fenwyr
