#include "ui/story/ui_character_quest.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/items/drops/item_drop_manager.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/maps/map_placements.hpp"
#include "gamedata/quests/quest.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/behaviours/small_behaviours.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/framework/views/ui_window.hpp"
#include "ui/guides/path_drawer.hpp"
#include "ui/story/ui_quest_reward_item_selection.hpp"
#include "ui/story/ui_quest_task.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Fenwyr {

namespace {

constexpr float kNavigationDistance = 1024.0f;

/// The dialog that an NPC placed so starts with, as the server places it: a placement's own dialog or graph replaces
/// its template's.
const BaseNpcDialog* PlacedStartDialog(const Npc& placement) {
    if (placement.startDialog || placement.graph) {
        return NpcEntity::StartDialogOf(placement.startDialog, placement.graph);
    }
    return placement.entityPrefab ? placement.entityPrefab->StartDialog() : nullptr;
}

/// Whether an NPC that starts with the dialog stands on this map, though beyond the way's reach: a guest keeps the NPCs
/// of the map's scene while it does not see them, and the game data lists the NPCs that the server places on each map.
bool StandsOnThisMap(const BaseNpcDialog& dialog) {
    for (const NpcEntity* npc : Engine::Scenes::FindAll<NpcEntity>(Engine::Inactive::Include)) {
        if (npc->StartDialog() == &dialog) {
            return true;
        }
    }
    const GameInstance* game = GameInstance::Singleton();
    const BaseMapInfo* here = BaseGameNetworkManager::CurrentMapInfo();
    if (!game || !game->npcDatabase || !here) {
        return false;
    }
    const auto startsWith = [&dialog](const Npc& placement) { return PlacedStartDialog(placement) == &dialog; };
    return std::ranges::any_of(game->npcDatabase->maps, [here, &startsWith](const Npcs& map) {
        return map.mapInfo == here && std::ranges::any_of(map.npcs, startsWith);
    });
}

/// Another map on which an NPC that starts with the dialog stands: the first that the game data places it on, else the
/// first whose scene holds it; null when none does.
const BaseMapInfo* MapWhereItStands(const BaseNpcDialog& dialog) {
    const BaseMapInfo* here = BaseGameNetworkManager::CurrentMapInfo();
    const auto startsWith = [&dialog](const Npc& placement) { return PlacedStartDialog(placement) == &dialog; };
    if (const GameInstance* game = GameInstance::Singleton(); game && game->npcDatabase) {
        for (const Npcs& map : game->npcDatabase->maps) {
            if (map.mapInfo && map.mapInfo != here && std::ranges::any_of(map.npcs, startsWith)) {
                return map.mapInfo;
            }
        }
    }
    const auto startsThere = [&dialog](const NpcEntity* npc) { return npc->StartDialog() == &dialog; };
    for (const auto& [id, map] : GameInstance::MapInfos) {
        const std::string scene = GetSceneInfo(map);
        const Engine::Node* contents = map != here && !scene.empty() ? Engine::Content::FindScene(scene) : nullptr;
        if (contents &&
            std::ranges::any_of(contents->FindAllInChildren<NpcEntity>(Engine::Inactive::Include), startsThere)) {
            return map;
        }
    }
    return nullptr;
}

/// Whether the portal may send the player to the map: by a point that it keeps for the player's faction, or else for
/// everyone, and by its own destination where it keeps none. A portal without a destination of its own sends nobody.
bool LeadsTo(const WarpPortalEntity& portal, const BaseMapInfo& map, int factionId) {
    if (!portal.warpToMapInfo) {
        return false;
    }
    const std::vector<const WarpPointByCondition*> points = WarpPointsFor(portal.warpPointsByCondition, factionId);
    return points.empty() ? portal.warpToMapInfo == &map
                          : std::ranges::any_of(points, [&map](const WarpPointByCondition* point) {
                                return point->warpToMapInfo == &map;
                            });
}

/// The portal of this map nearest to the player that leads to the map; null when none does.
const WarpPortalEntity* NearestPortalTo(const BasePlayerCharacterEntity& player, const BaseMapInfo& map) {
    const WarpPortalEntity* nearest = nullptr;
    float nearestAway = 0.0f;
    for (const WarpPortalEntity* portal : WarpPortalEntity::All()) {
        const float away = Math::Distance(player.Position(), portal->Position());
        if (LeadsTo(*portal, map, player.FactionId()) && (!nearest || away < nearestAway)) {
            nearest = portal;
            nearestAway = away;
        }
    }
    return nearest;
}

/// The way from one place to another as the compass of the map window points it: north is +Z, east +X.
UITextKeys CompassWayTo(const Vector3& from, const Vector3& to) {
    static constexpr std::array kWays = {UITextKeys::UI_LABEL_WAY_NORTH, UITextKeys::UI_LABEL_WAY_NORTH_EAST,
                                         UITextKeys::UI_LABEL_WAY_EAST,  UITextKeys::UI_LABEL_WAY_SOUTH_EAST,
                                         UITextKeys::UI_LABEL_WAY_SOUTH, UITextKeys::UI_LABEL_WAY_SOUTH_WEST,
                                         UITextKeys::UI_LABEL_WAY_WEST,  UITextKeys::UI_LABEL_WAY_NORTH_WEST};
    const float bearing = Math::Repeat(std::atan2(to.x - from.x, to.z - from.z) * Math::kRadiansToDegrees, 360.0f);
    return kWays[static_cast<std::size_t>(std::lround(bearing / 45.0f)) % kWays.size()];
}

/// Whether the map tells that the foe is found on it.
bool LivesOn(const BaseMapInfo& map, const MonsterCharacter& foe) {
    const auto isAmong = [&foe](const std::vector<MonsterCharacter*>& kinds) {
        return std::ranges::find(kinds, &foe) != kinds.end();
    };
    return isAmong(map.monsters) || isAmong(map.dravokStones) || isAmong(map.bosses);
}

/// Another map where the foe lives, as the maps tell what is found on them; null when none does, or when it lives on
/// this map too.
const BaseMapInfo* MapWhereItLives(const MonsterCharacter& foe) {
    const BaseMapInfo* here = BaseGameNetworkManager::CurrentMapInfo();
    if (here && LivesOn(*here, foe)) {
        return nullptr;
    }
    for (const auto& [id, map] : GameInstance::MapInfos) {
        if (map && map != here && LivesOn(*map, foe)) {
            return map;
        }
    }
    return nullptr;
}

/// No way can be drawn to what stands on another map, so the player is told so and, where it can be found, on which
/// map it stands and which portal of this map leads there; a guest is told too that only the host takes everybody to
/// another map. Gives that portal, to which the way can be drawn instead, or null.
const WarpPortalEntity* TellTheWayLeadsOffTheMap(const BasePlayerCharacterEntity& player, const std::string& title,
                                                 const BaseMapInfo* there) {
    const WarpPortalEntity* portal = nullptr;
    if (there) {
        portal = NearestPortalTo(player, *there);
        if (portal) {
            const float away = Math::Distance(player.Position(), portal->Position());
            ClientGenericActions::ClientReceiveGameMessage(
                UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP_BY_PORTAL,
                {title, there->Title(), Engine::Text::N0(std::ceil(away)),
                 LanguageManager::GetText(CompassWayTo(player.Position(), portal->Position()))});
        } else {
            ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP,
                                                           {title, there->Title()});
        }
    } else {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NPC_ON_ANOTHER_MAP, {title});
    }
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    const BaseMapInfo* here = BaseGameNetworkManager::CurrentMapInfo();
    if (!manager) {
        return portal;
    }
    for (const auto& [id, map] : GameInstance::MapInfos) {
        if (map == here) {
            continue;
        }
        if (const UITextKeys refusal = manager->WarpToMapRefusal(player, map->Id());
            refusal == UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP) {
            ClientGenericActions::ClientReceiveGameMessage(refusal);
        }
        return portal;
    }
    return portal;
}

