#include "control/camera/follow_camera_controls.hpp"
#include "engine/render/drawing.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/combat/carriers/area_damage_entity.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/play.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Fenwyr::Testing {
namespace {

/// Seconds from a slam's setup to its first blow: the authored `applyDuration` of "Ground Slam".
constexpr double kWarning = 1.4;

struct Lair {
    const char* map;
    Vector3 arrival;
    const char* boss;
};

BaseMonsterCharacterEntity& MonsterTitled(std::string_view title) {
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->characterDatabase && monster->characterDatabase->defaultTitle == title) {
            return *monster;
        }
    }
    throw std::runtime_error(fmt::format("no {} here", title));
}

const AreaDamageEntity* ShownSlam() {
    for (const AreaDamageEntity* area : Engine::Scenes::FindAll<AreaDamageEntity>()) {
        if (area->GetNode().IsActive()) {
            return area;
        }
    }
    return nullptr;
}

/// How much redder than grey a point of the ground looks in the picture, over a few pixels round it.
float Redness(const Engine::Picture& picture, const Vector3& point) {
    constexpr int kAround = 3;
    const Vector2 spot = OnScreen(point);
    float sum = 0.0f;
    for (int y = -kAround; y <= kAround; ++y) {
        for (int x = -kAround; x <= kAround; ++x) {
            // Pictures run from the top, the screen from the bottom.
            const Engine::Pixel& pixel =
                picture.At(static_cast<int>(spot.x) + x, picture.height - 1 - static_cast<int>(spot.y) - y);
            sum += pixel.r - (pixel.g + pixel.b) / 2.0f;
        }
    }
    return sum / ((2 * kAround + 1) * (2 * kAround + 1));
}

/// Points of the ground to the player's sides, and with `isAlsoBehind` behind him on the camera's side, so that the
/// boss stands before none.
std::vector<Vector3> GroundRound(const Vector3& middle, const Vector3& towardsBoss, float distance, bool isAlsoBehind) {
    const Vector3 side = Math::Cross(Math::kUp, towardsBoss);
    std::vector<Vector3> points{middle + side * distance, middle - side * distance};
    if (isAlsoBehind) {
        points.push_back(middle + Math::Normalized(side - towardsBoss) * distance);
        points.push_back(middle - Math::Normalized(side + towardsBoss) * distance);
    }
    return points;
}

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// What the player saw and took of one slam.
struct Slam {
    Engine::Picture shown;
    Vector3 place;
    double appearedAt = -1;
    double firstBlowAt = -1;
};

/// Stands in melee with the boss and strikes it until it slams, and goes on for as long as the area lasts. With
/// `isSteppingOut` the player walks backwards, away from the boss, from the moment the area is drawn, which is
/// pictured. The player's hit points are kept full.
Slam AwaitSlam(BaseMonsterCharacterEntity& boss, bool isSteppingOut, const std::string& pictureName) {
    BasePlayerCharacterEntity& hero = Me();
    Slam slam;
    double now = 0;
    bool isFirst = true;
    const Engine::ListenerId listening = hero.onReceiveDamage.Add([&](const DamageHit& hit, BaseGameEntity*) {
        if (hit.skill && slam.firstBlowAt < 0) {
            slam.firstBlowAt = now;
        }
    });
    for (int frame = 0; frame < 60 * 60 && (slam.appearedAt < 0 || now - slam.appearedAt < 2.5); ++frame) {
        hero.SetCurrentHp(hero.MaxHp());
        // A boss picks its skill when a blow lands between two swings of its own.
        if (slam.appearedAt < 0 && !boss.IsPlayingActionAnimation()) {
            boss.ApplyDamage({.instigator = hero.GetInfo(), .weapon = hero.GetEquipWeapons().rightHand});
        }
        StepFrames(1);
        now += kFrameSeconds;
        if (const AreaDamageEntity* area = isFirst ? ShownSlam() : nullptr) {
            isFirst = false;
            slam.place = area->GetNode().Position();
            slam.appearedAt = now;
            slam.shown = *Engine::Drawing::Capture();
            SavePicture(pictureName);
            if (isSteppingOut) {
                HoldKey(Engine::KeyCode::S);
            }
        }
    }
    ReleaseKey(Engine::KeyCode::S);
    hero.onReceiveDamage.Remove(listening);
    return slam;
}

/// A boss's slam is drawn round the player, plainly red over the ground, where the ground was not red before; its blow
/// comes no sooner than the warning allows, and a player who walks off when it is drawn takes none of it.
void ExpectSlamSeenInTime(const Lair& lair, const std::string& pictureName) {
    EnterTown().SetLevel(24);
    TravelTo(lair.map, lair.arrival);
    PassTime(4);
    BaseMonsterCharacterEntity& boss = MonsterTitled(lair.boss);
    StandBy(boss);
    Me().SetCurrentHp(Me().MaxHp());
    CameraRig().zoomDistance = 14;
    CameraRig().xRotation = 40;
    PassTime(1);
    const Vector3 towardsBoss = Math::Normalized(Math::Flattened(boss.Position() - Me().Position()));
    const Vector3 standing = Me().Position();
    const Engine::Picture before = *Engine::Drawing::Capture();

    const Slam stood = AwaitSlam(boss, false, pictureName);
    ASSERT_GE(stood.appearedAt, 0) << "no slam";
    ASSERT_LT(Math::Distance(stood.place, standing), 0.5f) << "the slam is not round the player";
    std::vector<float> rises;
    for (const Vector3& point : GroundRound(standing, towardsBoss, 2.5f, true)) {
        rises.push_back(Redness(stood.shown, point) - Redness(before, point));
    }
    EXPECT_GT(Median(rises), 30) << "the ring hardly shows over the ground";
    // Nothing of the ground by the boss looks like the warning while it does not slam.
    const std::vector<Vector3> nearer = GroundRound(standing, towardsBoss, 2.5f, false);
    const std::vector<Vector3> farther = GroundRound(standing, towardsBoss, 9.0f, false);
    for (std::size_t point = 0; point < nearer.size(); ++point) {
        EXPECT_LT(Redness(before, nearer[point]) - Redness(before, farther[point]), 12)
            << "the ground by the boss is red without a slam";
    }
    ASSERT_GE(stood.firstBlowAt, 0) << "one who stays takes the blow";
    EXPECT_GE(stood.firstBlowAt - stood.appearedAt, kWarning - 2 * kFrameSeconds);

    // The skill cools down before the boss slams again.
    for (int second = 0; second < 9; ++second) {
        Me().SetCurrentHp(Me().MaxHp());
        PassTime(1);
    }
    StandBy(boss);
    const Slam avoided = AwaitSlam(boss, true, pictureName + "_again");
    ASSERT_GE(avoided.appearedAt, 0) << "no second slam";
    EXPECT_LT(avoided.firstBlowAt, 0) << "the blow reached one who walked off when the ring showed";
}

TEST(BossSlam, DameLimpetsRingShowsOnTheShoalsBeforeItLands) {
    ExpectSlamSeenInTime({"Wrackweed Shoals", {-30, 0, 104}, "Dame Limpet"}, "slam_dame_limpet");
}

TEST(BossSlam, TheGatewrightsRingShowsInTheSluiceBeforeItLands) {
    ExpectSlamSeenInTime({"Ninefold Sluice", {}, "The Ninth Gatewright"}, "slam_ninth_gatewright");
}

} // namespace
} // namespace Fenwyr::Testing
