/*
 * These tests put items, gold, currency, experience and corpses into the world and check who may
 * take them, what ends up in the bag or purse, and when they vanish or return. Some drops are
 * placed in the yard's scene; others are made while playing or come from a kill. Picking up goes
 * either straight to the drop's server method or through a player command, and commands need time
 * to pass before the result is read. Most cases rest on three limits set against each other: the
 * time a drop is kept for its looters, its lifetime, and the room in the bag.
 */
#include "characters/currencies.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/two_players.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/drops/reward_drop_entities.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using enum UITextKeys;
using Engine::Content::AddFile;

CharacterItem Stack(std::string_view item, int amount) {
    return CharacterItem::Create(IdOf(item), 1, amount);
}

// Runs the server's part of a pick-up directly, so the answer is there at once without a command
// or a wait. A refusal that gives no reason comes back as NONE, which keeps it apart from success.
// The default picker is looked up at each call.
UITextKeys PickUp(IPickupActivatableEntity& drop, BaseCharacterEntity& picker = Me()) {
    UITextKeys message{};
    return drop.ProceedPickingUpAtServer(picker, message) ? UI_LABEL_SUCCESS : message;
}

/// The arguments of the last showing of a filled-in message, joined by spaces; empty when it was not shown.
std::string ToldWords(UIFormatKeys format) {
    // The result is tested before it is joined, because a message that was not shown has no
    // arguments to read.
    const auto words = WasTold(format);
    return words ? fmt::format("{}", fmt::join(*words, " ")) : std::string();
}

TEST(ItemDrops, ShowTheirOwnerAndKeepOthersOutUntilTheLockEnds) {
    AddFile(
        "data/shell.json",
        R"({"Shell": {"type": "JunkItem", "defaultTitle": "Shell", "maxStack": 5, "dropModel": "templates/shell"}})");
    // The model brings a collider of its own on purpose: the drop has to strip it, so that the
    // model is there for its looks alone.
    AddFile("templates/shell.json", R"({"name": "ShellModel", "components": {"BoxCollider": {}}})");
    // This template takes the place of the usual item drop. The "." points the owner's text at the
    // drop's own node, where the WorldText sits.
    AddFile("templates/item_drop.json", R"({"components": {"NetworkIdentity": {"poolSize": 4}, "WorldText": {},
      "ItemDropEntity": {"itemOwnerNameText": "."}, "SphereCollider": {"radius": 0.3, "isTrigger": true}}})");
    TwoPlayers game;
    // The drop lies by the guest but is kept for the host's hero, so the guest is the one who is
    // locked out.
    game.HostDoes(
        [&] { ItemDropEntity::Drop(game.guest, RewardGivenType::KillMonster, Stack("Shell", 3), {game.hero.Id()}); });
    // The guest's copy is read, so both owner and item have reached the client: the owner's name
    // in yellow above the item's title in white.
    EXPECT_EQ(game.peer.Ask([] { return First<ItemDropEntity>().itemOwnerNameText->text; }),
              "<color=#FFFF00>Hero</color>\n<color=#FFFFFF>Shell</color>");
    EXPECT_EQ(game.peer.Ask([] { return First<ItemDropEntity>().Title(); }), "Shell");
    // The guest sees the model under the drop, but without a single component left on it.
    EXPECT_TRUE(game.peer.Holds([] {
        const Engine::Node* model = First<ItemDropEntity>().GetNode().FindDescendant("ShellModel");
        return model && model->ComponentCount() == 0;
    }));

    game.GuestDoes([] { Me().CallCmdPickupNearbyItems(); });
    // The guest is told whose the drop is, and for how many whole seconds yet.
    EXPECT_EQ(game.peer.Ask([] { return ToldWords(UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_LOOTER); }),
              fmt::format("{} Hero 5", IdOf("Shell")));
    PassTime(5);
    // The request is sent twice in a row once the lock is over. The guest must end with 3 Shells,
    // not 6, so the second request finds nothing left to take.
    game.GuestDoes([] {
        Me().CallCmdPickupNearbyItems();
        Me().CallCmdPickupNearbyItems();
    });
    EXPECT_TRUE(game.peer.Holds([] { return Held(Me(), "Shell") == 3 && AllSpawned<ItemDropEntity>().empty(); }));
}

