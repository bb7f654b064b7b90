/*
 * Small independent components for click handling, remembered panels, button sounds, timed hiding,
 * the version text and the placing of panels. The two that place panels store the anchored
 * position found in OnStart and work from it in every LateUpdate, so that corrections do not add
 * up from frame to frame. They measure in world units and divide by the parent's scale to get back
 * to anchored units.
 */
#include "ui/framework/behaviours/small_behaviours.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/button.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/framework/views/ui_window.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

void UIClick::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, onLeftClick, onMiddleClick, onRightClick);
}

void UIClick::OnPointerClick(const Engine::PointerEvent& event) {
    // The order must follow the button numbers: 0 is left, 1 right and 2 middle. Other numbers are
    // ignored.
    const Engine::Event<>* byButton[] = {&onLeftClick, &onRightClick, &onMiddleClick};
    if (event.button >= 0 && event.button < std::ssize(byButton)) {
        byButton[event.button]->Raise();
    }
}

void UIRememberClosed::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, view, saveKey);
}

void UIRememberClosed::OnCreate() {
    if (!view) {
        view = GetNode().FindComponent<UIBase>();
    }
    if (!view || saveKey.empty()) {
        return;
    }
    if (Engine::Preferences::GetInt(saveKey) == 1) {
        view->Hide();
    }
    // Listening only from here on, so that the panel's own start and the closing above are not taken for a choice.
    view->onShow.Add(this, [this] { Remember(false); });
    view->onHide.Add(this, [this] { Remember(true); });
}

void UIRememberClosed::Remember(bool isClosed) const {
    Engine::Preferences::SetInt(saveKey, isClosed ? 1 : 0);
    Engine::Preferences::Save();
}

void UIButtonSoundPlayer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, clickSound, audioSource);
    fields.Action("PlayClickSound", this, &UIButtonSoundPlayer::PlayClickSound);
}

void UIButtonSoundPlayer::PlayClickSound() {
    if (clickSound && audioSource) {
        audioSource->PlayOneShot(clickSound);
    }
}

void UIButtonSoundPlayer::OnStart() {
    for (Engine::Button* button : FindAllInChildren<Engine::Button>(Engine::Inactive::Include)) {
        // Inactive buttons are included, so that those on panels still closed at the start have
        // the sound when they are opened.
        button->onClick.Add(this, &UIButtonSoundPlayer::PlayClickSound);
    }
}

void UIDisable::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("Hide", this, &UIDisable::Hide);
}

void UIDisable::OnEnable() {
    constexpr float kShownSeconds = 5.0f;
    // OnDisable cancels this timer, so a node switched off early and on again gets its full five
    // seconds.
    After(kShownSeconds, [this] { Hide(); });
}

void VersionText::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiText, format);
}

void VersionText::OnStart() {
    UI::SetText(uiText, Engine::Text::Format(format, Engine::Application::Version()));
}

