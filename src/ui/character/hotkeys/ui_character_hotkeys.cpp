/*
 * Binds hotkey slots to the playing character's hotkey records and carries one aim at a time from
 * its start to a use or a cancel. The aiming state is shared by the whole program, so a slot aimed
 * from one bar ends the aim of another. With touch input the bar's `Update` drives the registered
 * handlers, which claim the aim through `SetUsingHotkey` and end it through
 * `FinishHotkeyAimControls`. With other input the bar itself moves the aim and watches for the
 * confirming press. Handlers register when created and leave the list when destroyed, and the bar
 * refreshes its slots whenever the followed character reports a change.
 */
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"

#include "control/input/input_manager.hpp"
#include "control/touch/mobile_movement_joystick.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "ui/character/hotkeys/hotkey_joysticks.hpp"
#include "ui/character/hotkeys/ui_character_hotkey_assigner.hpp"
#include "ui/framework/behaviours/ui_drag_handler.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_block_controller.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"

#include <algorithm>

namespace Fenwyr {

namespace {

/// The aiming state that every bar and joystick shares.
struct HotkeyAiming {
    // Set and cleared together with `aimPosition`, so that a new aim does not start from the
    // position of the last one.
    Engine::Ref<UICharacterHotkey> usingHotkey;
    AimPosition aimPosition;
    // Made on first need by `HotkeyForAimming`, and used when the input is not touch.
    Engine::Ref<UICharacterHotkey> hotkeyForAimming;
    // Either the handler given to `SetHotkeyJoystickForAimming` or the clone that
    // `HotkeyJoystickForAimming` makes.
    Engine::Ref<IHotkeyJoystickEventHandler> hotkeyJoystickForAimming;
    // In order of registration. An entry may have gone empty since, so whoever walks the list
    // tests each one.
    std::vector<Engine::Ref<IHotkeyJoystickEventHandler>> hotkeyJoysticks;
};

// The state is built at the first call, so handlers can register from `OnCreate` in whatever order
// they are created.
HotkeyAiming& Aiming() {
    static HotkeyAiming aiming;
    return aiming;
}

/// Puts a stick that hangs beside the layout over the slot that it aims.
void FollowSlot(Engine::Node& stick, const Engine::Node& slot) {
    auto* stickRect = stick.FindComponent<Engine::RectTransform>();
    const auto* slotRect = slot.FindComponent<Engine::RectTransform>();
    const Engine::RectTransform* parent = stickRect ? stickRect->Parent() : nullptr;
    // A parent that has no width yet would make the division below fail, so the stick stays where
    // it is until a later call.
    if (!slotRect || !parent || parent->LocalRect().width <= 0.0f) {
        return;
    }
    const Rect parentWorld = parent->WorldRect();
    // World units for one local unit. A parent 200 wide locally and 400 wide in the world gives 2,
    // so a slot 100 world units right of the parent's centre puts the stick at 50.
    const float scale = parentWorld.width / parent->LocalRect().width;
    if (scale <= 0.0f) {
        return;
    }
    // The offset below is measured from the parent's centre, so the anchor has to be there too.
    stickRect->SetAnchor(Engine::Anchor::Center);
    stickRect->SetAnchoredPosition((slotRect->WorldRect().Center() - parentWorld.Center()) / scale);
}

/// The stick takes the pointer only while it has something to aim: a thing carried onto the slot is dropped on the
/// slot, and a tap on an empty slot, or on any slot while its assign window is open, reaches the slot's own controls,
/// which open that window on it.
void LetSlotTakePointer(MobileMovementJoystick& stick, const UICharacterHotkey& slot) {
    const UICharacterHotkeyAssigner* assigner = slot.uiCharacterHotkeyAssigner.Get();
    const bool aims = slot.IsAssigned() && !UIDragHandler::DraggingObject && !(assigner && assigner->IsVisible());
    stick.GetNode().GetOrAddComponent<Engine::CanvasGroup>().SetTakesPointer(aims);
}

/// Longer than the firm taps and presses that mean to use a slot.
constexpr double kHoldToAssignSeconds = 1.0;

// Resets the shared state without telling the slot. A caller that has to end the slot's aim
// controls takes the slot and the position first and calls `FinishAimControls` itself.
void ClearUsingHotkey() {
    Aiming().usingHotkey = nullptr;
    Aiming().aimPosition = {};
}

} // namespace

void UICharacterHotkeyPair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, hotkeyId, ui);
}

