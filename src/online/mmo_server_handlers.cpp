/*
 * Serves the guild, storage, user, mail and request handler sets of a map server. Guilds and
 * pending invitations live in one registry that all instances in the process share, and its
 * contents are read and changed only under its mutex. An invitation is stored with a running
 * number and then handed to a timer that removes it later. The storage methods hold no items and
 * give fixed or empty answers, except for the limits and access checks, which go to shared
 * helpers. The request handlers at the end come from macro lists and have empty bodies, so their
 * responders are not called.
 */
#include "online/mmo_server_handlers.hpp"

#include "engine/base/tasks/wait.hpp"
#include "engine/replication/network_manager.hpp"
#include "engine/scene/node.hpp"
#include "net/server/storage_access.hpp"
#include "records/social/mail.hpp"

namespace Fenwyr {

// Guilds

MMOServerGuildHandlers::Registry& MMOServerGuildHandlers::Shared() {
    // Built on the first call and kept until the process ends. It belongs to no component, so
    // guilds and invitations outlive the instance that stored them.
    static Registry registry;
    return registry;
}

std::string MMOServerGuildHandlers::InvitationId(int guildId, std::string_view characterId) {
    // Guild 12 and character "abc" give "12_abc". A formatted number holds no underscore, so the
    // first one always ends the guild id and two different pairs cannot share a key.
    return fmt::format("{}_{}", guildId, characterId);
}

int MMOServerGuildHandlers::GuildsCount() const {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    return static_cast<int>(registry.guilds.size());
}

// The pointers come in ascending guild id and stay owned by the registry. The lock covers only the
// collecting, and RemoveGuild or ClearGuild ends the life of what they point to.
std::vector<GuildData*> MMOServerGuildHandlers::GetGuilds() {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    std::vector<GuildData*> guilds;
    guilds.reserve(registry.guilds.size());
    for (const auto& [id, guild] : registry.guilds) {
        guilds.push_back(guild.get());
    }
    return guilds;
}

// Returns null for an unknown id. Otherwise the pointer is borrowed and lasts until the guild is
// removed or the registry is cleared, not just while the lock is held.
GuildData* MMOServerGuildHandlers::TryGetGuild(int guildId) {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.guilds.find(guildId);
    return found == registry.guilds.end() ? nullptr : found->second.get();
}

bool MMOServerGuildHandlers::ContainsGuild(int guildId) const {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    return registry.guilds.contains(guildId);
}

void MMOServerGuildHandlers::SetGuild(int guildId, GuildData guild) {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    // In place, so that the guild handed out earlier stays valid and sees the change.
    std::unique_ptr<GuildData>& stored = registry.guilds[guildId];
    // The lookup above inserts a null pointer for an id not seen before, so null here means a new
    // guild that needs its own allocation.
    if (stored) {
        *stored = std::move(guild);
    } else {
        stored = std::make_unique<GuildData>(std::move(guild));
    }
}

// Destroys the guild data, so pointers handed out earlier dangle. An unknown id changes nothing,
// and the guild's invitations stay until they are removed or expire.
void MMOServerGuildHandlers::RemoveGuild(int guildId) {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    registry.guilds.erase(guildId);
}

bool MMOServerGuildHandlers::HasGuildInvitation(int guildId, const std::string& characterId) const {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    return registry.invitations.contains(InvitationId(guildId, characterId));
}

void MMOServerGuildHandlers::AppendGuildInvitation(int guildId, const std::string& characterId) {
    std::string invitationId = InvitationId(guildId, characterId);
    std::uint64_t append = 0;
    {
        // The lock ends with this block because ExpireInvitation locks the same mutex, which is
        // not recursive.
        Registry& registry = Shared();
        const std::scoped_lock lock(registry.mutex);
        // With appends at 0 s and 4 s numbered 1 and 2, the first timer wakes at 10 s, finds 2 and
        // leaves the entry. The second wakes at 14 s, finds its own number and erases it.
        append = ++registry.lastAppend;
        registry.invitations[invitationId] = append;
    }
    ExpireInvitation(std::move(invitationId), append);
}

// Both parameters are taken by value so that the coroutine keeps its own copies across the wait.
// After it, only these and the shared registry are used, no member of the component.
Engine::Task<> MMOServerGuildHandlers::ExpireInvitation(std::string invitationId, std::uint64_t append) {
    co_await Engine::Milliseconds(GuildInvitationDuration);
    Registry& registry = Shared();
    // Locked only after the wait, so other guild calls are not blocked while the invitation is
    // pending.
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.invitations.find(invitationId);
    // The entry may have been removed, or removed and made again, during the wait. Only the timer
    // of the latest append may erase it.
    if (found != registry.invitations.end() && found->second == append) {
        registry.invitations.erase(found);
    }
}

void MMOServerGuildHandlers::RemoveGuildInvitation(int guildId, const std::string& characterId) {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    registry.invitations.erase(InvitationId(guildId, characterId));
}

// Empties the registry for every instance in the process. The append counter keeps running, so a
// timer started before the clear cannot match an invitation made after it.
void MMOServerGuildHandlers::ClearGuild() {
    Registry& registry = Shared();
    const std::scoped_lock lock(registry.mutex);
    registry.guilds.clear();
    registry.invitations.clear();
}

Engine::Task<> MMOServerGuildHandlers::IncreaseGuildExp(IPlayerCharacterData& /*character*/, int /*exp*/) {
    return {};
}

Engine::Task<> MMOServerGuildHandlers::IncreaseGuildGold(IPlayerCharacterData& /*character*/, int /*gold*/) {
    return {};
}

// Storages

StorageContents& MMOServerStorageHandlers::GetAllStorageItems() {
    // The caller gets a mutable reference, so anything written through it earlier is dropped here.
    // Every call returns the same member, so a reference kept from before is emptied too.
    _emptyContents = {};
    return _emptyContents;
}

// Answers NONE for every storage but records nothing as open, so TryGetOpenedStorageId still
// returns no id afterwards.
Engine::Task<UITextKeys> MMOServerStorageHandlers::OpenStorage(Engine::ConnectionId, IPlayerCharacterData&,
                                                               IActivatableEntity*, StorageId) {
    co_return UITextKeys::NONE;
}

Engine::Task<> MMOServerStorageHandlers::CloseStorage(Engine::ConnectionId) {
    return {};
}

Engine::Task<> MMOServerStorageHandlers::SaveStorage(Engine::ConnectionId, std::vector<CharacterItem>) {
    return {};
}

std::optional<StorageId> MMOServerStorageHandlers::TryGetOpenedStorageId(Engine::ConnectionId) const {
    return std::nullopt;
}

Engine::Task<std::vector<CharacterItem>>
MMOServerStorageHandlers::ConvertStorageItems(StorageId, std::vector<StorageConvertItemsEntry>) {
    co_return std::vector<CharacterItem>{};
}

std::vector<CharacterItem> MMOServerStorageHandlers::GetStorageItems(const StorageId&) {
    return {};
}

void MMOServerStorageHandlers::SetStorageItems(const StorageId&, std::vector<CharacterItem>) {}

bool MMOServerStorageHandlers::IsStorageEntityOpen(const StorageEntity*) const {
    return false;
}

std::vector<CharacterItem> MMOServerStorageHandlers::GetStorageEntityItems(const StorageEntity*) {
    return {};
}

Storage MMOServerStorageHandlers::GetStorage(const StorageId& storageId, std::uint32_t& objectId) const {
    // A non-const reference binds only to its own type, so the id is received in an ObjectId and
    // then assigned to the caller's. It stays 0 when the helper writes none.
    ObjectId id = 0;
    const Storage storage = ServerStorageHandlersExtensions::GetStorage(storageId, id);
    objectId = id;
    return storage;
}

bool MMOServerStorageHandlers::CanAccessStorage(const IPlayerCharacterData& character,
                                                const StorageId& storageId) const {
    // The qualified name reaches the helper; unqualified, the call would find this override and
    // recurse.
    return ServerStorageHandlersExtensions::CanAccessStorage(character, storageId);
}

void MMOServerStorageHandlers::ClearStorage() {}

void MMOServerStorageHandlers::NotifyStorageItemsUpdated(StorageType, const std::string&) {}

void MMOServerStorageHandlers::SetStorageSavePending(const StorageId&, bool) {}

// Users and mail

void MMOServerUserHandlers::OnCreate() {
    // The base sets itself up first, then the manager is looked up once, from this component's
    // node.
    DefaultServerUserHandlers::OnCreate();
    Manager = GetNode().FindComponent<Engine::NetworkManager>();
}

Engine::Task<bool> MMOServerMailHandlers::SendMail(Mail /*mail*/) {
    co_return false;
}

Engine::Task<UITextKeys> MMOServerMailMessageHandlers::ClaimMailItems(std::string /*mailId*/,
                                                                      IPlayerCharacterData& /*character*/) {
    co_return UITextKeys::UI_ERROR_SERVICE_NOT_AVAILABLE;
}

Engine::Task<UITextKeys> MMOServerMailMessageHandlers::DeleteMail(std::string /*mailId*/, std::string /*userId*/) {
    co_return UITextKeys::UI_ERROR_SERVICE_NOT_AVAILABLE;
}

void MMOServerStorageMessageHandlers::SetStorageSavePending(const StorageId&, bool) {}

// The request handlers, which take each request and answer nothing.

#define FENWYR_UNANSWERED_HANDLER(id, Name, Asked, Answer)                                                             \
    void FENWYR_HANDLER_CLASS::HandleRequest##Name(const RequestContext&, const Asked&, const Responder<Answer>&) {}

// The class name is expanded where a list is used, not where the handler macro is defined. Each
// block therefore sets it just before its list and undefines it before the next block sets
// another.
#define FENWYR_HANDLER_CLASS MMOServerBankMessageHandlers
// The header passes the same list to the override macro, so a request added to the list gets both
// its declaration and its empty body here.
FENWYR_BANK_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS
#define FENWYR_HANDLER_CLASS MMOServerCashShopMessageHandlers
FENWYR_CASH_SHOP_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS
#define FENWYR_HANDLER_CLASS MMOServerFriendMessageHandlers
FENWYR_FRIEND_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS
#define FENWYR_HANDLER_CLASS MMOServerGachaMessageHandlers
FENWYR_GACHA_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS
#define FENWYR_HANDLER_CLASS MMOServerGuildMessageHandlers
FENWYR_GUILD_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS
#define FENWYR_HANDLER_CLASS MMOServerMailMessageHandlers
FENWYR_MAIL_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS
#define FENWYR_HANDLER_CLASS MMOServerPartyMessageHandlers
FENWYR_PARTY_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS
#define FENWYR_HANDLER_CLASS MMOServerStorageMessageHandlers
FENWYR_STORAGE_REQUESTS(FENWYR_UNANSWERED_HANDLER)
#undef FENWYR_HANDLER_CLASS

#undef FENWYR_UNANSWERED_HANDLER

} // namespace Fenwyr
