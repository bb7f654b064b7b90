#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "gamedata/presentation/sound_effects.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

/// One volume group. Its switch and level are read from the preferences once, and saved at every change.
class AudioSetting {
public:
    static constexpr std::string_view KeyVolumeOnPrefix = "SETTING_VOLUME_ON_";
    static constexpr std::string_view KeyVolumeLevelPrefix = "SETTING_VOLUME_LEVEL_";

    std::string id;
    float volumeScale = 1.0f;

    AudioSetting() = default;
    explicit AudioSetting(std::string groupId) : id(std::move(groupId)) {}

    void Describe(Engine::Fields& fields);

    bool IsOn() const;
    void SetIsOn(bool isOn);
    /// What the player chose, whether or not the group is on.
    float LevelSetting() const;
    void SetLevelSetting(float level);
    /// What its sounds play at.
    float Level() const { return IsOn() ? LevelSetting() * volumeScale : 0; }
    /// Keeps the present values, whatever is stored later.
    AudioSetting Clone() const;

private:
    mutable std::optional<bool> _isOn;
    mutable std::optional<float> _level;
};

/// The lasting owner of the volume groups. The groups are independent: "MASTER" scales no other.
class AudioManager final : public Engine::Component, public ISoundEffects {
public:
    AudioSetting masterVolumeSetting{"MASTER"};
    AudioSetting bgmVolumeSetting{"BGM"};
    AudioSetting sfxVolumeSetting{"SFX"};
    AudioSetting ambientVolumeSetting{"AMBIENT"};
    std::vector<AudioSetting> otherVolumeSettings;

    /// Made on first use when no scene holds one.
    static AudioManager& Singleton();
    /// False in batch mode and while all sound is paused.
    static bool CanPlay();
    static void PlaySfxClipAtPoint(const std::shared_ptr<Engine::AudioClip>& audioClip, const Vector3& position,
                                   float volumeScale = 1.0f);
    static void PlaySfxClipAtAudioSource(const std::shared_ptr<Engine::AudioClip>& audioClip,
                                         Engine::AudioSource* audioSource, float volumeScale = 1.0f);

    void Describe(Engine::Fields& fields) override;

    const Engine::OrderedMap<std::string, AudioSetting*>& VolumeSettings() const { return _volumeSettings; }

    // An unknown id reads as off and silent, and writing it does nothing.
    float GetVolumeLevel(const std::string& id) const override;
    bool GetVolumeIsOn(const std::string& id) const;
    void SetVolumeIsOn(const std::string& id, bool isOn);
    float GetVolumeLevelSetting(const std::string& id) const;
    void SetVolumeLevelSetting(const std::string& id, float level);

    float SfxVolumeLevel() const override { return sfxVolumeSetting.Level(); }
    bool IsSfxOn() const override { return sfxVolumeSetting.IsOn(); }
    std::string SettingIdOf(AudioComponentSettingType type, const std::string& otherSettingId) const override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::OrderedMap<std::string, AudioSetting*> _volumeSettings;
};

/// Names the volume group that something follows.
struct AudioGroupChoice {
    AudioComponentSettingType type = AudioComponentSettingType::Master;
    std::string otherSettingId;

    std::string SettingId() const { return AudioManager::Singleton().SettingIdOf(type, otherSettingId); }
    float GroupLevel() const { return AudioManager::Singleton().GetVolumeLevel(SettingId()); }
    void DescribeGroup(Engine::Fields& fields, std::string_view typeName);
};

/// A component that follows one volume group.
class AudioComponent : public Engine::Component, public AudioGroupChoice {
public:
    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr
