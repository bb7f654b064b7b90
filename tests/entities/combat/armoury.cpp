/*
 * Builds a small game in which damage can be read straight off a target's hit points, and gives
 * tests short calls to arm, teach, aim and strike in it. StartArmoury writes the tables below as
 * content files, then starts the proving ground on them, so it must run before the other helpers.
 * Wield, Teach and SpawnPost set the scene on the server; BeginAttack and BeginSkill then act for
 * the owner, and their Once forms also wait until the character is ready to act again. DamageTo
 * reads the result.
 */
#include "armoury.hpp"

#include "characters/new_character.hpp"
#include "engine/base/files.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/application.hpp"

namespace Fenwyr::Testing {
namespace {

// A weaponType is either written out in place under its own name or refers to a type by name, as
// the Rifle and the Blunderbuss both do with Guns. The templates named for missiles and bombs are
// made from kTemplates, so a new one needs an entry there too. Every weapon deals exactly 10 a
// hit, which makes hits countable: the Blunderbuss, with a fireSpreadAmount of 2, looses three
// shots and takes 30 from a post at close range.
constexpr char kWeapons[] = R"({
  "Shot": { "type": "AmmoType" },
  "Lead": { "type": "AmmoItem", "ammoType": "Shot", "maxStack": 100 },
  "Salt": { "type": "AmmoItem", "ammoType": "Shot", "maxStack": 100 },

  "Rapier": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Point", "damageInfo": { "hitDistance": 3, "hitFov": 120, "hitOnlySelectedTarget": true } } },
  "Cudgel": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Clubs", "damageInfo": { "hitDistance": 3, "hitFov": 120, "impactEffects": "Thuds" } } },
  "Ram": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "doRecoilingAsAttackAnimation": true,
    "weaponType": { "type": "WeaponType", "name": "Rams", "damageInfo": { "hitDistance": 3, "hitFov": 120 } } },
  "Thuds": { "type": "ImpactEffects", "defaultEffect": "templates/thud" },
  "Loud Rapier": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": "Blade",
    "launchClipSettings": [{ "audioClip": "sounds/click.wav" }] },
  "Muffled Rapier": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": "Blade",
    "launchClipSettings": [{ "audioClip": "sounds/click.wav" }], "weaponAbilities": [{ "type": "LaunchSfxWeaponAbility",
    "name": "Muffler", "launchClip": { "audioClip": "sounds/hit.wav", "minRandomVolume": 0.5, "maxRandomVolume": 0.5 } }] },
  "Bow": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Bows", "ammoType": "Shot", "damageInfo": { "damageType": "Missile", "missileDistance": 15,
    "missileSpeed": 30, "missileDamageEntity": "templates/arrow" } } },
  "Longbow": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": "Bows by charge",
    "fireType": "FireOnRelease", "chargeDuration": 1.2 },
  "Bows by charge": { "type": "WeaponType", "damageInfo": { "damageType": "Raycast", "missileDistance": 15 } },
  "Sling": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Slings", "damageInfo": { "damageType": "Missile", "missileDistance": 15, "missileSpeed": 20,
    "missileDamageEntity": "templates/stone" } } },
  "Slingshot": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Slingshots", "damageInfo": { "damageType": "Missile", "missileDistance": 15, "missileSpeed": 20,
    "missileDamageEntity": "templates/flint" } } },
  "Wand": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Wands", "damageInfo": { "damageType": "Missile", "missileDistance": 15, "missileSpeed": 10,
    "missileDamageEntity": "templates/wisp" } } },
  "Crossbow": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Crossbows", "damageInfo": { "damageType": "Missile", "missileDistance": 15, "missileSpeed": 30,
    "missileDamageEntity": "templates/bolt" } } },
  "Mortar": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Mortars", "damageInfo": { "damageType": "Missile", "missileDistance": 15, "missileSpeed": 30,
    "missileDamageEntity": "templates/shell" } } },
  "Drum": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Drums", "damageInfo": { "damageType": "Missile", "missileDistance": 15,
    "missileDamageEntity": "templates/shell" } } },
  "Guns": { "type": "WeaponType", "ammoType": "Shot",
    "damageInfo": { "damageType": "Raycast", "missileDistance": 15, "pierceThroughEntities": 1 } },
  "Rifle": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": "Guns",
    "ammoCapacity": 30, "reloadDuration": 0.5 },
  "Blunderbuss": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": "Guns",
    "ammoCapacity": 30, "reloadDuration": 0.5, "maxAmmoEachReload": 5, "fireSpreadAmount": 2,
    "fireSpreadRange": [1, 1] },
  "Sting": { "type": "StatusEffect", "buff": { "duration": 30 } },
  "Gall": { "type": "StatusEffect", "buff": { "duration": 30 } },
  "Rush": { "type": "StatusEffect", "buff": { "duration": 30 } },
  "Ward": { "type": "StatusEffect", "maxResistanceAmount": 3, "buff": { "duration": 30 } },
  "Barb": { "type": "SocketEnhancerItem", "enemyStatusEffectsWhenAttacking": [["Gall", [1, 1]]],
    "enemyStatusEffectsWhenAttacked": [["Gall", 5]] },
  "Thornblade": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Thorns", "damageInfo": { "hitDistance": 3, "hitFov": 120 } },
    "selfStatusEffectsWhenAttacking": [["Rush", 1]], "enemyStatusEffectsWhenAttacking": [["Ward", 1], ["Sting", [1, 1]]],
    "selfStatusEffectsWhenAttacked": [["Ward", 2]] },
  "Whip": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "weaponType": { "type": "WeaponType",
    "name": "Whips", "damageInfo": { "hitDistance": 5, "hitFov": 120 } } },
  "Bomb": { "type": "WeaponItem", "damageAmount": { "amount": [[10, 10]] }, "destroyImmediatelyAfterFired": true,
    "weaponType": { "type": "WeaponType", "name": "Bombs", "damageInfo": { "damageType": "Throwable",
    "throwForce": 3, "throwableLifeTime": 1, "throwableDamageEntity": "templates/bomb" } } }
})";

// These refer to entries of kWeapons as well: Ward has a maxResistanceAmount of 3, and a Post
// resists it with 3. The hit points of a Post must equal kPostHp, from which DamageTo counts.
// Blaze lasts 3.5 s and burns once a second for 10, so a post that stays in it loses 30; the odd
// half second keeps the last burn away from the end of the fire. A negative recovery, as in Bleed
// and Blight, takes points away.
constexpr char kSkills[] = R"({
  "Smite": { "type": "Skill", "skillAttackType": "Normal", "damageInfo": { "hitDistance": 3, "hitFov": 120 },
    "maxLevel": 2, "consumeMp": 20, "coolDownDuration": 3 },
  "Pelt": { "type": "Skill", "skillAttackType": "Normal", "damageInfo": { "hitDistance": 3, "hitFov": 120 },
    "maxLevel": 2, "requireItems": [{ "item": "Pebble", "amount": 1 }] },
  "Ritual": { "type": "Skill", "skillAttackType": "Normal", "damageInfo": { "hitDistance": 3, "hitFov": 120 },
    "maxLevel": 2, "castDuration": 1, "canBeInterruptedWhileCasting": true },
  "Lob": { "type": "Skill", "skillAttackType": "Normal", "damageInfo": { "damageType": "Throwable", "throwForce": 3,
    "throwableLifeTime": 1, "throwableDamageEntity": "templates/bomb" } },
  "Scroll": { "type": "SkillItem", "usingSkill": "Ritual", "usingSkillLevel": 1, "maxStack": 10 },
  "Blaze": { "type": "SimpleAreaAttackSkill", "areaDamageEntity": "templates/blaze", "castDistance": 10,
    "areaDuration": 3.5, "applyDuration": 1, "damageAmount": { "amount": [[10, 10]] } },
  "Spring": { "type": "SimpleAreaBuffSkill", "areaBuffEntity": "templates/spring", "castDistance": 10,
    "areaDuration": 2.5, "applyDuration": 1, "buff": { "recoveryHp": 10 } },
  "Bless": { "type": "Skill", "skillBuffType": "BuffToTarget", "buffDistance": 3, "buff": { "duration": 5 } },
  "Mend": { "type": "Skill", "skillBuffType": "BuffToUser",
    "buff": { "duration": 5, "recoveryHp": 50 } },
  "Charm": { "type": "Skill", "skillBuffType": "BuffToUser", "buff": { "duration": 600, "useRealTime": true } },
  "Bleed": { "type": "Skill", "skillBuffType": "BuffToUser", "buff": { "duration": 5, "recoveryHp": -30 } },
  "Venom": { "type": "Skill", "skillBuffType": "BuffToUser",
    "buff": { "duration": 10, "damageOverTimes": { "amount": [[0.5, 0.5]] } } },
  "Blight": { "type": "Skill", "skillBuffType": "BuffToUser",
    "buff": { "duration": 2, "recoveryHp": -30, "recoveryMp": -20 } },
  "Stealth": { "type": "Skill", "skillBuffType": "BuffToUser",
    "buff": { "duration": 100, "removeBuffWhenAttackChance": 1 } },
  "Leap": { "type": "Skill", "isWarpToRandomPosition": true },
  "Lash": { "type": "Skill", "skillAttackType": "Normal", "maxLevel": 2,
    "damageInfo": { "hitDistance": 5, "hitFov": 120 } },
  "Surge": { "type": "Skill", "skillAttackType": "Normal", "maxLevel": 2,
    "damageInfo": { "hitDistance": 3, "hitFov": 120 }, "moveForwardSpeed": 16 },
  "Dart": { "type": "Skill", "skillAttackType": "Normal", "maxLevel": 2, "damageInfo": { "damageType": "Missile",
    "missileDistance": 20, "missileSpeed": 10, "missileDamageEntity": "templates/arrow" } },
  "Kin": { "type": "Faction" },
  "Post": { "type": "MonsterCharacter", "stats": { "baseStats": { "hp": 1000, "fallResistance": 1 } },
    "statusEffectResistances": [["Ward", 3]] },
  "Warden": { "type": "MonsterCharacter", "monsterType": "Boss", "stats": { "baseStats": { "hp": 1000 } } }
})";

/// Each of the blows, by its name.
constexpr char kBlow[] = R"("{0}": {{ "type": "Skill", "skillAttackType": "Normal", "maxLevel": 2,
  "damageInfo": {{ "hitDistance": 3, "hitFov": 120 }} }})";

// Each pair is a name and the text of "templates/<name>.json". A template may build on another:
// kin takes everything from post, and so from the dummy, and adds a faction. Names inside a
// template must match its children, as the charger's seats do with Saddle and Pillion; their order
// gives the seat numbers, 0 for the Saddle and 1 for the Pillion.
constexpr std::pair<const char*, const char*> kTemplates[] = {
    {"post", R"({ "template": "templates/dummy",
                  "components": { "MonsterCharacterEntity": { "characterDatabase": "Post" } } })"},
    {"warden", R"({ "template": "templates/dummy",
                    "components": { "MonsterCharacterEntity": { "characterDatabase": "Warden", "faction": "Kin" } } })"},
    {"kin", R"({ "template": "templates/post", "components": { "MonsterCharacterEntity": { "faction": "Kin" } } })"},
    {"arrow", R"({ "components": { "MissileDamageEntity": { "poolSize": 1 } } })"},
    {"bolt", R"({ "components": { "MissileDamageEntity": { "poolSize": 1, "hitDetectionMode": "SphereCast",
                                                        "sphereCastRadius": 0.3 } } })"},
    {"stone", R"({ "components": { "ProjectileDamageEntity": { "poolSize": 1, "hitLayers": -1 } } })"},
    {"flint", R"({ "components": { "ProjectileDamageEntity": { "poolSize": 1, "hitLayers": -1, "destroyDelay": 1,
                                   "projectileObject": "Body", "impactEffect": "Spark", "disappearEffect": "Puff" } },
                  "children": [{ "name": "Body" }, { "name": "Spark" }, { "name": "Puff" }] })"},
    {"charger", R"({ "components": { "NetworkIdentity": { "poolSize": 2 },
        "VehicleEntity": { "hp": 50, "level": 1, "moveSpeedType": "BasedOnDriverMoveSpeed", "driverMoveSpeedRate": 2,
          "seats": [{ "passengingTransform": "Saddle", "canAttack": true, "canUseSkill": true },
                    { "passengingTransform": "Pillion", "canAttack": true, "canUseSkill": true }] },
        "CharacterController": { "center": [0, 0.5, 0], "radius": 0.4, "height": 1 },
        "CharacterControllerEntityMovement": {} },
      "children": [{ "name": "Saddle", "position": [0, 1, 0] }, { "name": "Pillion", "position": [0, 1, -1] }] })"},
    {"thud", R"({ "components": { "GameEffect": { "lifeTime": 9, "poolSize": 1 } } })"},
    {"wisp", R"({ "components": { "HomingMissileDamageEntity": { "poolSize": 1, "seekTargetDetectDistance": 6 } } })"},
    {"shell", R"({ "components": { "MissileDamageEntity": { "poolSize": 1, "explodeDistance": 3 } } })"},
    {"bomb", R"({ "components": { "ThrowableDamageEntity": { "poolSize": 1, "explodeDistance": 5 },
                                  "SphereCollider": { "radius": 0.1 }, "Rigidbody": {} } })"},
    {"blaze", R"({ "layer": 2, "components": { "NetworkIdentity": {}, "AreaDamageEntity": { "poolSize": 1 },
                                               "SphereCollider": { "radius": 3, "isTrigger": true } } })"},
    {"spring", R"({ "components": { "NetworkIdentity": {}, "AreaBuffEntity": { "poolSize": 1 },
                                    "SphereCollider": { "radius": 3, "isTrigger": true } } })"},
};

