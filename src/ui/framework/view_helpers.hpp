#pragma once

#include "core/text/language.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "ui/framework/wrappers.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// In `Describe`, lists members under their own names: `FENWYR_FIELDS(fields, uiTextTitle, imageIcon);`.
#define FENWYR_FIELDS(fields, ...) ::Fenwyr::UI::AddFields(fields, #__VA_ARGS__, __VA_ARGS__)

namespace Fenwyr {

class BaseGameData;
class UIBase;

namespace Engine {
class Selectable;
class Toggle;
} // namespace Engine

/// What every view does to its parts. A part that is not wired is skipped.
namespace UI {

/// Takes the first name off a list such as "first, second".
std::string_view TakeName(std::string_view& names);

template <typename... T>
void AddFields(Engine::Fields& fields, std::string_view names, T&... values) {
    (fields.Add(TakeName(names), values), ...);
}

/// The format of a key in the current language, filled in, numbers in its marks. A `UIFormatKeys` value serves as the
/// key too.
template <typename... Args>
std::string Format(const UILocaleKeySetting& formatKey, const Args&... arguments) {
    return Shown::Format(formatKey.ToFormat(), arguments...);
}

/// Pass what players typed through `Markup::Literal`.
void SetText(TextWrapper* label, std::string_view text);
/// "4:07" for 247 seconds: the whole minutes, and the seconds always in two digits, as a clock shows them.
std::string MinutesAndSeconds(float seconds);
/// Also switches the label's node, and writes only while `isShown`.
void SetTextIf(bool isShown, TextWrapper* label, std::string_view text);

template <typename... Args>
void SetFormat(TextWrapper* label, const UILocaleKeySetting& formatKey, const Args&... arguments) {
    if (label) {
        label->SetText(Format(formatKey, arguments...));
    }
}

void SetActive(Engine::Node* node, bool isActive);
/// Switches the component's node.
void SetActive(const Engine::Component* component, bool isActive);
void SetActive(const NodeList& nodes, bool isActive);
/// Switches the first list on and the second off when the condition holds, and the other way round when not.
void Switch(bool condition, const NodeList& whenTrue, const NodeList& whenFalse);

template <typename... Args>
void SetFormatIf(bool isShown, TextWrapper* label, const UILocaleKeySetting& formatKey, const Args&... arguments) {
    SetActive(label, isShown);
    SetFormat(isShown ? label : nullptr, formatKey, arguments...);
}

/// A gold cost against the gold held, in the second format when that is short. The line is switched off where
/// nothing is asked, so that an idle window promises no price. Both formats take the gold held, then the cost.
void ShowGoldCost(TextWrapper* label, const UILocaleKeySetting& enoughFormat, const UILocaleKeySetting& shortFormat,
                  std::int64_t held, std::int64_t required);

void SetVisible(UIBase* view, bool isVisible);
/// False without a view.
bool IsVisible(const UIBase* view);

/// Without a picture the image's node is switched off.
void SetIcon(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite);
void SetIcon(Engine::Image* image, const BaseGameData* gameData);
/// A share from 0 to 1.
void SetFill(Engine::Image* image, float amount);
void SetColor(Engine::Graphic* graphic, const Color& color);
void SetInteractable(Engine::Selectable* control, bool isInteractable);
/// False without a toggle.
bool IsOn(const Engine::Toggle* toggle);
void SetOn(Engine::Toggle* toggle, bool isOn);

/// Empty without a field or label.
std::string TextOf(const InputFieldWrapper* field);
std::string TextOf(const TextWrapper* label);
/// Raises the field's change event.
void SetInput(InputFieldWrapper* field, std::string_view text);
/// The whole number typed in a field, spaces aside; none without a field or a number.
std::optional<int> WholeNumberIn(const InputFieldWrapper* field);

} // namespace UI

} // namespace Fenwyr