/// An NPC of this map beyond the way's reach: the player is told how far off it stands, where this game sees it, or
/// that it stands too far off to be seen (a guest sees only what is near).
void TellTheWayIsTooLong(const BasePlayerCharacterEntity& player, const BaseNpcDialog& dialog) {
    for (const NpcEntity* npc : Engine::Scenes::FindAll<NpcEntity>()) {
        if (npc->StartDialog() == &dialog) {
            const float away = Math::Distance(player.Position(), npc->Position());
            ClientGenericActions::ClientReceiveGameMessage(
                UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH,
                {npc->Title(), Engine::Text::N0(std::ceil(away)), Engine::Text::N0(kNavigationDistance)});
            return;
        }
    }
    ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NPC_OUT_OF_SIGHT, {dialog.Title()});
}

/// The dialog of every NPC of the game, each once: those of this map's scene nearest the player first, then those that
/// the game data places on each map, then those of the other maps' scenes.
std::vector<const BaseNpcDialog*> EveryNpcsStartDialog(const BasePlayerCharacterEntity& player) {
    std::vector<const BaseNpcDialog*> dialogs;
    const auto add = [&dialogs](const BaseNpcDialog* dialog) {
        if (dialog && std::ranges::find(dialogs, dialog) == dialogs.end()) {
            dialogs.push_back(dialog);
        }
    };
    std::vector<NpcEntity*> here = Engine::Scenes::FindAll<NpcEntity>(Engine::Inactive::Include);
    std::ranges::sort(here, {},
                      [&player](const NpcEntity* npc) { return Math::Distance(player.Position(), npc->Position()); });
    for (const NpcEntity* npc : here) {
        add(npc->StartDialog());
    }
    if (const GameInstance* game = GameInstance::Singleton(); game && game->npcDatabase) {
        for (const Npcs& map : game->npcDatabase->maps) {
            std::ranges::for_each(map.npcs, [&add](const Npc& placement) { add(PlacedStartDialog(placement)); });
        }
    }
    const BaseMapInfo* current = BaseGameNetworkManager::CurrentMapInfo();
    for (const auto& [id, map] : GameInstance::MapInfos) {
        const std::string scene = GetSceneInfo(map);
        if (const Engine::Node* contents =
                map != current && !scene.empty() ? Engine::Content::FindScene(scene) : nullptr) {
            for (const NpcEntity* npc : contents->FindAllInChildren<NpcEntity>(Engine::Inactive::Include)) {
                add(npc->StartDialog());
            }
        }
    }
    return dialogs;
}

