/*
 * Times how long the bag view takes to update when the first of its 36 stacks gets a new amount.
 * The game's templates, a player with a filled bag and the bag screen are set up before the timed
 * loop, and taken down after it in an order that keeps the player alive until the view is gone.
 */
#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/scene/instantiate.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/character/player_character_data.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"
#include "support/widget_screen.hpp"
#include "ui/items/lists/ui_character_items.hpp"

#include <benchmark/benchmark.h>

namespace Fenwyr {
namespace {

constexpr int kBagCells = 36;

/// The bag refreshed after one stack changes, as every change of the player's bag does.
void RefreshBag(benchmark::State& state) {
    using namespace Engine;
    Testing::PrepareGame();
    Node& languages = Instantiate(*Content::Find<Node>("templates/system/languages"));
    Node& game = Instantiate(*Content::Find<Node>("templates/system/game_instance"));
    GameInstance::LoadHomeScenePreventions["bench"] = true;
    // The items arrive while frames are stepped, and the lookups below dereference their result
    // without a test.
    Testing::StepUntil([] { return !GameInstance::Items.empty(); });
    LanguageManager::ChangeLanguage("ENG");

    PlayerCharacterData player;
    player.SetId("player");
    GameInstance::SetPlayingCharacter(&player);
    const char* kinds[] = {"Kelp Broth", "Raw Fish", "Driftwood", "Bilge Iron", "Oilcloth Hat", "Deckhand Knife"};
    for (int cell = 0; cell < kBagCells; ++cell) {
        const BaseItem* item = *GameInstance::Items.Find(BaseGameData::MakeDataId(kinds[cell % 6]));
        // Six kinds over 36 cells give six entries of each: three pieces where the item stacks,
        // one where it does not.
        player.NonEquipItems().Add(CharacterItem::Create(*item, 1, item->maxStack > 1 ? 3 : 1));
    }
    Node& screen = Testing::ShowScreen(R"({"name": "Bag", "template": "screens/items/bag", "active": true})");
    auto& bag = *screen.FindDescendant("Bag")->FindComponent<UINonEquipItems>();
    // The first fill and its frame stay outside the loop, so the loop times refreshes of a bag
    // that is already shown.
    bag.UpdateData(player);
    Testing::StepFrames(1);

    int amount = 1;
    for (auto _ : state) {
        CharacterItem changed = player.NonEquipItems()[0];
        // Runs 2, 3, up to 40, then 1 again, so each pass differs from the one before and the
        // refresh has a change to show.
        changed.amount = amount++ % 40 + 1;
        player.NonEquipItems().Set(0, changed);
        bag.UpdateData(player);
    }
    // `player` is a local, so the game must let go of its address before this function returns.
    GameInstance::SetPlayingCharacter(nullptr);
    // The benchmark runs this more than once: nothing of one run may outlive the player that its bag shows.
    Destroy(screen);
    Destroy(game);
    Destroy(languages);
    Testing::StepFrames(1);
}

BENCHMARK(RefreshBag)->Name("Views/Bag")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr
