#pragma once

#include "engine/base/objects/event.hpp"

namespace Fenwyr {

class CalculatedBuff;
class CalculatedItemBuff;
struct CharacterStats;

/// Handler lists through which add-ons take part in stat arithmetic and buff calculation.
class GameExtensionInstance {
public:
    /// Each gets the finished result, which it may change, and the right-hand operand.
    static Engine::Event<CharacterStats&, const CharacterStats&> onAddCharacterStats;
    static Engine::Event<CharacterStats&, float> onMultiplyCharacterStatsWithNumber;
    static Engine::Event<CharacterStats&, const CharacterStats&> onMultiplyCharacterStats;
    static Engine::Event<CalculatedBuff&> onBuildCalculatedBuff;
    static Engine::Event<CalculatedItemBuff&> onBuildCalculatedItemBuff;

    /// Installs `DevExtDemo_Init`, then raises "Init"; once only.
    static void Init();

private:
    /// Makes `testStat1` count in sums and products like any other stat.
    static void DevExtDemo_Init();
};

} // namespace Fenwyr
