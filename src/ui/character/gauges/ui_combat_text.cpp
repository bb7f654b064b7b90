/*
 * Writes an amount into a label through a format, and sets its node to be destroyed from the
 * moment it is created.
 */
#include "ui/character/gauges/ui_combat_text.hpp"

#include "engine/base/text.hpp"
#include "engine/scene/node.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UICombatText::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, lifeTime, format, showPositiveSign, textComponent);
    fields.Action("CacheComponents", this, &UICombatText::CacheComponents);
}

void UICombatText::OnCreate() {
    Engine::Destroy(GetNode(), lifeTime);
}

void UICombatText::SetAmount(int amount) {
    // Returns before storing, so Amount keeps its former value too.
    if (!textComponent) {
        return;
    }
    _amount = amount;
    // The sign joins the number before the format is applied: with "{0} XP", 25 becomes "+25 XP".
    const std::string sign = showPositiveSign && amount > 0 ? "+" : "";
    textComponent->SetText(Engine::Text::Format(format, sign + Engine::Text::N0(amount)));
}

void UICombatText::CacheComponents() {
    if (!textComponent) {
        textComponent = &GetNode().GetOrAddComponent<TextWrapper>();
    }
}

} // namespace Fenwyr