/// Whether a page of the talk makes the item.
bool Crafts(const NpcDialog& page, const BaseItem* item) {
    const ItemRandomByWeightTable* products =
        page.type == NpcDialogType::CraftItem ? page.itemCraft.craftingItem : nullptr;
    return item && products &&
           std::ranges::any_of(products->CacheRandomItems(),
                               [item](const ItemRandomByWeight& entry) { return entry.item == item; });
}

/// The dialog with which the NPC who does the open task's work starts his talk: whom a talk task sends the player to,
/// or who makes the item that a craft or collect task asks for. Null for other tasks, and when no NPC does it.
const BaseNpcDialog* StartOfTheTasksNpc(const BasePlayerCharacterEntity& player, const QuestTask& task) {
    const auto does = [&task](const NpcDialog* page) {
        switch (task.taskType) {
        case QuestTaskType::TalkToNpc:
            return page == task.talkToNpcDialog;
        case QuestTaskType::CraftItem:
            return Crafts(*page, task.craftItem.item);
        case QuestTaskType::CollectItem:
            return Crafts(*page, task.itemAmount.item);
        default:
            return false;
        }
    };
    if (task.taskType == QuestTaskType::TalkToNpc && task.npcEntity && task.npcEntity->StartDialog()) {
        return task.npcEntity->StartDialog();
    }
    for (const BaseNpcDialog* start : EveryNpcsStartDialog(player)) {
        if (std::ranges::any_of(PagesOfTheTalk({start}), does)) {
            return start;
        }
    }
    return nullptr;
}

/// Whether the open task is done on foes of the kind: those that a kill task counts, or those that drop, of their own,
/// what a collect task asks for.
bool IsTheTasksFoe(const QuestTask& task, const MonsterCharacter* kind) {
    if (!kind) {
        return false;
    }
    switch (task.taskType) {
    case QuestTaskType::KillMonster:
        return kind == task.monsterCharacterAmount.monster;
    case QuestTaskType::CollectItem:
        return task.itemAmount.item &&
               std::ranges::any_of(kind->itemDropManager.randomItems, [&task](const ItemDrop& drop) {
                   return drop.item == task.itemAmount.item && drop.dropRate > 0.0f;
               });
    default:
        return false;
    }
}

using FoesAndTheirMap = std::pair<const MonsterCharacter*, const BaseMapInfo*>;

/// A kind of foe that the open task is done on, and the other map where it lives; none where every such foe lives on
/// this map too, or on no map.
FoesAndTheirMap FoesElsewhere(const QuestTask& task) {
    for (const auto& [id, kind] : GameInstance::MonsterCharacters) {
        if (IsTheTasksFoe(task, kind)) {
            if (const BaseMapInfo* there = MapWhereItLives(*kind)) {
                return {kind, there};
            }
        }
    }
    return {nullptr, nullptr};
}

/// A kind of foe that the open task is done on and that lives on this map, while a guest sees none of it: a guest sees
/// only what is near. Null on the host, who sees every foe of the map.
const MonsterCharacter* FoesUnseenHere(const QuestTask& task) {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    const BaseMapInfo* here = BaseGameNetworkManager::CurrentMapInfo();
    if (!manager || manager->IsServer() || !here) {
        return nullptr;
    }
    const std::vector<BaseMonsterCharacterEntity*> seen = Engine::Scenes::FindAll<BaseMonsterCharacterEntity>();
    for (const auto& [id, kind] : GameInstance::MonsterCharacters) {
        if (IsTheTasksFoe(task, kind) && LivesOn(*here, *kind) &&
            std::ranges::none_of(
                seen, [kind](const BaseMonsterCharacterEntity* foe) { return foe->characterDatabase == kind; })) {
            return kind;
        }
    }
    return nullptr;
}

