/*
 * Answers from the loaded game data where an item comes from, what it is used for, and what the
 * current target or selection can give. For the first two, a search walks the tables of
 * GameInstance, turns each entry into a list of items and hands it to Report, which adds a row for
 * each match. For the third, an Offering is gathered first and then listed whole, without a
 * filter. Each request clears its rows before it fills them, so a search without findings leaves
 * an empty list.
 */
#include "ui/guides/ui_guide.hpp"

#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "gamedata/items/shop/gacha.hpp"
#include "gamedata/items/usable_items.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/base_ui_scene_gameplay.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"

namespace Fenwyr {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

using Items = std::vector<const BaseItem*>;

/// Appends the item of each entry that has one.
template <typename Entries>
void Append(Items& items, const Entries& entries) {
    // Entries without an item are dropped, but duplicates stay: an item that stands twice in a
    // table later gives two rows.
    for (const auto& entry : entries) {
        if (entry.item) {
            items.push_back(entry.item);
        }
    }
}

// Starts a new list where Append extends one, so a caller can take its first source from here and
// add further tables to the result, as Monsters does.
template <typename Entries>
Items ItemsOf(const Entries& entries) {
    Items items;
    Append(items, entries);
    return items;
}

// Joins the entries of several tables into one list, in the order of the tables. Null tables are
// skipped.
template <typename Table>
void AppendTables(Items& items, const std::vector<Table*>& tables) {
    for (const Table* table : tables) {
        if (table) {
            Append(items, table->randomItems);
        }
    }
}

Items YieldsOf(const Harvestable& harvestable) {
    return harvestable.YieldedItems();
}

/// What using the item crafts, if anything.
const ItemCraft* CraftOf(const BaseItem* item) {
    // A null item also ends in null, since dynamic_cast passes a null pointer through; the skill
    // is tested before it is asked for its craft.
    const auto* skillItem = dynamic_cast<const SkillItem*>(item);
    return skillItem && skillItem->usingSkill ? skillItem->usingSkill->TryGetItemCraft() : nullptr;
}

/// Fills one list with the findings about one item.
class ItemSearch {
public:
    // The item is held by reference, so a search must not outlive it. UIGuide keeps to this by
    // running each search as a temporary within one statement.
    ItemSearch(PlainRows rows, const BaseItem& item) : _rows(std::move(rows)), _item(item) {}

    // The order of the blocks is the order of the rows, as nothing sorts them afterwards. An item
    // can show up in several blocks, and each gives rows of its own in its own category and
    // colour.
    void Sources() const {
        Monsters();
        for (const auto& [dataId, quest] : GameInstance::Quests) {
            Report(ItemsOf(quest->rewardItems), quest->Title(), UITextKeys::UI_LABEL_GUIDE_LEVEL, kGreen,
                   quest->requirement.level);
        }
        for (const auto& [dataId, harvestable] : GameInstance::Harvestables) {
            Report(YieldsOf(*harvestable), harvestable->Title(), UITextKeys::UI_LABEL_GUIDE_GATHERING, kGrey);
        }
        // A map holds its plants in tables, so the tables of one map are joined before the search.
        // An item in two bushes of the same map gives two rows under that map's title.
        for (const auto& [id, map] : GameInstance::MapInfos) {
            Items plants;
            AppendTables(plants, map->bushes);
            Report(plants, map->Title(), UITextKeys::UI_LABEL_GUIDE_PLANT, kMagenta);
        }
        for (const auto& [dataId, chest] : GameInstance::Items) {
            // An item counts as a chest here when using it crafts something and that craft has a
            // table of results. The required level of the craft, not of the chest, becomes the
            // detail.
            if (const ItemCraft* craft = CraftOf(chest); craft && craft->craftingItem) {
                Report(ItemsOf(craft->craftingItem->randomItems), chest->Title(), UITextKeys::UI_LABEL_GUIDE_CHEST,
                       kCyan, craft->requiredLevel);
            }
        }
        for (const auto& [dataId, offer] : GameInstance::CashShopItems) {
            Report(ItemsOf(offer->receiveItems), offer->Title(), UITextKeys::UI_LABEL_GUIDE_CASH_SHOP_PRICE, kRed,
                   offer->sellPriceCash);
        }
        Shops();
        for (const auto& [dataId, formula] : GameInstance::ItemCraftFormulas) {
            // A match here is the product itself, so the row bears the title of the item searched
            // for. A formula without a table of products is skipped.
            if (const ItemRandomByWeightTable* products = formula->itemCraft.craftingItem) {
                Report(ItemsOf(products->CacheRandomItems()), _item.Title(), UITextKeys::UI_LABEL_GUIDE_CRAFTING,
                       kYellow);
            }
        }
        for (const auto& [dataId, gacha] : GameInstance::Gachas) {
            Report(ItemsOf(gacha->CacheRandomItems()), gacha->Title(), UITextKeys::UI_LABEL_GUIDE_REWARD, kGrey);
        }
    }

    // Mirrors Sources from the other side: here the item is matched against what quests, crafts
    // and refinements ask for, not against what they give.
    void Uses() const {
        QuestTasks();
        for (const auto& [dataId, item] : GameInstance::Items) {
            if (const ItemCraft* craft = CraftOf(item)) {
                Report(ItemsOf(craft->requireItems), item->Title(), UITextKeys::UI_LABEL_GUIDE_CRAFTING, kCyan,
                       craft->requiredLevel);
            }
        }
        Materials();
        for (const auto& [dataId, item] : GameInstance::Items) {
            // The refine data can be null and has to be tested before its levels are read below.
            // Items that are no equipment are left out even if they have such data.
            if (!item->itemRefine || !IsEquipment(item)) {
                continue;
            }
            // Each level is searched by itself, so a material that three levels ask for gives
            // three rows for the same piece of equipment.
            for (const ItemRefineLevel& level : item->itemRefine->levels) {
                Report(ItemsOf(level.requireItems), item->Title(), UITextKeys::UI_LABEL_GUIDE_REFINING, kBlue,
                       _item.Title());
            }
        }
    }

private:
    // Compares data ids and not addresses, so two objects with the same id count as one item. Null
    // never matches, which lets callers pass on entries without an item.
    bool Matches(const BaseItem* other) const { return other && other->DataId() == _item.DataId(); }

    /// One row for each match, in the player's language: "Dab Waddler (Level: 1)", or "Tide Pool (Gathering)".
    void Report(const Items& items, const std::string& title, UITextKeys category, const Color& color,
                const Engine::Text::Argument& detail = "") const {
        for (const BaseItem* item : items) {
            if (Matches(item)) {
                // The default detail is an empty string and leads to the plain format with title
                // and category only. Text is looked up only after a match, so the many lists
                // without one cost no formatting.
                const std::string shown = Shown::Number(detail);
                const std::string kind = LanguageManager::GetText(category);
                _rows.Add(
                    {.text = shown.empty()
                                 ? Shown::Format(LanguageManager::GetText(UIFormatKeys::UI_FORMAT_GUIDE_SOURCE_PLAIN),
                                                 title, kind)
                                 : Shown::Format(LanguageManager::GetText(UIFormatKeys::UI_FORMAT_GUIDE_SOURCE), title,
                                                 kind, shown),
                     .color = color});
            }
        }
    }

    void Monsters() const {
        for (const auto& [dataId, monster] : GameInstance::MonsterCharacters) {
            ItemDropManager& drops = monster->itemDropManager;
            // Three sources are joined under one title: the manager's own items, its drop tables
            // and its weighted tables. An item found in two of them is reported twice.
            Items items = ItemsOf(drops.CacheRandomItems());
            AppendTables(items, drops.itemDropTables);
            AppendTables(items, drops.itemRandomByWeightTables);
            Report(items, monster->Title(), UITextKeys::UI_LABEL_GUIDE_LEVEL, kWhite, monster->defaultLevel);
        }
    }

    void Shops() const {
        for (const auto& [hash, npc] : GameInstance::NpcEntities) {
            if (!npc->graph) {
                continue;
            }
            for (const BaseNpcDialog* dialog : npc->graph->GetDialogs()) {
                const auto* shop = dynamic_cast<const NpcDialog*>(dialog);
                // The tests for the dialog's type sit in the loop's condition, so a dialog that is
                // no NpcDialog, or is no shop, runs no round. The null test must come first, as
                // the later parts read through the pointer.
                for (std::size_t index = 0; shop && shop->IsShop() && index < shop->sellItems.size(); ++index) {
                    const NpcSellItem& ware = shop->sellItems[index];
                    Report({ware.item}, npc->EntityTitle(), UITextKeys::UI_LABEL_GUIDE_PRICE, kYellow, ware.sellPrice);
                }
            }
        }
    }

