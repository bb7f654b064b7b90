/*
 * Plays clips by name and fades from one to the next. Each playback points at the filed entry it
 * came from, for its speed, but also shares ownership of the clip, so it can fade out after the
 * entry is gone. In each frame the fader goes first, then the playbacks' times advance, and all of
 * them are blended as one layer.
 */
#include "engine/animation/clip_player.hpp"

#include "engine/animation/skeleton.hpp"

namespace Fenwyr::Engine {

void ClipPlayer::AddClip(std::string_view name, std::shared_ptr<AnimationClip> clip) {
    // The old entry has to go first, since `emplace` does not replace one. Adding a null clip
    // therefore just removes the name.
    RemoveClip(name);
    if (clip) {
        _clips.emplace(name, Filed{std::move(clip)});
    }
}

void ClipPlayer::RemoveClip(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) {
        return;
    }
    // These playbacks point into the entry that is about to be erased. Without a source they keep
    // their clip but stand still in time.
    for (Playback& playback : _fader.entries) {
        if (playback.source == &found->second) {
            playback.source = nullptr;
        }
    }
    _clips.erase(found);
}

AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    const Filed* filed = Find(name);
    return filed ? filed->clip.get() : nullptr;
}

float ClipPlayer::Speed(std::string_view name) const {
    const Filed* filed = Find(name);
    return filed ? filed->speed : 0.0f;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    const auto found = _clips.find(name);
    if (found != _clips.end() && Math::IsFinite(speed)) {
        found->second.speed = speed;
    }
}

void ClipPlayer::CrossFade(std::string_view name, float seconds, WrapMode wrapMode) {
    const Filed* filed = Find(name);
    if (!filed) {
        return;
    }
    Playback next{filed, filed->clip};
    std::vector<Playback>& entries = _fader.entries;
    // A clip that is still running is taken over at the time it has reached, so asking for it
    // again does not restart it. One that has played to its end is not found here and starts anew.
    const auto running = std::ranges::find_if(entries, [&](const Playback& entry) { return entry.IsPlaying(filed); });
    if (running != entries.end()) {
        next = std::move(*running);
        entries.erase(running);
    }
    // Set only after the search, which judges a running entry by the wrap mode it has had so far.
    next.wrapMode = wrapMode;
    _fader.FadeTo(std::move(next), seconds);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const Filed* filed = Find(name);
    return filed && std::ranges::any_of(_fader.entries, [&](const Playback& entry) { return entry.IsPlaying(filed); });
}

bool ClipPlayer::Playback::IsPlaying(const Filed* filed) const {
    // A 2 second clip that does not loop stops counting as playing at time 2, even while its entry
    // remains.
    return source == filed && (wrapMode == WrapMode::Loop || time < clip->Length());
}

void ClipPlayer::Animate(float deltaTime) {
    if (_fader.entries.empty()) {
        return;
    }
    _fader.Advance(deltaTime);
    _mix.clear();
    for (Playback& playback : _fader.entries) {
        const double previousTime = playback.time;
        playback.time += playback.source ? deltaTime * playback.source->speed : 0.0f;
        const bool loops = playback.wrapMode == WrapMode::Loop;
        // The mix points at clips inside the fader's entries, so those must stay put until the
        // layer is blended.
        _mix.push_back({&playback.clip, playback.weight, playback.time, previousTime, loops});
    }
    Skeleton& skeleton = GetSkeleton();
    skeleton.BeginPose();
    skeleton.BlendLayer(_mix);
    // The root motion that this returns is not used, so clips played here do not move the node.
    skeleton.ApplyPose();
}

const ClipPlayer::Filed* ClipPlayer::Find(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : &found->second;
}

} // namespace Fenwyr::Engine
