/*
 * Writes the central protocol's records as bytes and reads them back, and builds the peer keys and
 * the register hash that go with them. Each Deserialize takes the fields in the order in which its
 * Serialize wrote them, so a change to one needs the same change in the other. Where a part is
 * optional, the value that decides it, an instance id or an update type, is written first, so the
 * reader can make the same choice.
 */
#include "online/central_protocol.hpp"

#include "characters/character_transfer.hpp"
#include "engine/base/digests.hpp"
#include "engine/base/tasks/clock.hpp"

namespace Fenwyr {
namespace {

/// What the character list carries of each character.
constexpr CharacterParts kListedParts = CharacterParts::WithEquipWeapons | CharacterParts::WithAttributes |
                                        CharacterParts::WithSkills | CharacterParts::WithEquipItems |
                                        CharacterParts::WithCurrencies | CharacterParts::WithPublicCustomData;

// The zero stands where a list's count would, so the reader, which reads a plain list, gets an
// empty one and cannot tell it from an absent one.
template <typename T>
void WriteOptionalList(ByteWriter& writer, const std::optional<std::vector<T>>& list) {
    if (list) {
        writer.Write(*list);
    } else {
        writer.WriteInt32(0);
    }
}

// Takes two digits at a time, so "c3a9" gives the bytes C3 A9. A single digit left at the end is
// dropped, and std::stoi throws on a pair that does not begin as a number.
std::string RawFromHex(std::string_view hex) {
    std::string raw;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        raw.push_back(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    }
    return raw;
}

/// The bytes as UTF-8 text, each maximal ill-formed part of them one U+FFFD, as standard decoders do it.
std::string DecodeLossyUtf8(std::string_view bytes) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            text.push_back(static_cast<char>(lead));
            ++at;
            continue;
        }
        // A length of 0 marks a byte that can begin no sequence, 80 to C1 or F5 to FF; it becomes
        // one replacement by itself.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
            // would give a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would
            // pass U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // Moves past accepted bytes only. In E2 82 41 the 82 fits and the 41 does not, so E2 82
        // becomes one U+FFFD and the 41 is read next as "A".
        std::size_t end = at + 1;
        bool isWhole = length > 0;
        for (int index = 1; isWhole && index < length; ++index) {
            const bool isInRange = end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= low &&
                                   static_cast<unsigned char>(bytes[end]) <= high;
            if (!isInRange) {
                isWhole = false;
                break;
            }
            ++end;
            // The narrowed range holds for the second byte alone; later ones may be anything from
            // 80 to BF.
            low = 0x80;
            high = 0xBF;
        }
        text += isWhole ? bytes.substr(at, end - at) : kReplacement;
        at = end;
    }
    return text;
}

} // namespace

void CentralServerPeerInfo::Serialize(ByteWriter& writer) const {
    writer.Write(peerType, networkAddress);
    writer.WriteInt32(networkPort);
    writer.Write(channelId, refId);
}

// Leaves connectionId as it was, which is 0 in a fresh record.
void CentralServerPeerInfo::Deserialize(ByteReader& reader) {
    reader.Read(peerType, networkAddress);
    networkPort = reader.ReadInt32();
    reader.Read(channelId, refId);
}

void ResponseCharactersMessage::Serialize(ByteWriter& writer) const {
    writer.Write(message);
    std::vector<const PlayerCharacterData*> sent;
    for (const auto& character : characters.value_or(std::vector<std::shared_ptr<PlayerCharacterData>>{})) {
        // Null entries and those past the limit are left out before the count is written, so the
        // count byte matches the records after it. The plain pointers outlive the copied list of
        // this loop because the member still owns the characters.
        if (character && sent.size() < kMaxCharacters) {
            sent.push_back(character.get());
        }
    }
    writer.WriteByte(static_cast<std::uint8_t>(sent.size()));
    for (const PlayerCharacterData* character : sent) {
        SerializeCharacterData(*character, writer, kListedParts);
    }
}

void ResponseCharactersMessage::Deserialize(ByteReader& reader) {
    reader.Read(message);
    // Starts a new list, so a reused record does not keep its old characters.
    characters.emplace();
    for (int left = reader.CheckCount(reader.ReadByte()); left > 0; --left) {
        DeserializeCharacterData(*characters->emplace_back(std::make_shared<PlayerCharacterData>()), reader,
                                 kListedParts);
    }
}

void RequestCreateCharacterMessage::Serialize(ByteWriter& writer) const {
    writer.Write(characterName);
    writer.WriteInt32(entityId);
    writer.WriteInt32(dataId);
    writer.WriteInt32(factionId);
    writer.Write(publicBools, publicInts, publicFloats);
}

// The three ids have the same type, so swapping two of them here would go unnoticed. The bytes of
// the creation hook follow this record, so it must read exactly what was written.
void RequestCreateCharacterMessage::Deserialize(ByteReader& reader) {
    reader.Read(characterName);
    entityId = reader.ReadInt32();
    dataId = reader.ReadInt32();
    factionId = reader.ReadInt32();
    reader.Read(publicBools, publicInts, publicFloats);
}

void ResponseSelectCharacterMessage::Serialize(ByteWriter& writer) const {
    writer.Write(message, mapName, networkAddress);
    writer.WriteInt32(networkPort);
}