// A drop left for want of room is told as the bag's rule decides it: a full bag that could still bear the weight has
// no slot for it, and only a bag already past its weight limit is too heavy, whatever the drop weighs.
TEST(ItemDrops, ADropLeftOnTheGroundIsToldByWhatTheBagLacks) {
    // A stack holds one Anvil, so another one needs a slot of its own and can't hide in a stack
    // that is already there. At 400 each, two are within the limit of 1000 and three are beyond
    // it.
    AddFile("data/anvil.json",
            R"({"Anvil": {"type": "JunkItem", "defaultTitle": "Anvil", "maxStack": 1, "weight": 400}})");
    KeepGameMessages();
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    Give(hero, "Anvil", 2);
    // Caps fill the bag until no further Anvil would be accepted. The loop asks the bag's own
    // rule, so it needs no knowledge of how many slots there are.
    while (!IncreasingItemsWillOverwhelming(hero, IdOf("Anvil"), 1)) {
        Give(hero, "Cap");
    }
    PassTime(0.2f);
    // Making a drop takes time, so it is finished before the pick-up is asked for. The half second
    // afterwards lets the command run and its message arrive.
    const auto dropAnvil = [&] {
        Finish(ItemDropEntity::Drop(hero, RewardGivenType::KillMonster, Stack("Anvil", 1), {hero.Id()}));
        hero.CallCmdPickupNearbyItems();
        PassTime(0.5f);
    };
    const std::string slots = Engine::Text::N0(static_cast<float>(GetCaches(hero).LimitItemSlot));

    // 800 of 1000 carried: another 400 would be borne, but no slot is free.
    dropAnvil();
    // The message about weight must be missing here, not just joined by the one about slots. The
    // latter names the item and the number of slots the bag has.
    EXPECT_EQ(ToldWords(UIFormatKeys::UI_FORMAT_DROP_TOO_HEAVY), "");
    EXPECT_EQ(ToldWords(UIFormatKeys::UI_FORMAT_NO_ROOM_FOR_DROP), fmt::format("{} {}", IdOf("Anvil"), slots));
    EXPECT_EQ(Held(hero, "Anvil"), 2);

    // With a slot freed it is taken, and the bag then weighs more than it may carry: the next is too heavy.
    hero.NonEquipItems().RemoveAt(
        hero.NonEquipItems().FindIndex([](const CharacterItem& item) { return item.dataId == IdOf("Cap"); }));
    hero.CallCmdPickupNearbyItems();
    PassTime(0.5f);
    ASSERT_EQ(Held(hero, "Anvil"), 3);
    // Another Cap makes way so that a slot is free again. Weight is then the one thing that can
    // refuse the next Anvil.
    hero.NonEquipItems().RemoveAt(
        hero.NonEquipItems().FindIndex([](const CharacterItem& item) { return item.dataId == IdOf("Cap"); }));
    dropAnvil();
    // The words are the item, its weight, what is carried and the limit: 400, then 3 x 400 = 1200,
    // then 1000.
    EXPECT_EQ(ToldWords(UIFormatKeys::UI_FORMAT_DROP_TOO_HEAVY),
              fmt::format("{} {} {} {}", IdOf("Anvil"), Engine::Text::N2(400.0f), Engine::Text::N2(1200.0f),
                          Engine::Text::N2(1000.0f)));
    EXPECT_EQ(Held(hero, "Anvil"), 3);
}

TEST(ItemDrops, ALockedDropGoesToALooterDrawnAtRandomWhoeverPicksItUp) {
    TwoPlayers game;
    // With this setting, the one who picks a shared drop up merely triggers the draw; the item
    // goes to whichever looter is drawn.
    GameInstance::Singleton()->itemLootRandomPartyMember = true;
    game.HostDoes([&] {
        ItemDropEntity& shared = *Finish(ItemDropEntity::Drop(game.hero, RewardGivenType::KillMonster,
                                                              Stack("Pebble", 2), {game.hero.Id(), game.guest.Id()}));
        // A fixed draw of 0.9 falls in the upper half, which among two looters means the second,
        // the guest. The hero's pick-up therefore succeeds while the Pebbles go to the guest. The
        // source is put back at once so that later draws are not fixed as well.
        Engine::Random::SetSource([] { return 0.9; });
        EXPECT_EQ(PickUp(shared, game.hero), UI_LABEL_SUCCESS);
        Engine::Random::SetSource({});
        // No looters are named for this one, yet it is locked for a while too. It has no owner to
        // tell of, so the refusal carries no reason; after 5.5 seconds the hero may take it.
        ItemDropEntity& unclaimed =
            *Finish(ItemDropEntity::Drop(game.hero, RewardGivenType::KillMonster, Stack("Cap", 1)));
        EXPECT_EQ(PickUp(unclaimed, game.hero), NONE);
        PassTime(5.5f);
        EXPECT_EQ(PickUp(unclaimed, game.hero), UI_LABEL_SUCCESS);
    });
    EXPECT_EQ(Held(game.guest, "Pebble"), 2);
    EXPECT_EQ(Held(game.hero, "Pebble"), 0);
    EXPECT_EQ(Held(game.hero, "Cap"), 1);
}

