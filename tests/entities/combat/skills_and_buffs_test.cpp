/*
 * Plays skills, buffs, mounts, pets and regeneration on a hero in a running world and checks the
 * hit points, mana, items and positions that result. A test typically teaches or gives the hero
 * something, sets an action going and lets frames or seconds pass before it reads the outcome,
 * because effects arrive over time and not within the call. SkillsTest supplies a hero and a post
 * two units ahead; the tests that bring their own data files register them first and then start
 * the world themselves. The regeneration tests run on the proving ground, and one table of cases
 * holds AdvancePeriodicSum against a plain loop.
 */
#include "armoury.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/combat/buffs/recovery.hpp"
#include "entities/combat/carriers/area_damage_entity.hpp"
#include "models/equipment/base_equipment_entity.hpp"
#include "support/logged_errors.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// GoogleTest constructs the fixture anew for each test, so damage, mana and buffs from one test do
// not carry over through its members. SetUp runs after the constructor, when both characters
// exist, so Wield has a finished hero to arm.
class SkillsTest : public testing::Test {
protected:
    // Static because it runs while the members are still being initialised, when the fixture has
    // no usable state to offer it. The world has to be started before a player can enter it.
    static BasePlayerCharacterEntity& Enter() {
        StartArmoury();
        return PlayAlone();
    }

    // Puts the buff on at level 1 with the hero as its applier, whoever receives it; the tests of
    // kills by poison, bleeding and draining rest on that credit. The two frames let the buff take
    // hold before the caller looks at it.
    void Buff(BaseCharacterEntity& receiver, std::string_view skill) {
        receiver.ApplyBuff(IdOf(skill), BuffType::SkillBuff, 1, hero.GetInfo(), CharacterItem::Empty);
        StepFrames(2);
    }

    void SetUp() override { Wield(hero, "Rapier"); }

    // The index is looked up at each call because taking items out of the bag can change where the
    // scroll lies.
    bool BeginScroll() { return hero.UseSkillItem(IndexOfNonEquipItem(hero, IdOf("Scroll")), 1, false, 0, {}); }

    // Must stay declared above post: members are initialised in order of declaration, and this
    // initialiser starts the world that the post is spawned into.
    BasePlayerCharacterEntity& hero = Enter();
    BaseMonsterCharacterEntity& post = SpawnPost(0, 2);
};

// A leap lands on the first ordinary monster within reach that is no enemy; a boss does not count.
TEST_F(SkillsTest, ALeapLandsOnAFriendlyOrdinaryMonsterNearby) {
    Teach(hero, "Leap");
    // This start is 28 units from the fixture's post at z 2, so the monsters spawned below are the
    // near ones: the boss and the foe 4 units to either side, and later the friendly one 6 units
    // ahead.
    const Vector3 start{0, 0, 30};
    hero.Teleport(start, Math::kIdentity, false);
    hero.SetFactionId(IdOf("Kin"));
    Spawn("templates/warden", {4, 0, 30});
    SpawnPost(-4, 30);
    StepFrames(2);

    UseSkillOnce(hero, "Leap");
    // With no fitting monster the leap is still used but leaves the hero in place; the tolerance
    // only allows for small drift.
    EXPECT_NEAR(Math::Distance(hero.Position(), start), 0, 0.1f) << "a boss and a foe stay where they are";

    const auto& kin = Spawn("templates/kin", {0, 0, 36});
    PassTime(0.5f);
    UseSkillOnce(hero, "Leap");
    EXPECT_NEAR(Math::Distance(hero.Position(), kin.Position()), 0, 0.1f);
}

TEST_F(SkillsTest, ASkillCostsManaAndCoolsDown) {
    Teach(hero, "Smite");
    UseSkillOnce(hero, "Smite");
    EXPECT_EQ(std::pair(DamageTo(post), hero.CurrentMp()), std::pair(10, 30));
    // Mana cannot be the reason for this refusal: 30 points are left, and the second cast below
    // goes through from 30 and leaves 10. What refuses it is the cooldown.
    EXPECT_FALSE(BeginSkill(hero, "Smite"));
    PassTime(4.2f);
    // A usage entry lives as long as its cooldown, so an empty list after 4.2 seconds means that
    // the skill is ready again.
    EXPECT_TRUE(hero.SkillUsages().IsEmpty());
    UseSkillOnce(hero, "Smite");
    EXPECT_EQ(std::pair(DamageTo(post), hero.CurrentMp()), std::pair(20, 10));
}

