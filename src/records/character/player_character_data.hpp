/*
 * Holds a player character in ordinary members, so it can exist without a live entity. The part
 * common to all characters comes from `CharacterData`, and this class adds the player's own values
 * and lists. The accessors store and return values as they are, without range checks or updates to
 * related fields, so keeping values consistent is the caller's task. The list setters are
 * inherited from the interface and reach the members here through the overridden getters. A
 * separate comparer orders such characters by their last save and can sort containers of pointers.
 */
#pragma once

#include "records/character/character_data.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

/// A whole player character as plain data: what is saved, listed, created and sent in one piece.
class PlayerCharacterData : public CharacterData, public virtual IPlayerCharacterData {
public:
    // Refers to the member itself, so a caller that needs the old id after `SetUserId` has to copy
    // it first.
    const std::string& UserId() const override { return _userId; }
    // The characters are copied, so the viewed text need not outlive the call.
    void SetUserId(std::string_view value) override { _userId = value; }
    float StatPoint() const override { return _statPoint; }
    void SetStatPoint(float value) override { _statPoint = value; }
    float SkillPoint() const override { return _skillPoint; }
    void SetSkillPoint(float value) override { _skillPoint = value; }
    int Gold() const override { return _gold; }
    // Stored as given: a negative amount is neither refused nor raised to 0.
    void SetGold(int value) override { _gold = value; }
    int UserGold() const override { return _userGold; }
    // Changes only this record's copy of the account's balance; other characters' records of the
    // same account are not touched.
    void SetUserGold(int value) override { _userGold = value; }
    int UserCash() const override { return _userCash; }
    void SetUserCash(int value) override { _userCash = value; }
    int PartyId() const override { return _partyId; }
    void SetPartyId(int value) override { _partyId = value; }
    int GuildId() const override { return _guildId; }
    // Leaves the role and the shared experience alone, so leaving a guild by setting 0 here does
    // not reset them.
    void SetGuildId(int value) override { _guildId = value; }
    std::uint8_t GuildRole() const override { return _guildRole; }
    void SetGuildRole(std::uint8_t value) override { _guildRole = value; }
    int SharedGuildExp() const override { return _sharedGuildExp; }
    void SetSharedGuildExp(int value) override { _sharedGuildExp = value; }
    std::string CurrentMapName() const override { return _currentMapName; }
    // Does not move the character: the position keeps its old coordinates until
    // `SetCurrentPosition` is called.
    void SetCurrentMapName(std::string_view value) override { _currentMapName = value; }
    Vec3 CurrentPosition() const override { return _currentPosition; }
    void SetCurrentPosition(const Vec3& value) override { _currentPosition = value; }
    Vec3 CurrentRotation() const override { return _currentRotation; }
    void SetCurrentRotation(const Vec3& value) override { _currentRotation = value; }
    std::string RespawnMapName() const override { return _respawnMapName; }
    void SetRespawnMapName(std::string_view value) override { _respawnMapName = value; }
    Vec3 RespawnPosition() const override { return _respawnPosition; }
    void SetRespawnPosition(const Vec3& value) override { _respawnPosition = value; }
    int MountDataId() const override { return _mountDataId; }
    void SetMountDataId(int value) override { _mountDataId = value; }
    std::int64_t LastDeadTime() const override { return _lastDeadTime; }
    void SetLastDeadTime(std::int64_t value) override { _lastDeadTime = value; }
    std::int64_t UnmuteTime() const override { return _unmuteTime; }
    void SetUnmuteTime(std::int64_t value) override { _unmuteTime = value; }
    std::int64_t LastUpdate() const override { return _lastUpdate; }
    void SetLastUpdate(std::int64_t value) override { _lastUpdate = value; }
    bool IsPkOn() const override { return _isPkOn; }
    // Only the flag changes; `_lastPkOnTime` has to be set separately.
    void SetIsPkOn(bool value) override { _isPkOn = value; }
    std::int64_t LastPkOnTime() const override { return _lastPkOnTime; }
    void SetLastPkOnTime(std::int64_t value) override { _lastPkOnTime = value; }
    int PkPoint() const override { return _pkPoint; }
    // Does not raise the highest score: going from 5 to 8 leaves a highest value of 5 until
    // `SetHighestPkPoint` is called.
    void SetPkPoint(int value) override { _pkPoint = value; }
    int ConsecutivePkKills() const override { return _consecutivePkKills; }
    void SetConsecutivePkKills(int value) override { _consecutivePkKills = value; }
    int HighestPkPoint() const override { return _highestPkPoint; }
    void SetHighestPkPoint(int value) override { _highestPkPoint = value; }
    int HighestConsecutivePkKills() const override { return _highestConsecutivePkKills; }
    void SetHighestConsecutivePkKills(int value) override { _highestConsecutivePkKills = value; }

