/*
 * Sets up a player's entity and ties its synced record to the rest of the game. Awake turns
 * changes of the synced fields and lists into the entity's own events and announces the entity to
 * the client handlers once it has an id and a name. When ownership is known, the owning client
 * gets a controller and the owner's objects and UI, while other clients get the non-owning ones.
 * The remaining methods answer questions about gold, place, mount, class and permitted actions,
 * mostly by asking the game instance, the network manager or the metadata. Rewards are passed on
 * to the player's connection through the server's message handlers.
 */
#include "entities/player/base_player_character_entity.hpp"

#include "characters/player_character.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "engine/render/sprite.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "entities/player/components/player_character_item_lock_and_expire_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "entities/player/components/player_character_pk_component.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/front/player_controller.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/player_log.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {

BasePlayerCharacterEntity::BasePlayerCharacterEntity() {
    for (Engine::SyncListBase* list : std::initializer_list<Engine::SyncListBase*>{
             &_hotkeys, &_quests, &_currencies, &_privateBools, &_privateInts, &_privateFloats}) {
        // The three public lists are not in this loop and keep the default. A new list with
        // private content has to be added here, or it would not be limited to the owner.
        list->forOwnerOnly = true;
    }
    // For these three the owner is the source of the value, unlike the fields that the header
    // declares as going from server to owner.
    _pitch.mode = Engine::SyncMode::OwnerToAll;
    _lookPosition.mode = Engine::SyncMode::OwnerToAll;
    _targetEntityId.mode = Engine::SyncMode::OwnerToAll;
    _targetEntityId.ownerRoute.channel = STATE_DATA_CHANNEL;
}

void BasePlayerCharacterEntity::Describe(Engine::Fields& fields) {
    BaseCharacterEntity::Describe(fields);
    fields.Add("characterDatabases", characterDatabases);
    fields.Add("controllerTemplate", controllerTemplate);
    fields.Add("controllerTemplateReference", controllerTemplateReference);
    fields.Add("playerIcon", playerIcon);
    fields.Add("pathDrawer", pathDrawer);
}

// Gives null in three cases: there are no server handlers, the id is not found, or the character
// found is not of this class, since the cast then yields null.
BasePlayerCharacterEntity* BasePlayerCharacterEntity::FindOnline(const std::string& characterId) {
    IServerUserHandlers* users = GameInstance::ServerUserHandlers;
    return users ? dynamic_cast<BasePlayerCharacterEntity*>(users->TryGetPlayerCharacterById(characterId)) : nullptr;
}

void BasePlayerCharacterEntity::InitialRequiredComponents() {
    BaseCharacterEntity::InitialRequiredComponents();
    Engine::Node& node = GetNode();
    // Only looked up, never added, so this is the one component pointer that may stay null. The
    // others are created when missing, which lets their accessors dereference them without a
    // check.
    _building = node.FindComponent<PlayerCharacterBuildingComponent>();
    _crafting = &node.GetOrAddComponent<PlayerCharacterCraftingComponent>();
    _dealing = &node.GetOrAddComponent<PlayerCharacterDealingComponent>();
    _dueling = &node.GetOrAddComponent<PlayerCharacterDuelingComponent>();
    _npcAction = &node.GetOrAddComponent<PlayerCharacterNpcActionComponent>();
    _pk = &node.GetOrAddComponent<PlayerCharacterPkComponent>();
    node.GetOrAddComponent<PlayerCharacterItemLockAndExpireComponent>();
}

