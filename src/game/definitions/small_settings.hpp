#pragma once

#include "engine/assets/asset.hpp"
#include "gamedata/stats/amounts.hpp"

namespace Fenwyr {

/// Where a locally hosted game is found, and how many may join it.
class NetworkSetting : public Engine::Asset {
public:
    std::string networkAddress = "127.0.0.1";
    int networkPort = 7770;
    int maxConnections = 4;

    void Describe(Engine::Fields& fields) override;
};

/// What every new character starts with.
class NewCharacterSetting : public Engine::Asset {
public:
    int characterLevel = 0;
    int statPoints = 0;
    int skillPoints = 0;
    int startGold = 0;
    /// Goes to the account.
    int startCash = 0;
    /// Given at level 1, whatever level they name.
    std::vector<ItemAmount> startItems;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr
