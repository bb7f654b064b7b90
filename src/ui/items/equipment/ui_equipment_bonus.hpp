#pragma once

#include "core/text/language.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "records/character/character_item.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

#include <array>
#include <vector>

namespace Fenwyr {

class EquipmentSet;
class UICharacterItems;
struct EquipmentBonus;

struct UIEquipmentSetData {
    EquipmentSet* equipmentSet = nullptr;
    /// As the stat cache counts the worn pieces: the first counts 0, and each further one 1.
    int equippedCount = 0;

    UIEquipmentSetData() = default;
    UIEquipmentSetData(EquipmentSet* set, int count) : equipmentSet(set), equippedCount(count) {}
};

struct UIEquipmentSocketsData {
    CharacterItem characterItem;
    std::vector<SocketEnhancerType> availableSocketEnhancerTypes;

    UIEquipmentSocketsData() = default;
    UIEquipmentSocketsData(CharacterItem record, std::vector<SocketEnhancerType> types)
        : characterItem(std::move(record)), availableSocketEnhancerTypes(std::move(types)) {}
};

/// Writes what an equipment bonus gives as lines of text, each from a format key of the view.
template <typename T>
class UIBaseEquipmentBonus : public UISelectionEntry<T> {
public:
    /// In the order of `CharacterStatInfos`; authored under names such as `formatKeyHpStats` and
    /// `formatKeyHpRateStats`.
    std::array<UILocaleKeySetting, kCharacterStatCount> statFormats;
    std::array<UILocaleKeySetting, kCharacterStatCount> rateStatFormats;
    UILocaleKeySetting formatKeyAttributeAmount = UIFormatKeys::UI_FORMAT_ATTRIBUTE_AMOUNT;
    UILocaleKeySetting formatKeyAttributeAmountRate = UIFormatKeys::UI_FORMAT_ATTRIBUTE_RATE;
    UILocaleKeySetting formatKeyResistanceAmount = UIFormatKeys::UI_FORMAT_RESISTANCE_AMOUNT;
    UILocaleKeySetting formatKeyDamageAmount = UIFormatKeys::UI_FORMAT_DAMAGE_WITH_ELEMENTAL;
    UILocaleKeySetting formatKeyDamageAmountRate = UIFormatKeys::UI_FORMAT_DAMAGE_WITH_ELEMENTAL_RATE;
    UILocaleKeySetting formatKeyArmorAmount = UIFormatKeys::UI_FORMAT_ARMOR_AMOUNT;
    UILocaleKeySetting formatKeyArmorAmountRate = UIFormatKeys::UI_FORMAT_ARMOR_RATE;
    UILocaleKeySetting formatKeySkillLevel = UIFormatKeys::UI_FORMAT_SKILL_LEVEL;
    TextRef uiTextAllBonus;

    UIBaseEquipmentBonus();

    void Describe(Engine::Fields& fields) override;
    /// One line for each thing that the bonus gives; empty when it gives nothing.
    std::string GetEquipmentBonusText(const EquipmentBonus& bonus);
};

/// The effects of the set that an item belongs to, each marked as worn or not.
class UIEquipmentSet final : public UIBaseEquipmentBonus<UIEquipmentSetData> {
public:
    UILocaleKeySetting formatKeySet = UIFormatKeys::UI_FORMAT_EQUIPMENT_SET;
    UILocaleKeySetting formatKeyAppliedEffect = UIFormatKeys::UI_FORMAT_EQUIPMENT_SET_APPLIED_EFFECT;
    UILocaleKeySetting formatKeyUnappliedEffect = UIFormatKeys::UI_FORMAT_EQUIPMENT_SET_UNAPPLIED_EFFECT;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

/// What sits in an item's sockets or, with `isBonus`, the random bonuses that it carries.
class UIEquipmentSockets final : public UIBaseEquipmentBonus<UIEquipmentSocketsData> {
public:
    Engine::Ref<UICharacterItems> uiAppliedSocketEnhancerItems;
    bool isBonus = false;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

extern template class UIBaseEquipmentBonus<UIEquipmentSetData>;
extern template class UIBaseEquipmentBonus<UIEquipmentSocketsData>;

} // namespace Fenwyr
