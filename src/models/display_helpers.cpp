/*
 * Builds a display copy of the playing character, and lets a server start an animation on an
 * entity that stands still. The copy is rebuilt through an event that is heard only while the
 * component is enabled, and is animated frame by frame from its own Update. The idle part is one
 * countdown that goes through waiting, playing and waiting again, and movement sends it back to
 * the start.
 */
#include "models/display_helpers.hpp"

#include "characters/player_entity_meta_data.hpp"
#include "core/scene_utils.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/base/base_game_entity.hpp"
#include "game/game_instance.hpp"
#include "models/base_character_model.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

void CreatePlayingCharacterModel::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("container", container);
}

void CreatePlayingCharacterModel::OnEnable() {
    GameInstance::OnSetPlayingCharacterEvent.Add(this, &CreatePlayingCharacterModel::Show);
    // The event tells only of later changes, so a character that may already be set has to be
    // shown here.
    Show(GameInstance::PlayingCharacter());
}

void CreatePlayingCharacterModel::OnDisable() {
    GameInstance::OnSetPlayingCharacterEvent.RemoveAll(this);
    GenericUtils::RemoveChildren(container);
}

void CreatePlayingCharacterModel::Show(IPlayerCharacterData* character) {
    // Without a character, the copy that is already shown stays as it is.
    if (!character || !container) {
        return;
    }
    GenericUtils::RemoveChildren(container);
    _model = InstantiateModel(*character, container);
    if (_model) {
        SetupModelBodyParts(*_model, *character);
        _model->SetEquipItemsImmediately(character->EquipItems(), character->SelectableWeaponSets(),
                                         character->EquipWeaponSet(), false);
    }
}

void CreatePlayingCharacterModel::Update() {
    if (_model) {
        // Unscaled time keeps the copy moving when game time is slowed or stopped.
        _model->UpdateAnimation(Engine::Time::UnscaledDeltaTime());
    }
}

void PlayCustomAnimationAfterIdle::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("delayAfterIdle", delayAfterIdle);
    fields.Add("animationId", animationId);
}

void PlayCustomAnimationAfterIdle::OnStart() {
    _entity = FindComponent<BaseGameEntity>();
    Rest();
}

void PlayCustomAnimationAfterIdle::Rest() {
    _countDown = delayAfterIdle;
    _isPlaying = false;
}

void PlayCustomAnimationAfterIdle::Update() {
    if (!_entity || !_entity->IsServer()) {
        return;
    }
    if (HasDirectionMovement(_entity->GetMovementState())) {
        if (_isPlaying) {
            _entity->CallRpcStopCustomAnimation();
        }
        Rest();
        return;
    }
    _countDown -= Engine::Time::DeltaTime();
    if (_countDown > 0.0f) {
        return;
    }
    const auto* model = dynamic_cast<const ICustomAnimationModel*>(_entity->Model());
    const Engine::AnimationClip* clip = model ? model->GetCustomAnimationClip(animationId) : nullptr;
    // The countdown serves both the wait and the clip. With a delay of 3 and a clip of 2 seconds,
    // the clip starts at 3, its end at 5 only rests, and the next start is at 8. A missing clip
    // costs a full delay before the next look.
    if (_isPlaying || !clip) {
        Rest();
        return;
    }
    _entity->CallRpcPlayCustomAnimation(animationId, false);
    _countDown = clip->Length();
    _isPlaying = true;
}

} // namespace Fenwyr
