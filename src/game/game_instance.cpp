#include "game/game_instance.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/assets/content.hpp"
#include "engine/assets/scene_check.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/scenes.hpp"
#include "game/caches/memory_manager.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/front/loading_screen.hpp"
#include "gamedata/default_execution_orders.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/stats/damage_element.hpp"

namespace Fenwyr {
namespace {

void IndexAmmoItems() {
    for (const auto& [dataId, item] : GameInstance::Items) {
        const IAmmoItem* ammo = AsAmmo(item);
        if (ammo && ammo->GetAmmoType()) {
            GameInstance::ItemsByAmmoType[ammo->GetAmmoType()->DataId()][dataId] = item;
        }
    }
}

const std::string& KeyOrName(const AssetReferenceScene& keyedScene, const EngineScene& scene) {
    return keyedScene.IsValid() ? keyedScene.key : scene.sceneName;
}

} // namespace

GameInstance::~GameInstance() {
    if (s_singleton == this) {
        s_singleton = nullptr;
    }
}

bool GameInstance::DoNotLoadHomeScene() {
    return std::ranges::any_of(LoadHomeScenePreventions, [](const auto& prevention) { return prevention.second; });
}

bool GameInstance::UseMobileInput() {
    return Engine::Application::IsMobile();
}

bool GameInstance::UseConsoleInput() {
    return Engine::Application::IsConsole();
}

int GameInstance::ExecutionOrder() const {
    return DefaultExecutionOrders::GAME_INSTANCE;
}

IWeaponItem* GameInstance::DefaultWeaponItem() const {
    return AsWeapon(defaultWeaponItem);
}

void GameInstance::OnCreate() {
    if (!Engine::Application::HasGraphicsDevice()) {
        Engine::Quality::Settings().vSyncCount = 0;
        Engine::Application::SetTargetFrameRate(serverTargetFrameRate);
    }
    Engine::Application::SetRunsInBackground(true);

    if (s_singleton && !s_singleton->IsDestroyed()) {
        Engine::Destroy(GetNode());
        return;
    }
    Engine::Scenes::KeepAcrossLoads(GetNode());
    s_singleton = this;
    ResetPlayState();
    LoadHomeScenePreventions.clear();
    MemoryManager::PrepareInstance();

    CreateDefaultDefinitions();
    CreateMissingServices();
    IgnoreRaycastLayersValues = {ignoreRaycastLayers.begin(), ignoreRaycastLayers.end()};
    CompleteHomeScenes();
    ClearData();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Awake");
}

void GameInstance::OnStart() {
    gameDatabase->LoadData(*this);
}

void GameInstance::OnDestroy() {
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnDestroy");
}

void GameInstance::CreateDefaultDefinitions() {
    using Engine::Content::Create;
    DefaultArmorType = Create<ArmorType>().GenerateDefaultArmorType();
    DefaultWeaponType = Create<WeaponType>().GenerateDefaultWeaponType();

    Item* bareHands = Create<Item>().GenerateDefaultItem(DefaultWeaponType);
    MonsterWeaponItem = bareHands;
    if (!DefaultWeaponItem()) {
        defaultWeaponItem = bareHands;
    }
    if (!defaultDamageElement) {
        defaultDamageElement = Create<DamageElement>().GenerateDefaultDamageElement(defaultDamageHitEffects,
                                                                                    addressableDefaultDamageHitEffects);
    }
}

void GameInstance::CompleteHomeScenes() {
    for (AssetReferenceScene* keyedScene : {&addressableHomeMobileScene, &addressableHomeConsoleScene}) {
        if (!keyedScene->IsValid()) {
            *keyedScene = addressableHomeScene;
        }
    }
    for (EngineScene* scene : {&homeMobileScene, &homeConsoleScene}) {
        if (!scene->IsSet()) {
            *scene = homeScene;
        }
    }
}

void GameInstance::LoadedGameData() {
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "LoadedGameData");
    AddGameData(Items, defaultWeaponItem);
    AddGameData(Items, &MonsterWeaponItem->Definition());
    MigrateLevelUpEffect();
    if (newCharacterSetting) {
        RelatedData::Register(newCharacterSetting->startItems);
    }
    RelatedData::Register(startItems);
    if (warpPortalDatabase) {
        AddMapWarpPortals(warpPortalDatabase->maps);
    }
    if (npcDatabase) {
        AddMapNpcs(npcDatabase->maps);
    }
    // Only now, so that ammunition which nothing but a start item or a shop names is found too.
    IndexAmmoItems();
    RegisterCashShopItems();
    OnGameDataLoaded();
}

void GameInstance::RegisterCashShopItems() {
    CashShopItems.clear();
    if (cashShopDatabase) {
        AddManyGameData(CashShopItems, cashShopDatabase->cashShopItems);
    }
    for (const auto& [dataId, item] : Items) {
        item->GenerateCashShopItems();
    }
}

void GameInstance::OnGameDataLoaded() {
    OnGameDataLoadedEvent.Raise();
    if (!DoNotLoadHomeScene()) {
        LoadHomeScene();
    }
}

const std::string& GameInstance::GetHomeScene() const {
    if (Engine::Application::IsMobile()) {
        return KeyOrName(addressableHomeMobileScene, homeMobileScene);
    }
    if (Engine::Application::IsConsole()) {
        return KeyOrName(addressableHomeConsoleScene, homeConsoleScene);
    }
    return KeyOrName(addressableHomeScene, homeScene);
}

Engine::Task<> GameInstance::LoadHomeScene() {
    const std::string scene = GetHomeScene();
    if (scene.empty()) {
        co_return;
    }
    // Without its home scene the game has nothing to show: the program stops and says why.
    if (Engine::Result<> readable = Engine::Content::CheckScene(scene); !readable) {
        Engine::Application::QuitWithFailure("the home scene cannot be opened: " + readable.Reason());
        co_return;
    }
    if (ILoadingScreen::Instance) {
        co_await ILoadingScreen::Instance->LoadScene(scene);
    } else if (const Engine::Result<> loaded = co_await Engine::Content::LoadSceneAsync(scene); !loaded) {
        Engine::Log::Error("GameInstance", "Cannot load the home scene: {}", loaded.Reason());
    }
}

} // namespace Fenwyr
