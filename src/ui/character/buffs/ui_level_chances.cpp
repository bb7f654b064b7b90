/*
 * Turns a total chance for a status effect or a buff removal into text level by level, for one
 * entry or for a whole list. The class templates hold the shared steps, while overloads on the
 * source pointer and one compile-time flag choose the getters and format keys. A list fills its
 * entries and its joined text from the same map of amounts. The bodies stay in this source file,
 * so other files rely on the instantiations at its end.
 */
#include "ui/character/buffs/ui_level_chances.hpp"

#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "ui/framework/view_helpers.hpp"

#include <vector>

namespace Fenwyr {
namespace {

const BaseGameData* GameDataOf(const StatusEffect* effect) {
    // A status effect is game data itself, whereas a removal only points to the data it is about.
    return effect;
}

const BaseGameData* GameDataOf(const BuffRemoval* removal) {
    return removal ? removal->source.data : nullptr;
}

std::string TitleOf(const StatusEffect* effect) {
    return UI::TitleOf(effect);
}

std::string TitleOf(const BuffRemoval* removal) {
    return removal ? removal->Title() : UI::TitleOf(nullptr);
}

/// The chance at each level that the total reaches, with the level and the percentage in the entry format.
std::string EntriesText(const StatusEffect* effect, float amount, const UILocaleKeySetting& entryFormat,
                        const std::string& separator) {
    return effect ? effect->GetResistanceEntriesText(amount, entryFormat.ToFormat(), separator) : std::string();
}

std::string EntriesText(const BuffRemoval* removal, float amount, const UILocaleKeySetting& entryFormat,
                        const std::string& separator) {
    return removal ? removal->GetChanceEntriesText(amount, entryFormat.ToFormat(), separator) : std::string();
}

template <typename Source>
constexpr bool kIsResistance = std::is_same_v<std::remove_const_t<Source>, StatusEffect>;

template <typename Source>
UILocaleKeySetting EntryFormat() {
    return kIsResistance<Source> ? UIFormatKeys::UI_FORMAT_STATUS_EFFECT_RESISTANCE_ENTRY
                                 : UIFormatKeys::UI_FORMAT_BUFF_REMOVAL_ENTRY;
}

template <typename Source>
UILocaleKeySetting EntriesFormat() {
    return kIsResistance<Source> ? UIFormatKeys::UI_FORMAT_STATUS_EFFECT_RESISTANCE_ENTRIES
                                 : UIFormatKeys::UI_FORMAT_BUFF_REMOVAL_ENTRIES;
}

} // namespace

template <typename Source>
UILevelChance<Source>::UILevelChance()
    : formatKeyEntry(EntryFormat<Source>()), formatKeyTitleWithEntries(EntriesFormat<Source>()) {}

template <typename Source>
void UILevelChance<Source>::Describe(Engine::Fields& fields) {
    UISelectionEntry<UILevelChanceData<Source>>::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyEntry, formatKeyEntriesOnly, formatKeyTitleWithEntries, entriesSeparator,
                  uiGameDataElements, uiTextEntriesOnly, uiTextTitleWithEntries);
}

template <typename Source>
void UILevelChance<Source>::UpdateData() {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    const Source* source = this->_data.source;
    uiGameDataElements.ShowGameData(GameDataOf(source));
    const std::string entries = EntriesText(source, this->_data.amount, formatKeyEntry, entriesSeparator);
    UI::SetFormat(uiTextEntriesOnly, formatKeyEntriesOnly, entries);
    UI::SetFormat(uiTextTitleWithEntries, formatKeyTitleWithEntries, TitleOf(source), entries);
}

template <typename Source>
UILevelChances<Source>::UILevelChances()
    : formatKeyEntry(EntryFormat<Source>()), formatKeyEntries(EntriesFormat<Source>()) {}

template <typename Source>
void UILevelChances<Source>::Describe(Engine::Fields& fields) {
    UIListView<UILevelChanceData<Source>, UILevelChance<Source>>::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyEntry, formatKeyEntries, entriesSeparator, uiTextAllEntries, isBonus);
}

template <typename Source>
void UILevelChances<Source>::UpdateData(const AmountMap<Source, float>& amounts) {
    // The list is optional: without a prefab and a container no entries are built, but the joined
    // text is still made.
    if (this->uiPrefab && this->uiContainer) {
        this->Rebuild(amounts, [](int index, const auto& amount, UILevelChance<Source>& entry) {
            entry.SetData({amount.first, amount.second});
            // True for the first entry alone, which makes it the selected one.
            return index == 0;
        });
    }
    std::vector<std::string> lines;
    for (const auto& [source, amount] : amounts) {
        if (!source) {
            continue;
        }
        const std::string entries = EntriesText(source, amount, formatKeyEntry, entriesSeparator);
        if (std::string line = UI::Format(formatKeyEntries, TitleOf(source), entries); !line.empty()) {
            // The plus sign is added after the test for an empty line, otherwise a blank result
            // would show as a lone "+". As a bonus, "Stun 5%" becomes "+Stun 5%".
            lines.push_back((isBonus ? "+" : "") + line);
        }
    }
    UI::SetTextIf(!lines.empty(), uiTextAllEntries, Engine::Text::Join(lines, "\n"));
}

template <typename Source>
void UILevelChances<Source>::ShowIfAny(const AmountMap<Source, float>& amounts) {
    if (amounts.empty()) {
        this->Hide();
        return;
    }
    // Shown before it is filled, as in ShowApplyings, because filling also selects the first
    // entry.
    this->Show();
    UpdateData(amounts);
}

// The header declares these four as extern, so their code comes from here. Another source type
// needs its own lines in both places, plus overloads of GameDataOf, TitleOf and EntriesText.
template class UILevelChance<StatusEffect>;
template class UILevelChance<const BuffRemoval>;
template class UILevelChances<StatusEffect>;
template class UILevelChances<const BuffRemoval>;

} // namespace Fenwyr
