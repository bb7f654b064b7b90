/*
 * Fills, shows and hands out items on the ground. On the server, Drop puts one given item into a
 * fresh instance, while a placed drop rolls its contents in Init; both publish the first item and
 * the owner's name through synced fields, from which clients build the model and the label. A
 * pick-up chooses a receiver, checks for room, takes the key, pays currencies and gives the items,
 * in that order, so that the refusals come before any reward.
 */
#include "world/drops/item_drop_entity.hpp"

#include "core/scene_utils.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/math/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/markup.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/user_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/related_data.hpp"
#include "records/character_data_extensions.hpp"
#include "world/drops/drop_placement.hpp"
#include "world/monster_alarm.hpp"

namespace Fenwyr {
namespace {

constexpr float kChestAlarmDistance = 20.0f;
constexpr int kOpenChestTrigger = Engine::Animator::Hash("OpenChest");

IPlayerCharacterData* FindPlayer(const std::string& characterId) {
    return GameInstance::ServerUserHandlers ? GameInstance::ServerUserHandlers->TryGetPlayerCharacterById(characterId)
                                            : nullptr;
}

// The position, item and looters are held by value, because the coroutine may wait for the
// template while the dropper and the caller's own lists go away.
Engine::Task<Engine::Ref<ItemDropEntity>> DropWhenLoaded(GameInstance& game, Vector3 position,
                                                         RewardGivenType givenType, CharacterItem item,
                                                         std::vector<std::string> looters) {
    const ItemDropEntity* prefab = co_await game.GetLoadedItemDropEntityPrefab();
    if (!prefab) {
        co_return nullptr;
    }
    co_return ItemDropEntity::Drop(*prefab, position, Respawning::RandomYaw(), givenType, item, looters,
                                   game.itemAppearDuration);
}

} // namespace

Engine::Task<Engine::Ref<ItemDropEntity>> ItemDropEntity::Drop(const BaseGameEntity& dropper, RewardGivenType givenType,
                                                               CharacterItem item, std::vector<std::string> looters) {
    // The landing point is drawn now, from where the dropper stands at this moment, and not when
    // the template has loaded.
    return DropWhenLoaded(CurrentGameInstance(), DropPlacement::PointNear(dropper.Position()), givenType,
                          std::move(item), std::move(looters));
}

ItemDropEntity* ItemDropEntity::Drop(const ItemDropEntity& prefab, const Vector3& position, const Quaternion& rotation,
                                     RewardGivenType givenType, const CharacterItem& item,
                                     const std::vector<std::string>& looters, float appearDuration) {
    ItemDropEntity* drop = DropPlacement::Take(prefab, position, rotation);
    if (drop) {
        drop->_givenType = givenType;
        // The flag and the item must be set before Init, which would otherwise clear the list and
        // roll new contents, and which publishes both to clients. The spawn comes last, when the
        // drop is complete.
        drop->_putOnPlaceholder = true;
        drop->_dropItems = {item};
        drop->Init(looters);
        DropPlacement::SpawnFor(*drop, appearDuration);
    }
    return drop;
}

void ItemDropEntity::Describe(Engine::Fields& fields) {
    BaseDropEntity::Describe(fields);
    fields.Add("_animator", animator);
    fields.Add("rewardExp", rewardExp);
    fields.Add("requireItem", requireItem);
    fields.Add("itemOwnerNameText", itemOwnerNameText);
    fields.Add("modelContainer", modelContainer);
    fields.Add("itemDropManager", itemDropManager);
    fields.Add("maxDropItems", maxDropItems);
    fields.Add("randomItems", randomItems);
    fields.Add("itemDropTable", itemDropTable);
}

bool ItemDropEntity::MigrateItemDropData() {
    // Noted before the moves below empty these fields. Since they are left empty, the calls from
    // both PrepareRelatesData and EntityAwake don't add an item or a table twice.
    bool moved = !randomItems.empty() || itemDropTable;
    std::ranges::move(std::exchange(randomItems, {}), std::back_inserter(itemDropManager.randomItems));
    if (itemDropTable) {
        itemDropManager.itemDropTables.push_back(std::exchange(itemDropTable, nullptr));
    }
    moved |= itemDropManager.TakeOlderMaxDropItems(maxDropItems);
    return moved;
}

void ItemDropEntity::PrepareRelatesData() {
    BaseDropEntity::PrepareRelatesData();
    // Moves the older fields first, so that the manager prepares their items along with its own.
    MigrateItemDropData();
    itemDropManager.PrepareRelatesData();
    RelatedData::Register(rewardExp, requireItem);
}

std::string ItemDropEntity::EntityTitle() const {
    const ItemDropData& data = GetItemDropData();
    // A drop with an authored look keeps its own title, and so does one whose item can't be found.
    const BaseItem* item = data.putOnPlaceholder ? GameAccess::FindItem(data.characterItem.dataId) : nullptr;
    return item ? item->Title() : BaseDropEntity::EntityTitle();
}

void ItemDropEntity::EntityAwake() {
    BaseDropEntity::EntityAwake();
    MigrateItemDropData();
    // The entity's own node is not accepted as the container either, so item models hang below a
    // separate child.
    if (!modelContainer || modelContainer == &GetNode()) {
        modelContainer = Engine::Node::Create("_ModelContainer", &GetNode());
    }
    modelContainer->Activate();
}

void ItemDropEntity::OnSetup() {
    BaseDropEntity::OnSetup();
    _itemDropData.onChange.Add(this, &ItemDropEntity::OnItemDropDataChange);
    _itemOwnerName.onChange.Add(this, &ItemDropEntity::ShowLabel);
}

void ItemDropEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    BaseDropEntity::OnNetworkDestroy(reason);
    // Without these resets a later life of this object would skip its roll in Init, or ask an area
    // that no longer placed it for a replacement.
    _putOnPlaceholder = false;
    _origin = {};
}

