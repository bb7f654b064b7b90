#include "armoury.hpp"
#include "engine/scene/frame.hpp"
#include "entities/combat/actions/attack_component.hpp"
#include "entities/combat/actions/use_skill_component.hpp"
#include "entities/combat/carriers/missile_damage_entity.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "entities/combat/hits/lag_compensation.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/lossy_relay.hpp"
#include "support/peer.hpp"
#include "world/movement/movement_messages.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <sstream>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

/// The host stands aside, and the guest at the origin, looking along Z.
class GuestCombatTest : public testing::Test {
protected:
    void SetUp() override {
        StartArmoury();
        HostOnLan().Teleport({-10, 0, 0}, Math::kIdentity, false);
    }

    void TearDown() override { Frame::On(Phase::Input).Remove(_pump); }

    BasePlayerCharacterEntity& AdmitOverBadLine(LineQuality quality = {}) {
        _relay.emplace(Network().Server().Port(), quality);
        _pump = Frame::On(Phase::Input).Add([this] { _relay->Pump(); });
        return Admit(guest, _relay->Port());
    }

    LossyRelay& Line() { return *_relay; }

    Peer guest{[] { StartArmoury(); }};

private:
    std::optional<LossyRelay> _relay;
    ListenerId _pump{};
};

TEST_F(GuestCombatTest, EveryHonestHitCountsOnceOverABadLine) {
    BasePlayerCharacterEntity& fighter = AdmitOverBadLine();
    Give(fighter, "Lead", 100);
    struct Round {
        const char* weapon;
        float distance;
        int damage;
    };
    for (const auto [weapon, distance, damage] : {Round{"Bow", 1.2f, 10},
                                                  {"Bow", 12, 10},
                                                  {"Sling", 6, 10},
                                                  {"Mortar", 8, 10},
                                                  {"Rifle", 8, 10},
                                                  {"Blunderbuss", 3, 30},
                                                  {"Sword", 1.2f, 25}}) {
        Wield(fighter, weapon, 30);
        auto& post = SpawnPost(0, distance);
        fighter.SetTargetEntity(nullptr);
        PassTime(3);
        for (int attack = 0; attack < 4; ++attack) {
            guest.Do([] { AttackOnce(Me()); });
        }
        PassTime(3);
        EXPECT_EQ(DamageTo(post), 4 * damage) << weapon << " at " << distance;
        post.NetworkDestroy();
    }
}

/// What the host carries out of a character's actions: each launch of damage, and the most in one frame.
class Launches {
public:
    explicit Launches(BaseCharacterEntity& character) {
        character.onLaunchDamageEntity.Add([this] {
            ++total;
            mostInAFrame = std::max(mostInAFrame, ++_byFrame[Time::FrameNumber()]);
        });
    }

    void Clear() {
        total = mostInAFrame = 0;
        _byFrame.clear();
    }

    int total = 0;
    int mostInAFrame = 0;

private:
    std::map<std::int64_t, int> _byFrame;
};

// While a line passes nothing, what the guest does waits in it, and then arrives all at once. Each blow counts.
TEST_F(GuestCombatTest, BlowsThatALineHeldUpCountWhenTheyArriveTogether) {
    BasePlayerCharacterEntity& fighter = AdmitOverBadLine({.loss = 0});
    Teach(fighter, "Jab");
    const auto& post = SpawnPost(0, 2);
    const Launches launches(fighter);
    PassTime(3);

    Line().quality.loss = 1;
    guest.Do([] {
        AttackOnce(Me());
        UseSkillOnce(Me(), "Jab");
        AttackOnce(Me());
    });
    Line().quality.loss = 0;
    PassTime(5);
    EXPECT_EQ(std::pair(launches.mostInAFrame, DamageTo(post)), std::pair(3, 3 * 25));
}

/// What a modified guest sends in one frame: attacks or skills that claim to have been sent 60 ms apart over the last
/// 3 s, each with its trigger and a report that it hit the post. A skill is used once until its cooldown has been
/// counted out, so a burst of skills takes several.
void ForgeBurst(const std::string& kind) {
    BasePlayerCharacterEntity& me = Me();
    const auto& post = First<BaseMonsterCharacterEntity>();
    const std::int64_t now = me.Manager()->ServerTimestamp();
    for (int action = 0; action < 50; ++action) {
        const std::int64_t claim = now - 3000 + 60 * action;
        const int seed = TimedActionComponent::GetSimulateSeed(claim);
        if (kind == "attack") {
            auto& attacks = *me.FindComponent<DefaultCharacterAttackComponent>();
            attacks.CallCmdAttack(claim, false);
            attacks.CallCmdSimulateActionTrigger({seed, 0});
        } else {
            auto& skills = *me.FindComponent<DefaultCharacterUseSkillComponent>();
            skills.CallCmdUseSkill(claim, IdOf(kBlows[action % kBlows.size()]), false, 0, {}, 1);
            skills.CallCmdSimulateActionTrigger({seed, 0});
        }
        me.CallCmdPerformHitRegValidation({.SimulateSeed = seed,
                                           .Direction = {0, 0, 100},
                                           .HitTimestamp = now,
                                           .HitObjectId = post.GetObjectId(),
                                           .HitOrigin = post.HitBoxes()[0]->GetBounds().center});
    }
}