TEST(ItemDrops, APooledOneHasItsFullTimeAndNoOldLooters) {
    StartProvingGround(R"({"itemAppearDuration": 3})");
    BasePlayerCharacterEntity& hero = PlayAlone();
    // Leaves a looter behind in the instance and uses up 2 of its 3 seconds before it is taken, so
    // that anything not reset would show in the next drop.
    ItemDropEntity* first = Finish(ItemDropEntity::Drop(hero, RewardGivenType::None, Stack("Pebble", 1), {hero.Id()}));
    PassTime(2);
    EXPECT_EQ(PickUp(*first), UI_LABEL_SUCCESS);

    ItemDropEntity* second = Finish(ItemDropEntity::Drop(hero, RewardGivenType::None, Stack("Tonic", 1)));
    // The rest of the test means something just when the pool hands out the same instance again,
    // so this is asserted first.
    ASSERT_EQ(second, first);
    EXPECT_TRUE(second->Looters().empty());
    // Counted from the first drop 4 seconds have now gone by, more than the 3 allowed, but the
    // second has had just 2 of its own. At 3.5 seconds it is gone.
    PassTime(2);
    EXPECT_TRUE(second->IsSpawned());
    PassTime(1.5f);
    EXPECT_FALSE(second->IsSpawned());
}

TEST(ItemDrops, AChestTakesOneKeyOnlyWhenItsItemsFitAndIsRefilled) {
    AddFile("data/marks.json", R"({"Mark": {"type": "Currency"}})");
    // The chest needs a Tonic as its key and holds 2 Pebbles for certain and 5 Marks. The rates
    // and equal amounts leave nothing to chance, which the sums below depend on.
    AddToYard(
        R"({"name": "Chest", "template": "templates/item_drop", "position": [0, 0, 2], "components": {"ItemDropEntity": {
      "requireItem": "Tonic", "rewardExp": [["Mark", 5]],
      "randomItems": {"item": "Pebble", "minAmount": 2, "maxAmount": 2, "dropRate": 1}}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    ItemDropEntity& chest = First<ItemDropEntity>();
    EXPECT_EQ(PickUp(chest), UI_ERROR_NOT_ENOUGH_ITEMS);
    // The Tonics share one slot and the 11 Caps take one each, which fills the bag's 12. The
    // Pebbles don't fit, and the key must still be there: room is checked before the key is taken.
    Give(hero, "Tonic", 2);
    Give(hero, "Cap", 11);
    EXPECT_EQ(PickUp(chest), UI_ERROR_WILL_OVERWHELMING);
    EXPECT_EQ(Held(hero, "Tonic"), 2);

    // Index 11 is the last Cap, behind the Tonics at 0. Removing it frees the slot for the
    // Pebbles.
    hero.NonEquipItems().RemoveAt(11);
    EXPECT_EQ(PickUp(chest), UI_LABEL_SUCCESS);
    // The chest was emptied a moment ago. The second try is refused for that reason although a key
    // is still in the bag, and it doesn't use that key up.
    EXPECT_EQ(PickUp(chest), UI_ERROR_NOT_ABLE_TO_LOOT);
    EXPECT_EQ(Held(hero, "Pebble"), 2);

    PassTime(5.2f);
    // The bonus of 2 doubles what the refilled chest gives: Pebbles go from 2 to 2 + 4 = 6 and
    // Marks from 5 to 5 + 10 = 15. The number of keys is not doubled, so the second Tonic pays for
    // it. The chest is looked up anew because it has left the map and come back.
    GameInstance::Singleton()->gameplayRule->IncreaseGatheringChance = 2;
    EXPECT_EQ(PickUp(First<ItemDropEntity>()), UI_LABEL_SUCCESS);
    EXPECT_EQ(Held(hero, "Pebble"), 6);
    EXPECT_EQ(Held(hero, "Tonic"), 0);
    EXPECT_EQ(hero.Currencies()[IndexOfCurrency(hero, IdOf("Mark"))].amount, 15);
}

/// A placed drop with these fields that rolls each of three things for sure, as far as its limit lets it.
std::string PlacedDrop(const std::string& name, const std::string& fields) {
    // `fields` is pasted in front of the random items, so it must hold at least one field and end
    // without a comma.
    return R"({"name": ")" + name + R"(", "position": [0, 0, 2], "components": {"NetworkIdentity": {},
      "SphereCollider": {"radius": 0.3, "isTrigger": true}, "ItemDropEntity": {)" +
           fields + R"(, "randomItems": [{"item": "Pebble", "minAmount": 1, "maxAmount": 1, "dropRate": 1},
        {"item": "Tonic", "minAmount": 1, "maxAmount": 1, "dropRate": 1},
        {"item": "Cap", "minAmount": 1, "maxAmount": 1, "dropRate": 1}]}}})";
}

