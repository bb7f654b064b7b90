#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

/// One floating number of damage, healing or experience. It destroys itself after its life time.
class UICombatText final : public Engine::Component {
public:
    float lifeTime = 2.0f;
    /// "{0}" takes the number.
    std::string format = "{0}";
    /// Puts "+" before an amount above 0.
    bool showPositiveSign = false;
    TextRef textComponent;

    /// Lists the action `CacheComponents`.
    void Describe(Engine::Fields& fields) override;

    int Amount() const { return _amount; }
    /// Does nothing without a text.
    void SetAmount(int amount);
    /// Takes the label on the same node when no text is wired.
    void CacheComponents();

private:
    void OnCreate() override;

    int _amount = 0;
};

} // namespace Fenwyr
