#pragma once

#include "engine/scene/node.hpp"
#include "models/shared_authored.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Animator;
} // namespace Engine

/// How often an animation is advanced from a distance on.
struct AnimatorLODSetting {
    float distance = 0.0f;
    float framesPerSecond = 0.0f;

    void Describe(Engine::Fields& fields);
};

/// Advances a distant animation less often, and by longer steps, so that it keeps its pace and costs less.
class AnimationLODUpdater {
public:
    /// By ascending distance. The copies of one template share them.
    SharedAuthored<std::vector<AnimatorLODSetting>> settings;
    /// For authoring only.
    bool sortSettings = false;

    void Describe(Engine::Fields& fields);
    void SortSettings();
    /// Whether the last update advanced the animation.
    bool NewFramePlayed() const { return _newFramePlayed; }
    /// The time to advance by in this frame, or none to skip it. Without both nodes no frame is skipped.
    std::optional<float> TakeStep(float deltaTime, const Engine::Node* animated, const Engine::Node* watcher);

private:
    float _accumulateDeltaTime = 0.0f;
    bool _newFramePlayed = false;
};

/// For an animator that its owner has switched off, in order to advance it itself.
class AnimatorLODUpdater final : public AnimationLODUpdater {
public:
    void Update(float deltaTime, Engine::Animator& animator, const Engine::Node* animated, const Engine::Node* watcher);
};

/// For an animation graph. Its owner evaluates the graph by each step taken, since it first decides how the graph
/// poses.
class PlayableGraphLODUpdater final : public AnimationLODUpdater {};

} // namespace Fenwyr