// The older field of the limit moves into the roller only where the roller's own was left as it was.
TEST(ItemDrops, APlacedDropRollsNoMoreItemsThanItsRollerAllows) {
    // The Bush sets the limit in the roller and the Heap in the older field. Unlimited, both would
    // hold three items, so 2 and 1 show that each limit took effect.
    AddToYard(PlacedDrop("Bush", R"("itemDropManager": {"maxDropItems": 2})") + ", " +
              PlacedDrop("Heap", R"("maxDropItems": 1)"));
    StartProvingGround();
    PlayAlone();
    // The drops are told apart by name, because nothing here promises in which order they are
    // found.
    const std::vector<ItemDropEntity*> drops = Engine::Scenes::FindAll<ItemDropEntity>();
    ASSERT_EQ(drops.size(), 2u);
    for (const ItemDropEntity* drop : drops) {
        EXPECT_EQ(drop->DropItems().size(), drop->GetNode().name == "Bush" ? 2u : 1u) << drop->GetNode().name;
    }
}

TEST(ItemDrops, AnOpenedChestTriggersTheOpeningOfItsAnimator) {
    // The controller has one state and no transition, so nothing uses the trigger up. That is why
    // it can still be read after the chest has been opened.
    AddFile("data/lid.json", R"({"Lid": {"type": "AnimatorController", "parameters": [["OpenChest", "Trigger"]],
      "layers": [{"states": [{"name": "Shut"}]}]}})");
    // "_animator" names the child node and "controller" names the data entry; both happen to be
    // called Lid. The chest needs no key and holds nothing, and opening it counts as a success all
    // the same.
    AddToYard(R"({"name": "Chest", "template": "templates/item_drop", "position": [0, 0, 2],
      "components": {"ItemDropEntity": {"_animator": "Lid"}},
      "children": [{"name": "Lid", "components": {"Animator": {"controller": "Lid"}}}]})");
    StartProvingGround();
    PlayAlone();
    ItemDropEntity& chest = First<ItemDropEntity>();
    ASSERT_TRUE(chest.animator);
    // A trigger is read like a truth value: false before the pick-up, true once the opening has
    // set it.
    EXPECT_FALSE(chest.animator->GetBool(Engine::Animator::Hash("OpenChest")));
    EXPECT_EQ(PickUp(chest), UI_LABEL_SUCCESS);
    EXPECT_TRUE(chest.animator->GetBool(Engine::Animator::Hash("OpenChest")));
}

TEST(Corpses, AreLootedByAGuestAndLeaveNothingToTheNextOne) {
    TwoPlayers game;
    const auto& prefab = *GameInstance::Singleton()->monsterCorpsePrefab;
    // This corpse names no looters, so the guest may take from it at once. It lasts 2 seconds.
    game.HostDoes([&] {
        ItemsContainerEntity::DropItems(prefab, game.hero, RewardGivenType::PlayerDead,
                                        {Stack("Pebble", 5), Stack("Cap", 1)}, {}, 2);
    });
    EXPECT_EQ(game.peer.Ask([] { return First<ItemsContainerEntity>().Title(); }), "Hero's corpse");
    // Two of the five Pebbles are taken, so the corpse still holds items when its time is up and
    // must vanish in spite of them.
    game.GuestDoes([] { Me().CallCmdPickupItemFromContainer(First<ItemsContainerEntity>().GetObjectId(), 0, 2); });
    EXPECT_EQ(Held(game.guest, "Pebble"), 2);
    PassTime(2);
    EXPECT_TRUE(AllSpawned<ItemsContainerEntity>().empty());

    // The second corpse lasts 60 seconds, so its disappearance further down comes from being
    // emptied and not from its time.
    game.HostDoes([&] {
        ItemsContainerEntity::DropItems(prefab, Spawn("templates/dummy", {0, 0, 1}), RewardGivenType::KillMonster,
                                        {Stack("Tonic", 1)}, {}, 60);
    });
    // No title is stored for a monster's corpse, unlike for a player's, whose name clients could
    // not find from the kind of creature.
    EXPECT_EQ(First<ItemsContainerEntity>().DropperTitle(), "");
    game.GuestDoes([] { Me().CallCmdPickupAllItemsFromContainer(First<ItemsContainerEntity>().GetObjectId()); });
    EXPECT_EQ(Held(game.guest, "Tonic"), 1);
    // Taking everything brings the Tonic and no Cap. What was left in the first corpse has not
    // come along into the second.
    EXPECT_EQ(Held(game.guest, "Cap"), 0);
    EXPECT_TRUE(AllSpawned<ItemsContainerEntity>().empty());
}

// Adds up the amounts over the stacks, since an item may lie in more than one of them.
int Holds(const ItemsContainerEntity& corpse, std::string_view item) {
    int count = 0;
    for (const CharacterItem& stack : corpse.Items()) {
        count += stack.dataId == IdOf(item) ? stack.amount : 0;
    }
    return count;
}

