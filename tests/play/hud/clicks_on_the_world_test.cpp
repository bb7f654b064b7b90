#include "control/camera/follow_camera_controls.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

// Clicks on what stands or lies in the world, made as quickly as a hand on a real mouse makes them while the game draws
// few frames a second.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr char kTown[] = "Drykeel";
constexpr char kShoals[] = "Wrackweed Shoals";
/// Open ground on the shoals, away from their folk and their foes.
const Vector3 kOpenShoals{0, 0, -40};
constexpr float kAway = 5.0f;

PlayerCharacterController& PointClick() {
    return dynamic_cast<PlayerCharacterController&>(Controller());
}

/// Puts the player `kAway` from a point, facing it from the south, with the view turned a little so that the character
/// does not stand in front of what it faces.
void StandBefore(const Vector3& point) {
    const Vector3 north(0, 0, 1);
    Me().StopMove();
    Me().Teleport(point - north * kAway, Math::LookRotation(north), false);
    CameraRig().yRotation = 20.0f;
    PassTime(0.5f);
}

/// Whether the entity's figure is drawn at this pixel of the two pictures: the first with the figure, the second with
/// only its shadow.
bool IsDrawnAt(const Engine::Picture& with, const Engine::Picture& without, int x, int y) {
    const Engine::Pixel& a = with.At(x, with.height - 1 - y);
    const Engine::Pixel& b = without.At(x, without.height - 1 - y);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
}

/// The present frame drawn twice: with the entity's figure, and with only its shadow.
std::pair<Engine::Picture, Engine::Picture> DrawnWithAndWithout(const BaseGameEntity& entity) {
    std::vector<Engine::Renderer*> renderers = entity.GetNode().FindAllInChildren<Engine::Renderer>();
    const Engine::Picture with = *Engine::Drawing::Capture();
    for (Engine::Renderer* renderer : renderers) {
        renderer->shadowCastingMode = Engine::ShadowCastingMode::ShadowsOnly;
    }
    const Engine::Picture without = *Engine::Drawing::Capture();
    for (Engine::Renderer* renderer : renderers) {
        renderer->shadowCastingMode = Engine::ShadowCastingMode::On;
    }
    return {with, without};
}

/// So many of the points, taken evenly from first to last.
std::vector<Vector2> Spread(const std::vector<Vector2>& found, std::size_t most) {
    std::vector<Vector2> spread;
    for (std::size_t index = 0; index < most && !found.empty(); ++index) {
        spread.push_back(found[(found.size() - 1) * index / std::max<std::size_t>(most - 1, 1)]);
    }
    const auto [end, last] = std::ranges::unique(spread);
    spread.erase(end, last);
    return spread;
}

/// Points on the screen where the entity is drawn, with some room round them, that the pointer reaches past every
/// panel, and where the pick ray meets no solid of it nor of anything else: the parts of its figure that reach out
/// of its solids, taken evenly from top to bottom.
std::vector<Vector2> DrawnBesideItsSolids(const BaseGameEntity& entity, std::size_t most) {
    constexpr int kStep = 6;
    constexpr int kRoom = 4;
    const auto [with, without] = DrawnWithAndWithout(entity);
    const Engine::Camera& camera = *Controller().GameplayCamera();
    std::vector<Vector2> found;
    std::vector<Engine::RaycastHit> hits(64);
    for (int y = with.height - 1 - kRoom; y >= kRoom; y -= kStep) {
        for (int x = kRoom; x < with.width - kRoom; x += kStep) {
            const bool isWithin = IsDrawnAt(with, without, x, y) && IsDrawnAt(with, without, x - kRoom, y) &&
                                  IsDrawnAt(with, without, x + kRoom, y) && IsDrawnAt(with, without, x, y - kRoom) &&
                                  IsDrawnAt(with, without, x, y + kRoom);
            const Vector2 point(x, y);
            if (!isWithin || !Engine::Canvas::Raycast(point).empty()) {
                continue;
            }
            const int count = Engine::Physics::RaycastAll(camera.ScreenPointToRay(point), 100, hits);
            const bool meetsAnEntity = std::ranges::any_of(std::span(hits).first(count), [](const auto& hit) {
                return hit.node->template FindInParents<BaseGameEntity>(Engine::Inactive::Include) != nullptr;
            });
            if (!meetsAnEntity) {
                found.push_back(point);
            }
        }
    }
    return Spread(found, most);
}

