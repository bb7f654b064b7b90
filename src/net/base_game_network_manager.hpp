#pragma once

#include "core/dev_ext_utils.hpp"
#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/maps/map_enums.hpp"
#include "net/manager/base_game_network_manager_component.hpp"
#include "net/manager/handler_seams.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Fenwyr {

class BaseGameEntity;
class BaseMapInfo;
class BasePlayerCharacterEntity;
class BuildingEntity;
class GameSpawnArea;
class IBuildingSaveData;
class IHitRegistrationManager;
class ILagCompensationManager;
class ItemDropTable;
class MapInfo;
struct ChatMessage;

/// Runs the game over the network: it fills a map, lets clients in, drives the entities and relays chat. A derived
/// manager supplies the handler sets, spawns the players and moves them between maps.
///
/// Add-ons join in through a `BaseGameNetworkManagerComponent`, or through the `DevExtUtils` hooks that bear the names
/// of its methods. There are also the hooks "RegisterClientMessages", "RegisterServerMessages" and "OnPeerConnected".
class BaseGameNetworkManager : public Engine::GameNetworkManager, public HandlerSeams {
public:
    /// Scene, is additive, is online, fraction.
    using SpawnEvent = Engine::Event<std::string, bool, bool, float>;

    static constexpr std::string_view CHAT_SYSTEM_ANNOUNCER_SENDER = "SYSTEM_ANNOUNCER";
    static constexpr std::string_view INSTANTIATES_OBJECTS_DELAY_STATE_KEY = "INSTANTIATES_OBJECTS_DELAY";
    // Seconds.
    static constexpr float UPDATE_ONLINE_CHARACTER_DURATION = 1.0f;
    static constexpr float UPDATE_TIME_OF_DAY_DURATION = 1.0f;
    static constexpr float INSTANTIATES_OBJECTS_DELAY = 0.5f;

    bool useEngineAutoPhysicSyncTransform = true;
    /// Raised while the server fills the map.
    SpawnEvent onSpawnEntitiesStart;
    SpawnEvent onSpawnEntitiesProgress;
    SpawnEvent onSpawnEntitiesFinish;

    Engine::Event<ConnectionId, BasePlayerCharacterEntity&> onRegisterCharacter;
    /// Connection, character id, user id.
    Engine::Event<ConnectionId, std::string, std::string> onUnregisterCharacter;
    Engine::Event<ConnectionId, std::string> onRegisterUser;
    Engine::Event<ConnectionId, std::string> onUnregisterUser;

    /// Set by whatever has moved a collider; the physics catches up once in the next frame.
    bool ShouldPhysicSyncTransforms = false;
    bool ShouldPhysicSyncTransforms2D = false;
    /// Those that the last filling of a map found.
    std::vector<Engine::Ref<GameSpawnArea>> gameSpawnAreas;

    /// The manager that was created last; null when there is none.
    static BaseGameNetworkManager* Singleton() { return s_singleton; }
    /// The map that the server runs or the client plays; null outside the game.
    static BaseMapInfo* CurrentMapInfo() { return s_currentMapInfo; }

    void Describe(Engine::Fields& fields) override;

    ILagCompensationManager& LagCompensationManager() const { return *_lagCompensationManager; }
    IHitRegistrationManager& HitRegistrationManager() const { return *_hitRegistrationManager; }

    // Starting and leaving

    bool StartServer() override;
    using GameNetworkManager::StartClient;
    bool StartClient(std::string address, int port) override;
    void ServerSceneChange(std::string scene) override;
    /// The client shows the message as the reason.
    void KickClient(ConnectionId connectionId, UITextKeys message);
    void Quit();

    bool IsServerReadyToInstantiateObjects();
    bool IsClientReadyToInstantiateObjects();
    /// True once the server has filled the map.
    bool IsServerReadyToInstantiatePlayers() const { return _isServerReadyToInstantiatePlayers; }
    /// Whether the client is stopping only to go on to another server, with the same player.
    bool IsChangingServer() const { return _isChangingServer; }
    /// Makes the templates that the open scenes use known.
    void RegisterEntities();

    // The map

