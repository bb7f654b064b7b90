#pragma once

#include "client/audio/audio_manager.hpp"
#include "engine/animation/state_machine/state_behaviour.hpp"

namespace Fenwyr {

/// Keeps a source at a level, and writes its volume only when the whole per cent changes.
class VolumeFollower {
public:
    void Follow(Engine::AudioSource* source, float level);

private:
    int _dirtyVolume = -1;
};

/// Plays a sound at its group's level, on its node's source or once at its position.
class AudioSourceSetter final : public AudioComponent, public IAudioSourceSetter {
public:
    FENWYR_MEMBER_ENUM(PlayMode, std::uint8_t, PlayClipAtAudioSource, PlayClipAtPoint);

    PlayMode playMode = PlayMode::PlayClipAtAudioSource;
    /// With both set, the first activation plays twice.
    bool playOnAwake = true;
    bool playOnEnable = false;
    /// Without any, the source's own clip plays.
    std::vector<std::shared_ptr<Engine::AudioClip>> randomClips;

    void Describe(Engine::Fields& fields) override;
    /// After the source on its node.
    int ExecutionOrder() const override { return 1; }

    void Play() override;
    void Pause();
    void UnPause();
    void Stop() override;
    void PlayOnlyOnRequest() override { playOnAwake = playOnEnable = false; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override { _volume.Follow(_source, GroupLevel()); }

    /// Null when it plays at a point.
    Engine::Ref<Engine::AudioSource> _source;
    VolumeFollower _volume;
    bool _playsOnceEnabled = false;
};

/// Keeps the source on its node at its group's level, and leaves playing to others.
class AudioSourceSetterWithoutControls final : public AudioComponent {
private:
    void OnCreate() override;
    void Update() override { _volume.Follow(_source, GroupLevel()); }

    Engine::Ref<Engine::AudioSource> _source;
    VolumeFollower _volume;
};

/// Puts every source of the open scenes into a volume group by its node's tag.
class AudioSourcesSetterByTags final : public Engine::Component {
public:
    FENWYR_MEMBER_ENUM(NoTagSetting, std::uint8_t, Bgm, Sfx, Ambient);

    /// Sends a tag to a further group.
    struct CustomIdTag {
        std::string tag;
        std::string id;

        void Describe(Engine::Fields& fields);
    };

    NoTagSetting noTagSetting = NoTagSetting::Sfx;
    std::string bgmTag = "BGM";
    std::string sfxTag = "SFX";
    std::string ambientTag = "AMBIENT";
    std::vector<CustomIdTag> customIdTags;
    bool setOnStart = false;

    void Describe(Engine::Fields& fields) override;

    /// Skips the nodes that follow a group already.
    void Set();

private:
    void OnStart() override;
    AudioGroupChoice GroupOf(const std::string& tag) const;
};

/// Plays a random clip at one moment of each pass through an animation state.
class StateMachineAudioSourcePlayer final : public Engine::StateBehaviour, public AudioGroupChoice {
public:
    /// Copied for each sound; without one the sound is fully 3D.
    Engine::AudioSource* sourceTemplate = nullptr;
    /// A fraction of one pass.
    float triggerTime = 0;
    std::vector<std::shared_ptr<Engine::AudioClip>> randomClips;

    void Describe(Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    void PlayAt(const Vector3& position);

    Engine::Ref<Engine::AudioSource> _source;
    VolumeFollower _volume;
    bool _isTriggered = false;
};

} // namespace Fenwyr
