/*
 * Reacts to changes in a character's synced values and lists by raising events, marking
 * appearances and rebuilding the cached stats. A change to one of the deferred lists is only
 * recorded at first, as an operation and index in that list's state. MakeCaches later rebuilds the
 * cache and then raises the recorded events, so listeners read stats that already include the
 * change. The recording, the check for pending work and the raising all walk the same table of
 * states, whose order ties each list to its event.
 */
#include "entities/character/base_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/character_data_cache.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "models/base_character_model.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

bool IsAddition(ListOperation operation) {
    return operation == ListOperation::Add || operation == ListOperation::Insert ||
           operation == ListOperation::AddInitial;
}

/// Whether any of the given list states of the entity waits for the next rebuild.
template <typename Entity, typename States>
bool AnyRecaching(const Entity& entity, const States& states) {
    return std::ranges::any_of(states, [&entity](auto state) { return (entity.*state).isRecaching; });
}

} // namespace

// Position is the only link between a state, its list in ListenToSyncedData and its event in
// CallRecachingEvents. Reordering one of the three alone would raise the wrong event for a list.
const std::array<BaseCharacterEntity::SyncListRecachingState BaseCharacterEntity::*,
                 BaseCharacterEntity::kDeferredListCount>
    BaseCharacterEntity::kRecachingStates{&BaseCharacterEntity::_selectableWeaponSetsRecachingState,
                                          &BaseCharacterEntity::_attributesRecachingState,
                                          &BaseCharacterEntity::_skillsRecachingState,
                                          &BaseCharacterEntity::_buffsRecachingState,
                                          &BaseCharacterEntity::_equipItemsRecachingState,
                                          &BaseCharacterEntity::_nonEquipItemsRecachingState,
                                          &BaseCharacterEntity::_summonsRecachingState};

void BaseCharacterEntity::ListenToSyncedData() {
    _equipWeaponSet.onChange.Add(this, &BaseCharacterEntity::MarkToUpdateAppearances);
    _isWeaponsSheathed.onChange.Add(this, &BaseCharacterEntity::MarkToUpdateAppearances);
    _selectableWeaponSets.onOperation.Add(this, &BaseCharacterEntity::MarkToUpdateAppearances);
    _equipItems.onOperation.Add(this, &BaseCharacterEntity::MarkToUpdateAppearances);

    Forward(_id, onIdChange);
    Forward(_syncTitle, onCharacterNameChange);
    ForwardAndRecache(_level, onLevelChange);
    Forward(_exp, onExpChange);
    Forward(_isImmune, onIsImmuneChange);
    Forward(_currentMp, onCurrentMpChange);
    Forward(_currentStamina, onCurrentStaminaChange);
    Forward(_currentFood, onCurrentFoodChange);
    Forward(_currentWater, onCurrentWaterChange);
    ForwardAndRecache(_equipWeaponSet, onEquipWeaponSetChange);
    ForwardAndRecache(_isWeaponsSheathed, onIsWeaponsSheathedChange);
    Forward(_pitch, onPitchChange);
    Forward(_lookPosition, onLookPositionChange);
    Forward(_aimPosition, onAimPositionChange);
    Forward(_targetEntityId, onTargetEntityIdChange);

    _skillUsages.onOperation.Add(this, &BaseCharacterEntity::OnSkillUsagesOperation);
    _buffs.onOperation.Add(this, &BaseCharacterEntity::OnBuffsOperation);
    // In the order of `kRecachingStates`.
    const std::array<Engine::SyncListBase*, kDeferredListCount> lists{
        &_selectableWeaponSets, &_attributes, &_skills, &_buffs, &_equipItems, &_nonEquipItems, &_summons};
    for (std::size_t list = 0; list < lists.size(); ++list) {
        // Points at a member of this entity, so the handler may keep it for as long as the entity
        // lives.
        SyncListRecachingState* state = &(this->*kRecachingStates[list]);
        lists[list]->onOperation.Add(this, [this, state](ListOperation operation, int index) {
            *state = {true, operation, index};
            _hasListsRecaching = true;
            WakeRestingComponents();
        });
    }
}

// Raises the usage event at once, then also marks the matching skill as changed, so the skills
// event follows with the next rebuild. The recorded index is the skill's, not the usage's: a usage
// at 0 for the skill at 5 records 5. A usage that matches no skill records nothing.
void BaseCharacterEntity::OnSkillUsagesOperation(ListOperation operation, int index) {
    WakeRestingComponents();
    onSkillUsagesOperation.Raise(operation, index);
    const bool hasEntry = IsAddition(operation) || operation == ListOperation::Set || operation == ListOperation::Dirty;
    // Operations that leave no entry at the index stop here, since the lookup below has to read
    // that entry's id.
    if (!hasEntry || !_skillUsages.HasIndex(index)) {
        return;
    }
    if (const int skillIndex = IndexOfSkill(*this, _skillUsages[index].dataId); skillIndex >= 0) {
        _skillsRecachingState = {true, operation, skillIndex};
        _hasListsRecaching = true;
    }
}

