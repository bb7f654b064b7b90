#include "ui/hud/ui_combat_text.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UICombatText::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, lifeTime, format, showPositiveSign, textComponent);
    fields.Action("CacheComponents", this, &UICombatText::CacheComponents);
}

void UICombatText::SetAmount(int amount) {
    if (!textComponent) {
        return;
    }
    _amount = amount;
    const std::string sign = showPositiveSign && amount > 0 ? "+" : "";
    // An authored word such as "Miss" is also a key of the language tables.
    textComponent->SetText(Engine::Text::Format(LanguageManager::GetText(format, format), sign + Shown::N0(amount)));
}

void UICombatText::CacheComponents() {
    if (!textComponent) {
        textComponent = GetNode().FindComponent<Engine::Label>();
    }
}

void UICombatText::OnCreate() {
    CacheComponents();
    // A number lives its time out wherever it is; the pool only finds the next free one.
    Engine::Destroy(GetNode(), lifeTime);
}

void UICombatText::OnEnable() {
    CacheComponents();
}

} // namespace Fenwyr
