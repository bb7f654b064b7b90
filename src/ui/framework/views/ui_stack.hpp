#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace Fenwyr {

class UIBase;

/// Lets the close button shut the view on its node, once those opened later are shut.
class UIStackEntry final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsOpen() const;
    void Hide();

private:
    void OnEnable() override;
};

/// Closes the view that was opened last when a named button goes down. All managers share one stack.
class UIStackManager final : public Engine::Component {
public:
    std::string closeButtonName = "CloseUI";

    static void Add(UIStackEntry& entry);
    /// Empties the stack that every manager shares.
    void Clear();

    void Describe(Engine::Fields& fields) override;
    /// Earlier than the views, so that those which start open are not forgotten.
    int ExecutionOrder() const override { return -1; }

private:
    void OnCreate() override { Clear(); }
    void Update() override;
};

} // namespace Fenwyr