void BaseCharacterEntity::OnBuffsOperation(ListOperation operation, int index) {
    // Either model may be absent. Each one present gets the full list, whatever the operation was.
    for (BaseCharacterModel* shown : {CharacterModel(), FpsModel()}) {
        if (shown) {
            shown->SetBuffs(_buffs.Items());
        }
    }
    if (IsAddition(operation) && !_buffs.IsEmpty()) {
        const Buff* newest = _buffs.Items().back().GetBuff()->GetBuff();
        if (newest && newest->disallowMove) {
            StopMove();
        }
    }
}

void BaseCharacterEntity::SetCurrentHp(int value) {
    // Compared before the base call, because afterwards CurrentHp would no longer give the old
    // value.
    const bool isFalling = value < CurrentHp();
    DamageableEntity::SetCurrentHp(value);
    // Keeps the mark while the character stays dead and clears it once hit points bring it back,
    // so the next death can be handled anew. It is never set here.
    _isDeathHandled = _isDeathHandled && IsDead();
    if (isFalling) {
        WakeRestingComponents();
    }
}

void BaseCharacterEntity::SetCurrentMp(int value) {
    const bool isFalling = value < CurrentMp();
    _currentMp.SetValue(value);
    if (isFalling) {
        WakeRestingComponents();
    }
}

void BaseCharacterEntity::SetEquipItems(std::vector<CharacterItem> values) {
    // Empty slots, anything but armour, and all but the last piece at each position are dropped. A piece whose armour
    // type is missing from the game data stays, at an empty position.
    std::set<std::string> takenPositions;
    // Walks backwards so that the last piece at a position claims it first, and so that erasing
    // does not shift entries still to be visited. With the same position at 0 and 2, the piece at
    // 2 stays and the one at 0 goes. The signed size lets an empty list skip the loop.
    for (auto index = std::ssize(values) - 1; index >= 0; --index) {
        const CharacterItem& item = values[index];
        const IArmorItem* armor = IsEmptySlot(item) ? nullptr : item.GetArmorItem();
        if (!armor ||
            !takenPositions.insert(GetEquipPosition(Fenwyr::GetEquipPosition(armor), item.equipSlotIndex)).second) {
            values.erase(values.begin() + index);
        }
    }
    _equipItems.Assign(std::move(values));
}

// Joins position and slot into one key, so "Ring" in slots 0 and 1 gives "Ring:0" and "Ring:1",
// and both can be worn.
std::string BaseCharacterEntity::GetEquipPosition(std::string_view equipPositionId, std::uint8_t equipSlotIndex) {
    return fmt::format("{}:{}", equipPositionId, equipSlotIndex);
}

// The stat getters below read through here. While no stat cache is set, they go to GetCaches,
// which may rebuild a marked cache during the read.
CharacterDataCache& BaseCharacterEntity::CachedData() const {
    return _statCache ? *_statCache : GetCaches(*this);
}

int BaseCharacterEntity::MaxHp() const {
    return CachedData().MaxHp();
}
int BaseCharacterEntity::MaxMp() const {
    return CachedData().MaxMp();
}
bool BaseCharacterEntity::IsHide() const {
    return CachedData().IsHide;
}
bool BaseCharacterEntity::IsRevealsHide() const {
    return CachedData().IsRevealsHide;
}
bool BaseCharacterEntity::IsBlind() const {
    return CachedData().IsBlind;
}
bool BaseCharacterEntity::MuteFootstepSound() const {
    return CachedData().MuteFootstepSound;
}

bool BaseCharacterEntity::IsRecaching() const {
    // The flag spares the scan when no list has changed. The scan is still needed, because during
    // CallRecachingEvents the flag stays set while states are being cleared.
    return _isRecaching || (_hasListsRecaching && AnyRecaching(*this, kRecachingStates));
}

void BaseCharacterEntity::ForceMakeCaches() {
    // Marked first, since MakeCaches returns at once when nothing is pending.
    MarkRecaching();
    MakeCaches();
}

void BaseCharacterEntity::MakeCaches() {
    if (!IsRecaching()) {
        return;
    }
    // Cleared before the rebuild and the events, so a mark set by a listener survives until the
    // next call.
    _isRecaching = false;
    MarkToMakeCaches(*this);
    // Reading a marked cache rebuilds it.
    GetCaches(*this);
    // Comes after the rebuild so that listeners see the new stats; the general event follows the
    // ones for single lists.
    CallRecachingEvents();
    onRecached.Raise();
}

void BaseCharacterEntity::CallRecachingEvents() {
    // In the order of `kRecachingStates`.
    const std::array<const ListEvent*, kDeferredListCount> events{
        &onSelectableWeaponSetsOperation, &onAttributesOperation,    &onSkillsOperation, &onBuffsOperation,
        &onEquipItemsOperation,           &onNonEquipItemsOperation, &onSummonsOperation};
    for (std::size_t list = 0; list < events.size(); ++list) {
        // Cleared first, so that a listener may force a rebuild or change the list again.
        if (const SyncListRecachingState state = std::exchange(this->*kRecachingStates[list], {}); state.isRecaching) {
            events[list]->Raise(state.operation, state.index);
        }
    }
    // A listener may have changed a list again.
    _hasListsRecaching = AnyRecaching(*this, kRecachingStates);
}

} // namespace Fenwyr
