/*
 * Defines small value records that pair a key, such as a data id, a hashed key or a hotkey id,
 * with an amount, level, value or target. They hold ids rather than pointers to game data, so
 * copying one copies all it has, and `Clone` is a plain copy. `Serialize` and `Deserialize` work
 * as a pair: both must name the same fields in the same order, or the reader puts bytes into the
 * wrong fields. Equality compares every field, which is also how a record is told from its
 * `Empty`.
 */
#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Fenwyr {

// Forward declarations are enough, since these types appear below only behind pointers and
// references.
class Attribute;
class BaseSkill;
class Currency;
struct CharacterItem;

/// The points that a character has put into one attribute.
struct CharacterAttribute {
    static const CharacterAttribute Empty;

    int dataId = 0;
    int amount = 0;

    static CharacterAttribute Create(int dataId, int amount = 0) { return {dataId, amount}; }
    static CharacterAttribute Create(const Attribute& attribute, int amount = 0);
    CharacterAttribute Clone() const { return *this; }
    Attribute* GetAttribute() const;

    void Serialize(ByteWriter& writer) const { writer.Write(dataId, amount); }
    void Deserialize(ByteReader& reader) { reader.Read(dataId, amount); }

    // A zero amount alone does not make a record equal to `Empty`: {7, 0} still differs in
    // `dataId`.
    bool operator==(const CharacterAttribute&) const = default;
};

/// How much of one currency a character holds.
struct CharacterCurrency {
    static const CharacterCurrency Empty;

    int dataId = 0;
    int amount = 0;

    static CharacterCurrency Create(int dataId, int amount = 0) { return {dataId, amount}; }
    static CharacterCurrency Create(const Currency& currency, int amount = 0);
    CharacterCurrency Clone() const { return *this; }
    Currency* GetCurrency() const;

    void Serialize(ByteWriter& writer) const { writer.Write(dataId, amount); }
    void Deserialize(ByteReader& reader) { reader.Read(dataId, amount); }

    bool operator==(const CharacterCurrency&) const = default;
};

/// A skill that a character has learnt.
struct CharacterSkill {
    static const CharacterSkill Empty;

    int dataId = 0;
    int level = 0;

    // The level defaults to 1 here but to 0 in the field, so `Create(7)` gives {7, 1} while a
    // default record is {0, 0}.
    static CharacterSkill Create(int dataId, int level = 1) { return {dataId, level}; }
    static CharacterSkill Create(const BaseSkill& skill, int level = 1);
    CharacterSkill Clone() const { return *this; }
    BaseSkill* GetSkill() const;

    void Serialize(ByteWriter& writer) const { writer.Write(dataId, level); }
    void Deserialize(ByteReader& reader) { reader.Read(dataId, level); }

    bool operator==(const CharacterSkill&) const = default;
};

/// One value of a player's custom data, under the hash of its key.
template <typename Value>
struct CharacterDataValue {
    // Only the hash is kept, so the key's text cannot be recovered, and two keys with equal hashes
    // would share one entry.
    int hashedKey = 0;
    // The braces give false, 0 or 0.0f; without them a new record of these plain types would hold
    // an indeterminate value.
    Value value{};

    static CharacterDataValue Create(int hashedKey, Value value = {}) { return {hashedKey, value}; }
    CharacterDataValue Clone() const { return *this; }

    void Serialize(ByteWriter& writer) const { writer.Write(hashedKey, value); }
    void Deserialize(ByteReader& reader) { reader.Read(hashedKey, value); }

    bool operator==(const CharacterDataValue&) const = default;
};

using CharacterDataBoolean = CharacterDataValue<bool>;
using CharacterDataInt32 = CharacterDataValue<int>;
using CharacterDataFloat32 = CharacterDataValue<float>;

FENWYR_ENUM(HotkeyType, std::uint8_t, None, Skill, Item, GuildSkill);

/// What one slot of the hotkey bar triggers.
struct CharacterHotkey {
    static const CharacterHotkey Empty;

    std::string hotkeyId;
    HotkeyType type = HotkeyType::None;
    /// The game data's text id or, for equipment, the id of one item record.
    std::string relateId;

    static CharacterHotkey Create(std::string_view hotkeyId, const CharacterItem& characterItem);
    static CharacterHotkey Create(std::string_view hotkeyId, const CharacterSkill& characterSkill);
    CharacterHotkey Clone() const { return *this; }

    void Serialize(ByteWriter& writer) const { writer.Write(hotkeyId, type, relateId); }
    void Deserialize(ByteReader& reader) { reader.Read(hotkeyId, type, relateId); }

    bool operator==(const CharacterHotkey&) const = default;
};

} // namespace Fenwyr