void BasePlayerCharacterEntity::EntityAwake() {
    BaseCharacterEntity::EntityAwake();
    GetNode().tag = CurrentGameInstance().playerTag.Tag();
    GetNode().SetLayer(CurrentGameInstance().playerLayer);

    // The id and the title can arrive in either order, so both lead to the same method, which does
    // nothing until the id and the name are filled.
    _id.onChange.Add(this, &BasePlayerCharacterEntity::SubscribeOnClient);
    _syncTitle.onChange.Add(this, &BasePlayerCharacterEntity::SubscribeOnClient);
    ForwardAndRecache(_dataId, onDataIdChange);
    ForwardAndRecache(_factionId, onFactionIdChange);
    ForwardAndRecache(_partyId, onPartyIdChange);
    ForwardAndRecache(_guildId, onGuildIdChange);
    ForwardAndRecache(_iconDataId, onIconDataIdChange);
    ForwardAndRecache(_frameDataId, onFrameDataIdChange);
    ForwardAndRecache(_titleDataId, onTitleDataIdChange);
    Forward(_statPoint, onStatPointChange);
    Forward(_skillPoint, onSkillPointChange);
    Forward(_gold, onGoldChange);
    Forward(_userGold, onUserGoldChange);
    Forward(_userCash, onUserCashChange);
    Forward(_isPkOn, onIsPkOnChange);
    Forward(_pkPoint, onPkPointChange);
    Forward(_consecutivePkKills, onConsecutivePkKillsChange);
    Forward(_isWarping, onIsWarpingChange);

    // `event` is a reference parameter, so the inner capture refers to the member event itself and
    // stays valid after this helper returns. The event and the list belong to the same entity.
    const auto forwardList = [this](Engine::SyncListBase& list, ListEvent& event) {
        list.onOperation.Add(this, [&event](ListOperation operation, int index) { event.Raise(operation, index); });
    };
    forwardList(_hotkeys, onHotkeysOperation);
    forwardList(_quests, onQuestsOperation);
    forwardList(_currencies, onCurrenciesOperation);
    forwardList(_privateBools, onPrivateBoolsOperation);
    forwardList(_privateInts, onPrivateIntsOperation);
    forwardList(_privateFloats, onPrivateFloatsOperation);
    forwardList(_publicBools, onPublicBoolsOperation);
    forwardList(_publicInts, onPublicIntsOperation);
    forwardList(_publicFloats, onPublicFloatsOperation);
}

// Runs at each change of the id or the title, so a later change of title hands the same entity to
// the handlers again.
void BasePlayerCharacterEntity::SubscribeOnClient() {
    if (GameInstance::ClientCharacterHandlers && !Id().empty() && !CharacterName().empty()) {
        GameInstance::ClientCharacterHandlers->SubscribePlayerCharacter(*this);
    }
}

void BasePlayerCharacterEntity::EntityUpdate() {
    BaseCharacterEntity::EntityUpdate();
    // Repeated in every update while dead, so a target or a movement set after death lasts no
    // longer than the next update.
    if (IsDead()) {
        StopMove();
        SetTargetEntity(nullptr);
    }
}

void BasePlayerCharacterEntity::EntityOnDestroy() {
    BaseCharacterEntity::EntityOnDestroy();
    if (GameInstance::ClientCharacterHandlers) {
        GameInstance::ClientCharacterHandlers->UnsubscribePlayerCharacter(*this);
    }
    // StartOwning creates the controller without giving it a parent, so it is destroyed explicitly
    // here, along with the character it serves.
    Engine::Destroy(_controller);
}

void BasePlayerCharacterEntity::OnSetOwnerClient(bool isOwnerClient) {
    BaseCharacterEntity::OnSetOwnerClient(isOwnerClient);
    const GameInstance& settings = CurrentGameInstance();
    // Awake has already put the node on the player layer. This moves the owner's own character to
    // the playing layer, and back again if ownership is lost.
    GetNode().SetLayer(isOwnerClient ? settings.playingLayer : settings.playerLayer);
}

void BasePlayerCharacterEntity::EntityOnSetOwnerClient() {
    BaseCharacterEntity::EntityOnSetOwnerClient();
    if (IsOwnerClient()) {
        // Not awaited: if the controller template must first be loaded, this method returns before
        // the controller and the owner's UI exist.
        StartOwning();
    } else if (IsClient()) {
        // Reached only on a client that does not own the character. A server without a client
        // creates none of these objects.
        const GameInstance& settings = CurrentGameInstance();
        InstantiateChildren(settings.nonOwningCharacterObjects, GetNode());
        InstantiateChildren(settings.nonOwningCharacterMiniMapObjects, *miniMapUiTransform);
        InstantiateUI(settings.nonOwningCharacterUI);
    }
}

// The controller comes before the owning objects and UI, so those are created after it has been
// given its character. A missing template only logs a warning, and the rest is still created.
Engine::Task<> BasePlayerCharacterEntity::StartOwning() {
    if (Engine::Node* source = co_await ChooseControllerTemplate()) {
        // Remembered so that ChooseControllerTemplate can fall back on it for a later character
        // that finds no template of its own.
        IPlayerController::LastTemplate = source;
        _controller = Engine::Instantiate(*source);
        if (auto* controller = _controller->FindComponent<IPlayerController>()) {
            controller->SetPlayingCharacterEntity(this);
        }
    } else {
        Engine::Log::Warning(GetNode().name, "No controller template is set");
    }
    const GameInstance& settings = CurrentGameInstance();
    InstantiateChildren(settings.owningCharacterObjects, GetNode());
    InstantiateChildren(settings.owningCharacterMiniMapObjects, *miniMapUiTransform);
    InstantiateUI(settings.owningCharacterUI);
}

// Tries the sources in order: own template, default prefab, own reference, default reference, and
// last the template used before. With a default prefab set, an entity that has only a reference
// gets the prefab, and its reference is never loaded.
Engine::Task<Engine::Node*> BasePlayerCharacterEntity::ChooseControllerTemplate() {
    const GameInstance& settings = CurrentGameInstance();
    const PlayerCharacterEntityMetaData* metaData = TryGetMetaData();
    // Metadata replaces the entity's field even when its own template is null: the entity's
    // controllerTemplate is then not tried, and the search goes on to the default prefab.
    if (Engine::Node* own = metaData ? metaData->controllerTemplate : controllerTemplate) {
        co_return own;
    }
    if (settings.defaultControllerPrefab) {
        co_return settings.defaultControllerPrefab;
    }
    const AssetReference& ownReference = metaData ? metaData->controllerTemplateReference : controllerTemplateReference;
    const AssetReference& reference =
        ownReference.IsValid() ? ownReference : settings.addressableDefaultControllerPrefab;
    if (reference.IsValid()) {
        co_return co_await Engine::LoadByKeyAsync<Engine::Node>(reference.key);
    }
    // The remembered template counts only while a controller instance exists; otherwise the result
    // is null and StartOwning logs its warning.
    co_return IPlayerController::Instance ? IPlayerController::LastTemplate.Get() : nullptr;
}

int BasePlayerCharacterEntity::Gold() const {
    return CurrentGameInstance().goldStoreMode == GoldStoreMode::UserGoldOnly ? UserGold() : _gold.Value();
}

// Where only account gold is used, the server turns the wanted total into a change: with 300 on
// the account, SetGold(250) asks for -50. In other modes, and on a client, the value goes to the
// character's own field, which Gold() does not read in the account-only mode.
void BasePlayerCharacterEntity::SetGold(int value) {
    if (CurrentGameInstance().goldStoreMode == GoldStoreMode::UserGoldOnly && IsServer()) {
        // Subtracted in 64 bits because the difference of two ints may not fit in one: 2000000000
        // minus -2000000000 is 4000000000, which is then held at the largest int.
        GameInstance::ServerUserHandlers->ChangeUserGold(UserId(),
                                                         Math::SaturateToInt(std::int64_t{value} - UserGold()));
    } else {
        _gold.SetValue(value);
    }
}

std::string BasePlayerCharacterEntity::CurrentMapName() const {
    const BaseGameNetworkManager* manager = CurrentGameManager();
    return manager ? manager->GetCurrentMapId(*this) : std::string();
}

// Without a manager the entity's own position is given, but the setter below then does nothing, so
// a value set in that state is not read back.
Vec3 BasePlayerCharacterEntity::CurrentPosition() const {
    const BaseGameNetworkManager* manager = CurrentGameManager();
    return manager ? manager->GetCurrentPosition(*this) : Position();
}

void BasePlayerCharacterEntity::SetCurrentPosition(const Vec3& value) {
    if (BaseGameNetworkManager* manager = CurrentGameManager()) {
        manager->SetCurrentPosition(*this, value);
    }
}

Vec3 BasePlayerCharacterEntity::CurrentRotation() const {
    if (CurrentGameInstance().Is2D()) {
        // In 2D the facing direction is the source, not the node's angles. The setter reverses
        // this: it turns the forward vector by the given rotation and keeps its X and Y as the new
        // direction.
        return Math::ToEuler(Math::LookRotation(Math::FromXY(Direction2D().ToVector())));
    }
    return GetNode().EulerAngles();
}

void BasePlayerCharacterEntity::SetCurrentRotation(const Vec3& value) {
    if (CurrentGameInstance().Is2D()) {
        SetDirection2D(DirectionVector2::FromVector(Math::XY(Math::FromEuler(value) * Math::kForward)));
    } else {
        GetNode().SetEulerAngles(value);
    }
}

int BasePlayerCharacterEntity::MountDataId() const {
    const BaseGameEntity* vehicle = PassengingVehicleEntity() ? PassengingVehicleEntity()->Entity() : nullptr;
    // All three must hold. A player in a passenger seat gets 0 even on a mount that another player
    // drives, so the mount is reported for its driver alone.
    const bool drivesMount =
        vehicle && !vehicle->Identity()->IsSceneObject() && PassengingVehicleSeatIndex() == IVehicleEntity::kDriverSeat;
    return drivesMount ? vehicle->HashAssetId() : 0;
}

PlayerCharacterEntityMetaData* BasePlayerCharacterEntity::TryGetMetaData() const {
    return metaDataId ? GameInstance::PlayerCharacterEntityMetaDataList.ValueOr(*metaDataId) : nullptr;
}

// Returns a reference into the metadata or into this entity, not a copy. Code that needs the
// classes should call this rather than read the field, which metadata overrides.
const std::vector<PlayerCharacter*>& BasePlayerCharacterEntity::CharacterDatabases() const {
    const PlayerCharacterEntityMetaData* metaData = TryGetMetaData();
    return metaData ? metaData->characterDatabases : characterDatabases;
}

int BasePlayerCharacterEntity::IndexOfCharacterDatabase(int dataId) const {
    const std::vector<PlayerCharacter*>& classes = CharacterDatabases();
    // Null entries are skipped but still count as positions: in a list of A, null, B, class B has
    // index 2. With duplicates the first one wins.
    const auto found =
        std::ranges::find_if(classes, [dataId](const auto* data) { return data && data->DataId() == dataId; });
    return found == classes.end() ? -1 : static_cast<int>(found - classes.begin());
}

CharacterRace* BasePlayerCharacterEntity::Race() const {
    const PlayerCharacterEntityMetaData* metaData = TryGetMetaData();
    return metaData ? metaData->race : race;
}

EntityInfo BasePlayerCharacterEntity::GetInfo() const {
    return {EntityTypes::Player, GetObjectId(), Id(), DataId(), FactionId(), PartyId(), GuildId(), IsInSafeArea()};
}

void BasePlayerCharacterEntity::PrepareRelatesData() {
    BaseCharacterEntity::PrepareRelatesData();
    GameInstance::AddCharacters({CharacterDatabases().begin(), CharacterDatabases().end()});
}

