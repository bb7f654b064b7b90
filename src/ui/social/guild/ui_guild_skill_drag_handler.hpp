#pragma once

#include "engine/base/objects/enum.hpp"
#include "ui/framework/behaviours/ui_drag_handler.hpp"

namespace Fenwyr {

class UICharacterHotkey;
class UIGuildSkill;

/// Carries a guild skill from the guild panel to the hotkey bar, or off a hotkey slot to clear it.
class UIGuildSkillDragHandler final : public UIDragHandler {
public:
    FENWYR_MEMBER_ENUM(SourceLocation, int, Skills = 0, Hotkey = 1);

    bool requireDropArea = false;
    bool enableUnassignHotkeyAction = true;

    void Describe(Engine::Fields& fields) override;

    SourceLocation Location() const { return _location; }
    UIGuildSkill* UISkill() const { return _uiSkill.Get(); }
    UICharacterHotkey* UIHotkey() const { return _uiHotkey.Get(); }
    /// The guild skill view on the handler's own node.
    UIGuildSkill* CacheUI() const;

    void SetupForSkills(UIGuildSkill* skill);
    void SetupForHotkey(UICharacterHotkey* hotkey);

    bool CanDrag() const override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    SourceLocation _location = SourceLocation::Skills;
    Engine::Ref<UIGuildSkill> _uiSkill;
    Engine::Ref<UICharacterHotkey> _uiHotkey;
    mutable Engine::Ref<UIGuildSkill> _cacheUI;
};

} // namespace Fenwyr