/// The same burst in every frame for a second.
void ForgeBurstsForASecond(const std::string& kind) {
    for (int frame = 0; frame < 60; ++frame) {
        ForgeBurst(kind);
        StepFrames(1);
    }
}

// Claimed send times let a few actions that a line held up pass together after a quiet spell, but never more at once,
// nor more over a stretch than its length allows at the acceptance duration.
TEST_F(GuestCombatTest, AForgedBurstOfClaimsIsHeldToWhatRealTimeAllows) {
    BasePlayerCharacterEntity& fighter = Admit(guest);
    for (const char* blow : kBlows) {
        Teach(fighter, blow);
    }
    Launches launches(fighter);
    constexpr int kAtOnce = CharacterActionComponentManager::kMostActionsAtOnce;
    const float spacing = fighter.FindComponent<CharacterActionComponentManager>()->actionAcceptanceDuration;

    for (const char* kind : {"attack", "skill"}) {
        const auto carriedOut = [&](void (*forge)(const std::string&)) {
            launches.Clear();
            auto& post = SpawnPost(0, 2);
            PassTime(3);
            guest.Do(forge, kind);
            PassTime(1);
            EXPECT_EQ(DamageTo(post), 25 * launches.total) << kind << ": each with its damage";
            EXPECT_LE(launches.mostInAFrame, kAtOnce) << kind;
            post.NetworkDestroy();
            return launches.total;
        };
        EXPECT_EQ(carriedOut(ForgeBurst), kAtOnce) << kind;
        EXPECT_LE(carriedOut(ForgeBurstsForASecond), kAtOnce + static_cast<int>(std::ceil(1 / spacing))) << kind;
    }
}

/// What a modified guest sends for one attack, or one use of a skill, with its trigger aimed so: reports that it hit
/// every post it knows of, one from where it stands and one from a launch that it claims began just in front of that
/// post.
void ForgeAimedHitsOnEveryPost(const std::string& skill, const AimPosition& aim) {
    BasePlayerCharacterEntity& me = Me();
    const std::int64_t now = me.Manager()->ServerTimestamp();
    const int seed = TimedActionComponent::GetSimulateSeed(now);
    if (skill.empty()) {
        auto& attacks = *me.FindComponent<DefaultCharacterAttackComponent>();
        attacks.CallCmdAttack(now, false);
        attacks.CallCmdSimulateActionTrigger({seed, 0, 0, aim});
    } else {
        auto& skills = *me.FindComponent<DefaultCharacterUseSkillComponent>();
        skills.CallCmdUseSkill(now, IdOf(skill), false, 0, aim, 1);
        skills.CallCmdSimulateActionTrigger({seed, 0, 0, aim});
    }
    for (const BaseMonsterCharacterEntity* post : AllSpawned<BaseMonsterCharacterEntity>()) {
        const Vector3 centre = post->HitBoxes()[0]->GetBounds().center;
        for (const Vector3& origin : {me.Position(), centre + Math::kBack}) {
            me.CallCmdPerformHitRegValidation({.SimulateSeed = seed,
                                               .LaunchTimestamp = now - 1000,
                                               .Origin = origin,
                                               .Direction = {0, 0, 100},
                                               .HitTimestamp = now,
                                               .HitObjectId = post->GetObjectId(),
                                               .HitOrigin = centre});
        }
    }
}

void ForgeHitsOnEveryPost(const std::string& skill) {
    ForgeAimedHitsOnEveryPost(skill, {});
}

/// The same, with an aim that starts the launch just in front of the farthest post.
void ForgeLaunchBesideTheFarthestPost(const std::string& skill) {
    const auto distance = [](const BaseMonsterCharacterEntity* post) {
        return Math::Distance(post->Position(), Me().Position());
    };
    const auto posts = AllSpawned<BaseMonsterCharacterEntity>();
    const auto* farthest = *std::ranges::max_element(posts, {}, distance);
    ForgeAimedHitsOnEveryPost(skill,
                              AimPosition::CreateDirection(farthest->Position() + Vector3{0, 1, -1}, Math::kForward));
}

// A report is judged by where the host knows the attacker to be: what lies beyond the weapon's reach is not hit,
// wherever the guest says that its blow or its shot began. A fire that the host lays has no hits to report at all.
TEST_F(GuestCombatTest, AForgedHitBeyondTheWeaponsReachIsRefused) {
    BasePlayerCharacterEntity& fighter = Admit(guest);
    Give(fighter, "Lead", 10);
    Teach(fighter, "Blaze");
    struct Round {
        const char* weapon;
        const char* skill;
        int nearDamage;
    };
    for (const auto [weapon, skill, nearDamage] :
         {Round{"Sword", "", 25}, {"Rifle", "", 10}, {"Bow", "", 10}, {"Sword", "Blaze", 30}}) {
        Wield(fighter, weapon, 30);
        auto& near = SpawnPost(0, 2);
        auto& far = SpawnPost(0, 30);
        PassTime(3);
        guest.Do(ForgeHitsOnEveryPost, skill);
        PassTime(5);
        EXPECT_EQ(std::pair(DamageTo(near), DamageTo(far)), std::pair(nearDamage, 0)) << weapon << skill;
        near.NetworkDestroy();
        far.NetworkDestroy();
    }
}

