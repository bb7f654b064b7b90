/*
 * Extends the common character contract with a player's account, money, memberships, places,
 * times, player-killing scores and lists. Single values are getter and setter pairs that an
 * implementing class must supply. The list setters have bodies here, which move their argument
 * into whatever list the matching getter returns, so the storage is the implementer's choice. The
 * base is inherited virtually, so a class that reaches it by a second virtual path still holds one
 * shared part.
 */
#pragma once

#include "core/vec3.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/i_character_data.hpp"

namespace Fenwyr {

/// What only a player's character has.
class IPlayerCharacterData : public virtual ICharacterData {
public:
    // Returned by reference, so an implementer has to keep the string somewhere; the map names
    // below are returned by value and may be built during the call.
    virtual const std::string& UserId() const = 0;
    virtual void SetUserId(std::string_view value) = 0;
    // A float, so parts of a point can add up: two grants of 0.5 make 1.
    virtual float StatPoint() const = 0;
    virtual void SetStatPoint(float value) = 0;
    virtual float SkillPoint() const = 0;
    virtual void SetSkillPoint(float value) = 0;
    virtual int Gold() const = 0;
    virtual void SetGold(int value) = 0;
    /// Belongs to the account, as `UserCash` does.
    virtual int UserGold() const = 0;
    virtual void SetUserGold(int value) = 0;
    virtual int UserCash() const = 0;
    virtual void SetUserCash(int value) = 0;
    /// 0 for none, as with `GuildId` and `MountDataId`.
    virtual int PartyId() const = 0;
    virtual void SetPartyId(int value) = 0;
    virtual int GuildId() const = 0;
    virtual void SetGuildId(int value) = 0;
    // Whether there is a guild at all is told by `GuildId`, since 0 is also a possible value here.
    virtual std::uint8_t GuildRole() const = 0;
    virtual void SetGuildRole(std::uint8_t value) = 0;
    /// Experience given to the guild.
    virtual int SharedGuildExp() const = 0;
    virtual void SetSharedGuildExp(int value) = 0;
    // Map and position are set by separate calls. After only one of them, the new map is paired
    // with the old position.
    virtual std::string CurrentMapName() const = 0;
    virtual void SetCurrentMapName(std::string_view value) = 0;
    virtual Vec3 CurrentPosition() const = 0;
    virtual void SetCurrentPosition(const Vec3& value) = 0;
    /// Euler angles in degrees.
    virtual Vec3 CurrentRotation() const = 0;
    virtual void SetCurrentRotation(const Vec3& value) = 0;
    virtual std::string RespawnMapName() const = 0;
    virtual void SetRespawnMapName(std::string_view value) = 0;
    virtual Vec3 RespawnPosition() const = 0;
    virtual void SetRespawnPosition(const Vec3& value) = 0;
    virtual int MountDataId() const = 0;
    virtual void SetMountDataId(int value) = 0;
    /// This and the other times are Unix seconds.
    virtual std::int64_t LastDeadTime() const = 0;
    virtual void SetLastDeadTime(std::int64_t value) = 0;
    // A point in time, not a length: with the clock at 1000, a value of 1060 lies 60 seconds
    // ahead.
    virtual std::int64_t UnmuteTime() const = 0;
    virtual void SetUnmuteTime(std::int64_t value) = 0;
    virtual std::int64_t LastUpdate() const = 0;
    virtual void SetLastUpdate(std::int64_t value) = 0;
    /// Player-killing mode.
    virtual bool IsPkOn() const = 0;
    virtual void SetIsPkOn(bool value) = 0;
    // Nothing in this interface ties the time to the flag, so code that needs both must set both.
    virtual std::int64_t LastPkOnTime() const = 0;
    virtual void SetLastPkOnTime(std::int64_t value) = 0;
    virtual int PkPoint() const = 0;
    virtual void SetPkPoint(int value) = 0;
    virtual int ConsecutivePkKills() const = 0;
    virtual void SetConsecutivePkKills(int value) = 0;
    // Stored by itself and not derived from `PkPoint`; the same holds for the highest kill streak.
    virtual int HighestPkPoint() const = 0;
    virtual void SetHighestPkPoint(int value) = 0;
    virtual int HighestConsecutivePkKills() const = 0;
    virtual void SetHighestConsecutivePkKills(int value) = 0;

