/*
 * Keeps, in static members shared by the whole process, who is signed in, which character plays
 * and which handlers serve it. The character sits in one of two slots, a raw pointer for a plain
 * record or a reference for an entity; the setter fills one, empties the other and then raises the
 * event, and the getter reads whichever is set. The refresh token has no member here: each read or
 * write goes to the credential store. A reset empties the character, party, guild and storages,
 * while the user id, access token, selected character id and handlers stay as they are.
 */
#include "game/instance/play_state.hpp"

#include "engine/platform/credentials.hpp"
#include "entities/player/base_player_character_entity.hpp"

namespace Fenwyr {
namespace {

// Reading and writing must share this key; under a changed key, a token that was stored before
// would no longer be found.
constexpr char kRefreshTokenKey[] = "__REFRESH_TOKEN";

} // namespace

std::string PlayState::UserId;
std::string PlayState::AccessToken;
std::string PlayState::SelectedCharacterId;
std::optional<PartyData> PlayState::JoinedParty;
std::optional<GuildData> PlayState::JoinedGuild;
StorageContents PlayState::OpenedStorages;
Engine::Event<IPlayerCharacterData*> PlayState::OnSetPlayingCharacterEvent;
Engine::Ref<IClientCashShopHandlers> PlayState::ClientCashShopHandlers;
Engine::Ref<IClientMailHandlers> PlayState::ClientMailHandlers;
Engine::Ref<IClientCharacterHandlers> PlayState::ClientCharacterHandlers;
Engine::Ref<IClientInventoryHandlers> PlayState::ClientInventoryHandlers;
Engine::Ref<IClientStorageHandlers> PlayState::ClientStorageHandlers;
Engine::Ref<IClientPartyHandlers> PlayState::ClientPartyHandlers;
Engine::Ref<IClientGuildHandlers> PlayState::ClientGuildHandlers;
Engine::Ref<IClientGachaHandlers> PlayState::ClientGachaHandlers;
Engine::Ref<IClientFriendHandlers> PlayState::ClientFriendHandlers;
Engine::Ref<IClientBankHandlers> PlayState::ClientBankHandlers;
Engine::Ref<IClientUserContentHandlers> PlayState::ClientUserContentHandlers;
Engine::Ref<IClientOnlineCharacterHandlers> PlayState::ClientOnlineCharacterHandlers;
Engine::Ref<IClientChatHandlers> PlayState::ClientChatHandlers;
Engine::Ref<IServerMailHandlers> PlayState::ServerMailHandlers;
Engine::Ref<IServerUserHandlers> PlayState::ServerUserHandlers;
Engine::Ref<IServerBuildingHandlers> PlayState::ServerBuildingHandlers;
Engine::Ref<IServerGameMessageHandlers> PlayState::ServerGameMessageHandlers;
Engine::Ref<IServerCharacterHandlers> PlayState::ServerCharacterHandlers;
Engine::Ref<IServerStorageHandlers> PlayState::ServerStorageHandlers;
Engine::Ref<IServerPartyHandlers> PlayState::ServerPartyHandlers;
Engine::Ref<IServerGuildHandlers> PlayState::ServerGuildHandlers;
Engine::Ref<IServerChatHandlers> PlayState::ServerChatHandlers;
Engine::Ref<IItemUIVisibilityManager> PlayState::ItemUIVisibilityManager;
Engine::Ref<IItemsContainerUIVisibilityManager> PlayState::ItemsContainerUIVisibilityManager;
Engine::Ref<ICustomSummonManager> PlayState::CustomSummonManager;
IPlayerCharacterData* PlayState::s_playingRecord = nullptr;
Engine::Ref<BasePlayerCharacterEntity> PlayState::s_playingEntity;

std::string PlayState::RefreshToken() {
    return Engine::Credentials::Get(kRefreshTokenKey);
}

void PlayState::SetRefreshToken(const std::string& token) {
    Engine::Credentials::Set(kRefreshTokenKey, token);
}

IPlayerCharacterData* PlayState::PlayingCharacter() {
    // At most one slot is filled, so the order decides nothing between two characters; with both
    // empty the result is null. Turning the entity into its interface needs the full class, hence
    // the include of the entity header.
    return s_playingRecord ? s_playingRecord : s_playingEntity.Get();
}

void PlayState::SetPlayingCharacter(IPlayerCharacterData* character) {
    // The cast gives null for a plain record and for a null argument. Passing null therefore
    // empties both slots.
    auto* entity = dynamic_cast<BasePlayerCharacterEntity*>(character);
    s_playingEntity = entity;
    s_playingRecord = entity ? nullptr : character;
    // Raised last, so that a listener which calls `PlayingCharacter` already gets the new
    // character. Null is passed on too, so listeners must expect it.
    OnSetPlayingCharacterEvent.Raise(character);
}

void PlayState::ResetPlayState() {
    // The slots are written directly, since going through `SetPlayingCharacter` would raise the
    // event.
    s_playingEntity = nullptr;
    s_playingRecord = nullptr;
    JoinedParty.reset();
    JoinedGuild.reset();
    OpenedStorages.clear();
}

} // namespace Fenwyr
