#pragma once

#include "engine/base/result.hpp"
#include "records/character/character_item.hpp"
#include "records/character/small_records.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

/// A letter with its attachments. Times are Unix seconds.
struct Mail {
    std::string Id;
    std::string EventId;
    std::string SenderId;
    std::string SenderName;
    std::string ReceiverId;
    std::string Title;
    std::string Content;
    int Gold = 0;
    int Cash = 0;
    std::vector<CharacterCurrency> Currencies;
    /// They travel as text, so they arrive with new ids, no ammunition and version 0.
    std::vector<CharacterItem> Items;
    bool IsRead = false;
    std::int64_t ReadTimestamp = 0;
    bool IsClaim = false;
    std::int64_t ClaimTimestamp = 0;
    bool IsDelete = false;
    std::int64_t DeleteTimestamp = 0;
    std::int64_t SentTimestamp = 0;

    bool HaveItemsToClaim() const;
    std::string WriteCurrencies() const;
    /// A text that cannot be read leaves no currencies.
    Engine::Result<> ReadCurrencies(std::string_view currenciesString);
    std::string WriteItems() const;
    void ReadItems(std::string_view itemsString);

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// One line of a mail box.
struct MailListEntry {
    std::string Id;
    std::string SenderName;
    std::string Title;
    bool IsRead = false;
    bool IsClaim = false;
    std::int64_t SentTimestamp = 0;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

} // namespace Fenwyr
