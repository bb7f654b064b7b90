/*
 * Lets audio sources follow the level of a volume group and starts sounds at that level.
 * Components on a node fetch their source in `OnCreate` and pass the group's level to a
 * `VolumeFollower` in each update, so a changed setting reaches sounds that are already playing.
 * The setter by tags attaches such a component to sources that lack one, and the animation state
 * player makes a short-lived source for each sound.
 */
#include "client/audio/audio_setters.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/math/random.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

/// A source that has to be added is fully 3D.
Engine::AudioSource& SourceOf(Engine::Node& node) {
    // A source that is already there keeps its own settings, including its spatial blend.
    if (Engine::AudioSource* source = node.FindComponent<Engine::AudioSource>()) {
        return *source;
    }
    auto& added = node.AddComponent<Engine::AudioSource>();
    added.spatialBlend = 1;
    return added;
}

std::shared_ptr<Engine::AudioClip> AnyOf(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) {
    // An empty list gives null, and so may an empty entry in the list, so callers test the result
    // before they play it.
    return clips.empty() ? nullptr : clips[Engine::Random::Range(0, static_cast<int>(clips.size()))];
}

} // namespace

void VolumeFollower::Follow(Engine::AudioSource* source, float level) {
    // The source is tested first, so a level is not noted as written while there is no source.
    // Going from 0.5 to 0.503 stays at 50 and writes nothing. The start value of -1 matches no
    // real level, so even a first level of 0 is written.
    if (const int percent = Math::ToInt(level * 100); source && std::exchange(_dirtyVolume, percent) != percent) {
        source->volume = level;
    }
}

void AudioSourceSetter::Describe(Engine::Fields& fields) {
    AudioComponent::Describe(fields);
    FENWYR_FIELDS(fields, playMode, playOnAwake, playOnEnable, randomClips);
    fields.Action("Play", this, &AudioSourceSetter::Play);
    fields.Action("Pause", this, &AudioSourceSetter::Pause);
    fields.Action("UnPause", this, &AudioSourceSetter::UnPause);
    fields.Action("Stop", this, &AudioSourceSetter::Stop);
}

void AudioSourceSetter::OnCreate() {
    // In the other mode `_source` stays null, which turns `Pause`, `UnPause`, `Stop` and the
    // volume update into no-ops.
    if (playMode == PlayMode::PlayClipAtAudioSource) {
        _source = &SourceOf(GetNode());
        // The source must not start by itself, because this component decides when to play and
        // sets the level first.
        _source->playOnAwake = false;
        _source->Stop();
    }
    // A source plays only once it is enabled, which follows every creation.
    _playsOnceEnabled = playOnAwake;
}

void AudioSourceSetter::OnEnable() {
    // The exchange clears the flag, so `playOnAwake` takes effect at the first enabling only;
    // later ones depend on `playOnEnable`.
    if (std::exchange(_playsOnceEnabled, false)) {
        Play();
    }
    if (playOnEnable) {
        Play();
    }
}

void AudioSourceSetter::Play() {
    if (!AudioManager::CanPlay()) {
        return;
    }
    std::shared_ptr<Engine::AudioClip> clip = AnyOf(randomClips);
    // Playing at a point has no source to fall back on, so without random clips nothing is heard
    // in that mode.
    if (!clip && _source) {
        clip = _source->clip;
    }
    if (clip && playMode == PlayMode::PlayClipAtPoint) {
        Engine::Audio::PlayClipAtPoint(clip, GetNode().Position(), GroupLevel());
    } else if (clip && _source) {
        _source->clip = clip;
        // Set directly, so that the sound starts at the right level instead of waiting for the
        // next update. The follower would also skip the write if its whole per cent had not
        // changed.
        _source->volume = GroupLevel();
        _source->Play();
    }
}

void AudioSourceSetter::Pause() {
    if (_source) {
        _source->Pause();
    }
}

void AudioSourceSetter::UnPause() {
    if (_source) {
        _source->UnPause();
    }
}

void AudioSourceSetter::Stop() {
    if (_source) {
        _source->Stop();
    }
}

