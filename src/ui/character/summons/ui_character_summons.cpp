/*
 * Shows a character's summons as rows, with one row for all summons of the same skill, and counts
 * down the time each row's summon has left. The list rebuilds its rows when enabled and on each
 * summons operation of the playing character. The first summon of a skill gets a row and later
 * ones are added to that row's stack. A row counts down by itself between refreshes and takes its
 * time from the data only when it has run out or lags clearly behind.
 */
#include "ui/character/summons/ui_character_summons.hpp"

#include "core/text/shown.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UICharacterSummon::Describe(Engine::Fields& fields) {
    UIDataForCharacter::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeySummonRemainsDuration, formatKeySummonStack, uiTextTitle,
                  uiTextRemainsDuration, uiTextStack, imageIcon, uiCharacter, uiBuff, onTypeIsSkill, onTypeIsPet,
                  onStackEntriesEmpty, onStackEntriesNotEmpty);
    fields.Action("OnClickUnSummon", this, &UICharacterSummon::OnClickUnSummon);
}

// A row may have served another summon before, so its old stack is cleared. This also refreshes
// the stack label and raises onStackEntriesEmpty on every setup, and it means that stack entries
// must be added after Setup.
void UICharacterSummon::Setup(CharacterSummon data, ICharacterData* character, int indexOfData) {
    UIDataForCharacter::Setup(std::move(data), character, indexOfData);
    ClearStackingEntries();
}

void UICharacterSummon::AddStackingEntry(const CharacterSummon& summon) {
    // Keyed by object id, so adding the same summon again replaces its entry and does not raise
    // the count. The summon that the row itself shows is not put in here by the list.
    _stackingEntries[summon.objectId] = summon;
    OnStackingEntriesUpdate();
}

void UICharacterSummon::RemoveStackingEntry(std::uint32_t objectId) {
    _stackingEntries.erase(objectId);
    OnStackingEntriesUpdate();
}

void UICharacterSummon::ClearStackingEntries() {
    _stackingEntries.clear();
    OnStackingEntriesUpdate();
}

void UICharacterSummon::OnStackingEntriesUpdate() {
    UI::SetFormat(uiTextStack, formatKeySummonStack, Shown::N0(StackCount()));
    (_stackingEntries.empty() ? onStackEntriesEmpty : onStackEntriesNotEmpty).Raise();
}

void UICharacterSummon::OnClickUnSummon() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // Summons that come from a skill are not dismissed by a click. The row is not removed here
    // either; it goes when the list is rebuilt.
    if (player && (_data.type == SummonType::Custom || _data.type == SummonType::PetItem)) {
        player->CallCmdUnSummon(_data.objectId);
    }
}

void UICharacterSummon::OnDisable() {
    UIDataForCharacter::OnDisable();
    // Zero makes the next UpdateUI take the time from the data instead of resuming an old count.
    _summonRemainsDuration = 0.0f;
}

void UICharacterSummon::Update() {
    UIDataForCharacter::Update();
    if (_summonRemainsDuration > 0.0f) {
        // Held at zero, so a frame of 0.05 seconds with 0.02 left ends the count at 0 and not
        // below it.
        _summonRemainsDuration = std::max(_summonRemainsDuration - Engine::Time::DeltaTime(), 0.0f);
    }
    UI::SetFormatIf(_summonRemainsDuration > 0.0f, uiTextRemainsDuration, formatKeySummonRemainsDuration,
                    Shown::N0(_summonRemainsDuration));
}

void UICharacterSummon::UpdateUI() {
    // A count that is still running is left alone, so that a refresh does not set it back to the
    // time stored in the data.
    if (_summonRemainsDuration <= 0.0f) {
        _summonRemainsDuration = _data.summonRemainsDuration;
    }
}