    /// A server also tells its clients. Null is ignored, but an unknown name leaves no map.
    void SetMapInfo(BaseMapInfo* mapInfo);
    void SetMapInfo(std::string_view mapName);
    void SendMapInfo();
    void SendMapInfo(ConnectionId connectionId);
    void SendTimeOfDay();
    void SendTimeOfDay(ConnectionId connectionId);

    // Registries

    void RegisterGameEntity(BaseGameEntity& entity);
    void UnregisterGameEntity(BaseGameEntity& entity);
    virtual void RegisterPlayerCharacter(ConnectionId connectionId, BasePlayerCharacterEntity& player);
    /// Also closes the connection's storage.
    virtual void UnregisterPlayerCharacter(ConnectionId connectionId);
    virtual void RegisterUserId(ConnectionId connectionId, const std::string& userId);
    virtual void UnregisterUserId(ConnectionId connectionId);
    /// Null when the building's template is unknown. `initialize` is set for one that is loaded with its map.
    virtual BuildingEntity* CreateBuildingEntity(const IBuildingSaveData& saveData, bool initialize);
    /// A building of the scene stays registered, so that its ruin is saved.
    virtual void DestroyBuildingEntity(const std::string& id, bool isSceneObject);

    // Warping. Rotations are Euler degrees.

    virtual bool CanWarpCharacter(const BasePlayerCharacterEntity* player) const;
    /// Why no warp can take the player to that map, or `NONE` where one can. An empty name means the current map.
    virtual UITextKeys WarpToMapRefusal(const BasePlayerCharacterEntity& player, const std::string& mapName) const {
        return UITextKeys::NONE;
    }
    bool CanWarpToMap(const BasePlayerCharacterEntity& player, const std::string& mapName) const {
        return WarpToMapRefusal(player, mapName) == UITextKeys::NONE;
    }
    /// `CanWarpToMap`, telling a player whom no warp takes there why. A way to another map that has a price asks this
    /// before it takes anything.
    bool CanWarpToMapOrTell(BasePlayerCharacterEntity& player, const std::string& mapName) const;
    /// Whether the player meets the map's requirement; one who does not is told why, and a level that is short is
    /// named.
    static bool MeetsMapRequirementOrTell(BasePlayerCharacterEntity& player, const BaseMapInfo& map);
    /// Tells a player who does not meet the map's requirement, or whom no warp takes there, why not; otherwise one of
    /// the next two.
    void WarpCharacter(WarpPortalType portalType, BasePlayerCharacterEntity& player, const std::string& mapName,
                       const Vector3& position, bool overrideRotation, const Vector3& rotation);
    /// An empty name means the current map.
    virtual void WarpCharacter(BasePlayerCharacterEntity& player, const std::string& mapName, const Vector3& position,
                               bool overrideRotation, const Vector3& rotation) = 0;
    virtual void WarpCharacterToInstance(BasePlayerCharacterEntity& player, const std::string& mapName,
                                         const Vector3& position, bool overrideRotation, const Vector3& rotation) = 0;
    virtual bool IsInstanceMap() const = 0;
    /// These two say where the player is saved, which is its respawn point where positions are not kept.
    virtual std::string GetCurrentMapId(const BasePlayerCharacterEntity& player) const;
    virtual Vector3 GetCurrentPosition(const BasePlayerCharacterEntity& player) const;
    /// Also turns the player around.
    virtual void SetCurrentPosition(BasePlayerCharacterEntity& player, const Vector3& position);
    /// Sends a player whose time on a timed map is up to the map's respawn map.
    void CheckMapDuration(BasePlayerCharacterEntity& player);
    /// For a player who comes onto a timed map: records his entry where none is, or starts another run where his last
    /// one ran out while he was away.
    void StartTimedRun(BasePlayerCharacterEntity& player) const;
    /// Server, right after a warp to `mapName` that the player did not ask for: tells the player why he was moved. One
    /// moved on this map is told at once, one who left it once he stands on the next map, where his screen shows it,
    /// and one whom the warp could not take there is not told. Where the player's map change took every other player
    /// along, they are told `alongReason` on the next map.
    void TellWhyWarped(BasePlayerCharacterEntity& player, const std::string& mapName, UITextKeys reason,
                       UITextKeys alongReason = UITextKeys::UI_LABEL_TAKEN_ALONG);
    /// Server, right after the leader's map change took every other player along: they are told `reason` on the next
    /// map. Nobody is told where his latest change took nobody along, or where they have been told already.
    void TellThoseTakenAlong(const BasePlayerCharacterEntity& leader, UITextKeys reason);
    /// Server, for a character that has just come to stand on this map: tells him `message` a moment later, once his
    /// screen shows the map, after why he was moved there.
    void TellOnceHere(BasePlayerCharacterEntity& player, UITextKeys message);
    /// Server: tells the player a notice that this side fills in where his screen shows it: at once while he stands
    /// on this map, or once he stands on the next map where a warp has just taken him off it, before why he was moved.
    void TellWhereHeStands(const BasePlayerCharacterEntity& player, UIFormatKeys format,
                           std::vector<std::string> arguments);

