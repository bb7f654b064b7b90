#include "game/instance/play_state.hpp"

#include "engine/platform/credentials.hpp"
#include "entities/player/base_player_character_entity.hpp"

namespace Fenwyr {

namespace {

constexpr char kRefreshTokenKey[] = "__REFRESH_TOKEN";

} // namespace

std::string PlayState::RefreshToken() {
    return Engine::Credentials::Get(kRefreshTokenKey);
}

void PlayState::SetRefreshToken(const std::string& token) {
    Engine::Credentials::Set(kRefreshTokenKey, token);
}

IPlayerCharacterData* PlayState::PlayingCharacter() {
    return s_playingRecord ? s_playingRecord : s_playingEntity.Get();
}

void PlayState::SetPlayingCharacter(IPlayerCharacterData* character) {
    auto* entity = dynamic_cast<BasePlayerCharacterEntity*>(character);
    s_playingEntity = entity;
    s_playingRecord = entity ? nullptr : character;
    OnSetPlayingCharacterEvent.Raise(character);
}

void PlayState::ResetPlayState() {
    s_playingEntity = nullptr;
    s_playingRecord = nullptr;
    JoinedParty.reset();
    JoinedGuild.reset();
    OpenedStorages.clear();
}

} // namespace Fenwyr