void AudioSourceSetterWithoutControls::OnCreate() {
    _source = &SourceOf(GetNode());
}

void AudioSourcesSetterByTags::CustomIdTag::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, tag, id);
}

void AudioSourcesSetterByTags::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, noTagSetting, bgmTag, sfxTag, ambientTag, customIdTags, setOnStart);
    fields.Action("Set", this, &AudioSourcesSetterByTags::Set);
}

void AudioSourcesSetterByTags::OnStart() {
    if (setOnStart) {
        Set();
    }
}

void AudioSourcesSetterByTags::Set() {
    for (const Engine::AudioSource* source : Engine::Scenes::FindAll<Engine::AudioSource>(Engine::Inactive::Include)) {
        // The added component marks the node as handled, so `Set` can run again, for example after
        // new sources appear, without adding a second one.
        if (Engine::Node& node = source->GetNode(); !node.FindComponent<AudioSourceSetterWithoutControls>()) {
            // The reference to the base limits the assignment below to the group choice; the rest
            // of the new component is left alone.
            AudioGroupChoice& group = node.AddComponent<AudioSourceSetterWithoutControls>();
            group = GroupOf(node.tag);
        }
    }
}

AudioGroupChoice AudioSourcesSetterByTags::GroupOf(const std::string& tag) const {
    using enum AudioComponentSettingType;

    if (tag == bgmTag) {
        return {Bgm};
    }
    if (tag == sfxTag) {
        return {Sfx};
    }
    if (tag == ambientTag) {
        return {Ambient};
    }
    // The three built-in tags win over custom ones. The search runs backwards, so if a tag is
    // listed first with id "A" and later with id "B", "B" is used.
    if (const auto custom = std::ranges::find(customIdTags.rbegin(), customIdTags.rend(), tag, &CustomIdTag::tag);
        custom != customIdTags.rend()) {
        return {Other, custom->id};
    }
    return {noTagSetting == NoTagSetting::Bgm ? Bgm : noTagSetting == NoTagSetting::Sfx ? Sfx : Ambient};
}

void StateMachineAudioSourcePlayer::Describe(Engine::Fields& fields) {
    StateBehaviour::Describe(fields);
    // An asset's "type" names its class.
    DescribeGroup(fields, "settingType");
    FENWYR_FIELDS(fields, sourceTemplate, triggerTime, randomClips);
}

void StateMachineAudioSourcePlayer::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    // Entering again rearms the trigger, even if the state was left after its sound had played.
    _isTriggered = false;
}

void StateMachineAudioSourcePlayer::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    _volume.Follow(_source, GroupLevel());
    // The whole passes are dropped from the time. With a trigger time of 0.5, updates at 0.4, 0.6,
    // 1.2 and 1.7 give 0.4, 0.6, 0.2 and 0.7, so the clip plays at 0.6 and again at 1.7. The
    // exchange lets only the step from not due to due play it.
    const bool isDue = std::fmod(state.normalizedTime, 1.0f) >= triggerTime;
    if (!std::exchange(_isTriggered, isDue) && isDue) {
        PlayAt(animator.GetNode().Position());
    }
}

void StateMachineAudioSourcePlayer::PlayAt(const Vector3& position) {
    const std::shared_ptr<Engine::AudioClip> clip = AnyOf(randomClips);
    if (!clip || Engine::Audio::IsPaused()) {
        return;
    }
    // From here on the level is followed for this newest source; a sound still playing on an
    // earlier one keeps its last volume.
    _source = sourceTemplate ? &Instantiate(*sourceTemplate) : &SourceOf(Engine::Node::Create("audioSource"));
    _source->GetNode().SetPositionAndRotation(position, Math::kIdentity);
    // The follower may already hold this per cent from the previous source and would then leave
    // the new one unset.
    _source->volume = GroupLevel();
    _source->PlayOneShot(clip);
    // Each sound has its own node, which goes away once the clip has had time to finish.
    Destroy(&_source->GetNode(), clip->Length());
}

} // namespace Fenwyr
