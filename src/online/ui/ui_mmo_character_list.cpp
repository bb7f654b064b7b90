#include "online/ui/ui_mmo_character_list.hpp"

#include "characters/new_character.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/text.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "models/base_character_model.hpp"
#include "net/client/response_dialogs.hpp"
#include "online/mmo_client_instance.hpp"
#include "online/ui/online_dialogs.hpp"
#include "records/character/player_character_data.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/home/home_dialogs.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// Whether the game knows the character's body and class.
bool IsPlayable(const PlayerCharacterData& character) {
    const int entityId = character.EntityId();
    const bool hasBody = GameInstance::PlayerCharacterEntities.Find(entityId) ||
                         GameInstance::AddressablePlayerCharacterEntities.Find(entityId) ||
                         GameInstance::PlayerCharacterEntityMetaDataList.Find(entityId);
    return hasBody && GameInstance::PlayerCharacters.Find(character.DataId());
}

} // namespace

void UIMmoCharacterList::LoadCharacters() {
    UI::SetActive(buttonStart, false);
    UI::SetActive(buttonDelete, false);
    eventOnNotAbleToCreateCharacter.Raise();
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!client) {
        return;
    }
    const Engine::Ref<UIMmoCharacterList> self(this);
    client->RequestCharacters(
        [self](const ResponseContext&, AckResponseCode code, const ResponseCharactersMessage& response) {
            UIMmoCharacterList* view = self.Get();
            if (!view) {
                return;
            }
            view->CacheSelectionManager().Clear();
            view->CacheCharacterList().HideAll();
            view->ForgetRowCharacters();
            view->DestroyModels();
            view->_characterModelById.clear();
            view->_playerCharacterDataById.clear();
            if (ShowUnhandledResponseMessageDialog(code, response.message)) {
                return;
            }
            view->ShowCharacters(response.characters.value_or(std::vector<std::shared_ptr<PlayerCharacterData>>{}));
        });
}

void UIMmoCharacterList::ForgetRowCharacters() {
    // The rows point at the records that are about to go, and a row that is shown again reads its record at once.
    if (const Engine::Node* container = uiCharacterContainer.Get()) {
        for (UICharacter* row : container->FindAllInChildren<UICharacter>(Engine::Inactive::Include)) {
            row->SetData(CharacterHandle());
        }
    }
}

void UIMmoCharacterList::ShowCharacters(std::vector<std::shared_ptr<PlayerCharacterData>> characters) {
    std::erase_if(characters, [](const auto& character) { return !character || !IsPlayable(*character); });
    const int maxSaves = GameInstance::Singleton() ? GameInstance::Singleton()->maxCharacterSaves : 0;
    if (maxSaves > 0 && std::ssize(characters) >= maxSaves) {
        eventOnNotAbleToCreateCharacter.Raise();
    } else {
        eventOnAbleToCreateCharacter.Raise();
    }
    _selectedPlayerCharacterData.reset();
    if (characters.empty()) {
        eventOnNoCharacter.Raise();
        return;
    }
    std::ranges::stable_sort(characters, PlayerCharacterDataLastUpdateComparer().Desc());
    UICharacterSelectionManager& manager = CacheSelectionManager();
    CacheCharacterList().Generate(
        characters, [&](int, const std::shared_ptr<PlayerCharacterData>& character, Engine::Node* entry) {
            _playerCharacterDataById[character->Id()] = character;
            UICharacter* ui = entry ? entry->FindComponent<UICharacter>() : nullptr;
            if (ui) {
                ui->SetNotForOwningCharacter(true);
                ui->SetData(CharacterHandle(character.get()));
                ui->Show();
            }
            BaseCharacterModel* model = InstantiateModel(*character, characterModelContainer.Get());
            if (!model) {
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

void UIMmoCharacterList::OnClickStart() {
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!_selectedPlayerCharacterData) {
        HomeDialogs::ShowError(UITextKeys::UI_ERROR_NO_CHOSEN_CHARACTER_TO_START,
                               "Cannot start game, No chosen character");
        return;
    }
    if (!client) {
        return;
    }
    client->RequestSelectCharacter(
        _selectedPlayerCharacterData->Id(),
        [](const ResponseContext&, AckResponseCode code, const ResponseSelectCharacterMessage& response) {
            if (ShowUnhandledResponseMessageDialog(code, response.message)) {
                return;
            }
            const BaseMapInfo* map = GameInstance::MapInfos.ValueOr(response.mapName);
            MMOClientInstance* instance = MMOClientInstance::Singleton();
            if (!map) {
                OnlineDialogs::ShowError(UITextKeys::UI_ERROR_INVALID_DATA);
                return;
            }
            if (instance) {
                instance->StartMapClient(*map, response.networkAddress, response.networkPort);
            }
        });
}

void UIMmoCharacterList::OnClickDelete() {
    HomeDialogs::Confirm("UI_DELETE_CHARACTER_TITLE", "UI_DELETE_CHARACTER_DESCRIPTION",
                         [self = Engine::Ref<UIMmoCharacterList>(this)] {
                             if (self) {
                                 self->DeleteCharacter();
                             }
                         });
}

void UIMmoCharacterList::DeleteCharacter() {
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!_selectedPlayerCharacterData) {
        HomeDialogs::ShowError(UITextKeys::UI_ERROR_NO_CHOSEN_CHARACTER_TO_DELETE,
                               "Cannot delete character, No chosen character");
        return;
    }
    if (!client) {
        return;
    }
    const Engine::Ref<UIMmoCharacterList> self(this);
    client->RequestDeleteCharacter(
        _selectedPlayerCharacterData->Id(),
        [self](const ResponseContext&, AckResponseCode code, const ResponseDeleteCharacterMessage& response) {
            if (!ShowUnhandledResponseMessageDialog(code, response.message) && self) {
                self->LoadCharacters();
            }
        });
}

void UIMmoCharacterCreate::OnClickCreate() {
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!client) {
        return;
    }
    UI::SetInteractable(buttonCreate.Get(), false);
    PlayerCharacterData character;
    character.SetId(GenericUtils::GetUniqueId());
    SetNewPlayerCharacterData(character, Engine::Text::Trim(UI::TextOf(uiInputCharacterName.Get())), SelectedDataId(),
                              SelectedEntityId(), SelectedFactionId());
    character.PublicBools().Assign(PublicBools);
    character.PublicInts().Assign(PublicInts);
    character.PublicFloats().Assign(PublicFloats);
    const Engine::Ref<UIMmoCharacterCreate> self(this);
    client->RequestCreateCharacter(character, [self](const ResponseContext&, AckResponseCode code,
                                                     const ResponseCreateCharacterMessage& response) {
        UIMmoCharacterCreate* view = self.Get();
        if (!view) {
            return;
        }
        UI::SetInteractable(view->buttonCreate.Get(), true);
        if (!ShowUnhandledResponseMessageDialog(code, response.message)) {
            view->eventOnCreateCharacter.Raise();
        }
    });
}

} // namespace Fenwyr