/// Points on the screen where the entity is drawn, that the pointer reaches past every panel, and where the pick ray
/// meets the ground's solid first, short of the entity: so many, taken evenly from top to bottom.
std::vector<Vector2> DrawnBehindTheGround(const BaseGameEntity& entity, std::size_t most) {
    const auto [with, without] = DrawnWithAndWithout(entity);
    const Engine::Camera& camera = *Controller().GameplayCamera();
    std::vector<Vector2> found;
    std::vector<Engine::RaycastHit> hits(64);
    for (int y = with.height - 1; y >= 0; --y) {
        for (int x = 0; x < with.width; ++x) {
            const Vector2 point(x, y);
            if (!IsDrawnAt(with, without, x, y) || !Engine::Canvas::Raycast(point).empty()) {
                continue;
            }
            const int count = Engine::Physics::RaycastAll(camera.ScreenPointToRay(point), 100, hits);
            const auto nearest =
                std::ranges::min_element(std::span(hits).first(count), {}, &Engine::RaycastHit::distance);
            if (count > 0 && dynamic_cast<const Engine::TerrainCollider*>(nearest->collider) &&
                nearest->distance < Math::Distance(camera.GetNode().Position(), entity.Position())) {
                found.push_back(point);
            }
        }
    }
    return Spread(found, most);
}

/// Where to click an entity: the middle of its solid, and the parts of its figure that reach out of its solids.
std::vector<Vector2> WhereDrawn(const BaseGameEntity& entity) {
    std::vector<Vector2> points{OnScreen(entity)};
    std::ranges::copy(DrawnBesideItsSolids(entity, 3), std::back_inserter(points));
    return points;
}

/// A kind of thing in the world: it is set before the player and gives the points to click, it tells whether a click
/// did its work, and the next click finds it as before.
struct Kind {
    const char* name;
    const char* map;
    std::function<std::vector<Vector2>()> set;
    std::function<bool()> hasWorked;
    std::function<void()> undo;
    /// Whether some of it is drawn where no solid of it lies.
    bool reachesOutOfItsSolids = false;
    std::function<void()> done = [] {};
};

/// A foe of that kind, which stands at the place whenever it is clicked and falls once its clicks are done.
Kind AFoe(const char* name, const char* templateKey, const Vector3& place) {
    auto foe = std::make_shared<Engine::Ref<BaseMonsterCharacterEntity>>();
    return {name,
            kShoals,
            [=] {
                if (!*foe) {
                    *foe = &Spawn(templateKey, place);
                }
                (*foe)->Teleport(place, Math::kIdentity, false);
                (*foe)->SetCurrentHp((*foe)->MaxHp());
                Me().SetCurrentHp(Me().MaxHp());
                StandBefore(place);
                return WhereDrawn(**foe);
            },
            [=] { return Me().GetTargetEntity() == foe->Get(); },
            [] {
                PointClick().ClearTarget();
                Me().StopMove();
            },
            false,
            [=] { (*foe)->SetCurrentHp(0); }};
}

Kind ADrop() {
    auto before = std::make_shared<int>();
    return {"an item dropped on the ground", kShoals,
            [=] {
                const Vector3 place = kOpenShoals + Vector3(0, 0, 10);
                StandBefore(place);
                *before = CountNonEquipItems(Me(), IdOf("Driftwood"));
                const ItemDropEntity& dropped = DropOnTheGround("Driftwood", place, {Me().Id()});
                PassTime(0.5f);
                return WhereDrawn(dropped);
            },
            [=] { return CountNonEquipItems(Me(), IdOf("Driftwood")) > *before; }, [] { PointClick().ClearTarget(); }};
}

Kind APortal() {
    return {"a portal",
            kTown,
            [] {
                const WarpPortalEntity& portal = PortalTo(kShoals);
                StandBefore(portal.Position());
                return WhereDrawn(portal);
            },
            [] { return std::string_view(MapNow()) == kShoals; },
            [] {
                ArriveIn(kShoals);
                TravelTo(kTown);
            },
            true};
}

/// Outside point-and-click play a click on the ground walks nowhere; it lets go of the target.
Kind TheGround() {
    return {"the ground", kShoals,
            [] {
                StandBefore(kOpenShoals);
                for (BaseMonsterCharacterEntity* foe : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
                    if (!foe->IsDead()) {
                        PointClick().SetTarget(foe, TargetActionType::Attack);
                        break;
                    }
                }
                EXPECT_NE(Me().GetTargetEntity(), nullptr);
                return std::vector{OnScreen(kOpenShoals)};
            },
            [] { return Me().GetTargetEntity() == nullptr; }, [] {}};
}

