#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {

/// Picks the graphics quality by the device's memory when it starts.
class AutoGraphicsSettings final : public Engine::Component {
public:
    FENWYR_MEMBER_ENUM(QualityLevel, int, VeryLow, Low, Medium, High, Ultra);

    // The size is in megabytes. A size below the lowest level's range changes nothing.
    void ConfigureSettingsForAndroid(int ramSize);
    void ConfigureSettingsForiOS(int ramSize);
    void ConfigureSettingsForPC(int ramSize);
    /// The lowest level without particles, whatever the size.
    void ConfigureSettingsForServer(int ramSize);

    /// Also switches to full screen at the display's resolution.
    void SetGraphicsSettings(QualityLevel level);
    void DisableParticleEffects();
    void DisablePostProcessing();
    void EnablePostProcessing();

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
};

/// When it starts, makes every mesh without detail levels vanish once it covers under 1% of the screen's height.
class AutoLODGenerator final : public Engine::Component {
public:
    float lod1ScreenPercentage = 0.5f;

    /// Nothing without an object.
    void AddLODGroupToObject(Engine::Node* obj) const;
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
};

} // namespace Fenwyr
