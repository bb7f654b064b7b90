#pragma once

#include "game/handlers/storage_handlers.hpp"
#include "world/buildings/storage_entity.hpp"

#include <unordered_map>

namespace Fenwyr {

/// What a burning fire makes of one item.
struct ConvertItem {
    ItemAmount item;
    /// The fire needs the amount of one of its fuels to burn.
    bool isFuel = false;
    /// Seconds.
    float convertInterval = 0.0f;
    ItemAmount convertedItem;

    void Describe(Engine::Fields& fields);
};

/// A storage that, while it is lit, burns its fuel and turns the items in it into others.
class CampFireEntity : public StorageEntity {
public:
    /// Of two rows for one item, the later counts.
    std::vector<ConvertItem> convertItems;
    /// Authored as `onInitialTurnOn`, `onInitialTurnOff`, `onTurnOn` and `onTurnOff`.
    SwitchEvents turnOnEvents;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    /// "255:42.5" for a fire that has burnt for 42.5 seconds; "0:0" for one that is out.
    std::string ExtraData() const override;
    void SetExtraData(std::string_view value) override;

    bool IsTurnOn() const { return _isTurnOn.Value(); }
    /// Seconds since it was lit.
    float TurnOnElapsed() const { return _turnOnElapsed.Value(); }

    // Server
    bool CanTurnOn() const;
    void TurnOn();
    void TurnOff();

protected:
    void OnSetup() override;
    void EntityUpdate() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

private:
    static constexpr float kBatchInterval = 1.0f;

    bool HasFuel(const std::vector<CharacterItem>& stored) const;
    void Burn(const std::vector<CharacterItem>& stored, float deltaTime);
    void Prepare(const ConvertItem& row);
    Engine::Task<> Convert(std::vector<StorageConvertItemsEntry> batch);
    void OnIsTurnOnChange(bool isInitial, bool isTurnOn) { turnOnEvents.Raise(isInitial, isTurnOn); }

    Engine::SyncField<bool> _isTurnOn{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<float> _turnOnElapsed{*this};

    /// Seconds until the next conversion, by item data id.
    std::unordered_map<int, float> _remainingTimes;
    std::vector<StorageConvertItemsEntry> _prepared;
    float _batchCountDown = kBatchInterval;
};

} // namespace Fenwyr