TEST_F(SkillsTest, AScrollIsTakenOnlyTogetherWithItsEffect) {
    Give(hero, "Scroll", 2);
    ASSERT_TRUE(BeginScroll());
    PassTime(0.5f);
    // Half a second in, about half a second remains, so the cast takes one second and the strike
    // on the next line falls in the middle of it.
    EXPECT_NEAR(hero.UseSkillComponent().CastingSkillCountDown(), 0.5f, 0.05f);
    Strike(post, hero, 1);
    PassTime(3);
    // The blow broke the cast off. Three seconds are far more than the rest of it needed, so a
    // late effect would show here, and both scrolls are still in the bag.
    EXPECT_EQ(std::pair(DamageTo(post), Held(hero, "Scroll")), std::pair(0, 2));

    ASSERT_TRUE(BeginScroll());
    AwaitRest(hero);
    EXPECT_EQ(std::pair(DamageTo(post), Held(hero, "Scroll")), std::pair(10, 1));
    // A blow that comes after the cast has finished must not be recorded as an interruption.
    Strike(post, hero, 1);
    EXPECT_FALSE(hero.UseSkillComponent().IsCastingSkillInterrupted());

    PassTime(2);
    ASSERT_TRUE(BeginScroll());
    // Takes the last scroll away while its cast is running. The cast then finds nothing to use up
    // and must do nothing, so the damage stays at the 10 from the scroll before.
    DecreaseItems(hero, IdOf("Scroll"), 1);
    AwaitRest(hero);
    EXPECT_EQ(DamageTo(post), 10);
}

TEST_F(SkillsTest, AnAreaBurnsOthersOnceASecondAndForgetsThoseThatAreDespawned) {
    Teach(hero, "Blaze");
    auto& leaving = SpawnPost(1, 2);
    ASSERT_TRUE(BeginSkill(hero, "Blaze", {0, 0, 1}));
    // Waiting for the first burn proves that the area has this post on its list; destroying it any
    // earlier would leave nothing to forget.
    WaitUntil([&] { return DamageTo(leaving) == 10; });
    leaving.NetworkDestroy();
    const auto& reborn = SpawnPost(20, 20);
    // The spawn hands back the very object that was just destroyed. The test depends on that
    // reuse: an area that still remembered the object would burn the reborn post although it
    // stands far outside.
    ASSERT_EQ(&reborn, &leaving);
    PassTime(4);
    // The post that stayed takes three burns of 10 over the life of the area, and the hero, though
    // close to the middle, is not hurt by his own fire.
    EXPECT_EQ(std::tuple(DamageTo(post), DamageTo(reborn), hero.CurrentHp()), std::tuple(30, 0, 100));
    EXPECT_TRUE(Scenes::FindAll<AreaDamageEntity>().empty());
}

TEST_F(SkillsTest, OneWhoStepsOutOfAnAreaIsNeitherBurnedNorHealedByItAnyMore) {
    Teach(hero, "Blaze");
    auto& leaving = SpawnPost(1, 2);
    ASSERT_TRUE(BeginSkill(hero, "Blaze", {0, 0, 1}));
    WaitUntil([&] { return DamageTo(leaving) == 10; });
    // Moved after exactly one burn, so anything above 10 at the end would come from an area that
    // missed the exit.
    leaving.Teleport({20, 0, 20}, Math::kIdentity, false);
    PassTime(4);
    EXPECT_EQ(std::pair(DamageTo(post), DamageTo(leaving)), std::pair(30, 10));

    Teach(hero, "Spring");
    hero.SetCurrentHp(50);
    ASSERT_TRUE(BeginSkill(hero, "Spring", {0, 0, 1}));
    WaitUntil([&] { return hero.CurrentHp() == 60; });
    hero.Teleport({-20, 0, -20}, Math::kIdentity, false);
    PassTime(3);
    // One heal of 10 takes the hero from 50 to 60. That he stays at exactly 60 for three seconds
    // also shows that nothing else in the armoury restores hit points, which the exact sums in
    // these tests rely on.
    EXPECT_EQ(hero.CurrentHp(), 60);
}

// A skill that the model shows as a swing of the weapon launches the weapon in the hand, as a blow does.
TEST(SkillSwings, ASkillShownAsASwingLaunchesTheWeaponInTheHand) {
    // The skill and item data are registered before the armoury starts. A template alone can come
    // later and still be spawned, as the twin does in a test further down.
    Content::AddFile("data/cleaving.json", R"({
      "Cleave": {"type": "Skill", "skillAttackType": "Normal", "damageInfo": {"hitDistance": 3, "hitFov": 120}},
      "Cleaver": {"type": "WeaponItem", "damageAmount": {"amount": [[10, 10]]}, "weaponType": "Blade",
        "equipmentModels": {"equipSocket": "RightHand", "meshPrefab": "templates/cleaver_look"}}})");
    Content::AddFile("templates/cleaver_look.json", R"({"components": {"EquipmentEntity": {}}})");
    // Three names have to agree for the weapon to appear and swing: the RightHand socket of the
    // Cleaver's model, the container that maps this socket to a transform, and the child node
    // called Hand. The animation entry ties Cleave to the attack animation.
    Content::AddFile("templates/swinger.json", R"({"template": "templates/hero", "components": {
      "PlayableCharacterModel": {"equipmentContainers": {"equipSocket": "RightHand", "transform": "Hand"},
        "skillAnimations": {"skill": "Cleave", "activateAnimationType": "UseAttackAnimation"}}},
      "children": [{"name": "Hand", "position": [0.3, 1, 0.2]}]})");
    StartArmoury();
    PlayerCharacterData& saved = NewFighter("Hero");
    // The saved character names its template by the hash of the path, so the player enters as the
    // swinger and not as the usual hero.
    saved.SetEntityId(Engine::NetworkIdentity::HashOf("templates/swinger"));
    BasePlayerCharacterEntity& hero = PlayAlone(saved);
    Wield(hero, "Cleaver");
    Teach(hero, "Cleave");
    // The look exists only once the weapon is wielded, so it is searched for below the hero
    // afterwards. The listener added to it counts the launches of this one model.
    auto* look = hero.GetNode().FindInChildren<BaseEquipmentEntity>();
    ASSERT_NE(look, nullptr);
    int launches = 0;
    look->onPlayLaunch.Add([&launches] { ++launches; });
    const auto& post = SpawnPost(0, 1.5f);

    UseSkillOnce(hero, "Cleave");
    EXPECT_GT(DamageTo(post), 0);
    // Exactly one: none would mean that the skill bypassed the weapon, two that it was launched
    // both by the skill and by the animation.
    EXPECT_EQ(launches, 1);
}

// A warp goes to the aimed point; a buff area that warps goes there even with no area to place; an attack area that
// warps goes to the user's selected target instead, within the skill's reach, and without one leaves the user where it
// stands.
TEST(AreaWarps, EachKindTakesItsUserWhereItSays) {
    // Vault names no area entity on purpose, which is why its use logs an error below and yet must
    // still warp. Pounce has an area that lasts one second.
    Content::AddFile("data/warping.json", R"({
      "Blink": {"type": "SimpleWarpToTargetSkill", "castDistance": 10},
      "Vault": {"type": "SimpleAreaBuffSkill", "castDistance": 10, "isWarpToAimPosition": true},
      "Pounce": {"type": "SimpleAreaAttackSkill", "areaDamageEntity": "templates/blaze", "castDistance": 10,
        "areaDuration": 1, "applyDuration": 1, "isWarpToAimPosition": true}})");
    StartArmoury();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const auto& post = SpawnPost(6, 6);
    // Compares the ground position only, so a small difference in height after a warp does not
    // matter.
    const auto standsAt = [&hero](float x, float z) {
        return Math::Distance(Math::XZ(hero.Position()), Vector2(x, z)) < 0.1f;
    };
    for (const char* skill : {"Blink", "Vault", "Pounce"}) {
        Teach(hero, skill);
    }

    UseSkillOnce(hero, "Blink", {0, 0, 5});
    EXPECT_TRUE(standsAt(0, 5)) << hero.Position().x << ", " << hero.Position().z;
    {
        // The guard covers just this one use and then counts what was logged, so an error from
        // another skill would not pass as the expected one.
        const ExpectedErrors noArea("Unable to spawn area buff entity");
        UseSkillOnce(hero, "Vault", {-4, 0, 5});
        EXPECT_EQ(noArea.Messages().size(), 1U);
    }
    EXPECT_TRUE(standsAt(-4, 5)) << hero.Position().x << ", " << hero.Position().z;
    UseSkillOnce(hero, "Pounce", {-4, 0, 8});
    // Without a selected target the aimed point at (-4, 8) is ignored, and the hero stands where
    // Vault left him.
    EXPECT_TRUE(standsAt(-4, 5)) << hero.Position().x << ", " << hero.Position().z;
    PassTime(1.5f);
    // From (-4, 5) to this post at (6, 6) is the root of 101, about 10.05 units. That is slightly
    // more than the castDistance of 10 and still within the reach measured at the end of this
    // test.
    hero.SetTargetEntity(&post);
    UseSkillOnce(hero, "Pounce", {-4, 0, 8});
    EXPECT_TRUE(standsAt(6, 6)) << hero.Position().x << ", " << hero.Position().z;

    // The target is the player's own choice, so one far away takes him no farther than the skill reaches.
    const auto& far = SpawnPost(40, 6);
    hero.SetTargetEntity(&far);
    PassTime(1.5f);
    UseSkillOnce(hero, "Pounce", {6, 0, 8});
    // The post is 34 units away. The hero goes from x 6 to x 17, so the reach is 11, one more than
    // the castDistance in the data, and he moves towards the target and not towards the aimed
    // point.
    EXPECT_TRUE(standsAt(17, 6)) << hero.Position().x << ", " << hero.Position().z;
}

// At the rim of an area, a post's body leaves it while a corner of its wider hit box stays in; and one of a twin's two
// hit boxes leaves while the other stays. Either is burned on.
TEST_F(SkillsTest, AnAreaBurnsWhatKeepsAHitBoxInsideIt) {
    // The two boxes are 0.6 wide and centred 0.5 to either side, so they cover x from -0.8 to -0.2
    // and from 0.2 to 0.8 with a gap between them.
    Content::AddFile("templates/twin.json", R"({ "template": "templates/post", "children": [
        { "name": "Left", "position": [-0.5, 0.9, 0], "components": {
          "BoxCollider": { "size": [0.6, 0.6, 0.6], "isTrigger": true }, "CharacterHitBox": {} } },
        { "name": "Right", "position": [0.5, 0.9, 0], "components": {
          "BoxCollider": { "size": [0.6, 0.6, 0.6], "isTrigger": true }, "CharacterHitBox": {} } }] })");
    Teach(hero, "Blaze");
    auto& strayer = SpawnPost(1, 2);
    auto& twin = Spawn("templates/twin", {-1, 0, 2});
    ASSERT_TRUE(BeginSkill(hero, "Blaze", {0, 0, 1}));
    WaitUntil([&] { return DamageTo(strayer) == 10; });
    ASSERT_EQ(DamageTo(twin), 10);
    // Positions at the rim are taken from the area's own node, so they hold wherever the skill has
    // actually placed it.
    const Vector3 centre = Scenes::FindAll<AreaDamageEntity>().at(0)->GetNode().Position();
    // On the diagonal 2.42 each way is about 3.42 from the centre, and an unrotated box turns a
    // corner to the middle there, which reaches further in than its sides would.
    strayer.Teleport(centre + Vector3(2.42f, 0, 2.42f), Math::kIdentity, false);
    // At 3.5 along x the left box covers 2.7 to 3.3 from the centre and the right one 3.7 to 4.3,
    // so the rim passes between them.
    twin.Teleport(centre + Vector3(3.5f, 0, 0), Math::kIdentity, false);
    StepFrames(5);
    // Coming fully back in must not count as a second arrival. The strayer ends at 30, three burns
    // of 10, just like the twin that stayed at the rim.
    strayer.Teleport(centre + Vector3(0.5f, 0, 0.5f), Math::kIdentity, false);
    PassTime(3);
    EXPECT_EQ(std::pair(DamageTo(strayer), DamageTo(twin)), std::pair(30, 30));
}

// An area that burns on entry burns each time one comes in, and never by the clock.
TEST(AreasOnEntry, BurnAtEachEntryAndNotAgainWhileOneStays) {
    Content::AddFile("data/flaring.json", R"({ "Flare": { "type": "SimpleAreaAttackSkill",
        "areaDamageEntity": "templates/flare", "castDistance": 10, "areaDuration": 3.5, "applyDuration": 1,
        "damageAmount": { "amount": [[10, 10]] } } })");
    // The flare is the blaze with multipleDamage switched on, and with it the damage falls at each
    // entry; the applyDuration of one second then sets no rhythm.
    Content::AddFile(
        "templates/flare.json",
        R"({ "template": "templates/blaze", "components": { "AreaDamageEntity": { "multipleDamage": true } } })");
    StartArmoury();
    BasePlayerCharacterEntity& hero = PlayAlone();
    Teach(hero, "Flare");
    auto& post = SpawnPost(0, 2);
    ASSERT_TRUE(BeginSkill(hero, "Flare", {0, 0, 1}));
    WaitUntil([&] { return DamageTo(post) == 10; });
    const Vector3 centre = Scenes::FindAll<AreaDamageEntity>().at(0)->GetNode().Position();
    // One and a half seconds is longer than the applyDuration, so an area that burned by the clock
    // would show 20 here. The area lives 3.5 seconds, which leaves time for the second entry.
    PassTime(1.5f);
    EXPECT_EQ(DamageTo(post), 10);
    post.Teleport({20, 0, 20}, Math::kIdentity, false);
    // A few frames outside let the exit be noticed; two teleports in the same frame would look as
    // if the post had stayed.
    StepFrames(5);
    post.Teleport(centre, Math::kIdentity, false);
    StepFrames(5);
    EXPECT_EQ(std::pair(DamageTo(post), hero.CurrentHp()), std::pair(20, 100));
}

TEST_F(SkillsTest, AHealingAreaServesAlliesOnly) {
    Teach(hero, "Spring");
    hero.SetCurrentHp(50);
    // The post is lowered as well, since a monster at full hit points could not show a heal that
    // it ought not to get.
    post.SetCurrentHp(50);
    UseSkillOnce(hero, "Spring", {0, 0, 1});
    PassTime(4);
    EXPECT_EQ(std::pair(hero.CurrentHp(), post.CurrentHp()), std::pair(70, 50));
}

TEST_F(SkillsTest, ABuffHealsAtEveryTickIncludingTheOneThatEndsIt) {
    // Starting at 10 leaves room for the whole 60 points; from full health the ticks would be lost
    // at the cap.
    hero.SetCurrentHp(10);
    Buff(hero, "Mend");
    WaitUntil([&] { return hero.Buffs().IsEmpty(); }, 7);
    EXPECT_NEAR(hero.CurrentHp(), 70, 1);
}

// A buff that runs in real time holds its end on the server's clock, which the game's own time does not count down.
TEST_F(SkillsTest, ARealTimeBuffEndsByTheServersClockAlone) {
    Buff(hero, "Charm");
    ASSERT_EQ(hero.Buffs().Count(), 1);
    // The field holds a moment and not a remainder here, so it must read exactly the same after
    // three seconds of play.
    const float end = hero.Buffs()[0].buffRemainsDuration;
    PassTime(3);
    ASSERT_EQ(hero.Buffs().Count(), 1);
    EXPECT_EQ(hero.Buffs()[0].buffRemainsDuration, end);

    // 590 seconds is ten short of the ten minutes, a margin for the few seconds that the test
    // itself lets pass.
    Clock::Simulate(Clock::UnixMilliseconds() + 590'000);
    PassTime(1.5f);
    EXPECT_EQ(hero.Buffs().Count(), 1) << "ten minutes have not passed";
    // And the two minutes by which an end kept in a float may lie later.
    Clock::Simulate(Clock::UnixMilliseconds() + 140'000);
    PassTime(1.5f);
    EXPECT_TRUE(hero.Buffs().IsEmpty());
}

TEST_F(SkillsTest, PoisonKillsInMidWalkAndCreditsItsApplier) {
    auto& dummy = Spawn("templates/dummy", {5, 0, 5});
    dummy.SetCurrentHp(12);
    // Gives the dummy a second buff, so the tick of Venom that kills it empties a list in which
    // Venom does not stand alone.
    Buff(dummy, "Stealth");
    Buff(dummy, "Venom");
    WaitUntil([&] { return dummy.CurrentHp() < 12; });
    // Venom takes 5 points a tick: 12 goes to 7, then to 2, and the third tick kills.
    EXPECT_EQ(dummy.CurrentHp(), 7);
    WaitUntil([&] { return dummy.IsDead(); }, 3);
    EXPECT_TRUE(dummy.Buffs().IsEmpty());
    EXPECT_GT(hero.Exp(), 0);
}

// Hit points that a buff drains count as the applier's damage, so a monster bled to death pays him for it.
TEST_F(SkillsTest, AMonsterBledToDeathPaysItsApplier) {
    auto& dummy = Spawn("templates/dummy", {5, 0, 5});
    dummy.SetCurrentHp(12);
    Buff(dummy, "Bleed");
    WaitUntil([&] { return dummy.CurrentHp() < 12; });
    // Six points a tick, so the second one brings the 12 to exactly 0.
    EXPECT_EQ(dummy.CurrentHp(), 6);
    WaitUntil([&] { return dummy.IsDead(); }, 3);
    EXPECT_GT(hero.Exp(), 0);
}

TEST_F(SkillsTest, ADrainTakesHitPointsAndManaOverItsTimeAndCreditsItsApplierWithAKill) {
    // Each of the three ticks of a buff of two seconds takes half of its amounts, the one that ends it as well.
    Buff(hero, "Blight");
    WaitUntil([&] { return hero.Buffs().IsEmpty(); }, 4);
    // From 100 hit points three ticks of 15 leave 55, and from 50 mana three ticks of 10 leave 20.
    EXPECT_EQ(std::pair(hero.CurrentHp(), hero.CurrentMp()), std::pair(55, 20));

    auto& dummy = Spawn("templates/dummy", {5, 0, 5});
    dummy.SetCurrentHp(12);
    Buff(dummy, "Blight");
    WaitUntil([&] { return dummy.IsDead(); }, 3);
    // The monster books the 12 points that it lost to whoever drained it: that share of its 100 of its 60 exp.
    EXPECT_EQ(hero.Exp(), 8);
}

TEST_F(SkillsTest, AttackingEndsOnlyTheBuffsThatSaySo) {
    Buff(hero, "Stealth");
    Buff(hero, "Mend");
    ASSERT_TRUE(BeginAttack(hero));
    ASSERT_EQ(hero.Buffs().Count(), 1);
    // With Stealth gone, Mend has become the first entry of the list.
    EXPECT_EQ(hero.Buffs()[0].dataId, IdOf("Mend"));
}

TEST_F(SkillsTest, FractionsOfAPointAreCarriedOver) {
    hero.SetCurrentHp(10);
    CharacterRecoveryData recovery(hero);
    // The sum runs 0.4, 0.8, 1.2, and there one point is paid out and 0.2 kept; the fourth call
    // makes 0.6. Hence the steps 10, 10, 11, 11. Dropping the rest at each call would leave the
    // hero at 10.
    recovery.RecoveryingHp = 0.4f;
    std::vector<int> seen;
    for (int tick = 0; tick < 4; ++tick) {
        recovery.Apply(1);
        seen.push_back(hero.CurrentHp());
    }
    EXPECT_EQ(seen, (std::vector{10, 10, 11, 11}));
}

/// A mount with one seat; `vehicle` holds further fields of its vehicle, each followed by a comma.
void AddSteed(const std::string& name, const std::string& vehicle = "") {
    // The extra fields are spliced in directly before "seats", so without their trailing comma the
    // JSON would not parse. The seat finds its place through the name of the Saddle child.
    Content::AddFile("templates/" + name + ".json", R"({"components": {"NetworkIdentity": {},
        "VehicleEntity": {"level": 1, )" + vehicle + R"("seats": [{"passengingTransform": "Saddle"}]},
        "CharacterController": {"center": [0, 0.9, 0], "radius": 0.5, "height": 1.8},
        "CharacterControllerEntityMovement": {}}, "children": [{"name": "Saddle", "position": [0, 1, 0]}]})");
}

/// What the hit points gain at each of their next rises.
std::vector<int> Gains(const BaseCharacterEntity& character, std::size_t count) {
    std::vector<int> gains;
    // Each pass adds one entry, whatever the wait yields, so the number of passes is fixed by
    // count. The value is read afresh in each pass, which makes every entry the gain of one rise
    // and not a running total.
    while (gains.size() < count) {
        const int before = character.CurrentHp();
        WaitUntil([&] { return character.CurrentHp() != before; }, 3);
        gains.push_back(character.CurrentHp() - before);
    }
    return gains;
}

