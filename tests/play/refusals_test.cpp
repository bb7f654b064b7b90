#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/math/random.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/particle_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/asking.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "net/server/storage_access.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/goods.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/hud/ui_dead.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// A new Warrior, or one of this class, in the town, playing in this language.
BasePlayerCharacterEntity& EnterTownIn(const std::string& language, const Options& options = {},
                                       std::string_view className = "Warrior") {
    BasePlayerCharacterEntity& hero = EnterTown(className, options);
    LanguageManager::ChangeLanguage(language);
    PassTime(0.2f);
    return hero;
}

/// Puts the player this far before an NPC, facing it: two or three body lengths, beyond the reach of the use key.
void StandAwayFrom(const BaseGameEntity& entity, float distance) {
    const Vector3 facing = entity.GetNode().Forward();
    Me().Teleport(entity.Position() + facing * distance, Math::LookRotation(-facing), false);
    PassTime(0.5f);
}

void RaiseWithNoPointsLeft(const std::string& language) {
    // Of level enough for the next level of the skill, with no point to pay for it.
    EnterTownIn(language).SetLevel(2);
    ASSERT_LT(Me().SkillPoint(), 1.0f);
    PressKey(KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
    // The skill's row reads its title in the language chosen.
    Click(GameInstance::Skills.ValueOr(IdOf("Keelsplitter"))->Title());
    Click("Actions/Raise");
}

void UseAnNpcOutOfReach(const std::string& language) {
    EnterTownIn(language);
    StandAwayFrom(NpcNamed("Harbourmistress Nuvela"), 5);
    PressKey(KeyCode::E);
}

void UseWithNothingAround(const std::string& language) {
    EnterTownIn(language);
    TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(0.5f);
    PressKey(KeyCode::E);
}

void PickUpLootOutOfReach(const std::string& language) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    DropOnTheGround("Driftwood", hero.Position() + hero.GetNode().Forward() * 5.0f, {hero.Id()}, 2);
    PassTime(1);
    PressKey(KeyCode::Z);
}

/// Drops driftwood at the player's feet, which the list of what lies on the ground shows.
void StandByADrop(const std::string& language) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    DropOnTheGround("Driftwood", hero.Position() + hero.GetNode().Forward() * 0.5f, {hero.Id()}, 2);
    WaitUntil([] { return FindWidget("PickUp/Buttons/Take") != nullptr; }, 5);
}

/// Asks the anchorsmith for his refine service, which opens the refine window with nothing in it.
void OpenTheEmptyRefineWindow(const std::string& language) {
    constexpr int kRefineMenu = 2;
    EnterTownIn(language);
    AskAt("Anchorsmith Borrun", kRefineMenu);
    WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; }, 5);
}

/// With a smith's window open, asking for an item, a quick tap at 5 frames a second (or a click) on the worn cutlass in
/// the weapon bar, which only shows what is held.
void ChooseTheWornCutlassInTheWeaponBar(const std::string& language, bool usesTouch, const char* window,
                                        const std::function<void()>& open) {
    EnterTownIn(language, Options{.usesTouch = usesTouch});
    open();
    WaitUntil([&] { return FindWidget(window) != nullptr; }, 5);
    ASSERT_EQ(Me().GetEquipWeapons().rightHand.dataId, IdOf("Deckhand Cutlass"));
    const SlowFrames slow(5);
    if (usesTouch) {
        QuickTap("WeaponSets/Current/SetRightHand");
    } else {
        ClickOnArrival("WeaponSets/Current/SetRightHand");
    }
    PassTime(0.4f);
}

/// Puts a cutlass of this level in the anchorsmith's refine window, by Refine in its details in the bag, with so much
/// Bilge Iron and gold carried, and presses Refine.
void RefineACutlassCarrying(const std::string& language, int level, int bilgeIron, int gold) {
    OpenTheEmptyRefineWindow(language);
    Give(Me(), "Deckhand Cutlass", 1, level);
    Give(Me(), "Bilge Iron", bilgeIron);
    Me().SetGold(gold);
    PressKey(KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 2);
    Click(BagCellOf("Deckhand Cutlass"));
    WaitUntil([] { return FindWidget("Bag/Details/Buttons/Refine") != nullptr; }, 2);
    Click("Bag/Details/Buttons/Refine");
    PassTime(0.2f);
    Click("Workshop/Refine/RefineButton");
}

/// Asks Herald Yelkin where the guild smith is and chooses to refine there, as one of a guild of his own founding or of
/// none. In the guild, with all the price carried, drags a cutlass from the bag into the refine window that opens,
/// where the guild smith's refine takes it, and presses Refine.
void RefineACutlassAtTheGuildAnvil(const std::string& language, bool inAGuild) {
    const bool isTurkish = language == "TR";
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    hero.SetGold(100'000);
    if (inAGuild) {
        ASSERT_EQ(Outcome(Ask(Ids::CreateGuild, {"Lone Crew"})), "done");
        WaitUntil([] { return GameInstance::JoinedGuild.has_value(); }, 5);
    }
    Give(hero, "Deckhand Cutlass");
    Give(hero, "Bilge Iron", 10);
    const NpcEntity& yelkin = NpcNamed("Herald Yelkin");
    StandBy(yelkin);
    Click(OnScreen(yelkin));
    const char* smith = isTurkish ? "Lonca demircisi nerede?" : "Where is the guild smith?";
    WaitUntil([&] { return FindText(smith) != nullptr; }, 5);
    Click(smith);
    Click(isTurkish ? "Eşya Yükselt" : "Refine Item");
    PassTime(0.5f);
    ASSERT_EQ(FindWidget("Workshop/Refine/NoItem") != nullptr, inAGuild);
    if (!inAGuild) {
        return;
    }
    PressKey(KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 2);
    Drag(BagCellOf("Deckhand Cutlass"), "Workshop/Refine/NoItem");
    PassTime(0.2f);
    Click("Workshop/Refine/RefineButton");
}

/// Asks the anchorsmith to take something apart, which opens the dismantle window with nothing in it.
void OpenTheEmptyDismantleWindow(const std::string& language) {
    constexpr int kDismantleMenu = 3;
    EnterTownIn(language);
    AskAt("Anchorsmith Borrun", kDismantleMenu);
    WaitUntil([] { return FindWidget("Workshop/Dismantle/NoItem") != nullptr; }, 5);
}

/// Asks the anchorsmith to take something apart and stays in the talk, beside which his window for many stacks opens.
void OpenTheBulkDismantleWindow(const std::string& language) {
    constexpr std::uint8_t kDismantleMenu = 3;
    EnterTownIn(language);
    StayInTalkAt("Anchorsmith Borrun", kDismantleMenu, "Workshop/BulkDismantle/DismantleAll");
}

/// Opens the chandler's shop, beside which the window that sells many stacks opens, with nothing chosen in the bag.
void OpenTheBulkSellWindow(const std::string& language) {
    constexpr std::uint8_t kShopMenu = 0;
    EnterTownIn(language);
    Give(Me(), "Kelp Broth", 3);
    StayInTalkAt("Chandler Pimsa", kShopMenu, "Shops/BulkSell/SellAll");
}

/// Opens the chandler's goods, chooses a broth, and at 5 frames a second clicks or taps it again (which puts it back)
/// and then Buy where the player saw it, each within one frame, as a quick hand does before the screen has caught up.
void BuyAfterChoosingTheGoodAgain(const std::string& language, bool usesTouch) {
    constexpr std::uint8_t kShopMenu = 0;
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    LanguageManager::ChangeLanguage(language);
    StayInTalkAt("Chandler Pimsa", kShopMenu, "NpcDialog/Goods");
    Engine::Node& broth = GoodCell("Kelp Broth");
    usesTouch ? Tap(broth) : Click(broth);
    PassTime(0.3f);
    const Vector2 buy = MiddleOf("NpcDialog/Buy");
    const SlowFrames slow(5);
    for (const Spot& spot : {Spot(broth), Spot(buy)}) {
        usesTouch ? QuickTap(spot) : ClickOnArrival(spot);
    }
    PassTime(0.6f);
    EXPECT_EQ(FindWidget("InputDialog/Confirm"), nullptr) << "Buy asks how many of a good no longer chosen";
}

/// Presses a spot within one frame: a quick tap with a finger, or a click on the pointer's arrival.
void PressQuickly(bool usesTouch, Spot spot) {
    usesTouch ? QuickTap(spot) : ClickOnArrival(spot);
}

/// With the chandler's goods open, at 5 frames a second: clicks or taps a good and its Buy, writes the amount on the
/// keys or taps it out on the box's pad, and confirms, each press within one frame.
void BuyFromTheChandler(bool usesTouch, std::string_view good, std::string_view amount) {
    const SlowFrames slow(5);
    PressQuickly(usesTouch, GoodCell(good));
    PassTime(0.4f);
    PressQuickly(usesTouch, "NpcDialog/Buy");
    WaitUntil([] { return FindWidget("InputDialog/Confirm") != nullptr; }, 3);
    if (usesTouch) {
        for (const char digit : amount) {
            PressQuickly(true, std::string("InputDialog/Key") + digit);
            PassTime(0.2f);
        }
    } else {
        TypeOnKeys(amount, 1);
    }
    PressQuickly(usesTouch, "InputDialog/Confirm");
}

/// Opens the chandler's goods holding so much gold and so many Wrackpennies, and buys an amount of a good.
void BuyHolding(const std::string& language, bool usesTouch, int gold, int wrackpennies, std::string_view good,
                std::string_view amount) {
    constexpr std::uint8_t kShopMenu = 0;
    BasePlayerCharacterEntity& hero = EnterTownIn(language, Options{.usesTouch = usesTouch});
    hero.SetGold(gold);
    hero.Currencies().Clear();
    hero.Currencies().Add(CharacterCurrency::Create(IdOf("Wrackpenny"), wrackpennies));
    StayInTalkAt("Chandler Pimsa", kShopMenu, "NpcDialog/Goods");
    PassTime(0.3f);
    BuyFromTheChandler(usesTouch, good, amount);
}

/// Asks how many broth to buy, walks a step, which ends the talk with the chandler while the amount box stays, talks to
/// her again, and confirms: her first page sells nothing.
void ConfirmABuyAfterTheTalkHasEnded(const std::string& language) {
    constexpr std::uint8_t kShopMenu = 0;
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    hero.SetGold(1000);
    StayInTalkAt("Chandler Pimsa", kShopMenu, "NpcDialog/Goods");
    Click(GoodCell("Kelp Broth"));
    PassTime(0.3f);
    Click("NpcDialog/Buy");
    WaitUntil([] { return FindWidget("InputDialog/Confirm") != nullptr; }, 3);
    // Away from the box's field, the keys move the character again.
    Click("InputDialog/Description");
    HoldKey(KeyCode::W);
    PassTime(0.3f);
    ReleaseKey(KeyCode::W);
    WaitUntil([] { return !IsTalking(); }, 3);
    PressKey(KeyCode::E);
    WaitUntil([] { return IsTalking(); }, 3);
    ASSERT_NE(FindWidget("InputDialog/Confirm"), nullptr) << "the amount box closed with the talk";
    ClickOnArrival("InputDialog/Confirm");
}

/// Holds only a quest that names no NPC to lead to, as content may have it, and asks the journal for its way.
void AskTheWayOfAQuestThatNamesNobody(const std::string& language) {
    Engine::Content::AddFile("data/quest_of_nobody.json", R"({"Word for Nobody": {"type": "Quest",
      "defaultTitle": "Word for Nobody", "tasks": {"taskType": "KillMonster", "monsterCharacterAmount": ["Cockle Hopper", 1]}}})");
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    hero.Quests().Clear();
    hero.Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf("Word for Nobody"))));
    PassTime(0.5f);
    PressKey(KeyCode::J);
    WaitUntil([] { return FindWidget("Quests/QuestDetails/Actions/Way") != nullptr; }, 3);
    Click("Quests/QuestDetails/Actions/Way");
}

/// Puts a cutlass on the first hotkey and broth on the second, and presses both between two frames: the broth is asked
/// for while the bag awaits the answer to the cutlass's equipping.
void UseAnItemBeforeTheLastItemRequestIsAnswered(const std::string& language) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    hero.SetLevel(5);
    Give(hero, "Pilot Cutlass");
    Give(hero, "Kelp Broth", 3);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Pilot Cutlass");
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, "Kelp Broth");
    WaitUntil([] { return FindWidget("HotkeyBar/Hotkey2") != nullptr; }, 5);
    PassTime(1);
    QuickPresses({KeyCode::Digit1, KeyCode::Digit2});
}