/// The nearest thing on this map, within the way's reach, where the open task's work is done: a living foe that a
/// kill task counts or that drops what a collect task asks for, a drop on the ground that holds what a collect task
/// asks for, or a resource that yields what a harvest or collect task asks for. Null for other tasks.
const BaseGameEntity* NearestPlaceOfTheTask(const BasePlayerCharacterEntity& player, const QuestTask& task) {
    const BaseGameEntity* nearest = nullptr;
    float nearestAway = kNavigationDistance;
    const auto consider = [&](const BaseGameEntity& entity) {
        if (const float away = Math::Distance(player.Position(), entity.Position()); away <= nearestAway) {
            nearest = &entity;
            nearestAway = away;
        }
    };
    for (const BaseMonsterCharacterEntity* foe : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (!foe->IsDead() && IsTheTasksFoe(task, foe->characterDatabase)) {
            consider(*foe);
        }
    }
    const BaseItem* wanted = task.taskType == QuestTaskType::HarvestItem   ? task.harvestItem.item
                             : task.taskType == QuestTaskType::CollectItem ? task.itemAmount.item
                                                                           : nullptr;
    if (wanted) {
        // What is to be brought may already lie on the ground, as a felled foe's drop that is not yet picked up.
        for (const ItemDropEntity* drop : Engine::Scenes::FindAll<ItemDropEntity>()) {
            if (drop->IsAbleToLoot(player) &&
                std::ranges::any_of(drop->DropItems(), [wanted](const CharacterItem& item) {
                    return item.dataId == wanted->DataId() && item.amount > 0;
                })) {
                consider(*drop);
            }
        }
        for (const HarvestableEntity* resource : Engine::Scenes::FindAll<HarvestableEntity>()) {
            if (!resource->harvestable || resource->CurrentHp() <= 0) {
                continue;
            }
            if (const std::vector<const BaseItem*> yields = resource->harvestable->YieldedItems();
                std::ranges::find(yields, wanted) != yields.end()) {
                consider(*resource);
            }
        }
    }
    return nearest;
}

/// The first task of the record that is not done yet; null when there is none, or no record.
const QuestTask* FirstOpenTask(const Quest& quest, const CharacterQuest* record, const IPlayerCharacterData& player) {
    if (!record || record->isComplete) {
        return nullptr;
    }
    const std::vector<QuestTask>& tasks = quest.GetTasks(record->randomTasksIndex);
    for (int index = 0; index < std::ssize(tasks); ++index) {
        if (!record->GetProgress(player, index).isComplete) {
            return &tasks[index];
        }
    }
    return nullptr;
}

/// Puts details that the scene stands apart from the layout by the reward looked at, which may lie far down the list.
/// They stand beside the window that shows the rewards, with their foot at the top of the reward's row, so that they
/// cover none of the lines the player reads there: to its right, or to its left where the screen leaves no room on the
/// right. Where neither side has room, they stand just above the reward from its left edge, or just below it where the
/// screen leaves no room above; there they cover none of the rewards of its row, so that another can be looked at.
/// They stay wholly on the screen.
void PlaceBy(UICharacterItem& details, const UICharacterItem& reward) {
    auto* box = details.FindComponent<Engine::RectTransform>();
    const auto* cell = reward.FindComponent<Engine::RectTransform>();
    const Engine::RectTransform* parent = box ? box->Parent() : nullptr;
    const Engine::Canvas* canvas = box ? box->RootCanvas() : nullptr;
    if (!cell || !parent || !canvas || !box->IgnoresLayout() || parent->LocalRect().height <= 0.0f) {
        return;
    }
    Engine::Canvas::ForceLayout();
    const float scale = parent->WorldRect().height / parent->LocalRect().height;
    if (scale <= 0.0f) {
        return;
    }
    constexpr float kSpace = 4.0f;
    const Engine::Rect screen = canvas->Rectangle().WorldRect();
    const Engine::Rect present = box->WorldRect();
    const Engine::Rect by = cell->WorldRect();
    const auto moveTo = [&](Vector2 bottomLeft) {
        KeepInScreenBounds::KeepRectInBounds(*box, box->AnchoredPosition() + (bottomLeft - present.Min()) / scale);
    };
    const UIWindow* window = reward.GetNode().FindInParents<UIWindow>();
    const auto* frame = window ? window->GetNode().FindComponent<Engine::RectTransform>() : nullptr;
    if (frame) {
        const Engine::Rect around = frame->WorldRect();
        const float right = around.Max().x + kSpace * scale;
        const float left = around.Min().x - kSpace * scale - present.width;
        if (right + present.width <= screen.Max().x) {
            moveTo({right, by.Max().y});
            return;
        }
        if (left >= screen.Min().x) {
            moveTo({left, by.Max().y});
            return;
        }
    }
    const float bottomAbove = by.Max().y + kSpace * scale;
    const bool fitsAbove = bottomAbove + present.height <= screen.Max().y;
    moveTo({by.Min().x, fitsAbove ? bottomAbove : by.Min().y - kSpace * scale - present.height});
}

/// Moves an older single object into its list.
void MoveIntoList(NodeRef& single, NodeList& list) {
    if (single && std::ranges::find(list, single) == list.end()) {
        list.push_back(single);
    }
    single = nullptr;
}

/// The game data that a task names, for the quest's icon; null for kinds that give none.
const BaseGameData* IconTargetOf(const QuestTask& task) {
    switch (task.taskType) {
    case QuestTaskType::KillMonster:
        return task.monsterCharacterAmount.monster;
    case QuestTaskType::UpgradeItem:
        return task.upgradeItem.item;
    case QuestTaskType::IncreaseSkill:
        return task.increaseSkill.skill;
    case QuestTaskType::CraftItem:
        return task.craftItem.item;
    case QuestTaskType::HarvestItem:
        return task.harvestItem.item;
    case QuestTaskType::UseItem:
        return task.useItem.item;
    default:
        return nullptr;
    }
}

} // namespace

void UICharacterQuest::Describe(Engine::Fields& fields) {
    UIDataForCharacter::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitleOnGoing, formatKeyTitleTasksComplete, formatKeyTitleComplete,
                  formatKeyDescription, formatKeyRewardExp, formatKeyRewardGold, formatKeyRewardStatPoints,
                  formatKeyRewardSkillPoints, questIcon, uiTextTitle, uiTextDescription, uiTextRewardExp,
                  uiTextRewardGold, uiTextRewardStatPoints, uiTextRewardSkillPoints, uiRewardItemDialog,
                  uiRewardItemPrefab, showRewardItemList, uiRewardItemRoot, uiRewardItemContainer,
                  showSelectableRewardItemList, uiSelectableRewardItemRoot, uiSelectableRewardItemContainer,
                  showRandomRewardItemList, uiRandomRewardItemRoot, uiRandomRewardItemContainer, showRewardCurrencies,
                  uiRewardCurrencies, showQuestTaskList, uiQuestTaskRoot, uiQuestTaskPrefab, uiQuestTaskContainer,
                  toggleQuestTracking, questOnGoingStatusObject, questOnGoingStatusObjects,
                  questTasksCompleteStatusObject, questTasksCompleteStatusObjects, questCompleteStatusObject,
                  questCompleteStatusObjects, questIsTrackingObject, questIsTrackingObjects, questIsNotTrackingObject,
                  questIsNotTrackingObjects, onWayShown);
    fields.Action("CompleteQuest", this, &UICharacterQuest::CompleteQuest);
    fields.Action("OnToggleTracking", this, &UICharacterQuest::OnToggleTracking);
    fields.Action("ShowNavigation", this, &UICharacterQuest::ShowNavigation);
}

UIList& UICharacterQuest::CacheRewardItemList() const {
    return UIList::Of(_cacheRewardItemList, *this, uiRewardItemPrefab, uiRewardItemContainer);
}

UIList& UICharacterQuest::CacheSelectableRewardItemList() const {
    return UIList::Of(_cacheSelectableRewardItemList, *this, uiRewardItemPrefab, uiSelectableRewardItemContainer);
}

UIList& UICharacterQuest::CacheRandomRewardItemList() const {
    return UIList::Of(_cacheRandomRewardItemList, *this, uiRewardItemPrefab, uiRandomRewardItemContainer);
}

UIList& UICharacterQuest::CacheQuestTaskList() const {
    return UIList::Of(_cacheQuestTaskList, *this, uiQuestTaskPrefab, uiQuestTaskContainer);
}