    // Timed events. At most one of each type runs.

    bool IsEventActive(EVENT_TYPE eventType) const;
    const std::vector<ItemDropTable*>& GetAllActiveEvents() const { return _activatedEvents; }
    void AddEvent(ItemDropTable& event);
    void RemoveEvent(ItemDropTable& event);
    /// Leaves the rates as they are.
    void ClearEvents() { _activatedEvents.clear(); }
    /// Starts and ends the gameplay rule's events as they fall due, with an announcement.
    void UpdateEvents();
    /// Works the rates, the PvP mode and the monsters' drops out from the running events.
    void UpdateAllEvents();
    /// Whether the event starts by itself and today, by the server's local calendar, is its day.
    bool EventCandAdd(const ItemDropTable& event) const;

    // Chat lines that the server writes

    void ServerSendSystemAnnounce(const std::string& message);
    /// Runs the text as a game master's command in that player's name.
    void ServerSendLocalMessage(const std::string& sender, const std::string& message);

protected:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    void RegisterMessages() override;
    virtual void RegisterHandlerMessages();
    virtual void InitPrefabs();
    virtual void SetServerHandlersRef();
    /// Fills the game instance's server seams with this manager's handlers, or empties them, as a server of an earlier
    /// run would otherwise leave them filled.
    void ShareServerHandlers(bool isShared);
    virtual void SetClientHandlersRef();
    /// Forgets all that a run has left behind.
    virtual void Clean();
    /// Server: unregisters every player for a map change that `leader` makes and that takes them all along. Gives the
    /// ids of the others.
    std::vector<std::string> UnregisterAllAlongWith(const BasePlayerCharacterEntity& leader);
    virtual void CleanHandlers();
    /// Gives each client seam the node's own component for it, or else the default one.
    void PrepareClientHandlers();

    void OnStartServer() override;
    void OnStopServer() override;
    void OnServerTick(float deltaTime) override;
    void OnPeerConnected(ConnectionId connectionId) override;
    bool HandleEnterGameRequest(const RequestContext& context, const Engine::Protocol::EnterGameRequest& request,
                                const Responder<Engine::Protocol::EnterGameResponse>& respond) override;
    void OnServerOnlineSceneLoaded() override;
    /// Awaited before and after the server fills the map.
    virtual Engine::Task<> PreSpawnEntities() { return {}; }
    virtual Engine::Task<> PostSpawnEntities() { return {}; }
    virtual void HandleRequestSafeDisconnect(const RequestContext& context, EmptyMessage request,
                                             const Responder<EmptyMessage>& result);
    virtual void HandleChatAtServer(Engine::Message& message);
    virtual void UpdateOnlineCharacter(BasePlayerCharacterEntity& player);
    /// Marks who is online, and sends each member of a party or guild the state of the others.
    virtual void UpdateOnlineCharacters();

    void OnStartClient() override;
    void OnStopClient() override;
    void OnClientTick(float deltaTime) override;
    void OnClientConnected() override;
    void OnClientDisconnected(const Engine::DisconnectInfo& info) override;
    void OnClientConnectionRefused() override;
    void OnClientSceneChange(const std::string& scene) override;
    void OnClientOnlineSceneLoaded() override;
    void HandleClientReadyResponse(AckResponseCode code) override;
    virtual void HandleWarpAtClient(Engine::Message& message);
    virtual void HandleChatAtClient(Engine::Message& message);

