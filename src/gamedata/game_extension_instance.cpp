#include "gamedata/game_extension_instance.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/objects/event.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <utility>

namespace Fenwyr {

Engine::Event<CharacterStats&, const CharacterStats&> GameExtensionInstance::onAddCharacterStats;
Engine::Event<CharacterStats&, float> GameExtensionInstance::onMultiplyCharacterStatsWithNumber;
Engine::Event<CharacterStats&, const CharacterStats&> GameExtensionInstance::onMultiplyCharacterStats;
Engine::Event<CalculatedBuff&> GameExtensionInstance::onBuildCalculatedBuff;
Engine::Event<CalculatedItemBuff&> GameExtensionInstance::onBuildCalculatedItemBuff;

void GameExtensionInstance::Init() {
    static bool s_isInitialized = false;
    if (std::exchange(s_isInitialized, true)) {
        return;
    }
    DevExtDemo_Init();
    DevExtUtils::InvokeStaticDevExtMethods("GameExtensionInstance", "Init");
}

void GameExtensionInstance::DevExtDemo_Init() {
    onAddCharacterStats.Add(
        [](CharacterStats& result, const CharacterStats& other) { result.testStat1 += other.testStat1; });
    onMultiplyCharacterStatsWithNumber.Add([](CharacterStats& result, float factor) { result.testStat1 *= factor; });
    onMultiplyCharacterStats.Add(
        [](CharacterStats& result, const CharacterStats& other) { result.testStat1 *= other.testStat1; });
}

} // namespace Fenwyr
