#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

/// Turns its node at a steady rate.
class AutoRotate final : public Engine::Component {
public:
    /// Degrees a second.
    Vector3 eulerAngles;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

/// Spins its node about the Z axis, as a loading sign does.
class ZRotateLoop final : public Engine::Component {
public:
    /// Degrees a second.
    float speed = 720.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

/// Holds its node at the world rotation `eulerAngles`, however its parent turns.
class FixRotation final : public Engine::Component {
public:
    Vector3 eulerAngles;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

/// Sets its node's local scale to `scale` divided by the world scale that the node was created with.
class FixScale final : public Engine::Component {
public:
    Vector3 scale;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    Vector3 _lossyScale;
};

/// Scales its node when it is created.
class SetScaleOnAwake final : public Engine::Component {
public:
    Vector3 scale = Math::kOne;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
};

/// Keeps its node at another's height.
class FollowTransformYPosition final : public Engine::Component {
public:
    Engine::Ref<Engine::Node> targetTransform;
    float yOffsets = 0.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

/// On request, puts its node midway between two others, looking from the first to the second.
class SetTransformByTwoTransforms final : public Engine::Component {
public:
    Engine::Ref<Engine::Node> transform1;
    Engine::Ref<Engine::Node> transform2;
    Vector3 upVector3 = Math::kForward;
    /// Added to the local Euler angles afterwards.
    Vector3 rotateAngles;

    void Set();

    void Describe(Engine::Fields& fields) override;
};

/// Marks a pivot for whoever edits the template; it does nothing in the game.
class PivotHighlighter final : public Engine::Component {
public:
    Color color = Color::Green();

    void Describe(Engine::Fields& fields) override;
};

/// Marks a node whose axes matter to whoever edits the template; it does nothing in the game.
class TransformArrowDrawer final : public Engine::Component {};

} // namespace Fenwyr