UICharacterItemSelectionManager& UICharacterQuest::CacheRewardItemSelectionManager() const {
    UICharacterItemSelectionManager& manager =
        UICharacterItemSelectionManager::Of(_cacheRewardItemSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

bool UICharacterQuest::IsAllTasksDone(bool& hasCompleteAfterTalkedTask) const {
    hasCompleteAfterTalkedTask = false;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    return player && GetQuest() && Data().IsAllTasksDone(*player, hasCompleteAfterTalkedTask);
}

void UICharacterQuest::ShowState() {
    bool hasCompleteAfterTalkedTask = false;
    const bool isAllTasksDone = IsAllTasksDone(hasCompleteAfterTalkedTask);
    const UILocaleKeySetting& titleFormat = Data().isComplete ? formatKeyTitleComplete
                                            : isAllTasksDone && !hasCompleteAfterTalkedTask
                                                ? formatKeyTitleTasksComplete
                                                : formatKeyTitleOnGoing;
    UI::SetFormat(uiTextTitle, titleFormat, UI::TitleOf(GetQuest()));
    UpdateStatusObjects(Data().isComplete, isAllTasksDone);
}

void UICharacterQuest::UpdateData() {
    const Quest* quest = GetQuest();
    ShowState();
    UI::SetFormat(uiTextDescription, formatKeyDescription, UI::DescriptionOf(quest));
    if (quest) {
        UpdateIcon(*quest);
    }

    // A quest that gives none of a reward does not promise "0" of it; one missing from the data shows its zeros.
    const auto showReward = [quest](TextWrapper* label, const UILocaleKeySetting& format, int value) {
        UI::SetActive(label, !quest || value != 0);
        UI::SetFormat(label, format, quest ? Shown::N0(value) : std::string("0"));
    };
    showReward(uiTextRewardExp, formatKeyRewardExp, quest ? quest->rewardExp : 0);
    showReward(uiTextRewardGold, formatKeyRewardGold, quest ? quest->rewardGold : 0);
    showReward(uiTextRewardStatPoints, formatKeyRewardStatPoints, quest ? quest->rewardStatPoints : 0);
    showReward(uiTextRewardSkillPoints, formatKeyRewardSkillPoints, quest ? quest->rewardSkillPoints : 0);

    UpdateRewardLists(quest);

    if (uiRewardCurrencies) {
        if (showRewardCurrencies && quest) {
            uiRewardCurrencies->Show();
            uiRewardCurrencies->SetData(quest->CacheRewardCurrencies());
        } else {
            uiRewardCurrencies->Hide();
        }
    }
    UI::SetActive(uiQuestTaskRoot, showQuestTaskList && quest && !quest->GetTasks(Data().randomTasksIndex).empty());
    if (toggleQuestTracking) {
        toggleQuestTracking->SetOnSilently(Data().isTracking);
    }
}

void UICharacterQuest::UpdateIcon(const Quest& quest) {
    const std::vector<QuestTask>& tasks = quest.GetTasks(Data().randomTasksIndex);
    UI::SetActive(questIcon, false);
    for (const QuestTask& task : tasks) {
        if (const BaseGameData* target = IconTargetOf(task)) {
            UI::SetActive(questIcon, true);
            SetImageGameDataIcon(questIcon, target);
            return;
        }
    }
}

void UICharacterQuest::UpdateRewardLists(const Quest* quest) {
    UICharacterItemSelectionManager& manager = CacheRewardItemSelectionManager();
    // Before the clear, while the manager still knows the chosen entry, so that its details close with it.
    manager.DeselectSelectedUI();
    manager.Clear();
    _selectableRewardEntries.clear();
    ICharacterData* player = GameInstance::PlayingCharacter();
    using Entries = decltype(_selectableRewardEntries);
    const auto fill = [&](bool isShown, NodeRef& root, UIList& list, const auto& rewards, auto amountOf,
                          Entries* entries) {
        const bool hasRewards = isShown && quest && !rewards.empty();
        UI::SetActive(root, hasRewards);
        if (!isShown || !quest) {
            return;
        }
        list.Generate(rewards, [&](int index, const auto& reward, Engine::Node* entry) {
            UICharacterItem* ui = entry ? entry->FindComponent<UICharacterItem>() : nullptr;
            if (!ui || !reward.item) {
                return;
            }
            ui->Setup(UICharacterItemData(CharacterItem::Create(*reward.item, 1, amountOf(reward)), 1,
                                          InventoryType::NonEquipItems),
                      player, -1);
            ui->Show();
            manager.Add(ui);
            if (entries) {
                entries->emplace_back(ui, index);
            }
        });
    };
    const auto amount = [](const ItemAmount& reward) { return reward.amount; };
    const auto maxAmount = [](const ItemRandomByWeight& reward) { return reward.maxAmount; };
    static const std::vector<ItemAmount> kNoItems;
    static const std::vector<ItemRandomByWeight> kNoRandomItems;
    fill(showRewardItemList, uiRewardItemRoot, CacheRewardItemList(), quest ? quest->rewardItems : kNoItems, amount,
         nullptr);
    fill(showSelectableRewardItemList, uiSelectableRewardItemRoot, CacheSelectableRewardItemList(),
         quest ? quest->selectableRewardItems : kNoItems, amount, &_selectableRewardEntries);
    fill(showRandomRewardItemList, uiRandomRewardItemRoot, CacheRandomRewardItemList(),
         quest ? quest->randomRewardItems : kNoRandomItems, maxAmount, nullptr);
}

void UICharacterQuest::UpdateStatusObjects(bool isComplete, bool isAllTasksDone) const {
    UI::SetActive(questOnGoingStatusObjects, !isComplete && !isAllTasksDone);
    UI::SetActive(questTasksCompleteStatusObjects, isAllTasksDone && !isComplete);
    UI::SetActive(questCompleteStatusObjects, isComplete);
    UI::Switch(Data().isTracking, questIsTrackingObjects, questIsNotTrackingObjects);
}

void UICharacterQuest::UpdateUI() {
    const Quest* quest = GetQuest();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (Data() == CharacterQuest::Empty || !quest || !player) {
        return;
    }
    ShowState();
    if (!showQuestTaskList) {
        return;
    }
    const std::vector<QuestTask>& tasks = quest->GetTasks(Data().randomTasksIndex);
    std::vector<UIQuestTaskData> lines;
    lines.reserve(tasks.size());
    for (int index = 0; index < std::ssize(tasks); ++index) {
        lines.push_back({tasks[index], Data().GetProgress(*player, index).progress});
    }
    CacheQuestTaskList().GenerateViews<UIQuestTask>(
        lines, [](int, const UIQuestTaskData& line, UIQuestTask& ui) { ui.SetData(line); });
}

void UICharacterQuest::CompleteQuest() {
    bool hasCompleteAfterTalkedTask = false;
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (player && !Data().isComplete && IsAllTasksDone(hasCompleteAfterTalkedTask)) {
        player->CallCompleteQuest(Data().dataId);
    }
}

void UICharacterQuest::OnToggleTracking(bool isOn) {
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->CallCmdChangeQuestTracking(Data().dataId, isOn);
    }
}

void UICharacterQuest::ShowNavigation() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    auto* drawer = player ? dynamic_cast<PathDrawer*>(player->pathDrawer.Get()) : nullptr;
    if (!drawer) {
        return;
    }
    drawer->SetTarget(nullptr);
    const Quest* quest = GetQuest();
    if (!quest || !quest->targetDialog) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_QUEST_LEADS_TO_NOBODY);
        return;
    }
    // The way for a quest under way goes with it; that to where a quest is offered, or to whoever took a finished one
    // back, stays until it is replaced.
    const CharacterQuest* record = quest->FindRecord(*player);
    const int endingQuest = record && !record->isComplete ? quest->DataId() : 0;
    const auto showTheWay = [&](const BaseGameEntity& goal) {
        drawer->SetTarget(goal.EntityTransform(), endingQuest);
        drawer->Show();
        // The line lies on the ground about the player, which the window asked from may hide: the player is told
        // where it leads, and the window may step aside.
        const float away = Math::Distance(player->Position(), goal.Position());
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_WAY_SHOWN,
                                                       {goal.Title(), Engine::Text::N0(std::ceil(away))});
        onWayShown.Raise();
    };
    // The way off the map starts at the portal that leads toward the goal, and the line goes there.
    const auto showTheWayOff = [&](const WarpPortalEntity& portal) {
        drawer->SetTarget(portal.EntityTransform(), endingQuest);
        drawer->Show();
        onWayShown.Raise();
    };
    // The way leads to where the first task not yet done is done: the foe or the resource nearest, or the NPC who does
    // its work; once every task is done, or where a task has no place, to whoever takes the quest back.
    const QuestTask* open = FirstOpenTask(*quest, record, *player);
    if (const BaseGameEntity* place = open ? NearestPlaceOfTheTask(*player, *open) : nullptr) {
        showTheWay(*place);
        return;
    }
    const BaseNpcDialog* worker = open ? StartOfTheTasksNpc(*player, *open) : nullptr;
    // Foes that live on another map are reached by the portal that leads there, not by whoever gave the task.
    const auto [foe, there] = open && !worker ? FoesElsewhere(*open) : FoesAndTheirMap{};
    if (foe) {
        if (const WarpPortalEntity* portal = TellTheWayLeadsOffTheMap(*player, foe->Title(), there)) {
            showTheWayOff(*portal);
        }
        return;
    }
    if (const MonsterCharacter* unseen = open && !worker ? FoesUnseenHere(*open) : nullptr) {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NPC_OUT_OF_SIGHT, {unseen->Title()});
        return;
    }
    const BaseNpcDialog& goal = worker ? *worker : *quest->targetDialog;
    const int npcMask = GameInstance::Singleton() ? GameInstance::Singleton()->npcLayer.Mask() : 0;
    for (NpcEntity* npc : player->FindGameEntitiesInDistance<NpcEntity>(kNavigationDistance, npcMask)) {
        if (npc->StartDialog() == &goal) {
            showTheWay(*npc);
            return;
        }
    }
    if (StandsOnThisMap(goal)) {
        TellTheWayIsTooLong(*player, goal);
    } else if (const WarpPortalEntity* portal =
                   TellTheWayLeadsOffTheMap(*player, goal.Title(), MapWhereItStands(goal))) {
        showTheWayOff(*portal);
    }
}