void KeepInScreenBounds::KeepRectInBounds(Engine::RectTransform& rect, Vector2 anchoredPosition) {
    const Engine::Canvas* canvas = rect.RootCanvas();
    const Engine::Node* parent = rect.GetNode().Parent();
    const Vector2 scale = parent ? Math::XY(parent->WorldScale()) : Vector2();
    // The scale is divided by below, so a zero on either axis has to end here.
    if (!canvas || scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    const Rect bounds = canvas->Rectangle().WorldRect();
    const Rect present = rect.WorldRect();
    // The box is tested where it would stand, not where it is. With a scale of 2, going from
    // anchored 10 to 30 moves it 40 world units; if it then sticks out 6 on the right, the push is
    // -6 and the wanted position 30 - 3 = 27.
    const Vector2 move = (anchoredPosition - rect.AnchoredPosition()) * scale;
    const Vector2 push = MoveInto({present.x + move.x, present.y + move.y, present.width, present.height}, bounds);
    const Vector2 wanted = anchoredPosition + push / scale;
    // Rounding noise must not have the canvas redrawn every frame.
    constexpr float kTolerance = 0.01f;
    if (Math::Distance(wanted, rect.AnchoredPosition()) > kTolerance) {
        rect.SetAnchoredPosition(wanted);
    }
}

Vector2 KeepInScreenBounds::MoveInto(const Rect& box, const Rect& bounds) {
    // For bounds from 0 to 100, a box from 90 to 120 gives 0 - 20 = -20. A box that fits can stick
    // out on only one side per axis, so at most one term counts.
    return glm::max(bounds.Min() - box.Min(), 0.0f) - glm::max(box.Max() - bounds.Max(), 0.0f);
}

void KeepInScreenBounds::OnStart() {
    _rect = FindComponent<Engine::RectTransform>();
    if (!_rect || !FindInParents<Engine::Canvas>()) {
        Engine::Log::Error("KeepInScreenBounds", "{} is missing its rectangle or its canvas", GetNode().Path());
        SetEnabled(false);
        return;
    }
    _defaultAnchoredPosition = _rect->AnchoredPosition();
}

void KeepInScreenBounds::LateUpdate() {
    if (_rect) {
        // The panel's size may have changed in this frame, and the rectangles read next must
        // already show it.
        Engine::Canvas::ForceLayout();
        KeepRectInBounds(*_rect, _defaultAnchoredPosition);
    }
}

namespace {

/// The space between notices and a window that they keep clear of.
constexpr float kClearance = 6.0f;

/// What the active children of a node cover together; nothing when none is active.
std::optional<Rect> ContentOf(const Engine::Node& node) {
    std::optional<Rect> content;
    for (const Engine::Node* child : node.Children()) {
        const auto* rect = child->IsActive() ? child->FindComponent<Engine::RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        const Rect part = rect->WorldRect();
        // The first part is taken as it is; starting from an empty rectangle would stretch the
        // result to the origin.
        content = content ? content->Enclosing(part) : part;
    }
    return content;
}

} // namespace

void UIKeepClearOfWindows::OnStart() {
    _rect = FindComponent<Engine::RectTransform>();
    if (_rect) {
        _defaultAnchoredPosition = _rect->AnchoredPosition();
    }
}

void UIKeepClearOfWindows::LateUpdate() {
    Engine::RectTransform* rect = _rect;
    const Engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    const Engine::Node* parent = GetNode().Parent();
    const Vector2 scale = parent ? Math::XY(parent->WorldScale()) : Vector2();
    if (!canvas || scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    Vector2 wanted = _defaultAnchoredPosition;
    // The stack goes back to its starting place before anything is measured. Measured where the
    // last frame had moved it, it would meet no window, return home and jump to and fro.
    if (rect->AnchoredPosition() != wanted) {
        rect->SetAnchoredPosition(wanted);
    }
    // This first look only finds out whether there are notices at all, which spares the forced
    // layout when there are none. The rectangles are read again after the layout.
    std::optional<Rect> content = ContentOf(GetNode());
    if (!content) {
        return;
    }
    Engine::Canvas::ForceLayout();
    content = ContentOf(GetNode());
    // The top and bottom of the windows that the notices would lie over, and every open window that they could move
    // over instead.
    std::optional<float> top;
    std::optional<float> bottom;
    std::vector<Rect> windows;
    for (const UIWindow* window : Engine::Scenes::FindAll<UIWindow>()) {
        const auto* area = window->FindComponent<Engine::RectTransform>();
        if (!area || !window->GetNode().IsActive()) {
            continue;
        }
        const Rect covered = area->WorldRect();
        // Added before the overlap test, because a sideways move must also avoid the windows that
        // the stack does not meet at its starting place.
        windows.push_back(covered);
        if (!covered.Overlaps(*content)) {
            continue;
        }
        top = std::max(top.value_or(covered.Max().y), covered.Max().y);
        bottom = std::min(bottom.value_or(covered.Min().y), covered.Min().y);
    }
    // No window is met, so the stack stays at its starting place.
    if (!top || !bottom) {
        return;
    }
    const Rect bounds = canvas->Rectangle().WorldRect();
    float shift = 0.0f;
    // With a window top at 500, a stack 100 high and a screen top at 720, 500 + 6 + 100 = 606
    // fits. If the stack begins at 450, the shift is 506 - 450 = 56, which puts its lower edge 6
    // above the window.
    if (*top + kClearance + content->height <= bounds.Max().y) {
        shift = *top + kClearance - content->Min().y;
    } else if (*bottom - kClearance - content->height >= bounds.Min().y) {
        // Here the stack's upper edge is brought to the clearance below the lowest window that it
        // meets.
        shift = *bottom - kClearance - content->Max().y;
    } else {
        // Too tall to go above or below, the stack moves aside, clear of the windows where the screen has room, or else
        // at least of their close buttons, which the player must see to close a window.
        std::optional<Vector2> aside = LeastMoveClearOf(*content, windows, bounds, kClearance);
        if (!aside) {
            aside = LeastMoveClearOf(*content, OpenCloseButtons(*canvas), bounds, kClearance);
        }
        // When neither search finds a move, the shift stays 0 and the stack remains at its
        // starting place, over the windows.
        if (aside) {
            wanted.x += aside->x / scale.x;
            shift = aside->y;
        }
    }
    // The shift is in world units in all three cases, so it is converted here once for all of
    // them.
    wanted.y += shift / scale.y;
    rect->SetAnchoredPosition(wanted);
}

} // namespace Fenwyr
