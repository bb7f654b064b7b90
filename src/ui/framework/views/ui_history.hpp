#pragma once

#include "ui/framework/ui_base.hpp"

#include <vector>

namespace Fenwyr {

/// Leads through views like the pages of a wizard, one at a time, with a way back.
class UIHistory : public Engine::Component {
public:
    /// Shown while the history is empty.
    Engine::Ref<UIBase> firstUI;
    /// With the view now shown, and whether that is `firstUI`.
    Engine::Event<UIBase&, bool> onBack;
    UIBaseEvent onNext;

    /// Lists the actions `Next`, `Back` and `ClearHistory`.
    void Describe(Engine::Fields& fields) override;

    void Next(UIBase* ui);
    void Back();
    /// Raises no event.
    void ClearHistory();
    /// How many views are above `firstUI`.
    int Depth() const { return static_cast<int>(_uiStack.size()); }

protected:
    void OnCreate() override;

private:
    void Pop();

    std::vector<Engine::Ref<UIBase>> _uiStack;
};

} // namespace Fenwyr