// The default filters are set here and not in the header, because the header only declares the two
// enums and does not know their values.
UICharacterHotkeys::UICharacterHotkeys()
    : filterSkillTypes{SkillType::Active},
      filterItemTypes{ItemType::Armor,    ItemType::Shield, ItemType::Weapon, ItemType::Potion,
                      ItemType::Building, ItemType::Pet,    ItemType::Mount,  ItemType::Skill} {}

UICharacterHotkey* UICharacterHotkeys::UsingHotkey() {
    return Aiming().usingHotkey.Get();
}

// The reference is to the shared state, which changes with every aim. Copy the value to keep it
// beyond the end of the aim.
const AimPosition& UICharacterHotkeys::HotkeyAimPosition() {
    return Aiming().aimPosition;
}

// Null is allowed and just cancels the current aim. Passing the slot that is already in use
// cancels it and starts it again.
void UICharacterHotkeys::SetUsingHotkey(UICharacterHotkey* hotkey) {
    if (IsAnyHotkeyJoyStickDragging()) {
        return;
    }
    if (UICharacterHotkey* previous = UsingHotkey()) {
        // Copied and cleared before the slot is told, so that code run by the cancel finds no slot
        // in use and the old position still reaches it.
        const AimPosition aimPosition = Aiming().aimPosition;
        ClearUsingHotkey();
        previous->FinishAimControls(true, aimPosition);
    }
    Aiming().usingHotkey = hotkey;
}

void UICharacterHotkeys::FinishHotkeyAimControls(bool isCancel) {
    UICharacterHotkey* hotkey = UsingHotkey();
    if (!hotkey) {
        return;
    }
    const AimPosition aimPosition = Aiming().aimPosition;
    // Cleared first, so that a use which aims again starts afresh.
    ClearUsingHotkey();
    hotkey->FinishAimControls(isCancel, aimPosition);
    // Only the separate aiming joystick is switched off, and only when the finished slot is its
    // own. The sticks of the bar's slots stay on.
    if (IHotkeyJoystickEventHandler* joystick = Aiming().hotkeyJoystickForAimming.Get();
        joystick && joystick->Hotkey() == hotkey) {
        joystick->HandlerNode().SetActive(false);
    }
}

// Clears without calling `FinishAimControls`, since the slot is on its way out. Another slot being
// aimed is left alone.
void UICharacterHotkeys::ForgetHotkey(const UICharacterHotkey& hotkey) {
    if (UsingHotkey() == &hotkey) {
        ClearUsingHotkey();
    }
}

void UICharacterHotkeys::SetupHotkeyForAimming(HotkeyType type, const std::string& relateId) {
    // Switched on before its slot is used, because with touch input `HotkeyForAimming` gives the
    // slot of this very joystick.
    IHotkeyJoystickEventHandler* joystick = HotkeyJoystickForAimming();
    if (joystick) {
        joystick->HandlerNode().SetActive(true);
    }
    UICharacterHotkey* hotkey = HotkeyForAimming();
    if (!hotkey) {
        return;
    }
    // The id is empty because this record stands for no place on a bar; the type and `relateId`
    // alone say what is used.
    hotkey->SetData({.hotkeyId = {}, .type = type, .relateId = relateId});
    hotkey->OnClickUse();
    // The click has used it, or said why not, unless it runs while held: so its stick must not stay over the slot
    // that it was copied from, nor beside the bar's slots, waiting to use it a second time.
    if (joystick && joystick->Hotkey() == hotkey && !hotkey->IsChanneledAbility() && !joystick->IsDragging()) {
        joystick->HandlerNode().SetActive(false);
    }
}

