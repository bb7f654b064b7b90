/*
 * Checks how characters board, drive, share and leave vehicles, alone on a local world or as host
 * and guest. Helpers write the templates first, then the world starts, then tests send commands,
 * let time pass and compare what the vehicle's seats and the character each report. A cart placed
 * in the yard belongs to the scene and comes back after it is wrecked, while one brought by Mount
 * leaves with its driver. Tests about overlapping requests place their calls at fractions of the
 * measured exit time, so that a late request falls due after the situation has changed.
 */
#include "engine/animation/animation_clip.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "models/game_entity_model.hpp"
#include "models/model_interfaces.hpp"
#include "models/playable/playable_character_model.hpp"
#include "support/game/two_players.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

// The numbers here are what the tests count on: 50 hp is one blow of 50, the buff of 20 lifts a
// rider from 100 to 120, and the two delays of 1 set when a wreck vanishes and returns. Only the
// second seat names an exitTransform, Step, three units to the side. The caravan template builds
// on this one, so a change here reaches it too.
void AddCart() {
    AddFile("templates/cart.json", R"({"components": {
        "NetworkIdentity": {"poolSize": 2},
        "VehicleEntity": {"hp": 50, "level": 1, "moveSpeedType": "BasedOnDriverMoveSpeed", "driverMoveSpeedRate": 2,
          "destroyDelay": 1, "destroyRespawnDelay": 1, "buff": {"increaseStats": {"baseStats": {"hp": 20}}},
          "seats": [{"passengingTransform": "Front"}, {"passengingTransform": "Back", "exitTransform": "Step"}]},
        "CharacterController": {"center": [0, 0.5, 0], "radius": 0.4, "height": 1},
        "CharacterControllerEntityMovement": {}},
      "children": [{"name": "Front", "position": [0, 2, 0]}, {"name": "Back", "position": [0, 2, -1]},
                   {"name": "Step", "position": [3, 0, 0]}]})");
}

// Means one particular cart only while a single vehicle is spawned. Tests that bring out a second
// one take their reference to the scene's cart beforehand.
VehicleEntity& Cart() {
    return First<VehicleEntity>();
}

/// Characters that wave as they get on and punch as they get off.
void AddAnimatedFigure() {
    // The exit clip gives the way off a length. Without it there would be no halfway point at
    // which the tests could make a second request.
    AddFile("templates/figure.json", R"({"components": {"PlayableCharacterModel": {"animator": "Body",
        "defaultAnimations": {"idleState": "models/human.glb#Idle",
          "vehicleEnterExitStates": {"enterState": {"clip": "models/human.glb#Wave"},
                                     "exitState": {"clip": "models/human.glb#Punch"}}}}},
      "children": [{"name": "Body", "template": "models/human.glb", "components": {"Animator": {}}},
                   {"name": "Chest", "position": [0, 1.2, 0]}]})");
}

/// Animated characters, and a cart that stands before the player.
BasePlayerCharacterEntity& PlayBesideAnimatedCart() {
    AddAnimatedFigure();
    AddCart();
    // The cart joins the yard before the world starts, so it is a vehicle of the scene and not a
    // mount that somebody brought.
    AddToYard(R"({"name": "Cart", "template": "templates/cart", "position": [0, 0, 2]})");
    StartProvingGround();
    return PlayAlone();
}

/// The cart as a mount that a character brings.
const VehicleEntity* CartMount() {
    // This is the template itself, not a spawned vehicle, so AddCart has to come first. Mount
    // takes it and brings out a vehicle of its own.
    return Engine::Content::Find<VehicleEntity>("templates/cart");
}

/// An animated player alone on a mount of its own, which may mount again after a tenth of a second.
BasePlayerCharacterEntity& PlayOnAMount() {
    AddAnimatedFigure();
    AddCart();
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // The shorter delay lets a test mount again in the middle of an exit. It is set before the
    // first Mount, so that it holds from then on.
    GameAccess::Settings().mountDelay = 0.1f;
    hero.Mount(CartMount());
    // Two seconds outlast both the delay and the way on, so a caller begins with a seated rider.
    PassTime(2);
    return hero;
}

/// The clip that a character's model plays over its movement, if any.
std::string ActionClip(const BaseCharacterEntity& character) {
    // The casts to references throw std::bad_cast for a character whose model is of another type,
    // so this suits only characters that use the animated figure.
    const Engine::ClipMixer& mixer =
        dynamic_cast<PlayableCharacterModel&>(*character.Model()).Behaviour()->Graph().Layer(2).mixer;
    return mixer.empty() ? "" : mixer.front().clip->name;
}

