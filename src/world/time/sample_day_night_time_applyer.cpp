/*
 * Reads the shared time of day each frame on a client, turns it into a fraction of the day, and
 * derives both the colour of ambient light and sky and the sun's pitch from that fraction. It only
 * reads the clock; advancing it is the updater's work.
 */
#include "world/time/sample_day_night_time_applyer.hpp"

#include "engine/render/material.hpp"
#include "engine/render/world/environment.hpp"
#include "engine/render/world/light.hpp"
#include "game/game_instance.hpp"
#include "net/base_game_network_manager.hpp"
#include "world/time/day_night_time_updater.hpp"

namespace Fenwyr {
namespace {

// One full turn a day from here: the pitch is -90 at midnight, 0 at 6:00 and 90, straight down, at
// noon.
constexpr float kSunPitchAtMidnight = -90.0f;
constexpr float kSunYaw = 170.0f;

} // namespace

void SampleDayNightTimeApplyer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("ambientColor", ambientColor);
    fields.Add("directionalLight", directionalLight);
    fields.Add("skyboxMaterial", skyboxMaterial);
    fields.Add("timeOfDayPercent", timeOfDayPercent);
}

void SampleDayNightTimeApplyer::Update() {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    // Without a running client nothing is touched, so the scene keeps the look it was given.
    if (!manager || !manager->IsClient()) {
        return;
    }
    timeOfDayPercent =
        GameInstance::Singleton()->dayNightTimeUpdater->TimeOfDay() / BaseDayNightTimeUpdater::kHoursPerDay;

    const Color color = ambientColor.Evaluate(timeOfDayPercent);
    if (Engine::Environment* environment = Engine::Environment::Active()) {
        environment->ambientLight = color;
    }
    if (directionalLight) {
        directionalLight->GetNode().SetLocalEulerAngles(
            {kSunPitchAtMidnight + timeOfDayPercent * 360.0f, kSunYaw, 0.0f});
    }
    if (skyboxMaterial) {
        // The material is shared, so everything else drawn with it takes the tint too.
        skyboxMaterial->color = color;
    }
}

} // namespace Fenwyr
