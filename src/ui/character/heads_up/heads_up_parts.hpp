#pragma once

#include "core/text/language.hpp"
#include "engine/base/math/math.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Fenwyr {

class PlayerCharacter;
class WeaponType;

namespace Engine {
struct Sprite;
}

struct WeaponTypeAndSprite {
    WeaponType* weaponType = nullptr;
    std::shared_ptr<Engine::Sprite> sprite;

    void Describe(Engine::Fields& fields);
};

struct CharacterClassAndSprite {
    PlayerCharacter* characterClass = nullptr;
    std::shared_ptr<Engine::Sprite> sprite;

    void Describe(Engine::Fields& fields);
};

/// A picture that follows one thing about the playing character, with a default for anything not listed.
template <typename Pair, typename Key>
class ImageBasedOnPlayingCharacter : public Engine::Component {
public:
    /// The image on the same node when none is set.
    ImageRef image;
    std::shared_ptr<Engine::Sprite> defaultSprite;
    /// Of two entries for one key, the later counts.
    std::vector<Pair> variesSprites;

    void Describe(Engine::Fields& fields) override;

protected:
    /// Null when the character has none.
    virtual Key* KeyOf(const class IPlayerCharacterData& character) const = 0;

private:
    void OnCreate() override;
    void Update() override;

    std::unordered_map<const Key*, std::shared_ptr<Engine::Sprite>> _variesSpritesDict;
};

/// Follows the kind of weapon in the right hand, or the bare hands.
class ImageBasedOnEquippedWeaponType final : public ImageBasedOnPlayingCharacter<WeaponTypeAndSprite, WeaponType> {
    WeaponType* KeyOf(const IPlayerCharacterData& character) const override;
};

class ImageBasedOnPlayingCharacterClass final
    : public ImageBasedOnPlayingCharacter<CharacterClassAndSprite, PlayerCharacter> {
    PlayerCharacter* KeyOf(const IPlayerCharacterData& character) const override;
};

/// Colours the crosshair while the controller has something that can be hurt in its sights.
class SetCrosshairColorWhileHitDamageable final : public Engine::Component {
public:
    Color notHitColor{0, 1, 0, 1};
    Color hitColor{1, 0, 0, 1};
    std::vector<ImageRef> crosshairImages;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

/// Shows its texts one after another, each for its own time, round and round.
class TextChangingLoop final : public Engine::Component {
public:
    struct Setting {
        LanguageTextSetting text;
        float showDuration = 0.0f;

        void Describe(Engine::Fields& fields);
    };

    TextRef uiText;
    std::vector<Setting> settings;
    /// The setting shown; enabling starts the loop again from the first.
    int currentIndex = -1;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    float _lastShowTime = 0.0f;
};

/// Strips views and touch areas from a copied tree, for tools that build scenes.
class DeleteUIComponentsFromChildren final : public Engine::Component {
public:
    /// Lists the action `DeleteUIComponents`.
    void Describe(Engine::Fields& fields) override;

    void DeleteUIComponents();
};

/// A button that acts only while the playing character is alive, and says why not otherwise.
class DoActionWhileAliveOnly final : public Engine::Component {
public:
    Engine::Event<> onAbleToDoAction;
    Engine::Event<> onNotAbleToDoAction;
    std::string notAbleToDoActionMessage =
        "Your character is dead, you have to respawn your character before doing it.";
    std::vector<LanguageData> languageSpecificNotAbleToDoActionMessages;

    /// Lists the action `DoAction`.
    void Describe(Engine::Fields& fields) override;

    void DoAction();
};

/// Marks the node that holds the minimap.
class MinimapCreator final : public Engine::Component {};

/// Keeps the playing character at a point of the scene.
class PlayingCharacterEntityFollowTargetMover final : public Engine::Component {
public:
    NodeRef targetTransform;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

} // namespace Fenwyr
