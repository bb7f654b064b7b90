#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/maps/map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "world/vehicles/vehicle_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <cmath>

namespace Fenwyr {
namespace {

constexpr std::int64_t kGuildGoldLimit = 2'000'000'000;

/// The refusals that are about the item itself; every other one comes from its requirement.
constexpr UITextKeys kItemRefusals[] = {UITextKeys::UI_ERROR_INVALID_ITEM_INDEX, UITextKeys::UI_ERROR_ITEM_IS_LOCKED,
                                        UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS, UITextKeys::UI_ERROR_INVALID_ITEM_DATA,
                                        UITextKeys::UI_ERROR_ITEM_IS_COOLING_DOWN};

/// Whether the player drives the very mount that this item calls up; using it again only brings another of the same.
bool DrivesMountOf(const BasePlayerCharacterEntity& player, const IUsableItem* usable) {
    const auto* mount = dynamic_cast<const IMountItem*>(usable);
    if (!mount || player.MountDataId() == 0) {
        return false;
    }
    const VehicleEntity* vehicle = mount->GetVehicleEntity();
    return (vehicle ? vehicle->HashAssetId() : mount->AddressableVehicleEntity().HashedAssetId()) ==
           player.MountDataId();
}

/// Tells the player why the stack cannot be used, in the words that say most: how long a pet rests or the item cools
/// down, what level it needs.
void TellRefusalToUse(const BasePlayerCharacterEntity& player, int itemIndex, const IUsableItem* usable,
                      UITextKeys refusal) {
    const CharacterItem* stack =
        player.NonEquipItems().HasIndex(itemIndex) ? &player.NonEquipItems()[itemIndex] : nullptr;
    const BaseItem* item = stack ? stack->GetItem() : nullptr;
    if (refusal == UITextKeys::UI_ERROR_ITEM_IS_LOCKED && item && stack->GetPetItem()) {
        ClientGenericActions::ClientReceiveGameMessage(
            UIFormatKeys::UI_FORMAT_PET_RESTING,
            {item->Title(), Engine::Text::N0(std::ceil(std::max(stack->lockRemainsDuration, 0.0f)))});
        return;
    }
    if (refusal == UITextKeys::UI_ERROR_ITEM_IS_COOLING_DOWN && item) {
        ClientGenericActions::TellCoolingDown(player, SkillUsageType::UsableItem, stack->dataId);
        return;
    }
    const int neededLevel = usable ? usable->Requirement().level : 0;
    if (refusal == UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL && item && player.Level() < neededLevel) {
        ClientGenericActions::TellLevelNeeded(item->Title(), neededLevel, player.Level());
        return;
    }
    ClientGenericActions::ClientReceiveGameMessage(refusal);
}

/// Whether the portal's map keeps the player out whatever he waits for, such as for his level or an item he lacks.
bool KeepsOut(const WarpPortalEntity& portal, BasePlayerCharacterEntity& player) {
    return portal.warpToMapInfo && !portal.warpToMapInfo->requirement.HasRequirement(&player);
}

} // namespace

bool BasePlayerCharacterEntity::CallCmdUseItem(int itemIndex, int amount) {
    return ValidateRequestUseItem(itemIndex, amount) && _sendUseItem(itemIndex, amount);
}

bool BasePlayerCharacterEntity::HasItemUseDelayPassed() const {
    return CanDoNextAction() && Engine::Time::UnscaledTime() - _lastUseItemTime >= CurrentGameInstance().useItemDelay;
}

bool BasePlayerCharacterEntity::ValidateRequestUseItem(int itemIndex, int amount) {
    const float now = Engine::Time::UnscaledTime();
    if (!CanUseItem() || !UpdateLastActionTime() || now - _lastUseItemTime < CurrentGameInstance().useItemDelay) {
        return false;
    }
    IUsableItem* usable = nullptr;
    if (UITextKeys refusal{}; !ValidateUsableItemToUse(*this, itemIndex, amount, usable, refusal)) {
        TellRefusalToUse(*this, itemIndex, usable, refusal);
        return false;
    }
    if (DrivesMountOf(*this, usable)) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_ALREADY_RIDING_IT);
    }
    _lastUseItemTime = now;
    return true;
}