Kind AnNpc() {
    return {"an NPC", kTown,
            [] {
                const NpcEntity& npc = NpcNamed("Harbourmistress Nuvela");
                StandBefore(npc.Position());
                return WhereDrawn(npc);
            },
            IsTalking,
            [] {
                PressKey(Engine::KeyCode::Escape);
                PassTime(0.3f);
            }};
}

void HeldClick(Spot spot) {
    MoveMouse(spot);
    HoldKey(Engine::KeyCode::MouseLeft);
    PassTime(0.15f);
    ReleaseKey(Engine::KeyCode::MouseLeft);
}

struct Hand {
    const char* name;
    void (*click)(Spot);
    float framesPerSecond;
};

// Whatever a click held for a moment does to a thing in the world, a click that presses and lets go between two
// frames does too, at 5 and at 15 frames a second, whether the pointer came to the thing in the same frame or was
// there already: a foe, a foe that stands still, an item on the ground, a portal, the ground itself and an NPC. Each
// takes the click wherever it is drawn, also where its figure reaches out of its solids, as a portal's arch does.
TEST(ClicksOnTheWorld, AQuickClickWhereverAThingIsDrawnDoesWhatAHeldClickDoes) {
    EnterTown("Warrior").SetLevel(20);
    const std::vector<Kind> kinds{
        AnNpc(),
        APortal(),
        ADrop(),
        AFoe("a foe", "templates/monsters/sluice_clanker", kOpenShoals + Vector3(-20, 0, 0)),
        AFoe("a foe with a shell", "templates/monsters/cockle_hopper", kOpenShoals + Vector3(0, 0, 20)),
        AFoe("a foe that stands still", "templates/monsters/thirsting_dravok_stone", kOpenShoals + Vector3(20, 0, 0)),
        TheGround()};
    const std::vector<Hand> hands{{"a held click", HeldClick, 15},
                                  {"a click on arrival", ClickOnArrival, 5},
                                  {"a click on arrival", ClickOnArrival, 15},
                                  {"a quick click with the pointer there", QuickClick, 5},
                                  {"a quick click with the pointer there", QuickClick, 15}};
    for (const Kind& kind : kinds) {
        if (std::string_view(MapNow()) != kind.map) {
            TravelTo(kind.map, kind.map == kShoals ? kOpenShoals : Vector3());
            // The map's name, shown over the middle of the screen on arrival, has gone.
            PassTime(5);
        }
        for (const Hand& hand : hands) {
            for (std::size_t which = 0;; ++which) {
                // The pointer rests on open ground aside first.
                MoveMouse(Vector2(Engine::Screen::Width() * 0.8f, Engine::Screen::Height() * 0.4f));
                const std::vector<Vector2> points = kind.set();
                if (which == 0 && kind.reachesOutOfItsSolids) {
                    EXPECT_GT(points.size(), 1u) << "no part of " << kind.name << " was drawn out of its solids";
                }
                if (which >= points.size()) {
                    break;
                }
                const Vector2 point = points[which];
                SCOPED_TRACE(fmt::format("{} on {} at {} frames a second, at {} {} ({} of {})", hand.name, kind.name,
                                         hand.framesPerSecond, point.x, point.y, which + 1, points.size()));
                SlowFrames slow(hand.framesPerSecond);
                hand.click(point);
                if (!HoldsWithin(kind.hasWorked, 8)) {
                    ADD_FAILURE() << "the click did nothing";
                    SavePicture(fmt::format("world_click_{}_{}_{}", kind.name, hand.framesPerSecond, which));
                    continue;
                }
                kind.undo();
            }
        }
        kind.done();
    }
}

/// Where the last frame drew the foe farthest toward a way on the screen, with a little of its figure round it, that
/// the pointer reaches past every panel.
Vector2 DrawnFarthestToward(const BaseGameEntity& foe, const Vector2& toward) {
    constexpr int kRoom = 2;
    const auto [with, without] = DrawnWithAndWithout(foe);
    std::optional<Vector2> farthest;
    for (int y = kRoom; y < with.height - kRoom; ++y) {
        for (int x = kRoom; x < with.width - kRoom; ++x) {
            const Vector2 point(x, y);
            const bool isWithin = IsDrawnAt(with, without, x, y) && IsDrawnAt(with, without, x - kRoom, y) &&
                                  IsDrawnAt(with, without, x + kRoom, y) && IsDrawnAt(with, without, x, y - kRoom) &&
                                  IsDrawnAt(with, without, x, y + kRoom);
            if (isWithin && (!farthest || Math::Dot(point, toward) > Math::Dot(*farthest, toward)) &&
                Engine::Canvas::Raycast(point).empty()) {
                farthest = point;
            }
        }
    }
    if (!farthest) {
        throw std::runtime_error("The foe is not drawn");
    }
    return *farthest;
}

