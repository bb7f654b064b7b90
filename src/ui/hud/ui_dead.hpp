#pragma once

#include "core/text/language.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

class PlatformSpecificVibration;
class UICharacter;

/// The death screen: both respawn buttons wait ten seconds after it opens. While it shows, it stays above any window
/// that opens meanwhile, so a request that arrives cannot cover its buttons. On a map that sends its fallen to another,
/// where both buttons lead, it names that map in place of the words about rising on the spot.
class UIDead final : public Engine::Component {
public:
    TextRef leftTimeText;
    ButtonRef respawnHereButton;
    ButtonRef respawnAtTownButton;
    Engine::Ref<PlatformSpecificVibration> vibration;
    NodeRef animation;
    TextRef respawnMapText;
    UILocaleKeySetting formatKeyRespawnMap = UIFormatKeys::UI_FORMAT_RISE_AGAIN_IN;
    /// Shown where the fallen may rise where they fell.
    NodeList respawnHereObjects;

    /// Lists the action `RespawnHere`.
    void Describe(Engine::Fields& fields) override;

    /// Presses the respawn-here button without waiting.
    void RespawnHere();
    float Time() const { return _time; }

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    float _time = 0;
};

/// Switches objects by whether a character panel shows the player's own character.
class UIPlayingCharacterSigns final : public Engine::Component {
public:
    Engine::Ref<UICharacter> uiCharacter;
    NodeList isPlayingCharacterObjects;
    NodeList isNotPlayingCharacterObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Fenwyr