// A negative amount or one beyond the stack takes it whole, and nothing is taken of none. Taking everything stops at
// the first stack that does not fit, and what lies after it stays.
TEST(Corpses, GiveWhatIsAskedOfAStackAndTakingAllStopsAtWhatDoesNotFit) {
    KeepGameMessages();
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const auto& prefab = *GameInstance::Singleton()->monsterCorpsePrefab;
    // No looters and a life of 60 seconds keep the lock and the clock out of these cases, so the
    // amounts asked for decide alone.
    const auto corpse = [&](std::vector<CharacterItem> items) -> ItemsContainerEntity& {
        return *ItemsContainerEntity::DropItems(prefab, hero, RewardGivenType::PlayerDead, items, {}, 60);
    };

    // Pairs of the amount asked for and the amount taken from a stack of 7. The Pebbles of earlier
    // rounds stay in the bag, which is why the gain is measured against the count before.
    for (const auto [asked, taken] : {std::pair(-1, 7), std::pair(10, 7), std::pair(3, 3), std::pair(0, 0)}) {
        ItemsContainerEntity& pile = corpse({Stack("Pebble", 7)});
        const int before = Held(hero, "Pebble");
        hero.CallCmdPickupItemFromContainer(pile.GetObjectId(), 0, asked);
        PassTime(0.5f);
        EXPECT_EQ(Held(hero, "Pebble") - before, taken) << asked;
        if (taken < 7) {
            EXPECT_EQ(Holds(pile, "Pebble"), 7 - taken) << asked;
            // A corpse with something left in it would remain, so it is removed by hand to start
            // the next round with a single one.
            pile.NetworkDestroy();
        } else {
            EXPECT_TRUE(pile.Items().IsEmpty()) << asked;
        }
        PassTime(0.5f);
    }

    // The tonics take the last slot of the bag.
    hero.NonEquipItems().Clear();
    // The 11 Caps leave one of 12 slots free, and the first Tonics take it. The corpse's Cap then
    // finds none, which ends the taking before the last stack is tried.
    Give(hero, "Cap", 11);
    ItemsContainerEntity& pile = corpse({Stack("Tonic", 2), Stack("Cap", 1), Stack("Tonic", 3)});
    hero.CallCmdPickupAllItemsFromContainer(pile.GetObjectId());
    PassTime(0.5f);
    EXPECT_TRUE(WasTold(UI_ERROR_WILL_OVERWHELMING));
    EXPECT_EQ(Held(hero, "Tonic"), 2);
    EXPECT_EQ(Held(hero, "Cap"), 11);
    // The count is asserted before the first stack is read. That stack is the Cap, as the emptied
    // one ahead of it was removed and the rest moved up.
    ASSERT_EQ(pile.Items().Count(), 2);
    EXPECT_EQ(pile.Items()[0].dataId, IdOf("Cap"));
    EXPECT_EQ(Holds(pile, "Tonic"), 3);
}

TEST(Corpses, HoldWhatAKilledMonsterDropsForItsKillerFirst) {
    // The monster is a dummy in everything but its title, so it drops what a dummy drops.
    AddFile(
        "templates/nipper.json",
        R"({"template": "templates/dummy", "components": {"MonsterCharacterEntity": {"entityTitle": "Silt Nipper"}}})");
    TwoPlayers game;
    GameInstance::Singleton()->monsterDeadDropItemMode = RewardingItemMode::CorpseLooting;
    BaseMonsterCharacterEntity& dummy = Spawn("templates/nipper", {0, 0, 1});
    // The place is noted before the strike, since the body may not be there to ask afterwards.
    const Vector3 fallen = dummy.Position();
    game.HostDoes([&] { Strike(game.hero, dummy, 500); });
    ItemsContainerEntity& corpse = First<ItemsContainerEntity>();
    EXPECT_LT(Math::Distance(corpse.Position(), fallen), 0.1f);
    EXPECT_EQ(game.peer.Ask([] { return First<ItemsContainerEntity>().Title(); }), "Silt Nipper's corpse");
    EXPECT_EQ(corpse.DropperTitle(), "") << "the title is found from the kind of monster";
    EXPECT_EQ(Holds(corpse, "Pebble"), 3);
    EXPECT_EQ(corpse.Looters(), std::vector{game.hero.Id()});
    EXPECT_EQ(Held(game.hero, "Pebble"), 0) << "nothing lies on the ground or goes straight to the bag";
    EXPECT_TRUE(AllSpawned<ItemDropEntity>().empty());

    // The killer is the sole looter, so the guest is refused while the lock lasts. The hero then
    // takes 1 of the 3 Pebbles, and the guest gets the other 2 once 5 seconds have passed.
    game.GuestDoes([] { Me().CallCmdPickupAllItemsFromContainer(First<ItemsContainerEntity>().GetObjectId()); });
    EXPECT_TRUE(game.GuestWasTold(UI_ERROR_NOT_ABLE_TO_LOOT));
    game.HostDoes([&] { game.hero.CallCmdPickupItemFromContainer(corpse.GetObjectId(), 0, 1); });
    EXPECT_EQ(Held(game.hero, "Pebble"), 1);
    PassTime(5);
    game.GuestDoes([] { Me().CallCmdPickupAllItemsFromContainer(First<ItemsContainerEntity>().GetObjectId()); });
    EXPECT_EQ(Held(game.guest, "Pebble"), 2);
    EXPECT_TRUE(AllSpawned<ItemsContainerEntity>().empty());

    // Without a corpse to hold them, the drops lie on the ground rather than being lost.
    GameInstance::Singleton()->monsterCorpsePrefab = nullptr;
    game.HostDoes([&] { Strike(game.hero, Spawn("templates/dummy", {0, 0, 1}), 500); });
    // The 3 Pebbles of the kill lie in a single drop, the same amount the corpse held above.
    ASSERT_EQ(AllSpawned<ItemDropEntity>().size(), 1u);
    EXPECT_EQ(AllSpawned<ItemDropEntity>()[0]->DropItems().at(0).amount, 3);
}

