#pragma once

#include "ui/framework/behaviours/ui_drag_handler.hpp"

namespace Fenwyr {

class UICharacterHotkey;
class UICharacterSkill;

/// Carries a skill view to a hotkey slot, or out of one.
class UICharacterSkillDragHandler final : public UIDragHandler {
public:
    FENWYR_MEMBER_ENUM(SourceLocation, std::uint8_t, Skills = 0, Hotkey = 1);

    /// A drag that no target takes does nothing.
    bool requireDropArea = false;
    /// Otherwise such a drag out of a slot clears that slot.
    bool enableUnassignHotkeyAction = true;

    void Describe(Engine::Fields& fields) override;

    SourceLocation Location() const { return _location; }
    UICharacterHotkey* UIHotkey() const;
    /// The skill view on its own node, or the nearest above it.
    UICharacterSkill* CacheUI() const;

    void SetupForSkills(UICharacterSkill& ui);
    void SetupForHotkey(UICharacterHotkey& ui);

    /// False until it is set up.
    bool CanDrag() const override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    SourceLocation _location = SourceLocation::Skills;
    Engine::Ref<UICharacterSkill> _uiSkill;
    Engine::Ref<UICharacterHotkey> _uiHotkey;
};

} // namespace Fenwyr