/// How long the character takes to get off the vehicle.
float ExitTime(const BaseCharacterEntity& character, IVehicleEntity& vehicle) {
    // Asking the model keeps the waits in step with the clip; a fixed number would go wrong as
    // soon as the clip changed its length.
    return dynamic_cast<IVehicleEnterExitModel&>(*character.Model()).GetExitVehicleAnimationDuration(&vehicle);
}

/// Asks twice to get off, the second time halfway down, and waits until the first has put the character down.
void AskTwiceToGetOff(BasePlayerCharacterEntity& character, float exit) {
    character.CallCmdExitVehicle();
    PassTime(exit / 2);
    character.CallCmdExitVehicle();
    // With an exit of 0.8, the requests come at 0 and 0.4 and this wait ends at 0.85. The first
    // exit is over by then, but a second one timed from its own request would fall due only at
    // 1.2, which is the gap the callers use.
    PassTime(exit / 2 + 0.05f);
}

TEST(Riding, AGuestDrivesWithTheHostBehindAndTheMountGoesWithItsDriver) {
    AddCart();
    TwoPlayers game;
    game.HostDoes([&] { game.guest.Mount(Engine::Content::Find<VehicleEntity>("templates/cart")); });
    // The driver holds seat 0, so the first free one is 1.
    EXPECT_EQ(Cart().GetAvailableSeat(), 1);
    game.HostDoes([] { Me().CallCmdEnterVehicle(Cart().GetObjectId(), 1); });
    // The cart's buff of 20 on top of 100 reaches the passenger as well as the driver.
    EXPECT_EQ(game.hero.MaxHp(), 120);
    // The speed follows the guest who drives, multiplied by the driverMoveSpeedRate of 2.
    EXPECT_FLOAT_EQ(Cart().GetMoveSpeed(), 10);
    EXPECT_TRUE(
        game.peer.Holds([] { return Cart().IsOwnerClient() && TheOtherPlayer().PassengingVehicleSeatIndex() == 1; }));

    for (int frame = 0; frame < 60; ++frame) {
        // The keys are pressed on the guest's side, since he owns the vehicle. The host is only
        // carried along, and his position shows below that the cart really moved.
        game.peer.Do([] { Me().KeyMovement(Math::kForward, MovementState::Forward); });
        StepFrames(1);
    }
    game.GuestDoes([] { Me().KeyMovement({}, MovementState::None); });
    EXPECT_GT(game.hero.Position().z, 7);

    // Read before the guest gets off, because the mount vanishes with its driver and takes its
    // seats and exit points with it.
    const Vector3 step = Cart().seats[1].exitTransform->Position();
    game.GuestDoes([] { Me().CallCmdExitVehicle(); });
    EXPECT_TRUE(AllSpawned<VehicleEntity>().empty());
    EXPECT_LT(Math::Distance(game.hero.Position(), step), 0.5f);
    EXPECT_EQ(game.hero.MaxHp(), 100);
    EXPECT_TRUE(
        game.peer.Holds([] { return !Me().PassengingVehicleEntity() && !TheOtherPlayer().PassengingVehicleEntity(); }));
}

// A guest who watched the host's jumps and dashes takes the seat; the vehicle does none of them again for him.
TEST(Riding, ANewDriverSendsNoneOfTheJumpsAndDashesThatHeOnlyWatched) {
    AddCart();
    AddToYard(R"({"name": "Cart", "template": "templates/cart", "position": [0, 0, 2]})");
    TwoPlayers game;
    game.HostDoes([] { Me().CallCmdEnterVehicle(Cart().GetObjectId(), 0); });
    game.HostDoes([] { Me().KeyMovement({}, MovementState::IsJump | MovementState::IsDash); });
    // The jump and dash must be over before the seat changes hands, so that a movement seen later
    // can only be a repeat.
    PassTime(2);
    ASSERT_TRUE(game.peer.Holds([] { return !Cart().IsOwnerClient(); }));
    game.HostDoes([] { Me().CallCmdExitVehicle(); });
    PassTime(1);

    const Vector3 stood = Cart().Position();
    game.GuestDoes([] { Me().CallCmdEnterVehicle(Cart().GetObjectId(), 0); });
    ASSERT_EQ(Cart().GetPassenger(0), &game.guest);
    // The highest point is kept frame by frame, since a jump could rise and land within the 60
    // frames and leave no trace in the final position.
    float highest = stood.y;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        highest = std::max(highest, Cart().Position().y);
    }
    // A driver's jump lifts the cart by more than 0.3, as a later test checks, so a limit of 0.1
    // allows for settling but not for a jump.
    EXPECT_LT(highest, stood.y + 0.1f);
    EXPECT_LT(Math::Distance(Cart().Position(), stood), 0.1f);
}

