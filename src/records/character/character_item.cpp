/*
 * Copies items and weapon sets and converts them to and from their wire form. The state written
 * first tells the reader which optional blocks follow, so `Serialize` and `Deserialize` have to
 * change together, block by block and in the same order.
 */
#include "records/character/character_item.hpp"

#include "engine/base/math/math.hpp"
#include "records/character/record_id.hpp"
#include "records/extensions/text_forms.hpp"
#include "records/wire.hpp"

namespace Fenwyr {

const CharacterItem CharacterItem::Empty;

CharacterItem CharacterItem::CreateEmptySlot() {
    // Passing an empty socket list, rather than none, keeps `Create` from setting up item data for
    // the slot.
    return Create(0, 1, 0, false, std::vector<int>());
}

CharacterItem CharacterItem::Clone(bool generateNewId) const {
    return CopyWithId(*this, generateNewId);
}

void CharacterItem::IncreaseEvolutionPoint(int point) {
    // Adding in 64 bits avoids int overflow: 2147483640 plus 10 is stored as 2147483647.
    randomSeed = Math::SaturateToInt(std::int64_t{randomSeed} + point);
}

const std::vector<int>& CharacterItem::ReadSockets(std::string_view socketsString, char separator) {
    sockets = ReadCharacterItemSockets(socketsString, separator);
    return sockets;
}

std::string CharacterItem::WriteSockets(char separator) const {
    return WriteCharacterItemSockets(sockets, separator);
}

void CharacterItem::Serialize(ByteWriter& writer) const {
    // An empty slot is sent as its state and id alone.
    if (amount <= 0 || dataId == 0) {
        writer.Write(CharacterItemSyncState::IsEmpty, id);
        return;
    }
    const CharacterItemSyncState state = GetSyncState();
    writer.Write(state, id, expireTime, dataId, level, amount, equipSlotIndex, lockRemainsDuration);
    if (HasFlag(state, CharacterItemSyncState::IsEquipment)) {
        writer.Write(durability, exp);
        Wire::WriteSmallList(writer, sockets);
        writer.Write(randomSeed);
    }
    if (HasFlag(state, CharacterItemSyncState::IsWeapon)) {
        writer.Write(ammoDataId, ammo);
    }
    if (HasFlag(state, CharacterItemSyncState::IsPet)) {
        // An item sent with both the equipment and pet blocks carries `exp` twice; the reader
        // takes both, which keeps the following bytes aligned.
        writer.Write(exp);
    }
    writer.Write(version);
}

void CharacterItem::Deserialize(ByteReader& reader) {
    CharacterItemSyncState state{};
    reader.Read(state, id);
    // Resets the record to defaults except for the id just read and the version it already had,
    // because an empty slot's bytes hold no version.
    if (state == CharacterItemSyncState::IsEmpty) {
        *this = CharacterItem{.id = std::move(id), .version = version};
        return;
    }
    reader.Read(expireTime, dataId, level, amount, equipSlotIndex, lockRemainsDuration);
    if (HasFlag(state, CharacterItemSyncState::IsEquipment)) {
        reader.Read(durability, exp);
        Wire::ReadSmallList(reader, sockets);
        reader.Read(randomSeed);
    }
    if (HasFlag(state, CharacterItemSyncState::IsWeapon)) {
        reader.Read(ammoDataId, ammo);
    }
    if (HasFlag(state, CharacterItemSyncState::IsPet)) {
        reader.Read(exp);
    }
    reader.Read(version);
}

EquipWeapons EquipWeapons::Clone(bool generateNewId) const {
    // With `generateNewId`, each hand gets an id of its own.
    return {rightHand.Clone(generateNewId), leftHand.Clone(generateNewId)};
}

void EquipWeapons::Serialize(ByteWriter& writer) const {
    writer.Write(rightHand, leftHand);
}

void EquipWeapons::Deserialize(ByteReader& reader) {
    reader.Read(rightHand, leftHand);
}

} // namespace Fenwyr