/// Opens the repair window with nothing in it, as a smith who repairs does.
void OpenTheEmptyRepairWindow(const std::string& language) {
    EnterTownIn(language);
    Me().NpcAction().onShowNpcRepairItem.Raise();
    WaitUntil([] { return FindWidget("Workshop/Repair/NoItem") != nullptr; }, 5);
}

/// Puts something on the first hotkey, starts its cooldown as a use would, and presses the hotkey again.
void PressAHotkeyThatCoolsDown(const std::string& language, HotkeyType type, std::string_view relateId,
                               SkillUsageType usage) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    if (type == HotkeyType::Skill) {
        hero.Skills().Add(CharacterSkill::Create(IdOf(relateId), 1));
    }
    hero.CallCmdAssignHotkey("Hotkey1", type, std::string(relateId));
    WaitUntil([] { return FindWidget("HotkeyBar/Hotkey1") != nullptr; }, 5);
    PassTime(1);
    hero.SkillUsages().Add({.type = usage, .dataId = IdOf(relateId), .coolDownRemainsDuration = 3.5f});
    PassTime(0.2f);
    PressKey(KeyCode::Digit1);
}

/// Trains Capstan Turn, puts it on the first hotkey, gives the points back with Mind Salts, and presses the hotkey.
void PressAHotkeyOfASkillGivenBack(const std::string& language) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    const BaseSkill& turn = *GameInstance::Skills.ValueOr(IdOf("Capstan Turn"));
    hero.Skills().Set(IndexOfSkill(hero, turn.DataId()), CharacterSkill::Create(turn, 1));
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Capstan Turn");
    const int salts = Give(hero, "Mind Salts");
    WaitUntil([] { return FindWidget("HotkeyBar/Hotkey1") != nullptr; }, 5);
    PassTime(1);
    ASSERT_TRUE(hero.CallCmdUseItem(salts));
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Mind Salts")) == 0; }, 5);
    PassTime(1);
    PressKey(KeyCode::Digit1);
}

/// Puts an item that is neither used nor worn on a hotkey and presses the key once, quickly, as a slow game sees it.
void PressAHotkeyOfAnItemOfNoUse(const std::string& language, std::string_view item, const char* hotkey, KeyCode key,
                                 float framesPerSecond) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    Give(hero, std::string(item));
    hero.CallCmdAssignHotkey(hotkey, HotkeyType::Item, std::string(item));
    WaitUntil([&] { return FindWidget(std::string("HotkeyBar/") + hotkey) != nullptr; }, 5);
    PassTime(1);
    const SlowFrames slow(framesPerSecond);
    QuickPress(key);
}

/// Presses Tab, or taps the touch Target, in the town by its building plot, beyond the safe ground, where no foe comes.
void ChooseAFoeInTown(const std::string& language, bool usesTouch, float framesPerSecond) {
    EnterTownIn(language, Options{.usesTouch = usesTouch});
    Me().Teleport({-31, 0, 26}, Math::kIdentity, false);
    PassTime(1);
    ASSERT_FALSE(Me().IsInSafeArea());
    const SlowFrames slow(framesPerSecond);
    if (usesTouch) {
        QuickTap("Actions/Target");
    } else {
        QuickPress(KeyCode::Tab);
    }
}

/// Presses the key of a hotbar slot that holds nothing, or else clicks the slot as it comes under the pointer.
void PressAnEmptySlot(const std::string& language, KeyCode key, float framesPerSecond, const char* slot = nullptr) {
    EnterTownIn(language);
    WaitUntil([] { return FindWidget("Hotkey1") != nullptr; }, 5);
    PassTime(1);
    const SlowFrames slow(framesPerSecond);
    if (slot) {
        ClickOnArrival(slot);
    } else {
        QuickPress(key);
    }
}

/// Opens the assign window on an empty slot, by a tap in touch play or a right-click, and chooses to empty that slot.
void EmptyAnEmptySlot(const std::string& language, bool usesTouch, float framesPerSecond) {
    EnterTownIn(language, Options{.usesTouch = usesTouch});
    const std::string bar = usesTouch ? "TouchHotkeyBar" : "HotkeyBar";
    WaitUntil([&] { return FindWidget(bar + "/Hotkey1") != nullptr; }, 5);
    PassTime(1);
    const SlowFrames slow(framesPerSecond);
    usesTouch ? QuickTap(bar + "/Hotkey3") : Click(bar + "/Hotkey3", 1);
    WaitUntil([&] { return FindWidget(bar + "/HotkeyAssigner") != nullptr; }, 2);
    usesTouch ? QuickTap("HotkeyAssigner/Clear") : ClickOnArrival("HotkeyAssigner/Clear");
    PassTime(0.5f);
    // The window stays to be filled.
    EXPECT_TRUE(FindWidget(bar + "/HotkeyAssigner"));
}

/// Drags Capstan Turn, not yet learnt, from the skill window onto the first slot of the bar.
void DragAnUnlearntSkillOntoTheBar(const std::string& language, int level, float skillPoints, float framesPerSecond) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    hero.SetLevel(level);
    hero.SetSkillPoint(skillPoints);
    const BaseSkill& turn = *GameInstance::Skills.ValueOr(IdOf("Capstan Turn"));
    ASSERT_LT(hero.CachedData().Skills.Get(&turn), 1);
    PressKey(KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") && FindWidget("HotkeyBar/Hotkey1"); }, 2);
    const SlowFrames slow(framesPerSecond);
    const std::vector<std::string> before = ToastsShown();
    Drag(turn.Title(), "HotkeyBar/Hotkey1");
    PassTime(0.5f);
    EXPECT_TRUE(std::ranges::none_of(hero.Hotkeys(), [](const CharacterHotkey& hotkey) {
        return hotkey.hotkeyId == "Hotkey1" && hotkey.type != HotkeyType::None;
    }));
    // One notice tells the whole of it, so that nothing reads as the answer to a later click on the skill's row.
    EXPECT_EQ(ToastsShown().size(), before.size() + 1) << fmt::format("{}", fmt::join(ToastsShown(), " | "));
}

/// Opens the assign window on an empty slot by a right-click, then clicks the slot beside it, which holds broth: the
/// window now fills that slot, and the broth is not drunk.
void ClickASlotWhileTheAssignWindowIsOpen(const std::string& language) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language);
    Give(hero, "Kelp Broth", 3);
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, "Kelp Broth");
    WaitUntil([&] { return hero.Hotkeys().Count() > 0; }, 5);
    PassTime(1);
    Click("HotkeyBar/Hotkey1", 1);
    ASSERT_TRUE(FindWidget("HotkeyBar/HotkeyAssigner"));
    const int broth = CountNonEquipItems(hero, IdOf("Kelp Broth"));
    ClickOnArrival("HotkeyBar/Hotkey2");
    PassTime(1);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Kelp Broth")), broth);
    ASSERT_TRUE(FindWidget("HotkeyBar/HotkeyAssigner"));
    Click("HotkeyAssigner/Clear");
    WaitUntil([&] { return !SlotHolds(hero, "Hotkey2", "Kelp Broth"); }, 5);
}

/// Falls on the shoals with experience in hand and rises where the fall was, when the roll takes some of it.
void RiseWhereTheFallWas(const std::string& language) {
    EnterTownIn(language);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    hero.SetLevel(10);
    hero.SetExp(100);
    PassTime(1);
    hero.SetCurrentHp(0);
    hero.Killed({});
    WaitUntil([] { return Engine::Scenes::Find<UIDead>() != nullptr; }, 5);
    PassTime(10.5f);
    Engine::Random::SetSource([] { return 0.0; });
    Click(Engine::Scenes::Find<UIDead>()->respawnHereButton->GetNode());
    WaitUntil([&] { return !Me().IsDead(); }, 10);
    Engine::Random::SetSource({});
    EXPECT_EQ(Me().Exp(), 85);
}

/// Falls in the Sluice with experience in hand and the auto-play's rising on the spot switched on, which takes him to
/// town, when the roll takes some of it.
void RiseInTownAfterAFallInTheSluice(const std::string& language) {
    EnterTownIn(language).SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Ninefold Sluice");
    hero.SetExp(100);
    hero.autoRespawnHere = true;
    PassTime(1);
    hero.SetCurrentHp(0);
    hero.Killed({});
    WaitUntil([] { return Engine::Scenes::Find<UIDead>() != nullptr; }, 5);
    Engine::Random::SetSource([] { return 0.0; });
    WaitUntil(
        [] {
            const BasePlayerCharacterEntity* risen = GameInstance::PlayingCharacterEntity();
            return risen && risen->CurrentMapName() == "Drykeel" && !risen->IsDead();
        },
        15);
    Engine::Random::SetSource({});
    EXPECT_EQ(Me().Exp(), 85);
}

/// Stands a player of level enough, without its tally, this far before the portal to the Sluice on the shoals.
const WarpPortalEntity& StandAtTheSluiceWithoutItsTally(const std::string& language, float distance = 1.5f,
                                                        const Options& options = {},
                                                        std::string_view className = "Warrior") {
    EnterTownIn(language, options, className);
    TravelTo("Wrackweed Shoals", {0, 0, -40}).SetLevel(20);
    const WarpPortalEntity* gate = nullptr;
    for (const WarpPortalEntity* portal : Engine::Scenes::FindAll<WarpPortalEntity>()) {
        gate = portal->warpToMapInfo && portal->warpToMapInfo->Id() == "Ninefold Sluice" ? portal : gate;
    }
    EXPECT_NE(gate, nullptr);
    const Vector3 facing = gate->GetNode().Forward();
    Me().Teleport(gate->Position() + facing * distance, Math::LookRotation(-facing), false);
    PassTime(1);
    return *gate;
}

/// A Shaman playing by touch taps her heal on the bar, and Use while she casts it, at so many frames a second.
void TapUseDuringAHeal(float framesPerSecond) {
    Me().CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Sweetwater");
    PassTime(1);
    const SlowFrames slow(framesPerSecond);
    QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
    PassTime(0.2f);
    ASSERT_TRUE(Me().IsPlayingActionAnimation()) << "the heal is not under way";
    QuickTap("Actions/Use");
}

/// A Shaman by touch a step before the town's gate taps her heal on the bar, and Use while she casts it, at so many
/// frames a second.
void UseTheTownsGateDuringAHeal(const std::string& language, float framesPerSecond) {
    BasePlayerCharacterEntity& hero = EnterTownIn(language, Options{.usesTouch = true}, "Shaman");
    hero.SetLevel(14);
    const WarpPortalEntity& gate = PortalTo("Wrackweed Shoals");
    const Vector3 toward = Math::Normalized(Math::Flattened(gate.Position() - hero.Position()));
    hero.Teleport(gate.Position() - toward * 1.5f, Math::LookRotation(toward), false);
    PassTime(1);
    TapUseDuringAHeal(framesPerSecond);
}

/// On the shoals, presses the key that chooses the next foe: where the portal stands in a safe area, where no foe is
/// near, or with a Dab Waddler this far off.
void ChooseAFoeOnTheShoals(const std::string& language, const Vector3& at, std::optional<float> dabAway = {}) {
    EnterTownIn(language);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", at);
    PassTime(1);
    if (dabAway) {
        Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", hero.Position() + Vector3(*dabAway, 0, 0));
        PassTime(0.5f);
    }
    PressKey(KeyCode::Tab);
}

/// On the shoals, with a Dab Waddler 16 m off and no other foe near, works a control quickly at so many frames a
/// second, in touch play or with the keys.
void PressWithTheOnlyFoeOutOfReach(const std::string& language, bool usesTouch, float framesPerSecond,
                                   const std::function<void()>& press) {
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    LanguageManager::ChangeLanguage(language);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(1);
    Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", hero.Position() + Vector3(16, 0, 0));
    PassTime(0.5f);
    const SlowFrames slow(framesPerSecond);
    press();
}

