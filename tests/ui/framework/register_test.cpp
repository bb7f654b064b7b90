#include "engine/widgets/graphics/label.hpp"
#include "framework_fixture.hpp"
#include "ui/framework/component_collector.hpp"

namespace Fenwyr::Testing {
namespace {

class Register : public FrameworkTest {};

TEST_F(Register, ListsTheWrappersOfItsNodeWhileTheNodeLasts) {
    Show(R"({"name": "Texts", "components": {"Label": {}, "Label#2": {}, "TextWrapperRegister": {}}},
            {"name": "Plain", "components": {"Label": {}}})");
    EXPECT_EQ(ComponentCollector::Get(typeid(TextWrapper)).size(), 2u);
    Engine::DestroyNow(NodeNamed("Texts"));
    EXPECT_TRUE(ComponentCollector::Get(typeid(TextWrapper)).empty());
}

} // namespace
} // namespace Fenwyr::Testing