// The host bursts a guest's bomb, thrown by hand or by a skill, where the host has the guest throw it, wherever the
// guest's aim says that the throw began, and takes no report of what a burst hit. A fire is laid within the skill's
// reach.
TEST_F(GuestCombatTest, AForgedThrowBurstsOnlyWhereTheGuestCouldHaveThrownIt) {
    BasePlayerCharacterEntity& thrower = Admit(guest);
    Teach(thrower, "Lob");
    Teach(thrower, "Blaze");
    for (const char* skill : {"", "Lob", "Blaze"}) {
        Wield(thrower, "Bomb");
        auto& near = SpawnPost(0, -2.5f);
        auto& far = SpawnPost(0, 40);
        PassTime(3);
        guest.Do(ForgeLaunchBesideTheFarthestPost, skill);
        PassTime(5);
        EXPECT_EQ(std::pair(DamageTo(near), DamageTo(far)), std::pair(0, 0)) << skill;
        near.NetworkDestroy();
        far.NetworkDestroy();
    }
}

// However many shots a burst claims, a magazine of one round fires one of them.
TEST_F(GuestCombatTest, AForgedBurstFiresNoMoreRoundsThanTheMagazineHolds) {
    BasePlayerCharacterEntity& fighter = Admit(guest);
    Wield(fighter, "Rifle", 1);
    const auto& post = SpawnPost(0, 2);
    const Launches launches(fighter);
    PassTime(3);
    guest.Do(ForgeBurst, "attack");
    PassTime(2);
    EXPECT_EQ(std::tuple(launches.total, DamageTo(post), fighter.GetEquipWeapons().rightHand.ammo),
              std::tuple(1, 10, 0));
}

/// The guest walks up to the post until it is that near.
void WalkUpToThePost(float distance) {
    const Vector3 post = First<BaseMonsterCharacterEntity>().Position();
    Me().PointClickMovement(post);
    WaitUntil([&] { return Math::Distance(Me().Position(), post) < distance; });
}

/// Walking up to the post, the guest swings as soon as it is within the sword's reach.
void SwingOnTheWay() {
    WalkUpToThePost(2.2f);
    AttackOnce(Me());
}

/// Walking up to the post, the guest throws a bomb, or lobs one, as soon as its burst would reach the post.
void ThrowOnTheWay() {
    WalkUpToThePost(5);
    AttackOnce(Me());
}

void LobOnTheWay() {
    WalkUpToThePost(5);
    UseSkillOnce(Me(), "Lob");
}

/// Walking across in front of the post, the guest shoots at it three times.
void ShootOnTheWay() {
    const auto& post = First<BaseMonsterCharacterEntity>();
    Me().PointClickMovement(Me().Position() + Vector3{6, 0, 0});
    for (int shot = 0; shot < 3; ++shot) {
        bool isLeftHand = false;
        const auto aim = [&] {
            Me().SetAimPosition(Me().GetAttackAimPosition(isLeftHand, post.OpponentAimTransform()->Position()));
        };
        aim();
        EXPECT_TRUE(Me().Attack(isLeftHand));
        WaitUntil([&] {
            aim();
            return !Me().IsAttacking();
        });
    }
}

/// Walking away along the post's side, the guest sets the ground under the post on fire.
void BlazeOnTheWay() {
    const Vector3 post = First<BaseMonsterCharacterEntity>().Position();
    Me().PointClickMovement(Me().Position() + Vector3{-8, 0, 0});
    PassTime(0.3f);
    UseSkillOnce(Me(), "Blaze", post);
}

// On the host, a guest who fights on the move over a slow line is not where it stood when it struck or loosed; what
// it hit is hit all the same.
TEST_F(GuestCombatTest, AGuestOnTheMoveLandsItsBlowsArrowsAndFiresOverASlowLine) {
    BasePlayerCharacterEntity& fighter = AdmitOverBadLine({.loss = 0});
    Give(fighter, "Lead", 10);
    Teach(fighter, "Blaze");
    Teach(fighter, "Lob");
    struct Round {
        const char* weapon;
        float postDistance;
        void (*fight)();
        int damage;
    };
    for (const auto [weapon, postDistance, fight, damage] : {Round{"Sword", 6, SwingOnTheWay, 25},
                                                             {"Bow", 12, ShootOnTheWay, 30},
                                                             {"Sword", 8, BlazeOnTheWay, 30},
                                                             {"Bomb", 9, ThrowOnTheWay, 10},
                                                             {"Bomb", 9, LobOnTheWay, 10}}) {
        Wield(fighter, weapon);
        fighter.Teleport({}, Math::kIdentity, false);
        auto& post = SpawnPost(0, postDistance);
        PassTime(3);
        guest.Do(fight);
        PassTime(5);
        EXPECT_EQ(DamageTo(post), damage) << weapon;
        post.NetworkDestroy();
    }
}