// Where the game hands a kill's drops out at once, they go to the bag of the one who earned them; a bag that cannot
// take them is told so and the drops are gone.
TEST(KillDrops, GoStraightIntoTheKillersBagWhenTheGameSaysSo) {
    KeepGameMessages();
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    GameInstance::Singleton()->monsterDeadDropItemMode = RewardingItemMode::Immediately;
    // One Cap to a slot fills all 12, so the Pebbles of the first kill have nowhere to go.
    Give(hero, "Cap", 12);

    Strike(hero, Spawn("templates/dummy", {0, 0, 1}), 500);
    PassTime(0.5f);
    EXPECT_EQ(Held(hero, "Pebble"), 0);
    EXPECT_TRUE(WasTold(UI_ERROR_WILL_OVERWHELMING));

    // One slot is free now. The second kill brings its own 3 Pebbles and nothing of the first
    // kill's, which were not kept for later.
    hero.NonEquipItems().RemoveAt(IndexOfNonEquipItem(hero, IdOf("Cap")));
    Strike(hero, Spawn("templates/dummy", {0, 0, 1}), 500);
    PassTime(0.5f);
    EXPECT_EQ(Held(hero, "Pebble"), 3);
    // Neither kill has left anything in the world, not even the one whose drops did not fit.
    EXPECT_TRUE(AllSpawned<ItemDropEntity>().empty());
    EXPECT_TRUE(AllSpawned<ItemsContainerEntity>().empty());
}

