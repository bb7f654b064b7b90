#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/events/pointer_event.hpp"
#include "ui/framework/wrappers.hpp"

#include <memory>
#include <string>

namespace Fenwyr {

class UIBase;

namespace Engine {
struct AudioClip;
class AudioSource;
class RectTransform;
struct Rect;
} // namespace Engine

/// Tells the mouse buttons of a click apart.
class UIClick final : public Engine::Component, public Engine::IClickHandler {
public:
    Engine::Event<> onLeftClick;
    Engine::Event<> onMiddleClick;
    Engine::Event<> onRightClick;

    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

/// Gives a click sound to every button that is on or below its node when it starts.
class UIButtonSoundPlayer final : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> clickSound;
    Engine::Ref<Engine::AudioSource> audioSource;

    void Describe(Engine::Fields& fields) override;
    void PlayClickSound();

private:
    void OnStart() override;
};

/// Switches its node off five seconds after each time that it is switched on.
class UIDisable final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Hide() { GetNode().Deactivate(); }

private:
    void OnEnable() override;
    void OnDisable() override { CancelTimers(); }
};

/// Shows the program's version.
class VersionText final : public Engine::Component {
public:
    TextRef uiText;
    std::string format = "Ver.{0}";

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
};

/// Keeps a panel that the player closed closed in every screen made after, in this run and the next, until the player
/// opens it again. Only the player's choice to close is kept, so a screen that leaves the panel out keeps it out.
class UIRememberClosed final : public Engine::Component {
public:
    /// The panel; the one on this node when left empty.
    Engine::Ref<UIBase> view;
    /// The stored preference that says, as 1, that the panel was closed.
    std::string saveKey;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Remember(bool isClosed) const;
};

/// Keeps a panel as near to the place where it started as its canvas allows.
class KeepInScreenBounds final : public Engine::Component {
public:
    /// Puts a rectangle at an anchored position, or as near to it as it can be while wholly on its canvas.
    static void KeepRectInBounds(Engine::RectTransform& rect, Vector2 anchoredPosition);
    /// The move that brings a box as far into the bounds as its size lets it.
    static Vector2 MoveInto(const Engine::Rect& box, const Engine::Rect& bounds);

private:
    void OnStart() override;
    void LateUpdate() override;

    Engine::Ref<Engine::RectTransform> _rect;
    Vector2 _defaultAnchoredPosition;
};

/// Keeps a stack of notices off the open windows: while one would lie over a window, the stack moves to end just above
/// the windows that it meets, or, where there is no room for it there, to begin just below them. Where there is room
/// for it neither way, it makes the shortest move clear of every open window, or else of their close buttons. Notices
/// only show words, so they take no pointer.
class UIKeepClearOfWindows final : public Engine::Component {
private:
    void OnStart() override;
    void LateUpdate() override;

    Engine::Ref<Engine::RectTransform> _rect;
    Vector2 _defaultAnchoredPosition;
};

} // namespace Fenwyr