    /// Set it around a stop that only takes the client to another server, so that it keeps its party and guild.
    bool _isChangingServer = false;

private:
    /// One side's wait between loading a map and using it.
    struct Readiness {
        ReadyStates states;
        double sceneLoadedTime = Engine::Time::PreciseUnscaledTime();
        bool isReady = false;

        void UpdateDelayState();
        bool Latch();
    };

    static inline Engine::Ref<BaseGameNetworkManager> s_singleton;
    static inline BaseMapInfo* s_currentMapInfo = nullptr;

    /// By character id: why a character that is on its way to another map was sent there.
    std::unordered_map<std::string, UITextKeys> _warpReasons;
    /// A notice filled in on this side.
    struct FormattedNotice {
        UIFormatKeys format;
        std::vector<std::string> arguments;
    };
    /// By character id: what a character on his way to another map is told there before why he was moved.
    std::unordered_map<std::string, std::vector<FormattedNotice>> _arrivalNotices;
    /// The character whose latest map change took every other player along, and their ids, until it is told why.
    struct TakenAlong {
        std::string leaderId;
        std::vector<std::string> ids;
    } _takenAlong;
    /// The ids of the characters who have come onto this map and whose time on it is not yet checked.
    std::unordered_set<std::string> _timedMapArrivals;

    /// Runs the hook, and then the components' method of the same name.
    template <typename Method, typename... Args>
    void RunAddOns(std::string_view hook, Method method, Args&... arguments) {
        DevExtUtils::InvokeInstanceDevExtMethods(*this, hook, arguments...);
        for (BaseGameNetworkManagerComponent* component : _managerComponents) {
            if (component) {
                (component->*method)(*this, arguments...);
            }
        }
    }

    /// Entities may come and go during the walk. Given how to ask for what the visit reads, each entity is asked some
    /// places ahead of its visit.
    template <typename Visitor>
    void ForEachEnabledEntity(Visitor visit, void (BaseGameEntity::*prefetch)(int stage) const = nullptr);

    void RegisterRequests();
    void ResetServerReadiness();
    Engine::Task<> SpawnEntities();
    Engine::Task<> ProceedUntilClientReady();
    void UpdateServerTimers();
    /// Once a frame, before its first walk: drops the entities destroyed without leaving, and closes the gaps.
    void CheckEntitiesOnce();
    void SyncPhysics();
    /// Gives the current map the mode of the running events; whether its mode has changed.
    bool ApplyEventsToPvpMode();
    /// The same on the server's map, when events run.
    void ApplyRunningEventsToMap();
    void HandleUpdateMapInfoAtClient(Engine::Message& message);
    void HandleUpdateDayNightTimeAtClient(Engine::Message& message);
    void HandleServerEntityStateAtClient(Engine::Message& message);
    void HandleClientEntityStateAtServer(Engine::Message& message);

    Engine::Ref<ILagCompensationManager> _lagCompensationManager;
    Engine::Ref<IHitRegistrationManager> _hitRegistrationManager;
    std::vector<Engine::Ref<BaseGameNetworkManagerComponent>> _managerComponents;

    /// An entity and whether it still exists. The walks read only the pointer: what was alive when the frame's first
    /// walk began is still readable until the frame ends, so a walk need not ask each token whether its entity is gone.
    struct GameEntitySlot {
        BaseGameEntity* entity = nullptr;
        Engine::LifeToken existence;
    };
    /// An entity that leaves only empties its slot; the gaps are closed before a frame's first walk.
    std::vector<GameEntitySlot> _gameEntities;
    std::unordered_map<const void*, std::size_t> _gameEntitySlots;
    std::int64_t _entitiesCheckedInFrame = -1;
    /// What `Engine::DestroyedComponentTotal` was when the tokens were last asked.
    std::uint64_t _destroyedComponentsSeen = 0;

    Readiness _serverReadiness;
    Readiness _clientReadiness;
    Engine::Task<> _spawningEntities;
    Engine::Task<> _proceedingToReady;
    bool _isServerReadyToInstantiatePlayers = false;

    float _updateOnlineCharactersCountDown = 0.0f;
    float _updateTimeOfDayCountDown = 0.0f;
    std::vector<ItemDropTable*> _activatedEvents;
    Engine::Ref<MapInfo> _eventsPvpMap;
};

} // namespace Fenwyr
