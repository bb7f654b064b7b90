/*
 * Converts mails and mail box lines to and from bytes, and a mail's attachments to and from text.
 * Both attachment lists travel as strings between the plain fields, currencies first, so the
 * writing and reading methods must keep the same order.
 */
#include "records/social/mail.hpp"

#include "records/extensions/text_forms.hpp"

namespace Fenwyr {

bool Mail::HaveItemsToClaim() const {
    return Gold != 0 || Cash != 0 || !Currencies.empty() || !Items.empty();
}

std::string Mail::WriteCurrencies() const {
    return CharacterDataExtensions::WriteCurrencies(Currencies);
}

Engine::Result<> Mail::ReadCurrencies(std::string_view currenciesString) {
    // Emptied before parsing, because the early return below would otherwise keep the previous
    // list.
    Currencies.clear();
    auto currencies = CharacterDataExtensions::ReadCurrencies(currenciesString);
    if (!currencies) {
        return Engine::Failure{currencies.Reason()};
    }
    Currencies = std::move(*currencies);
    return {};
}

std::string Mail::WriteItems() const {
    return CharacterDataExtensions::WriteItems(Items);
}

void Mail::ReadItems(std::string_view itemsString) {
    Items = CharacterDataExtensions::ReadItems(itemsString);
}

void Mail::Serialize(ByteWriter& writer) const {
    writer.Write(Id, EventId, SenderId, SenderName, ReceiverId, Title, Content, Gold, Cash);
    writer.Write(WriteCurrencies(), WriteItems());
    writer.Write(IsRead, ReadTimestamp, IsClaim, ClaimTimestamp, IsDelete, DeleteTimestamp, SentTimestamp);
}

void Mail::Deserialize(ByteReader& reader) {
    reader.Read(Id, EventId, SenderId, SenderName, ReceiverId, Title, Content, Gold, Cash);
    // A failed parse becomes an exception here. The fields read above already hold their new
    // values by then, so a mail that threw is only partly replaced.
    if (const Engine::Result<> read = ReadCurrencies(reader.ReadString()); !read) {
        throw Engine::MalformedBytes(read.Reason());
    }
    ReadItems(reader.ReadString());
    reader.Read(IsRead, ReadTimestamp, IsClaim, ClaimTimestamp, IsDelete, DeleteTimestamp, SentTimestamp);
}

void MailListEntry::Serialize(ByteWriter& writer) const {
    writer.Write(Id, SenderName, Title, IsRead, IsClaim, SentTimestamp);
}

void MailListEntry::Deserialize(ByteReader& reader) {
    // Must name the fields in the order in which Serialize writes them.
    reader.Read(Id, SenderName, Title, IsRead, IsClaim, SentTimestamp);
}

} // namespace Fenwyr
