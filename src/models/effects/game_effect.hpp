#pragma once

#include "core/pool_descriptor.hpp"
#include "gamedata/presentation/sound_effects.hpp"
#include "models/effects/fx_collection.hpp"

#include <optional>

namespace Fenwyr {

/// A pooled sight and sound that follows a node, and puts itself away when its time is up or that node is gone.
class GameEffect : public PoolDescriptor {
public:
    FENWYR_MEMBER_ENUM(PlayMode, std::uint8_t, PlayClipAtPoint, PlayClipAtAudioSource);

    /// Parts that a server has no use for.
    std::vector<Engine::Ref<Engine::Node>> destroyOnServer;
    /// Where on a model it is placed.
    std::string effectSocket;
    /// Runs until `DestroyEffect`.
    bool isLoop = false;
    /// Seconds that it runs, and that it is given to fade after `DestroyEffect`.
    float lifeTime = 0.0f;
    PlayMode playMode = PlayMode::PlayClipAtPoint;
    AudioComponentSettingType settingType = AudioComponentSettingType::Sfx;
    std::string otherSettingId;
    /// One of them sounds at each play.
    std::vector<std::shared_ptr<Engine::AudioClip>> randomSoundEffects;

    void Describe(Engine::Fields& fields) override;

    /// The volume setting that its sound obeys.
    std::string SettingId() const;
    const FxCollection& GetFxCollection();
    Engine::Node* FollowingTarget() const { return _targetLife.IsAlive() ? _followingTarget.Get() : nullptr; }
    /// Null is ignored.
    void SetFollowingTarget(Engine::Node* target);

    virtual void Play();
    /// Lets the parts finish, and ends the effect `lifeTime` later.
    virtual void DestroyEffect();
    void DestroyOnServer();

    void InitPrefab() override;
    void OnGetInstance() override;
    /// One that came from no pool is only switched off.
    void PushBack() override;
    using PoolDescriptor::PushBack;

protected:
    void OnCreate() override;

private:
    void Update() override;
    void LateUpdate() override;
    void PlayRandomSound();

    std::optional<FxCollection> _fxCollection;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::Node> _followingTarget;
    /// A target that goes back to its pool counts as gone.
    Engine::LifeToken _targetLife;
    /// In scaled time; none while it loops.
    std::optional<double> _destroyTime = 0.0;
    bool _intendsToFollow = false;
};

} // namespace Fenwyr