UICharacterHotkey* UICharacterHotkeys::HotkeyForAimming() {
    if (GameInstance::UseMobileInput()) {
        IHotkeyJoystickEventHandler* joystick = HotkeyJoystickForAimming();
        return joystick ? joystick->Hotkey() : nullptr;
    }
    HotkeyAiming& aiming = Aiming();
    // Made again if the node was destroyed in the meantime, as the reference is then empty.
    if (!aiming.hotkeyForAimming) {
        Engine::Node& node = Engine::Node::Create("_HotkeyForDialogControlling");
        // Switched off before the slot is added, so that the slot starts on an inactive node and
        // does not appear on screen.
        node.SetActive(false);
        aiming.hotkeyForAimming = &node.AddComponent<UICharacterHotkey>();
    }
    return aiming.hotkeyForAimming.Get();
}

// Gives the remembered handler if there is one, else clones the first live one in the list. Null
// means that no handler is registered, and a later call tries again.
IHotkeyJoystickEventHandler* UICharacterHotkeys::HotkeyJoystickForAimming() {
    HotkeyAiming& aiming = Aiming();
    if (aiming.hotkeyJoystickForAimming) {
        return aiming.hotkeyJoystickForAimming.Get();
    }
    IHotkeyJoystickEventHandler* first = nullptr;
    for (const Engine::Ref<IHotkeyJoystickEventHandler>& handler : aiming.hotkeyJoysticks) {
        if (handler) {
            first = handler.Get();
            break;
        }
    }
    if (!first) {
        return nullptr;
    }
    Engine::Node& source = first->HandlerNode();
    // The clone starts switched off, so that it is named and placed before it registers itself.
    const bool wasActive = source.IsActiveSelf();
    source.SetActive(false);
    Engine::Node& clone = Instantiate(source, {.parent = source.Parent()});
    source.SetActive(wasActive);
    clone.name = "_HotkeyJoystickForAimming";
    // The parent is the only placement passed to `Instantiate`, so the local transform is copied
    // by hand.
    clone.SetLocalPosition(source.LocalPosition());
    clone.SetLocalRotation(source.LocalRotation());
    clone.SetLocalScale(source.LocalScale());
    auto* handler = clone.FindComponent<IHotkeyJoystickEventHandler>();
    // Remembered before the clone is switched on, so that a call to this method during its
    // activation finds it and makes no second clone.
    aiming.hotkeyJoystickForAimming = handler;
    clone.SetActive(true);
    UICharacterHotkey* sourceHotkey = first->Hotkey();
    if (handler && handler->Hotkey()) {
        // The clone keeps the source's bar, from which a stick handler gets its stick prefab in
        // `OnStart`. It has no assigner, an empty record and the index -1, so it stands for no
        // saved hotkey.
        handler->Hotkey()->Setup(sourceHotkey ? sourceHotkey->Bar() : nullptr, nullptr, {}, -1);
    }
    return handler;
}

void UICharacterHotkeys::SetHotkeyJoystickForAimming(IHotkeyJoystickEventHandler& handler) {
    Aiming().hotkeyJoystickForAimming = &handler;
}

// Registering twice has no effect. New handlers go to the end, and `HotkeyJoystickForAimming`
// relies on that order to pick the first one.
void UICharacterHotkeys::RegisterHotkeyJoystick(IHotkeyJoystickEventHandler& handler) {
    auto& handlers = Aiming().hotkeyJoysticks;
    std::erase_if(handlers, [](const Engine::Ref<IHotkeyJoystickEventHandler>& entry) { return !entry; });
    if (std::ranges::none_of(handlers, [&](const auto& entry) { return entry.Get() == &handler; })) {
        handlers.emplace_back(&handler);
    }
}

// Empty entries go in the same pass, so the list does not grow with handlers that are gone.
void UICharacterHotkeys::UnregisterHotkeyJoystick(const IHotkeyJoystickEventHandler& handler) {
    std::erase_if(Aiming().hotkeyJoysticks, [&](const Engine::Ref<IHotkeyJoystickEventHandler>& entry) {
        return !entry || entry.Get() == &handler;
    });
}

bool UICharacterHotkeys::IsAnyHotkeyJoyStickDragging() {
    return std::ranges::any_of(Aiming().hotkeyJoysticks, [](const Engine::Ref<IHotkeyJoystickEventHandler>& handler) {
        return handler && handler->IsDragging();
    });
}