/// Where the last frame drew the foe's upper back, seen from the way it walks on the screen. The next frame has moved
/// on from there first.
Vector2 DrawnFarthestBack(const BaseGameEntity& foe, const Vector2& onward) {
    return DrawnFarthestToward(foe, Math::Normalized(-onward) + Vector2(0, 1));
}

/// The player on open shoals with the view turned to the south, away from the camp, its safe area and the shoals' own
/// foes, and a foe of that kind a little aside so far off ahead. Gives the foe and the way to the side of the view.
std::pair<BaseMonsterCharacterEntity&, Vector3> AFoeAhead(const char* templateKey, float distance) {
    PointClick().ClearTarget();
    Me().StopMove();
    Me().SetCurrentHp(Me().MaxHp());
    Me().Teleport(kOpenShoals, Math::LookRotation(Vector3(0, 0, -1)), false);
    CameraRig().yRotation = 180.0f;
    MoveMouse(Vector2(Engine::Screen::Width() * 0.8f, Engine::Screen::Height() * 0.4f));
    PassTime(1);
    const Engine::Node& eye = Controller().GameplayCamera()->GetNode();
    const Vector3 ahead = Math::Normalized(Math::Flattened(eye.Forward()));
    const Vector3 side = Math::Cross(Math::kUp, ahead);
    auto& foe = Spawn<BaseMonsterCharacterEntity>(templateKey, kOpenShoals + ahead * distance - side * 3.0f);
    foe.SetCurrentHp(foe.MaxHp());
    PassTime(0.5f);
    return {foe, side};
}

/// Waits for the click to choose the foe and the character to attack it, then puts the foe out of the way of the next,
/// which would walk into it.
void ExpectChosenAndAttacked(BaseMonsterCharacterEntity& foe) {
    if (HoldsWithin([&] { return Me().GetTargetEntity() == &foe; }, 1)) {
        foe.StopMove();
        EXPECT_TRUE(HoldsWithin([&] { return foe.CurrentHp() < foe.MaxHp(); }, 15))
            << "the chosen foe was not attacked";
    } else {
        ADD_FAILURE() << "the click chose nothing";
    }
    foe.Teleport(kOpenShoals + Vector3(30, 0, 0), Math::kIdentity, false);
    foe.SetCurrentHp(0);
    PassTime(1);
}

// A foe that walks or runs across the view 25 to 40 m off, clicked where the last frame drew it, is chosen and attacked
// at 5 and at 8 frames a second, even at its upper back: a running foe goes on 0.45 to 0.72 m a frame, most of a Cockle
// Hopper's width. So is one that stands still.
TEST(ClicksOnTheWorld, AFoeOnTheMoveIsChosenWhereTheLastFrameDrewIt) {
    EnterTown("Warrior").SetLevel(20);
    // Facing away from the camp, its safe area and the shoals' own foes.
    TravelTo(kShoals, kOpenShoals);
    PassTime(5);
    for (const char* templateKey : {"templates/monsters/cockle_hopper", "templates/monsters/sluice_clanker"}) {
        for (const float distance : {25.0f, 40.0f}) {
            for (const auto& [paceName, pace] : {std::pair{"standing still", std::optional<ExtraMovementState>()},
                                                 std::pair{"walking", std::optional(ExtraMovementState::IsWalking)},
                                                 std::pair{"running", std::optional(ExtraMovementState::None)}}) {
                for (const float framesPerSecond : {5.0f, 8.0f}) {
                    SCOPED_TRACE(fmt::format("{} {} m off, {}, at {} frames a second", templateKey, distance, paceName,
                                             framesPerSecond));
                    auto [foe, side] = AFoeAhead(templateKey, distance);
                    SlowFrames slow(framesPerSecond);
                    const Vector3 start = foe.Position();
                    if (pace) {
                        foe.SetExtraMovementState(*pace);
                        foe.PointClickMovement(start + side * 6.0f);
                    }
                    PassTime(0.6f);
                    const Vector2 onward = OnScreen(foe.Position() + side) - OnScreen(foe.Position());
                    if (pace) {
                        EXPECT_GT(Math::Distance(foe.Position(), start), 0.1f) << "the foe stood still";
                    }
                    ClickOnArrival(DrawnFarthestBack(foe, onward));
                    ExpectChosenAndAttacked(foe);
                }
            }
        }
    }
}