    void QuestTasks() const {
        for (const auto& [dataId, quest] : GameInstance::Quests) {
            // The type needs its namespace here, because inside this class the plain name means
            // the method.
            for (const Fenwyr::QuestTasks& set : quest->randomTasks) {
                for (const QuestTask& task : set.tasks) {
                    // A task that asks for no item passes null in its list of one, which Matches
                    // turns down, so no row is added.
                    Report({task.itemAmount.item}, quest->Title(), UITextKeys::UI_LABEL_GUIDE_LEVEL, kGreen,
                           quest->requirement.level);
                }
            }
        }
    }

    void Materials() const {
        for (const auto& [dataId, formula] : GameInstance::ItemCraftFormulas) {
            const ItemCraft& craft = formula->itemCraft;
            for (const ItemAmount& material : craft.requireItems) {
                // The table of products is tested together with the match, since the next line
                // reads through it.
                const bool isUsed = craft.craftingItem && Matches(material.item);
                // The row is named after the one product that RandomItem answers, so a formula
                // with several products still gives one row for each matching material. If it
                // answers null, there is no row.
                if (const BaseItem* product = isUsed ? craft.craftingItem->RandomItem() : nullptr) {
                    Report({material.item}, product->Title(), UITextKeys::UI_LABEL_GUIDE_CRAFTING_MATERIAL, kYellow);
                }
            }
        }
    }

    PlainRows _rows;
    const BaseItem& _item;
};

/// What something can give, under its name.
struct Offering {
    std::string title;
    Items items;
};

std::optional<Offering> OfferingOfTarget() {
    const BaseUISceneGameplay* screen = BaseUISceneGameplay::Singleton();
    // A missing screen, no target and a target of another kind all come out as null here and lead
    // to an empty result, which sends ShowDropList on to the selection.
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(screen ? screen->GetTargetEntity() : nullptr);
    if (!monster || !monster->characterDatabase) {
        return std::nullopt;
    }
    ItemDropManager& drops = monster->characterDatabase->itemDropManager;
    // The update goes before both reads, so that the items and the weighted tables are taken from
    // the manager in the same, updated state.
    drops.UpdateDropItems();
    Offering offering{monster->characterDatabase->Title(), ItemsOf(drops.CacheRandomItems())};
    AppendTables(offering.items, drops.CacheItemRandomByWeightTables());
    return offering;
}

std::optional<Offering> OfferingOfSelection() {
    const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    const BaseGameEntity* selected = controller ? controller->SelectedGameEntity() : nullptr;
    // An entity without its harvestable data falls through to the next test instead of ending the
    // search.
    if (const auto* entity = dynamic_cast<const HarvestableEntity*>(selected); entity && entity->harvestable) {
        Offering offering{entity->Title(), YieldsOf(*entity->harvestable)};
        AppendTables(offering.items, entity->harvestable->EventItems);
        return offering;
    }
    if (const auto* drop = dynamic_cast<const ItemDropEntity*>(selected)) {
        return Offering{drop->Title(), ItemsOf(ToItemAmounts(drop->DropItems()))};
    }
    return std::nullopt;
}

} // namespace

void UIGuide::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiGuideItemPrefab, howToUseContent, howToObtainContent);
}

// The list is cleared before the item is tested, so passing null empties it.
void UIGuide::HowToObtainItem(const BaseItem* item) const {
    const PlainRows rows{uiGuideItemPrefab, howToObtainContent};
    rows.Clear();
    if (item) {
        ItemSearch(rows, *item).Sources();
    }
}

void UIGuide::HowToUseItem(const BaseItem* item) const {
    const PlainRows rows{uiGuideItemPrefab, howToUseContent};
    rows.Clear();
    if (item) {
        ItemSearch(rows, *item).Uses();
    }
}

void UIItemDropList::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiPrefab, content, monsterTitle);
    fields.Action("ShowDropList", this, &UIItemDropList::ShowDropList);
}

void UIItemDropList::ShowDropList() const {
    const PlainRows rows{uiPrefab, content};
    rows.Clear();
    // The target goes before the selection, which is asked only if there is no offering at all. An
    // offering with an empty list of items still counts, so the selection does not replace it.
    std::optional<Offering> offering = OfferingOfTarget();
    if (!offering) {
        offering = OfferingOfSelection();
    }
    if (offering) {
        UI::SetText(monsterTitle, offering->title);
        for (const BaseItem* item : offering->items) {
            rows.Add({item->icon, item->Title()});
        }
    }
}

} // namespace Fenwyr
