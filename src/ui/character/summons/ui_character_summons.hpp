#pragma once

#include "engine/base/objects/follower.hpp"
#include "records/character/character_summon.hpp"
#include "ui/character/ui_character_list_view.hpp"
#include "ui/character/ui_data_for_character.hpp"

#include <map>

namespace Fenwyr {

class BaseGameData;
class BasePlayerCharacterEntity;
class UIBuff;
class UICharacter;

/// One summon: what called it, the time it has left, how many of its kind there are, the creature and its buff.
class UICharacterSummon final : public UIDataForCharacter<CharacterSummon> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeySummonRemainsDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeySummonStack = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextTitle;
    TextRef uiTextRemainsDuration;
    TextRef uiTextStack;
    ImageRef imageIcon;
    Engine::Ref<UICharacter> uiCharacter;
    Engine::Ref<UIBuff> uiBuff;
    Engine::Event<> onTypeIsSkill;
    Engine::Event<> onTypeIsPet;
    Engine::Event<> onStackEntriesEmpty;
    Engine::Event<> onStackEntriesNotEmpty;

    /// Lists the action `OnClickUnSummon`.
    void Describe(Engine::Fields& fields) override;

    /// Also forgets the summons stacked on it.
    void Setup(CharacterSummon data, ICharacterData* character, int indexOfData) override;
    void AddStackingEntry(const CharacterSummon& summon);
    void RemoveStackingEntry(std::uint32_t objectId);
    void ClearStackingEntries();
    /// The entry counts itself.
    int StackCount() const { return static_cast<int>(_stackingEntries.size()) + 1; }
    /// Pets and custom summons only; those of a skill go when their time is up.
    void OnClickUnSummon();

private:
    void OnDisable() override;
    void Update() override;
    void UpdateUI() override;
    void UpdateData() override;
    void OnStackingEntriesUpdate();

    std::map<std::uint32_t, CharacterSummon> _stackingEntries;
    float _summonRemainsDuration = 0.0f;
};

using UICharacterSummonSelectionManager = UISelectionManager<CharacterSummon, UICharacterSummon>;

/// The playing character's summons: pets first, and the creatures of one skill as one entry.
class UICharacterSummons final : public UICharacterListView<CharacterSummon, UICharacterSummon> {
public:
    void UpdateData(ICharacterData* character);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateOwningCharacterData();

    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
