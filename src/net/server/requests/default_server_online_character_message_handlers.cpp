/*
 * Looks up a playing character by id and answers with a copy of selected parts. It does not go
 * through ServePlayer, so the asking connection needs no character of its own.
 */
#include "net/server/requests/default_server_online_character_message_handlers.hpp"

#include "characters/character_transfer.hpp"
#include "net/protocol/online_character_messages.hpp"
#include "net/server/serving.hpp"

namespace Fenwyr {

void DefaultServerOnlineCharacterMessageHandlers::HandleRequestGetOnlineCharacterData(
    const RequestContext& context, const RequestGetOnlineCharacterDataMessage& request,
    const Responder<ResponseGetOnlineCharacterDataMessage>& result) {
    const IPlayerCharacterData* character =
        GameInstance::ServerUserHandlers->TryGetPlayerCharacterById(request.characterId);
    if (!character) {
        Answer(result, Refused(UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND));
        return;
    }
    // The response holds this copy, so the live character itself is not handed out.
    const auto copy = std::make_shared<PlayerCharacterData>();
    CloneTo(*character, *copy,
            CharacterParts::WithTransforms | CharacterParts::WithEquipWeapons | CharacterParts::WithEquipItems);
    // Success carries no message.
    result.Success({.character = copy});
}

} // namespace Fenwyr
