/*
 * Times the loading of ten thousand items, from a JSON text in memory to their registration. Each
 * iteration writes a new file under a new prefix and empties the registered data while the clock
 * is paused. The timed part adds the file, finds the database in it and registers its items.
 */
#include "engine/assets/content.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/input_event.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/module.hpp"
#include "gamedata/related_data.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr {

namespace {

constexpr int kItemCount = 10'000;

/// A data file of weapons, potions and junk, with a database that lists them all.
std::string ItemFile(const std::string& prefix) {
    constexpr std::string_view kKinds[] = {
        R"("type": "WeaponItem", "maxSocket": 2, "damageAmount": {"amount": {"baseAmount": [4, 9]}})",
        R"("type": "PotionItem", "maxStack": 50, "buff": {"duration": 5, "recoveryHp": 40})",
        R"("type": "JunkItem", "maxStack": 200)",
    };
    std::string items;
    std::vector<std::string> names;
    for (int index = 0; index < kItemCount; ++index) {
        // The name keeps its JSON quotes, so it can serve unchanged as the key, the title and an
        // entry in the database's list.
        names.push_back(fmt::format(R"("{} {}")", prefix, index));
        // The kinds take turns, giving 3334 weapons and 3333 each of potions and junk. The comma
        // after the last item is right because the database entry follows it.
        items += fmt::format(R"({0}: {{{1}, "defaultTitle": {0}, "sellPrice": 12, "weight": 0.5}},)", names.back(),
                             kKinds[index % std::size(kKinds)]);
    }
    return fmt::format(R"({{{} "{}": {{"type": "GameDatabase", "items": [{}]}}}})", items, prefix,
                       Engine::Text::Join(names, ","));
}

/// From JSON text to validated, registered items.
void Load(benchmark::State& state) {
    InstallGameData();
    // Repetitions call this again; a name already loaded would not be read a second time.
    static int run = 0;
    for (auto iteration : state) {
        state.PauseTiming();
        const std::string prefix = fmt::format("Run{}", ++run);
        std::string text = ItemFile(prefix);
        // Without this the items of earlier runs would stay registered and each run would start
        // from a fuller state.
        GameInstance::ClearData();
        state.ResumeTiming();
        Engine::Content::AddFile("data/" + prefix + ".json", std::move(text));
        RelatedData::Register(Engine::Content::Find<GameDatabase>(prefix)->items);
    }
    // Must be read before the data is cleared, and it counts the last run's items only.
    state.counters["items"] = static_cast<double>(GameInstance::Items.size());
    GameInstance::ClearData();
}

BENCHMARK(Load)->Name("GameData/Load")->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Fenwyr