    // The list can be edited in place through this form, while a const character hands out only
    // the const one. An implementer has to override both.
    virtual IList<CharacterHotkey>& Hotkeys() = 0;
    virtual const IList<CharacterHotkey>& Hotkeys() const = 0;
    // Taken by value, so a caller may pass a copy or move its own vector in. The getter is
    // virtual, so an override of it also redirects this setter.
    virtual void SetHotkeys(std::vector<CharacterHotkey> values) { Hotkeys().Assign(std::move(values)); }
    virtual IList<CharacterQuest>& Quests() = 0;
    virtual const IList<CharacterQuest>& Quests() const = 0;
    virtual void SetQuests(std::vector<CharacterQuest> values) { Quests().Assign(std::move(values)); }
    virtual IList<CharacterCurrency>& Currencies() = 0;
    virtual const IList<CharacterCurrency>& Currencies() const = 0;
    virtual void SetCurrencies(std::vector<CharacterCurrency> values) { Currencies().Assign(std::move(values)); }

    // Custom data that stays on the server, that the owner sees, and that everyone sees.
    virtual IList<CharacterDataBoolean>& ServerBools() = 0;
    virtual const IList<CharacterDataBoolean>& ServerBools() const = 0;
    virtual void SetServerBools(std::vector<CharacterDataBoolean> values) { ServerBools().Assign(std::move(values)); }
    virtual IList<CharacterDataInt32>& ServerInts() = 0;
    virtual const IList<CharacterDataInt32>& ServerInts() const = 0;
    virtual void SetServerInts(std::vector<CharacterDataInt32> values) { ServerInts().Assign(std::move(values)); }
    virtual IList<CharacterDataFloat32>& ServerFloats() = 0;
    virtual const IList<CharacterDataFloat32>& ServerFloats() const = 0;
    virtual void SetServerFloats(std::vector<CharacterDataFloat32> values) { ServerFloats().Assign(std::move(values)); }
    // Three audiences times three value types make nine lists, each with its own getters and
    // setter. The same key may therefore stand in several of them without one entry replacing
    // another.
    virtual IList<CharacterDataBoolean>& PrivateBools() = 0;
    virtual const IList<CharacterDataBoolean>& PrivateBools() const = 0;
    virtual void SetPrivateBools(std::vector<CharacterDataBoolean> values) { PrivateBools().Assign(std::move(values)); }
    virtual IList<CharacterDataInt32>& PrivateInts() = 0;
    virtual const IList<CharacterDataInt32>& PrivateInts() const = 0;
    virtual void SetPrivateInts(std::vector<CharacterDataInt32> values) { PrivateInts().Assign(std::move(values)); }
    virtual IList<CharacterDataFloat32>& PrivateFloats() = 0;
    virtual const IList<CharacterDataFloat32>& PrivateFloats() const = 0;
    virtual void SetPrivateFloats(std::vector<CharacterDataFloat32> values) {
        PrivateFloats().Assign(std::move(values));
    }
    virtual IList<CharacterDataBoolean>& PublicBools() = 0;
    virtual const IList<CharacterDataBoolean>& PublicBools() const = 0;
    virtual void SetPublicBools(std::vector<CharacterDataBoolean> values) { PublicBools().Assign(std::move(values)); }
    virtual IList<CharacterDataInt32>& PublicInts() = 0;
    virtual const IList<CharacterDataInt32>& PublicInts() const = 0;
    virtual void SetPublicInts(std::vector<CharacterDataInt32> values) { PublicInts().Assign(std::move(values)); }
    virtual IList<CharacterDataFloat32>& PublicFloats() = 0;
    virtual const IList<CharacterDataFloat32>& PublicFloats() const = 0;
    // An empty vector empties the list, as no element follows the `Clear`.
    virtual void SetPublicFloats(std::vector<CharacterDataFloat32> values) { PublicFloats().Assign(std::move(values)); }
};

} // namespace Fenwyr