bool BasePlayerCharacterEntity::IsDealing() const {
    // The pointer is null on a template, which has not run its component setup; that counts as not
    // dealing.
    return _dealing && _dealing->GetDealingState() != DealingState::None;
}
bool BasePlayerCharacterEntity::CanDoActions() const {
    return BaseCharacterEntity::CanDoActions() && !IsDealing() && !IsWarping();
}
// A trade is named before a running action when both apply. A dead or warping player who is not
// trading gets NONE unless, being alive, he is also in the middle of an action.
UITextKeys BasePlayerCharacterEntity::ActionsRefusal() const {
    if (IsDealing()) {
        return UITextKeys::UI_ERROR_FINISH_TRADE_FIRST;
    }
    return !IsDead() && IsPlayingActionAnimation() ? UITextKeys::UI_ERROR_WAIT_UNTIL_ACTION_DONE : UITextKeys::NONE;
}

bool BasePlayerCharacterEntity::CanDoActionsOrTell() const {
    if (CanDoActions()) {
        return true;
    }
    // A failure without a reason stays silent: a player who is only warping gets false and no
    // message.
    if (const UITextKeys refusal = ActionsRefusal(); refusal != UITextKeys::NONE) {
        SendGameMessage(refusal);
    }
    return false;
}

bool BasePlayerCharacterEntity::CanUseItem() const {
    return !IsWarping() && !IsDealing() && BaseCharacterEntity::CanUseItem();
}
// Unlike CanUseItem, this does not ask the base class, but it also refuses while isUpdatingItems
// is set.
bool BasePlayerCharacterEntity::CanHandleItems() const {
    return !IsWarping() && !isUpdatingItems && !IsDealing();
}

float BasePlayerCharacterEntity::GetActivatableDistance() const {
    return CurrentGameInstance().conversationDistance;
}

bool BasePlayerCharacterEntity::ShouldBeAttackTarget() const {
    const BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
    // Answers from the view of the character played on this machine, so it is false where there is
    // none. The null check must stay first, as the later conditions dereference it.
    return playing && !IsOwnerClient() && !IsDeadOrHideFrom(*playing) && CanReceiveDamageFrom(playing->GetInfo());
}

void BasePlayerCharacterEntity::OnActivate() {
    if (IGameplayScreen* screen = IGameplayScreen::Instance) {
        screen->SetActivePlayerCharacter(*this);
    }
}

void BasePlayerCharacterEntity::OnRewardItem(RewardGivenType givenType, int itemDataId, int amount) {
    GameInstance::ServerGameMessageHandlers->NotifyRewardItem(GetConnectionId(), givenType, itemDataId, amount);
}

void BasePlayerCharacterEntity::OnRewardGold(RewardGivenType givenType, int gold) {
    GameInstance::ServerGameMessageHandlers->NotifyRewardGold(GetConnectionId(), givenType, gold);
}

void BasePlayerCharacterEntity::OnRewardExp(RewardGivenType givenType, int exp, bool isLevelUp) {
    // The level-up flag is not passed on; the message carries only the source and the amount.
    GameInstance::ServerGameMessageHandlers->NotifyRewardExp(GetConnectionId(), givenType, exp);
}

void BasePlayerCharacterEntity::OnRewardCurrency(RewardGivenType givenType, int currencyDataId, int amount) {
    GameInstance::ServerGameMessageHandlers->NotifyRewardCurrency(GetConnectionId(), givenType, currencyDataId, amount);
}

void BasePlayerCharacterEntity::AddCash(int cash) {
    // The cash is credited whether or not a database exists; only the log entry depends on one.
    // Every call is logged under the same crafting action, whoever the caller is.
    CreditUserCash(*this, cash);
    if (IPlayerDatabase::Instance) {
        PlayerLog::Write(*this, {.action = "ITEM_CRAFT_ADD_CASH", .level = 1, .amount = cash});
    }
}

} // namespace Fenwyr
