/*
 * Turns items, sockets and currencies into flat text and back. Entries end with ';' and their
 * fields are parted by ':', while an item's sockets form a nested list inside its last field.
 * Reading items is lenient and fills gaps with defaults, whereas reading currencies can fail as a
 * whole.
 */
#include "records/extensions/text_forms.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

namespace Text = Engine::Text;

constexpr std::size_t kItemFieldCount = 9;
// Must differ from ':' and ';', since the socket list sits inside one field of an entry and would
// otherwise be cut apart with it.
constexpr char kItemSocketSeparator = '|';

/// Older texts were written with the device's decimal mark.
float ParseDecimal(std::string_view text) {
    return Text::ParseFloat(Text::Replace(text, ",", ".")).value_or(0.0f);
}

std::optional<CharacterItem> ReadItem(std::string_view entry) {
    std::vector<std::string> fields = Text::Split(entry, ':');
    // Pads a short entry with empty fields and drops surplus ones, so indexes 0 to 8 exist below.
    // The entry "1001" thus becomes one unit at level 1, with zeros elsewhere.
    fields.resize(kItemFieldCount);
    const std::optional<int> dataId = Text::ParseInt(fields[0]);
    if (!dataId) {
        return std::nullopt;
    }
    // The text holds no record id, so an id kept from before writing does not find the item after
    // reading.
    CharacterItem item{.id = GenericUtils::GetUniqueId(), .dataId = *dataId};
    item.amount = Text::ParseInt(fields[1]).value_or(1);
    item.level = Text::ParseInt(fields[2]).value_or(1);
    item.durability = ParseDecimal(fields[3]);
    item.exp = Text::ParseInt(fields[4]).value_or(0);
    item.lockRemainsDuration = ParseDecimal(fields[5]);
    item.expireTime = Text::ParseInt64(fields[6]).value_or(0);
    item.randomSeed = Text::ParseInt(fields[7]).value_or(0);
    item.ReadSockets(fields[8], kItemSocketSeparator);
    return item;
}

} // namespace

std::string WriteItems(std::span<const CharacterItem> items) {
    std::string text;
    for (const CharacterItem& item : items) {
        if (NotEmptySlot(item)) {
            // The order here must match the indexes in `ReadItem`. Durability and lock time keep
            // two decimals, so finer fractions are lost in a round trip.
            text += Text::Format("{0}:{1}:{2}:{3:F2}:{4}:{5:F2}:{6}:{7}:{8};", item.dataId, item.amount, item.level,
                                 item.durability, item.exp, item.lockRemainsDuration, item.expireTime, item.randomSeed,
                                 item.WriteSockets(kItemSocketSeparator));
        }
    }
    return text;
}

std::vector<CharacterItem> ReadItems(std::string_view itemsString) {
    std::vector<CharacterItem> items;
    for (const std::string& entry : Text::SplitSkippingEmpty(itemsString, ';')) {
        if (std::optional<CharacterItem> item = ReadItem(entry)) {
            items.push_back(std::move(*item));
        }
    }
    return items;
}

std::string WriteCharacterItemSockets(std::span<const int> sockets, char separator) {
    std::string text;
    for (const int dataId : sockets) {
        text += std::to_string(dataId) + separator;
    }
    return text;
}

std::vector<int> ReadCharacterItemSockets(std::string_view socketsString, char separator) {
    std::vector<int> sockets;
    for (const std::string& piece : Text::Split(socketsString, separator)) {
        // A dropped piece leaves no gap: "1;x;3" gives {1, 3}, with 3 at index 1. The blank piece
        // after the last separator is normal and therefore passes without a warning.
        if (const std::optional<int> dataId = Text::ParseInt(piece)) {
            sockets.push_back(*dataId);
        } else if (!Text::IsBlank(piece)) {
            Engine::Log::Warning("CharacterDataExtensions", "'{}' değeri int'e dönüştürülemedi.", piece);
        }
    }
    return sockets;
}

std::string WriteCurrencies(std::span<const CharacterCurrency> currencies) {
    std::string text;
    for (const CharacterCurrency& currency : currencies) {
        text += Text::Format("{0}:{1};", currency.dataId, currency.amount);
    }
    return text;
}

Engine::Result<std::vector<CharacterCurrency>> ReadCurrencies(std::string_view currenciesString) {
    std::vector<CharacterCurrency> currencies;
    for (const std::string& entry : Text::SplitSkippingEmpty(currenciesString, ';')) {
        const std::vector<std::string> fields = Text::Split(entry, ':');
        // Shape is tested before content: "3" or "3:100:1" is passed over, but "3:abc" has two
        // fields and makes the whole call fail, discarding the currencies already read.
        if (fields.size() != 2) {
            continue;
        }
        const std::optional<int> dataId = Text::ParseInt(fields[0]);
        const std::optional<int> amount = Text::ParseInt(fields[1]);
        if (!dataId || !amount) {
            return Engine::Failure{"The currency \"" + entry + "\" is not two numbers"};
        }
        currencies.push_back({*dataId, *amount});
    }
    return currencies;
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
