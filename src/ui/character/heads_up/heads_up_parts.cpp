/*
 * Holds small components that do not depend on one another. Most read the playing character or its
 * controller each frame and pass the result on to pictures, colours or nodes, so a change of
 * character shows without any event. The picture components share a template, which builds a
 * lookup table once at creation and then asks the subclass's KeyOf in each frame which entry
 * applies. Stripping views and the action for living characters run only when called.
 */
#include "ui/character/heads_up/heads_up_parts.hpp"

#include "characters/player_character.hpp"
#include "control/base_player_character_controller.hpp"
#include "control/touch/mobile_control.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/sprite.hpp"
#include "entities/base/entity_interfaces.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void WeaponTypeAndSprite::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, weaponType, sprite);
}

void CharacterClassAndSprite::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, characterClass, sprite);
}

template <typename Pair, typename Key>
void ImageBasedOnPlayingCharacter<Pair, Key>::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, image, defaultSprite, variesSprites);
}

// Fills the table once. Entries added to variesSprites after creation are not seen by Update.
template <typename Pair, typename Key>
void ImageBasedOnPlayingCharacter<Pair, Key>::OnCreate() {
    if (!image) {
        image = this->GetNode().template FindComponent<Engine::Image>();
    }
    for (const Pair& pair : variesSprites) {
        // The two pair types name their key field differently. The choice has to be made at
        // compile time, since an ordinary if would need both fields to exist in either type.
        if constexpr (std::is_same_v<Key, WeaponType>) {
            _variesSpritesDict[pair.weaponType] = pair.sprite;
        } else {
            _variesSpritesDict[pair.characterClass] = pair.sprite;
        }
    }
}

template <typename Pair, typename Key>
void ImageBasedOnPlayingCharacter<Pair, Key>::Update() {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    // With no character the image keeps the sprite it had last.
    if (!image || !character) {
        return;
    }
    const Key* key = KeyOf(*character);
    // A null key skips the lookup and so gives the default sprite, even if an entry of the list
    // was left without a key.
    const auto found = key ? _variesSpritesDict.find(key) : _variesSpritesDict.end();
    image->SetSprite(found != _variesSpritesDict.end() ? found->second : defaultSprite);
}

// The template's members are defined in this source file, so each combination in use is
// instantiated here. A new pair type needs its own line, and its own branch in OnCreate if its key
// field has another name.
template class ImageBasedOnPlayingCharacter<WeaponTypeAndSprite, WeaponType>;
template class ImageBasedOnPlayingCharacter<CharacterClassAndSprite, PlayerCharacter>;

WeaponType* ImageBasedOnEquippedWeaponType::KeyOf(const IPlayerCharacterData& character) const {
    bool isLeftHand = false;
    const CharacterItem weapon = GetAvailableWeapon(character, isLeftHand);
    const IWeaponItem* item = weapon.GetWeaponItem();
    return item ? item->GetWeaponType() : nullptr;
}

PlayerCharacter* ImageBasedOnPlayingCharacterClass::KeyOf(const IPlayerCharacterData& character) const {
    // Data of any other class casts to null, which Update turns into the default sprite.
    return dynamic_cast<PlayerCharacter*>(GetDatabase(character));
}

void SetCrosshairColorWhileHitDamageable::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, notHitColor, hitColor, crosshairImages);
}

void SetCrosshairColorWhileHitDamageable::LateUpdate() {
    const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    // No controller, nothing selected and a selected entity that cannot be damaged all give
    // notHitColor.
    const bool isOnTarget = controller && dynamic_cast<IDamageableEntity*>(controller->SelectedGameEntity());
    for (const ImageRef& crosshair : crosshairImages) {
        UI::SetColor(crosshair, isOnTarget ? hitColor : notHitColor);
    }
}

void TextChangingLoop::Setting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, text, showDuration);
}

void TextChangingLoop::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiText, settings);
    fields.Add("currentIndex", currentIndex, Engine::Effect::None);
}

void TextChangingLoop::OnEnable() {
    // -1 means that nothing has been shown yet, so the next Update shows the first setting without
    // waiting.
    currentIndex = -1;
}

// Changes the text only when the present one has had its time. With three settings the index runs
// -1, 0, 1, 2, and then the next value of 3 wraps to 0.
void TextChangingLoop::Update() {
    if (settings.empty()) {
        return;
    }
    const float now = Engine::Time::ScaledTime();
    int next = 0;
    if (currentIndex >= 0) {
        // Keeps the index within a list that has shrunk since: index 4 with three settings left
        // reads the duration of setting 1, after which next is 5 and wraps to 0.
        const std::size_t current = static_cast<std::size_t>(currentIndex) % settings.size();
        if (now - _lastShowTime < settings[current].showDuration) {
            return;
        }
        next = currentIndex + 1;
    }
    // Counts from this frame, not from when the last text was due, so a long frame delays the loop
    // instead of skipping texts.
    _lastShowTime = now;
    currentIndex = next >= static_cast<int>(settings.size()) ? 0 : next;
    settings[static_cast<std::size_t>(currentIndex)].text.Update(uiText);
}

void DeleteUIComponentsFromChildren::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("DeleteUIComponents", this, &DeleteUIComponentsFromChildren::DeleteUIComponents);
}

void DeleteUIComponentsFromChildren::DeleteUIComponents() {
    std::vector<UIBase*> views = GetNode().FindAllInChildren<UIBase>(Engine::Inactive::Include);
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        Engine::DestroyNow(**view);
    }
    // Searched only after the views are gone, so that a component which is both a view and an area
    // is not destroyed twice.
    std::vector<IMobileInputArea*> areas = GetNode().FindAllInChildren<IMobileInputArea>(Engine::Inactive::Include);
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        // The area is an interface, and only a component can be destroyed, hence the cast.
        if (auto* component = dynamic_cast<Engine::Component*>(*area)) {
            Engine::DestroyNow(*component);
        }
    }
}

void DoActionWhileAliveOnly::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, onAbleToDoAction, onNotAbleToDoAction, notAbleToDoActionMessage,
                  languageSpecificNotAbleToDoActionMessages);
    fields.Action("DoAction", this, &DoActionWhileAliveOnly::DoAction);
}

void DoActionWhileAliveOnly::DoAction() {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    // Having no playing character is treated like being dead.
    if (character && character->CurrentHp() > 0) {
        onAbleToDoAction.Raise();
        return;
    }
    // Raised before the dialog is looked for, so listeners hear of the refusal even where no
    // dialog can be shown.
    onNotAbleToDoAction.Raise();
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get()) {
        dialogs->ShowMessageDialog(
            {.title = LanguageManager::GetText(UITextKeys::UI_LABEL_ERROR),
             .description = Language::GetText(languageSpecificNotAbleToDoActionMessages, notAbleToDoActionMessage)});
    }
}

void PlayingCharacterEntityFollowTargetMover::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, targetTransform);
}

void PlayingCharacterEntityFollowTargetMover::LateUpdate() {
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (entity && targetTransform) {
        // Written again in each frame, so a move made by other code lasts only until the next
        // LateUpdate.
        entity->GetNode().SetPositionAndRotation(targetTransform->Position(), targetTransform->Rotation());
    }
}

} // namespace Fenwyr