TEST(MountSkills, ASkillSeatsItsUserOnANewMountOfItsOwn) {
    AddSteed("steed");
    Content::AddFile("data/steed.json", R"({"Whistle": {"type": "Skill", "maxLevel": 2,
        "mount": {"mountEntity": "templates/steed"}}})");
    StartArmoury();
    BasePlayerCharacterEntity& hero = PlayAlone();
    Teach(hero, "Whistle");
    // Learning the skill must not seat the hero; only using it does.
    ASSERT_EQ(hero.PassengingVehicleEntity(), nullptr);
    UseSkillOnce(hero, "Whistle");
    WaitUntil([&] { return hero.PassengingVehicleEntity() != nullptr; }, 3);
    // The mount is the rider's to steer.
    EXPECT_EQ(hero.PassengingVehicleEntity()->Entity()->Identity()->GetConnectionId(), hero.GetConnectionId());
}

TEST(MountSkills, TheEndOfTheSkillsBuffSetsTheRiderDown) {
    AddSteed("steed");
    Content::AddFile("data/steed.json", R"({"Gallop": {"type": "Skill", "maxLevel": 2, "skillBuffType": "BuffToUser",
        "buff": {"duration": 2}, "mount": {"mountEntity": "templates/steed"}}})");
    StartArmoury();
    BasePlayerCharacterEntity& hero = PlayAlone();
    Teach(hero, "Gallop");
    UseSkillOnce(hero, "Gallop");
    WaitUntil([&] { return hero.PassengingVehicleEntity() != nullptr; }, 3);
    ASSERT_EQ(hero.Buffs().Count(), 1);
    WaitUntil([&] { return hero.Buffs().IsEmpty(); }, 5);
    // Waited for separately, because the rider may be set down some frames after the buff has left
    // the list.
    WaitUntil([&] { return hero.PassengingVehicleEntity() == nullptr; }, 3);
}

// Each ridden vehicle heals by its own buff, also when the rider changes to another without a pause.
TEST(VehicleBuffs, HealTheRiderByTheAmountsOfTheVehicleRiddenNow) {
    AddSteed("steed", R"("buff": {"duration": 10, "recoveryHp": 100}, )");
    AddSteed("mule", R"("buff": {"duration": 10, "recoveryHp": 50}, )");
    StartArmoury();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.Mount(Content::Find<VehicleEntity>("templates/steed"));
    WaitUntil([&] { return hero.PassengingVehicleEntity() != nullptr; }, 3);
    const IVehicleEntity* steed = hero.PassengingVehicleEntity();
    hero.SetCurrentHp(10);
    // The buff spreads its 100 points over 10 seconds, 10 at each rise; the mule's 50 give 5.
    // Starting from 10, all four rises stay well below the cap.
    EXPECT_EQ(Gains(hero, 2), (std::vector{10, 10}));

    hero.Mount(Content::Find<VehicleEntity>("templates/mule"));
    // The steed's pointer is only compared, not followed, so it does not matter whether that
    // vehicle still exists. A moment without any vehicle does not end the wait either.
    WaitUntil([&] { return hero.PassengingVehicleEntity() && hero.PassengingVehicleEntity() != steed; }, 3);
    EXPECT_EQ(Gains(hero, 2), (std::vector{5, 5}));
}

// A pet whose creature has fallen leaves the summons at the next tick and goes back into the bag.
TEST(Pets, AFallenPetGoesBackIntoTheBag) {
    Content::AddFile("data/pets.json", R"({"Gull": {"type": "PetItem", "petEntity": "templates/post"}})");
    StartArmoury();
    BasePlayerCharacterEntity& hero = PlayAlone();
    ASSERT_TRUE(hero.CallCmdUseItem(Give(hero, "Gull")));
    WaitUntil([&] { return !hero.Summons().IsEmpty(); }, 2);
    // While the pet is out its item is gone from the bag. Otherwise finding it there at the end
    // would prove nothing.
    ASSERT_EQ(IndexOfNonEquipItem(hero, IdOf("Gull")), -1);
    BaseMonsterCharacterEntity* gull = hero.Summons()[0].CacheEntity();
    ASSERT_TRUE(gull);
    Strike(SpawnPost(3, 3), *gull, 5000);
    ASSERT_TRUE(gull->IsDead());
    // The limit is just over one second, so the pet must leave at the very next tick.
    WaitUntil([&] { return hero.Summons().IsEmpty(); }, 1.1f);
    EXPECT_GE(IndexOfNonEquipItem(hero, IdOf("Gull")), 0);
}