void UICharacterQuest::OnSelectRewardItem(UICharacterItem& ui) {
    if (IsEmptySlot(ui.Data().characterItem)) {
        CacheRewardItemSelectionManager().DeselectSelectedUI();
        return;
    }
    // A reward to choose from that the player has looked at is the one that the choice then starts on.
    for (const auto& [entry, rewardIndex] : _selectableRewardEntries) {
        if (entry.Get() == &ui) {
            UIQuestRewardItemSelection::SuggestReward(Data().dataId, rewardIndex);
        }
    }
    if (uiRewardItemDialog) {
        uiRewardItemDialog->selectionManager = &CacheRewardItemSelectionManager();
        uiRewardItemDialog->Setup(ui.Data(), Character(), ui.IndexOfData);
        uiRewardItemDialog->Show();
        PlaceBy(*uiRewardItemDialog, ui);
    }
}

void UICharacterQuest::OnDeselectRewardItem(UICharacterItem&) {
    if (!uiRewardItemDialog) {
        return;
    }
    uiRewardItemDialog->onHide.Remove(this, &UICharacterQuest::OnRewardItemDialogHide);
    uiRewardItemDialog->Hide();
    if (IsEnabled()) {
        uiRewardItemDialog->onHide.Add(this, &UICharacterQuest::OnRewardItemDialogHide);
    }
}

