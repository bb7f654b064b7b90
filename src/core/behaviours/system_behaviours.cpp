/*
 * Turns events set up in data into platform calls. Each Describe registers a method under a name,
 * and a binding that raises the name reaches the platform layer or, for the sample condition, the
 * log. Apart from the address in `url`, nothing is kept between calls.
 */
#include "core/behaviours/system_behaviours.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"

namespace Fenwyr {

void ApplicationQuit::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("Quit", this, &ApplicationQuit::Quit);
}

void ApplicationQuit::Quit() {
    Engine::Application::Quit();
}

void OpenURL::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("url", url);
    // "Open" is also how a binding hands over an address of its own.
    fields.Action("Open", this, &OpenURL::OpenAddress);
}

void OpenURL::Open() {
    OpenAddress(url);
}

void OpenURL::OpenAddress(const std::string& address) {
    // A non-empty argument wins over `url`. Open() passes `url` itself, so if that is empty too,
    // the empty string goes to the device.
    Engine::Device::OpenAddress(address.empty() ? url : address);
}

void PlatformSpecificVibration::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("Vibrate", this, &PlatformSpecificVibration::Vibrate);
}

void PlatformSpecificVibration::Vibrate() {
    // Asking first lets the same button stay in place on devices that cannot vibrate.
    if (Engine::Device::CanVibrate()) {
        Engine::Device::Vibrate();
    }
}

void TestNpcConditionCallback::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Action("Test", this, &TestNpcConditionCallback::Test);
}

bool TestNpcConditionCallback::Test(const std::string& id) {
    Engine::Log::Info("TestNpcConditionCallback", "Test callback: {}", id);
    return true;
}

} // namespace Fenwyr
