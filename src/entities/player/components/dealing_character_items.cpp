/*
 * Turns the two records of a trade into a form that can be sent, and back: offered items as a
 * counted byte sequence, finished goods as text. The byte form is strict, so both directions must
 * agree on the order. The text form is lenient, and its reader skips stacks that it cannot parse.
 */
#include "entities/player/components/dealing_character_items.hpp"

#include "engine/base/text/text.hpp"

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

std::string TradedGoods::Write() const {
    std::string text = std::to_string(gold);
    for (const auto& [amount, dataId] : items) {
        text += ';' + std::to_string(amount) + ':' + std::to_string(dataId);
    }
    return text;
}

// "50;3:12;7" gives 50 gold and one stack of amount 3 with data id 12; the "7" has no second
// number and is skipped. Gold that does not parse becomes 0.
TradedGoods TradedGoods::Read(std::string_view text) {
    TradedGoods goods;
    const std::vector<std::string> parts = Engine::Text::Split(text, ';');
    goods.gold = parts.empty() ? 0 : Engine::Text::ParseInt(parts.front()).value_or(0);
    for (std::size_t index = 1; index < parts.size(); ++index) {
        const std::vector<std::string> stack = Engine::Text::Split(parts[index], ':');
        const std::optional<int> amount = stack.size() == 2 ? Engine::Text::ParseInt(stack[0]) : std::nullopt;
        const std::optional<int> dataId = stack.size() == 2 ? Engine::Text::ParseInt(stack[1]) : std::nullopt;
        if (amount && dataId) {
            goods.items.emplace_back(*amount, *dataId);
        }
    }
    return goods;
}

} // namespace Fenwyr