void UICharacterSummon::UpdateData() {
    // Small differences from the server would only make the count jump.
    if (_data.summonRemainsDuration - _summonRemainsDuration > 1.0f) {
        _summonRemainsDuration = _data.summonRemainsDuration;
    }
    // Stays null for any type other than a pet item or a skill. The title and icon are then set
    // from null, and the creature and buff views are hidden.
    const BaseGameData* source = nullptr;
    if (_data.type == SummonType::PetItem) {
        onTypeIsPet.Raise();
        source = dynamic_cast<const BaseItem*>(_data.GetPetItem());
    } else if (_data.type == SummonType::Skill) {
        onTypeIsSkill.Raise();
        source = _data.GetSkill();
    }
    UI::SetFormat(uiTextTitle, formatKeyTitle, UI::TitleOf(source));
    SetImageGameDataIcon(imageIcon, source);

    BaseMonsterCharacterEntity* creature = source ? _data.CacheEntity() : nullptr;
    if (uiCharacter) {
        UI::SetVisible(uiCharacter.Get(), creature != nullptr);
        if (creature) {
            // Set before the creature is handed over, so that the view is already marked as not
            // showing the playing character.
            uiCharacter->SetNotForOwningCharacter(true);
            uiCharacter->SetData(CharacterHandle(creature));
        }
    }
    if (uiBuff) {
        UI::SetVisible(uiBuff.Get(), source != nullptr);
        if (source) {
            uiBuff->SetData({_data.GetBuff()->GetBuff(), _data.level});
        }
    }
}

void UICharacterSummons::UpdateData(ICharacterData* character) {
    _character = character;
    // The selected summon is remembered by object id before the manager is cleared, as the
    // selection is lost with it.
    const std::optional<CharacterSummon> selected = SelectedData();
    const std::uint32_t selectedObjectId = selected ? selected->objectId : 0;
    std::vector<CharacterSummon> summons;
    if (character) {
        summons.assign(character->Summons().begin(), character->Summons().end());
    }
    // Maps a skill's data id to the first row made for it. Of three summons from one skill, the
    // first gets the row and the other two join its stack.
    std::map<int, Engine::Ref<UICharacterSummon>> skillEntries;
    UICharacterSummonSelectionManager& manager = CacheSelectionManager();
    manager.DeselectSelectedUI();
    manager.Clear();
    CacheList().Generate(summons, [&](int index, const CharacterSummon& summon, Engine::Node* entry) {
        auto* ui = entry ? entry->FindComponent<UICharacterSummon>() : nullptr;
        if (!ui) {
            return;
        }
        if (summon.type == SummonType::Skill) {
            if (const auto found = skillEntries.find(summon.dataId); found != skillEntries.end() && found->second) {
                found->second->AddStackingEntry(summon);
                // The list has already made a node for this summon, so it is hidden. It never
                // reaches the manager and cannot be selected by itself.
                entry->SetActive(false);
                return;
            }
        }
        ui->Setup(summon, character, index);
        ui->Show();
        if (summon.type == SummonType::PetItem) {
            // Pets go above the other rows. Each new one takes the top, so of two pets the later
            // stands first.
            entry->SetAsFirstSibling();
        } else if (summon.type == SummonType::Skill) {
            skillEntries[summon.dataId] = ui;
        }
        manager.Add(ui);
        if (summon.objectId == selectedObjectId) {
            manager.Select(ui);
        }
    });
    // Counts the rows that were set up, not the summons; stacked ones are covered by the row they
    // joined.
    UI::SetActive(listEmptyObject.Get(), manager.Count() == 0);
}

void UICharacterSummons::UpdateOwningCharacterData() {
    // Without a playing character the rows stay as they are.
    if (IPlayerCharacterData* playing = GameInstance::PlayingCharacter()) {
        UpdateData(playing);
    }
}

void UICharacterSummons::OnEnable() {
    UICharacterListView::OnEnable();
    // Loaded before listening, because summons may have changed while the follower was stopped.
    UpdateOwningCharacterData();
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onSummonsOperation, this,
                     &UICharacterSummons::UpdateOwningCharacterData);
}

void UICharacterSummons::OnDisable() {
    UICharacterListView::OnDisable();
    CacheSelectionManager().DeselectSelectedUI();
    _follower.Stop();
}

} // namespace Fenwyr
