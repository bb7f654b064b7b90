#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string_view>

namespace Fenwyr {

/// The names under which content links a wrapper to its plain and its rich control, and the two authoring aids that
/// fill those links.
struct WrapperLinkNames {
    std::string_view legacy;
    std::string_view rich;
    std::string_view attachLegacy;
    std::string_view attachRich;
};

/// Content may put a wrapper beside a text control, linked to a plain and to a rich control of that kind. The game's
/// controls serve plain and rich text alike and views name the control itself, so such a wrapper loads and is not read.
template <typename Control, const WrapperLinkNames& names>
class WrapperLinks final : public Engine::Component {
public:
    Engine::Ref<Control> legacy;
    Engine::Ref<Control> rich;

    void Describe(Engine::Fields& fields) override {
        Component::Describe(fields);
        fields.Explain("Views name the control itself, which serves plain and rich text alike, so the game reads none "
                       "of this.");
        fields.Add(names.legacy, legacy, Engine::Effect::None);
        fields.Add(names.rich, rich, Engine::Effect::None);
        fields.Action(names.attachLegacy, this, &WrapperLinks::Attach, Engine::Effect::None);
        fields.Action(names.attachRich, this, &WrapperLinks::Attach, Engine::Effect::None);
    }

private:
    void Attach() {}
};

inline constexpr WrapperLinkNames kTextWrapperLinks{"legacyLabel", "richLabel", "SetAttachedTextComponentToField",
                                                    "SetAttachedRichTextComponentToField"};
inline constexpr WrapperLinkNames kInputFieldWrapperLinks{"legacyInputField", "richInputField",
                                                          "SetAttachedInputFieldComponentToField",
                                                          "SetAttachedRichInputFieldComponentToField"};
inline constexpr WrapperLinkNames kDropdownWrapperLinks{
    "legacyDropdown", "richDropdown", "SetAttachedDropdownComponentToField", "SetAttachedRichDropdownComponentToField"};

using TextWrapperLinks = WrapperLinks<TextWrapper, kTextWrapperLinks>;
using InputFieldWrapperLinks = WrapperLinks<InputFieldWrapper, kInputFieldWrapperLinks>;
using DropdownWrapperLinks = WrapperLinks<DropdownWrapper, kDropdownWrapperLinks>;

} // namespace Fenwyr
