#pragma once

#include "core/text/language.hpp"
#include "records/character/character_buff.hpp"
#include "ui/character/ui_character_list_view.hpp"

#include <span>
#include <vector>

namespace Fenwyr {

class BaseGameData;
class UIBuff;

/// One running buff: where it comes from, and how long it has left.
class UICharacterBuff final : public UIDataForCharacter<CharacterBuff> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyBuffDuration = UIFormatKeys::UI_FORMAT_BUFF_DURATION;
    UILocaleKeySetting formatKeyBuffRemainsDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextTitle;
    ImageRef imageIcon;
    TextRef uiTextDuration;
    TextRef uiTextRemainsDuration;
    ImageRef imageDurationGage;
    Engine::Ref<UIBuff> uiBuff;

    void Describe(Engine::Fields& fields) override;

private:
    void OnDisable() override;
    void Update() override;
    void UpdateUI() override;
    void UpdateData() override;

    std::shared_ptr<const CalculatedBuff> _calculatedBuff;
    /// Runs on between two records. For a buff that uses real time it is the end time, and stands still.
    float _buffRemainsDuration = 0.0f;
};

using UICharacterBuffSelectionManager = UISelectionManager<CharacterBuff, UICharacterBuff>;

namespace UICharacterBuffsUtils {

/// The definition that a buff comes from; a party skill buff names none here.
const BaseGameData* SourceOf(const CharacterBuff& buff);
/// The buffs that have time left.
std::vector<CharacterBuff> GetFilteredList(std::span<const CharacterBuff> list);

} // namespace UICharacterBuffsUtils

/// The running buffs of a character; a dead one shows none.
class UICharacterBuffs final : public UICharacterListView<CharacterBuff, UICharacterBuff> {
public:
    void UpdateData(ICharacterData* character);
};

} // namespace Fenwyr