/// The frames in which the hit points rise, until they have risen so many times.
std::vector<std::int64_t> FramesOfRises(const BaseCharacterEntity& character, std::size_t count) {
    std::vector<std::int64_t> frames;
    // The hit points are read again after each recorded rise, so the next wait starts from the new
    // value.
    for (int before = character.CurrentHp(); frames.size() < count; before = character.CurrentHp()) {
        WaitUntil([&] { return character.CurrentHp() != before; }, 3);
        frames.push_back(Engine::Time::FrameNumber());
    }
    return frames;
}

TEST(Regeneration, AWholeCharacterRestsUntilItLosesSomethingAndThenHealsOnTheSecondItWouldHave) {
    StartProvingGround();
    PlayAlone();
    auto& dummy = Spawn("templates/dummy", {3, 0, 3});
    const CharacterRecoveryComponent& recovery = dummy.RecoveryComponent();
    dummy.SetCurrentHp(90);
    const std::vector<std::int64_t> filling = FramesOfRises(dummy, 2);
    // The dummy goes from 90 to 95 to 100, and the distance between these two rises gives the
    // length of a beat in frames, so no frame rate is written into the test.
    const std::int64_t beat = filling[1] - filling[0];
    ASSERT_EQ(dummy.CurrentHp(), 100);
    StepFrames(1);
    ASSERT_TRUE(recovery.IsUpdateAsleep());

    for (const int offset : {7, 0, 23}) {
        // Sleeping for three whole beats plus an offset puts the injury at different points within
        // a beat, with 0 as the plain case.
        StepFrames(static_cast<int>(3 * beat) + offset);
        dummy.SetCurrentHp(60);
        // Checked before another frame runs: the loss itself must wake the component.
        EXPECT_FALSE(recovery.IsUpdateAsleep());
        const std::int64_t hurt = Engine::Time::FrameNumber();
        const std::int64_t healed = FramesOfRises(dummy, 1)[0];
        // The rhythm still counts from the rise before the first sleep. With a beat of 60 and that
        // rise in frame 100, an injury in frame 288 heals in frame 340, four beats after it, and
        // not in frame 348.
        EXPECT_EQ((healed - filling[1]) % beat, 0) << offset;
        EXPECT_LE(healed - hurt, beat) << offset;
        dummy.SetCurrentHp(100);
        StepFrames(1);
        EXPECT_TRUE(recovery.IsUpdateAsleep()) << offset;
    }
}

TEST(PeriodicSum, MissedFramesComeOutAsIfEachHadBeenCounted) {
    struct Case {
        float sum, delta, period;
        std::int64_t frames;
    };
    // The table covers no frames at all, a sum already above the period, a period of 0 and a delta
    // of 0. In the row with 0.3 and 0.05 the period is met on paper after exactly 14 frames, so
    // float rounding decides when the sum starts over. The last row repeats every three frames,
    // and 1000001 leaves two of them, so it ends at 0.8.
    const Case cases[] = {{0, 1.0f / 60, 1, 0},    {0.5f, 1.0f / 60, 1, 10}, {0.99f, 1.0f / 60, 1, 1},
                          {0, 1.0f / 60, 1, 5000}, {0.3f, 0.05f, 1, 12345},  {2, 0.05f, 1, 3},
                          {0, 0.05f, 0, 7},        {0.25f, 0, 1, 100},       {0, 0.4f, 1, 1000001}};
    for (const Case& row : cases) {
        float expected = row.sum;
        for (std::int64_t frame = 0; frame < row.frames; ++frame) {
            expected += row.delta;
            if (expected >= row.period) {
                // The sum goes back to 0 and the overshoot is dropped, so multiplying and taking a
                // remainder would give another result.
                expected = 0;
            }
        }
        // Compared exactly, without a tolerance, so the rounding of each single addition has to be
        // reproduced too. The message is the index of the row.
        EXPECT_EQ(AdvancePeriodicSum(row.sum, row.delta, row.period, row.frames), expected) << &row - cases;
    }
}

TEST(Regeneration, TheLivingRegainFivePerCentASecond) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.SetCurrentHp(10);
    // Four ticks of 5 points lift 10 to 30; the extra 0.08 seconds put the reading safely past the
    // fourth.
    PassTime(4.08f);
    EXPECT_NEAR(hero.CurrentHp(), 30, 1);
    hero.SetCurrentHp(0);
    PassTime(2);
    // Nobody at 0 hit points regenerates, else the dead would rise by themselves.
    EXPECT_EQ(hero.CurrentHp(), 0);
}

} // namespace
} // namespace Fenwyr::Testing