    // Both forms return the same member, so an edit through this one is seen at once through the
    // const one. The reference is valid as long as the record lives.
    IList<CharacterHotkey>& Hotkeys() override { return _hotkeys; }
    const IList<CharacterHotkey>& Hotkeys() const override { return _hotkeys; }
    // `SetQuests` ends up here: given three quests, it assigns them to `_quests` in place of what
    // was there.
    IList<CharacterQuest>& Quests() override { return _quests; }
    const IList<CharacterQuest>& Quests() const override { return _quests; }
    IList<CharacterCurrency>& Currencies() override { return _currencies; }
    const IList<CharacterCurrency>& Currencies() const override { return _currencies; }
    // The audience of custom data is given by the list alone. The record does no filtering, so
    // whoever passes it on must choose which lists to include.
    IList<CharacterDataBoolean>& ServerBools() override { return _serverBools; }
    const IList<CharacterDataBoolean>& ServerBools() const override { return _serverBools; }
    IList<CharacterDataInt32>& ServerInts() override { return _serverInts; }
    const IList<CharacterDataInt32>& ServerInts() const override { return _serverInts; }
    IList<CharacterDataFloat32>& ServerFloats() override { return _serverFloats; }
    const IList<CharacterDataFloat32>& ServerFloats() const override { return _serverFloats; }
    IList<CharacterDataBoolean>& PrivateBools() override { return _privateBools; }
    const IList<CharacterDataBoolean>& PrivateBools() const override { return _privateBools; }
    IList<CharacterDataInt32>& PrivateInts() override { return _privateInts; }
    const IList<CharacterDataInt32>& PrivateInts() const override { return _privateInts; }
    IList<CharacterDataFloat32>& PrivateFloats() override { return _privateFloats; }
    const IList<CharacterDataFloat32>& PrivateFloats() const override { return _privateFloats; }
    IList<CharacterDataBoolean>& PublicBools() override { return _publicBools; }
    const IList<CharacterDataBoolean>& PublicBools() const override { return _publicBools; }
    IList<CharacterDataInt32>& PublicInts() override { return _publicInts; }
    const IList<CharacterDataInt32>& PublicInts() const override { return _publicInts; }
    IList<CharacterDataFloat32>& PublicFloats() override { return _publicFloats; }
    const IList<CharacterDataFloat32>& PublicFloats() const override { return _publicFloats; }

    /// The whole-character form with every part.
    void Serialize(ByteWriter& writer) const;
    // Fills this record from what `Serialize` wrote, so a part added to one has to be added to the
    // other at the same place.
    void Deserialize(ByteReader& reader);

private:
    std::string _userId;
    // The numbers and flags have initializers because they would otherwise be indeterminate in a
    // default-created record.
    float _statPoint = 0.0f;
    float _skillPoint = 0.0f;
    int _gold = 0;
    int _userGold = 0;
    int _userCash = 0;
    // 0 stands for no party, so a new record starts outside any party, and likewise without guild
    // or mount.
    int _partyId = 0;
    int _guildId = 0;
    // One unsigned byte: 255 is the largest role, and a converted 256 would wrap to 0.
    std::uint8_t _guildRole = 0;
    int _sharedGuildExp = 0;
    std::string _currentMapName;
    Vec3 _currentPosition;
    Vec3 _currentRotation;
    std::string _respawnMapName;
    Vec3 _respawnPosition;
    int _mountDataId = 0;
    // 64 bits wide, so Unix seconds beyond 2,147,483,647, the limit of a 32-bit `int`, still fit.
    std::int64_t _lastDeadTime = 0;
    std::int64_t _unmuteTime = 0;
    std::int64_t _lastUpdate = 0;
    bool _isPkOn = false;
    std::int64_t _lastPkOnTime = 0;
    int _pkPoint = 0;
    int _consecutivePkKills = 0;
    int _highestPkPoint = 0;
    int _highestConsecutivePkKills = 0;
    // The lists are held by value, so they start empty and end with the record. The getters expose
    // them as `IList`, which keeps callers independent of this concrete type.
    PlainList<CharacterHotkey> _hotkeys;
    PlainList<CharacterQuest> _quests;
    PlainList<CharacterCurrency> _currencies;
    PlainList<CharacterDataBoolean> _serverBools;
    PlainList<CharacterDataInt32> _serverInts;
    PlainList<CharacterDataFloat32> _serverFloats;
    PlainList<CharacterDataBoolean> _privateBools;
    PlainList<CharacterDataInt32> _privateInts;
    PlainList<CharacterDataFloat32> _privateFloats;
    PlainList<CharacterDataBoolean> _publicBools;
    PlainList<CharacterDataInt32> _publicInts;
    PlainList<CharacterDataFloat32> _publicFloats;
};

/// Orders characters by when they were last saved. Absent ones come first in either direction.
class PlayerCharacterDataLastUpdateComparer {
public:
    // Returns the comparer itself, so the direction can be chosen in the same expression that
    // hands it to a sort.
    PlayerCharacterDataLastUpdateComparer& Asc();
    PlayerCharacterDataLastUpdateComparer& Desc();
    /// Negative when `x` comes first, positive when `y` does.
    int Compare(const IPlayerCharacterData* x, const IPlayerCharacterData* y) const;

    /// For sorting plain or owning pointers.
    template <typename Pointer>
    bool operator()(const Pointer& x, const Pointer& y) const {
        // Standard sorts need a strict order. Equal characters compare as 0, which gives false
        // both ways round; `<= 0` would break that rule. `std::to_address` turns raw and smart
        // pointers alike into the plain pointers that `Compare` takes.
        return Compare(std::to_address(x), std::to_address(y)) < 0;
    }

private:
    // Belongs to each comparer object, so a copy made by a sort keeps the chosen direction.
    int _sortMultiplier = 1;
};

} // namespace Fenwyr
