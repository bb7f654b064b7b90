/*
 * Checks which text wrappers ComponentCollector lists: the first test counts those of a
 * registering node and sees them go when the node is destroyed, the second loads wrappers whose
 * plain and rich links both point at their own node and expects a single text wrapper that still
 * reads its control's text.
 */
#include "engine/widgets/graphics/label.hpp"
#include "framework_fixture.hpp"
#include "ui/framework/component_collector.hpp"

namespace Fenwyr::Testing {
namespace {

class Register : public FrameworkTest {};

TEST_F(Register, ListsTheWrappersOfItsNodeWhileTheNodeLasts) {
    Show(R"({"name": "Texts", "components": {"Label": {}, "Label#2": {}, "TextWrapperRegister": {}}},
            {"name": "Plain", "components": {"Label": {}}})");
    // Three labels are loaded, but Plain has no TextWrapperRegister, so only the two on Texts
    // count.
    EXPECT_EQ(ComponentCollector::Get(typeid(TextWrapper)).size(), 2u);
    Engine::DestroyNow(NodeNamed("Texts"));
    EXPECT_TRUE(ComponentCollector::Get(typeid(TextWrapper)).empty());
}

// Content made for wrappers that hold a plain and a rich control loads; views still reach the control itself.
TEST_F(Register, AWrapperLinkedToAPlainAndARichControlLoadsBesideItsControl) {
    Show(R"({"name": "Name", "components": {"Label": {"text": "Hero"}, "TextWrapperRegister": {},
                "TextWrapper": {"legacyLabel": ".", "richLabel": "."}}},
            {"name": "Field", "components": {"InputField": {},
                "InputFieldWrapper": {"legacyInputField": ".", "richInputField": "."}}},
            {"name": "Choice", "components": {"Dropdown": {}, "DropdownWrapper": {"legacyDropdown": ".",
                "richDropdown": "."}}})");
    EXPECT_EQ(ComponentCollector::Get(typeid(TextWrapper)).size(), 1u);
    EXPECT_EQ(Get<TextWrapper>("Name").GetText(), "Hero");
}

} // namespace
} // namespace Fenwyr::Testing