/// The post nearest to this peer's player.
const BaseMonsterCharacterEntity& NearestPost() {
    const auto distance = [](const BaseMonsterCharacterEntity* post) {
        return Math::Distance(post->Position(), Me().Position());
    };
    const auto posts = AllSpawned<BaseMonsterCharacterEntity>();
    return **std::ranges::min_element(posts, {}, distance);
}

float FlatDistanceToThePost() {
    return Math::Distance(Math::XZ(Me().Position()), Math::XZ(NearestPost().Position()));
}

/// The guest runs at the nearest post, or with a first word "stand" lets itself be carried, aims ahead all the while,
/// and takes each step of the plan once it is within the step's distance of the post: "dash" and "jump" are moves,
/// "strike" an attack, any other word the skill of that name. It goes on until the last has ended.
void ChargeThePost(const std::string& plan) {
    std::istringstream words(plan);
    std::vector<std::pair<std::string, float>> steps;
    bool runs = true;
    for (std::string word; words >> word;) {
        if (word == "stand") {
            runs = false;
        } else {
            steps.emplace_back(word, 0.0f);
            words >> steps.back().second;
        }
    }
    std::size_t next = 0;
    WaitUntil([&] {
        MovementState state = runs ? MovementState::Forward : MovementState::None;
        if (next < steps.size() && FlatDistanceToThePost() < steps[next].second) {
            const std::string& step = steps[next++].first;
            if (step == "dash" || step == "jump") {
                state |= step == "dash" ? MovementState::IsDash : MovementState::IsJump;
            } else if (step == "strike") {
                EXPECT_TRUE(BeginAttack(Me()));
            } else {
                EXPECT_TRUE(BeginSkill(Me(), step));
            }
        }
        const Vector3 toPost = Math::Normalized(Math::Flattened(NearestPost().Position() - Me().Position()));
        Me().KeyMovement(runs ? toPost : Math::kZero, state);
        bool isLeftHand = false;
        Me().SetAimPosition(Me().GetAttackAimPosition(isLeftHand));
        return next == steps.size() && !Me().IsPlayingActionAnimation();
    });
    Me().KeyMovement(Math::kZero, MovementState::None);
}

/// The guest looses a slow dart at the post, runs aside while it flies, and stands still to mend before it lands.
void DartRunAndMend() {
    UseSkillOnce(Me(), "Dart");
    for (int frame = 0; frame < 40; ++frame) {
        Me().KeyMovement(Math::kRight, MovementState::Forward);
        StepFrames(1);
    }
    UseSkillOnce(Me(), "Mend");
}

// The host has a guest where its client was a moment ago, and the guest may have gone far in that moment: on a mount,
// in a dash or a jump, pushed by a skill or a blow, carried behind a rider, or on the run while its dart flew. A skill
// holds it still when its report comes, but each of its hits lands all the same over a slow and uneven line.
TEST_F(GuestCombatTest, AGuestCarriedOrPushedOrHeldLandsEveryHitOverAnUnevenLine) {
    BasePlayerCharacterEntity& fighter = AdmitOverBadLine({.loss = 0, .jitterMilliseconds = 40});
    for (const char* skill : {"Lash", "Surge", "Ritual", "Dart", "Mend"}) {
        Teach(fighter, skill);
    }
    Wield(fighter, "Whip");
    const auto* charger = Content::Find<VehicleEntity>("templates/charger");
    struct Round {
        const char* plan;
        float postDistance;
        std::string_view setup;
    };
    for (const auto& [plan, postDistance, setup] : {Round{"dash 11.5 Lash 8", 12, ""},
                                                    {"dash 11.5 strike 8", 12, ""},
                                                    {"jump 5 Lash 4", 7, ""},
                                                    {"Lash 5", 9, "riding"},
                                                    {"strike 11", 14, "riding"},
                                                    {"stand Surge 11 Lash 7", 10, ""},
                                                    {"stand Lash 5", 6, "knocked"},
                                                    {"stand Ritual 9", 12, "shoved"},
                                                    {"stand Lash 6", 12, "behind the host"},
                                                    {"", 15, "darting"}}) {
        fighter.Teleport({}, Math::kIdentity, false);
        auto& post = SpawnPost(0, postDistance);
        if (setup == "riding") {
            fighter.Mount(charger);
        }
        PassTime(3);
        ListenerId driving{};
        if (setup == "behind the host") {
            Me().Teleport({0, 0, -2}, Math::kIdentity, false);
            Me().Mount(charger);
            PassTime(1);
            fighter.CallCmdEnterVehicle(First<VehicleEntity>().GetObjectId(), 1);
            PassTime(1);
            driving = Frame::On(Phase::Input).Add([] { Me().KeyMovement(Math::kForward, MovementState::Forward); });
        } else if (setup == "knocked") {
            fighter.ApplyForce(Math::kForward, ApplyMovementForceMode::Dash, 6, 6, 1);
        } else if (setup == "shoved") {
            fighter.ApplyForce(Math::kForward, ApplyMovementForceMode::Default, 12, 6, 2);
        }
        if (setup == "darting") {
            guest.Do(DartRunAndMend);
        } else {
            guest.Do(ChargeThePost, plan);
        }
        if (setup == "behind the host") {
            Frame::On(Phase::Input).Remove(driving);
        }
        PassTime(3);
        EXPECT_EQ(DamageTo(post), 10) << plan << " " << setup;
        post.NetworkDestroy();
        for (BaseCharacterEntity* rider :
             {static_cast<BaseCharacterEntity*>(&fighter), static_cast<BaseCharacterEntity*>(&Me())}) {
            if (rider->PassengingVehicleEntity()) {
                rider->CallCmdExitVehicle();
            }
        }
        PassTime(1);
    }
}