TEST(Riding, AWreckedVehicleOfTheSceneThrowsItsRiderAndComesBackWhereItStood) {
    AddCart();
    AddToYard(R"({"name": "Cart", "template": "templates/cart", "position": [0, 0, 2]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    VehicleEntity& cart = Cart();
    const Engine::ObjectId id = cart.GetObjectId();
    // The cart has only seats 0 and 1. A request for a seat that does not exist must leave
    // everybody where they are.
    hero.CallCmdEnterVehicle(id, 7);
    EXPECT_TRUE(cart.GetAllPassengers().empty());
    hero.CallCmdEnterVehicle(id, 0);
    hero.Teleport({10, 0, 10}, Math::kIdentity, false);

    // The blow equals the cart's 50 hp. The rider is thrown at once, and the wreck offers no seat
    // although both are empty.
    Strike(Spawn("templates/dummy", {0, 0, -9}), cart, 50);
    EXPECT_EQ(hero.PassengingVehicleEntity(), nullptr);
    EXPECT_EQ(cart.GetAvailableSeat(), std::nullopt);
    // At 1.5 the destroyDelay of 1 has passed but the respawn delay of 1 after it has not. The
    // further second below leads to 2.5, beyond the 2 at which the cart is due back.
    PassTime(1.5f);
    EXPECT_FALSE(cart.IsSpawned());

    PassTime(1);
    // The cart returns as the same object under the same id, so the reference taken before the
    // wreck still serves.
    EXPECT_EQ(hero.FindSpawned<VehicleEntity>(id), &cart);
    EXPECT_EQ(cart.CurrentHp(), 50);
    EXPECT_EQ(cart.GetAvailableSeat(), 0);
    EXPECT_LT(Math::Distance(cart.Position(), {0, 0, 2}), 0.3f);
}

TEST(Riding, ARiderWhoMovesToAnotherSeatGivesUpTheFirst) {
    AddCart();
    AddToYard(R"({"name": "Cart", "template": "templates/cart", "position": [0, 0, 2]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    VehicleEntity& cart = Cart();
    hero.CallCmdEnterVehicle(cart.GetObjectId(), 0);
    // There is no exit in between: changing seats on one vehicle is a single request, which must
    // also clear seat 0.
    hero.CallCmdEnterVehicle(cart.GetObjectId(), 1);
    StepFrames(2);

    EXPECT_EQ(hero.PassengingVehicleSeatIndex(), 1);
    EXPECT_EQ(cart.GetPassenger(1), &hero);
    EXPECT_EQ(cart.GetAvailableSeat(), 0);
}

TEST(Riding, ARiderIsSavedAtTheHeightOfItsVehicle) {
    AddCart();
    AddToYard(R"({"name": "Cart", "template": "templates/cart", "position": [0, 0, 2]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    VehicleEntity& cart = Cart();
    hero.CallCmdEnterVehicle(cart.GetObjectId(), 0);
    StepFrames(2);
    ASSERT_EQ(hero.PassengingVehicleEntity(), &cart);
    // The Front seat is 2 above the cart's origin. Without a clear gap here, the comparison below
    // would hold even if the rider's own height were saved.
    ASSERT_GT(hero.Position().y - cart.Position().y, 1);

    const Vector3 saved = hero.CurrentPosition();
    EXPECT_EQ(saved.y, cart.Position().y);
}

TEST(Riding, ATapOnAFreeVehicleSeatsThePlayerUntilItRides) {
    AddCart();
    AddToYard(R"({"name": "Cart", "template": "templates/cart", "position": [0, 0, 2]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // CanActivate and OnActivate take no character, so the one who taps has to be named
    // beforehand.
    GameInstance::SetPlayingCharacter(&hero);
    VehicleEntity& cart = Cart();
    ASSERT_TRUE(cart.CanActivate());
    cart.OnActivate();
    StepFrames(2);
    EXPECT_EQ(cart.GetPassenger(0), &hero);
    EXPECT_FALSE(cart.CanActivate()) << "a rider cannot board again";
}

TEST(Riding, ALateSecondExitDoesNotThrowOffTheNextPassenger) {
    BasePlayerCharacterEntity& hero = PlayBesideAnimatedCart();
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", {3, 0, 0});
    VehicleEntity& cart = Cart();
    hero.CallCmdEnterVehicle(cart.GetObjectId(), 1);
    ASSERT_EQ(cart.GetPassenger(1), &hero);
    const float exit = ExitTime(hero, cart);
    // Half of the exit must be well above the 0.05 that AskTwiceToGetOff adds, or the second exit
    // could be over before the next passenger sits down.
    ASSERT_GT(exit, 0.2f);

    AskTwiceToGetOff(hero, exit);
    ASSERT_EQ(hero.PassengingVehicleEntity(), nullptr);
    dummy.EnterVehicle(&cart, 1);
    // The second exit would fall due at one and a half times the exit time; this wait reaches just
    // past twice that time, so it would have struck by now.
    PassTime(exit);

    EXPECT_EQ(cart.GetPassenger(1), &dummy);
}

TEST(Riding, ARiderIsSeatedAtOnceAndPlaysItsWayOnAndOff) {
    BasePlayerCharacterEntity& hero = PlayBesideAnimatedCart();
    VehicleEntity& cart = Cart();
    hero.CallCmdEnterVehicle(cart.GetObjectId(), 1);
    // No time has passed since the request, so the seat is taken before the Wave clip plays and
    // does not wait for its end.
    EXPECT_EQ(cart.GetPassenger(1), &hero);
    StepFrames(2);
    EXPECT_EQ(ActionClip(hero), "Wave");

    // Lets the way on finish, so that the clip read next belongs to the exit.
    PassTime(2);
    hero.CallCmdExitVehicle();
    StepFrames(2);
    EXPECT_EQ(ActionClip(hero), "Punch");
}

// A driver's jump lifts the vehicle off the ground, and it comes down where it stood.
TEST(Riding, ADriversJumpLiftsTheVehicleAndItLands) {
    AddCart();
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.Mount(Engine::Content::Find<VehicleEntity>("templates/cart"));
    PassTime(1);
    ASSERT_EQ(hero.PassengingVehicleEntity(), &Cart());
    const Vector3 stood = Cart().Position();

    hero.KeyMovement({}, MovementState::IsJump);
    float highest = stood.y;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        highest = std::max(highest, Cart().Position().y);
    }
    EXPECT_GT(highest, stood.y + 0.3f);
    PassTime(2);
    EXPECT_LT(Math::Distance(Cart().Position(), stood), 0.05f);
}

TEST(Riding, AMountWaitsItsDelayTakesThePlaceOfTheOldOneAndEndsARideOnlyQuest) {
    AddCart();
    AddFile("data/errand.json", R"({"Errand": {"type": "Quest", "failIfUnmount": true}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const auto* cart = Engine::Content::Find<VehicleEntity>("templates/cart");
    const Vector3 start = hero.Position();
    hero.Mount(cart);
    // Comes with no time passed since the first call, and must not bring out a second vehicle.
    hero.Mount(cart);
    StepFrames(2);
    ASSERT_EQ(AllSpawned<VehicleEntity>().size(), 1u);

    for (int frame = 0; frame < 30; ++frame) {
        hero.KeyMovement(Math::kForward, MovementState::Forward);
        StepFrames(1);
    }
    hero.KeyMovement({}, MovementState::None);
    PassTime(1);
    const Vector3 rodeTo = Cart().Position();
    // The ride has to lead well away from the start, or the check on the new mount's place could
    // not tell the old cart's position from the starting point.
    ASSERT_GT(Math::Distance(rodeTo, start), 2);
    hero.AcceptQuest(IdOf("Errand"));
    hero.Mount(cart);
    StepFrames(2);
    ASSERT_EQ(AllSpawned<VehicleEntity>().size(), 1u);
    EXPECT_LT(Math::Distance(Cart().Position(), rodeTo), 0.3f);
    EXPECT_EQ(hero.PassengingVehicleEntity(), &Cart());
    // Swapping mounts counts as getting off, so a quest with failIfUnmount ends even though the
    // hero is riding again at once.
    EXPECT_EQ(hero.Quests().Count(), 0);
}

TEST(Riding, ALateSecondExitDoesNotThrowTheRiderOffAMountTakenSince) {
    BasePlayerCharacterEntity& hero = PlayOnAMount();
    ASSERT_TRUE(hero.PassengingVehicleEntity());
    const float exit = ExitTime(hero, Cart());
    ASSERT_GT(exit, 0.2f);

    AskTwiceToGetOff(hero, exit);
    ASSERT_EQ(hero.PassengingVehicleEntity(), nullptr);
    hero.Mount(CartMount());
    // Waits beyond the moment when the leftover second request would take effect, now that the
    // hero sits on a different mount.
    PassTime(exit);

    ASSERT_EQ(AllSpawned<VehicleEntity>().size(), 1u);
    EXPECT_EQ(hero.PassengingVehicleEntity(), &Cart());
    EXPECT_EQ(Cart().GetPassenger(0), &hero);
}

TEST(Riding, ASeatAskedForOnAMountThatLeavesDuringTheWayOffIsNotTakenOnItsNextRide) {
    BasePlayerCharacterEntity& hero = PlayBesideAnimatedCart();
    GameAccess::Settings().mountDelay = 0.1f;
    // Taken while the scene's cart is the only vehicle, since Cart() could mean either one after
    // the dummy has mounted.
    VehicleEntity& sceneCart = Cart();
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", {3, 0, 0});
    dummy.Mount(CartMount());
    hero.CallCmdEnterVehicle(sceneCart.GetObjectId(), 1);
    PassTime(2);
    IVehicleEntity* mount = dummy.PassengingVehicleEntity();
    ASSERT_TRUE(mount && mount != &sceneCart && hero.PassengingVehicleEntity() == &sceneCart);
    // The id is copied while the mount is still out. The object goes back to the pool and returns
    // under a new id, so the pointer alone could not tell the two rides apart.
    const Engine::ObjectId askedFor = mount->Entity()->GetObjectId();
    const float exit = ExitTime(hero, sceneCart);

    dummy.ExitVehicle();
    PassTime(exit / 4);
    hero.CallCmdEnterVehicle(askedFor, 1);
    // With an exit of 0.8, the hero asks at 0.2 and is off the scene's cart at 1.0. This wait ends
    // at 0.85, so the dummy's new mount is already out when the hero's request comes to look for
    // its seat.
    PassTime(exit * 3 / 4 + 0.05f);
    dummy.Mount(CartMount());
    // The pool gives the same object again, under another id.
    ASSERT_EQ(dummy.PassengingVehicleEntity(), mount);
    ASSERT_NE(mount->Entity()->GetObjectId(), askedFor);
    PassTime(exit);

    // The hero has left his old seat and the ride he asked for is gone, so he ends on foot and not
    // on the object that was used again.
    EXPECT_EQ(hero.PassengingVehicleEntity(), nullptr);
    EXPECT_EQ(mount->GetPassenger(1), nullptr);
}

TEST(Riding, TwoMountsDuringOneWayOffLeaveThePlayerOnOneVehicle) {
    BasePlayerCharacterEntity& hero = PlayOnAMount();
    ASSERT_TRUE(hero.PassengingVehicleEntity());
    const float exit = ExitTime(hero, Cart());
    // Half of the exit has to exceed the mountDelay of 0.1, or the second Mount could be refused
    // for coming too soon, and the two requests would never overlap.
    ASSERT_GT(exit, 0.3f);

    hero.Mount(CartMount());
    PassTime(exit / 2);
    hero.Mount(CartMount());
    PassTime(exit + 2);

    const std::vector<VehicleEntity*> vehicles = AllSpawned<VehicleEntity>();
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(hero.PassengingVehicleEntity(), vehicles.front());
    EXPECT_EQ(vehicles.front()->GetPassenger(0), &hero);
}

TEST(Riding, ACaravanDrawsMonstersAndItsClockStartsAnewInEachLife) {
    AddCart();
    AddFile(
        "templates/caravan.json",
        R"({"template": "templates/cart", "components": {"VehicleEntity": {"IsCaravan": true, "destroyTime": 12}}})");
    AddToYard(R"({"name": "Den", "position": [0, 0, 6], "components": {"MonsterSpawnArea": {
      "randomRadius": 1, "spawningPrefabs": [{"prefab": "templates/dummy", "amount": 2}]}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const auto* caravan = Engine::Content::Find<VehicleEntity>("templates/caravan");
    hero.Mount(caravan);
    // Uses up half of the destroyTime of 12 in the first life. A clock that ran on into the second
    // would end it after 6 more seconds.
    PassTime(6);
    hero.CallCmdExitVehicle();
    hero.Mount(caravan);

    // Eleven seconds are within the new 12, so the caravan still stands. Three more make 14, past
    // the 12 and the destroyDelay of 1, and by then it is gone and its rider is on foot.
    PassTime(11);
    EXPECT_FALSE(Cart().IsDead());
    // The monsters from the den go for the caravan itself and not for the hero who rides it.
    EXPECT_EQ(First<BaseMonsterCharacterEntity>().GetTargetEntity(), &Cart());
    PassTime(3);
    EXPECT_TRUE(AllSpawned<VehicleEntity>().empty());
    EXPECT_EQ(hero.PassengingVehicleEntity(), nullptr);
}

} // namespace
} // namespace Fenwyr::Testing
