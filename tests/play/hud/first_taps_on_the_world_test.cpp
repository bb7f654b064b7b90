#include "control/camera/follow_camera_controls.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

// The first tap on what the world shows does what the thing shows, on a phone at 1024 by 768 and a slow rate: the
// character walks up and mines, talks or goes through, with no second tap.

namespace Fenwyr {
namespace {

using namespace Testing;

BasePlayerCharacterEntity& OnAPhone() {
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Shaman", Options{.usesTouch = true});
    // As far on as the player who met these: the shoals' gate takes no one below level 2.
    hero.SetLevel(14);
    return hero;
}

template <typename Entity>
Entity& NearestLiving(const std::function<bool(const Entity&)>& is) {
    Entity* nearest = nullptr;
    for (Entity* entity : Engine::Scenes::FindAll<Entity>()) {
        if (!entity->IsDead() && is(*entity) &&
            (!nearest || Math::Distance(entity->Position(), Me().Position()) <
                             Math::Distance(nearest->Position(), Me().Position()))) {
            nearest = entity;
        }
    }
    if (!nearest) {
        throw std::runtime_error("Nothing of the kind lives here");
    }
    return *nearest;
}

// An ore vein seen to the right of the character and some way off: the first tap walks there and mines it.
TEST(FirstTapsOnTheWorld, AnOreVeinTappedFromAfarIsMinedOnArrival) {
    OnAPhone();
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    const int pick = Give(hero, "Mudpick");
    GameInstance::ClientInventoryHandlers->RequestEquipWeapon({pick, 0, false}, {});
    WaitUntil([&] { return hero.GetEquipWeapons().rightHand.dataId == IdOf("Mudpick"); }, 2);
    HarvestableEntity& vein = NearestLiving<HarvestableEntity>(
        [](const HarvestableEntity& source) { return source.harvestable->Id() == "Ore Vein"; });
    // Ahead and to the right, as the player saw it, nearer and farther.
    for (const float away : {5.0f, 9.0f, 14.0f}) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            const Vector3 toward = Math::Normalized(Vector3(1, 0, 0.4f));
            const Vector3 side = Math::Cross(toward, Vector3(0, 1, 0));
            hero.Teleport(vein.Position() - toward * away + side * away * 0.35f, Math::LookRotation(toward), false);
            CameraRig().yRotation = glm::degrees(std::atan2(toward.x, toward.z));
            PassTime(1.5f);
            const Vector2 seen = OnScreen(vein);
            SCOPED_TRACE(
                fmt::format("{} m off, seen at {} {}, at {} frames a second", away, seen.x, seen.y, framesPerSecond));
            ASSERT_GT(seen.x, 600.0f) << "not seen to the right";
            SlowFrames slow(framesPerSecond);
            QuickTap(seen);
            if (!HoldsWithin([&] { return vein.CurrentHp() < vein.MaxHp(); }, 10)) {
                ADD_FAILURE() << "not mined; the walk ended " << Math::Distance(hero.Position(), vein.Position())
                              << " m from the vein";
            }
            dynamic_cast<PlayerCharacterController&>(Controller()).ClearTarget();
            hero.StopMove();
            PassTime(2);
            vein.SetCurrentHp(vein.MaxHp());
        }
    }
}

// Across the shoals' camp, some 25 m off, Mudguide Oshka is tapped with the camp's lantern post on the way to her, or
// with the post to one side of the way: the first tap walks past the post up to her and she talks, in Turkish as in
// English. So too when the walk is stopped once on the way, as whatever ends a walk short of her stops it: the walk
// goes on from there, with no second tap.
TEST(FirstTapsOnTheWorld, AGuideTappedAcrossTheCampPastItsLanternTalks) {
    OnAPhone();
    for (const char* language : {"TR", "ENG"}) {
        LanguageManager::ChangeLanguage(language);
        TravelTo("Wrackweed Shoals");
        const NpcEntity& oshka = NpcNamed("Mudguide Oshka");
        const Vector3 post = Landmark("Camp Lantern").Position();
        const Vector3 pastThePost = Math::Normalized(Math::Flattened(post - oshka.Position()));
        for (const bool isStoppedOnTheWay : {false, true}) {
            for (const float aside : {0.0f, 10.0f, -10.0f, 30.0f, -30.0f}) {
                for (const float framesPerSecond : {5.0f, 15.0f}) {
                    SCOPED_TRACE(fmt::format("in {}, {} degrees aside of the post's line, at {} frames a second{}",
                                             language, aside, framesPerSecond,
                                             isStoppedOnTheWay ? ", the walk stopped on the way" : ""));
                    const Vector3 start =
                        oshka.Position() + Math::AngleAxis(aside, Vector3(0, 1, 0)) * pastThePost * 25.0f;
                    const Vector3 toward = Math::Normalized(Math::Flattened(oshka.Position() - start));
                    Me().StopMove();
                    Me().Teleport(start, Math::LookRotation(toward), false);
                    CameraRig().yRotation = glm::degrees(std::atan2(toward.x, toward.z));
                    PassTime(1.5f);
                    const SlowFrames slow(framesPerSecond);
                    QuickTap(OnScreen(oshka));
                    if (isStoppedOnTheWay) {
                        PassTime(1);
                        ASSERT_GT(Math::Distance(Me().Position(), start), 1.0f) << "no walk";
                        Me().StopMove();
                    }
                    if (!HoldsWithin(IsTalking, 20)) {
                        ADD_FAILURE() << "no talk; the walk ended " << Math::Distance(Me().Position(), oshka.Position())
                                      << " m from her, " << Math::Distance(Me().Position(), post) << " m from the post";
                        continue;
                    }
                    QuickTap("NpcDialog/Close");
                    PassTime(0.5f);
                }
            }
        }
    }
}

