#include "entities/player/components/dealing_character_items.hpp"

namespace Fenwyr {

void DealingCharacterItems::Serialize(Engine::ByteWriter& writer) const {
    writer.Write(static_cast<int>(size()));
    for (const CharacterItem& item : *this) {
        writer.Write(item);
    }
}

void DealingCharacterItems::Deserialize(Engine::ByteReader& reader) {
    clear();
    const int count = reader.Read<int>();
    for (int index = 0; index < count; ++index) {
        push_back(reader.Read<CharacterItem>());
    }
}

} // namespace Fenwyr