/// Longer than the least time between two actions.
constexpr float kBreath = 0.15f;

// Takes the aim that the right hand has with no target point given, which is straight ahead.
// BeginAttack and BeginSkill call this first, so that an action doesn't go where an earlier one
// was aimed.
void AimAhead(BaseCharacterEntity& character) {
    bool isLeftHand = false;
    character.SetAimPosition(character.GetAttackAimPosition(isLeftHand));
}

} // namespace

// A second peer has to call this as well, so that both sides know the same weapons, skills and
// templates.
void StartArmoury(Flatness flatness) {
    // Content goes in before StartProvingGround below, since the game is started on it.
    Engine::Content::AddFile("data/weapons.json", kWeapons);
    Engine::Content::AddFile("data/skills.json", kSkills);
    std::vector<std::string> blows;
    for (const char* blow : kBlows) {
        // Doubled braces in the pattern come out as single ones, and {0} becomes the name, so
        // "Jab" gives an entry that begins "Jab": { "type": "Skill". The six skills differ in
        // nothing but their names, so a test can use one after another without waiting for the
        // same skill to cool down.
        blows.push_back(Engine::Text::Format(kBlow, blow));
    }
    // Joining with commas between the entries, and none after the last, keeps the text valid JSON.
    Engine::Content::AddFile("data/blows.json", "{" + Engine::Text::Join(blows, ",") + "}");
    for (const auto& [name, text] : kTemplates) {
        Engine::Content::AddFile("templates/" + std::string(name) + ".json", text);
    }
    const bool isFlat = flatness == Flatness::Flat;
    // The flat post uses the same Post record as the deep one, so it has the same 1000 hit points
    // and DamageTo holds for it too. SpawnPost makes the deep kind; a flat game has to spawn
    // "templates/flat_post" by its own name.
    if (isFlat) {
        Engine::Content::Mount(Engine::Files::Join(Engine::Application::ProgramFolder(), "samplers/movement_2d"));
        Engine::Content::AddFile("templates/flat_post.json", R"({ "components": { "NetworkIdentity": {},
            "CharacterModel2D": {}, "MonsterCharacterEntity2D": { "characterDatabase": "Post" },
            "CircleCollider2D": { "radius": 0.35 }, "RigidBodyEntityMovement2D": {} } })");
    }
    // Without recovery, hit points change by what the test does and not by how long it waits. The
    // doubled braces are again escapes for Format, and the dimension is the one value filled in.
    StartProvingGround(Engine::Text::Format(
        R"({{ "dimensionType": "{0}", "gameplayRule": {{ "type": "DefaultGameplayRule",
              "hpRecoveryRatePerSeconds": 0, "mpRecoveryRatePerSeconds": 0 }} }})",
        isFlat ? "Dimension2D" : "Dimension3D"));
}

