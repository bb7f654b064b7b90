#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Camera;
class Renderer;
class Terrain;
} // namespace Engine

class BaseCharacterEntity;
class BasePlayerCharacterEntity;
class FollowCameraControls;

/// A player controller's hold on one camera rig. View settings are the rig's own fields.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    /// Makes the rig.
    virtual void Init() = 0;
    virtual void Setup(BasePlayerCharacterEntity& characterEntity) = 0;
    virtual void Desetup(BasePlayerCharacterEntity* characterEntity) = 0;
    virtual void SetFollowingEntityTransform(Engine::Node* node) = 0;

    // These three are null without a rig.
    virtual FollowCameraControls* CameraControls() const = 0;
    Engine::Camera* GetCamera() const;
    Engine::Node* CameraTransform() const;
};

/// The view that the player steers.
class IGameplayCameraController : public virtual ICameraController {};

/// The view from above.
class IMinimapCameraController : public virtual ICameraController {
public:
    virtual void SetFollowingGameplayCameraTransform(Engine::Node* node) = 0;
};

/// What the camera controllers share: owning a rig and keeping it on its target.
class BaseCameraController : public Engine::Component, public virtual ICameraController {
public:
    FollowCameraControls* CameraControls() const final { return _rig; }
    void SetFollowingEntityTransform(Engine::Node* node) final;
    void Desetup(BasePlayerCharacterEntity* characterEntity) override { SetFollowingEntityTransform(nullptr); }

protected:
    void OnDestroy() override;
    /// Without a template it warns about the field of this name, and disables itself.
    void CreateRig(const FollowCameraControls* rigTemplate, std::string_view fieldName);

private:
    Engine::Ref<FollowCameraControls> _rig;
};

/// Follows the playing character with the rig of a template.
class DefaultGameplayCameraController : public BaseCameraController, public virtual IGameplayCameraController {
public:
    FollowCameraControls* gameplayCameraTemplate = nullptr;
    /// The kinds of entity that aim assist may pick.
    bool aimAssistPlayer = true;
    bool aimAssistMonster = true;
    bool aimAssistBuilding = false;
    bool aimAssistHarvestable = false;

    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override;

    /// Takes the template, and lets aim assist pick every kind.
    void SetData(FollowCameraControls* rigTemplate);
    void Init() override;
    void Setup(BasePlayerCharacterEntity& characterEntity) override;
    void Desetup(BasePlayerCharacterEntity* characterEntity) override;
    BasePlayerCharacterEntity* PlayerCharacterEntity() const { return _playerCharacterEntity; }

protected:
    /// Hides the character while a wall behind it pushes the camera into its body, the thin props that stand between
    /// the camera and the character, the small ones that hold the camera or stand in the line of sight near it, and
    /// the foes that stand between the camera and the character.
    void LateUpdate() override;

private:
    void SetCharacterHidden(bool isHidden) const;
    /// A piece of scenery that blocks nothing and belongs to nothing that plays: a renderer, or a tree of a terrain.
    struct LooseProp {
        Engine::Ref<Engine::Renderer> renderer;
        Engine::Ref<Engine::Terrain> terrain;
        int tree = 0;

        /// None once it is gone.
        std::optional<Engine::Bounds> WorldBounds() const;
        void SetHidden(bool isHidden) const;
    };

    /// The map's loose scenery that is thin or small, and the trees of its terrains that block nothing; bigger scenery
    /// always shows.
    void FindLooseProps();
    void HideLoosePropsInTheWay(const FollowCameraControls& rig);
    void HideFoesInTheWay(const FollowCameraControls& rig);

    Engine::Ref<BasePlayerCharacterEntity> _playerCharacterEntity;
    std::vector<LooseProp> _looseProps;
    /// A foe left out of the picture in the last frame, with the parts of it that this switched off.
    struct HiddenFoe {
        Engine::Ref<BaseCharacterEntity> foe;
        std::vector<Engine::Ref<Engine::Renderer>> parts;

        void ShowAgain() const;
    };
    std::vector<HiddenFoe> _hiddenFoes;
};

/// Follows the playing character from above, turned as the player's minimap setting says.
class DefaultMinimapCameraController : public BaseCameraController, public IMinimapCameraController {
public:
    FollowCameraControls* minimapCameraTemplate = nullptr;

    void Describe(Engine::Fields& fields) override;

    void Init() override;
    void Setup(BasePlayerCharacterEntity& characterEntity) override {}
    void Desetup(BasePlayerCharacterEntity* characterEntity) override;
    void SetFollowingGameplayCameraTransform(Engine::Node* node) final { _gameplayCamera = node; }

private:
    void Update() override;
    /// Nothing while what the setting follows is missing.
    std::optional<float> WantedYaw() const;

    Engine::Ref<Engine::Node> _gameplayCamera;
};

} // namespace Fenwyr
