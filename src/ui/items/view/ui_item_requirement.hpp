/*
 * Declares the view that fills up to three texts from an item's requirement, with a pair of
 * formats for each text so that a met and an unmet condition read differently. The work happens in
 * UpdateData, which reads the held item and the playing character.
 */
#pragma once

#include "core/text/language.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

namespace Fenwyr {

class IItemWithRequirement;

/// Who may use an item: its level, classes and factions, each marked when the playing character falls short.
class UIItemRequirement final : public UISelectionEntry<const IItemWithRequirement*> {
public:
    UILocaleKeySetting formatKeyRequireLevel = UIFormatKeys::UI_FORMAT_REQUIRE_LEVEL;
    // Takes the player's own level first and the required level second, whereas the met format
    // gets the required level in both places.
    UILocaleKeySetting formatKeyRequireLevelNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_LEVEL_NOT_ENOUGH;
    UILocaleKeySetting formatKeyRequireClasses = UIFormatKeys::UI_FORMAT_REQUIRE_CLASS;
    UILocaleKeySetting formatKeyInvalidRequireClasses = UIFormatKeys::UI_FORMAT_INVALID_REQUIRE_CLASS;
    UILocaleKeySetting formatKeyRequireFactions = UIFormatKeys::UI_FORMAT_REQUIRE_FACTION;
    UILocaleKeySetting formatKeyInvalidRequireFactions = UIFormatKeys::UI_FORMAT_INVALID_REQUIRE_FACTION;
    TextRef uiTextRequireLevel;
    TextRef uiTextRequireClasses;
    TextRef uiTextRequireFactions;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

} // namespace Fenwyr