void UICharacterQuest::Update() {
    UIDataForCharacter::Update();
    if (!uiRewardItemDialog || !uiRewardItemDialog->IsVisible()) {
        return;
    }
    // Details looked at go when the player presses anywhere else than on them or on a reward, also by a tap that
    // lands and lifts between two frames.
    UICharacterItemSelectionManager& manager = CacheRewardItemSelectionManager();
    const auto isOn = [](const Engine::Node& node, Vector2 point) {
        const auto* rect = node.FindComponent<Engine::RectTransform>();
        return node.IsActive() && rect && rect->WorldRect().Contains(point);
    };
    for (const Engine::PointerAction& action : Engine::Input::PointerActions()) {
        if (action.phase != Engine::PointerPhase::Down || isOn(uiRewardItemDialog->GetNode(), action.position)) {
            continue;
        }
        bool isOnReward = false;
        for (int entry = 0; entry < manager.Count() && !isOnReward; ++entry) {
            isOnReward = isOn(manager.Get(entry)->GetNode(), action.position);
        }
        if (!isOnReward) {
            manager.DeselectSelectedUI();
            return;
        }
    }
}

void UICharacterQuest::OnRewardItemDialogHide() {
    CacheRewardItemSelectionManager().DeselectSelectedUI();
}

void UICharacterQuest::OnCreate() {
    UIDataForCharacter::OnCreate();
    MoveIntoList(questOnGoingStatusObject, questOnGoingStatusObjects);
    MoveIntoList(questTasksCompleteStatusObject, questTasksCompleteStatusObjects);
    MoveIntoList(questCompleteStatusObject, questCompleteStatusObjects);
    MoveIntoList(questIsTrackingObject, questIsTrackingObjects);
    MoveIntoList(questIsNotTrackingObject, questIsNotTrackingObjects);
}

void UICharacterQuest::OnEnable() {
    UIDataForCharacter::OnEnable();
    UICharacterItemSelectionManager& manager = CacheRewardItemSelectionManager();
    manager.eventOnSelect.Add(this, &UICharacterQuest::OnSelectRewardItem);
    manager.eventOnDeselect.Add(this, &UICharacterQuest::OnDeselectRewardItem);
    if (uiRewardItemDialog) {
        uiRewardItemDialog->onHide.Add(this, &UICharacterQuest::OnRewardItemDialogHide);
    }
}

void UICharacterQuest::OnDisable() {
    UIDataForCharacter::OnDisable();
    if (uiRewardItemDialog) {
        uiRewardItemDialog->onHide.Remove(this, &UICharacterQuest::OnRewardItemDialogHide);
    }
    CacheRewardItemSelectionManager().DeselectSelectedUI();
}

void UICharacterQuest::OnDestroy() {
    for (NodeList* list : {&questOnGoingStatusObjects, &questTasksCompleteStatusObjects, &questCompleteStatusObjects,
                           &questIsTrackingObjects, &questIsNotTrackingObjects}) {
        list->clear();
    }
}

} // namespace Fenwyr
