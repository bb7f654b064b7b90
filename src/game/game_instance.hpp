#pragma once

#include "engine/scene/component.hpp"
#include "game/instance/game_layers.hpp"
#include "game/instance/game_registry.hpp"
#include "game/instance/game_settings.hpp"
#include "game/instance/game_templates.hpp"
#include "game/instance/play_state.hpp"

#include <unordered_set>

namespace Fenwyr {

class BaseDayNightTimeUpdater;
class BaseEquipmentModelBonesSetupManager;
class BaseGMCommands;
class BaseGameDatabase;
class BaseGameSaveSystem;
class BaseGameplayRule;
class BaseInventoryManager;
class BaseMessageManager;
class CashShopDatabase;
class ExpTable;
class IWeaponItem;
class NetworkSetting;
class NewCharacterSetting;
class SocialSystemSetting;

/// The one object that lasts from start-up to exit: the game's settings, services and registered data.
///
/// Creation fills in every service that was left out and ends with the hook "Awake", in which the front adds its own.
/// Start loads the game data and then the home scene.
class GameInstance : public Engine::Component,
                     public GameSettings,
                     public GameTemplates,
                     public GameLayers,
                     public GameRegistry,
                     public PlayState {
public:
    static inline Engine::Event<> OnGameDataLoadedEvent;
    /// While any value is true, the home scene is not loaded after the game data.
    static inline Engine::OrderedMap<std::string, bool> LoadHomeScenePreventions;

    // None of these is null after creation.
    BaseMessageManager* messageManager = nullptr;
    BaseGameSaveSystem* saveSystem = nullptr;
    BaseGameplayRule* gameplayRule = nullptr;
    BaseInventoryManager* inventoryManager = nullptr;
    BaseDayNightTimeUpdater* dayNightTimeUpdater = nullptr;
    BaseEquipmentModelBonesSetupManager* equipmentModelBonesSetupManager = nullptr;
    NetworkSetting* networkSetting = nullptr;
    ExpTable* expTable = nullptr;
    /// By default, one that takes every definition in the content.
    BaseGameDatabase* gameDatabase = nullptr;
    SocialSystemSetting* socialSystemSetting = nullptr;
    /// The weapon of empty hands.
    BaseItem* defaultWeaponItem = nullptr;
    /// The element of damage that names none.
    DamageElement* defaultDamageElement = nullptr;

    // These may stay null.
    BaseGMCommands* gmCommands = nullptr;
    NpcDatabase* npcDatabase = nullptr;
    WarpPortalDatabase* warpPortalDatabase = nullptr;
    NewCharacterSetting* newCharacterSetting = nullptr;
    /// Meant for trying characters out while authoring.
    NewCharacterSetting* testingNewCharacterSetting = nullptr;
    CashShopDatabase* cashShopDatabase = nullptr;

    /// The older form of `expTable`.
    std::vector<int> expTree;

    /// Those of the other platforms default to the common one.
    EngineScene homeScene;
    AssetReferenceScene addressableHomeScene;
    EngineScene homeMobileScene;
    AssetReferenceScene addressableHomeMobileScene;
    EngineScene homeConsoleScene;
    AssetReferenceScene addressableHomeConsoleScene;

    // Made at creation.
    ArmorType* DefaultArmorType = nullptr;
    WeaponType* DefaultWeaponType = nullptr;
    IWeaponItem* MonsterWeaponItem = nullptr;
    std::unordered_set<int> IgnoreRaycastLayersValues;

    /// Null before the first instance is created. It lasts to the end of the frame in which that is destroyed.
    static GameInstance* Singleton() { return s_singleton; }
    static bool DoNotLoadHomeScene();
    static bool UseMobileInput();
    static bool UseConsoleInput();

    ~GameInstance() override;

    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override;

    IWeaponItem* DefaultWeaponItem() const;
    bool HasNewCharacterSetting() const { return newCharacterSetting != nullptr; }

    /// The database calls this once it has registered its contents.
    void LoadedGameData();
    /// What this platform's home scene is loaded by: its key when it has one, or else its name.
    const std::string& GetHomeScene() const;
    Engine::Task<> LoadHomeScene();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline GameInstance* s_singleton = nullptr;

    void CreateDefaultDefinitions();
    void CreateMissingServices();
    void CompleteHomeScenes();
    void RegisterCashShopItems();
    void OnGameDataLoaded();
};

} // namespace Fenwyr
