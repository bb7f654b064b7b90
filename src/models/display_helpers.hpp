#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

class BaseCharacterModel;
class BaseGameEntity;
class IPlayerCharacterData;

/// While enabled, shows a dressed copy of the player's character, as for a portrait.
class CreatePlayingCharacterModel final : public Engine::Component {
public:
    /// Holds the copy and nothing else.
    Engine::Ref<Engine::Node> container;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show(IPlayerCharacterData* character);

    Engine::Ref<BaseCharacterModel> _model;
};

/// Has the server make the entity on its node fidget, again and again, for as long as it stands still.
class PlayCustomAnimationAfterIdle final : public Engine::Component {
public:
    /// Seconds before the first time, and between two.
    float delayAfterIdle = 3.0f;
    int animationId = 0;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;
    void Rest();

    Engine::Ref<BaseGameEntity> _entity;
    float _countDown = 0.0f;
    bool _isPlaying = false;
};

} // namespace Fenwyr