TEST_F(GuestCombatTest, ARunningTargetIsHitWhereALaggingGuestSeesIt) {
    BasePlayerCharacterEntity& fighter = AdmitOverBadLine({.loss = 0});
    Wield(fighter, "Rifle", 30);
    auto& runner = Spawn("templates/dummy", {-12, 0, 5});
    PassTime(2);
    runner.PointClickMovement({30, 0, 5});
    PassTime(1);
    guest.Do([] {
        const auto* seen = Scenes::FindAll<BaseMonsterCharacterEntity>().at(0);
        for (int shot = 0; shot < 3; ++shot) {
            bool isLeftHand = false;
            EXPECT_TRUE(Me().Attack(isLeftHand));
            WaitUntil([&] {
                Me().SetAimPosition(Me().GetAttackAimPosition(isLeftHand, seen->OpponentAimTransform()->Position()));
                return !Me().IsAttacking();
            });
        }
    });
    PassTime(3);
    EXPECT_EQ(runner.CurrentHp(), 70);
}

TEST_F(GuestCombatTest, AGuestsSkillsAndReloadsArePaidOnceOverABadLine) {
    BasePlayerCharacterEntity& fighter = AdmitOverBadLine();
    const auto& post = SpawnPost(0, 2);
    Teach(fighter, "Pelt");
    Give(fighter, "Pebble", 5);
    Give(fighter, "Lead", 50);
    Wield(fighter, "Rifle", 10);
    PassTime(3);
    for (int use = 0; use < 3; ++use) {
        guest.Do([] { UseSkillOnce(Me(), "Pelt"); });
        PassTime(3);
    }
    EXPECT_EQ(std::pair(DamageTo(post), Held(fighter, "Pebble")), std::pair(30, 2));

    // The request may be lost, and a player then presses again.
    guest.Do([] { WaitUntil([] { return !Me().Reload(false) && Me().GetEquipWeapons().rightHand.ammo == 30; }); });
    EXPECT_EQ(Held(fighter, "Lead"), 30);
}

TEST_F(GuestCombatTest, AGuestSeesTheHostsShotButReportsNothingForIt) {
    Admit(guest);
    Wield(Me(), "Rifle", 1);
    const auto& post = SpawnPost(-10, 5);
    PassTime(1.5f);
    static int s_launches = 0;
    guest.Do([] {
        for (BasePlayerCharacterEntity* player : Scenes::FindAll<BasePlayerCharacterEntity>()) {
            player->onLaunchDamageEntity.Add([] { ++s_launches; });
        }
    });
    AttackOnce(Me());
    EXPECT_TRUE(guest.Holds([] { return s_launches == 1; }));
    EXPECT_EQ(DamageTo(post), 10);
}

// An arrow in flight outlives an archer who leaves the game, and still hurts what it meets.
TEST_F(GuestCombatTest, AnArrowLandsAfterItsArcherHasLeft) {
    BasePlayerCharacterEntity& archer = Admit(guest);
    Give(archer, "Lead", 10);
    Wield(archer, "Bow", 30);
    const auto& post = SpawnPost(0, 12);
    PassTime(3);

    guest.Do([] { EXPECT_TRUE(BeginAttack(Me())); });
    WaitUntil([] {
        return std::ranges::any_of(Scenes::FindAll<MissileDamageEntity>(),
                                   [](const MissileDamageEntity* arrow) { return arrow->GetNode().IsActive(); });
    });
    archer.NetworkDestroy();
    PassTime(2);
    EXPECT_EQ(DamageTo(post), 10);
}

// Whoever falls while drawing a bow, the guest or the host, stops drawing it on every side, and comes back without it.
TEST_F(GuestCombatTest, AnArcherWhoFallsWhileDrawingStopsDrawingEverywhere) {
    BasePlayerCharacterEntity& guestArcher = Admit(guest);
    BasePlayerCharacterEntity& hostArcher = Me();
    auto& post = SpawnPost(3, 0);
    for (BasePlayerCharacterEntity* archer : {&guestArcher, &hostArcher}) {
        Wield(*archer, "Longbow");
    }
    PassTime(1);
    guest.Do([] {
        bool isLeftHand = false;
        EXPECT_TRUE(Me().StartCharge(isLeftHand));
    });
    bool isLeftHand = false;
    ASSERT_TRUE(hostArcher.StartCharge(isLeftHand));
    PassTime(0.5f);
    ASSERT_TRUE(guestArcher.IsCharging());
    ASSERT_TRUE(guest.Holds([] { return TheOtherPlayer().IsCharging(); }));

    for (BasePlayerCharacterEntity* archer : {&guestArcher, &hostArcher}) {
        Strike(post, *archer, 500);
    }
    PassTime(1);
    ASSERT_TRUE(guestArcher.IsDead() && hostArcher.IsDead());
    EXPECT_FALSE(guestArcher.IsCharging() || hostArcher.IsCharging());
    EXPECT_TRUE(guest.Holds([] { return !Me().IsCharging() && !TheOtherPlayer().IsCharging(); }));

    for (BasePlayerCharacterEntity* archer : {&guestArcher, &hostArcher}) {
        GameInstance::ServerCharacterHandlers->Respawn(0, *archer);
    }
    PassTime(1);
    ASSERT_FALSE(guestArcher.IsDead() || hostArcher.IsDead());
    EXPECT_FALSE(guestArcher.IsCharging() || hostArcher.IsCharging());
    EXPECT_TRUE(guest.Holds([] { return !Me().IsCharging() && !TheOtherPlayer().IsCharging(); }));
}