// The drawn ground lies a little below its solid in places: a click on the drawn feet of a foe that stands 40 m off on
// the shoals grazes the solid of a low rise five metres short of what is drawn of the foe. The foe takes the click, at
// 5 frames a second.
TEST(ClicksOnTheWorld, AFoeDrawnJustBehindWhereTheClickGrazesTheGroundIsChosen) {
    EnterTown("Warrior").SetLevel(20);
    TravelTo(kShoals, kOpenShoals);
    PassTime(5);
    for (std::size_t which = 0;; ++which) {
        BaseMonsterCharacterEntity& foe = AFoeAhead("templates/monsters/sluice_clanker", 40.0f).first;
        SlowFrames slow(5);
        PassTime(0.6f);
        const std::vector<Vector2> feet = DrawnBehindTheGround(foe, 3);
        if (which == 0) {
            EXPECT_FALSE(feet.empty()) << "no click on the foe grazes the rise before it";
        }
        if (which >= feet.size()) {
            foe.SetCurrentHp(0);
            break;
        }
        SCOPED_TRACE(fmt::format("at {} {} ({} of {})", feet[which].x, feet[which].y, which + 1, feet.size()));
        ClickOnArrival(feet[which]);
        ExpectChosenAndAttacked(foe);
    }
}

// The player clicks on what the last frame showed, and a press and its release between two frames are told together
// in the next: a click on a foe while the character runs past it, and the view with it, chooses the foe the press found
// even where the next frame no longer draws it, at 5 frames a second.
TEST(ClicksOnTheWorld, AClickWhileTheCharacterRunsChoosesTheFoeWhereThePressFoundIt) {
    EnterTown("Warrior").SetLevel(20);
    TravelTo(kShoals, kOpenShoals);
    PassTime(5);
    for (const Engine::KeyCode key : {Engine::KeyCode::A, Engine::KeyCode::D}) {
        SCOPED_TRACE(key == Engine::KeyCode::A ? "running left" : "running right");
        BaseMonsterCharacterEntity& foe = AFoeAhead("templates/monsters/sluice_clanker", 25.0f).first;
        SlowFrames slow(5);
        HoldKey(key);
        PassTime(0.6f);
        const Vector2 before = OnScreen(foe);
        const Vector3 from = Me().Position();
        StepFrames(1);
        EXPECT_GT(Math::Distance(Me().Position(), from), 0.5f) << "the character did not run";
        ClickOnArrival(DrawnFarthestBack(foe, OnScreen(foe) - before));
        ReleaseKey(key);
        ExpectChosenAndAttacked(foe);
    }
}

// A foe drawn beyond the reach of a click, with no ground nearer under the pointer, is not chosen: the click says how
// far off it is and how far a click reaches, in the player's language, at 5 and at 15 frames a second.
TEST(ClicksOnTheWorld, AClickOnAFoeBeyondTheReachOfAClickSaysWhy) {
    EnterTown("Warrior").SetLevel(20);
    TravelTo(kShoals, kOpenShoals);
    PassTime(5);
    for (const auto& [language, title, reaches] :
         {std::tuple{"ENG", "Cockle Hopper is ", " m off; you can choose what is within 100 m. Come nearer."},
          std::tuple{"TR", "", " m ötede; en çok 100 m ötedekini seçebilirsin. Daha yakına gel."}}) {
        LanguageManager::ChangeLanguage(language);
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", language, framesPerSecond));
            Me().StopMove();
            Me().Teleport(kOpenShoals, Math::LookRotation(Vector3(0, 0, 1)), false);
            PassTime(1);
            const Engine::Node& eye = Controller().GameplayCamera()->GetNode();
            const Vector3 ahead = Math::Normalized(Vector3(eye.Forward().x, 0, eye.Forward().z));
            auto& foe =
                Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", kOpenShoals + ahead * 95.0f);
            PassTime(0.5f);
            ASSERT_GT(Math::Distance(foe.Position(), eye.Position()), 100.0f);
            const Vector3 start = Me().Position();
            {
                SlowFrames slow(framesPerSecond);
                ClickOnArrival(OnScreen(foe));
                WaitUntil([&] { return ShowsText(reaches); }, 3);
            }
            EXPECT_TRUE(ShowsText(title));
            EXPECT_NE(Me().GetTargetEntity(), &foe);
            EXPECT_LT(Math::Distance(Me().Position(), start), 0.1f) << "the click walked the character";
            foe.SetCurrentHp(0);
            WaitUntil([&] { return !ShowsText(reaches); }, 10);
        }
    }
}

} // namespace
} // namespace Fenwyr
