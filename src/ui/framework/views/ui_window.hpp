#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/events/pointer_event.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

class UISendNavigationSetup;

/// The frame of a panel. It comes to the front when it opens or is pressed, and takes the selection for a gamepad.
/// When it opens, and when it grows or shrinks while open, it moves as little as it must so as not to lie, with the
/// panels that hang on it, over the close button of another open window, nor over a control kept clear of windows,
/// where there is room for that on the screen; out of another window's way, it goes back to its own place the next
/// time it opens. A window that holds its place, such as a talk, moves for no other window: those it lies over make way
/// instead. Where only a panel that hangs beside it would lie over them, such as the worn items compared beside an
/// item's details, that panel slides up or down along its side instead, so that the window's own buttons stand where
/// its place puts them.
///
/// It is never taller than the screen, and stays on it with its title and close button: a window that would be taller
/// gives the part of it that scrolls what room is left.
///
/// A window whose height follows its content opens with its title where it opened the time before, or where the player
/// last moved it, so that its title, its close button and what lies near them are where the player saw them. It grows
/// from there at its foot, but no lower than its own place would take it, for what is drawn over windows at the
/// screen's foot: content taller than that raises its top as its own place would, by half of what it adds for a window
/// centred on its place, and not at all for one that hangs from its top, which rises only as far as it must to stay on
/// the screen. Moved off the screen's edge or a control kept clear of windows, it opens there the next time too. While
/// it is open it hangs from its title, so that its title, its close button and what lies near them stay under the
/// finger: it shrinks at its foot and grows there as far as the screen's foot, and beyond that the part of it that
/// scrolls gives the rest; a window with nothing that scrolls rises as far as it must.
/// Grown over another window's close button or a control kept clear of windows, it steps aside across, and back again
/// once it no longer lies over them. Raised by what it grew, it comes down again as it shrinks.
///
/// A window that a layout group places keeps its order and cannot be moved.
///
/// A window that closes by itself once it has been seen, such as on the host's answer, rather than by the player's own
/// tap or key, leaves the presses that land where it stood just after it went to nothing: a hand on its way to one of
/// its buttons cannot see it go at a few frames a second. A window that opens there meanwhile takes them.
class UIWindow final : public Engine::Component, public Engine::IPressHandler {
public:
    /// Enabled only while a gamepad is in use, since on a keyboard the direction keys move the character.
    Engine::Ref<UISendNavigationSetup> navigationSetup;
    /// What other windows that open keep clear of.
    ButtonRef closeButton;
    /// Whether it keeps its own place whatever else is open, as a talk does so that each entry stands where the player
    /// met it: it steps aside from no other window, and an open window whose close button it comes to lie over, or
    /// that it covers while that window is kept clear of, makes the shortest move that clears it instead, and goes
    /// back to its own place the next time it opens. It still keeps clear of the controls that are no windows.
    bool holdsItsPlace = false;

    /// Lists the action `Close`.
    void Describe(Engine::Fields& fields) override;

    /// Hides the view on its node or the nearest one above; without any it switches the node off.
    void Close();
    /// To an anchored position, as far as the canvas allows.
    void MoveTo(Vector2 position);
    void OnPointerDown(const Engine::PointerEvent& event) override { BringToFront(); }
    /// Over every other floating window, as a press on the window itself does.
    void BringToFront();
    /// Windows made after this open where their own places put them, not where those of the same name opened before.
    static void ForgetWhereWindowsOpened();

private:
    void OnEnable() override { _hasJustOpened = true; }
    void OnDisable() override;
    void LateUpdate() override;
    bool IsFloating() const;
    /// A window on a shade is the only thing within reach, so it has nothing to keep clear of. A panel that hangs on a
    /// window, such as an item's details, is not on a shade, nor is a window that stands beside the control that holds
    /// it, such as the hotbar's assign window.
    bool IsOnShade() const;
    bool IsOnWindow() const;
    /// Off the close buttons of other windows and the controls kept clear of windows. Gives whether it stepped aside
    /// from another window's close button, or from a window kept clear of.
    bool KeepClear();
    /// Where it holds its place, moves each other open window that it lies over out of its way, when it opens or what
    /// it covers changes.
    void MakeWay();
    /// The shortest move, on the screen, of all of it, where it is kept clear of, else of its close button, off what a
    /// window that holds its place covers.
    void MakeWayFor(const Engine::Rect& holder);
    /// Where what a panel that hangs on a window, such as an item's details, keeps clear of lies within the room that
    /// its content leaves to spare at its top, and that the part of it that scrolls can give down to its own least
    /// height, it gives up as much of that room as it must and moves only as it would for the rest, so that its foot
    /// and the buttons there stand where they would stand without those, however tall its content. Gives whether it did
    /// so and is then clear.
    bool GiveUpRoomAtTop(const Engine::Canvas& canvas);
    /// Its own least height back, and the part of it that scrolls its own most, where it gave up room at its top.
    void RegainRoomAtTop(Engine::RectTransform& rect);
    /// The close buttons of other windows that it keeps clear of, and the window that it hangs beside.
    std::vector<Engine::Rect> CloseButtonsInTheWay(const Engine::Canvas& canvas) const;
    /// The shortest move that takes it, with the panels hanging on it or without them, off the close buttons of other
    /// windows and the controls kept clear of windows, where the screen has room, or only across; none when it covers
    /// none of them.
    std::optional<Vector2> MoveToClear(const Engine::Canvas& canvas, bool isAcrossOnly = false,
                                       bool isItselfOnly = false) const;
    /// Where the window itself is clear of what it keeps clear of, slides each panel hanging beside it that is not, up
    /// or down along its side as little as it must. Gives whether all of it is then clear; where it is not, the panels
    /// stay in their own places, or, when asked, those that find no room beside it are set aside until it opens or is
    /// placed afresh.
    bool SlidePanelsClear(const Engine::Canvas& canvas, bool setsAsideWhatFindsNoRoom = false);
    /// Shows again the panels hanging beside it that found no room there.
    void BringBackPanelsSetAside();
    /// Back to their own places, the panels hanging beside it that slid clear.
    void PutPanelsBack();
    /// Slides the panels hanging beside it clear again when one comes, goes or changes its size while it is open.
    void KeepPanelsClear();
    void KeepOnScreen();
    /// Back in its own place, with its title where it opened the time before where its height follows its content, on
    /// the screen and clear of what it keeps clear of.
    void OpenInItsPlace();
    /// Its top edge, as an anchored position.
    float Top() const;
    /// Its anchored position across, and its top.
    Vector2 TitlePlace() const;
    /// Keeps its top where it was as its height changes, no taller than the room below its top, on the screen and
    /// clear of what it keeps clear of; when it opens again, it goes back to where it stood before those moves, unless
    /// it was moved since.
    void KeepTitleInPlace();
    void ServeGamepad(bool takesSelection);

