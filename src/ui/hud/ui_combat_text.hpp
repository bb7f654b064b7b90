#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

/// One floating number of damage, healing or experience; it removes itself after its life.
class UICombatText final : public Engine::Component {
public:
    float lifeTime = 2.0f;
    /// "{0}" stands for the number.
    std::string format = "{0}";
    bool showPositiveSign = false;
    TextRef textComponent;

    /// Lists the action `CacheComponents`.
    void Describe(Engine::Fields& fields) override;

    int Amount() const { return _amount; }
    /// Does nothing without a text.
    void SetAmount(int amount);
    /// Finds the text on its own node when none is wired.
    void CacheComponents();

private:
    void OnCreate() override;
    void OnEnable() override;

    int _amount = 0;
};

} // namespace Fenwyr
