#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/quests/quest.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/npcs/npc_quest_indicator.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

// Taps and clicks on what the world shows round the heads-up panels at the bottom left and the right of the screen.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr float kSlowestFramesPerSecond = 5.0f;
constexpr float kFastestFramesPerSecond = 15.0f;

/// Moves the player, and with it the camera that follows, until a point of the world is seen at this point.
void StandSoThatItIsSeenAt(const Vector3& there, Vector2 point) {
    for (int step = 0; step < 5; ++step) {
        const Engine::Ray ray = Controller().GameplayCamera()->ScreenPointToRay(point);
        const Vector3 seen = ray.PointAt((there.y - ray.origin.y) / ray.direction.y);
        Me().Teleport(Me().Position() + Vector3(there.x - seen.x, 0, there.z - seen.z), Me().GetNode().Rotation(),
                      false);
        PassTime(0.5f);
    }
}

/// The same for the entity's middle.
void StandSoThatItIsSeenAt(const BaseGameEntity& entity, Vector2 point) {
    StandSoThatItIsSeenAt(entity.FindComponent<Engine::Collider>()->GetBounds().center, point);
}

/// A point beside a panel: shares of its width from its left, and screen pixels beyond its lower edge (negative) or
/// its upper one (positive); 0 is on the panel, halfway up.
struct Beside {
    const char* panel;
    float across;
    float beyond;

    Vector2 Point() const {
        const Rect rect = ScreenRectOf(panel);
        const float y = beyond < 0 ? rect.Min().y + beyond : beyond > 0 ? rect.Max().y + beyond : rect.Center().y;
        return {rect.Min().x + rect.Size().x * across, y};
    }
};

struct Hand {
    const char* name;
    void (*tap)(Spot);
};

/// Taps the entity where it is seen beside the panel, once at the slowest rate and once at the fastest, and asks after
/// each whether the tap did its work.
void TapWhereSeen(const BaseGameEntity& entity, const Beside& beside, const Hand& hand,
                  const std::function<bool()>& hasWorked, const std::function<void()>& undo) {
    for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second, {} px beyond {}", hand.name, framesPerSecond, beside.beyond,
                                 beside.panel));
        StandSoThatItIsSeenAt(entity, beside.Point());
        const Vector2 seen = OnScreen(entity);
        ASSERT_LT(glm::distance(seen, beside.Point()), 4.0f);
        SlowFrames slow(framesPerSecond);
        hand.tap(seen);
        if (!HoldsWithin(hasWorked, 4)) {
            ADD_FAILURE() << "the tap did nothing";
            SavePicture(fmt::format("tap_beside_a_panel_{}_{}", beside.beyond, framesPerSecond));
            continue;
        }
        undo();
    }
}

void TalkToTheHarbourmistress(const std::vector<Beside>& places, const Hand& hand) {
    const NpcEntity& npc = NpcNamed("Harbourmistress Nuvela");
    for (const Beside& beside : places) {
        TapWhereSeen(npc, beside, hand, IsTalking, [&] {
            hand.tap("NpcDialog/Close");
            PassTime(0.5f);
            ASSERT_FALSE(IsTalking());
        });
    }
}

/// On the shoals with a pick in hand, the nearest ore vein that can be mined.
HarvestableEntity& ToTheOre() {
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    const int pick = Give(hero, "Mudpick");
    GameInstance::ClientInventoryHandlers->RequestEquipWeapon({pick, 0, false}, {});
    WaitUntil([&] { return hero.GetEquipWeapons().rightHand.dataId == IdOf("Mudpick"); }, 2);
    for (HarvestableEntity* source : Engine::Scenes::FindAll<HarvestableEntity>()) {
        if (source->harvestable->Id() == "Ore Vein" && !source->IsDead()) {
            return *source;
        }
    }
    throw std::runtime_error("No ore vein to mine");
}

void MineTheOre(const Beside& beside, const Hand& hand) {
    HarvestableEntity& vein = ToTheOre();
    TapWhereSeen(
        vein, beside, hand, [&] { return vein.CurrentHp() < vein.MaxHp(); },
        [&] {
            dynamic_cast<PlayerCharacterController&>(Controller()).ClearTarget();
            Me().StopMove();
            PassTime(1);
            vein.SetCurrentHp(vein.MaxHp());
        });
}

// On a phone at 1280 by 720, an NPC or an ore vein seen just under the chat box, between it and the stick, answers a
// quick tap as it does anywhere else, and so does an NPC seen under the quest tracker or behind it: the stick takes
// the fingers that land on its disc, not those on the world round it, and the tracker, which has no control of its
// own, lets them through.
TEST(TapsOnTheWorld, WhatIsSeenUnderTheChatBoxOrTheTrackerAnswersATap) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    const Hand finger{"a quick tap", QuickTap};
    TalkToTheHarbourmistress({{"Gameplay/Chat", 0.5f, -20},
                              {"Gameplay/Chat", 0.1f, -30},
                              {"Gameplay/QuestTracker", 0.5f, -40},
                              {"Gameplay/QuestTracker", 0.7f, 0}},
                             finger);
    MineTheOre({"Gameplay/Chat", 0.5f, -25}, finger);
}

// The same with a mouse, where the chat box stands at the foot of the screen: what is seen just over it, or under the
// tracker or behind it, answers a click that comes, presses and lets go between two frames.
TEST(TapsOnTheWorld, WhatIsSeenOverTheChatBoxOrUnderTheTrackerAnswersAClick) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior");
    const Hand mouse{"a click on arrival", ClickOnArrival};
    TalkToTheHarbourmistress(
        {{"Gameplay/Chat", 0.5f, 20}, {"Gameplay/QuestTracker", 0.5f, -40}, {"Gameplay/QuestTracker", 0.7f, 0}}, mouse);
    MineTheOre({"Gameplay/Chat", 0.5f, 25}, mouse);
}

// The desktop's key hints are a solid panel: a click on them, however quick, acts on nothing that they hide. An NPC
// seen behind them is neither walked to nor talked to, and the ground behind them does not call off the walk up to an
// NPC clicked beside them, as a click on the ground does.
TEST(TapsOnTheWorld, AClickOnTheKeyHintsActsOnNothingBehindThem) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior");
    constexpr const char* kHints = "Gameplay/LeftColumn/KeyHints";
    ASSERT_TRUE(WidgetNamed(kHints).IsActive());
    const NpcEntity& npc = NpcNamed("Harbourmistress Nuvela");
    for (const bool isNpcBehind : {true, false}) {
        for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
            SCOPED_TRACE(fmt::format("{} behind, at {} frames a second", isNpcBehind ? "an NPC" : "the ground",
                                     framesPerSecond));
            const Rect hints = ScreenRectOf(kHints);
            // Low on the panel, where the ground lies behind it.
            const Vector2 onTheHints{hints.Center().x, hints.Min().y + 20};
            // Further off, beside the panel's top, so that the walk up to her takes a while.
            const Vector2 beside{hints.Max().x + 200, hints.Max().y};
            StandSoThatItIsSeenAt(npc, isNpcBehind ? onTheHints : beside);
            ASSERT_LT(glm::distance(OnScreen(npc), isNpcBehind ? onTheHints : beside), 4.0f);
            const Vector3 start = Me().Position();
            SlowFrames slow(framesPerSecond);
            if (isNpcBehind) {
                ClickOnArrival(onTheHints);
                PassTime(2);
                EXPECT_FALSE(IsTalking());
                EXPECT_LT(glm::distance(Me().Position(), start), 0.1f) << "the click walked the character";
            } else {
                ClickOnArrival(beside);
                PassTime(FrameSeconds());
                ClickOnArrival(onTheHints);
                WaitUntil(IsTalking, 5);
                EXPECT_GT(glm::distance(Me().Position(), start), 1.0f);
            }
            if (IsTalking()) {
                ClickOnArrival("NpcDialog/Close");
                PassTime(0.5f);
            }
        }
    }
}

// On the shoals a portal that sends on whoever walks in stands between the arrival's road and Mudguide Oshka. A quick
// tap on her walks the character round it and she talks, at 5 and at 15 frames a second; nobody is sent to town.
TEST(TapsOnTheWorld, AWalkToATappedNpcGoesRoundAPortalOnTheWay) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    const std::string shoals = "Wrackweed Shoals";
    for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        TravelTo(shoals);
        const NpcEntity& oshka = NpcNamed("Mudguide Oshka");
        const WarpPortalEntity& portal = PortalTo("Drykeel");
        // Behind the portal as she sees it, with the portal halfway between.
        const Vector3 away = portal.Position() - oshka.Position();
        Me().Teleport(portal.Position() + away * 0.4f, Math::LookRotation(-away), false);
        PassTime(1);
        SlowFrames slow(framesPerSecond);
        QuickTap(OnScreen(oshka));
        HoldsWithin([] { return IsTalking() || std::string_view(MapNow()) != "Wrackweed Shoals"; }, 15);
        EXPECT_EQ(MapNow(), shoals) << "the walk went through the portal";
        EXPECT_TRUE(IsTalking());
        if (IsTalking()) {
            QuickTap("NpcDialog/Close");
            PassTime(0.5f);
        }
    }
}

