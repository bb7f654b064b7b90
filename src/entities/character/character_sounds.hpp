#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/character/base_character_entity.hpp"
#include "gamedata/presentation/sound_effects.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {

/// Sounds of which one is drawn each time.
struct RandomSoundData {
    std::vector<std::shared_ptr<Engine::AudioClip>> randomAudioClips;

    void Describe(Engine::Fields& fields);
};

using FootstepSoundData = RandomSoundData;
using DeathSoundData = RandomSoundData;

/// The steps of one gait.
struct FootstepSettings {
    FootstepSoundData soundData;
    /// Seconds between steps at the normal speed.
    float stepDelay = 0.35f;
    float stepThreshold = 0.1f;
    float randomVolumeMin = 0.75f;
    float randomVolumeMax = 1.0f;
    float randomPitchMin = 0.75f;
    float randomPitchMax = 1.0f;

    void Describe(Engine::Fields& fields);
};

/// An entity component that plays in one of the player's volume groups. It switches itself off without a client.
class EntitySoundComponent : public BaseGameEntityComponent<BaseGameEntity> {
public:
    /// Without one it makes its own.
    Engine::Ref<Engine::AudioSource> audioSource;
    AudioComponentSettingType settingType = AudioComponentSettingType::Sfx;
    std::string otherSettingId;

    void Describe(Engine::Fields& fields) override;

protected:
    /// False when it has switched itself off.
    bool StartSound(std::string sourceName);
    bool CanPlay() const;
    void Play(const RandomSoundData& sounds, float volume) const;
};

/// Footsteps in a steady rhythm while the entity walks or swims.
class CharacterFootstepSoundComponent final : public EntitySoundComponent {
public:
    FootstepSettings walkFootstepSettings;
    FootstepSettings moveFootstepSettings;
    FootstepSettings sprintFootstepSettings;
    FootstepSettings crouchFootstepSettings;
    FootstepSettings crawlFootstepSettings;
    FootstepSettings swimFootstepSettings;

    void Describe(Engine::Fields& fields) override;
    void EntityStart() override;
    void EntityUpdate() override;
    /// Lets the older settings stand in for `moveFootstepSettings` if only they have clips.
    bool MigrateSettings();

private:
    const FootstepSettings& CurrentFootstepSettings() const;
    void PlayFootstep(const FootstepSettings& settings) const;

    /// The older layout: one set, whose fields lie on the component itself.
    FootstepSettings _olderSettings;
    float _delayCounter = 0;
};

/// One sound each time the character dies.
class CharacterDeathSoundComponent final : public EntitySoundComponent {
public:
    DeathSoundData soundData;

    void Describe(Engine::Fields& fields) override;
    void EntityStart() override;
    void EntityUpdate() override;

private:
    Engine::Ref<BaseCharacterEntity> _character;
    bool _dirtyIsDead = false;
};

} // namespace Fenwyr
