/*
 * Shows the PK state, points and consecutive kills of the playing character, and asks before it
 * toggles the state. OnStart subscribes to changes of the playing character, and Follow moves the
 * listeners to the new entity and shows its present values. A click ends in one of two dialogs, a
 * refusal or a warning, and just the Yes of the warning toggles.
 */
#include "ui/character/pk/ui_pk_manager.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_pk_component.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"

namespace Fenwyr {

void UIPkManager::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatPkPoint, formatConsecutivePkKills, pkOnObjects, pkOffObjects, uiTextPkPoint,
                  uiTextConsecutivePkKills);
    fields.Action("OnClickTogglePk", this, &UIPkManager::OnClickTogglePk);
}

void UIPkManager::OnStart() {
    // Removing first keeps a single handler, even if this runs more than once.
    GameInstance::OnSetPlayingCharacterEvent.RemoveAll(this);
    GameInstance::OnSetPlayingCharacterEvent.Add(this, [this](IPlayerCharacterData* character) { Follow(character); });
    // The event reports later changes; a character that is already set has to be followed by hand.
    Follow(GameInstance::PlayingCharacter());
}

void UIPkManager::OnDestroy() {
    // The handler captures `this`, so it has to be gone before the view is.
    GameInstance::OnSetPlayingCharacterEvent.RemoveAll(this);
    Follow(nullptr);
    UIBase::OnDestroy();
}

void UIPkManager::Follow(IPlayerCharacterData* character) {
    // Null, or character data that is not an entity, gives null here. The follower then gets null,
    // and the labels keep what they last showed.
    BasePlayerCharacterEntity* entity = _follower.Follow(dynamic_cast<BasePlayerCharacterEntity*>(character));
    if (!entity) {
        return;
    }
    _follower.Listen(&BasePlayerCharacterEntity::onIsPkOnChange, this, &UIPkManager::OnIsPkOnChange);
    _follower.Listen(&BasePlayerCharacterEntity::onPkPointChange, this, &UIPkManager::OnPkPointChange);
    _follower.Listen(&BasePlayerCharacterEntity::onConsecutivePkKillsChange, this,
                     &UIPkManager::OnConsecutivePkKillsChange);
    // The listeners report changes, so the present values are pushed once at the start.
    OnIsPkOnChange(entity->IsPkOn());
    OnPkPointChange(entity->PkPoint());
    OnConsecutivePkKillsChange(entity->ConsecutivePkKills());
}

void UIPkManager::OnIsPkOnChange(bool isPkOn) const {
    UI::Switch(isPkOn, pkOnObjects, pkOffObjects);
}

void UIPkManager::OnPkPointChange(int pkPoint) const {
    UI::SetFormat(uiTextPkPoint, formatPkPoint, pkPoint);
}

void UIPkManager::OnConsecutivePkKillsChange(int consecutivePkKills) const {
    UI::SetFormat(uiTextConsecutivePkKills, formatConsecutivePkKills, consecutivePkKills);
}

void UIPkManager::OnClickTogglePk() {
    UISceneGlobal* global = UISceneGlobal::Singleton();
    GameInstance* game = GameInstance::Singleton();
    if (!global || !game || !game->gameplayRule) {
        return;
    }
    // A switch that cannot go on says so, and why, before it warns of what going on would mean.
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // The rule is asked for a refusal just when a player is there and the mode is off. Otherwise
    // the text is empty and the warning follows.
    if (const std::string refusal = player && !player->IsPkOn() ? game->gameplayRule->GetTurnPkOnRefusal(*player) : "";
        !refusal.empty()) {
        global->ShowMessageDialog({
            .title = LanguageManager::GetText(UITextKeys::UI_LABEL_WARNING),
            .description = refusal,
            .showButtonOkay = true,
            .showButtonYes = false,
            .showButtonNo = false,
            .showButtonCancel = false,
            .onClickOkay = {},
            .onClickYes = {},
            .onClickNo = {},
            .onClickCancel = {},
        });
        return;
    }
    global->ShowMessageDialog({
        .title = LanguageManager::GetText(UITextKeys::UI_LABEL_WARNING),
        .description = game->gameplayRule->GetTurnPkOnWarningMessage(),
        .showButtonOkay = false,
        .showButtonYes = true,
        .showButtonNo = true,
        .showButtonCancel = false,
        .onClickOkay = {},
        .onClickYes =
            [] {
                // The entity is looked up when Yes is clicked, as it may have changed or gone
                // while the dialog was open. Capturing nothing also lets the dialog outlive this
                // view.
                if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
                    entity->Pk().TogglePkMode();
                }
            },
        .onClickNo = {},
        .onClickCancel = {},
    });
}

} // namespace Fenwyr
