/*
 * Writes a character to bytes, reads it back and copies it to another character. One walk over
 * pairs of getters and setters defines the wire form; writing and reading hand it different
 * visitors, so their order cannot drift apart. Optional parts are chosen by flags that are not
 * themselves in the bytes. Copying shares the lists of plain values but keeps its own order for
 * the rest, because it may write to a live entity. All three end with a hook, after the regular
 * data is done.
 */
#include "characters/character_transfer.hpp"

#include "characters/player_data.hpp"
#include "core/dev_ext_utils.hpp"

namespace Fenwyr {
namespace {

using Player = IPlayerCharacterData;
using Parts = CharacterParts;

// These give `visit` the getter and the setter of each value, in the order of the wire.

template <typename Visitor>
void VisitLeadingValues(Visitor visit) {
    // The position of a line here is its position in the bytes. Adding, removing or moving one
    // changes the format, so a peer with another list would read each later value from the wrong
    // place. CloneTo calls the setters in this order too.
    visit(&Player::Id, &Player::SetId);
    visit(&Player::DataId, &Player::SetDataId);
    visit(&Player::EntityId, &Player::SetEntityId);
    visit(&Player::UserId, &Player::SetUserId);
    visit(&Player::FactionId, &Player::SetFactionId);
    visit(&Player::CharacterName, &Player::SetCharacterName);
    visit(&Player::Level, &Player::SetLevel);
    visit(&Player::Exp, &Player::SetExp);
    visit(&Player::CurrentHp, &Player::SetCurrentHp);
    visit(&Player::CurrentMp, &Player::SetCurrentMp);
    visit(&Player::CurrentStamina, &Player::SetCurrentStamina);
    visit(&Player::CurrentFood, &Player::SetCurrentFood);
    visit(&Player::CurrentWater, &Player::SetCurrentWater);
    visit(&Player::StatPoint, &Player::SetStatPoint);
    visit(&Player::SkillPoint, &Player::SetSkillPoint);
    visit(&Player::Gold, &Player::SetGold);
    visit(&Player::UserGold, &Player::SetUserGold);
    visit(&Player::UserCash, &Player::SetUserCash);
    visit(&Player::PartyId, &Player::SetPartyId);
    visit(&Player::GuildId, &Player::SetGuildId);
    visit(&Player::GuildRole, &Player::SetGuildRole);
    visit(&Player::SharedGuildExp, &Player::SetSharedGuildExp);
}

// Kept apart from the other values because the wire form includes it only with WithRespawningMap,
// while CloneTo copies it whatever the parts are.
template <typename Visitor>
void VisitRespawnPoint(Visitor visit) {
    visit(&Player::RespawnMapName, &Player::SetRespawnMapName);
    visit(&Player::RespawnPosition, &Player::SetRespawnPosition);
}

// Like the leading values, these are present whatever the parts are, and they follow the optional
// place and respawn point in the bytes.
template <typename Visitor>
void VisitTrailingValues(Visitor visit) {
    visit(&Player::MountDataId, &Player::SetMountDataId);
    visit(&Player::IconDataId, &Player::SetIconDataId);
    visit(&Player::FrameDataId, &Player::SetFrameDataId);
    visit(&Player::TitleDataId, &Player::SetTitleDataId);
    visit(&Player::LastDeadTime, &Player::SetLastDeadTime);
    visit(&Player::UnmuteTime, &Player::SetUnmuteTime);
    visit(&Player::LastUpdate, &Player::SetLastUpdate);
    visit(&Player::IsPkOn, &Player::SetIsPkOn);
    visit(&Player::LastPkOnTime, &Player::SetLastPkOnTime);
    visit(&Player::PkPoint, &Player::SetPkPoint);
    visit(&Player::ConsecutivePkKills, &Player::SetConsecutivePkKills);
    visit(&Player::HighestPkPoint, &Player::SetHighestPkPoint);
    visit(&Player::HighestConsecutivePkKills, &Player::SetHighestConsecutivePkKills);
}

/// The whole wire form, for either direction.
template <typename Character, typename ValueVisitor, typename ListVisitor>
void VisitWireForm(Character& character, Parts parts, ValueVisitor visitValue, ListVisitor visitList) {
    // Visits the lists of one part from left to right, or none of them. The three lists of a kind
    // of custom data thus share one flag and come or stay away together. The character is const
    // when writing and mutable when reading, and the lists follow suit.
    const auto visitLists = [&](Parts part, auto&... lists) {
        if (HasFlag(parts, part)) {
            (visitList(lists), ...);
        }
    };
    VisitLeadingValues(visitValue);
    // The map name is in the bytes even without WithTransforms; only the position and rotation
    // depend on that flag.
    visitValue(&Player::CurrentMapName, &Player::SetCurrentMapName);
    if (HasFlag(parts, Parts::WithTransforms)) {
        visitValue(&Player::CurrentPosition, &Player::SetCurrentPosition);
        visitValue(&Player::CurrentRotation, &Player::SetCurrentRotation);
    }
    if (HasFlag(parts, Parts::WithRespawningMap)) {
        VisitRespawnPoint(visitValue);
    }
    VisitTrailingValues(visitValue);
    visitLists(Parts::WithAttributes, character.Attributes());
    visitLists(Parts::WithBuffs, character.Buffs());
    visitLists(Parts::WithSkills, character.Skills());
    visitLists(Parts::WithSkillUsages, character.SkillUsages());
    visitLists(Parts::WithSummons, character.Summons());
    visitLists(Parts::WithEquipItems, character.EquipItems());
    visitLists(Parts::WithNonEquipItems, character.NonEquipItems());
    visitLists(Parts::WithHotkeys, character.Hotkeys());
    visitLists(Parts::WithQuests, character.Quests());
    visitLists(Parts::WithCurrencies, character.Currencies());
    visitLists(Parts::WithServerCustomData, character.ServerBools(), character.ServerInts(), character.ServerFloats());
    visitLists(Parts::WithPrivateCustomData, character.PrivateBools(), character.PrivateInts(),
               character.PrivateFloats());
    visitLists(Parts::WithPublicCustomData, character.PublicBools(), character.PublicInts(), character.PublicFloats());
    // The number of the weapon set in use is written even when the sets themselves are left out by
    // the flag below.
    visitValue(&Player::EquipWeaponSet, &Player::SetEquipWeaponSet);
    visitLists(Parts::WithEquipWeapons, character.SelectableWeaponSets());
}

/// An entity that is being torn down may fail to tell its place; that must not cost the rest of the copy.
void CopyLocation(const Player& from, Player& to) {
    // Position and rotation are tried separately, so a failure of the first still lets the second
    // be copied. The map name is outside both, and an exception from it would end the copy.
    to.SetCurrentMapName(from.CurrentMapName());
    try {
        to.SetCurrentPosition(from.CurrentPosition());
    } catch (const std::exception&) {
        // This is the target's own respawn position from before the copy, since CloneTo copies the
        // respawn point only after the location.
        to.SetCurrentPosition(to.RespawnPosition());
    }
    try {
        to.SetCurrentRotation(from.CurrentRotation());
    } catch (const std::exception&) {
        to.SetCurrentRotation({});
    }
}

void CopyLists(const Player& from, Player& to, Parts parts, bool generateNewId) {
    // Replaces a whole list of the target with a clone of the source's. A part that is left out
    // does not reach its setter, so the target keeps that list.
    const auto copy = [&](Parts part, const auto& list, auto setter) {
        if (HasFlag(parts, part)) {
            (to.*setter)(Clone(list, generateNewId));
        }
    };
    // The order differs from the wire's: the weapon sets come first here and last there.
    copy(Parts::WithEquipWeapons, from.SelectableWeaponSets(), &Player::SetSelectableWeaponSets);
    copy(Parts::WithAttributes, from.Attributes(), &Player::SetAttributes);
    copy(Parts::WithSkills, from.Skills(), &Player::SetSkills);
    copy(Parts::WithSkillUsages, from.SkillUsages(), &Player::SetSkillUsages);
    copy(Parts::WithBuffs, from.Buffs(), &Player::SetBuffs);
    copy(Parts::WithEquipItems, from.EquipItems(), &Player::SetEquipItems);
    copy(Parts::WithNonEquipItems, from.NonEquipItems(), &Player::SetNonEquipItems);
    copy(Parts::WithSummons, from.Summons(), &Player::SetSummons);
    copy(Parts::WithHotkeys, from.Hotkeys(), &Player::SetHotkeys);
    copy(Parts::WithQuests, from.Quests(), &Player::SetQuests);
    copy(Parts::WithCurrencies, from.Currencies(), &Player::SetCurrencies);
    copy(Parts::WithServerCustomData, from.ServerBools(), &Player::SetServerBools);
    copy(Parts::WithServerCustomData, from.ServerInts(), &Player::SetServerInts);
    copy(Parts::WithServerCustomData, from.ServerFloats(), &Player::SetServerFloats);
    copy(Parts::WithPrivateCustomData, from.PrivateBools(), &Player::SetPrivateBools);
    copy(Parts::WithPrivateCustomData, from.PrivateInts(), &Player::SetPrivateInts);
    copy(Parts::WithPrivateCustomData, from.PrivateFloats(), &Player::SetPrivateFloats);
    copy(Parts::WithPublicCustomData, from.PublicBools(), &Player::SetPublicBools);
    copy(Parts::WithPublicCustomData, from.PublicInts(), &Player::SetPublicInts);
    copy(Parts::WithPublicCustomData, from.PublicFloats(), &Player::SetPublicFloats);
}

} // namespace

inline namespace PlayerCharacterDataExtensions {

void SerializeCharacterData(const IPlayerCharacterData& characterData, ByteWriter& writer, CharacterParts parts) {
    // The visitor receives both members of a pair, but writing needs only the getter.
    const auto writeValue = [&](auto getter, auto /*setter*/) { writer.Write((characterData.*getter)()); };
    // The count goes before the records and must keep the type int, which readList reads first.
    const auto writeList = [&](const auto& list) {
        writer.Write(list.Count());
        for (const auto& record : list) {
            writer.Write(record);
        }
    };
    VisitWireForm(characterData, parts, writeValue, writeList);
    // Comes after the last regular value, so bytes that a hook writes land at the end. The reader
    // runs its own hook at the same point.
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "SerializeCharacterData", characterData, writer);
}

void DeserializeCharacterData(IPlayerCharacterData& characterData, ByteReader& reader, CharacterParts parts) {
    // The type to read is the getter's return type without const and reference, the same type that
    // was written. Changing what a getter returns therefore changes the format as well.
    const auto readValue = [&](auto getter, auto setter) {
        using Value = std::remove_cvref_t<decltype((characterData.*getter)())>;
        (characterData.*setter)(reader.Read<Value>());
    };
    // The old records are cleared first, so the list is replaced and not extended. With a count of
    // 0 it stays empty, and with 2 exactly two records are read. A part that is left out never
    // gets here and keeps its list.
    const auto readList = [&]<typename Record>(IList<Record>& list) {
        list.Clear();
        for (int left = reader.Read<int>(); left > 0; --left) {
            list.Add(reader.Read<Record>());
        }
    };
    VisitWireForm(characterData, parts, readValue, readList);
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "DeserializeCharacterData", characterData, reader);
}

void CloneTo(const IPlayerCharacterData& from, IPlayerCharacterData& to, CharacterParts parts,
             bool generateNewIdForRelatesData) {
    // An entity's setters have effects, so the order matters.
    const auto copyValue = [&](auto getter, auto setter) { (to.*setter)((from.*getter)()); };
    VisitLeadingValues(copyValue);
    // Set before the lists, so the weapon sets and equipped items arrive when the target already
    // has its weapon set number.
    to.SetEquipWeaponSet(from.EquipWeaponSet());
    if (HasFlag(parts, Parts::WithTransforms)) {
        CopyLocation(from, to);
    }
    // Must stay after CopyLocation, whose fallback reads the target's respawn position.
    VisitRespawnPoint(copyValue);
    VisitTrailingValues(copyValue);
    // The lists come last, when the level, the other values and the place are already those of the
    // source.
    CopyLists(from, to, parts, generateNewIdForRelatesData);
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "CloneTo", from, to);
}

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