// Where no walk leads to her, as from the ridge of a tent, a tap on Mudguide Oshka says that the way is blocked, how
// far off she is and how near to come, in Turkish as in English, rather than leave the character standing with no word.
TEST(FirstTapsOnTheWorld, AGuideTappedWhereNoWayLeadsToHerSaysSo) {
    OnAPhone();
    KeepGameMessages();
    for (const auto& [language, words] :
         {std::pair{"TR", "Rehber Oshka yanına giden yol kapalı: 9 m uzaktasın; aranızda en çok 3 m olmalı."},
          std::pair{"ENG", "The way to Mudguide Oshka is blocked: you are 9 m away and need to be within 3 m."}}) {
        LanguageManager::ChangeLanguage(language);
        TravelTo("Wrackweed Shoals");
        const NpcEntity& oshka = NpcNamed("Mudguide Oshka");
        const Engine::Bounds tent = Landmark("Tent").FindComponent<Engine::Collider>()->GetBounds();
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("in {}, at {} frames a second", language, framesPerSecond));
            const Vector3 ridge(tent.center.x, tent.Max().y + 0.1f, tent.center.z);
            const Vector3 toward = Math::Normalized(Math::Flattened(oshka.Position() - ridge));
            Me().Teleport(ridge, Math::LookRotation(toward), false);
            CameraRig().yRotation = glm::degrees(std::atan2(toward.x, toward.z));
            PassTime(1.5f);
            const SlowFrames slow(framesPerSecond);
            QuickTap(OnScreen(oshka));
            EXPECT_TRUE(HoldsWithin([&] { return std::ranges::count(ToastsShown(), std::string(words)) > 0; }, 5))
                << "told: " << fmt::format("{}", fmt::join(ToastsShown(), " | ")) << "; "
                << Math::Distance(Me().Position(), oshka.Position()) << " m from her";
            EXPECT_FALSE(IsTalking());
        }
    }
}

/// Back in the town if need be, stands the player this far before the town's gate on the way from `arrival`, facing it
/// with the camera behind him, and gives the gate.
const WarpPortalEntity& StandBeforeTheTownsGate(const Vector3& arrival, float away) {
    if (std::string_view(MapNow()) != "Drykeel") {
        TravelTo("Drykeel");
    }
    const WarpPortalEntity& gate = PortalTo("Wrackweed Shoals");
    const Vector3 toward = Math::Normalized(Math::Flattened(gate.Position() - arrival));
    Me().StopMove();
    Me().Teleport(gate.Position() - toward * away, Math::LookRotation(toward), false);
    CameraRig().yRotation = glm::degrees(std::atan2(toward.x, toward.z));
    return gate;
}