// Anchorsmith Borrun stands behind the counter of his stall. A quick tap on him from any side walks the character round
// the stall to where he is within talking reach, and he talks, at 5 and at 15 frames a second; from behind the stall
// the straight way ended at its back wall, out of reach.
TEST(TapsOnTheWorld, AnNpcBehindHisCounterTalksWhicheverSideHeIsTappedFrom) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    const NpcEntity& npc = NpcNamed("Anchorsmith Borrun");
    for (const float side : {0.0f, 90.0f, 160.0f, 180.0f, 200.0f, 270.0f}) {
        for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
            SCOPED_TRACE(fmt::format("{} degrees round from his front, at {} frames a second", side, framesPerSecond));
            const Vector3 away = Math::AngleAxis(side, Vector3(0, 1, 0)) * npc.GetNode().Forward();
            Me().StopMove();
            Me().Teleport(npc.Position() + away * 6.0f, Math::LookRotation(-away), false);
            CameraRig().yRotation = glm::degrees(std::atan2(-away.x, -away.z));
            PassTime(1);
            SlowFrames slow(framesPerSecond);
            QuickTap(OnScreen(npc));
            if (!HoldsWithin(IsTalking, 10)) {
                ADD_FAILURE() << "no talk; the walk ended " << glm::distance(Me().Position(), npc.Position())
                              << " m from him";
                continue;
            }
            QuickTap("NpcDialog/Close");
            PassTime(0.5f);
        }
    }
}

// The stick still takes a finger that lands anywhere on its disc, at its middle or near its rim, and walks.
TEST(TapsOnTheWorld, AFingerAnywhereOnTheSticksDiscWalks) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    SlowFrames slow(kSlowestFramesPerSecond);
    const Rect disc = ScreenRectOf("Gameplay/MoveJoystick/Base");
    for (const Vector2& from : {disc.Center(), disc.Center() + Vector2(0, disc.Size().y * 0.42f),
                                disc.Center() - Vector2(disc.Size().x * 0.42f, 0)}) {
        SCOPED_TRACE(fmt::format("from {} {}", from.x, from.y));
        const Vector3 start = hero.Position();
        PutFinger(from);
        SlideFinger(from + Vector2(0, 60));
        PassTime(1.5f);
        LiftFinger();
        PassTime(0.5f);
        EXPECT_GT(glm::distance(start, hero.Position()), 1.0f);
    }
}

/// In the town, hands in the first quest and takes Supper Hops from Harbourmistress Nuvela, which the quest tracker
/// then shows; gives the quest.
const Quest& TakeSupperHops() {
    NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    StandBy(nuvela);
    Me().NpcAction().CallCmdNpcActivate(nuvela.GetObjectId());
    WaitUntil([] { return FindText("Complete") != nullptr; });
    Click("Complete");
    WaitUntil([] { return FindText("Accept") != nullptr; });
    Click("Accept");
    const Quest& hops = *GameInstance::Quests.ValueOr(IdOf("Supper Hops"));
    WaitUntil([&] { return hops.FindRecord(Me()) != nullptr; });
    return hops;
}

/// Puts this process's player in the shoals with Supper Hops ready to hand in, so that Mudguide Oshka wears her yellow
/// question mark, and gives that mark.
Engine::Node& OshkasMarkOfATaskDone() {
    const Quest& hops = TakeSupperHops();
    TravelTo("Wrackweed Shoals");
    CharacterQuest hunt = *hops.FindRecord(Me());
    hunt.AddKillMonster(IdOf("Cockle Hopper"), 5);
    Me().Quests().Set(IndexOf(Me().Quests(), hops.DataId()), hunt);
    const auto& marks = *NpcNamed("Mudguide Oshka").questIndicatorContainer->FindInChildren<NpcQuestIndicator>();
    WaitUntil([&] { return marks.haveTasksDoneQuestsIndicator->IsActive(); }, 5);
    return *marks.haveTasksDoneQuestsIndicator;
}