void UICharacterHotkeys::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, filterCategories, doNotIncludeSkills, filterSkillTypes, doNotIncludeItems, filterItemTypes,
                  doNotIncludeGuildSkills, uiCharacterHotkeyAssigner, uiCharacterHotkeys, uiCharacterSkillPrefab,
                  uiCharacterItemPrefab, uiGuildSkillPrefab, hotkeyAimJoyStickPrefab, hotkeyCancelArea,
                  consoleConfirmButtonName);
    fields.Action("UpdateData", this, &UICharacterHotkeys::UpdateData);
}

// The selection is dropped before the bar hides, so that no slot is still selected when it is
// shown again.
void UICharacterHotkeys::Hide() {
    CacheSelectionManager().DeselectSelectedUI();
    UIBase::Hide();
}

// The mode is set on each call, so no caller can meet the manager before it is limited to one
// selected slot.
UICharacterHotkeySelectionManager& UICharacterHotkeys::CacheSelectionManager() const {
    UICharacterHotkeySelectionManager& manager = UICharacterHotkeySelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

void UICharacterHotkeys::SetupSlotsOnce() {
    if (_areSlotsSetUp) {
        return;
    }
    // Raised before the slots are touched, so that a call back into `UpdateData` during the setup
    // does not begin it again.
    _areSlotsSetUp = true;
    UICharacterHotkeySelectionManager& manager = CacheSelectionManager();
    manager.DeselectSelectedUI();
    manager.Clear();
    _cacheUICharacterHotkeys.clear();
    bool isFirst = true;
    for (const UICharacterHotkeyPair& pair : uiCharacterHotkeys) {
        // A pair without an id or without a view cannot be bound, and is left out of the map and
        // the selection.
        if (pair.hotkeyId.empty() || !pair.ui) {
            continue;
        }
        // The record holds the id alone and the index is -1, so a slot is usable and empty until
        // `UpdateData` finds a saved record for it.
        pair.ui->Setup(this, uiCharacterHotkeyAssigner.Get(), {.hotkeyId = pair.hotkeyId}, -1);
        _cacheUICharacterHotkeys[pair.hotkeyId].emplace_back(pair.ui);
        manager.Add(pair.ui.Get());
        // The first usable pair is selected, which need not be the first in the list: if pair 0
        // has no view, pair 1 is taken.
        if (isFirst) {
            manager.Select(pair.ui.Get());
            isFirst = false;
        }
    }
}

// The slots are set up even without a playing character, so that an empty bar still has its ids.
// The records are filled in by a later call.
void UICharacterHotkeys::UpdateData() {
    SetupSlotsOnce();
    const BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (!entity) {
        return;
    }
    const auto& hotkeys = entity->Hotkeys();
    for (int index = 0; index < hotkeys.Count(); ++index) {
        const CharacterHotkey& record = hotkeys[index];
        // The index given to a slot is the record's place in the character's list, not the slot's
        // place on the bar. If the record at index 3 has the id "q" and two slots share "q", both
        // get that record and the index 3.
        const auto found = _cacheUICharacterHotkeys.find(record.hotkeyId);
        if (record.hotkeyId.empty() || found == _cacheUICharacterHotkeys.end()) {
            continue;
        }
        for (const Engine::Ref<UICharacterHotkey>& slot : found->second) {
            if (slot) {
                slot->Setup(this, uiCharacterHotkeyAssigner.Get(), record, index);
                slot->Show();
            }
        }
    }
}

void UICharacterHotkeys::OnCreate() {
    UIBase::OnCreate();
    // The prefab serves as a template: `OnStart` of the stick handler copies it and switches on
    // the copy.
    if (hotkeyAimJoyStickPrefab) {
        hotkeyAimJoyStickPrefab->GetNode().SetActive(false);
    }
    UI::SetActive(hotkeyCancelArea.Get(), false);
}

void UICharacterHotkeys::OnEnable() {
    // Read once at the start, as the events below only report later changes.
    UpdateData();
    // The character is followed before the listeners are added, because they attach to the one
    // being followed.
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, &UICharacterHotkeys::UpdateData);
    _follower.Listen(&BasePlayerCharacterEntity::onHotkeysOperation, this, &UICharacterHotkeys::UpdateData);
}