TEST(Corpses, HoldWhatADeadPlayerLosesForItselfAndItsKillerUntilTheLockEnds) {
    TwoPlayers game;
    GameInstance& settings = *GameInstance::Singleton();
    settings.playerDeadDropItemMode = DeadDropItemMode::CorpseLooting;
    // The cast is to a reference, so a game set up with another kind of rule would end the test
    // with an exception here. Equal bounds take chance out of the loss.
    auto& rule = dynamic_cast<DefaultGameplayRule&>(*settings.gameplayRule);
    rule.itemDecreaseOnDeadMin = rule.itemDecreaseOnDeadMax = 5;
    BaseMapInfo& yard = *GameInstance::MapInfos.ValueOr("Yard");
    // The map has its say besides the game's mode, separately for what is worn and what is
    // carried. Both are set to drop.
    yard.playerDeadDropsEquipItems = yard.playerDeadDropsNonEquipItems = PlayerItemDropMode::AlwaysDrop;
    game.HostDoes([&] {
        // The Cap is put straight among the worn items, so the loss has to be gathered from two
        // lists.
        game.guest.EquipItems().Add(Stack("Cap", 1));
        Give(game.guest, "Pebble", 4);
        Give(game.guest, "Tonic", 2);
    });
    // The dummy is the attacker here and stands next to its victim, so that the killer is a
    // monster and the hero has no claim to the corpse.
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", game.guest.Position() + Vector3(0, 0, 1));
    game.HostDoes([&] { Strike(dummy, game.guest, 500); });
    ASSERT_TRUE(game.guest.IsDead());

    ItemsContainerEntity& corpse = First<ItemsContainerEntity>();
    EXPECT_EQ(game.peer.Ask([] { return First<ItemsContainerEntity>().Title(); }), "Guest's corpse");
    // One Cap, 4 Pebbles and 2 Tonics make 7. The 5 set above is therefore no limit on the total
    // number of items lost.
    EXPECT_EQ(Holds(corpse, "Cap") + Holds(corpse, "Pebble") + Holds(corpse, "Tonic"), 7);
    EXPECT_TRUE(game.guest.EquipItems().IsEmpty());
    EXPECT_EQ(Held(game.guest, "Pebble") + Held(game.guest, "Tonic"), 0);
    // The dead player comes first among the looters and the killer second.
    EXPECT_EQ(corpse.Looters().at(0), game.guest.Id());
    EXPECT_EQ(corpse.Looters().size(), 2u) << "and the killer";

    game.HostDoes([&] {
        // The hero is moved beside the corpse first, so that the refusal comes from the lock and
        // not from the distance.
        game.hero.Teleport(corpse.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
        game.hero.CallCmdPickupAllItemsFromContainer(corpse.GetObjectId());
    });
    EXPECT_TRUE(WasTold(UI_ERROR_NOT_ABLE_TO_LOOT));
    PassTime(5);
    game.HostDoes([&] { game.hero.CallCmdPickupAllItemsFromContainer(corpse.GetObjectId()); });
    EXPECT_EQ(Held(game.hero, "Cap") + Held(game.hero, "Pebble") + Held(game.hero, "Tonic"), 7);
    EXPECT_TRUE(AllSpawned<ItemsContainerEntity>().empty());
}

TEST(RewardDrops, LookByTheirAmountAndPayASummonsPlayer) {
    // The settings list the higher amount first. The look chosen belongs to the highest amount
    // that the drop reaches: 1000 shows the Heap, and 999 falls back to the Coin.
    AddFile("templates/gold.json", R"({"components": {"NetworkIdentity": {"poolSize": 1},
        "GoldDropEntity": {"appearanceSettings": [[1000, "Heap"], [1, "Coin"]]}},
      "children": [{"name": "Coin"}, {"name": "Heap"}]})");
    AddFile("templates/marks.json", R"({"components": {"NetworkIdentity": {}, "CurrencyDropEntity": {}}})");
    StartProvingGround(R"({"goldDropEntityPrefab": "templates/gold", "currencyDropEntityPrefab": "templates/marks"})");
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& pet = Spawn("templates/dummy", {0, 0, 2});
    // A summoned creature picks up for its summoner, so the gold below has to arrive with the
    // hero.
    pet.Summon(hero, SummonType::Skill, 1);

    // The pool holds one drop, so the second amount is likely to meet an instance that last showed
    // the Heap. The look must then be switched off as well as on.
    for (const auto& [amount, title] : {std::pair(1000, "1,000"), std::pair(999, "999")}) {
        GoldDropEntity& drop = *Finish(GoldDropEntity::Drop(hero, {.amount = amount}));
        EXPECT_EQ(drop.Title(), title);
        EXPECT_EQ(drop.GetNode().FindChild("Heap")->IsActive(), amount >= 1000);
        EXPECT_EQ(drop.GetNode().FindChild("Coin")->IsActive(), amount < 1000);
        EXPECT_EQ(PickUp(drop, pet), UI_LABEL_SUCCESS);
    }
    // The hero began with 1000 gold, and 1000 + 999 came in through the pet.
    EXPECT_EQ(hero.Gold(), 2999);
    // A drop without a currency can be made but not picked up. No template for experience drops is
    // named in the game's settings, so the last call yields no drop at all.
    EXPECT_EQ(PickUp(*Finish(CurrencyDropEntity::Drop(hero, nullptr, {.amount = 1}))), UI_ERROR_INVALID_CURRENCY_DATA);
    EXPECT_EQ(Finish(ExpDropEntity::Drop(hero, {.amount = 1})), nullptr);
}

TEST(RewardDrops, ACurrencyDropWearsTheLookOfItsOwnCurrencyAndPaysIt) {
    AddFile("data/coins.json", R"({"Mark": {"type": "Currency"}, "Pearl": {"type": "Currency"}})");
    // Pearl has two settings and Mark one. The empty second one must not wipe out the objects of
    // the first.
    AddFile("templates/coins.json", R"({"components": {"NetworkIdentity": {"poolSize": 1}, "CurrencyDropEntity": {
        "currencyAppearanceSettings": [{"currency": "Mark", "activatingObjects": ["MarkLook"]},
          {"currency": "Pearl", "activatingObjects": ["PearlLook"]}, {"currency": "Pearl", "activatingObjects": []}]}},
      "children": [{"name": "MarkLook"}, {"name": "PearlLook"}]})");
    StartProvingGround(R"({"currencyDropEntityPrefab": "templates/coins"})");
    BasePlayerCharacterEntity& hero = PlayAlone();
    auto* pearl = Engine::Content::Find<Currency>("Pearl");
    CurrencyDropEntity& drop = *Finish(CurrencyDropEntity::Drop(hero, pearl, {.amount = 7}));
    EXPECT_EQ(drop.GetCurrency(), pearl);
    // Gives the look time to be applied before the child nodes are read.
    PassTime(0.5f);
    EXPECT_TRUE(drop.GetNode().FindChild("PearlLook")->IsActive())
        << "the later Pearl setting, which has no objects, is left out";
    EXPECT_FALSE(drop.GetNode().FindChild("MarkLook")->IsActive());
    EXPECT_EQ(PickUp(drop), UI_LABEL_SUCCESS);
    EXPECT_EQ(hero.Currencies()[IndexOfCurrency(hero, IdOf("Pearl"))].amount, 7);
}

