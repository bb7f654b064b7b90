#pragma once

#include "ui/framework/ui_base.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

/// Shows one of several views, chosen by a row of toggles or by two named buttons. It always opens on the first.
class UITabManager : public UIBase {
public:
    struct TabData {
        Engine::Ref<UIBase> uiContent;
        ToggleRef toggle;

        void Describe(Engine::Fields& fields);
    };

    std::vector<TabData> tabs;
    std::string prevTabButtonName = "TabLeft";
    std::string nextTabButtonName = "TabRight";
    int currentTabIndex = 0;

    void Describe(Engine::Fields& fields) override;

    void SetupToggles();
    /// An index past either end wraps round. Forced, it sets the views directly and the toggles raise nothing.
    void ShowTab(int index, bool force = false);

protected:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;

private:
    bool _alreadySetup = false;
};

} // namespace Fenwyr