// The town's gate seen ahead, some steps off: the first tap walks the character into it, and it goes through.
TEST(FirstTapsOnTheWorld, TheTownsGateTappedIsWalkedThrough) {
    OnAPhone();
    const Vector3 arrival = Me().Position();
    struct OnTheGate {
        float height;
        float across;
    };
    // On the ring's middle, high on its arch, on a post, and at the top of the arch.
    const std::array<OnTheGate, 4> spots{OnTheGate{1.2f, 0}, OnTheGate{2.8f, 0}, OnTheGate{0.5f, 1.1f},
                                         OnTheGate{3.4f, 0}};
    for (const auto [height, across] : spots) {
        for (const float away : {5.0f, 8.0f, 12.0f}) {
            const float framesPerSecond = away < 8.0f ? 5.0f : 15.0f;
            const WarpPortalEntity& gate = StandBeforeTheTownsGate(arrival, away);
            PassTime(1.5f);
            const Vector3 toward = Math::Normalized(Math::Flattened(gate.Position() - arrival));
            const Vector3 side = Math::Cross(toward, Vector3(0, 1, 0));
            const Vector2 seen = OnScreen(gate.Position() + Vector3(0, height, 0) + side * across);
            SCOPED_TRACE(fmt::format("{} m off, {} m up and {} m across, seen at {} {}, at {} frames a second", away,
                                     height, across, seen.x, seen.y, framesPerSecond));
            SlowFrames slow(framesPerSecond);
            QuickTap(seen);
            EXPECT_TRUE(HoldsWithin([] { return std::string_view(MapNow()) == "Wrackweed Shoals"; }, 10))
                << "not through the gate";
            if (std::string_view(MapNow()) == "Wrackweed Shoals") {
                ArriveIn("Wrackweed Shoals");
            }
        }
    }
}

// A walk by the stick past Chandler Pimsa, and a tap on her right after the thumb leaves the stick, in the same frame
// or the next: the first tap walks up to her and she talks.
TEST(FirstTapsOnTheWorld, ATapRightAfterLettingGoOfTheStickTalks) {
    OnAPhone();
    const NpcEntity& pimsa = NpcNamed("Chandler Pimsa");
    for (const bool isSameFrame : {true, false}) {
        for (const float framesPerSecond : {5.0f, 10.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("{}, at {} frames a second", isSameFrame ? "in the lift's frame" : "in the next",
                                     framesPerSecond));
            const Vector3 facing = pimsa.GetNode().Forward();
            const Vector3 side = Math::Cross(facing, Vector3(0, 1, 0));
            Me().StopMove();
            Me().Teleport(pimsa.Position() + facing * 9.0f - side * 3.0f, Math::LookRotation(-facing), false);
            CameraRig().yRotation = glm::degrees(std::atan2(-facing.x, -facing.z));
            PassTime(1.5f);
            SlowFrames slow(framesPerSecond);
            const Vector2 stick = ScreenRectOf("Gameplay/MoveJoystick/Base").Center();
            PutFinger(stick);
            SlideFinger(stick + Vector2(-60, 0));
            PassTime(1.2f);
            if (isSameFrame) {
                LiftFingerAndQuickTap(OnScreen(pimsa));
            } else {
                LiftFinger();
                PassTime(FrameSeconds());
                QuickTap(OnScreen(pimsa));
            }
            if (!HoldsWithin(IsTalking, 8)) {
                ADD_FAILURE() << "no talk; " << Math::Distance(Me().Position(), pimsa.Position()) << " m from her";
                continue;
            }
            QuickTap("NpcDialog/Close");
            PassTime(0.5f);
        }
    }
}

// A Shaman at 1280 by 720 taps her heal on the bar and, while she casts it, the town's gate a step or some steps off:
// once the heal is done she goes through, with no second tap: a gate already in reach is not asked while the cast
// still runs, which would refuse her.
TEST(FirstTapsOnTheWorld, TheTownsGateTappedDuringAHealIsWalkedThroughOnceTheHealIsDone) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Shaman", Options{.usesTouch = true});
    hero.SetLevel(14);
    KeepGameMessages();
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Sweetwater");
    PassTime(2);
    const Vector3 arrival = hero.Position();
    for (const float away : {1.5f, 2.5f, 6.0f}) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            // The heal is ready again.
            PassTime(6);
            const WarpPortalEntity& gate = StandBeforeTheTownsGate(arrival, away);
            PassTime(1.5f);
            const Vector2 seen = OnScreen(gate.Position() + Vector3(0, 1.2f, 0));
            SCOPED_TRACE(fmt::format("{} m off, at {} frames a second", away, framesPerSecond));
            const SlowFrames slow(framesPerSecond);
            QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
            PassTime(0.2f);
            ASSERT_TRUE(Me().IsPlayingActionAnimation()) << "the heal is not under way";
            QuickTap(seen);
            if (!HoldsWithin([] { return std::string_view(MapNow()) == "Wrackweed Shoals"; }, 10)) {
                ADD_FAILURE() << "not through the gate; " << Math::Distance(Me().Position(), gate.Position())
                              << " m from it; told: " << fmt::format("{}", fmt::join(ToastsShown(), " | "));
                continue;
            }
            ArriveIn("Wrackweed Shoals");
        }
    }
}

} // namespace
} // namespace Fenwyr
