#include "online/ui/ui_mmo_character_list.hpp"

#include "characters/new_character.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/controls/button.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/client/response_dialogs.hpp"
#include "online/map_network_manager.hpp"
#include "online/mmo_client_instance.hpp"
#include "online/ui/online_dialogs.hpp"
#include "records/character/player_character_data.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/home/home_dialogs.hpp"

namespace Fenwyr {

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
            view->ClearCharacters();
            if (ShowUnhandledResponseMessageDialog(code, response.message)) {
                return;
            }
            view->ShowCharacters(response.characters.value_or(std::vector<std::shared_ptr<PlayerCharacterData>>{}));
        });
}

void UIMmoCharacterList::OnClickStart() {
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!_selectedPlayerCharacterData) {
        HomeDialogs::ShowError(UITextKeys::UI_ERROR_NO_CHOSEN_CHARACTER_TO_START,
                               "Cannot start game, No chosen character");
        return;
    }
    // Selecting again would enter a second time, or tell of a request cut short once the map server takes over.
    const MapNetworkManager* map = client ? client->GetMapNetworkManager() : nullptr;
    if (!client || _isSelecting || (map && map->IsClient())) {
        return;
    }
    _isSelecting = true;
    const Engine::Ref<UIMmoCharacterList> self(this);
    client->RequestSelectCharacter(
        _selectedPlayerCharacterData->Id(),
        [self](const ResponseContext&, AckResponseCode code, const ResponseSelectCharacterMessage& response) {
            if (self) {
                self->_isSelecting = false;
            }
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