void ItemDropEntity::SetSpawnArea(Engine::Ref<GameSpawnAreaOf<ItemDropEntity>> area, ItemDropEntity* prefab,
                                  const AssetReferenceItemDropEntity& addressablePrefab, int level,
                                  const Vector3& /*position*/) {
    // AskAreaForReplacement relies on this origin; when it finds no area there, PickedUp falls
    // back to returning the drop to the scene.
    _origin = {std::move(area), prefab, addressablePrefab, level};
}

void ItemDropEntity::Init(const std::vector<std::string>& looters) {
    BaseDropEntity::Init(looters);
    if (!_putOnPlaceholder) {
        _dropItems.clear();
        itemDropManager.RandomItems([this](const BaseItem* item, int level, int amount) {
            _dropItems.push_back(CharacterItem::Create(item->DataId(), level, amount));
        });
    }
    // A roll may yield nothing, in which case the empty item is published. The rest of the list is
    // not sent here.
    _itemDropData.SetValue({_putOnPlaceholder, _dropItems.empty() ? CharacterItem::Empty : _dropItems.front()});
    SendItemOwnerInfoToClients();
}

void ItemDropEntity::SendItemOwnerInfoToClients() {
    const IPlayerCharacterData* owner = Looters().empty() ? nullptr : FindPlayer(Looters().front());
    // Set even when there is no owner, so that the empty name replaces an earlier one.
    _itemOwnerName.SetValue(owner ? owner->CharacterName() : std::string());
}

void ItemDropEntity::OnItemDropDataChange(bool /*isInitial*/, const ItemDropData& data) {
    if (!IsClient()) {
        return;
    }
    modelContainer->Activate();
    // The old model and any load still under way go before a new load starts; otherwise a slow
    // load for the previous item could finish later and leave a second model in the container.
    Engine::Destroy(_dropModel);
    _dropModelLoad.Stop();
    if (const BaseItem* item = data.putOnPlaceholder ? GameAccess::FindItem(data.characterItem.dataId) : nullptr) {
        _dropModelLoad = ShowDropModel(item);
    }
    ShowLabel();
}

Engine::Task<> ItemDropEntity::ShowDropModel(const BaseItem* item) {
    if (const Engine::Node* source = co_await item->GetDropModel()) {
        _dropModel = Engine::Instantiate(*source, {.parent = modelContainer, .active = true});
        // The copy comes with the layers of its source, so it is moved to the layer that the
        // drop's own node gets in EntityAwake.
        _dropModel->SetLayerInChildren(CurrentGameInstance().itemDropLayer);
        // The model is there for its looks, so its active colliders are taken off; those on
        // inactive nodes remain.
        GenericUtils::RemoveComponentsInChildren<Engine::Collider>(*_dropModel, Engine::Inactive::Skip);
        _dropModel->SetLocalPosition(Math::kZero);
    }
}

