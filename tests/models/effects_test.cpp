/*
 * Checks how effects are placed, followed, reused and ended, whether a buff, the pool or a player
 * component asked for them. Each test acts on a model or the pool, lets time pass through Run, and
 * then counts the active effects that Playing finds. The lengths of the runs matter, because loads
 * and fades need time before their result shows.
 */
#include "core/pool_system.hpp"
#include "engine/assets/content.hpp"
#include "engine/assets/resource.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "model_sampler.hpp"
#include "models/effects/game_effect.hpp"
#include "models/effects/pooling_game_effects.hpp"

namespace Fenwyr {
namespace {

using namespace Engine;

class Effects : public ModelSampler {
protected:
    static std::vector<GameEffect*> Playing() { return Scenes::FindAll<GameEffect>(Inactive::Skip); }
    static GameEffect* Aura() { return Content::Find<GameEffect>("templates/aura"); }

    // The buff comes twice, as made and as a clone, so a test that expects one effect also shows
    // that two entries for one potion do not place two.
    static std::vector<CharacterBuff> Buffs(std::string_view potion) {
        const CharacterBuff buff = CharacterBuff::Create(BuffType::PotionBuff, IdOf(potion));
        return {buff, buff.Clone(true)};
    }
};

TEST_F(Effects, ABuffsEffectFollowsItsSocketAndFadesWithTheBuff) {
    BaseCharacterModel& hero = Model("Playable");
    hero.SetBuffs(Buffs("Glow"));
    hero.SetBuffs(Buffs("Glow"));
    hero.GetNode().SetPosition({5.0f, 0.0f, 5.0f});
    Run(2.0f);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_LT(Math::Distance(Playing()[0]->GetNode().Position(), Vector3(5.0f, 1.0f, 5.0f)), 1e-4f);

    hero.SetBuffs({});
    // The fade outlasts the first 0.3 and is over by 0.6, so the effect is still counted here and
    // gone after the next run.
    Run(0.3f);
    EXPECT_EQ(Playing().size(), 1u);
    Run(0.3f);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(Effects, AnEffectLoadedByKeyIsPlacedOnceAndOnlyIfStillWanted) {
    BaseCharacterModel& hero = Model("Playable");
    hero.SetBuffs(Buffs("Late Glow"));
    // The buff is taken away before any Run, so the load ends when its effect is no longer wanted.
    hero.SetBuffs({});
    Run(0.1f);
    EXPECT_TRUE(Playing().empty());

    // Releasing the assets makes the key load again, so the two equal requests below both come
    // before the load has ended.
    KeyedAssets::ReleaseAll();
    hero.SetBuffs(Buffs("Late Glow"));
    hero.SetBuffs(Buffs("Late Glow"));
    Run(0.1f);
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(Effects, AReusedInstanceHasNothingMoreToDoWithItsLastUser) {
    BaseCharacterModel& hero = Model("Playable");
    hero.SetBuffs(Buffs("Glow"));
    GameEffect* first = Playing().at(0);
    // The hero still has its buff at this point, so the pool hands out an instance that its last
    // user could yet try to stop or move.
    first->PushBack();
    const Vector3 elsewhere{9.0f, 0.0f, 9.0f};
    ASSERT_EQ(PoolSystem::GetInstance(Aura(), elsewhere), first);

    hero.SetBuffs({});
    Run(1.0f);
    EXPECT_FALSE(first->IsIdle());
    EXPECT_EQ(first->GetNode().Position(), elsewhere);
}

// An effect's sound waits in the pool and is heard each time the effect is placed, not before.
TEST_F(Effects, AnEffectsSoundIsHeardWhenItIsPlacedOnly) {
    Content::AddFile("templates/chime.json", R"({
        "components": {"GameEffect": {"lifeTime": 0.3, "poolSize": 1}},
        "children": [{"name": "Sound", "components": {"AudioSource": {"playOnAwake": true},
            "AudioSourceSetter": {"type": "Sfx", "playOnAwake": true, "playOnEnable": true,
                                  "randomClips": "sounds/pick.wav"}}}]})");
    auto* chime = Content::Find<GameEffect>("templates/chime");
    ASSERT_NE(chime, nullptr);
    PoolSystem::InitPool(chime);
    Run(0.1f);
    EXPECT_TRUE(Audio::HeardSounds().empty());

    for (int placing = 0; placing < 2; ++placing) {
        PoolSystem::GetInstance(chime);
        Run(0.05f);
        ASSERT_EQ(Audio::HeardSounds().size(), 1u) << placing;
        EXPECT_EQ(Audio::HeardSounds()[0].clip, *Resources::Get<AudioClip>("sounds/pick.wav"));
        // This outlasts the lifeTime of 0.3, so the second placing starts after the first effect
        // has ended.
        Run(1.5f);
    }
}

TEST_F(Effects, ALoopEndsWhenItsTargetIsDestroyedOrPooled) {
    Node& destroyed = Node::Create("Destroyed");
    Node& pooled = Node::Create("Pooled");
    PoolSystem::GetInstance(Aura())->SetFollowingTarget(&destroyed);
    PoolSystem::GetInstance(Aura())->SetFollowingTarget(&pooled);
    Destroy(destroyed);
    pooled.EndLife();
    Run(0.7f);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(Effects, APooledEffectsPlayerPlacesOneThatFollowsItsContainer) {
    const std::vector<Node*> roots = Scenes::RootsOf("models");
    Node& fountain = **std::ranges::find(roots, "Fountain", &Node::name);
    fountain.FindComponent<PoolingGameEffectsPlayer>()->PlayRandomEffect();
    Run(0.1f);
    ASSERT_EQ(Playing().size(), 1u);
    // Moving the container after the placing shows that the effect follows it and was not merely
    // put there.
    fountain.SetPosition({1.0f, 0.0f, 4.0f});
    Run(0.1f);
    EXPECT_LT(Math::Distance(Playing()[0]->GetNode().Position(), Vector3(1.0f, 0.0f, 4.0f)), 1e-4f);
}

} // namespace
} // namespace Fenwyr
