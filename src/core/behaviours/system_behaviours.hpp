#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

#include <string>

namespace Fenwyr {

/// Lets a button end the game.
class ApplicationQuit final : public Engine::Component {
public:
    void Quit();

    void Describe(Engine::Fields& fields) override;
};

/// Lets a button show a web page in the system's browser.
class OpenURL final : public Engine::Component {
public:
    std::string url;

    void Open();
    /// An empty address, as a binding without an argument gives, opens `url`.
    void OpenAddress(const std::string& address);

    void Describe(Engine::Fields& fields) override;
};

/// Shakes a handheld device that can be shaken.
class PlatformSpecificVibration final : public Engine::Component {
public:
    void Vibrate();

    void Describe(Engine::Fields& fields) override;
};

/// A sample of a custom dialog condition, which every character passes.
class TestNpcConditionCallback final : public Engine::Asset {
public:
    bool Test(const std::string& id);

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr
