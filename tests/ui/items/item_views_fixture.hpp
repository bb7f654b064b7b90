#pragma once

#include "engine/scene/node.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "net/protocol/storage_messages.hpp"
#include "records/character/player_character_data.hpp"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Fenwyr {
class BaseItem;
}

namespace Fenwyr::Testing {

/// A request that the views sent, and how to answer it.
struct ItemRequest {
    std::string name;
    std::any record;
    std::function<void(AckResponseCode code)> answer;

    template <typename Record>
    const Record& As() const {
        return std::any_cast<const Record&>(record);
    }
};

#define FENWYR_TEST_KEEP_ITEM_REQUEST(id, Name, Asked, Answer)                                                         \
    bool Request##Name(const Asked& request, ResponseCallback<Answer> callback) override {                             \
        sent.push_back({#Name, request, [callback](AckResponseCode code) { callback(ResponseContext{}, code, {}); }}); \
        return true;                                                                                                   \
    }

/// Keeps the requests about items instead of sending them.
class ItemRequests final : public Engine::Component, public IClientInventoryHandlers, public IClientStorageHandlers {
public:
    std::vector<ItemRequest> sent;

    FENWYR_INVENTORY_REQUESTS(FENWYR_TEST_KEEP_ITEM_REQUEST)
    FENWYR_STORAGE_REQUESTS(FENWYR_TEST_KEEP_ITEM_REQUEST)
};

/// Which item windows the test has open.
class OpenItemWindows final : public Engine::Component, public IItemUIVisibilityManager {
public:
    bool shop = false;
    bool refine = false;
    bool repair = false;
    bool storage = false;
    std::vector<std::string> shown;

    bool IsShopDialogVisible() const override { return shop; }
    bool IsRefineItemDialogVisible() const override { return refine; }
    bool IsDismantleItemDialogVisible() const override { return false; }
    bool IsRepairItemDialogVisible() const override { return repair; }
    bool IsEnhanceSocketItemDialogVisible() const override { return false; }
    bool IsStorageDialogVisible() const override { return storage; }
    bool IsDealingDialogVisibleWithDealingState() const override { return false; }
    void ShowRefineItemDialog(InventoryType, int indexOfData, int enhancerId) override;
    void ShowDismantleItemDialog(InventoryType, int) override { shown.emplace_back("dismantle"); }
    void ShowRepairItemDialog(InventoryType, int) override { shown.emplace_back("repair"); }
    void ShowEnhanceSocketItemDialog(InventoryType, int) override { shown.emplace_back("socket"); }
    void ShowBonusDialog(InventoryType, int) override { shown.emplace_back("bonus"); }
    void ShowStorageDialog(StorageType, const std::string&, std::uint32_t, int, int) override {}
    void HideStorageDialog() override {}
};

/// The starter game's items and languages, a player record that plays, the dialogs over any scene, and the item
/// screens of the game.
class ItemViewTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Shows a screen of these nodes, written as the inside of a JSON list.
    void Show(const std::string& children);
    /// Also finds what is hidden; "Window/Part" is a part below a window.
    Engine::Node& NodeNamed(std::string_view name) const;
    template <typename T>
    T& Get(std::string_view name) const {
        return *NodeNamed(name).FindComponent<T>();
    }
    /// The text of a label, without its markup; empty for a hidden one.
    std::string ShownText(std::string_view name) const;
    bool IsShown(std::string_view name) const { return NodeNamed(name).IsActive(); }

    static BaseItem& Item(std::string_view name);
    /// Appends a stack to the bag and gives its place.
    int Give(std::string_view item, int amount = 1, int level = 1);
    std::vector<std::string> SentNames() const;
    /// Confirms the open amount dialog with this number.
    void ConfirmAmount(int amount) const;
    void SetLanguage(std::string_view languageKey) const;

    PlayerCharacterData player;
    ItemRequests* requests = nullptr;
    OpenItemWindows* windows = nullptr;

private:
    void UseTestServices() const;

    Engine::Node* _screen = nullptr;
};

} // namespace Fenwyr::Testing