void UICharacterHotkeys::OnDisable() {
    _follower.Stop();
}

void UICharacterHotkeys::UpdateTouchAim() const {
    // A copy: a handler's update may register the aiming clone.
    std::vector<Engine::Ref<IHotkeyJoystickEventHandler>> handlers = Aiming().hotkeyJoysticks;
    // Those that aim go first, so that a stick let go in this frame finishes its use before one tapped in this frame
    // takes the bar, wherever the two lie on it.
    std::ranges::stable_partition(handlers, [](const Engine::Ref<IHotkeyJoystickEventHandler>& handler) {
        return handler && handler->IsDragging();
    });
    bool isAnyDragging = false;
    for (const Engine::Ref<IHotkeyJoystickEventHandler>& handler : handlers) {
        if (!handler) {
            continue;
        }
        // The update may end the aim or destroy the handler, so the handler and the slot in use
        // are looked up again afterwards.
        handler->UpdateEvent();
        if (handler && UsingHotkey() && handler->Hotkey() == UsingHotkey()) {
            // Of all handlers, the one whose slot is in use provides the shared position.
            // `FinishHotkeyAimControls` passes on this value when the stick is let go in a later
            // frame.
            Aiming().aimPosition = handler->GetAimPosition();
        }
        isAnyDragging |= handler && handler->IsDragging();
    }
    UI::SetActive(hotkeyCancelArea.Get(), isAnyDragging);
}

// With touch input the handlers do everything. Otherwise the slot in use gets its aim here, with
// zero axes because no stick is involved.
void UICharacterHotkeys::Update() {
    if (GameInstance::UseMobileInput()) {
        UpdateTouchAim();
        return;
    }
    UICharacterHotkey* hotkey = UsingHotkey();
    if (!hotkey) {
        return;
    }
    Aiming().aimPosition = hotkey->UpdateAimControls({});
    const bool isConfirmed = GameInstance::UseConsoleInput() ? InputManager::GetButtonDown(consoleConfirmButtonName)
                                                             : InputManager::GetMouseButtonDown(0);
    // A channelled ability is not ended by a press, and a press made while the interface blocks
    // the controller does not count as a confirmation.
    if (isConfirmed && !hotkey->IsChanneledAbility() && !UIBlockController::IsBlockController()) {
        FinishHotkeyAimControls(false);
    }
}

// The stick beside a slot.

UICharacterHotkey* UICharacterHotkeyJoystickEventHandler::Hotkey() const {
    return _hotkey.Get();
}

bool UICharacterHotkeyJoystickEventHandler::Interactable() const {
    return _hotkey && _hotkey->IsAssigned();
}

MobileMovementJoystick* UICharacterHotkeyJoystickEventHandler::Joystick() const {
    return _joystick.Get();
}

void UICharacterHotkeyJoystickEventHandler::OnCreate() {
    _hotkey = GetNode().FindComponent<UICharacterHotkey>();
    // This is only a warning: the handler registers all the same.
    if (GetNode().FindComponent<UICharacterHotkeys>()) {
        Engine::Log::Warning("UICharacterHotkeyJoystickEventHandler",
                             "this should not be in the same game object with `UICharacterHotkeys` component");
    }
    UICharacterHotkeys::RegisterHotkeyJoystick(*this);
}

