/*
 * Decides how much time an animation advances in a frame, from the distance between the animated
 * node and its watcher. Within a distance band, TakeStep sums up frame times until they make one
 * longer step, which Update passes to the animator. The sum carries over between calls, so
 * TakeStep has to run in skipped frames too.
 */
#include "models/animation_lod.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr {

void AnimatorLODSetting::Describe(Engine::Fields& fields) {
    fields.Add("distance", distance);
    fields.Add("framesPerSecond", framesPerSecond);
}

void AnimationLODUpdater::Describe(Engine::Fields& fields) {
    fields.Add("settings", settings);
    fields.Add("sortSettings", sortSettings, Engine::Effect::None);
}

void AnimationLODUpdater::SortSettings() {
    std::ranges::stable_sort(settings.Edit(), {}, &AnimatorLODSetting::distance);
}

std::optional<float> AnimationLODUpdater::TakeStep(float deltaTime, const Engine::Node* animated,
                                                   const Engine::Node* watcher) {
    _accumulateDeltaTime += deltaTime;
    _newFramePlayed = true;
    if (animated && watcher && animated != watcher) {
        const float distance = Math::Distance(animated->Position(), watcher->Position());
        const std::vector<AnimatorLODSetting>& bands = *settings;
        // Searched from the far end, which needs ascending bands: with bands at 10 and 30, a
        // distance of 35 takes the second and 12 the first.
        const auto band = std::find_if(bands.rbegin(), bands.rend(),
                                       [&](const AnimatorLODSetting& setting) { return setting.distance <= distance; });
        if (band != bands.rend()) {
            // At 10 frames per second and 0.04 s a frame, 0.04 and 0.08 are held back and 0.12 is
            // released whole. A rate of 0 never releases.
            _newFramePlayed = _accumulateDeltaTime * band->framesPerSecond >= 1.0f;
            return _newFramePlayed ? std::optional(std::exchange(_accumulateDeltaTime, 0.0f)) : std::nullopt;
        }
    }
    _accumulateDeltaTime = 0.0f;
    return deltaTime;
}

void AnimatorLODUpdater::Update(float deltaTime, Engine::Animator& animator, const Engine::Node* animated,
                                const Engine::Node* watcher) {
    if (const std::optional<float> step = TakeStep(deltaTime, animated, watcher)) {
        animator.Advance(*step);
    }
}

} // namespace Fenwyr