/// On the shoals with no foe near, a thing to harvest 4 m east of the player and a tool in his hand or not, works a
/// control quickly at so many frames a second, in touch play or with the keys.
HarvestableEntity& AttackBeside(const char* harvestable, const char* tool, const std::string& language, bool usesTouch,
                                float framesPerSecond, const std::function<void()>& press, bool inReach = false) {
    EnterTownIn(language, Options{.usesTouch = usesTouch});
    TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(1);
    if (tool) {
        const int held = Give(Me(), tool);
        GameInstance::ClientInventoryHandlers->RequestEquipWeapon({held, 0, false}, {});
        WaitUntil([tool] { return Me().GetEquipWeapons().rightHand.dataId == IdOf(tool); }, 2);
    }
    // In reach, it stands straight ahead, where a blow lands.
    const Vector3 at = inReach ? Me().GetNode().Forward() * 1.2f : Vector3(4, 0, 0);
    auto& source =
        Spawn<HarvestableEntity>(fmt::format("templates/harvestables/{}", harvestable), Me().Position() + at);
    PassTime(0.5f);
    const SlowFrames slow(framesPerSecond);
    press();
    return source;
}

void AttackBesideAnOreVein(const std::string& language, bool usesTouch, bool holdsThePick, float framesPerSecond,
                           const std::function<void()>& press) {
    AttackBeside("ore_vein", holdsThePick ? "Mudpick" : nullptr, language, usesTouch, framesPerSecond, press);
}

/// Seats a new Warrior on the shoals in the driver's seat of a salt caravan, with a Dab Waddler 5 m ahead.
BaseMonsterCharacterEntity& SeatOnTheCaravan(const std::string& language, bool usesTouch) {
    EnterTownIn(language, Options{.usesTouch = usesTouch});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(1);
    const auto& caravan = Spawn<VehicleEntity>("templates/vehicles/salt_caravan", hero.Position());
    PassTime(0.5f);
    hero.CallCmdEnterVehicle(caravan.GetObjectId(), IVehicleEntity::kDriverSeat);
    WaitUntil([&] { return hero.PassengingVehicleEntity() == &caravan; }, 5);
    auto& dab = Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", hero.Position() + Vector3(0, 0, 5));
    PassTime(1);
    return dab;
}

/// Seated so, drives on with the move stick or W while working a control at so many frames a second.
void DriveTheCaravanPast(const std::string& language, bool usesTouch, float framesPerSecond,
                         const std::function<void()>& press) {
    SeatOnTheCaravan(language, usesTouch);
    const SlowFrames slow(framesPerSecond);
    if (usesTouch) {
        const Vector2 stick = MiddleOf("Gameplay/MoveJoystick/Base");
        PutFinger(stick);
        SlideFinger(stick + Vector2(0, -50));
    } else {
        HoldKey(KeyCode::W);
    }
    PassTime(0.6f);
    press();
}

/// A Shaman of level 8 a step before the portal to the Sluice taps her heal on the bar and, while she casts it, Use, at
/// so many frames a second: the gate would not take her once the cast is done either.
void TapUseAtTheSluiceDuringAHeal(const std::string& language, float framesPerSecond) {
    StandAtTheSluiceWithoutItsTally(language, 1.5f, Options{.usesTouch = true}, "Shaman");
    Me().SetLevel(8);
    TapUseDuringAHeal(framesPerSecond);
}

/// Stands the player this far south of the portal to the Sluice, facing it with the camera behind him.
const WarpPortalEntity& StandSouthOfTheSluice(const std::string& language, int level, float distance,
                                              const Options& options = {}) {
    const WarpPortalEntity& gate = StandAtTheSluiceWithoutItsTally(language, 6, options);
    Me().SetLevel(level);
    Me().Teleport(gate.Position() - Vector3(0, 0, distance), Math::kIdentity, false);
    PassTime(1);
    return gate;
}

/// Walks on the keys into the portal and stands in it, as a player does at so many frames a second.
void WalkIntoTheSluiceWithoutItsTally(const std::string& language, float framesPerSecond) {
    StandSouthOfTheSluice(language, 20, 6);
    const SlowFrames slow(framesPerSecond);
    HoldKey(KeyCode::W);
    WaitUntil([] { return Me().Position().z > -4.5f; }, 5);
    ReleaseKey(KeyCode::W);
}

/// A player of level 8 six metres south of the portal to the Sluice clicks or taps it quickly, at so many frames a
/// second, and walks there.
void ClickTheSluiceFromAfarBelowItsLevel(const std::string& language, bool usesTouch, float framesPerSecond) {
    const WarpPortalEntity& gate = StandSouthOfTheSluice(language, 8, 6, Options{.usesTouch = usesTouch});
    const SlowFrames slow(framesPerSecond);
    if (usesTouch) {
        QuickTap(OnScreen(gate));
    } else {
        ClickOnArrival(OnScreen(gate));
    }
}

/// Stands in the portal until its first word is gone, then clicks it there: at its middle, or on its ring beside his
/// feet, nearer the camera than the middle.
void ClickTheSluiceStandingInIt(const std::string& language, float framesPerSecond, const Vector3& onThePortal = {}) {
    const WarpPortalEntity& gate = StandSouthOfTheSluice(language, 20, 0.8f);
    const SlowFrames slow(framesPerSecond);
    WaitUntil([] { return !ShowsText(" 1 "); }, 10);
    ClickOnArrival(OnScreen(gate.Position() + onThePortal));
}

constexpr Vector3 kBesideTheFeet{0.7f, 0.05f, -0.5f};

/// Is refused the Sluice for his level while he stands in its portal, and reaches that level there.
void ReachTheSluicesLevelStandingInIt(const std::string& language, float framesPerSecond) {
    StandSouthOfTheSluice(language, 15, 0.6f);
    const SlowFrames slow(framesPerSecond);
    PassTime(1);
    Me().SetLevel(18);
}

/// The south edge of the safe area round the shoals' portal, where no foe comes near: a place a metre inside it, and
/// one beyond it, six metres south of there.
constexpr Vector3 kInsideTheShoalsSafeArea(-4, 0, -14);
constexpr Vector3 kBeyondTheShoalsSafeArea(-4, 0, -20);

/// Stands the player on the shoals, in the safe area round the portal or beyond it, with a Cockle Hopper in the safe
/// area before him, and lets the word of the safe area go. Then works a control at so many frames a second, in touch
/// play or with the keys and mouse.
void AttackAHopperInTheSafeArea(const std::string& language, bool usesTouch, bool fromInside, float framesPerSecond,
                                const std::function<void(BaseMonsterCharacterEntity& hopper)>& press) {
    EnterTownIn(language, Options{.usesTouch = usesTouch});
    const Vector3 hopperAt = kInsideTheShoalsSafeArea + Vector3(fromInside ? 4 : 0, 0, fromInside ? 0 : 2);
    BasePlayerCharacterEntity& hero =
        TravelTo("Wrackweed Shoals", fromInside ? kInsideTheShoalsSafeArea : kBeyondTheShoalsSafeArea);
    auto& hopper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", hopperAt);
    PassTime(1);
    ASSERT_TRUE(hopper.IsInSafeArea());
    ASSERT_EQ(hero.IsInSafeArea(), fromInside);
    WaitUntil([] { return !ShowsText("safe area"); }, 10);
    const SlowFrames slow(framesPerSecond);
    press(hopper);
}

/// Chooses the Hopper with a click or a tap, and waits until the word that it cannot be attacked there has gone.
void ChooseTheHopper(BaseMonsterCharacterEntity& hopper, bool usesTouch) {
    if (usesTouch) {
        QuickTap(OnScreen(hopper));
    } else {
        ClickOnArrival(OnScreen(hopper));
    }
    WaitUntil([&] { return Controller().SelectedGameEntity() == &hopper; }, 2);
    WaitUntil([] { return !ShowsText("safe area"); }, 10);
}

struct Refusal {
    const char* name;
    std::function<void(const std::string& language)> provoke;
    /// What the player reads, in English and in Turkish.
    const char* english;
    const char* turkish;
};

constexpr const char* kHopperIsSafe = "Cockle Hopper is in a safe area, where nothing can be attacked.";
constexpr const char* kHopperIsSafeTr = "Zıpzıp Midye güvenli bölgede; orada hiçbir şeye saldırılamaz.";
constexpr const char* kNoFightWhileRiding =
    "You cannot fight or use skills while riding. Get off first: while you ride, the screen shows how.";
constexpr const char* kNoFightWhileRidingTr =
    "Binekteyken savaşamaz, beceri kullanamazsın. Önce in: binerken ekranda nasıl ineceğin yazar.";
constexpr const char* kCapstanTurnNeeds = "Capstan Turn needs level 4; you are level 2.";
constexpr const char* kCapstanTurnNeedsTr = "Irgat Dönüşü için 4. seviye gerekir; sen 2. seviyedesin.";

