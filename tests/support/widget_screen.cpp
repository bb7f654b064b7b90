/*
 * Sets up the widget modules once per process and builds test screens from JSON, which pass
 * through the content store like any other template.
 */
#include "support/widget_screen.hpp"

#include "engine/assets/content.hpp"
#include "engine/input/module.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/module.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/module.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"

namespace Fenwyr::Testing {

using namespace Engine;

void InstallScreens() {
    // The registered Canvas type marks that the modules are installed, so repeated calls skip them
    // but still turn on the failing of logged errors.
    if (!Types::Find("Canvas")) {
        InstallInput();
        InstallRender();
        InstallWidgets();
        Drawing::SetDrawsEveryFrame(false);
    }
    FailOnLoggedErrors();
}

Node& ShowScreen(const std::string& children) {
    static int s_screenCount = 0;
    InstallScreens();
    // The counter gives each screen a key of its own, so a second screen does not meet the first
    // one's content.
    const std::string key = "screens/test" + std::to_string(++s_screenCount);
    Content::AddFile(key + ".json",
                     R"({"name": "Screen", "components": {"Canvas": {}}, "children": [)" + children + "]}");
    const Node* source = Content::Find<Node>(key);
    if (!source) {
        throw std::runtime_error("The screen's JSON is broken");
    }
    Node& screen = Instantiate(*source);
    StepFrames(1);
    return screen;
}

} // namespace Fenwyr::Testing
