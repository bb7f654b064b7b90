/*
 * Lists a character's running buffs and counts each one down between records. The list filters the
 * buffs, rebuilds its entries and keeps the selection by id. In an entry, UpdateData takes in the
 * record and finds its source, while Update runs the countdown and redraws the times. They share
 * _buffRemainsDuration, which holds seconds left for an ordinary buff but an end time for one that
 * uses real time, so its meaning hangs on useRealTime.
 */
#include "ui/character/buffs/ui_character_buffs.hpp"

#include "core/text/shown.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/text/text.hpp"
#include "game/caches/calculated_buff.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "records/character/i_character_data.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr {
namespace {

std::int64_t ServerSeconds() {
    // The division turns milliseconds into whole seconds, the unit in which a real-time buff holds
    // its end.
    return GameAccess::ServerTimestampOrNow() / 1000;
}

} // namespace

void UICharacterBuff::Describe(Engine::Fields& fields) {
    UIDataForCharacter::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyBuffDuration, formatKeyBuffRemainsDuration, uiTextTitle, imageIcon,
                  uiTextDuration, uiTextRemainsDuration, imageDurationGage, uiBuff);
}

void UICharacterBuff::UpdateData() {
    // A small gap between record and countdown is ignored, so the shown time does not jump with
    // each record. At 10.4 seconds left, a record of 10.0 changes nothing, while a renewed 30.0 is
    // taken over.
    if (std::abs(_data.buffRemainsDuration - _buffRemainsDuration) > 1.0f) {
        _buffRemainsDuration = _data.buffRemainsDuration;
    }
    _calculatedBuff = _data.GetBuff();
    const BaseGameData* source = UICharacterBuffsUtils::SourceOf(_data);
    UI::SetFormat(uiTextTitle, formatKeyTitle, UI::TitleOf(source));
    SetImageGameDataIcon(imageIcon, source);
    UI::SetVisible(uiBuff, source != nullptr);
    if (uiBuff && source) {
        uiBuff->SetData({_calculatedBuff->GetBuff(), _data.level});
    }
}

void UICharacterBuff::UpdateUI() {
    // Covers what the one-second tolerance in UpdateData skips: with the countdown at 0 and a
    // record of 0.8, the gap is too small there, so the value is taken here.
    if (_buffRemainsDuration <= 0.0f) {
        _buffRemainsDuration = _data.buffRemainsDuration;
    }
}

void UICharacterBuff::Update() {
    UIDataForCharacter::Update();
    const Buff* buff = _calculatedBuff ? _calculatedBuff->GetBuff() : nullptr;
    const bool isRealTime = buff && buff->useRealTime;
    const bool isUnlimited = buff && buff->unlimitedTime;
    if (_buffRemainsDuration > 0.0f && !isRealTime) {
        // An unlimited buff drops to zero, which fails the test for the remaining time below and
        // turns the gauge off. For others the lower bound stops a long frame from taking the
        // countdown below zero.
        _buffRemainsDuration = isUnlimited ? 0.0f : std::max(0.0f, _buffRemainsDuration - Engine::Time::DeltaTime());
    }
    const float duration = _calculatedBuff ? _calculatedBuff->GetDuration() : 0.0f;
    UI::SetFormat(uiTextDuration, formatKeyBuffDuration, Shown::N0(duration));

    // A buff that uses real time holds its end as Unix seconds, so its countdown stands still and its gauge is full.
    std::int64_t remains = Math::ToInt64(_buffRemainsDuration);
    if (isRealTime) {
        // An end of 5000 read at 4940 leaves 60 seconds; read at 5010 it leaves 0 and not a
        // negative time.
        remains = std::max<std::int64_t>(0, Math::ToInt64(std::trunc(_buffRemainsDuration)) - ServerSeconds());
    }
    UI::SetFormatIf(_buffRemainsDuration > 0.0f, uiTextRemainsDuration, formatKeyBuffRemainsDuration,
                    Shown::N0(isRealTime ? static_cast<double>(remains) : _buffRemainsDuration));

    // A buff without a duration gets an empty gauge instead of a division by zero. With 15 of 60
    // seconds left the fill is 0.25.
    const float fill = duration > 0.0f ? std::clamp(_buffRemainsDuration / duration, 0.0f, 1.0f) : 0.0f;
    UI::SetFill(imageDurationGage, fill);
    UI::SetActive(imageDurationGage, fill > 0.0f);
}

void UICharacterBuff::OnDisable() {
    UIDataForCharacter::OnDisable();
    // Cleared so that an entry enabled again starts from its new record and not from time left
    // over.
    _buffRemainsDuration = 0.0f;
}

namespace UICharacterBuffsUtils {

const BaseGameData* SourceOf(const CharacterBuff& buff) {
    switch (buff.type) {
    case BuffType::PotionBuff:
        return buff.GetItem();
    case BuffType::GuildSkillBuff:
        return buff.GetGuildSkill();
    case BuffType::StatusEffect:
        return buff.GetStatusEffect();
    case BuffType::SkillBuff:
    case BuffType::SkillDebuff:
        return buff.GetSkill();
    default:
        return nullptr;
    }
}

std::vector<CharacterBuff> GetFilteredList(std::span<const CharacterBuff> list) {
    std::vector<CharacterBuff> filtered;
    // Judges the record and not an entry's own countdown, so an entry that has run out stays
    // listed until the next update of the list.
    std::copy_if(list.begin(), list.end(), std::back_inserter(filtered),
                 [](const CharacterBuff& buff) { return buff.buffRemainsDuration > 0.0f; });
    return filtered;
}

} // namespace UICharacterBuffsUtils

void UICharacterBuffs::UpdateData(ICharacterData* character) {
    _character = character;
    // Read before Rebuild replaces the entries. The id is kept because an index may point to
    // another buff once one has gone.
    const std::optional<CharacterBuff> selected = SelectedData();
    const std::string selectedId = selected ? selected->id : std::string();
    std::vector<CharacterBuff> buffs;
    if (character && character->CurrentHp() > 0) {
        const IList<CharacterBuff>& all = character->Buffs();
        buffs = UICharacterBuffsUtils::GetFilteredList(std::vector<CharacterBuff>(all.begin(), all.end()));
    }
    Rebuild(buffs, [&](int index, const CharacterBuff& buff, UICharacterBuff& entry) {
        entry.Setup(buff, Character(), index);
        // Without the test for an empty id, a buff that has no id would count as selected when
        // nothing is.
        return !selectedId.empty() && buff.id == selectedId;
    });
    if (buffs.empty()) {
        UI::SetVisible(uiDialog, false);
    }
}

} // namespace Fenwyr
