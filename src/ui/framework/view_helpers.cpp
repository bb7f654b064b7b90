/*
 * Writes to and reads from the parts of a view through pointers that may be null: a missing part
 * is skipped when written, and reads as false, as empty text or as no number. The compound helpers
 * build on the plain ones and pass a null pointer on to have a write skipped. Nothing is
 * remembered between calls; the widgets hold the state.
 */
#include "ui/framework/view_helpers.hpp"

#include "core/text/shown.hpp"
#include "engine/base/math/math.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "gamedata/base_game_data.hpp"
#include "ui/framework/ui_base.hpp"

namespace Fenwyr::UI {

// Cuts the name off the front of the caller's view, so repeated calls walk the list. From
// "uiTextTitle, imageIcon" it returns "uiTextTitle" and leaves ", imageIcon"; the next call drops
// the leading separators first. A name must still be left in the list.
std::string_view TakeName(std::string_view& names) {
    constexpr std::string_view kSeparators = ", ";
    names.remove_prefix(names.find_first_not_of(kSeparators));
    const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
    names.remove_prefix(name.size());
    return name;
}

// Minutes are not carried into hours: 3675 whole seconds give 61 and a rest of 15, so "61:15".
std::string MinutesAndSeconds(float seconds) {
    const std::int64_t whole = Math::ToInt64(seconds);
    const std::int64_t rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void SetText(TextWrapper* label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

void SetTextIf(bool isShown, TextWrapper* label, std::string_view text) {
    SetActive(label, isShown);
    // While hidden, the null label makes SetText skip the write, so the label keeps its earlier
    // text.
    SetText(isShown ? label : nullptr, text);
}

void SetActive(Engine::Node* node, bool isActive) {
    if (node) {
        node->SetActive(isActive);
    }
}

void SetActive(const Engine::Component* component, bool isActive) {
    SetActive(component ? &component->GetNode() : nullptr, isActive);
}

void SetActive(const NodeList& nodes, bool isActive) {
    for (Engine::Node* node : nodes) {
        SetActive(node, isActive);
    }
}

// The second list is applied last, so a node in both ends up active only when the condition is
// false.
void Switch(bool condition, const NodeList& whenTrue, const NodeList& whenFalse) {
    SetActive(whenTrue, condition);
    SetActive(whenFalse, !condition);
}

void ShowGoldCost(TextWrapper* label, const UILocaleKeySetting& enoughFormat, const UILocaleKeySetting& shortFormat,
                  std::int64_t held, std::int64_t required) {
    // Holding exactly the cost counts as enough: 500 held for 500 uses enoughFormat, 499 uses
    // shortFormat. A cost of zero or less switches the label off.
    SetFormatIf(required >= 1, label, held < required ? shortFormat : enoughFormat, Shown::N0(held),
                Shown::N0(required));
}

void SetVisible(UIBase* view, bool isVisible) {
    if (view) {
        view->SetVisible(isVisible);
    }
}

bool IsVisible(const UIBase* view) {
    return view && view->IsVisible();
}

void SetIcon(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
    if (image) {
        // The sprite must be tested before the next line moves it away, which leaves the pointer
        // null.
        SetActive(image, sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

void SetIcon(Engine::Image* image, const BaseGameData* gameData) {
    SetIcon(image, gameData ? gameData->icon : nullptr);
}

void SetFill(Engine::Image* image, float amount) {
    if (image) {
        image->SetFillAmount(amount);
    }
}

void SetColor(Engine::Graphic* graphic, const Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

void SetInteractable(Engine::Selectable* control, bool isInteractable) {
    if (control) {
        control->SetInteractable(isInteractable);
    }
}

bool IsOn(const Engine::Toggle* toggle) {
    return toggle && toggle->IsOn();
}

void SetOn(Engine::Toggle* toggle, bool isOn) {
    if (toggle) {
        toggle->SetOn(isOn);
    }
}

std::string TextOf(const InputFieldWrapper* field) {
    return field ? field->GetText() : std::string();
}

std::string TextOf(const TextWrapper* label) {
    return label ? label->GetText() : std::string();
}

// A missing field reads as empty text and so goes the same way as a field left blank.
std::optional<int> WholeNumberIn(const InputFieldWrapper* field) {
    return Engine::Text::ParseInt(Engine::Text::Trim(TextOf(field)));
}

void SetInput(InputFieldWrapper* field, std::string_view text) {
    if (field) {
        field->SetText(text);
    }
}

} // namespace Fenwyr::UI
