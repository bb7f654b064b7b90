#pragma once

#include "client/audio/audio_manager.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

/// Ties the slider on its node to a group's level.
class AudioSlider final : public AudioComponent {
public:
    float volumeChangeStepOnClick = 0.01f;
    ButtonRef buttonIncrease;
    ButtonRef buttonDecrease;

    void Describe(Engine::Fields& fields) override;

    Engine::Slider& GetSlider() const;
    /// The slider and the buttons call these by themselves; a screen may bind further controls to them.
    void OnValueChanged(float level) { AudioManager::Singleton().SetVolumeLevelSetting(SettingId(), level); }
    void OnClickIncrease() { Step(volumeChangeStepOnClick); }
    void OnClickDecrease() { Step(-volumeChangeStepOnClick); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Step(float change);
};

/// Ties the toggle on its node to a group's switch.
class AudioToggle final : public AudioComponent {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Toggle& GetToggle() const;
    /// The toggle calls this by itself; a screen may bind a further control to it.
    void OnValueChanged(bool isOn) { AudioManager::Singleton().SetVolumeIsOn(SettingId(), isOn); }

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Shows a group's level in per cent, also while the group is off.
class AudioText final : public AudioComponent {
public:
    /// The label on its own node when left empty.
    TextRef text;
    std::string format = "{0}%";

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
};

/// Remembers the volumes whenever its page is shown, so that they can be put back.
class AudioSettingManager final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override { return kAfterTheControls; }

    void ResetAudioSetting();

private:
    static constexpr int kAfterTheControls = 100;

    void OnEnable() override;

    std::vector<AudioSetting> _defaultVolumeSettings;
    /// The controls beneath it when it was shown, by the group that they follow.
    Engine::OrderedMap<std::string, Engine::Ref<AudioSlider>> _sliders;
    Engine::OrderedMap<std::string, Engine::Ref<AudioToggle>> _toggles;
};

} // namespace Fenwyr