// Makes the stick for this slot from the bar's prefab. Without a bar or a prefab there is no
// stick, and `UpdateEvent` then returns at once.
void UICharacterHotkeyJoystickEventHandler::OnStart() {
    UICharacterHotkey* hotkey = _hotkey.Get();
    const UICharacterHotkeys* bar = hotkey ? hotkey->Bar() : nullptr;
    if (!bar || !bar->hotkeyAimJoyStickPrefab) {
        return;
    }
    // The stick becomes a sibling of the slot, not a child, which is why it has to follow the slot
    // and be switched on and off with it by hand.
    Engine::Node& node = Instantiate(bar->hotkeyAimJoyStickPrefab->GetNode(), {.parent = GetNode().Parent()});
    FollowSlot(node, GetNode());
    node.SetActive(true);
    auto* joystick = node.FindComponent<MobileMovementJoystick>();
    if (!joystick) {
        return;
    }
    // The slot's id is part of the axis names, so that two sticks do not write to the same axes.
    // The slot "2" gets both names with "_2" at the end.
    _hotkeyAxisNameX = std::string(HOTKEY_AXIS_X) + "_" + hotkey->HotkeyId();
    _hotkeyAxisNameY = std::string(HOTKEY_AXIS_Y) + "_" + hotkey->HotkeyId();
    joystick->axisXName = _hotkeyAxisNameX;
    joystick->axisYName = _hotkeyAxisNameY;
    joystick->setAsLastSiblingOnDrag = true;
    joystick->hideWhileIdle = true;
    // A starting value: `UpdateEvent` sets it each time according to whether the slot is assigned.
    joystick->interactable = true;
    _joystick = joystick;
    _hotkeyCancelArea = bar->hotkeyCancelArea;
}

void UICharacterHotkeyJoystickEventHandler::OnEnable() {
    if (_joystick) {
        _joystick->GetNode().SetActive(true);
    }
}

// Switching off the slot's node does not reach its sibling, and the stick would otherwise remain
// on screen without its slot.
void UICharacterHotkeyJoystickEventHandler::OnDisable() {
    if (_joystick) {
        _joystick->GetNode().SetActive(false);
    }
}

void UICharacterHotkeyJoystickEventHandler::OnDestroy() {
    // A slot destroyed in the middle of a drag gives up the aim, or it would stay the one in use.
    if (_isDragging && _hotkey) {
        UICharacterHotkeys::ForgetHotkey(*_hotkey);
    }
    _isDragging = false;
    UICharacterHotkeys::UnregisterHotkeyJoystick(*this);
}

// Takes one press through its stages: claim the aim, track the finger, then use, cancel or open
// the assign window. It relies on being called every frame, as it compares the stick's state with
// its own flags to notice a press and a lift.
void UICharacterHotkeyJoystickEventHandler::UpdateEvent() {
    UICharacterHotkey* hotkey = _hotkey.Get();
    MobileMovementJoystick* joystick = _joystick.Get();
    if (!hotkey || !joystick) {
        return;
    }
    // Repeated at each update, because the layout may move the slot after the stick was made.
    FollowSlot(joystick->GetNode(), hotkey->GetNode());
    joystick->interactable = hotkey->IsAssigned();
    LetSlotTakePointer(*joystick, *hotkey);

    // After a long press has opened the assign window the finger is still down. Without this wait
    // the next frame would take it for a new press and aim again.
    if (_waitsForLift) {
        if (joystick->IsDragging()) {
            return;
        }
        _waitsForLift = false;
    }
    if (joystick->IsDragging() && !_isDragging) {
        // The aim is claimed before the flag is raised, because `SetUsingHotkey` does nothing
        // while a registered handler reports a drag.
        UICharacterHotkeys::SetUsingHotkey(hotkey);
        _isDragging = true;
        _pressedAt = Engine::Time::PreciseUnscaledTime();
        _hasLeftSlot = false;
    }
    // Another slot holds the aim, or it was cancelled elsewhere. The flag is dropped, so a finger
    // that is still down claims again in the next frame.
    if (UICharacterHotkeys::UsingHotkey() != hotkey) {
        _isDragging = false;
        return;
    }
    _hotkeyAxes = {InputManager::GetAxis(_hotkeyAxisNameX, false), InputManager::GetAxis(_hotkeyAxisNameY, false)};
    _hotkeyCancel = false;
    if (const auto* cancelRect =
            _hotkeyCancelArea ? _hotkeyCancelArea->FindComponent<Engine::RectTransform>() : nullptr) {
        // Tested before the lift is handled, so that the finger's last position decides between
        // use and cancel. Without a cancel area the result stays false.
        _hotkeyCancel = cancelRect->ContainsScreenPoint(joystick->CurrentPosition());
    }
    // The slot may be in use without a drag, for instance after a click, and then there is no lift
    // here that could end it.
    if (!_isDragging) {
        return;
    }
    if (joystick->IsDragging()) {
        // Once set it stays set for this press: a finger that slides off the slot and returns is
        // aiming, and does not open the window.
        _hasLeftSlot |= !Engine::RectTransform::Of(hotkey->GetNode()).ContainsScreenPoint(joystick->CurrentPosition());
        // A channelled ability is used by holding, so a finger on it never asks for the window.
        if (!_hasLeftSlot && !hotkey->IsChanneledAbility() &&
            Engine::Time::PreciseUnscaledTime() - _pressedAt >= kHoldToAssignSeconds) {
            _isDragging = false;
            _waitsForLift = true;
            // Finished as a cancel, so that holding a slot to change it does not also use what is
            // on it.
            UICharacterHotkeys::FinishHotkeyAimControls(true);
            hotkey->OnClickAssign();
            return;
        }
        _aimPosition = hotkey->UpdateAimControls(_hotkeyAxes);
        // A quick tap is over within its frame, so it is used in that frame, as a longer press is used in the frame of
        // its lift, and not a frame later. A channelled ability runs while held, which a tap never is.
        if (!joystick->IsTapOver() || hotkey->IsChanneledAbility()) {
            return;
        }
        // `UpdateTouchAim` copies the position only after this method returns, which is too late
        // for a tap that finishes below.
        Aiming().aimPosition = _aimPosition;
    }
    // Reached by a lift or a finished tap. After a lift the shared position is still the one from
    // the last frame of the drag.
    _isDragging = false;
    UICharacterHotkeys::FinishHotkeyAimControls(_hotkeyCancel);
}