const Refusal kRefusals[] = {
    {"RaiseWithNoSkillPointLeft", RaiseWithNoPointsLeft, "Not enough skill points: that needs 1, and you have 0.",
     "Yeterli beceri puanın yok: bunun için 1 gerekir, sende 0 var."},
    {"UseAnNpcOutOfReach", UseAnNpcOutOfReach, "Harbourmistress Nuvela is 5 m away; you need to be within 3 m.",
     "Liman Reisi Nuvela 5 m uzakta; aranızda en çok 3 m olmalı."},
    {"UseWithNothingAround", UseWithNothingAround, "Nothing to use within 3 m.",
     "3 m içinde kullanılacak bir şey yok."},
    {"PickUpLootOutOfReach", PickUpLootOutOfReach, "Driftwood is 5 m away; you need to be within 3 m.",
     "Kıyı Odunu 5 m uzakta; aranızda en çok 3 m olmalı."},
    {"RefineWithNoItemChosen",
     [](const std::string& language) {
         OpenTheEmptyRefineWindow(language);
         Click("Workshop/Refine/RefineButton");
     },
     "Choose an item in the bag first.", "Önce çantadan bir eşya seç."},
    {"TapTheWornWeaponInTheBarForTheRefineWindowAt5FramesASecond",
     [](const std::string& language) {
         ChooseTheWornCutlassInTheWeaponBar(language, true, "Workshop/Refine/NoItem",
                                            [] { AskAt("Anchorsmith Borrun", 2); });
     },
     "The weapon bar chooses no item. To refine a worn item, open Equipment, choose the item there and press Refine in "
     "its details.",
     "Silah çubuğu eşya seçmez. Giyili bir eşyayı geliştirmek için Teçhizat'ı aç, eşyayı orada seç ve ayrıntılarındaki "
     "Geliştir'e bas."},
    {"ClickTheWornWeaponInTheBarForTheRepairWindowAt5FramesASecond",
     [](const std::string& language) {
         ChooseTheWornCutlassInTheWeaponBar(language, false, "Workshop/Repair/NoItem",
                                            [] { Me().NpcAction().onShowNpcRepairItem.Raise(); });
     },
     "The weapon bar chooses no item. To repair a worn item, open Equipment, choose the item there and press Repair in "
     "its details.",
     "Silah çubuğu eşya seçmez. Giyili bir eşyayı onarmak için Teçhizat'ı aç, eşyayı orada seç ve ayrıntılarındaki "
     "Onar'a bas."},
    {"RefineWithTooLittleBilgeIron", [](const std::string& language) { RefineACutlassCarrying(language, 5, 1, 1000); },
     "Refining needs 2 Bilge Iron; you have 1.", "Geliştirmek için 2 Sintine Demiri gerekir; sende 1 var."},
    {"RefineWithTooLittleGold", [](const std::string& language) { RefineACutlassCarrying(language, 1, 1, 10); },
     "Refining needs 30 gold; you have 10.", "Geliştirmek için 30 altın gerekir; sende 10 var."},
    {"RefineAtTheGuildAnvilWithNoGuild",
     [](const std::string& language) { RefineACutlassAtTheGuildAnvil(language, false); },
     "The guild anvil serves only those in a guild: found a guild or join one first.",
     "Lonca örsü yalnızca bir loncada olanlara hizmet eder: önce bir lonca kur ya da birine katıl."},
    {"RefineAtTheGuildAnvilForAGuildThatHasNotLearntIt",
     [](const std::string& language) { RefineACutlassAtTheGuildAnvil(language, true); },
     "Your guild has not learnt Guild Anvil, which the guild anvil needs.",
     "Loncan Lonca Örsü becerisini öğrenmedi; lonca örsü bunu ister."},
    {"AddAnEnhancerWithNoneChosen",
     [](const std::string& language) {
         OpenTheEmptyRefineWindow(language);
         Click("Workshop/Refine/Buttons/AddEnhancer");
     },
     "Choose an enhancer first.", "Önce bir güçlendirici seç."},
    {"DismantleWithNoItemChosen",
     [](const std::string& language) {
         OpenTheEmptyDismantleWindow(language);
         Click("Workshop/Dismantle/DismantleButton");
     },
     "Choose an item in the bag first.", "Önce çantadan bir eşya seç."},
    {"SetADismantleAmountWithNoItemChosen",
     [](const std::string& language) {
         OpenTheEmptyDismantleWindow(language);
         Click("Workshop/Dismantle/AmountRow/Change");
     },
     "Choose an item in the bag first.", "Önce çantadan bir eşya seç."},
    {"DismantleManyWithNoneChosen",
     [](const std::string& language) {
         OpenTheBulkDismantleWindow(language);
         Click("Workshop/BulkDismantle/DismantleAll");
     },
     "Choose an item in the bag first.", "Önce çantadan bir eşya seç."},
    {"RepairWithNoItemChosen",
     [](const std::string& language) {
         OpenTheEmptyRepairWindow(language);
         Click("Workshop/Repair/RepairButton");
     },
     "Choose an item in the bag first.", "Önce çantadan bir eşya seç."},
    {"SellManyWithNoneChosen",
     [](const std::string& language) {
         OpenTheBulkSellWindow(language);
         Click("Shops/BulkSell/SellAll");
     },
     "Choose an item in the bag first.", "Önce çantadan bir eşya seç."},
    {"SellManyTwiceBeforeTheAnswer",
     [](const std::string& language) {
         OpenTheBulkSellWindow(language);
         Click(BagCellOf("Kelp Broth"));
         ClickQuickly("Shops/BulkSell/SellAll", 2, 2);
     },
     "Your last request has not been answered yet. Try again in a moment.",
     "Son isteğin henüz yanıtlanmadı. Birazdan yeniden dene."},
    {"ClickBuyAfterClickingTheChosenGoodAgainAt5FramesASecond",
     [](const std::string& language) { BuyAfterChoosingTheGoodAgain(language, false); }, "Choose a good first.",
     "Önce bir ürün seç."},
    {"TapBuyAfterTappingTheChosenGoodAgainAt5FramesASecond",
     [](const std::string& language) { BuyAfterChoosingTheGoodAgain(language, true); }, "Choose a good first.",
     "Önce bir ürün seç."},
    {"ClickBuyWithTooLittleGoldAt5FramesASecond",
     [](const std::string& language) { BuyHolding(language, false, 1000, 0, "Body Salts", "5"); },
     "Buying 5 Body Salts needs 1,500 gold; you have 1,000.",
     "5 Beden Tuzu almak için 1.500 altın gerekir; sende 1.000 var."},
    {"TapBuyWithTooFewWrackpenniesAt5FramesASecond",
     [](const std::string& language) { BuyHolding(language, true, 1000, 3, "Caulker's Pitch", "2"); },
     "Buying 2 Caulker's Pitch needs 8 Wrackpenny; you have 3.",
     "2 Kalafat Zifti almak için 8 Yosun Akçesi gerekir; sende 3 var."},
    {"ConfirmABuyAfterTheTalkHasEnded", ConfirmABuyAfterTheTalkHasEnded,
     "The shop has closed. Talk to the shopkeeper again to buy.",
     "Dükkân kapandı. Satın almak için satıcıyla yeniden konuş."},
    {"AskTheWayOfAQuestThatNamesNobody", AskTheWayOfAQuestThatNamesNobody, "This quest names nobody to lead you to.",
     "Bu görev seni kimseye götürmüyor."},
    {"UseAnItemBeforeTheLastItemRequestIsAnswered", UseAnItemBeforeTheLastItemRequestIsAnswered,
     "Your last request has not been answered yet. Try again in a moment.",
     "Son isteğin henüz yanıtlanmadı. Birazdan yeniden dene."},
    {"UseAnItemNoneOfWhichIsLeft",
     [](const std::string& language) {
         BasePlayerCharacterEntity& hero = EnterTownIn(language);
         ASSERT_EQ(CountNonEquipItems(hero, IdOf("Tailwind Tea")), 0);
         hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Tailwind Tea");
         WaitUntil([] { return FindWidget("HotkeyBar/Hotkey1") != nullptr; }, 5);
         PassTime(1);
         PressKey(KeyCode::Digit1);
     },
     "You need 1 Tailwind Tea for that.", "Bunun için 1 Pupa Çayı gerekir."},
    {"PutTheSluiceTallyIntoStorage",
     [](const std::string& language) {
         Give(EnterTown("Warrior"), "Sluice Tally");
         OpenOwnStorage();
         LanguageManager::ChangeLanguage(language);
         PressKey(KeyCode::I);
         WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 2);
         Drag(BagCellOf("Sluice Tally"), "Storage/Grid/Content/StorageCell");
     },
     "This item stays with you: it cannot be put into storage.", "Bu eşya seninle kalır; depoya konamaz."},
    {"DropTheSluiceTallyOnTheShop",
     [](const std::string& language) {
         Give(EnterTownIn(language), "Sluice Tally");
         ClickInTalk("Chandler Pimsa", language == "TR" ? "Mallarını göster." : "Show me your goods.");
         WaitUntil([] { return FindWidget("NpcDialog/Goods") != nullptr && FindWidget("Items/Bag") != nullptr; }, 5);
         Drag(BagCellOf("Sluice Tally"), "NpcDialog/Goods");
     },
     "Cannot sell this item, item selling restricted", "Bu eşya satılamaz"},
    {"DropTheWornWeaponOnTheShop",
     [](const std::string& language) {
         EnterTownIn(language);
         ClickInTalk("Chandler Pimsa", language == "TR" ? "Mallarını göster." : "Show me your goods.");
         WaitUntil([] { return FindWidget("NpcDialog/Goods") != nullptr && FindWidget("Items/Bag") != nullptr; }, 5);
         PressKey(KeyCode::O);
         WaitUntil([] { return FindWidget("Equipment/Right0") != nullptr; }, 2);
         ASSERT_FALSE(IsEmptySlot(Me().GetEquipWeapons().rightHand));
         const SlowFrames slow(5);
         Drag("Equipment/Right0", "NpcDialog/Goods");
     },
     "Only what is in the bag can be sold: take it off first, then carry it from the bag onto the goods.",
     "Yalnızca çantadakiler satılabilir: önce onu çıkar, sonra çantadan malların üstüne taşı."},
    {"DropAStoredStackOnTheShop",
     [](const std::string& language) {
         // A talk ends the one before and the windows it opened, so no keeper's talk leaves a storage open beside a
         // shop; here the storage opens beside the shop without one, kept open while the player stays by the shop.
         BasePlayerCharacterEntity& hero = EnterTownIn(language);
         const StorageId storage = *GetStorageId(hero, StorageType::Player, 0);
         GameInstance::ServerStorageHandlers->SetStorageItems(storage,
                                                              {CharacterItem::Create(IdOf("Kelp Broth"), 1, 3)});
         NpcEntity& pimsa =
             ClickInTalk("Chandler Pimsa", language == "TR" ? "Mallarını göster." : "Show me your goods.");
         WaitUntil([] { return FindWidget("NpcDialog/Goods") != nullptr; }, 5);
         GameInstance::ServerStorageHandlers->OpenStorage(hero.GetConnectionId(), hero, &pimsa, storage);
         WaitUntil([] { return FindWidget("Storage/Grid/Content/StorageCell") != nullptr; }, 5);
         // It opens over the goods, so the player first takes it aside by its title.
         Drag("Storage/TitleBar", ScreenRectOf("Storage/TitleBar").Center() + Vector2(600, 0));
         const SlowFrames slow(15);
         Drag("Storage/Grid/Content/StorageCell", "NpcDialog/Goods");
     },
     "Only what is in the bag can be sold: carry it out of the storage into the bag first, then from the bag onto "
     "the goods.",
     "Yalnızca çantadakiler satılabilir: önce onu depodan çantaya, sonra çantadan malların üstüne taşı."},
    {"ChooseAnEmptyEquipmentSlot",
     [](const std::string& language) {
         EnterTownIn(language);
         PressKey(KeyCode::O);
         const SlowFrames slow(5);
         ClickOnArrival("Equipment/Ring2");
     },
     "Nothing is worn here. To wear a piece, choose it in the bag, then Equip.",
     "Burada takılı bir şey yok. Bir parçayı takmak için onu çantada seç, sonra Kuşan'a bas."},
    {"ChooseAnEmptyHandOfTheOtherSetInTheEquipment",
     [](const std::string& language) {
         EnterTownIn(language);
         PressKey(KeyCode::O);
         const SlowFrames slow(5);
         ClickOnArrival("Equipment/Right1");
     },
     "Nothing is held in this hand of weapon set 2. To fill it, carry a weapon or shield from the bag onto it, or tick "
     "2 "
     "below the sets, then choose one in the bag and Equip.",
     "2. silah takımının bu elinde bir şey yok. Doldurmak için çantadan bir silah ya da kalkanı üstüne taşı ya da "
     "takımların altındaki 2 kutusunu işaretle, sonra çantada birini seç ve Kuşan'a bas."},
    {"ClickTheEmptyOffHandOfTheWeaponBarAt5FramesASecond",
     [](const std::string& language) {
         EnterTownIn(language);
         GameInstance::ClientInventoryHandlers->RequestUnEquipWeapon({0, true, -1}, {});
         WaitUntil([] { return IsEmptySlot(Me().GetEquipWeapons().leftHand); }, 2);
         const SlowFrames slow(5);
         ClickOnArrival("WeaponSets/Current/SetLeftHand");
     },
     "Nothing is held in this hand. To hold a weapon or shield, choose it in the bag, then Equip.",
     "Bu elde tutulan bir şey yok. Bir silah ya da kalkan tutmak için onu çantada seç, sonra Kuşan'a bas."},
    {"TakeFromTheGroundWithNothingChosen",
     [](const std::string& language) {
         StandByADrop(language);
         Click("PickUp/Buttons/Take");
     },
     "Choose what to take first.", "Önce ne alacağını seç."},
    {"UseAnItemThatCoolsDown",
     [](const std::string& language) {
         PressAHotkeyThatCoolsDown(language, HotkeyType::Item, "Kelp Broth", SkillUsageType::UsableItem);
     },
     "Item is cooling down: ready in 4 s.", "Eşya henüz hazır değil: 4 sn sonra hazır."},
    {"UseASkillThatCoolsDown",
     [](const std::string& language) {
         PressAHotkeyThatCoolsDown(language, HotkeyType::Skill, "Keelsplitter", SkillUsageType::Skill);
     },
     "Skill is cooling down: ready in 4 s.", "Beceri henüz hazır değil: 4 sn sonra hazır."},
    {"UseASkillGivenBack", PressAHotkeyOfASkillGivenBack, "You do not have the skill Capstan Turn.",
     "Irgat Dönüşü becerisi sende yok."},
    {"ClickASlotWhileTheAssignWindowIsOpen", ClickASlotWhileTheAssignWindowIsOpen,
     "The window now fills this slot: choose what goes on it, or close the window.",
     "Pencere artık bu yuvayı dolduruyor: ona ne konacağını seç ya da pencereyi kapat."},
    {"LoseExperienceByRisingWhereTheFallWas", RiseWhereTheFallWas, "Rising where you fell cost you 15 experience.",
     "Düştüğün yerde kalktığın için 15 deneyim kaybettin."},
    {"LoseExperienceByRisingInTownAfterAFallInTheSluice", RiseInTownAfterAFallInTheSluice,
     "Rising again cost you 15 experience.", "Yeniden kalkmak sana 15 deneyime mal oldu."},
    {"UseThePortalToTheSluiceWithoutItsTally",
     [](const std::string& language) {
         StandAtTheSluiceWithoutItsTally(language);
         PressKey(KeyCode::E);
     },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"ClickThePortalToTheSluiceWithoutItsTally",
     [](const std::string& language) {
         // Clicked from afar, the player walks to it and is told; clicked again where he stands, he is told again.
         const WarpPortalEntity& gate = StandAtTheSluiceWithoutItsTally(language, 6);
         Click(OnScreen(gate));
         WaitUntil([] { return ShowsText(" 1 "); }, 10);
         WaitUntil([] { return !ShowsText(" 1 "); }, 10);
         Click(OnScreen(gate));
     },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"ChooseAFoeFromASafeArea", [](const std::string& language) { ChooseAFoeOnTheShoals(language, {0, 0, -5}); },
     "Nothing can be attacked from a safe area.", "Güvenli bölgeden hiçbir şeye saldırılamaz."},
    {"ChooseAFoeWithNoneNear", [](const std::string& language) { ChooseAFoeOnTheShoals(language, {0, 0, -40}); },
     "No foe within 10 m.", "10 m içinde düşman yok."},
    {"ChooseAFoeOutOfReach", [](const std::string& language) { ChooseAFoeOnTheShoals(language, {0, 0, -40}, 14); },
     "Dab Waddler is 14 m away; you need to be within 10 m.", "Paytak Pisi 14 m uzakta; aranızda en çok 10 m olmalı."},
    {"ChooseAFoeOutOfReachAt5FramesASecond",
     [](const std::string& language) {
         PressWithTheOnlyFoeOutOfReach(language, false, 5, [] { QuickPress(KeyCode::Tab); });
     },
     "Dab Waddler is 16 m away; you need to be within 10 m.", "Paytak Pisi 16 m uzakta; aranızda en çok 10 m olmalı."},
    {"AttackWithTheOnlyFoeOutOfReachAt15FramesASecond",
     [](const std::string& language) {
         PressWithTheOnlyFoeOutOfReach(language, false, 15, [] { QuickPress(KeyCode::F); });
     },
     "Dab Waddler is 16 m away; you need to be within 10 m.", "Paytak Pisi 16 m uzakta; aranızda en çok 10 m olmalı."},
    {"TapAttackWithTheOnlyFoeOutOfReachAt5FramesASecond",
     [](const std::string& language) {
         PressWithTheOnlyFoeOutOfReach(language, true, 5, [] { QuickTap("Actions/Attack"); });
     },
     "Dab Waddler is 16 m away; you need to be within 10 m.", "Paytak Pisi 16 m uzakta; aranızda en çok 10 m olmalı."},
    {"HoldAttackWithTheOnlyFoeOutOfReachAt15FramesASecond",
     [](const std::string& language) {
         PressWithTheOnlyFoeOutOfReach(language, true, 15, [] { PutFinger("Actions/Attack"); });
     },
     "Dab Waddler is 16 m away; you need to be within 10 m.", "Paytak Pisi 16 m uzakta; aranızda en çok 10 m olmalı."},
    {"TapAttackBesideAnOreVeinWithoutThePickAt5FramesASecond",
     [](const std::string& language) {
         AttackBesideAnOreVein(language, true, false, 5, [] { QuickTap("Actions/Attack"); });
     },
     "No foe within 10 m. Ore Vein is 4 m away: to harvest it, take a Pick in hand, then tap it.",
     "10 m içinde düşman yok. Cevher Damarı 4 m uzakta: onu toplamak için eline bir Kazma al, sonra ona dokun."},
    {"TapAttackBesideAnOreVeinWithThePickInHandAt15FramesASecond",
     [](const std::string& language) {
         AttackBesideAnOreVein(language, true, true, 15, [] { QuickTap("Actions/Attack"); });
     },
     "No foe within 10 m. Ore Vein is 4 m away: to harvest it, tap it.",
     "10 m içinde düşman yok. Cevher Damarı 4 m uzakta: onu toplamak için ona dokun."},
    {"PressAttackBesideAnOreVeinWithoutThePickAt15FramesASecond",
     [](const std::string& language) {
         AttackBesideAnOreVein(language, false, false, 15, [] { QuickPress(KeyCode::F); });
     },
     "No foe within 10 m. Ore Vein is 4 m away: to harvest it, take a Pick in hand, then click it.",
     "10 m içinde düşman yok. Cevher Damarı 4 m uzakta: onu toplamak için eline bir Kazma al, sonra ona tıkla."},
    // A tap or click on a fishing spot chooses nothing to strike: a line is cast at it by Attack, facing it.
    {"TapAttackBesideAFishingSpotWithTheLineInHandAt5FramesASecond",
     [](const std::string& language) {
         AttackBeside("fishing_spot", "Fishing Line", language, true, 5, [] { QuickTap("Actions/Attack"); });
     },
     "No foe within 10 m. Fishing Spot is 3 m away: to fish there, take a Line in hand, go up to it, face it and tap "
     "Attack.",
     "10 m içinde düşman yok. Balık Yatağı 3 m uzakta: orada balık tutmak için eline bir Olta al, ona yaklaş, ona dön "
     "ve Saldır'a dokun."},
    {"PressAttackBesideAFishingSpotAt15FramesASecond",
     [](const std::string& language) {
         AttackBeside("fishing_spot", nullptr, language, false, 15, [] { QuickPress(KeyCode::F); });
     },
     "No foe within 10 m. Fishing Spot is 3 m away: to fish there, take a Line in hand, go up to it, face it and "
     "press F.",
     "10 m içinde düşman yok. Balık Yatağı 3 m uzakta: orada balık tutmak için eline bir Olta al, ona yaklaş, ona dön "
     "ve F'ye bas."},
    {"TapAttackDrivingTheCaravanAt5FramesASecond",
     [](const std::string& language) { DriveTheCaravanPast(language, true, 5, [] { QuickTap("Actions/Attack"); }); },
     kNoFightWhileRiding, kNoFightWhileRidingTr},
    {"PressAttackDrivingTheCaravanAt15FramesASecond",
     [](const std::string& language) { DriveTheCaravanPast(language, false, 15, [] { QuickPress(KeyCode::F); }); },
     kNoFightWhileRiding, kNoFightWhileRidingTr},
    {"WalkIntoThePortalToTheSluiceWithoutItsTallyAt5FramesASecond",
     [](const std::string& language) { WalkIntoTheSluiceWithoutItsTally(language, 5); },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"WalkIntoThePortalToTheSluiceWithoutItsTallyAt15FramesASecond",
     [](const std::string& language) { WalkIntoTheSluiceWithoutItsTally(language, 15); },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"ClickThePortalToTheSluiceBelowItsLevelFromAfarAt5FramesASecond",
     [](const std::string& language) { ClickTheSluiceFromAfarBelowItsLevel(language, false, 5); },
     "Ninefold Sluice opens at level 18; you are level 8.", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."},
    {"TapThePortalToTheSluiceBelowItsLevelFromAfarAt15FramesASecond",
     [](const std::string& language) { ClickTheSluiceFromAfarBelowItsLevel(language, true, 15); },
     "Ninefold Sluice opens at level 18; you are level 8.", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."},
    {"ClickThePortalToTheSluiceStandingInItAt5FramesASecond",
     [](const std::string& language) { ClickTheSluiceStandingInIt(language, 5); }, "You need 1 Sluice Tally for that.",
     "Bunun için 1 Savak Çetelesi gerekir."},
    {"ClickThePortalToTheSluiceStandingInItAt15FramesASecond",
     [](const std::string& language) { ClickTheSluiceStandingInIt(language, 15); }, "You need 1 Sluice Tally for that.",
     "Bunun için 1 Savak Çetelesi gerekir."},
    {"ClickThePortalToTheSluiceBesideOnesFeetAt5FramesASecond",
     [](const std::string& language) { ClickTheSluiceStandingInIt(language, 5, kBesideTheFeet); },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"ClickThePortalToTheSluiceBesideOnesFeetAt15FramesASecond",
     [](const std::string& language) { ClickTheSluiceStandingInIt(language, 15, kBesideTheFeet); },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"ReachTheSluicesLevelStandingInItsPortalAt5FramesASecond",
     [](const std::string& language) { ReachTheSluicesLevelStandingInIt(language, 5); },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"ReachTheSluicesLevelStandingInItsPortalAt15FramesASecond",
     [](const std::string& language) { ReachTheSluicesLevelStandingInIt(language, 15); },
     "You need 1 Sluice Tally for that.", "Bunun için 1 Savak Çetelesi gerekir."},
    {"ClickAFoeInASafeAreaAt5FramesASecond",
     [](const std::string& language) {
         AttackAHopperInTheSafeArea(language, false, false, 5, [](auto& hopper) { ClickOnArrival(OnScreen(hopper)); });
     },
     kHopperIsSafe, kHopperIsSafeTr},
    {"TapAFoeInASafeAreaAt15FramesASecond",
     [](const std::string& language) {
         AttackAHopperInTheSafeArea(language, true, false, 15, [](auto& hopper) { QuickTap(OnScreen(hopper)); });
     },
     kHopperIsSafe, kHopperIsSafeTr},
    {"ClickAFoeInTheSafeAreaOneStandsIn",
     [](const std::string& language) {
         AttackAHopperInTheSafeArea(language, false, true, 15, [](auto& hopper) { ClickOnArrival(OnScreen(hopper)); });
     },
     kHopperIsSafe, kHopperIsSafeTr},
    {"PressAttackWithOnlyAFoeInASafeAreaNearAt15FramesASecond",
     [](const std::string& language) {
         AttackAHopperInTheSafeArea(language, false, false, 15, [](auto&) { QuickPress(KeyCode::F); });
     },
     kHopperIsSafe, kHopperIsSafeTr},
    {"TapAttackWithOnlyAFoeInASafeAreaNearAt5FramesASecond",
     [](const std::string& language) {
         AttackAHopperInTheSafeArea(language, true, false, 5, [](auto&) { QuickTap("Actions/Attack"); });
     },
     kHopperIsSafe, kHopperIsSafeTr},
    {"PressAttackWithAFoeInASafeAreaChosen",
     [](const std::string& language) {
         AttackAHopperInTheSafeArea(language, false, false, 15, [](auto& hopper) {
             ChooseTheHopper(hopper, false);
             QuickPress(KeyCode::F);
         });
     },
     kHopperIsSafe, kHopperIsSafeTr},
    {"HoldAttackWithAFoeInASafeAreaChosenAt5FramesASecond",
     [](const std::string& language) {
         AttackAHopperInTheSafeArea(language, true, false, 5, [](auto& hopper) {
             ChooseTheHopper(hopper, true);
             PutFinger("Actions/Attack");
         });
     },
     kHopperIsSafe, kHopperIsSafeTr},
    {"HoldAttackInASafeAreaWithNoFoeNearAt5FramesASecond",
     [](const std::string& language) {
         PressWithTheOnlyFoeOutOfReach(language, true, 5, [] {
             Me().Teleport(kInsideTheShoalsSafeArea, Math::kIdentity, false);
             PassTime(1);
             WaitUntil([] { return !ShowsText("safe area"); }, 10);
             PutFinger("Actions/Attack");
         });
     },
     "Nothing can be attacked from a safe area.", "Güvenli bölgeden hiçbir şeye saldırılamaz."},
    {"UseThePortalToTheSluiceBelowItsLevel",
     [](const std::string& language) {
         StandAtTheSluiceWithoutItsTally(language);
         Me().SetLevel(8);
         PassTime(0.5f);
         PressKey(KeyCode::E);
     },
     "Ninefold Sluice opens at level 18; you are level 8.", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."},
    {"TapUseAtTheTownsGateDuringAHealAt5FramesASecond",
     [](const std::string& language) { UseTheTownsGateDuringAHeal(language, 5); },
     "Wait until your blow or skill is done, then try again.",
     "Vuruşun ya da becerin bitene dek bekle, sonra yeniden dene."},
    {"TapUseAtThePortalToTheSluiceBelowItsLevelAt5FramesASecond",
     [](const std::string& language) {
         StandAtTheSluiceWithoutItsTally(language, 1.5f, Options{.usesTouch = true});
         Me().SetLevel(8);
         PassTime(0.5f);
         const SlowFrames slow(5);
         QuickTap("Actions/Use");
     },
     "Ninefold Sluice opens at level 18; you are level 8.", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."},
    {"TapUseAtThePortalToTheSluiceBelowItsLevelDuringAHealAt5FramesASecond",
     [](const std::string& language) { TapUseAtTheSluiceDuringAHeal(language, 5); },
     "Ninefold Sluice opens at level 18; you are level 8.", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."},
    {"TapUseAtThePortalToTheSluiceBelowItsLevelDuringAHealAt15FramesASecond",
     [](const std::string& language) { TapUseAtTheSluiceDuringAHeal(language, 15); },
     "Ninefold Sluice opens at level 18; you are level 8.", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."},
    {"EquipAWeaponAboveOnesLevel",
     [](const std::string& language) {
         BasePlayerCharacterEntity& hero = EnterTownIn(language);
         Give(hero, "Pilot Cutlass");
         hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Pilot Cutlass");
         WaitUntil([] { return FindWidget("HotkeyBar/Hotkey1") != nullptr; }, 5);
         PassTime(1);
         PressKey(KeyCode::Digit1);
     },
     "Pilot Cutlass needs level 4; you are level 1.", "Kılavuz Palası için 4. seviye gerekir; sen 1. seviyedesin."},
    {"RaiseASkillAboveOnesLevel",
     [](const std::string& language) {
         EnterTownIn(language).SetLevel(2);
         Me().SetSkillPoint(3);
         PressKey(KeyCode::K);
         WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
         Click(GameInstance::Skills.ValueOr(IdOf("Capstan Turn"))->Title());
         Click("Actions/Raise");
     },
     kCapstanTurnNeeds, kCapstanTurnNeedsTr},
    {"PressAHotkeyOfDriftwoodAt5FramesASecond",
     [](const std::string& language) {
         PressAHotkeyOfAnItemOfNoUse(language, "Driftwood", "Hotkey4", KeyCode::Digit4, 5);
     },
     "Driftwood cannot be used or worn.", "Kıyı Odunu kullanılamaz ve takılamaz."},
    {"PressAHotkeyOfTheSluiceTallyAt15FramesASecond",
     [](const std::string& language) {
         PressAHotkeyOfAnItemOfNoUse(language, "Sluice Tally", "Hotkey6", KeyCode::Digit6, 15);
     },
     "Sluice Tally cannot be used or worn.", "Savak Çetelesi kullanılamaz ve takılamaz."},
    {"DragAnUnlearntSkillOntoTheBarAt15FramesASecond",
     [](const std::string& language) { DragAnUnlearntSkillOntoTheBar(language, 4, 1, 15); },
     "Learn Capstan Turn first: only a learnt skill goes on the hotbar.",
     "Önce Irgat Dönüşü becerisini öğren: kısayol çubuğuna yalnız öğrenilmiş beceri konur."},
    {"DragASkillUnlearntForWantOfLevelOntoTheBarAt5FramesASecond",
     [](const std::string& language) { DragAnUnlearntSkillOntoTheBar(language, 2, 3, 5); },
     "Learn Capstan Turn first: only a learnt skill goes on the hotbar. It can be learnt at level 4; you are level 2.",
     "Önce Irgat Dönüşü becerisini öğren: kısayol çubuğuna yalnız öğrenilmiş beceri konur. 4. seviyede öğrenilebilir; "
     "sen 2. seviyedesin."},
    {"DragASkillUnlearntForWantOfPointsOntoTheBarAt15FramesASecond",
     [](const std::string& language) { DragAnUnlearntSkillOntoTheBar(language, 4, 0, 15); },
     "Learn Capstan Turn first: only a learnt skill goes on the hotbar. You have too few skill points to learn it: it "
     "needs 1, and you have 0.",
     "Önce Irgat Dönüşü becerisini öğren: kısayol çubuğuna yalnız öğrenilmiş beceri konur. Öğrenmek için beceri puanın "
     "yetmiyor: 1 gerekir, sende 0 var."},
    {"PressTabInTownAt5FramesASecond", [](const std::string& language) { ChooseAFoeInTown(language, false, 5); },
     "No foe within 10 m.", "10 m içinde düşman yok."},
    {"PressTabInTownAt15FramesASecond", [](const std::string& language) { ChooseAFoeInTown(language, false, 15); },
     "No foe within 10 m.", "10 m içinde düşman yok."},
    {"TapTargetInTownAt5FramesASecond", [](const std::string& language) { ChooseAFoeInTown(language, true, 5); },
     "No foe within 10 m.", "10 m içinde düşman yok."},
    {"PressTheKeyOfAnEmptySlotAt5FramesASecond",
     [](const std::string& language) { PressAnEmptySlot(language, KeyCode::Digit5, 5); },
     "Slot 5 is empty: drag an item or a skill onto it.", "5 numaralı yuva boş: üstüne bir eşya ya da beceri sürükle."},
    {"PressTheKeyOfTheTenthEmptySlotAt15FramesASecond",
     [](const std::string& language) { PressAnEmptySlot(language, KeyCode::Digit0, 15); },
     "Slot 0 is empty: drag an item or a skill onto it.", "0 numaralı yuva boş: üstüne bir eşya ya da beceri sürükle."},
    {"TapEmptyTheSlotOnAnEmptySlotAt5FramesASecond",
     [](const std::string& language) { EmptyAnEmptySlot(language, true, 5); },
     "Slot 3 is already empty: choose what goes on it, or close the window.",
     "3 numaralı yuva zaten boş: üstüne konacak şeyi seç ya da pencereyi kapat."},
    {"ClickEmptyTheSlotOnAnEmptySlotAt15FramesASecond",
     [](const std::string& language) { EmptyAnEmptySlot(language, false, 15); },
     "Slot 3 is already empty: choose what goes on it, or close the window.",
     "3 numaralı yuva zaten boş: üstüne konacak şeyi seç ya da pencereyi kapat."},
    {"ClickAnEmptySlotAt5FramesASecond",
     [](const std::string& language) { PressAnEmptySlot(language, KeyCode::None, 5, "HotkeyBar/Hotkey7"); },
     "Slot 7 is empty: drag an item or a skill onto it.", "7 numaralı yuva boş: üstüne bir eşya ya da beceri sürükle."},
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class Refusals : public testing::TestWithParam<std::tuple<Refusal, const char*>> {};

/// Whether the player is shown these words within 5 s; if not, the failure lists what was shown meanwhile.
void ExpectToldWithin5Seconds(const std::string& expected) {
    std::set<std::string> told;
    EXPECT_TRUE(HoldsWithin(
        [&] {
            std::ranges::copy(ToastsShown(), std::inserter(told, told.end()));
            return ShowsText(expected);
        },
        5))
        << "told instead: " << fmt::format("{}", fmt::join(told, " | "));
}

// Every action that the game refuses says why, with its numbers, in the player's language.
TEST_P(Refusals, SayWhy) {
    const auto& [refusal, language] = GetParam();
    const bool isTurkish = std::string_view(language) == "TR";
    refusal.provoke(language);
    const std::string expected = isTurkish ? refusal.turkish : refusal.english;
    ExpectToldWithin5Seconds(expected);
    SavePicture(std::string("refusal_") + refusal.name + "_" + language);
}

INSTANTIATE_TEST_SUITE_P(Each, Refusals, testing::Combine(testing::ValuesIn(kRefusals), testing::Values("ENG", "TR")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// A tap on Use beside the portal to the Sluice, soon after walking into it told the player that his level keeps him
// out, tells it again for as long as any refusal stays: the one notice that both gave lasts from the tap on, and the
// tap is not left with the last moment of the walk's notice. In both languages, at 5 and 12 frames a second.
TEST(PortalRefusals, UseTappedSoonAfterWalkingInTellsTheLevelAgainForTheWholeWhile) {
    const WarpPortalEntity& gate = StandAtTheSluiceWithoutItsTally("ENG", 3, Options{.usesTouch = true});
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    Me().SetLevel(8);
    PassTime(4);
    const Vector3 facing = gate.GetNode().Forward();
    for (const auto& [language, refusal] : {std::pair{"ENG", "Ninefold Sluice opens at level 18; you are level 8."},
                                            std::pair{"TR", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."}}) {
        LanguageManager::ChangeLanguage(language);
        for (const float framesPerSecond : {5.0f, 12.0f}) {
            SCOPED_TRACE(::testing::Message() << language << " at " << framesPerSecond << " frames a second");
            const SlowFrames slow(framesPerSecond);
            const auto timesShown = [text = std::string(refusal)] { return std::ranges::count(ToastsShown(), text); };
            // Walks in, is told, and steps back out.
            Me().Teleport(gate.Position(), Math::LookRotation(-facing), false);
            WaitUntil([&] { return timesShown() > 0; }, 3);
            Me().Teleport(gate.Position() + facing * 2.0f, Math::LookRotation(-facing), false);
            PassTime(2.4f);
            ASSERT_TRUE(FindWidget("Actions/Use") && FindWidget("Actions/Use")->IsActive());
            QuickTap("Actions/Use");
            PassTime(2);
            EXPECT_EQ(timesShown(), 1) << "the tap's answer went with the walk's notice";
            PassTime(4);
        }
    }
}

// Attack held on a foe that stands in a safe area says why once for each press, not in every frame it is held, and
// strikes nothing.
TEST(AttackInASafeArea, AHeldAttackSaysWhyOnceForEachPress) {
    KeepGameMessages();
    AttackAHopperInTheSafeArea("ENG", true, false, 15, [](BaseMonsterCharacterEntity& hopper) {
        ChooseTheHopper(hopper, true);
        const auto toldSince = [] {
            int told = 0;
            while (WasTold(UIFormatKeys::UI_FORMAT_FOE_IN_SAFE_AREA)) {
                ++told;
            }
            return told;
        };
        EXPECT_EQ(toldSince(), 1) << "the tap that chose it";
        for (int press = 0; press < 2; ++press) {
            PutFinger("Actions/Attack");
            PassTime(2);
            LiftFinger();
            PassTime(0.5f);
            EXPECT_EQ(toldSince(), 1) << "press " << press;
        }
        EXPECT_EQ(hopper.CurrentHp(), hopper.MaxHp());
        EXPECT_EQ(Controller().SelectedGameEntity(), &hopper);
    });
}

// A player whose F wears the vein ahead down is mining it, and his further presses are not told again how to harvest.
class MiningByKey : public testing::TestWithParam<std::tuple<const char*, float>> {};

TEST_P(MiningByKey, PressesWhileTheVeinWearsDownSayNothingMore) {
    const auto [language, framesPerSecond] = GetParam();
    KeepGameMessages();
    const auto toldSince = [] {
        int told = 0;
        while (WasTold(UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_BY_KEY)) {
            ++told;
        }
        return told;
    };
    const Engine::Ref<HarvestableEntity> vein =
        AttackBeside("ore_vein", "Mudpick", language, false, framesPerSecond, [] { QuickPress(KeyCode::F); }, true);
    const SlowFrames slow(framesPerSecond);
    PassTime(1.5f);
    EXPECT_EQ(toldSince(), 1) << "the first press";
    ASSERT_TRUE(vein);
    int hp = vein->CurrentHp();
    EXPECT_LT(hp, vein->MaxHp()) << "the blow struck the vein";
    // A vein takes four blows.
    for (int press = 0; press < 2; ++press) {
        QuickPress(KeyCode::F);
        PassTime(1.5f);
        EXPECT_EQ(toldSince(), 0) << "press " << press;
        ASSERT_TRUE(vein) << "press " << press;
        EXPECT_LT(vein->CurrentHp(), hp) << "press " << press;
        hp = vein->CurrentHp();
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, MiningByKey, testing::Values(std::tuple("ENG", 5.0f), std::tuple("TR", 15.0f)));

// The key of an empty hotbar slot, held for a while or pressed quickly, says what the slot needs once for each press,
// and names the slot as its face does.
TEST(EmptyHotbarSlot, AKeySaysWhatTheSlotNeedsOnceForEachPress) {
    KeepGameMessages();
    EnterTownIn("ENG");
    WaitUntil([] { return FindWidget("HotkeyBar/Hotkey1") != nullptr; }, 5);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        const SlowFrames slow(framesPerSecond);
        const auto toldSince = [] {
            std::vector<std::string> slots;
            while (const auto told = WasTold(UIFormatKeys::UI_FORMAT_EMPTY_HOTKEY)) {
                slots.push_back(told->at(0));
            }
            return slots;
        };
        HoldKey(KeyCode::Digit0);
        PassTime(1.5f);
        ReleaseKey(KeyCode::Digit0);
        PassTime(0.3f);
        EXPECT_EQ(toldSince(), std::vector<std::string>{"0"});
        QuickPresses({KeyCode::Digit8, KeyCode::Digit9});
        PassTime(0.3f);
        EXPECT_EQ(toldSince(), (std::vector<std::string>{"8", "9"}));
    }
}

// A click or a tap on a foe from the caravan's seat says at once why nothing will be struck, before the caravan comes
// up to it, which it may never do with the foe pressed to its side.
void ChooseAFoeFromTheCaravan(bool usesTouch) {
    KeepGameMessages();
    BaseMonsterCharacterEntity& dab = SeatOnTheCaravan("ENG", usesTouch);
    const SlowFrames slow(5);
    usesTouch ? QuickTap(OnScreen(dab)) : ClickOnArrival(OnScreen(dab));
    PassTime(0.4f);
    EXPECT_TRUE(WasTold(UITextKeys::UI_ERROR_GET_OFF_FIRST));
    PassTime(3);
    EXPECT_EQ(dab.CurrentHp(), dab.MaxHp());
}

TEST(AttackFromTheCaravan, AClickOnAFoeSaysWhyAtOnce) {
    ChooseAFoeFromTheCaravan(false);
}

TEST(AttackFromTheCaravan, ATapOnAFoeSaysWhyAtOnce) {
    ChooseAFoeFromTheCaravan(true);
}

struct ChooseFromTheSaddle {
    const char* name;
    /// What is chosen: a foe, or a thing that is struck without being one.
    const char* templateKey;
    bool usesTouch;
    float framesPerSecond;
};

class ChooseFromTheSaddleOfAStiltcrab : public testing::TestWithParam<ChooseFromTheSaddle> {};

// Riding a Stiltcrab on the shoals, a newcomer clicks or taps a Thirsting Dravok Stone or an ore vein some way ahead:
// he is told at once that nothing is struck from the saddle and how to get off, and what he chose is left whole.
TEST_P(ChooseFromTheSaddleOfAStiltcrab, SaysWhyAtOnce) {
    const ChooseFromTheSaddle& choice = GetParam();
    KeepGameMessages();
    EnterTownIn("ENG", Options{.usesTouch = choice.usesTouch});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(1);
    hero.CallCmdUseItem(Give(hero, "Stiltcrab", 1));
    WaitUntil([&] { return hero.PassengingVehicleEntity() != nullptr; }, 5);
    PassTime(1);
    const Vector3 ahead = Math::Normalized(Math::FromXZ(Math::XZ(hero.GetNode().Forward())));
    auto& chosen = Spawn<DamageableEntity>(choice.templateKey, hero.Position() + ahead * 12.0f);
    PassTime(1);
    const SlowFrames slow(choice.framesPerSecond);
    PassTime(0.4f);
    choice.usesTouch ? QuickTap(OnScreen(chosen)) : ClickOnArrival(OnScreen(chosen));
    PassTime(0.4f);
    EXPECT_TRUE(WasTold(UITextKeys::UI_ERROR_GET_OFF_FIRST));
    SavePicture(fmt::format("seat_stone_from_the_saddle_{}", choice.name));
    PassTime(3);
    EXPECT_EQ(chosen.CurrentHp(), chosen.MaxHp());
}

constexpr const char* kStone = "templates/monsters/thirsting_dravok_stone";
constexpr const char* kVein = "templates/harvestables/ore_vein";

INSTANTIATE_TEST_SUITE_P(Hands, ChooseFromTheSaddleOfAStiltcrab,
                         testing::Values(ChooseFromTheSaddle{"StoneByClickAt5", kStone, false, 5},
                                         ChooseFromTheSaddle{"StoneByClickAt15", kStone, false, 15},
                                         ChooseFromTheSaddle{"StoneByTapAt5", kStone, true, 5},
                                         ChooseFromTheSaddle{"StoneByTapAt15", kStone, true, 15},
                                         ChooseFromTheSaddle{"VeinByClickAt5", kVein, false, 5},
                                         ChooseFromTheSaddle{"VeinByTapAt15", kVein, true, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

class CartFull : public testing::TestWithParam<std::tuple<const char*, BarHand, float>> {};

// The town's cart with a rider on each of its seats: a click or a tap on it walks the player up to it and says that no
// seat is free, with how many it has, rather than nothing.
TEST_P(CartFull, SaysThatEverySeatIsTaken) {
    const auto& [language, hand, framesPerSecond] = GetParam();
    StartStarterGame(Options{.usesTouch = hand == BarHand::Tap});
    BasePlayerCharacterEntity& hero = HostOnLan(NewDeckhand());
    VehicleEntity* cart = nullptr;
    for (VehicleEntity* vehicle : Engine::Scenes::FindAll<VehicleEntity>()) {
        cart = vehicle->Title() == "Cart" ? vehicle : cart;
    }
    ASSERT_NE(cart, nullptr);
    LanguageManager::ChangeLanguage(language);
    PuppetGuest driver(NewDeckhand("Sura", "Bosun"));
    PuppetGuest passenger(NewDeckhand("Ninja", "Mate"));
    for (const auto& [seat, guest] : {std::pair{0, &driver}, std::pair{1, &passenger}}) {
        guest->Entity()->Teleport(cart->Position() + Vector3{1, 0, 0}, Quaternion(), false);
        PassTime(0.3f);
        guest->Entity()->EnterVehicle(cart, static_cast<std::uint8_t>(seat));
        PassTime(1);
        ASSERT_EQ(cart->GetPassenger(static_cast<std::uint8_t>(seat)), guest->Entity());
    }
    hero.Teleport(cart->Position() + Vector3{-5, 0, 0}, Math::LookRotation(Math::kRight), false);
    PassTime(1);

    const std::string expected = std::string_view(language) == "TR"
                                     ? "Araba üzerinde boş koltuk yok (2/2 dolu). Biri inene dek bekle."
                                     : "Cart has no free seat (2 of 2 taken). Wait until a rider gets off.";
    const SlowFrames slow(framesPerSecond);
    if (hand == BarHand::Tap) {
        QuickTap(OnScreen(*cart));
    } else {
        Click(OnScreen(*cart));
    }
    ExpectToldWithin5Seconds(expected);
    EXPECT_EQ(hero.PassengingVehicleEntity(), nullptr);
    EXPECT_LT(Math::Distance(hero.Position(), cart->Position()), 5) << "the player went up to it";
    PassTime(2);
    EXPECT_EQ(std::ranges::count(ToastsShown(), expected), 1) << "told once for the one press";
    SavePicture(std::string("cart_full_") + language + "_" + NameOf(hand));
}

INSTANTIATE_TEST_SUITE_P(Hands, CartFull,
                         testing::Values(std::tuple("ENG", BarHand::Click, 5.0f), std::tuple("TR", BarHand::Tap, 15.0f),
                                         std::tuple("TR", BarHand::Click, 15.0f),
                                         std::tuple("ENG", BarHand::Tap, 5.0f)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + NameOf(std::get<1>(info.param)) + "_" +
                                    std::to_string(static_cast<int>(std::get<2>(info.param)));
                         });

/// The guest's copy of the Cockle Hopper nearest to the safe area's south edge.
BaseMonsterCharacterEntity* HopperAtTheEdge() {
    BaseMonsterCharacterEntity* nearest = nullptr;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->Title() == "Cockle Hopper" &&
            (!nearest || Math::Distance(monster->Position(), kInsideTheShoalsSafeArea) <
                             Math::Distance(nearest->Position(), kInsideTheShoalsSafeArea))) {
            nearest = monster;
        }
    }
    return nearest;
}

// A guest who clicks a foe in a safe area is told why, as the host would be: the guest's own copy of the foe knows
// that it stands there.
TEST(AttackInASafeArea, AGuestIsToldWhyAFoeThereCannotBeAttacked) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand()).SetLevel(20);
    AdmitDeckhand(guest);
    TravelTo("Wrackweed Shoals", kBeyondTheShoalsSafeArea + Vector3(10, 0, 0));
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    GuestHere(guest).Teleport(kBeyondTheShoalsSafeArea, Math::kIdentity, false);
    auto& hopper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper",
                                                     kInsideTheShoalsSafeArea + Vector3(0, 0, 2));
    PassTime(1);
    ASSERT_TRUE(hopper.IsInSafeArea());
    guest.Do([] {
        PassTime(1);
        ASSERT_NE(HopperAtTheEdge(), nullptr);
        EXPECT_TRUE(HopperAtTheEdge()->IsInSafeArea());
        WaitUntil([] { return !ShowsText("safe area"); }, 10);
        ClickOnArrival(OnScreen(*HopperAtTheEdge()));
        WaitUntil([] { return ShowsText(kHopperIsSafe); }, 3);
    });
    EXPECT_EQ(hopper.CurrentHp(), hopper.MaxHp());
}

/// How many times since last asked the player has been told the level that a map asks for.
int TimesToldAMapsLevel() {
    int told = 0;
    while (WasTold(UIFormatKeys::UI_FORMAT_MAP_NEEDS_LEVEL)) {
        ++told;
    }
    return told;
}

/// Given "RATE CONTROL REFUSAL", in this process or a guest's: walks from where the player stands through the portal to
/// the Sluice and on at that many frames a second, on the keys or by touch with the move stick, then back out the way
/// he came; expects to have seen the refusal on the way and to have been told it once for each time in.
void WalkThroughTheSluiceAndBack(const std::string& rateControlAndRefusal) {
    std::istringstream words(rateControlAndRefusal);
    float framesPerSecond = 0;
    std::string control;
    words >> framesPerSecond >> control >> std::ws;
    std::string refusal;
    std::getline(words, refusal);
    TimesToldAMapsLevel();
    const SlowFrames slow(framesPerSecond);
    const float ahead = PortalTo("Ninefold Sluice").Position().z + 1.5f;
    const float behind = Me().Position().z;
    const auto walk = [&](bool isAhead, const std::function<bool()>& until) {
        if (control == "stick") {
            const Vector2 stick = MiddleOf("Gameplay/MoveJoystick/Base");
            PutFinger(stick);
            SlideFinger(stick + Vector2(0, isAhead ? 50 : -50));
            WaitUntil(until, 6);
            LiftFinger();
        } else {
            const KeyCode key = isAhead ? KeyCode::W : KeyCode::S;
            HoldKey(key);
            WaitUntil(until, 6);
            ReleaseKey(key);
        }
    };
    bool isSeen = false;
    walk(true, [&] { return (isSeen |= ShowsText(refusal)) && Me().Position().z > ahead; });
    walk(false, [&] { return Me().Position().z < behind + 1; });
    PassTime(1);
    EXPECT_EQ(TimesToldAMapsLevel(), 2) << "told not once for each time in";
    EXPECT_EQ(Me().CurrentMapName(), "Wrackweed Shoals");
}

constexpr std::pair<const char*, const char*> kSluiceLevelRefusals[] = {
    {"ENG", "Ninefold Sluice opens at level 18; you are level 8."},
    {"TR", "Dokuz Savak 18. seviyede açılır; sen 8. seviyedesin."}};

// A player below the Sluice's level who walks into its portal, on the keys or with the move stick, is told why it
// does not take him once for each time he walks in, not for every frame he stands in it nor for each part of his body.
class WalkingIntoTheSluice : public testing::TestWithParam<const char*> {};

TEST_P(WalkingIntoTheSluice, BelowItsLevelTellsWhyOnceEachTime) {
    const std::string control = GetParam();
    const WarpPortalEntity& gate = StandSouthOfTheSluice("ENG", 8, 6, Options{.usesTouch = control == "stick"});
    KeepGameMessages();
    for (const auto& [language, refusal] : kSluiceLevelRefusals) {
        LanguageManager::ChangeLanguage(language);
        for (const int framesPerSecond : {5, 15}) {
            SCOPED_TRACE(::testing::Message() << language << " at " << framesPerSecond << " frames a second");
            Me().Teleport(gate.Position() - Vector3(0, 0, 6), Math::kIdentity, false);
            PassTime(1);
            WalkThroughTheSluiceAndBack(fmt::format("{} {} {}", framesPerSecond, control, refusal));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByKeysAndStick, WalkingIntoTheSluice, testing::Values("keys", "stick"),
                         [](const auto& info) { return std::string(info.param); });

/// How far from a portal's middle its blue disc and glow reach on the ground: the blue of its model within a step of
/// the ground, and the ring of sparks it gives off.
float ReachOfTheDrawnDisc(const WarpPortalEntity& portal) {
    const Engine::Node& node = portal.GetNode();
    float reach = 0;
    for (const Engine::MeshRenderer* model : node.FindAllInChildren<Engine::MeshRenderer>()) {
        const Engine::MeshData& mesh = *model->mesh;
        for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
            const Vector3 at = node.InverseTransformPoint(model->GetNode().TransformPoint(mesh.positions[vertex]));
            const Color color = mesh.colors.empty() ? Color::White() : mesh.colors[vertex];
            if (at.y < 0.3f && color.b > 2 * color.r && color.b > 0.1f) {
                reach = std::max(reach, std::hypot(at.x, at.z));
            }
        }
    }
    for (const Engine::ParticleSystem* sparks : node.FindAllInChildren<Engine::ParticleSystem>()) {
        reach = std::max(reach, Math::Length(Math::Flattened(sparks->GetNode().LocalPosition())) + sparks->radius);
    }
    return reach;
}

// A player below the Sluice's level who walks onto the edge of its portal's drawn disc, from its front or its side, on
// the keys or with the move stick, is told why it does not take him there: what is drawn reaches no further than what
// takes him.
class OntoThePortalsEdge : public testing::TestWithParam<std::tuple<const char*, float>> {};

TEST_P(OntoThePortalsEdge, TellsWhyItDoesNotTakeHim) {
    const auto [control, framesPerSecond] = GetParam();
    const bool byStick = std::string_view(control) == "stick";
    const WarpPortalEntity& gate = StandSouthOfTheSluice("ENG", 8, 6, Options{.usesTouch = byStick});
    const float reach = ReachOfTheDrawnDisc(gate);
    ASSERT_GT(reach, 0.5f) << "no disc is drawn";
    KeepGameMessages();
    for (const Vector3& from : {gate.GetNode().Forward(), gate.GetNode().Right(), -gate.GetNode().Right()}) {
        SCOPED_TRACE(::testing::Message() << "from " << from.x << ", " << from.z);
        Me().Teleport(gate.Position() + from * 6.0f, Math::LookRotation(-from), false);
        CameraRig().yRotation = std::atan2(-from.x, -from.z) * Math::kRadiansToDegrees;
        PassTime(1.5f);
        TimesToldAMapsLevel();
        const SlowFrames slow(framesPerSecond);
        const auto isOnTheDisc = [&] {
            return Math::Length(Math::Flattened(Me().Position() - gate.Position())) <= reach;
        };
        if (byStick) {
            const Vector2 stick = MiddleOf("Gameplay/MoveJoystick/Base");
            PutFinger(stick);
            SlideFinger(stick + Vector2(0, 50));
            WaitUntil(isOnTheDisc, 6);
            LiftFinger();
        } else {
            HoldKey(KeyCode::W);
            WaitUntil(isOnTheDisc, 6);
            ReleaseKey(KeyCode::W);
        }
        PassTime(1);
        EXPECT_EQ(TimesToldAMapsLevel(), 1)
            << "standing " << Math::Length(Math::Flattened(Me().Position() - gate.Position()))
            << " m from the middle of a disc drawn " << reach << " m out";
        EXPECT_EQ(MapNow(), std::string_view("Wrackweed Shoals"));
    }
}

INSTANTIATE_TEST_SUITE_P(ByKeysAndStick, OntoThePortalsEdge,
                         testing::Combine(testing::Values("keys", "stick"), testing::Values(5.0f, 15.0f)),
                         [](const auto& info) {
                             return fmt::format("{}At{}FramesASecond", std::get<0>(info.param),
                                                static_cast<int>(std::get<1>(info.param)));
                         });

// One who walks into the portal is told once, and not again as he gets on a caravan there and drives it out, though
// the caravan's body comes in with him and his own goes without a word; walking in again later is told again.
TEST(PortalRefusals, GettingOnACaravanInThePortalTellsNothingMoreAndWalkingInAgainTellsAgain) {
    const WarpPortalEntity& gate = StandSouthOfTheSluice("ENG", 8, 6);
    KeepGameMessages();
    TimesToldAMapsLevel();
    BasePlayerCharacterEntity& hero = Me();
    const SlowFrames slow(5);
    HoldKey(KeyCode::W);
    WaitUntil([&] { return hero.Position().z > gate.Position().z - 0.2f; }, 8);
    ReleaseKey(KeyCode::W);
    const auto& caravan = Spawn<VehicleEntity>("templates/vehicles/salt_caravan", hero.Position());
    PassTime(0.5f);
    hero.CallCmdEnterVehicle(caravan.GetObjectId(), IVehicleEntity::kDriverSeat);
    WaitUntil([&] { return hero.PassengingVehicleEntity() == &caravan; }, 5);
    PassTime(1);
    HoldKey(KeyCode::W);
    WaitUntil([&] { return caravan.Position().z > gate.Position().z + 4; }, 8);
    ReleaseKey(KeyCode::W);
    PassTime(1);
    hero.CallCmdExitVehicle();
    WaitUntil([&] { return hero.PassengingVehicleEntity() == nullptr; }, 5);
    PassTime(1);
    EXPECT_EQ(TimesToldAMapsLevel(), 1) << "walking in, getting on and driving out";
    hero.Teleport(gate.Position() - Vector3(0, 0, 6), Math::kIdentity, false);
    PassTime(1);
    WalkThroughTheSluiceAndBack(fmt::format("5 keys {}", kSluiceLevelRefusals[0].second));
}

// A guest below the Sluice's level who walks into its portal hears from the host why it does not take him, in his own
// language, once for each time he walks in and not for every frame he stands in it.
TEST(PortalRefusals, AGuestWhoWalksIntoThePortalBelowItsLevelIsToldWhyOnceEachTime) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand()).SetLevel(20);
    AdmitDeckhand(guest);
    TravelTo("Wrackweed Shoals", {0, 0, -40});
    guest.Do([] {
        ArriveIn("Wrackweed Shoals");
        KeepGameMessages();
    });
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.SetLevel(8);
    const WarpPortalEntity& gate = PortalTo("Ninefold Sluice");
    for (const auto& [language, refusal] : kSluiceLevelRefusals) {
        guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, language);
        for (const int framesPerSecond : {5, 15}) {
            SCOPED_TRACE(::testing::Message() << language << " at " << framesPerSecond << " frames a second");
            visitor.Teleport(gate.Position() - Vector3(0, 0, 6), Math::kIdentity, false);
            PassTime(1);
            guest.Do(WalkThroughTheSluiceAndBack, fmt::format("{} keys {}", framesPerSecond, refusal));
            EXPECT_EQ(visitor.CurrentMapName(), "Wrackweed Shoals");
        }
    }
}

// A guest who buys more than he can pay for is told by the host the price and what he holds, in his own language,
// and nothing is bought.
TEST(ShopRefusals, AGuestIsToldThePriceAndWhatHeHoldsInHisOwnLanguage) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand());
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    guest.Do([] { ArriveIn("Drykeel"); });
    visitor.SetGold(1000);
    visitor.Currencies().Clear();
    visitor.Currencies().Add(CharacterCurrency::Create(IdOf("Wrackpenny"), 3));
    const NpcEntity& pimsa = NpcNamed("Chandler Pimsa");
    const Vector3 facing = pimsa.GetNode().Forward();
    visitor.Teleport(pimsa.Position() + facing * 2.0f, Math::LookRotation(-facing), false);
    PassTime(1);
    guest.Do([] {
        PassTime(0.5f);
        Me().NpcAction().CallCmdNpcActivate(NpcNamed("Chandler Pimsa").GetObjectId());
        WaitUntil([] { return FindText("Show me your goods.") != nullptr; }, 10);
        Click("Show me your goods.");
        WaitUntil([] { return FindWidget("NpcDialog/Goods") != nullptr; }, 10);
        LanguageManager::ChangeLanguage("TR");
        PassTime(0.5f);
        BuyFromTheChandler(false, "Body Salts", "5");
        WaitUntil([] { return ShowsText("5 Beden Tuzu almak için 1.500 altın gerekir; sende 1.000 var."); }, 5);
        BuyFromTheChandler(false, "Caulker's Pitch", "2");
        WaitUntil([] { return ShowsText("2 Kalafat Zifti almak için 8 Yosun Akçesi gerekir; sende 3 var."); }, 5);
    });
    EXPECT_EQ(visitor.Gold(), 1000);
    EXPECT_EQ(Held(visitor, "Body Salts"), 0);
    EXPECT_EQ(Held(visitor, "Caulker's Pitch"), 0);
}

/// What a refusal in a fight reads, in English and in Turkish.
struct FightWords {
    const char* language;
    const char* coolingDown;
    const char* tooFar;
};

class RefusalsInAFight : public testing::TestWithParam<std::tuple<FightWords, float>> {};

// Attack held and a skill pressed again and again at a foe out of reach, for several seconds at 5 and 15 frames a
// second: each refusal is told again with a fresh number, and stands in one row that reads the latest, so the notices
// never pile up over the middle of the screen where the foes are.
TEST_P(RefusalsInAFight, EachStandsOnceWithItsLatestNumber) {
    const auto& [words, framesPerSecond] = GetParam();
    KeepGameMessages();
    EnterTown("Warrior");
    LanguageManager::ChangeLanguage(words.language);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Keelsplitter");
    WaitUntil([] { return FindWidget("HotkeyBar/Hotkey1") != nullptr; }, 5);
    auto& foe =
        Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", hero.Position() + Vector3(15, 0, 0));
    PassTime(1);
    hero.SkillUsages().Add(
        {.type = SkillUsageType::Skill, .dataId = IdOf("Keelsplitter"), .coolDownRemainsDuration = 9.5f});
    const SlowFrames slow(framesPerSecond);
    std::vector<std::string> lastWait;
    std::vector<std::string> lastDistance;
    int told = 0;
    const auto takeTold = [&] {
        for (auto args = WasTold(UIFormatKeys::UI_FORMAT_SKILL_COOLING_DOWN); args;
             args = WasTold(UIFormatKeys::UI_FORMAT_SKILL_COOLING_DOWN)) {
            lastWait = *args;
            ++told;
        }
        for (auto args = WasTold(UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH); args;
             args = WasTold(UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH)) {
            lastDistance = *args;
            ++told;
        }
    };
    for (int round = 0; round < 5; ++round) {
        // The foe comes and goes a step, as one does in a fight.
        foe.Teleport(hero.Position() + Vector3(round % 2 == 0 ? 15.0f : 14.0f, 0, 0), Math::kIdentity, false);
        HoldKey(KeyCode::F);
        PassTime(0.4f);
        QuickPress(KeyCode::Digit1);
        PassTime(0.3f);
        ReleaseKey(KeyCode::F);
        PassTime(0.3f);
        takeTold();
        ASSERT_FALSE(lastWait.empty()) << "round " << round;
        ASSERT_FALSE(lastDistance.empty()) << "round " << round;
        const std::string wait = Shown::Format(words.coolingDown, lastWait.front());
        const std::string distance = Shown::Format(words.tooFar, lastDistance.at(1));
        const std::vector<std::string> shown = ToastsShown();
        SCOPED_TRACE(fmt::format("round {}: {}", round, fmt::join(shown, " | ")));
        EXPECT_EQ(std::ranges::count(shown, wait), 1);
        EXPECT_EQ(std::ranges::count(shown, distance), 1);
        EXPECT_EQ(shown.size(), 2u);
    }
    EXPECT_GE(told, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, RefusalsInAFight,
    testing::Combine(testing::Values(FightWords{"ENG", "Skill is cooling down: ready in {0} s.",
                                                "Dab Waddler is {0} m away; you need to be within 10 m."},
                                     FightWords{"TR", "Beceri henüz hazır değil: {0} sn sonra hazır.",
                                                "Paytak Pisi {0} m uzakta; aranızda en çok 10 m olmalı."}),
                     testing::Values(5.0f, 15.0f)),
    [](const auto& info) {
        return fmt::format("{}_{}FramesASecond", std::get<0>(info.param).language, std::get<1>(info.param));
    });

} // namespace
} // namespace Fenwyr
