#pragma once

#include "core/text/ui_text_keys.hpp"
#include "gamedata/stats/amounts.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class IPlayerCharacterData;
class ItemPlace;

/// What it costs to take an enhancer out of a socket.
struct EnhancerRemoval {
    bool returnEnhancerItem = false;
    std::vector<ItemAmount> requireItems{};
    std::vector<CurrencyAmount> requireCurrencies{};
    int requireGold = 0;

    bool CanRemove(IPlayerCharacterData& character, UITextKeys& gameMessage) const;
    bool CanRemove(IPlayerCharacterData& character) const;
    void Describe(Engine::Fields& fields);
};

/// Spends one enhancer on the item: it adds a socket, re-rolls or adds bonuses, or is set as a gem, at `socketIndex`
/// or, below 0, in the first free socket. True when it was spent, whatever the luck; a refusal changes nothing.
bool EnhanceSocketItemAt(IPlayerCharacterData& character, const ItemPlace& place, int enhancerId, int socketIndex,
                         UITextKeys& gameMessage);

/// Empties one socket for the game's `enhancerRemoval` price; a refusal changes nothing.
bool RemoveEnhancerFromItemAt(IPlayerCharacterData& character, const ItemPlace& place, int socketIndex,
                              bool returnEnhancer, UITextKeys& gameMessage);

} // namespace Fenwyr
