#pragma once

#include "engine/assets/asset.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/stats/amounts.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class IPlayerCharacterData;

/// Something that happens when a dialog is entered, and that may refuse the entry.
class BaseNpcDialogAction : public Engine::Asset {
public:
    /// An implementation that waits must hold the player by `Engine::Ref` across the wait.
    virtual Engine::Task<bool> IsPass(IPlayerCharacterData& player) = 0;
    virtual Engine::Task<> DoAction(IPlayerCharacterData& player) = 0;
};

/// Takes gold; refuses silently when the player has too little.
class DecreaseGoldDialogAction : public BaseNpcDialogAction {
public:
    int gold = 0;

    void Describe(Engine::Fields& fields) override;
    Engine::Task<bool> IsPass(IPlayerCharacterData& player) override;
    Engine::Task<> DoAction(IPlayerCharacterData& player) override;
};

/// Gives gold, unless that would pass the gold limit.
class IncreaseGoldDialogAction : public BaseNpcDialogAction {
public:
    int gold = 0;

    void Describe(Engine::Fields& fields) override;
    Engine::Task<bool> IsPass(IPlayerCharacterData& player) override;
    Engine::Task<> DoAction(IPlayerCharacterData& player) override;
};

/// Takes items from the inventory.
class DecreaseItemDialogAction : public BaseNpcDialogAction {
public:
    std::vector<ItemAmount> itemAmounts;

    void Describe(Engine::Fields& fields) override;
    Engine::Task<bool> IsPass(IPlayerCharacterData& player) override;
    Engine::Task<> DoAction(IPlayerCharacterData& player) override;
};

/// Gives items; refuses when they do not fit.
class IncreaseItemDialogAction : public BaseNpcDialogAction {
public:
    std::vector<ItemAmount> itemAmounts;

    void Describe(Engine::Fields& fields) override;
    Engine::Task<bool> IsPass(IPlayerCharacterData& player) override;
    Engine::Task<> DoAction(IPlayerCharacterData& player) override;
};

} // namespace Fenwyr