void BasePlayerCharacterEntity::CmdUseItem(int itemIndex, int amount) {
    if (amount < 1 || !CanUseItem()) {
        return;
    }
    IUsableItem* usable = nullptr;
    if (UITextKeys refusal{}; !ValidateUsableItemToUse(*this, itemIndex, amount, usable, refusal)) {
        SendGameMessage(std::ranges::count(kItemRefusals, refusal) > 0 ? refusal
                                                                       : UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL);
        return;
    }
    const CharacterItem requested = NonEquipItems()[itemIndex];
    if (amount > requested.amount) {
        SendGameMessage(UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
        return;
    }

    CompleteAutoAcceptQuests(*this, [&requested](const QuestTask& task) {
        return task.taskType == QuestTaskType::UseItem && task.useItem.item &&
               task.useItem.item->DataId() == requested.dataId;
    });
    // Completing a quest takes and gives items.
    itemIndex = IndexOfNonEquipItem(*this, requested.id);
    if (itemIndex < 0 || NonEquipItems()[itemIndex].amount < amount) {
        return;
    }
    StartCooldown(SkillUsageType::UsableItem, requested.dataId, 1);
    usable->UseItem(*this, itemIndex, NonEquipItems()[itemIndex], amount);
    SkillAndBuffComponent().OnUseItem();
}

void BasePlayerCharacterEntity::StartCooldown(SkillUsageType type, int dataId, int level) {
    CharacterSkillUsage usage = CharacterSkillUsage::Create(type, dataId);
    usage.Use(*this, level);
    PutSkillUsage(*this, usage);
}

const GuildData* BasePlayerCharacterEntity::RequireGuild() const {
    const GuildData* guild = GuildId() > 0 ? GameAccess::FindGuild(GuildId()) : nullptr;
    if (!guild) {
        SendGameMessage(UITextKeys::UI_ERROR_NOT_JOINED_GUILD);
    }
    return guild;
}

void BasePlayerCharacterEntity::CmdUseGuildSkill(int dataId) {
    if (IsDead()) {
        return;
    }
    const GuildSkill* skill = GameInstance::GuildSkills.ValueOr(dataId);
    if (!skill || !skill->IsActive()) {
        SendGameMessage(UITextKeys::UI_ERROR_INVALID_GUILD_SKILL_DATA);
        return;
    }
    const GuildData* guild = RequireGuild();
    if (!guild) {
        return;
    }
    const int level = guild->GetSkillLevel(dataId);
    if (level < 1) {
        SendGameMessage(UITextKeys::UI_ERROR_SKILL_LEVEL_IS_ZERO);
        return;
    }
    if (HasCoolDownLeft(*this, SkillUsageType::GuildSkill, dataId)) {
        SendGameMessage(UITextKeys::UI_ERROR_SKILL_IS_COOLING_DOWN);
        return;
    }
    StartCooldown(SkillUsageType::GuildSkill, dataId, level);
    for (const std::string& memberId : guild->GetMemberIds()) {
        if (BasePlayerCharacterEntity* member = FindOnline(memberId)) {
            member->ApplyBuff(dataId, BuffType::GuildSkillBuff, level, GetInfo(), CharacterItem::Empty);
        }
    }
}

void BasePlayerCharacterEntity::CmdIncreaseGuildExp(int exp) {
    if (IsDead() || exp < 1 || exp > Exp() || !RequireGuild()) {
        return;
    }
    GameInstance::ServerGuildHandlers->IncreaseGuildExp(*this, exp);
    SetExp(Exp() - exp);
    SendGameMessage(UITextKeys::UI_LABEL_SUCCESS);
}

void BasePlayerCharacterEntity::CmdIncreaseGuildGold(int gold) {
    const GuildData* guild = IsDead() || gold < 1 || gold > Gold() ? nullptr : RequireGuild();
    if (!guild) {
        return;
    }
    if (std::int64_t{guild->gold} + gold > kGuildGoldLimit) {
        SendGameMessage(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
        return;
    }
    GameInstance::ServerGuildHandlers->IncreaseGuildGold(*this, gold);
    SetGold(Gold() - gold);
    SendGameMessage(UITextKeys::UI_LABEL_SUCCESS);
}

bool BasePlayerCharacterEntity::AssignSkillHotkey(const std::string& hotkeyId, const CharacterSkill& skill) {
    const CharacterHotkey hotkey = CharacterHotkey::Create(hotkeyId, skill);
    return CallCmdAssignHotkey(hotkeyId, hotkey.type, hotkey.relateId);
}

bool BasePlayerCharacterEntity::AssignItemHotkey(const std::string& hotkeyId, const CharacterItem& item) {
    const CharacterHotkey hotkey = CharacterHotkey::Create(hotkeyId, item);
    return CallCmdAssignHotkey(hotkeyId, hotkey.type, hotkey.relateId);
}

bool BasePlayerCharacterEntity::AssignGuildSkillHotkey(const std::string& hotkeyId, const GuildSkill& guildSkill) {
    return CallCmdAssignHotkey(hotkeyId, HotkeyType::GuildSkill, guildSkill.Id());
}

bool BasePlayerCharacterEntity::UnAssignHotkey(const std::string& hotkeyId) {
    return CallCmdAssignHotkey(hotkeyId, HotkeyType::None, std::string());
}

void BasePlayerCharacterEntity::CmdAssignHotkey(const std::string& hotkeyId, HotkeyType type,
                                                const std::string& relateId) {
    // Far more than any bar has; it only keeps a guest from growing the list without end.
    constexpr int kMostHotkeys = 1000;

    if (const int index = IndexOf(_hotkeys, hotkeyId); index >= 0) {
        _hotkeys.Set(index, {hotkeyId, type, relateId});
    } else if (_hotkeys.Count() < kMostHotkeys) {
        _hotkeys.Add({hotkeyId, type, relateId});
    }
}

void BasePlayerCharacterEntity::CmdWarp(const std::string& mapId) {
    const BaseMapInfo* map = CanDoActions() ? GameInstance::MapInfos.ValueOr(mapId) : nullptr;
    if (map && BaseGameNetworkManager::MeetsMapRequirementOrTell(*this, *map) && dynamic_cast<const MapInfo*>(map)) {
        const RespawnPoint point = map->GetRespawnPoint(*this);
        CurrentGameManager()->WarpCharacter(WarpPortalType::Default, *this, point.mapName, point.position, false,
                                            point.rotation);
    }
}

bool BasePlayerCharacterEntity::IsToldWhyKeptOutRatherThanToWait(const WarpPortalEntity* portal) {
    return portal && ActionsRefusal() == UITextKeys::UI_ERROR_WAIT_UNTIL_ACTION_DONE && KeepsOut(*portal, *this);
}

bool BasePlayerCharacterEntity::CallCmdEnterWarp(Engine::ObjectId objectId) {
    if (CanDoActions() || IsToldWhyKeptOutRatherThanToWait(FindSpawned<WarpPortalEntity>(objectId))) {
        return _sendEnterWarp(objectId);
    }
    if (const UITextKeys refusal = ActionsRefusal(); refusal != UITextKeys::NONE) {
        ClientGenericActions::ClientReceiveGameMessage(refusal);
    }
    return false;
}

void BasePlayerCharacterEntity::CmdEnterWarp(Engine::ObjectId objectId) {
    auto* portal = FindSpawned<WarpPortalEntity>(objectId);
    // Kept out, he goes through nothing below, whatever he is doing.
    if ((!IsToldWhyKeptOutRatherThanToWait(portal) && !CanDoActionsOrTell()) || !portal) {
        return;
    }
    if (!IsGameEntityInDistance(portal)) {
        SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
    } else {
        // The portal tells a player whom its map's requirement keeps out why.
        portal->EnterWarp(*this);
    }
}

ICraftingQueueSource* BasePlayerCharacterEntity::ReachCraftingQueue(Engine::ObjectId sourceObjectId) {
    if (!CurrentGameplayRule().CanInteractEntity(*this, sourceObjectId)) {
        return nullptr;
    }
    return sourceObjectId == GetObjectId() ? _crafting : FindSpawned<ICraftingQueueSource>(sourceObjectId);
}

bool BasePlayerCharacterEntity::CallCmdAppendCraftingQueueItem(Engine::ObjectId sourceObjectId, int dataId,
                                                               int amount) {
    return ReachCraftingQueue(sourceObjectId) && _sendAppendCraftingQueueItem(sourceObjectId, dataId, amount);
}

bool BasePlayerCharacterEntity::CallCmdChangeCraftingQueueItem(Engine::ObjectId sourceObjectId, int index, int amount) {
    return ReachCraftingQueue(sourceObjectId) && _sendChangeCraftingQueueItem(sourceObjectId, index, amount);
}

bool BasePlayerCharacterEntity::CallCmdCancelCraftingQueueItem(Engine::ObjectId sourceObjectId, int index) {
    return ReachCraftingQueue(sourceObjectId) && _sendCancelCraftingQueueItem(sourceObjectId, index);
}

void BasePlayerCharacterEntity::CmdAppendCraftingQueueItem(Engine::ObjectId sourceObjectId, int dataId, int amount) {
    ICraftingQueueSource* source = ReachCraftingQueue(sourceObjectId);
    if (UITextKeys refusal{}; source && !AppendCraftingQueueItem(*source, *this, dataId, amount, refusal)) {
        SendGameMessage(refusal);
    }
}

void BasePlayerCharacterEntity::CmdChangeCraftingQueueItem(Engine::ObjectId sourceObjectId, int index, int amount) {
    if (ICraftingQueueSource* source = ReachCraftingQueue(sourceObjectId)) {
        ChangeCraftingQueueItem(*source, *this, index, amount);
    }
}

void BasePlayerCharacterEntity::CmdCancelCraftingQueueItem(Engine::ObjectId sourceObjectId, int index) {
    if (ICraftingQueueSource* source = ReachCraftingQueue(sourceObjectId)) {
        CancelCraftingQueueItem(*source, *this, index);
    }
}

} // namespace Fenwyr