void ItemDropEntity::ShowLabel() {
    // Runs when either synced field changes, so the label comes out right whichever arrives last.
    // While the item is unknown the text stays as it was.
    const BaseItem* item = GameAccess::FindItem(GetItemDropData().characterItem.dataId);
    if (!itemOwnerNameText || !item || !IsClient()) {
        return;
    }
    std::string& text = itemOwnerNameText->text;
    // With an owner the label has two lines, the name in yellow above the title in white. Literal
    // keeps markup characters in the name from being read as tags.
    text = ItemOwnerName().empty() ? std::string()
                                   : "<color=#FFFF00>" + Engine::Markup::Literal(ItemOwnerName()) + "</color>\n";
    text += "<color=#FFFFFF>" + item->Title() + "</color>";
}

BaseCharacterEntity* ItemDropEntity::ChooseReceiver(BaseCharacterEntity& picker) const {
    // The picker receives the items unless random looting is on and the loot lock is still
    // running. Only then is a looter drawn, who may be somebody other than the picker.
    if (!CurrentGameInstance().itemLootRandomPartyMember || !_lootLock.IsRunning()) {
        return &picker;
    }
    if (Looters().empty()) {
        return nullptr;
    }
    const int drawn = Engine::Random::Range(0, static_cast<int>(Looters().size()));
    auto* looter = dynamic_cast<BaseCharacterEntity*>(FindPlayer(Looters()[drawn]));
    // A drawn looter who is not found on the server is not drawn again; the picker receives the
    // items instead.
    return looter ? looter : &picker;
}

bool ItemDropEntity::ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& message) {
    BaseCharacterEntity* receiver = ChooseReceiver(character);
    if (!receiver) {
        return false;
    }
    // Room is checked for the receiver, not the picker, and before the key is taken, so a full
    // inventory doesn't cost anybody a key.
    if (IncreasingItemsWillOverwhelming(*receiver, _dropItems)) {
        return Refuse(message, UITextKeys::UI_ERROR_WILL_OVERWHELMING);
    }
    // The key comes from the receiver as well. This is the last step that can refuse, and the
    // first that changes the receiver.
    if (requireItem && !DecreaseItems(*receiver, requireItem->DataId(), 1)) {
        return Refuse(message, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    }

    // OpenChest has to run before the items are given, as it may double them in place, and outside
    // the currency check, as it also raises the alarm. A drop without a key passes the rate 2 with
    // no draw; a chest passes it only when lucky.
    const bool paysDouble = !requireItem || OpenChest(*receiver);
    if (!rewardExp.empty()) {
        receiver->RewardCurrencies(rewardExp, paysDouble ? 2.0f : 1.0f, RewardGivenType::KillMonster, 1, 1);
    }
    IncreaseItems(*receiver, _dropItems,
                  [this, receiver](const CharacterItem& item) { receiver->OnRewardItem(_givenType, item); });
    FillEmptySlots(*receiver);
    return true;
}

bool ItemDropEntity::OpenChest(BaseCharacterEntity& receiver) {
    if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(&receiver); player && player->MountDataId() != 0) {
        player->ExitVehicleAndForget();
    }
    // The dismounting and the alarm come before the draw, so an unlucky chest causes them too.
    RaiseMonsterAlarm(receiver, kChestAlarmDistance, receiver);

    const float luck = CurrentGameplayRule().IncreaseGatheringChance + receiver.CachedData().Stats.gatheringDropRate;
    // The rule's chance and the receiver's stat add up: with 0.1 and 0.15, a draw of 0.2 is below
    // 0.25 and doubles the contents, while 0.3 leaves them alone.
    if (Engine::Random::Value() >= luck) {
        return false;
    }
    for (CharacterItem& item : _dropItems) {
        // Each stack is increased by its own amount, so 3 becomes 6.
        item.amount = GenericUtils::Increase(item.amount, item.amount);
    }
    return true;
}

void ItemDropEntity::RpcOnPickedUp() {
    if (animator) {
        // The animation has only destroyDelay seconds to play, since the server schedules the
        // removal right after this call goes out.
        animator->SetTrigger(kOpenChestTrigger);
    }
    BaseDropEntity::RpcOnPickedUp();
}

} // namespace Fenwyr
