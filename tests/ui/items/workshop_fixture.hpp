#pragma once

#include "engine/scene/node.hpp"
#include "game/handlers/bank_handlers.hpp"
#include "game/handlers/cash_shop_handlers.hpp"
#include "game/handlers/gacha_handlers.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "net/protocol/bank_messages.hpp"
#include "net/protocol/cash_shop_messages.hpp"
#include "net/protocol/gacha_messages.hpp"
#include "net/protocol/inventory_messages.hpp"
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

/// A request as it was sent, with a way to answer it later.
struct SentRequest {
    std::string name;
    std::any record;
    /// Answers with this code and a default record, or with `response` when given.
    std::function<void(AckResponseCode code, const std::any& response)> answer;

    template <typename Record>
    const Record& As() const {
        return std::any_cast<const Record&>(record);
    }
};

#define FENWYR_TEST_RECORD_REQUEST(id, Name, Asked, Answer)                                                            \
    bool Request##Name(const Asked& request, ResponseCallback<Answer> callback) override {                             \
        sent.push_back({#Name, request, [callback](AckResponseCode code, const std::any& response) {                   \
                            callback(ResponseContext{}, code,                                                          \
                                     response.has_value() ? std::any_cast<const Answer&>(response) : Answer{});        \
                        }});                                                                                           \
        return true;                                                                                                   \
    }

/// Keeps every request that the views send instead of sending it.
class RecordingHandlers final : public Engine::Component,
                                public IClientInventoryHandlers,
                                public IClientCashShopHandlers,
                                public IClientGachaHandlers,
                                public IClientBankHandlers {
public:
    std::vector<SentRequest> sent;

    FENWYR_INVENTORY_REQUESTS(FENWYR_TEST_RECORD_REQUEST)
    FENWYR_CASH_SHOP_REQUESTS(FENWYR_TEST_RECORD_REQUEST)
    FENWYR_GACHA_REQUESTS(FENWYR_TEST_RECORD_REQUEST)
    FENWYR_BANK_REQUESTS(FENWYR_TEST_RECORD_REQUEST)

    /// The names of the requests sent so far, in order.
    std::vector<std::string> Names() const;
};

/// The starter game's data and languages, a player record that plays, and the workshop and shop windows over it.
class WorkshopTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Shows a screen of these nodes, written as the inside of a JSON list.
    void Show(const std::string& children);
    /// Also finds what is hidden.
    Engine::Node& NodeNamed(std::string_view name) const;
    template <typename T>
    T& Get(std::string_view name) const {
        return *NodeNamed(name).FindComponent<T>();
    }
    /// The text of a label, without its markup.
    std::string TextOf(std::string_view name) const;
    bool IsShown(std::string_view name) const { return NodeNamed(name).IsActive(); }

    static BaseItem& Item(std::string_view name);
    /// Appends a stack to the bag and gives its place.
    int Give(std::string_view item, int amount = 1, int level = 1);
    int Held(std::string_view item) const;
    void SetLanguage(std::string_view languageKey) const;
    /// Saves a picture of the screen under this name.
    void Picture(const std::string& name) const;

    bool NodeAlive() const { return _screen.Get() != nullptr; }
    PlayerCharacterData player;
    RecordingHandlers* handlers = nullptr;

private:
    Engine::Ref<Engine::Node> _screen;
};

} // namespace Fenwyr::Testing