// A guest reads a scroll at once on its own side; the host takes one scroll for its one blow.
TEST_F(GuestCombatTest, AGuestsScrollIsTakenOnceForItsOneBlow) {
    BasePlayerCharacterEntity& reader = Admit(guest);
    Wield(reader, "Rapier");
    const auto& post = SpawnPost(0, 2);
    Give(reader, "Scroll", 2);
    PassTime(3);

    guest.Do([] {
        EXPECT_TRUE(Me().UseSkillItem(IndexOfNonEquipItem(Me(), IdOf("Scroll")), 1, false, 0, {}));
        EXPECT_TRUE(Me().IsPlayingActionAnimation());
        AwaitRest(Me());
    });
    PassTime(3);
    EXPECT_EQ(std::pair(DamageTo(post), Held(reader, "Scroll")), std::pair(10, 1));
}

// A guest's bomb bursts where the guest sees it, and the host takes its report of what the burst reached.
TEST_F(GuestCombatTest, AGuestsBombHurtsWhatItBurstsBesideAndIsUsedUp) {
    BasePlayerCharacterEntity& bomber = Admit(guest);
    Wield(bomber, "Bomb");
    const auto& near = SpawnPost(2, 3);
    const auto& far = SpawnPost(0, 12);
    PassTime(3);

    guest.Do([] { AttackOnce(Me()); });
    PassTime(3);
    EXPECT_EQ(std::pair(DamageTo(near), DamageTo(far)), std::pair(10, 0));
    EXPECT_TRUE(IsEmptySlot(bomber.GetEquipWeapons().rightHand));
}

/// Commands are run on the host's copy of the guest's character, as they are when they arrive.
class ForgedCombatTest : public GuestCombatTest {
protected:
    static constexpr int kSeed = 77;

    void SetUp() override {
        GuestCombatTest::SetUp();
        fighter = &Admit(guest);
        post = &SpawnPost(0, 2);
    }

    auto& Attacks() const { return *fighter->FindComponent<DefaultCharacterAttackComponent>(); }
    auto& Skills() const { return *fighter->FindComponent<DefaultCharacterUseSkillComponent>(); }

    void StartAttack(int seed = kSeed) const {
        PassTime(0.06f);
        Attacks().CallCmdAttack(seed, false);
    }

    HitRegisterData Honest() const {
        return {.SimulateSeed = kSeed,
                .Direction = {0, 0, 100},
                .HitTimestamp = 1000,
                .HitObjectId = post->GetObjectId(),
                .HitOrigin = post->HitBoxes()[0]->GetBounds().center};
    }

    bool Report(const HitRegisterData& hit) const {
        return Network().HitRegistrationManager().PerformValidation(*fighter, hit);
    }

    BasePlayerCharacterEntity* fighter = nullptr;
    BaseMonsterCharacterEntity* post = nullptr;
};

TEST_F(ForgedCombatTest, AReportMustFitARecentActionAndCountsOnce) {
    EXPECT_FALSE(Report(Honest()));
    StartAttack();
    const std::vector<std::function<void(HitRegisterData&)>> forgeries = {
        [](auto& hit) { ++hit.SimulateSeed; },
        [](auto& hit) { hit.TriggerIndex = 1; },
        [](auto& hit) { hit.SpreadIndex = 1; },
        [](auto& hit) { hit.HitObjectId = 9999; },
        [](auto& hit) { hit.HitBoxIndex = 1; },
        [](auto& hit) { hit.HitOrigin.x += 3; },
        [](auto& hit) { hit.HitOrigin.x = std::nanf(""); },
    };
    for (std::size_t index = 0; index < forgeries.size(); ++index) {
        HitRegisterData hit = Honest();
        forgeries[index](hit);
        EXPECT_FALSE(Report(hit)) << index;
    }
    EXPECT_TRUE(Report(Honest()));
    EXPECT_FALSE(Report(Honest()));
    EXPECT_EQ(DamageTo(*post), 25);

    StartAttack();
    EXPECT_TRUE(Report(Honest())) << "a new action with an old seed starts clean";

    StartAttack();
    for (int later = 1; later <= DefaultHitRegistrationManager::MAX_VALIDATE_QUEUE_SIZE; ++later) {
        StartAttack(kSeed + later);
    }
    EXPECT_FALSE(Report(Honest()));
}