    bool _hasJustOpened = false;
    /// Where it opened the last time, or where the player moved it since, across and with its top, for a window whose
    /// height follows its content. A window made for another screen, such as that of the next map, opens where the
    /// last window of its name opened, unless the player had moved that one.
    std::optional<Vector2> _opened;
    bool _wasMoved = false;
    /// Where the window stood before it last moved out of another's way, until the player moves it.
    std::optional<Vector2> _ownPosition;
    /// Its own least height, while it has given up room at its top to keep clear; and the part of it that scrolls,
    /// with that part's own most height, while that gave up room too.
    std::optional<float> _ownLeastHeight;
    Engine::Ref<Engine::RectTransform> _scrollingPart;
    float _scrollingPartsMostHeight = 0.0f;
    /// The height in its own units as of the last frame while it is open, and how far it moved to keep its title in
    /// place since it opened, to the anchored position where those moves left it; how far across it stands aside from
    /// what it grew over, and how far above where it hung its title went, in anchored units; and whether its content,
    /// since it last changed, cannot give way to the room below its title.
    struct TitleHold {
        std::optional<float> height;
        Vector2 moved;
        Vector2 heldAt;
        float aside = 0.0f;
        float titleRaised = 0.0f;
        bool cannotGive = false;
    };
    TitleHold _titleHold;
    /// How far a panel hanging beside it slid along its side to keep clear, in the window's units, and the anchored
    /// position where that left it.
    struct PanelSlide {
        Engine::Ref<Engine::RectTransform> panel;
        Vector2 moved;
        Vector2 heldAt;
    };
    std::vector<PanelSlide> _panelSlides;
    /// The panels hanging beside it that found no room there, such as the worn items compared beside an item's details
    /// when a smith's window and the hotbar leave none.
    std::vector<Engine::Ref<Engine::Node>> _panelsSetAside;
    /// What it covered on the screen when it last made way for itself, where it holds its place.
    std::optional<Engine::Rect> _madeWayFor;
    /// The panels hanging beside it and their sizes as of the last frame.
    std::vector<std::pair<const void*, Vector2>> _panelSizes;
};

/// The close buttons of the open windows on the canvas, as they lie on the screen, but those of the windows within a
/// node, when one is given.
std::vector<Engine::Rect> OpenCloseButtons(const Engine::Canvas& canvas, const Engine::Node* within = nullptr);

/// The shortest move after which a box lies within the bounds clear of everything in the way, by this much: up or down
/// past the edges of each, across them, and those ways together, or only across. None when there is no room for it.
std::optional<Vector2> LeastMoveClearOf(const Engine::Rect& box, const std::vector<Engine::Rect>& inTheWay,
                                        const Engine::Rect& bounds, float clearance, bool isAcrossOnly = false);

/// A control that windows keep clear of as they open, where the screen leaves room, such as the touch hotbar onto
/// which things are carried from them and which a player taps in a fight. A window may be one while it waits for what
/// another window gives it, such as a smith's window for the item chosen in the Equipment window; a window that steps
/// aside from it comes back to its own place the next time it opens, as from another window's close button.
class UIKeptClearOfWindows final : public Engine::Component {};

/// Moves the window above it when its node is dragged. A press on a button within it, such as the close button, stays
/// the button's, so that a finger that slides on it and lets go there still closes the window.
class UIWindowHandle final : public Engine::Component, public Engine::IDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    bool LeavesPressesToControlsWithin() const override { return true; }

private:
    Engine::Ref<UIWindow> _window;
    /// The window's anchored position at the press.
    Vector2 _start;
};

} // namespace Fenwyr
