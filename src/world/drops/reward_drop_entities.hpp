#pragma once

#include "world/drops/base_drop_entity.hpp"
#include "world/respawning.hpp"

namespace Fenwyr {

class Currency;

/// What a reward drop pays, and to whom at first.
struct DroppedReward {
    int amount = 0;
    float multiplier = 1.0f;
    RewardGivenType givenType = RewardGivenType::None;
    int giverLevel = 0;
    int sourceLevel = 0;
    std::vector<std::string> looters;
};

/// An amount of experience, gold or a currency on the ground. A summon picks it up for its player.
class BaseRewardDropEntity : public BaseDropEntity {
public:
    static constexpr float GROUND_DETECTION_Y_OFFSETS = 3.0f;

    /// The look of drops of at least this amount.
    struct AppearanceSetting {
        int amount = 0;
        std::vector<Engine::Ref<Engine::Node>> activatingObjects;

        void Describe(Engine::Fields& fields);
    };

    std::vector<AppearanceSetting> appearanceSettings;

    /// Server: spawns an instance of the template on the ground near the point.
    static BaseRewardDropEntity* Drop(const BaseRewardDropEntity& prefab, const Vector3& position,
                                      const Quaternion& rotation, const DroppedReward& reward, float appearDuration);

    /// Also lists `amount`, for a drop that is placed in a scene.
    void Describe(Engine::Fields& fields) override;
    std::string EntityTitle() const override;
    int Amount() const { return _amount.Value(); }
    void SetAmount(int amount) { _amount.SetValue(amount); }

    /// Before the spawn: says how it is replaced.
    virtual void SetSpawnArea(Engine::Ref<GameSpawnAreaOf<BaseRewardDropEntity>> area, BaseRewardDropEntity* prefab,
                              const AssetReferenceBaseRewardDropEntity& addressablePrefab, int level,
                              const Vector3& position);

protected:
    void EntityAwake() override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;
    bool AskAreaForReplacement(float delay) override { return _origin.AskForReplacement(delay); }
    virtual void OnAmountChange(bool isInitial, int amount);

    static BaseCharacterEntity& ReceiverFor(BaseCharacterEntity& picker);

    float _multiplier = 1.0f;
    int _giverLevel = 0;
    int _sourceLevel = 0;

private:
    Engine::SyncField<int> _amount{*this, Engine::Delivery::ReliableOrdered};

    SpawnOrigin<BaseRewardDropEntity> _origin;
    int _authoredAmount = 0;
};

// Each kind's `Drop` uses the game's template and appear duration, and gives null without a template.

/// Pays experience.
class ExpDropEntity : public BaseRewardDropEntity {
public:
    static Engine::Task<Engine::Ref<ExpDropEntity>> Drop(const BaseGameEntity& dropper, DroppedReward reward);

protected:
    bool ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& message) override;
};

/// Pays gold.
class GoldDropEntity : public BaseRewardDropEntity {
public:
    static Engine::Task<Engine::Ref<GoldDropEntity>> Drop(const BaseGameEntity& dropper, DroppedReward reward);

protected:
    bool ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& message) override;
};

/// Pays one currency.
class CurrencyDropEntity : public BaseRewardDropEntity {
public:
    /// The look of drops of one currency. It shows together with the look by amount.
    struct CurrencyAppearanceSetting {
        Currency* currency = nullptr;
        std::vector<Engine::Ref<Engine::Node>> activatingObjects;

        void Describe(Engine::Fields& fields);
    };

    std::vector<CurrencyAppearanceSetting> currencyAppearanceSettings;

    static Engine::Task<Engine::Ref<CurrencyDropEntity>> Drop(const BaseGameEntity& dropper, Currency* currency,
                                                              DroppedReward reward);

    /// Also lists `currency`, for a drop that is placed in a scene.
    void Describe(Engine::Fields& fields) override;
    /// Known on the server.
    Currency* GetCurrency() const { return _currency; }
    void SetCurrency(Currency* currency);

protected:
    void EntityAwake() override;
    void OnSetup() override;
    bool ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& message) override;
    virtual void OnCurrencyDataIdChange(bool isInitial, int dataId);

private:
    Engine::SyncField<int> _currencyDataId{*this, Engine::Delivery::ReliableOrdered};

    Currency* _currency = nullptr;
};

} // namespace Fenwyr