void ResponseSelectCharacterMessage::Deserialize(ByteReader& reader) {
    reader.Read(message, mapName, networkAddress);
    networkPort = reader.ReadInt32();
}

void ResponseChannelsMessage::Serialize(ByteWriter& writer) const {
    writer.Write(message);
    WriteOptionalList(writer, channels);
}

void ResponseChannelsMessage::Deserialize(ByteReader& reader) {
    reader.Read(message);
    channels.emplace();
    reader.Read(*channels);
}

bool RequestAppServerRegisterMessage::ValidateHash() const {
    return !hash.empty() && hash == GetAppServerRegisterHash(peerInfo.peerType, time);
}

void RequestAppServerRegisterMessage::Serialize(ByteWriter& writer) const {
    // The time must be set before the hash that is made from it, and both before they are written.
    // Values that the caller put there are replaced on each write.
    time = Engine::Clock::UnixSeconds();
    hash = GetAppServerRegisterHash(peerInfo.peerType, time);
    writer.Write(peerInfo);
    writer.WritePackedInt64(time);
    writer.Write(hash);
}

void RequestAppServerRegisterMessage::Deserialize(ByteReader& reader) {
    reader.Read(peerInfo);
    time = reader.ReadPackedInt64();
    reader.Read(hash);
}

void RequestSpawnMapMessage::Serialize(ByteWriter& writer) const {
    writer.Write(channelId, mapName, instanceId);
    if (!instanceId.empty()) {
        writer.Write(instanceWarpPosition, instanceWarpOverrideRotation, instanceWarpRotation);
    }
}

void RequestSpawnMapMessage::Deserialize(ByteReader& reader) {
    reader.Read(channelId, mapName, instanceId);
    // With an empty id the warp fields keep the values they had, since no bytes came for them.
    if (!instanceId.empty()) {
        reader.Read(instanceWarpPosition, instanceWarpOverrideRotation, instanceWarpRotation);
    }
}

void UpdateUserCharacterMessage::Serialize(ByteWriter& writer) const {
    writer.Write(type);
    // The type picks the body: Add leaves out HP and MP, Remove sends two ids, and Online sends
    // the whole character.
    switch (type) {
    case UpdateType::Add:
        character.SerializeWithoutHpMp(writer);
        break;
    case UpdateType::Remove:
        writer.Write(character.id, character.userId);
        break;
    case UpdateType::Online:
        character.Serialize(writer);
        break;
    }
}

void UpdateUserCharacterMessage::Deserialize(ByteReader& reader) {
    reader.Read(type);
    switch (type) {
    case UpdateType::Add:
        character.DeserializeWithoutHpMp(reader);
        break;
    case UpdateType::Remove:
        // Fills the two ids only; the other fields of the character keep their earlier values.
        reader.Read(character.id, character.userId);
        break;
    case UpdateType::Online:
        character.Deserialize(reader);
        break;
    }
}

void MMOWarpMessage::Serialize(ByteWriter& writer) const {
    writer.Write(networkAddress);
    writer.WriteInt32(networkPort);
}

void MMOWarpMessage::Deserialize(ByteReader& reader) {
    reader.Read(networkAddress);
    networkPort = reader.ReadInt32();
}

UITextKeys KickNotice::ReadReason(Engine::ByteSpan block) {
    if (block.empty()) {
        return UITextKeys::NONE;
    }
    // The notice only says why; a reason that cannot be read must not keep the disconnect from being reported.
    try {
        // Reads the reason alone, so whatever follows it in the block is ignored. Errors other
        // than malformed bytes still reach the caller.
        ByteReader reader(block);
        return reader.Read<UITextKeys>();
    } catch (const Engine::MalformedBytes&) {
        return UITextKeys::NONE;
    }
}

inline namespace PeerInfoExtensions {

std::string GetPeerInfoKey(std::string_view channelId, std::string_view refId) {
    std::string key(channelId);
    key += '_';
    key += refId;
    return key;
}

// This and the overload below go through the same function, so a request finds a peer with the
// same channel and ref ids: "a" and "b" give "a_b" for both. The peer type is not part of the key.
std::string GetPeerInfoKey(const CentralServerPeerInfo& peerInfo) {
    return GetPeerInfoKey(peerInfo.channelId, peerInfo.refId);
}

std::string GetPeerInfoKey(const RequestAppServerAddressMessage& request) {
    return GetPeerInfoKey(request.channelId, request.refId);
}

} // namespace PeerInfoExtensions

std::string DecodeUtf8Lossily(std::string_view bytes) {
    return DecodeLossyUtf8(bytes);
}

std::string GetAppServerRegisterHash(CentralServerPeerType peerType, std::int64_t time) {
    // A MapServer at time 1700000000 gives the text "MapServer1700000000". The enumerator's name
    // goes into the digest, so renaming one changes its hash, and processes built with different
    // names would no longer agree.
    const std::string text = std::string(Engine::EnumName(peerType)) + std::to_string(time);
    // The digest's 32 hex digits become 16 raw bytes before decoding. ValidateHash compares the
    // decoded text, so both sides must use this same decoding.
    return DecodeLossyUtf8(RawFromHex(Engine::Digests::Md5Hex(text)));
}

} // namespace Fenwyr
