/*
 * Registers the auction components; the selection manager, an alias of a template instance, is
 * given its name explicitly.
 */
#include "ui/auction/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/auction/ui_auction.hpp"
#include "ui/auction/ui_create_auction.hpp"

namespace Fenwyr {

void InstallUiAuction() {
    Engine::RegisterTypes<UIAuction, UIAuctionList, UICreateAuction>();
    Engine::RegisterType<UIAuctionSelectionManager>("UIAuctionSelectionManager");
}

} // namespace Fenwyr
