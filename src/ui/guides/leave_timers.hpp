#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

/// The idle check: now and then it shows a code, and a wrong or late answer ends the game. Automatic attacking holds
/// both of its clocks.
class UIBotControl final : public Engine::Component {
public:
    /// Shown while a code is due; not this component's own node.
    NodeRef uiBotControl;
    InputFieldRef inputCode;
    TextRef leftTimeText;
    TextRef generatedCodeText;
    /// Seconds between two checks, and for the answer.
    float botControlTime = 1800.0f;
    float inputDuration = 30.0f;

    void Describe(Engine::Fields& fields) override;

    void Reset();
    /// A text that is no number changes nothing.
    void CheckCode();

private:
    void OnStart() override { Reset(); }
    void Update() override;

    float _leftBotControlTime = 0;
    float _leftInputDurationTime = 0;
    /// 0 while none is due.
    int _generatedCode = 0;
};

/// Counts down while it is shown and then ends the game. Hiding it calls the leaving off; each showing counts the whole
/// time again.
class UILogout final : public Engine::Component {
public:
    TextRef leftTimeText;
    /// Seconds from showing to the end of the game.
    float leftBotControlTime = 10.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    float _secondsLeft = 0;
    bool _startTimer = true;
};

} // namespace Fenwyr