TEST_F(ForgedCombatTest, AMissileMustHaveHadTheTimeAndTheRange) {
    Wield(*fighter, "Sling");
    struct Flight {
        float distance;
        std::int64_t launch;
        std::int64_t hit;
        bool isValid;
    };
    constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();
    for (const Flight flight : {Flight{10.4f, 0, 500, true},
                                {11, 0, 500, false},
                                {10, 500, 0, false},
                                {10, 500, 500, false},
                                {10, kLongest, -kLongest, false},
                                {17, 0, 5000, false}}) {
        StartAttack();
        HitRegisterData hit = Honest();
        hit.Origin = hit.HitOrigin + Math::kBack * flight.distance;
        hit.LaunchTimestamp = flight.launch;
        hit.HitTimestamp = flight.hit;
        EXPECT_EQ(Report(hit), flight.isValid)
            << flight.distance << " m from " << flight.launch << " to " << flight.hit;
    }
}

// Attacks that arrive together find the magazine as it was before any of them fired: the second finds its one round
// owed to the first, while a rifle drawn right after the first shot fires its own round.
TEST_F(ForgedCombatTest, AttacksThatArriveTogetherShareTheRoundsOfTheirOwnWeapon) {
    Wield(*fighter, "Rifle", 1);
    PassTime(3);
    const std::int64_t now = Network().ServerTimestamp();
    const auto shoot = [&](int order) {
        const std::int64_t claim = now - 3000 + 60 * order;
        const int seed = TimedActionComponent::GetSimulateSeed(claim);
        Attacks().CallCmdAttack(claim, false);
        Attacks().CallCmdSimulateActionTrigger({seed, 0});
        HitRegisterData hit = Honest();
        hit.SimulateSeed = seed;
        return Report(hit);
    };
    EXPECT_TRUE(shoot(0));
    EXPECT_FALSE(shoot(1));
    const CharacterItem drawn = Wield(*fighter, "Rifle", 1);
    EXPECT_TRUE(shoot(2));
    PassTime(1);
    EXPECT_EQ(DamageTo(*post), 20);
    EXPECT_EQ(fighter->GetEquipWeapons().rightHand.id, drawn.id);
    EXPECT_EQ(fighter->GetEquipWeapons().rightHand.ammo, 0);
}

// Whatever gait, stance or leap a guest claims while it stands, the host gives its reports only the reach that its own
// rules give the guest: a blow that it says began beside a post twenty steps away is refused.
TEST_F(ForgedCombatTest, ClaimsOfHowTheGuestMovesWidenNoReach) {
    const auto& far = SpawnPost(20, 0);
    std::int64_t time = Network().ServerTimestamp() + 10'000;
    for (int frame = 0; frame < 60; ++frame) {
        using enum MovementState;
        const MovementSnapshot claim{Forward | IsGrounded | IsJump | IsUnderWater, ExtraMovementState::IsSprinting,
                                     fighter->Position()};
        ByteWriter writer;
        claim.Write(writer, DimensionType::Dimension3D);
        ByteReader reader(writer.Data());
        fighter->Movement()->ReadClientStateAtServer(time += 100, reader);
        StepFrames(1);
    }
    StartAttack();
    HitRegisterData beside = Honest();
    beside.HitObjectId = far.GetObjectId();
    beside.HitOrigin = far.HitBoxes()[0]->GetBounds().center;
    beside.Origin = beside.HitOrigin + Math::kLeft;
    EXPECT_FALSE(Report(beside));
    EXPECT_TRUE(Report(Honest()));
}

TEST_F(ForgedCombatTest, ATriggerIsAppliedOnceAndTheDeadAndTheHastyAreRefused) {
    int launches = 0;
    fighter->onLaunchDamageEntity.Add([&launches] { ++launches; });
    StartAttack();
    Attacks().CallCmdAttack(kSeed + 1, false);
    for (const SimulateActionTriggerData& trigger :
         {SimulateActionTriggerData{kSeed, 0}, {kSeed, 0}, {kSeed, 1}, {kSeed + 1, 0}}) {
        Attacks().CallCmdSimulateActionTrigger(trigger);
        Skills().CallCmdSimulateActionTrigger(trigger);
    }
    EXPECT_EQ(launches, 1);

    Teach(*fighter, "Smite");
    AwaitRest(*fighter);
    fighter->SetCurrentHp(0);
    StartAttack(kSeed + 2);
    Skills().CallCmdUseSkill(kSeed + 3, IdOf("Smite"), false, 0, {}, 1);
    EXPECT_FALSE(fighter->IsPlayingActionAnimation());
}

