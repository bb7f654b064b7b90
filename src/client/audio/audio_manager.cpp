/*
 * Keeps the switch and level of each volume group in the preferences and gives access to them by
 * group id. A group reads a preference when it is first asked for and answers from its cached copy
 * afterwards; its setters change the cache and the store together. The manager's `OnCreate` fills
 * a map with pointers to its own groups, so lookups by id find nothing until it has run. Callers
 * reach the one manager through `Singleton`, and the static sound effect calls do the same.
 */
#include "client/audio/audio_manager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void AudioSetting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, id, volumeScale);
}

bool AudioSetting::IsOn() const {
    // The key ends in the id: "BGM" reads "SETTING_VOLUME_ON_BGM". A key that was never stored
    // counts as on. Once cached, the value is not read again, even if `id` changes.
    if (!_isOn) {
        _isOn = Engine::Preferences::GetInt(std::string(KeyVolumeOnPrefix) + id, 1) != 0;
    }
    return *_isOn;
}

void AudioSetting::SetIsOn(bool isOn) {
    _isOn = isOn;
    Engine::Preferences::SetInt(std::string(KeyVolumeOnPrefix) + id, isOn ? 1 : 0);
    Engine::Preferences::Save();
}

float AudioSetting::LevelSetting() const {
    if (!_level) {
        _level = Engine::Preferences::GetFloat(std::string(KeyVolumeLevelPrefix) + id, 1);
    }
    return *_level;
}

void AudioSetting::SetLevelSetting(float level) {
    // The level is cached and stored as given, without a clamp, so the caller decides the range.
    _level = level;
    Engine::Preferences::SetFloat(std::string(KeyVolumeLevelPrefix) + id, level);
    Engine::Preferences::Save();
}

AudioSetting AudioSetting::Clone() const {
    AudioSetting copy = *this;
    // Going through the getters fills both values, even when nothing had asked for them yet. A
    // plain copy could carry empty caches and would then read whatever is stored later.
    copy._isOn = IsOn();
    copy._level = LevelSetting();
    return copy;
}

AudioManager& AudioManager::Singleton() {
    return Instance ? static_cast<AudioManager&>(*Instance)
                    : Engine::Node::Create("_AudioManager").AddComponent<AudioManager>();
}

bool AudioManager::CanPlay() {
    return !Engine::Application::IsBatchMode() && !Engine::Audio::IsPaused();
}

void AudioManager::PlaySfxClipAtPoint(const std::shared_ptr<Engine::AudioClip>& audioClip, const Vector3& position,
                                      float volumeScale) {
    if (audioClip && CanPlay()) {
        Engine::Audio::PlayClipAtPoint(audioClip, position, Singleton().SfxVolumeLevel() * volumeScale);
    }
}

void AudioManager::PlaySfxClipAtAudioSource(const std::shared_ptr<Engine::AudioClip>& audioClip,
                                            Engine::AudioSource* audioSource, float volumeScale) {
    if (audioSource) {
        Singleton().Play(audioClip, *audioSource, volumeScale);
    }
}

void AudioManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, masterVolumeSetting, bgmVolumeSetting, sfxVolumeSetting, ambientVolumeSetting,
                  otherVolumeSettings);
}

void AudioManager::OnCreate() {
    // A further manager removes its whole node and returns before it registers anything, so the
    // first one and its groups stay in use.
    if (Instance) {
        Destroy(&GetNode());
        return;
    }
    Instance = this;
    Engine::Scenes::KeepAcrossLoads(GetNode());
    // Without a graphics device all sound is paused, which also makes `CanPlay` answer false.
    if (!Engine::Application::HasGraphicsDevice()) {
        Engine::Audio::SetPaused(true);
    }
    for (AudioSetting* group : {&masterVolumeSetting, &bgmVolumeSetting, &sfxVolumeSetting, &ambientVolumeSetting}) {
        _volumeSettings[group->id] = group;
    }
    // The map points into this vector, so the vector must not be resized or reassigned afterwards.
    // A group here that repeats an id such as "SFX" takes over that id in the map, while
    // `SfxVolumeLevel` still reads the built-in member.
    for (AudioSetting& group : otherVolumeSettings) {
        _volumeSettings[group.id] = &group;
    }
}

void AudioManager::OnDestroy() {
    // A duplicate that removed itself comes through here too and must not clear the pointer to the
    // manager in use.
    if (Instance == this) {
        Instance = nullptr;
    }
}

float AudioManager::GetVolumeLevel(const std::string& id) const {
    // Only the playing level is forced to 0 without a graphics device; the stored switch and level
    // can still be read and changed.
    const AudioSetting* group = Engine::Application::HasGraphicsDevice() ? _volumeSettings.ValueOr(id) : nullptr;
    return group ? group->Level() : 0;
}

bool AudioManager::GetVolumeIsOn(const std::string& id) const {
    const AudioSetting* group = _volumeSettings.ValueOr(id);
    return group && group->IsOn();
}

void AudioManager::SetVolumeIsOn(const std::string& id, bool isOn) {
    if (AudioSetting* group = _volumeSettings.ValueOr(id)) {
        group->SetIsOn(isOn);
    }
}

float AudioManager::GetVolumeLevelSetting(const std::string& id) const {
    const AudioSetting* group = _volumeSettings.ValueOr(id);
    return group ? group->LevelSetting() : 0;
}

void AudioManager::SetVolumeLevelSetting(const std::string& id, float level) {
    if (AudioSetting* group = _volumeSettings.ValueOr(id)) {
        group->SetLevelSetting(level);
    }
}

std::string AudioManager::SettingIdOf(AudioComponentSettingType type, const std::string& otherSettingId) const {
    switch (type) {
    case AudioComponentSettingType::Master:
        return masterVolumeSetting.id;
    case AudioComponentSettingType::Bgm:
        return bgmVolumeSetting.id;
    case AudioComponentSettingType::Sfx:
        return sfxVolumeSetting.id;
    case AudioComponentSettingType::Ambient:
        return ambientVolumeSetting.id;
    default:
        return otherSettingId;
    }
}

void AudioGroupChoice::DescribeGroup(Engine::Fields& fields, std::string_view typeName) {
    fields.Add(typeName, type);
    fields.Add("otherSettingId", otherSettingId);
}

void AudioComponent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    DescribeGroup(fields, "type");
}

} // namespace Fenwyr
