#pragma once

#include "gamedata/base_game_data.hpp"
#include "gamedata/buffs/buff.hpp"

#include <memory>

namespace Fenwyr {

class CalculatedBuff;

/// What it takes before an icon, a frame or a title may be chosen.
struct UnlockRequirement {
    bool isLocked = false;
    int progression = 0;

    void Describe(Engine::Fields& fields);
    bool operator==(const UnlockRequirement&) const = default;
};

/// A buff that its bearer has all the time.
class StandingBuff {
public:
    Buff buff;

    /// The buff at level 1, as it was at the first call.
    const CalculatedBuff& CacheBuff() const;

private:
    mutable std::shared_ptr<const CalculatedBuff> _cacheBuff;
};

/// A side that players and monsters belong to.
class Faction : public BaseGameData, public StandingBuff {
public:
    /// New characters cannot join it.
    bool isLocked = false;

    void Describe(Engine::Fields& fields) override;
};

/// Something that a player picks to be shown with.
class UnlockableGameData : public BaseGameData {
public:
    UnlockRequirement unlockRequirement;

    void Describe(Engine::Fields& fields) override;
};

/// A player's portrait.
class PlayerIcon : public UnlockableGameData {};

/// The frame around a player's portrait.
class PlayerFrame : public UnlockableGameData {};

/// A title beside a player's name.
class PlayerTitle : public UnlockableGameData, public StandingBuff {
public:
    int minValue = 0;
    int maxValue = 0;

    void Describe(Engine::Fields& fields) override;
};

/// A guild's emblem.
class GuildIcon : public BaseGameData {};

} // namespace Fenwyr