// The fixed button.

void UIStaticHotkeyJoystickEventHandler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("OnClickUse", this, &UIStaticHotkeyJoystickEventHandler::OnClickUse);
}

UICharacterHotkey* UIStaticHotkeyJoystickEventHandler::Hotkey() const {
    return _hotkey.Get();
}

bool UIStaticHotkeyJoystickEventHandler::Interactable() const {
    return _hotkey && _hotkey->IsAssigned();
}

void UIStaticHotkeyJoystickEventHandler::OnCreate() {
    _hotkey = GetNode().FindComponent<UICharacterHotkey>();
    if (GetNode().FindComponent<UICharacterHotkeys>()) {
        Engine::Log::Warning("UIStaticHotkeyJoystickEventHandler",
                             "this should not be in the same game object with `UICharacterHotkeys` component");
    }
    UICharacterHotkeys::RegisterHotkeyJoystick(*this);
}

void UIStaticHotkeyJoystickEventHandler::OnDestroy() {
    UICharacterHotkeys::UnregisterHotkeyJoystick(*this);
}

// Does nothing until `OnClickUse` has put this slot in use. It then aims with zero axes and uses
// the slot when "Fire1" is released.
void UIStaticHotkeyJoystickEventHandler::UpdateEvent() {
    UICharacterHotkey* hotkey = _hotkey.Get();
    if (!hotkey || UICharacterHotkeys::UsingHotkey() != hotkey) {
        return;
    }
    _aimPosition = hotkey->UpdateAimControls({});
    if (InputManager::GetButtonUp("Fire1")) {
        UICharacterHotkeys::FinishHotkeyAimControls(false);
    }
}

// A slot with its own aim controls is only put in use here, and `UpdateEvent` finishes it. Any
// other slot is used at once, after the aim in progress has been cancelled.
void UIStaticHotkeyJoystickEventHandler::OnClickUse() {
    UICharacterHotkey* hotkey = _hotkey.Get();
    if (!hotkey) {
        return;
    }
    if (hotkey->HasCustomAimControls()) {
        UICharacterHotkeys::SetUsingHotkey(hotkey);
        return;
    }
    UICharacterHotkeys::SetUsingHotkey(nullptr);
    hotkey->OnClickUse();
}

// Makes the handler on this node the aiming joystick, so that none is cloned. The node then waits
// switched off until `SetupHotkeyForAimming` needs it.
void UITagHotkeyJoystickForAimming::OnCreate() {
    if (auto* handler = GetNode().FindComponent<IHotkeyJoystickEventHandler>()) {
        UICharacterHotkeys::SetHotkeyJoystickForAimming(*handler);
    }
    GetNode().SetActive(false);
}

} // namespace Fenwyr