// Needs StartArmoury(Flatness::Flat) to have run, for the Runner's record and the flat mover's
// template.
BasePlayerCharacterEntity& PlayFlat() {
    PlayerCharacterData& character = NewFighter("Hero");
    // The record begins as a Fighter's, which brings the things carried, and is then turned into a
    // Runner. The entity is named by the hash of its template's path, so a renamed template must
    // be renamed here too.
    SetNewPlayerCharacterData(character, "Hero", IdOf("Runner"),
                              Engine::NetworkIdentity::HashOf("templates/movers/flat"), 0);
    return PlayAlone(character);
}

// Puts a new weapon in the right hand and leaves the left empty, whatever was held before. The
// returned copy has the id of the equipped item, by which a test can recognise it later, but its
// ammo stays at the number loaded here and doesn't follow the shots.
CharacterItem Wield(BaseCharacterEntity& character, std::string_view weapon, int rounds) {
    CharacterItem item = CharacterItem::Create(IdOf(weapon));
    // A loaded magazine must name its ammunition. Lead is of the type Shot, which the Bow and the
    // Guns take; with no rounds both the ammunition and the count are 0.
    item.ammoDataId = rounds > 0 ? IdOf("Lead") : 0;
    item.ammo = rounds;
    character.SetEquipWeapons({.rightHand = item});
    // These frames let the stats be rebuilt for the new weapon; an attack made sooner could still
    // count with the old ones.
    StepFrames(2);
    return item;
}

// Adds the skill at level 1 without looking for an entry that is already there, so teach a skill
// once per character.
void Teach(BaseCharacterEntity& character, std::string_view skill) {
    character.Skills().Add({.dataId = IdOf(skill), .level = 1});
    StepFrames(2);
}

// The post stands on the ground, at height 0; the two numbers are its place across and along Z.
BaseMonsterCharacterEntity& SpawnPost(float x, float z) {
    return Spawn("templates/post", {x, 0.0f, z});
}

// Right for a target that starts with kPostHp points: one left with 970 has taken 30. Healing
// lowers the number, so this is the net loss and not a sum of hits.
int DamageTo(const BaseMonsterCharacterEntity& post) {
    return kPostHp - post.CurrentHp();
}

// Returns whether the attack was accepted. The blow itself is still to come, so a caller that
// wants its damage must let time pass, as AttackOnce does.
bool BeginAttack(BaseCharacterEntity& character) {
    AimAhead(character);
    bool isLeftHand = false;
    return character.Attack(isLeftHand);
}

void AttackOnce(BaseCharacterEntity& character) {
    // A refused attack is reported but doesn't end the test, and the wait still follows, so a
    // series of attacks keeps its pace.
    EXPECT_TRUE(BeginAttack(character));
    AwaitRest(character);
}

// The point is handed on as the place to aim the skill at, such as the ground where Blaze is laid.
// Left out, it is the world's origin and not the lack of an aim, which matters for a caster who
// stands elsewhere.
bool BeginSkill(BaseCharacterEntity& character, std::string_view skill, const Vector3& point) {
    AimAhead(character);
    // The right hand uses the skill, and the 0 names no target entity.
    return character.UseSkill(IdOf(skill), false, 0, AimPosition::CreatePosition(point));
}

// Waits for the caster and not for what the skill leaves behind: a fire or a dart may go on after
// this returns, so a test must let more time pass before it counts the damage.
void UseSkillOnce(BaseCharacterEntity& character, std::string_view skill, const Vector3& point) {
    EXPECT_TRUE(BeginSkill(character, skill, point));
    AwaitRest(character);
}

void AwaitRest(const BaseCharacterEntity& character) {
    // If no action is playing, as after a refused one, this is met at once and the pause below is
    // all that passes.
    WaitUntil([&] { return !character.IsPlayingActionAnimation(); });
    // The end of the animation alone doesn't promise that the next action is accepted. The pause
    // outlasts the least time between two actions, so a caller may act again straight away.
    PassTime(kBreath);
}

} // namespace Fenwyr::Testing
