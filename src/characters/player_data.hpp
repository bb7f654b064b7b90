/*
 * Gives access to a character's custom values and declares helpers for its hotkeys, quests, mute,
 * party and guild. Each accessor picks one of nine lists, by audience and by type, and hands it
 * with the key to the shared IndexOf, GetValue or SetValue. The lists are separate key spaces: key
 * 7 among the private ints has nothing to do with key 7 among the public ones. The values live in
 * the record passed in, so a setter's change is seen by the next getter.
 */
#pragma once

#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {

// Inline, so that code in Fenwyr calls these functions without naming the namespace. Other files
// reopen it to add operations of their own.
inline namespace PlayerCharacterDataExtensions {

/// The class on which the static hooks of these operations are raised.
inline std::string ClassType = "PlayerCharacterDataExtensions";

// Custom values under integer keys, one set of three per list. Server values stay on the server, private ones go to
// the owner and public ones to everyone. A getter gives `defaultValue` for a key that was never set; a setter replaces
// the first entry with its key in place, or appends one.
inline int IndexOfServerBoolean(const IPlayerCharacterData& data, int hashedKey) {
    // The index is the way to tell a key that was never set from one that holds the default value.
    return IndexOf(data.ServerBools(), hashedKey);
}
inline bool GetServerBoolean(const IPlayerCharacterData& data, int hashedKey, bool defaultValue = false) {
    // The default is only returned, not stored, so two callers with different defaults can get
    // different answers for the same unset key.
    return GetValue(data.ServerBools(), hashedKey, defaultValue);
}
inline void SetServerBoolean(IPlayerCharacterData& data, int hashedKey, bool value) {
    SetValue(data.ServerBools(), hashedKey, value);
}

inline int IndexOfServerInt32(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.ServerInts(), hashedKey);
}
inline int GetServerInt32(const IPlayerCharacterData& data, int hashedKey, int defaultValue = 0) {
    return GetValue(data.ServerInts(), hashedKey, defaultValue);
}
inline void SetServerInt32(IPlayerCharacterData& data, int hashedKey, int value) {
    SetValue(data.ServerInts(), hashedKey, value);
}

inline int IndexOfServerFloat32(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.ServerFloats(), hashedKey);
}
inline float GetServerFloat32(const IPlayerCharacterData& data, int hashedKey, float defaultValue = 0.0f) {
    return GetValue(data.ServerFloats(), hashedKey, defaultValue);
}
inline void SetServerFloat32(IPlayerCharacterData& data, int hashedKey, float value) {
    // A float holds whole numbers exactly only up to 16,777,216; larger ones may be rounded.
    SetValue(data.ServerFloats(), hashedKey, value);
}

inline int IndexOfPrivateBoolean(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.PrivateBools(), hashedKey);
}
inline bool GetPrivateBoolean(const IPlayerCharacterData& data, int hashedKey, bool defaultValue = false) {
    return GetValue(data.PrivateBools(), hashedKey, defaultValue);
}
inline void SetPrivateBoolean(IPlayerCharacterData& data, int hashedKey, bool value) {
    SetValue(data.PrivateBools(), hashedKey, value);
}

inline int IndexOfPrivateInt32(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.PrivateInts(), hashedKey);
}
inline int GetPrivateInt32(const IPlayerCharacterData& data, int hashedKey, int defaultValue = 0) {
    // An unset count of books reads as 0 here, which skill reading treats like 1: the next success
    // raises the skill.
    return GetValue(data.PrivateInts(), hashedKey, defaultValue);
}
inline void SetPrivateInt32(IPlayerCharacterData& data, int hashedKey, int value) {
    // Skill reading keeps its count of books in this list under the negated skill id, so other
    // values must stay clear of those keys.
    SetValue(data.PrivateInts(), hashedKey, value);
}

inline int IndexOfPrivateFloat32(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.PrivateFloats(), hashedKey);
}
inline float GetPrivateFloat32(const IPlayerCharacterData& data, int hashedKey, float defaultValue = 0.0f) {
    return GetValue(data.PrivateFloats(), hashedKey, defaultValue);
}
inline void SetPrivateFloat32(IPlayerCharacterData& data, int hashedKey, float value) {
    // Skill reading keeps the time of the last reading in this list under the skill id itself, and
    // takes 0 as never read.
    SetValue(data.PrivateFloats(), hashedKey, value);
}

inline int IndexOfPublicBoolean(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.PublicBools(), hashedKey);
}
inline bool GetPublicBoolean(const IPlayerCharacterData& data, int hashedKey, bool defaultValue = false) {
    return GetValue(data.PublicBools(), hashedKey, defaultValue);
}
inline void SetPublicBoolean(IPlayerCharacterData& data, int hashedKey, bool value) {
    SetValue(data.PublicBools(), hashedKey, value);
}

inline int IndexOfPublicInt32(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.PublicInts(), hashedKey);
}
inline int GetPublicInt32(const IPlayerCharacterData& data, int hashedKey, int defaultValue = 0) {
    return GetValue(data.PublicInts(), hashedKey, defaultValue);
}
inline void SetPublicInt32(IPlayerCharacterData& data, int hashedKey, int value) {
    // The chosen body parts and colours of a preview are read from this list.
    SetValue(data.PublicInts(), hashedKey, value);
}

inline int IndexOfPublicFloat32(const IPlayerCharacterData& data, int hashedKey) {
    return IndexOf(data.PublicFloats(), hashedKey);
}
inline float GetPublicFloat32(const IPlayerCharacterData& data, int hashedKey, float defaultValue = 0.0f) {
    return GetValue(data.PublicFloats(), hashedKey, defaultValue);
}
inline void SetPublicFloat32(IPlayerCharacterData& data, int hashedKey, float value) {
    // The blend-shape weights of a preview's face are read from this list.
    SetValue(data.PublicFloats(), hashedKey, value);
}

// The first matching index, or -1.
int IndexOfHotkey(const IPlayerCharacterData& data, std::string_view hotkeyId);
int IndexOfQuest(const IPlayerCharacterData& data, int dataId);

bool IsMuting(const IPlayerCharacterData& character);
void ClearParty(IPlayerCharacterData& character);
// Resets the guild role and the shared experience along with the id, so that none of them carries
// over into another guild.
void ClearGuild(IPlayerCharacterData& character);

/// The server's Unix seconds, or this machine's without a network manager.
std::int64_t ServerSeconds();

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
