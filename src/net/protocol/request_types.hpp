/*
 * Turns the lists of requests into typed constants, each tying an id to the record that asks and
 * the record that answers. Each list is a macro that applies the macro it is given to its entries.
 * Two entries of the same name fail to compile, but two with the same id do not, so a new id has
 * to be compared with all the lists and with SafeDisconnect, which stands outside them.
 */
#pragma once

#include "game/handlers/bank_handlers.hpp"
#include "game/handlers/cash_shop_handlers.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "game/handlers/gacha_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "game/handlers/user_content_handlers.hpp"
#include "net/protocol/bank_messages.hpp"
#include "net/protocol/cash_shop_messages.hpp"
#include "net/protocol/character_messages.hpp"
#include "net/protocol/friend_messages.hpp"
#include "net/protocol/gacha_messages.hpp"
#include "net/protocol/guild_messages.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "net/protocol/mail_messages.hpp"
#include "net/protocol/party_messages.hpp"
#include "net/protocol/storage_messages.hpp"
#include "net/protocol/user_content_messages.hpp"

namespace Fenwyr::GameNetworkingConsts {

// An entry of 7, Ping, Question and Reply becomes a RequestType of Question and Reply named Ping
// and built from 7. The semicolon is part of the macro, so the uses below have none.
#define FENWYR_REQUEST_TYPE(id, Name, Asked, Answer) inline constexpr RequestType<Asked, Answer> Name{id};
FENWYR_CASH_SHOP_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_MAIL_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_STORAGE_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_CHARACTER_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_INVENTORY_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_PARTY_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_GUILD_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_GACHA_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_FRIEND_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_BANK_REQUESTS(FENWYR_REQUEST_TYPE)
FENWYR_USER_CONTENT_REQUESTS(FENWYR_REQUEST_TYPE)
#undef FENWYR_REQUEST_TYPE

inline constexpr RequestType<EmptyMessage, EmptyMessage> SafeDisconnect{189};

} // namespace Fenwyr::GameNetworkingConsts
