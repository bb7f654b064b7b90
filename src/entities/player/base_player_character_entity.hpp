#pragma once

#include "entities/character/base_character_entity.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

namespace Engine {
struct Sprite;
} // namespace Engine

class BaseMonsterCharacterEntity;
class GuildData;
class GuildSkill;
class ICraftingQueueSource;
class PlayerCharacter;
class PlayerCharacterBuildingComponent;
class PlayerCharacterCraftingComponent;
class PlayerCharacterDealingComponent;
class PlayerCharacterDuelingComponent;
class PlayerCharacterEntityMetaData;
class PlayerCharacterNpcActionComponent;
class PlayerCharacterPkComponent;
class Quest;
struct ItemAmount;
struct ItemRequirement;
enum class DeadPunishmentType : std::uint8_t;

/// A player's character in the world. Every operation on a player's record works on it too.
class BasePlayerCharacterEntity : public BaseCharacterEntity,
                                  public IPlayerCharacterData,
                                  public virtual IActivatableEntity {
public:
    /// Keys in the private custom data: how many deliveries of a one-by-one quest remain, and when the last was tried.
    static constexpr int KEY_DELIVERY_REMAINING = 100;
    static constexpr int KEY_LAST_DELIVERY_TIME = 101;

    // The entity's metadata, where it has any, replaces these three.
    std::vector<PlayerCharacter*> characterDatabases;
    Engine::Node* controllerTemplate = nullptr;
    AssetReference controllerTemplateReference;

    std::shared_ptr<Engine::Sprite> playerIcon;
    /// The view that draws the way to a destination.
    Engine::Ref<Engine::Component> pathDrawer;

    // Automatic play. These are not synced, so a server knows them only of the host's own character.
    bool autoAttack = false;
    bool autoSkill = false;
    bool autoRespawnHere = false;
    bool autoPickUp = false;
    bool useAutoElixir = true;
    bool useAutoPotion = false;
    float skillUsageRate = 0.1f;

    /// Set at death: respawning on the spot may cost experience.
    bool lostExp = false;
    /// Above 0 for game masters.
    std::uint8_t userLevel = 0;
    /// While set, the player cannot handle items.
    bool isUpdatingItems = false;

    Engine::Event<int> onDataIdChange;
    Engine::Event<int> onFactionIdChange;
    Engine::Event<float> onStatPointChange;
    Engine::Event<float> onSkillPointChange;
    Engine::Event<int> onUserGoldChange;
    Engine::Event<int> onUserCashChange;
    Engine::Event<int> onPartyIdChange;
    Engine::Event<int> onGuildIdChange;
    Engine::Event<int> onIconDataIdChange;
    Engine::Event<int> onFrameDataIdChange;
    Engine::Event<int> onTitleDataIdChange;
    Engine::Event<bool> onIsPkOnChange;
    Engine::Event<int> onPkPointChange;
    Engine::Event<int> onConsecutivePkKillsChange;
    Engine::Event<bool> onIsWarpingChange;
    Engine::Event<int> onGoldChange;
    /// These are raised at once, for every operation.
    ListEvent onHotkeysOperation;
    ListEvent onQuestsOperation;
    ListEvent onCurrenciesOperation;
    ListEvent onPrivateBoolsOperation;
    ListEvent onPrivateIntsOperation;
    ListEvent onPrivateFloatsOperation;
    ListEvent onPublicBoolsOperation;
    ListEvent onPublicIntsOperation;
    ListEvent onPublicFloatsOperation;

    void Describe(Engine::Fields& fields) override;

    // The player's record

    const std::string& UserId() const final { return _userId; }
    void SetUserId(std::string_view value) final { _userId = value; }
    /// The account's gold where the game stores gold only there.
    int Gold() const final;
    void SetGold(int value) final;
    /// The network manager decides these: what is saved as the player's place.
    std::string CurrentMapName() const final;
    void SetCurrentMapName(std::string_view value) final {}
    Vec3 CurrentPosition() const final;
    void SetCurrentPosition(const Vec3& value) final;
    Vec3 CurrentRotation() const final;
    void SetCurrentRotation(const Vec3& value) final;
    /// The template of the mount that it drives; 0 for none and for a vehicle of the scene.
    int MountDataId() const final;
    void SetMountDataId(int value) final {}

    int DataId() const final { return _dataId.Value(); }
    void SetDataId(int value) final { _dataId.SetValue(value); }
    int FactionId() const final { return _factionId.Value(); }
    void SetFactionId(int value) final { _factionId.SetValue(value); }
    float StatPoint() const final { return _statPoint.Value(); }
    void SetStatPoint(float value) final { _statPoint.SetValue(value); }
    float SkillPoint() const final { return _skillPoint.Value(); }
    void SetSkillPoint(float value) final { _skillPoint.SetValue(value); }
    int UserGold() const final { return _userGold.Value(); }
    void SetUserGold(int value) final { _userGold.SetValue(value); }
    int UserCash() const final { return _userCash.Value(); }
    void SetUserCash(int value) final { _userCash.SetValue(value); }
    int PartyId() const final { return _partyId.Value(); }
    void SetPartyId(int value) final { _partyId.SetValue(value); }
    int GuildId() const final { return _guildId.Value(); }
    void SetGuildId(int value) final { _guildId.SetValue(value); }
    std::string RespawnMapName() const final { return _respawnMapName.Value(); }
    void SetRespawnMapName(std::string_view value) final { _respawnMapName.SetValue(std::string(value)); }
    Vec3 RespawnPosition() const final { return _respawnPosition.Value(); }
    void SetRespawnPosition(const Vec3& value) final { _respawnPosition.SetValue(value); }
    int IconDataId() const final { return _iconDataId.Value(); }
    void SetIconDataId(int value) final { _iconDataId.SetValue(value); }
    int FrameDataId() const final { return _frameDataId.Value(); }
    void SetFrameDataId(int value) final { _frameDataId.SetValue(value); }
    int TitleDataId() const final { return _titleDataId.Value(); }
    void SetTitleDataId(int value) final { _titleDataId.SetValue(value); }
    std::int64_t LastDeadTime() const final { return _lastDeadTime.Value(); }
    void SetLastDeadTime(std::int64_t value) final { _lastDeadTime.SetValue(value); }
    std::int64_t UnmuteTime() const final { return _unmuteTime.Value(); }
    void SetUnmuteTime(std::int64_t value) final { _unmuteTime.SetValue(value); }
    bool IsPkOn() const final { return _isPkOn.Value(); }
    void SetIsPkOn(bool value) final { _isPkOn.SetValue(value); }
    int PkPoint() const final { return _pkPoint.Value(); }
    void SetPkPoint(int value) final { _pkPoint.SetValue(value); }
    int ConsecutivePkKills() const final { return _consecutivePkKills.Value(); }
    void SetConsecutivePkKills(int value) final { _consecutivePkKills.SetValue(value); }
    bool IsWarping() const { return _isWarping.Value(); }
    void SetIsWarping(bool value) { _isWarping.SetValue(value); }
    std::uint8_t GuildRole() const final { return _guildRole; }
    void SetGuildRole(std::uint8_t value) final { _guildRole = value; }
    int SharedGuildExp() const final { return _sharedGuildExp; }
    void SetSharedGuildExp(int value) final { _sharedGuildExp = value; }
    std::int64_t LastUpdate() const final { return _lastUpdate; }
    void SetLastUpdate(std::int64_t value) final { _lastUpdate = value; }
    std::int64_t LastPkOnTime() const final { return _lastPkOnTime; }
    void SetLastPkOnTime(std::int64_t value) final { _lastPkOnTime = value; }
    int HighestPkPoint() const final { return _highestPkPoint; }
    void SetHighestPkPoint(int value) final { _highestPkPoint = value; }
    int HighestConsecutivePkKills() const final { return _highestConsecutivePkKills; }
    void SetHighestConsecutivePkKills(int value) final { _highestConsecutivePkKills = value; }

    IList<CharacterHotkey>& Hotkeys() final { return _hotkeys; }
    const IList<CharacterHotkey>& Hotkeys() const final { return _hotkeys; }
    IList<CharacterQuest>& Quests() final { return _quests; }
    const IList<CharacterQuest>& Quests() const final { return _quests; }
    IList<CharacterCurrency>& Currencies() final { return _currencies; }
    const IList<CharacterCurrency>& Currencies() const final { return _currencies; }
    IList<CharacterDataBoolean>& ServerBools() final { return _serverBools; }
    const IList<CharacterDataBoolean>& ServerBools() const final { return _serverBools; }
    IList<CharacterDataInt32>& ServerInts() final { return _serverInts; }
    const IList<CharacterDataInt32>& ServerInts() const final { return _serverInts; }
    IList<CharacterDataFloat32>& ServerFloats() final { return _serverFloats; }
    const IList<CharacterDataFloat32>& ServerFloats() const final { return _serverFloats; }
    IList<CharacterDataBoolean>& PrivateBools() final { return _privateBools; }
    const IList<CharacterDataBoolean>& PrivateBools() const final { return _privateBools; }
    IList<CharacterDataInt32>& PrivateInts() final { return _privateInts; }
    const IList<CharacterDataInt32>& PrivateInts() const final { return _privateInts; }
    IList<CharacterDataFloat32>& PrivateFloats() final { return _privateFloats; }
    const IList<CharacterDataFloat32>& PrivateFloats() const final { return _privateFloats; }
    IList<CharacterDataBoolean>& PublicBools() final { return _publicBools; }
    const IList<CharacterDataBoolean>& PublicBools() const final { return _publicBools; }
    IList<CharacterDataInt32>& PublicInts() final { return _publicInts; }
    const IList<CharacterDataInt32>& PublicInts() const final { return _publicInts; }
    IList<CharacterDataFloat32>& PublicFloats() final { return _publicFloats; }
    const IList<CharacterDataFloat32>& PublicFloats() const final { return _publicFloats; }

    /// Server: the player with this character id, if it is in the game here.
    static BasePlayerCharacterEntity* FindOnline(const std::string& characterId);

    // Class and identity

    PlayerCharacterEntityMetaData* TryGetMetaData() const;
    const std::vector<PlayerCharacter*>& CharacterDatabases() const;
    /// -1 when the entity cannot play this class.
    int IndexOfCharacterDatabase(int dataId) const;
    CharacterRace* Race() const final;
    EntityInfo GetInfo() const override;
    const BasePlayerCharacterEntity* AsPlayerCharacter() const final { return this; }
    void PrepareRelatesData() override;

    // Components. They exist from creation on, so not on a template.

    /// Null when the template has none.
    PlayerCharacterBuildingComponent* Building() const { return _building; }
    PlayerCharacterCraftingComponent& Crafting() const { return *_crafting; }
    PlayerCharacterDealingComponent& Dealing() const { return *_dealing; }
    PlayerCharacterDuelingComponent& Dueling() const { return *_dueling; }
    PlayerCharacterNpcActionComponent& NpcAction() const { return *_npcAction; }
    PlayerCharacterPkComponent& Pk() const { return *_pk; }

    bool IsDealing() const;
    bool CanDoActions() const final;
    /// Server: `CanDoActions`, and where it fails on a blow, a skill or a trade still under way, the player is told
    /// which.
    bool CanDoActionsOrTell() const;
    bool CanUseItem() const final;

    // As another player meets it

    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override { return false; }
    bool ShouldBeAttackTarget() const override;
    bool ShouldNotActivateAfterFollowed() const override { return true; }
    bool CanActivate() const override { return !IsOwnerClient(); }
    void OnActivate() override;

    // Death and rewards, on the server

    void OnRespawn() override;
    /// Back to life by other means than a respawn, such as a resurrection: the automatic respawn is no longer due.
    void CancelRespawnHere() { _respawnHereTimer.Stop(); }
    /// May take some experience, and gives how much it took; the respawn handler calls it for a respawn on the spot.
    int LostExp();

    using BaseCharacterEntity::OnRewardItem;
    void OnRewardItem(RewardGivenType givenType, int itemDataId, int amount) final;
    void OnRewardGold(RewardGivenType givenType, int gold) final;
    void OnRewardExp(RewardGivenType givenType, int exp, bool isLevelUp) final;
    void OnRewardCurrency(RewardGivenType givenType, int currencyDataId, int amount) final;
    /// Through the database where there is one.
    void AddCash(int cash);

    // Quests, on the server. An id that names no quest does nothing.

    virtual void OnKillMonster(BaseMonsterCharacterEntity& monster);
    virtual void ChangeQuestTracking(int questDataId, bool isTracking);
    /// Does not ask whether the player may have the quest.
    virtual void AcceptQuest(int questDataId);
    virtual void AbandonQuest(int questDataId);
    /// Abandons every quest that needs the player on his ride; gives whether one that was not yet complete failed.
    bool AbandonRideOnlyQuests();
    /// While a quest that needs the player on his ride is under way, getting off would fail it: so he is told.
    UITextKeys SeatRefusal() const override;
    virtual bool CompleteQuest(int questDataId, std::uint8_t selectedRewardIndex);
    /// Hands in one of each item of a one-by-one quest.
    virtual bool DeliveryQuest(int questDataId);
    /// Also works on the owning client.
    virtual bool CanDeliveryItem(int questDataId) const;

    // The owner's requests. Each answers whether it was sent.

    bool CallCmdUseItem(int itemIndex, int amount = 1);
    /// Whether the least times since the last action and since the last item used have passed, so that an item use
    /// is not held off by them.
    bool HasItemUseDelayPassed() const;
    /// In unscaled seconds; the next item can be used only a while after it.
    void SetLastUseItemTime(float time) { _lastUseItemTime = time; }
    bool CallCmdUseGuildSkill(int dataId) { return !IsDead() && _sendUseGuildSkill(dataId); }
    bool CallCmdIncreaseGuildExp(int exp) { return !IsDead() && _sendIncreaseGuildExp(exp); }
    bool CallCmdIncreaseGuildGold(int gold) { return !IsDead() && _sendIncreaseGuildGold(gold); }
    bool CallCmdEnterWarp(Engine::ObjectId objectId);
    bool CallCmdWarp(const std::string& mapId) { return CanDoActions() && _sendWarp(mapId); }
    /// The source is a workbench's object id, or the player's own.
    bool CallCmdAppendCraftingQueueItem(Engine::ObjectId sourceObjectId, int dataId, int amount);
    bool CallCmdChangeCraftingQueueItem(Engine::ObjectId sourceObjectId, int index, int amount);
    bool CallCmdCancelCraftingQueueItem(Engine::ObjectId sourceObjectId, int index);

    bool AssignSkillHotkey(const std::string& hotkeyId, const CharacterSkill& skill);
    /// A piece of equipment is named itself, anything else by its kind.
    bool AssignItemHotkey(const std::string& hotkeyId, const CharacterItem& item);
    bool AssignGuildSkillHotkey(const std::string& hotkeyId, const GuildSkill& guildSkill);
    bool UnAssignHotkey(const std::string& hotkeyId);
    Engine::Command<std::string, HotkeyType, std::string> CallCmdAssignHotkey{
        *this, &BasePlayerCharacterEntity::CmdAssignHotkey};
    Engine::Command<int> CallCompleteQuest{*this, &BasePlayerCharacterEntity::CmdCompleteQuest};
    Engine::Command<int, bool> CallCmdChangeQuestTracking{*this, &BasePlayerCharacterEntity::CmdChangeQuestTracking};

protected:
    BasePlayerCharacterEntity();

    void InitialRequiredComponents() override;
    void EntityAwake() override;
    void EntityUpdate() override;
    void EntityOnDestroy() override;
    void EntityOnSetOwnerClient() override;
    void OnSetOwnerClient(bool isOwnerClient) override;
    void OnKilled(const EntityInfo& lastAttacker) override;

private:
    static constexpr auto kReliable = Engine::Delivery::ReliableOrdered;
    static constexpr auto kOwnerOnly = Engine::SyncMode::ServerToOwner;

    bool CanHandleItems() const final;
    void OnVehicleLeft(UITextKeys why) final;
    void SubscribeOnClient();
    Engine::Task<> StartOwning();
    Engine::Task<Engine::Node*> ChooseControllerTemplate();

    void RecordPlayerKill(BasePlayerCharacterEntity& killer, int pkPoints);
    void KilledDropItems(const EntityInfo& lastAttacker, DeadPunishmentType punishment, int itemCount);
    void RespawnHere();
    void RestartAutoAttack() { autoAttack = true; }

    bool ValidateRequestUseItem(int itemIndex, int amount);
    void CmdUseItem(int itemIndex, int amount);
    void StartCooldown(SkillUsageType type, int dataId, int level);
    /// Null, after a message, for a player without a guild.
    const GuildData* RequireGuild() const;
    void CmdUseGuildSkill(int dataId);
    void CmdIncreaseGuildExp(int exp);
    void CmdIncreaseGuildGold(int gold);
    void CmdAssignHotkey(const std::string& hotkeyId, HotkeyType type, const std::string& relateId);
    void CmdWarp(const std::string& mapId);
    void CmdEnterWarp(Engine::ObjectId objectId);
    /// Why `CanDoActions` fails, where that is for the player to hear: a blow, a skill or a trade still under way.
    UITextKeys ActionsRefusal() const;
    /// In the middle of a blow or a cast, whether the portal keeps him out whatever he waits for, such as for his
    /// level: he is told that rather than to wait, since waiting would not let him through.
    bool IsToldWhyKeptOutRatherThanToWait(const WarpPortalEntity* portal);
    /// Null when there is none or it is out of reach.
    ICraftingQueueSource* ReachCraftingQueue(Engine::ObjectId sourceObjectId);
    void CmdAppendCraftingQueueItem(Engine::ObjectId sourceObjectId, int dataId, int amount);
    void CmdChangeCraftingQueueItem(Engine::ObjectId sourceObjectId, int index, int amount);
    void CmdCancelCraftingQueueItem(Engine::ObjectId sourceObjectId, int index);

    void CmdCompleteQuest(int questDataId) { CompleteQuest(questDataId, 0); }
    void CmdChangeQuestTracking(int questDataId, bool isTracking) { ChangeQuestTracking(questDataId, isTracking); }
    void GiveQuestRewards(const Quest& quest, std::span<const ItemAmount> items);
    void SummonQuestMonster(const BaseMonsterCharacterEntity& source);
    void ResetDeliveryItem(int amount);
    void DecreaseDeliveryItem();
    bool IsDeliveryPossible(int questDataId, int waitSeconds) const;

    Engine::Command<int, int> _sendUseItem{*this, &BasePlayerCharacterEntity::CmdUseItem};
    Engine::Command<int> _sendUseGuildSkill{*this, &BasePlayerCharacterEntity::CmdUseGuildSkill};
    Engine::Command<int> _sendIncreaseGuildExp{*this, &BasePlayerCharacterEntity::CmdIncreaseGuildExp};
    Engine::Command<int> _sendIncreaseGuildGold{*this, &BasePlayerCharacterEntity::CmdIncreaseGuildGold};
    Engine::Command<Engine::ObjectId> _sendEnterWarp{*this, &BasePlayerCharacterEntity::CmdEnterWarp};
    Engine::Command<std::string> _sendWarp{*this, &BasePlayerCharacterEntity::CmdWarp};
    Engine::Command<Engine::ObjectId, int, int> _sendAppendCraftingQueueItem{
        *this, &BasePlayerCharacterEntity::CmdAppendCraftingQueueItem};
    Engine::Command<Engine::ObjectId, int, int> _sendChangeCraftingQueueItem{
        *this, &BasePlayerCharacterEntity::CmdChangeCraftingQueueItem};
    Engine::Command<Engine::ObjectId, int> _sendCancelCraftingQueueItem{
        *this, &BasePlayerCharacterEntity::CmdCancelCraftingQueueItem};

    Engine::SyncField<int> _dataId{*this, kReliable};
    Engine::SyncField<int> _factionId{*this, kReliable};
    Engine::SyncField<float> _statPoint{*this, kReliable, kOwnerOnly};
    Engine::SyncField<float> _skillPoint{*this, kReliable, kOwnerOnly};
    Engine::SyncField<int> _gold{*this, kReliable, kOwnerOnly};
    Engine::SyncField<int> _userGold{*this, kReliable, kOwnerOnly};
    Engine::SyncField<int> _userCash{*this, kReliable, kOwnerOnly};
    Engine::SyncField<int> _partyId{*this, kReliable};
    Engine::SyncField<int> _guildId{*this, kReliable};
    Engine::SyncField<std::string> _respawnMapName{*this, kReliable, kOwnerOnly};
    Engine::SyncField<Vec3> _respawnPosition{*this, kReliable, kOwnerOnly};
    Engine::SyncField<int> _iconDataId{*this, kReliable};
    Engine::SyncField<int> _frameDataId{*this, kReliable};
    Engine::SyncField<int> _titleDataId{*this, kReliable};
    Engine::SyncField<std::int64_t> _lastDeadTime{*this, Engine::Delivery::Sequenced, kOwnerOnly};
    Engine::SyncField<std::int64_t> _unmuteTime{*this};
    Engine::SyncField<bool> _isPkOn{*this, kReliable};
    Engine::SyncField<int> _pkPoint{*this, kReliable};
    Engine::SyncField<int> _consecutivePkKills{*this, kReliable, kOwnerOnly};
    Engine::SyncField<bool> _isWarping{*this, kReliable, kOwnerOnly};
    SyncListCharacterHotkey _hotkeys{*this};
    SyncListCharacterQuest _quests{*this};
    SyncListCharacterCurrency _currencies{*this};
    PlainList<CharacterDataBoolean> _serverBools;
    PlainList<CharacterDataInt32> _serverInts;
    PlainList<CharacterDataFloat32> _serverFloats;
    SyncListCharacterDataBoolean _privateBools{*this};
    SyncListCharacterDataInt32 _privateInts{*this};
    SyncListCharacterDataFloat32 _privateFloats{*this};
    SyncListCharacterDataBoolean _publicBools{*this};
    SyncListCharacterDataInt32 _publicInts{*this};
    SyncListCharacterDataFloat32 _publicFloats{*this};

    std::string _userId;
    std::uint8_t _guildRole = 0;
    int _sharedGuildExp = 0;
    std::int64_t _lastUpdate = 0;
    std::int64_t _lastPkOnTime = 0;
    int _highestPkPoint = 0;
    int _highestConsecutivePkKills = 0;

    // On the player's own node, so they last as long as it does.
    PlayerCharacterBuildingComponent* _building = nullptr;
    PlayerCharacterCraftingComponent* _crafting = nullptr;
    PlayerCharacterDealingComponent* _dealing = nullptr;
    PlayerCharacterDuelingComponent* _dueling = nullptr;
    PlayerCharacterNpcActionComponent* _npcAction = nullptr;
    PlayerCharacterPkComponent* _pk = nullptr;

    Engine::Ref<Engine::Node> _controller;
    Engine::Timer _respawnHereTimer;
    Engine::Timer _restartAutoAttackTimer;
    float _lastUseItemTime = -Math::kInfinity;
};

} // namespace Fenwyr
