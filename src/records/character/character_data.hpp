/*
 * Stores a character's fields and lists behind the `ICharacterData` interface and tracks when its
 * derived stats go stale. Setters of values that feed the stats go through `SetAndMark`, while the
 * others just store. Most lists announce their changes, and the constructor connects those
 * announcements to the same `MarkToMakeCaches`. The cache itself sits in a slot that the interface
 * exposes, so code working on an `ICharacterData` can reach it.
 */
#pragma once

#include "core/notifiable_list.hpp"
#include "records/character/i_character_data.hpp"

namespace Fenwyr {

/// A character as plain data. Whatever feeds its stats marks them for rebuilding when it changes.
/// Its lists point back at it, so it is neither copied nor moved: use `CloneTo`, or hold it by pointer.
class CharacterData : public virtual ICharacterData {
public:
    // Subscribes to the notifying lists. A new `NotifiableList` member has to be added there as
    // well, or its changes leave the stats stale.
    CharacterData();
    // Declaring the copy operations also keeps the compiler from generating moves, so an attempted
    // move fails to compile too. This matters because the list callbacks hold this object's
    // address.
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;

    const std::string& Id() const override { return _id; }
    void SetId(std::string_view value) override { _id = value; }
    int DataId() const override { return _dataId; }
    void SetDataId(int value) override { SetAndMark(_dataId, value); }
    int EntityId() const override { return _entityId; }
    void SetEntityId(int value) override { SetAndMark(_entityId, value); }
    std::string CharacterName() const override { return _characterName; }
    void SetCharacterName(std::string_view value) override { _characterName = value; }
    int Level() const override { return _level; }
    void SetLevel(int value) override { SetAndMark(_level, value); }
    int Exp() const override { return _exp; }
    void SetExp(int value) override { _exp = value; }
    int CurrentHp() const override { return _currentHp; }
    // Current values are stored as given, with no clamping to a maximum, and leave the caches
    // alone, so damage or healing alone does not cause a rebuild.
    void SetCurrentHp(int value) override { _currentHp = value; }
    int CurrentMp() const override { return _currentMp; }
    void SetCurrentMp(int value) override { _currentMp = value; }
    int CurrentStamina() const override { return _currentStamina; }
    void SetCurrentStamina(int value) override { _currentStamina = value; }
    int CurrentFood() const override { return _currentFood; }
    void SetCurrentFood(int value) override { _currentFood = value; }
    int CurrentWater() const override { return _currentWater; }
    void SetCurrentWater(int value) override { _currentWater = value; }
    int IconDataId() const override { return _iconDataId; }
    void SetIconDataId(int value) override { _iconDataId = value; }
    int FrameDataId() const override { return _frameDataId; }
    void SetFrameDataId(int value) override { _frameDataId = value; }
    int TitleDataId() const override { return _titleDataId; }
    // Unlike the icon and the frame, the title marks the caches.
    void SetTitleDataId(int value) override { SetAndMark(_titleDataId, value); }
    int FactionId() const override { return _factionId; }
    void SetFactionId(int value) override { SetAndMark(_factionId, value); }
    // An index into `SelectableWeaponSets`. It may point past the last set, in which case
    // `GetEquipWeapons` returns an empty pair.
    std::uint8_t EquipWeaponSet() const override { return _equipWeaponSet; }
    void SetEquipWeaponSet(std::uint8_t value) override { SetAndMark(_equipWeaponSet, value); }
    // Shares its field with `CharacterName`, so setting either one changes both.
    std::string Title() const override { return _characterName; }
    void SetTitle(std::string_view value) override { _characterName = value; }

    // The lists are handed out by reference and edited in place, which is how an edit made through
    // the interface reaches the callback that marks the caches.
    IList<EquipWeapons>& SelectableWeaponSets() override { return _selectableEquipWeapons; }
    const IList<EquipWeapons>& SelectableWeaponSets() const override { return _selectableEquipWeapons; }
    IList<CharacterAttribute>& Attributes() override { return _attributes; }
    const IList<CharacterAttribute>& Attributes() const override { return _attributes; }
    IList<CharacterSkill>& Skills() override { return _skills; }
    const IList<CharacterSkill>& Skills() const override { return _skills; }
    IList<CharacterSkillUsage>& SkillUsages() override { return _skillUsages; }
    const IList<CharacterSkillUsage>& SkillUsages() const override { return _skillUsages; }
    IList<CharacterBuff>& Buffs() override { return _buffs; }
    const IList<CharacterBuff>& Buffs() const override { return _buffs; }
    IList<CharacterItem>& EquipItems() override { return _equipItems; }
    const IList<CharacterItem>& EquipItems() const override { return _equipItems; }
    IList<CharacterItem>& NonEquipItems() override { return _nonEquipItems; }
    const IList<CharacterItem>& NonEquipItems() const override { return _nonEquipItems; }
    IList<CharacterSummon>& Summons() override { return _summons; }
    const IList<CharacterSummon>& Summons() const override { return _summons; }

    // Const, yet it returns a writable reference, so that stats can be cached for a character that
    // the caller may only read.
    std::shared_ptr<CharacterDataCache>& StatCacheSlot() const override { return _statCache; }

private:
    // Marks even when the new value equals the old one. The value is stored before the mark, so
    // whatever reacts to the mark sees the new state.
    template <typename T>
    void SetAndMark(T& field, T value) {
        field = value;
        MarkToMakeCaches();
    }
    void MarkToMakeCaches();

    std::string _id;
    int _dataId = 0;
    int _entityId = 0;
    std::string _characterName;
    int _level = 0;
    int _exp = 0;
    int _currentHp = 0;
    int _currentMp = 0;
    int _currentStamina = 0;
    int _currentFood = 0;
    int _currentWater = 0;
    int _iconDataId = 0;
    int _frameDataId = 0;
    int _titleDataId = 0;
    int _factionId = 0;
    std::uint8_t _equipWeaponSet = 0;
    NotifiableList<EquipWeapons> _selectableEquipWeapons;
    NotifiableList<CharacterAttribute> _attributes;
    NotifiableList<CharacterSkill> _skills;
    // A plain list, since skill usages do not mark the caches when they change.
    PlainList<CharacterSkillUsage> _skillUsages;
    NotifiableList<CharacterBuff> _buffs;
    NotifiableList<CharacterItem> _equipItems;
    NotifiableList<CharacterItem> _nonEquipItems;
    NotifiableList<CharacterSummon> _summons;
    // Mutable for the const accessor above. Whoever copies the pointer keeps that cache alive even
    // after the slot receives another.
    mutable std::shared_ptr<CharacterDataCache> _statCache;
};

} // namespace Fenwyr