/// Mudguide Oshka stands with her body hidden under the hotbar and her yellow question mark seen above it, and the
/// hand goes on the mark at 5 and at 15 frames a second: each time she talks.
void TalkByHerMark(const Hand& hand, const char* hotbar) {
    // Towards the bar's left end, so that her mark stands clear of the quest tracker.
    const Vector2 body = Beside{hotbar, 0.2f, 0}.Point();
    Engine::Node& mark = OshkasMarkOfATaskDone();
    const NpcEntity& oshka = NpcNamed("Mudguide Oshka");
    for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", hand.name, framesPerSecond));
        StandSoThatItIsSeenAt(oshka, body);
        const std::array<Vector3, 4> corners = Engine::RectTransform::Of(mark).WorldCorners();
        const Vector2 onTheMark = OnScreen((corners[0] + corners[2]) * 0.5f);
        ASSERT_GT(onTheMark.y, ScreenRectOf(hotbar).Max().y + 20.0f) << "the mark is not seen above the bar";
        ASSERT_FALSE(ScreenRectOf("Gameplay/QuestTracker").Contains(onTheMark)) << "the tracker lies over the mark";
        SlowFrames slow(framesPerSecond);
        hand.tap(onTheMark);
        if (!HoldsWithin(IsTalking, 8)) {
            ADD_FAILURE() << "the tap on her mark did nothing";
            SavePicture(fmt::format("quest_mark_tapped_{}", framesPerSecond));
            continue;
        }
        hand.tap("NpcDialog/Close");
        PassTime(0.5f);
    }
}

// On a phone Mudguide Oshka's body is hidden under the touch hotbar, and her yellow question mark is seen above it: a
// quick tap on the mark talks to her, as one on her body would.
TEST(TapsOnTheWorld, ATapOnAnNpcsQuestMarkTalksToHer) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    TalkByHerMark({"a quick tap", QuickTap}, "Gameplay/TouchControls/TouchHotkeyBar");
}

// The same with a mouse, her body hidden under the hotbar: a click on her mark that comes, presses and lets go between
// two frames talks to her.
TEST(TapsOnTheWorld, AClickOnAnNpcsQuestMarkTalksToHer) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior");
    TalkByHerMark({"a click on arrival", ClickOnArrival}, "Gameplay/HotkeyBar");
}

/// Anchorsmith Borrun's stall stands at the right of the screen, behind the quest tracker, seen from the square's side
/// of it, and the hand goes on the stall, where the tracker's task line lies over it and on its roof above the tracker,
/// at 5 and at 15 frames a second, each time beside his figure: each time he talks.
void TalkByHisStall(const Hand& hand) {
    TakeSupperHops();
    if (IsTalking()) {
        hand.tap("NpcDialog/Close");
        PassTime(0.5f);
    }
    const NpcEntity& borrun = NpcNamed("Anchorsmith Borrun");
    const Engine::Collider& stall = *Landmark("Smiths Stall").FindComponent<Engine::Collider>();
    const Bounds box = stall.GetBounds();
    const Vector2 onTheTaskLine = MiddleOf("QuestTracker/Line");
    const Vector2 aboveTheTracker = Beside{"Gameplay/QuestTracker", 0.6f, 40}.Point();
    struct Place {
        const char* name;
        Vector3 there;
        Vector2 seenAt;
    };
    for (const Place& place : {Place{"on the task line", box.center, onTheTaskLine},
                               Place{"on the roof", box.center + Vector3(0, box.extents.y, 0), aboveTheTracker}}) {
        for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
            SCOPED_TRACE(fmt::format("{} {} at {} frames a second", hand.name, place.name, framesPerSecond));
            const Vector3 away = Math::AngleAxis(-60.0f, Vector3(0, 1, 0)) * borrun.GetNode().Forward();
            Me().StopMove();
            Me().Teleport(borrun.Position() + away * 10.0f, Math::LookRotation(-away), false);
            CameraRig().yRotation = glm::degrees(std::atan2(-away.x, -away.z));
            StandSoThatItIsSeenAt(place.there, place.seenAt);
            const Engine::Ray ray = Controller().GameplayCamera()->ScreenPointToRay(place.seenAt);
            const std::optional<Engine::RaycastHit> met =
                Engine::Physics::Raycast(ray, 100, GameInstance::Singleton()->GetTargetLayerMask());
            ASSERT_TRUE(met && met->collider == &stall) << "the stall is not what the hand meets";
            ASSERT_FALSE(DrawnBox(borrun).Raycast(ray)) << "the hand is on his figure";
            SlowFrames slow(framesPerSecond);
            hand.tap(place.seenAt);
            if (!HoldsWithin(IsTalking, 10)) {
                ADD_FAILURE() << "no talk; the character stands " << glm::distance(Me().Position(), borrun.Position())
                              << " m from him";
                continue;
            }
            hand.tap("NpcDialog/Close");
            PassTime(0.5f);
        }
    }
}

