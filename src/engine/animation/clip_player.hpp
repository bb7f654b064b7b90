#pragma once

#include "engine/animation/bound_clip.hpp"
#include "engine/animation/cross_fader.hpp"
#include "engine/animation/skeleton_driver.hpp"

#include <map>

namespace Fenwyr::Engine {

enum class WrapMode : std::uint8_t { Once, Loop };

/// Holds clips under names and cross-fades between them. Unknown names are ignored.
class ClipPlayer final : public SkeletonDriver {
public:
    /// Files a clip at speed 1, in place of any other of that name. No clip only removes the other.
    void AddClip(std::string_view name, std::shared_ptr<AnimationClip> clip);
    /// If it was playing, its pose holds until the next cross-fade has replaced it.
    void RemoveClip(std::string_view name);
    AnimationClip* FindClip(std::string_view name) const;

    /// 0 for an unknown name.
    float Speed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);

    /// Fades the clip in and all others out. It starts from its beginning unless it is still playing.
    void CrossFade(std::string_view name, float seconds, WrapMode wrapMode);
    /// True also while it fades out. A clip played once stops at its end, though its last frame stays.
    bool IsPlaying(std::string_view name) const;

private:
    struct Filed {
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
    };

    struct Playback {
        /// Null once the clip is removed.
        const Filed* source = nullptr;
        std::shared_ptr<AnimationClip> clip;
        WrapMode wrapMode = WrapMode::Once;
        double time = 0.0;
        float weight = 0.0f;

        bool IsPlaying(const Filed* filed) const;
    };

    void Animate(float deltaTime) override;
    const Filed* Find(std::string_view name) const;

    std::map<std::string, Filed, std::less<>> _clips;
    CrossFader<Playback> _fader;
    std::vector<WeightedClip> _mix;
};

} // namespace Fenwyr::Engine