TEST_F(ForgedCombatTest, AnAimThatIsNoPointIsRefused) {
    int launches = 0;
    fighter->onLaunchDamageEntity.Add([&launches] { ++launches; });
    StartAttack();
    Attacks().CallCmdSimulateActionTrigger({kSeed, 0, 0, AimPosition::CreatePosition({std::nanf(""), 0, 0})});
    EXPECT_EQ(launches, 0);
    Attacks().CallCmdSimulateActionTrigger({kSeed, 0});
    EXPECT_EQ(launches, 1) << "the refused report used nothing up";

    Teach(*fighter, "Smite");
    AwaitRest(*fighter);
    const AimPosition nowhere = AimPosition::CreateDirection({0, std::numeric_limits<float>::infinity(), 0}, {0, 0, 1});
    Skills().CallCmdUseSkill(kSeed + 1, IdOf("Smite"), false, 0, nowhere, 1);
    EXPECT_FALSE(fighter->IsUsingSkill());
    Skills().CallCmdUseSkill(kSeed + 2, IdOf("Smite"), false, 0, {}, 1);
    EXPECT_TRUE(fighter->IsUsingSkill());
}

TEST_F(ForgedCombatTest, ASkillTriggerKeepsTheTargetThatWasChecked) {
    Teach(*fighter, "Bless");
    const ObjectId self = fighter->GetObjectId();
    Skills().CallCmdUseSkill(kSeed, IdOf("Bless"), false, self, {}, 1);
    ASSERT_TRUE(fighter->IsUsingSkill());
    Skills().CallCmdSimulateActionTrigger({kSeed, 0, Me().GetObjectId()});
    EXPECT_EQ(IndexOfBuff(Me(), BuffType::SkillBuff, IdOf("Bless")), -1) << "ten steps away, out of reach";
    Skills().CallCmdSimulateActionTrigger({kSeed, 0, self});
    EXPECT_GE(IndexOfBuff(*fighter, BuffType::SkillBuff, IdOf("Bless")), 0);
}

TEST_F(ForgedCombatTest, AnUnpaidSkillTriggerDoesNothingByAnyRoad) {
    int launches = 0;
    fighter->onLaunchDamageEntity.Add([&launches] { ++launches; });
    Teach(*fighter, "Pelt");
    Give(*fighter, "Pebble");
    Skills().CallCmdUseSkill(kSeed, IdOf("Pelt"), false, 0, {}, -5);
    ASSERT_TRUE(fighter->IsUsingSkill());
    EXPECT_FALSE(Report(Honest()));

    DecreaseItems(*fighter, IdOf("Pebble"), 1);
    Attacks().CallCmdSimulateActionTrigger({kSeed, 0});
    Skills().CallCmdSimulateActionTrigger({kSeed, 0});
    AwaitRest(*fighter);
    EXPECT_FALSE(Report(Honest()));
    EXPECT_EQ(launches, 0);
}

TEST_F(ForgedCombatTest, TheActionsOfADespawnedAttackerAreForgotten) {
    IHitRegistrationManager& hits = Network().HitRegistrationManager();
    const std::weak_ptr<HitValidateData> action = hits.PrepareHitRegValidation(*post, kSeed, {});
    ASSERT_FALSE(action.expired());
    post->NetworkDestroy();
    EXPECT_TRUE(action.expired());
}

TEST_F(GuestCombatTest, RewindingMovesWhatAClientSeesAndPutsItBack) {
    const ConnectionId watcher = Admit(guest).GetConnectionId();
    // The second life of a pooled entity, which has another id than when it started.
    SpawnPost(0, 5).NetworkDestroy();
    auto& post = SpawnPost(0, 5);
    PassTime(1.5f);
    const std::int64_t earlier = Network().ServerTimestamp() - 200;
    post.Teleport({6, 0, 5}, Math::kIdentity, false);
    PassTime(0.2f);

    ILagCompensationManager& lag = Network().LagCompensationManager();
    const Node& box = post.HitBoxes()[0]->GetNode();
    float rewoundX = -1;
    EXPECT_TRUE(lag.SimulateHitBoxes(watcher, earlier, [&] { rewoundX = box.Position().x; }));
    EXPECT_NEAR(rewoundX, 0, 0.1f);
    EXPECT_NEAR(box.Position().x, 6, 0.1f);
    EXPECT_FALSE(lag.SimulateHitBoxesByHalfRtt(watcher + 100, [] { ADD_FAILURE(); }));
}

TEST_F(GuestCombatTest, AGuestWhoJoinsLaterIsJudgedByWhatItCouldHaveSeen) {
    // The host alone keeps no history, so the post's first moves are not in it.
    auto& post = SpawnPost(0, 5);
    PassTime(1);
    post.Teleport({3, 0, 5}, Math::kIdentity, false);
    PassTime(1);
    const ConnectionId watcher = Admit(guest).GetConnectionId();
    PassTime(1.5f);
    const std::int64_t earlier = Network().ServerTimestamp() - 200;
    post.Teleport({6, 0, 5}, Math::kIdentity, false);
    PassTime(0.2f);

    const Node& box = post.HitBoxes()[0]->GetNode();
    float rewoundX = -1;
    EXPECT_TRUE(
        Network().LagCompensationManager().SimulateHitBoxes(watcher, earlier, [&] { rewoundX = box.Position().x; }));
    EXPECT_NEAR(rewoundX, 3, 0.1f);
    EXPECT_NEAR(box.Position().x, 6, 0.1f);
}

} // namespace
} // namespace Fenwyr::Testing