TEST(RewardDrops, ACurrencyDropOfTheMapPaysItsOwnCurrency) {
    AddFile("data/marks.json", R"({"Mark": {"type": "Currency"}})");
    // Amount and currency stand in the scene itself; no call of Drop fills them in. The
    // "_currency" field has to be resolved from its name when the yard is loaded.
    AddToYard(R"({"name": "Marks", "position": [0, 0, 2], "components": {"NetworkIdentity": {},
      "CurrencyDropEntity": {"amount": 4, "_currency": "Mark"}, "SphereCollider": {"radius": 0.3, "isTrigger": true}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    EXPECT_EQ(PickUp(First<CurrencyDropEntity>()), UI_LABEL_SUCCESS);
    EXPECT_EQ(hero.Currencies()[IndexOfCurrency(hero, IdOf("Mark"))].amount, 4);
}

TEST(RewardDrops, AnExpDropOfTheMapRaisesItsPickerALevelAndComesBack) {
    AddToYard(R"({"name": "Wisp", "position": [0, 0, 2], "components": {"NetworkIdentity": {},
      "ExpDropEntity": {"amount": 150}, "SphereCollider": {"radius": 0.3, "isTrigger": true}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // Activating a drop names no picker, so the game must know whose character is being played.
    GameInstance::SetPlayingCharacter(&hero);
    int levelUps = 0;
    hero.onLevelUp.Add([&] { ++levelUps; });
    ExpDropEntity& wisp = First<ExpDropEntity>();
    EXPECT_EQ(wisp.Title(), "150");

    wisp.OnPickupActivate();
    // Nothing has been gained at 4.5 seconds, and at 5.5 the pick-up has gone through.
    PassTime(4.5f);
    EXPECT_EQ(hero.Exp(), 0) << "the pick-up goes out after its delay";
    PassTime(1);
    // The first level takes 100 of the 150 experience, which leaves 50 and raises the hero by one.
    EXPECT_EQ(hero.Level(), 2);
    EXPECT_EQ(hero.Exp(), 50);
    EXPECT_EQ(levelUps, 1);
    EXPECT_FALSE(wisp.IsSpawned());

    // A placed drop is not lost once taken: the same object returns to the map within 5 seconds
    // and can be used again through the old reference.
    PassTime(5);
    ASSERT_TRUE(wisp.IsSpawned());
    wisp.OnPickupActivate();
    PassTime(5.5f);
    // The second 150 joins the 50 left over, and 200 is enough for level 3. The count of 2 shows
    // one call per level gained.
    EXPECT_EQ(hero.Level(), 3);
    EXPECT_EQ(levelUps, 2);
}

TEST(RewardDrops, GoldNearbyIsPickedUpAtOnceAndGoldFarOffStays) {
    AddFile("templates/coins.json", R"({"components": {"NetworkIdentity": {"poolSize": 3}, "GoldDropEntity": {},
      "SphereCollider": {"radius": 0.3, "isTrigger": true}}})");
    StartProvingGround(R"({"goldDropEntityPrefab": "templates/coins"})");
    BasePlayerCharacterEntity& hero = PlayAlone();
    const int before = hero.Gold();
    // Two drops lie near, so that one command has to gather both and not just the closest.
    Finish(GoldDropEntity::Drop(hero, {.amount = 40}));
    Finish(GoldDropEntity::Drop(hero, {.amount = 2}));
    GoldDropEntity& far = *Finish(GoldDropEntity::Drop(hero, {.amount = 500}));
    // A drop appears near the one it is made for, so this one is moved away afterwards. The
    // distance is asserted before the command, because a drop that had stayed near would prove
    // nothing.
    far.GetNode().SetPosition({30, 0, 0});
    PassTime(0.5f);
    ASSERT_GT(Math::Distance(far.Position(), hero.Position()), 20);

    hero.CallCmdPickupNearbyYangs();
    PassTime(1);
    // The gain of 42 is 40 + 2. The far 500 is missing from it, and that drop still lies where it
    // was.
    EXPECT_EQ(hero.Gold(), before + 42);
    EXPECT_TRUE(far.IsSpawned());
}

} // namespace
} // namespace Fenwyr::Testing