// Anchorsmith Borrun's stall is his: with it at the right of the screen, behind the quest tracker, a click that comes,
// presses and lets go between two frames on the stall, through the tracker's task line or on the roof above it, walks
// up to him and he talks, as a click on his figure does.
TEST(TapsOnTheWorld, AClickOnAnNpcsStallUnderTheTrackerTalksToHim) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior");
    TalkByHisStall({"a click on arrival", ClickOnArrival});
}

// The same on a phone, by a quick tap.
TEST(TapsOnTheWorld, ATapOnAnNpcsStallUnderTheTrackerTalksToHim) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    TalkByHisStall({"a quick tap", QuickTap});
}

/// Where a character stands in the safe area round the shoals' camp, facing out of it, and where a Cockle Hopper stands
/// beyond its edge, within reach of the weapon in hand.
struct FromTheCamp {
    const char* name;
    const char* className;
    /// Also the arrows that it needs, when it is a bow.
    const char* weapon;
    Vector3 standing;
    Vector3 hopper;
};

class TapsOnTheWorldFromTheCamp : public testing::TestWithParam<FromTheCamp> {};

/// Nothing can be struck from the safe ground, so a tap or a click on the Hopper walks the character out towards it,
/// and the blow or the arrow follows, at 5 and at 15 frames a second.
void StrikeTheHopperFromTheCamp(const FromTheCamp& place, const Hand& hand, bool usesTouch) {
    BasePlayerCharacterEntity& town = EnterTown(place.className, Options{.usesTouch = usesTouch});
    RaiseTo(town, 14);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", place.standing);
    Give(hero, "Reed Arrow", 200);
    hero.SetEquipWeapons({.rightHand = CharacterItem::Create(IdOf(place.weapon))});
    PassTime(3);
    const float reach = hero.GetAttackDistance(false);
    ASSERT_LT(Math::Distance(place.standing, place.hopper), reach - 0.5f);
    for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", hand.name, framesPerSecond));
        hero.StopMove();
        hero.Teleport(place.standing, Math::LookRotation(place.hopper - place.standing), false);
        CameraRig().yRotation = 0.0f;
        PassTime(1);
        ASSERT_TRUE(hero.IsInSafeArea());
        auto& hopper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", place.hopper);
        PassTime(0.5f);
        ASSERT_FALSE(hopper.IsInSafeArea());
        SlowFrames slow(framesPerSecond);
        hand.tap(OnScreen(hopper));
        EXPECT_TRUE(HoldsWithin([&] { return hopper.IsDead() || hopper.CurrentHp() < hopper.MaxHp(); }, 6))
            << "still in the safe area: " << hero.IsInSafeArea() << ", "
            << Math::Distance(hero.Position(), hopper.Position()) << " m from the Hopper";
        hopper.NetworkDestroy();
        PassTime(0.5f);
    }
}

// A Cockle Hopper stands beyond the edge of the camp's safe area, within reach of the weapon in the hand of a character
// who stands inside it: a Ninja with a bow 8 m off, or a Warrior with a cutlass a step off. A tap on the Hopper takes
// the character out to strike it: a foe already in reach does not send the character back into the camp, to the full
// reach of the weapon, to stand there.
TEST_P(TapsOnTheWorldFromTheCamp, ATapOnAFoeBeyondTheEdgeTakesTheCharacterOutToStrikeIt) {
    StrikeTheHopperFromTheCamp(GetParam(), {"a quick tap", QuickTap}, true);
}

// The same by mouse. A Hopper that chases a player into the camp stops a few metres beyond its edge, where it seems
// to stand in the camp: a click on it there strikes it as well.
TEST_P(TapsOnTheWorldFromTheCamp, AClickOnAFoeBeyondTheEdgeTakesTheCharacterOutToStrikeIt) {
    StrikeTheHopperFromTheCamp(GetParam(), {"a click on arrival", ClickOnArrival}, false);
}

// The camp's safe area is 16 m round its middle; the view looks north, out of it.
INSTANTIATE_TEST_SUITE_P(
    Weapons, TapsOnTheWorldFromTheCamp,
    testing::Values(FromTheCamp{"NinjaWithABow", "Ninja", "Pilot Bow", {0, 0, 13}, {0, 0, 21}},
                    FromTheCamp{"WarriorWithACutlass", "Warrior", "Pilot Cutlass", {0, 0, 15.2f}, {0, 0, 17}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr
