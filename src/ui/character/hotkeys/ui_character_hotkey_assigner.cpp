/*
 * Fills a picker window with the skills, bag items and guild skills that one hotkey slot accepts
 * and assigns the chosen one, and lets a slot take the same things by drag and drop. Both ways ask
 * the slot's own filters first and then pass the change to the playing character's entity; the
 * slot's record is never written here. The slot has to be set before the window opens, because
 * filling stops early without it. Each of the three kinds has its own cached list and selection
 * manager, which filling, choosing and hiding share.
 */
#include "ui/character/hotkeys/ui_character_hotkey_assigner.hpp"

#include "engine/base/log.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/character/skills/ui_character_skill_drag_handler.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"
#include "ui/social/guild/ui_guild_skill_drag_handler.hpp"

namespace Fenwyr {

void UICharacterHotkeyAssigner::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterHotkey, uiCharacterSkillPrefab, uiCharacterItemPrefab, uiGuildSkillPrefab,
                  uiCharacterSkillContainer, uiCharacterItemContainer, uiGuildSkillContainer,
                  autoHideIfNothingToAssign);
    // Scenes bind to these actions by their strings, so a renamed string breaks the bindings even
    // though the code still compiles.
    fields.Action("Setup", this, &UICharacterHotkeyAssigner::Setup);
    fields.Action("OnClickUnAssign", this, &UICharacterHotkeyAssigner::OnClickUnAssign);
}

// Filling the list and hiding it in `Show` both go through the cached reference, so they work on
// the same list. The two accessors below follow the same pattern.
UIList& UICharacterHotkeyAssigner::CacheSkillList() {
    return UIList::Of(_cacheSkillList, *this, uiCharacterSkillPrefab.Get(), uiCharacterSkillContainer.Get());
}

UIList& UICharacterHotkeyAssigner::CacheItemList() {
    return UIList::Of(_cacheItemList, *this, uiCharacterItemPrefab.Get(), uiCharacterItemContainer.Get());
}

UIList& UICharacterHotkeyAssigner::CacheGuildSkillList() {
    return UIList::Of(_cacheGuildSkillList, *this, uiGuildSkillPrefab.Get(), uiGuildSkillContainer.Get());
}

UISelectionManager<UIGuildSkillData, UIGuildSkill>& UICharacterHotkeyAssigner::CacheGuildSkillSelectionManager() {
    auto& manager = UISelectionManager<UIGuildSkillData, UIGuildSkill>::Of(_cacheGuildSkillSelectionManager, *this);
    // Set again on each call, so whatever mode the manager had before gives way. A single choice
    // is enough, since the first one assigns and closes the window.
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

UICharacterSkillSelectionManager& UICharacterHotkeyAssigner::CacheSkillSelectionManager() {
    UICharacterSkillSelectionManager& manager =
        UICharacterSkillSelectionManager::Of(_cacheSkillSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

UICharacterItemSelectionManager& UICharacterHotkeyAssigner::CacheItemSelectionManager() {
    UICharacterItemSelectionManager& manager = UICharacterItemSelectionManager::Of(_cacheItemSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

// The slot in use is let go before the character is looked up, so that happens even when the
// window does not open. Without a playing character the three lists are emptied from view and the
// base `Show` is never reached.
void UICharacterHotkeyAssigner::Show() {
    UICharacterHotkeys::SetUsingHotkey(nullptr);
    if (!GameInstance::PlayingCharacterEntity()) {
        CacheSkillList().HideAll();
        CacheItemList().HideAll();
        CacheGuildSkillList().HideAll();
        return;
    }
    UIBase::Show();
}

// Needs both a playing character and a slot, since the fill methods use `uiCharacterHotkey`
// without testing it again.
void UICharacterHotkeyAssigner::OnShow() {
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (!entity || !uiCharacterHotkey) {
        return;
    }
    UICharacterSkillSelectionManager& skills = CacheSkillSelectionManager();
    // The managers outlive one opening of the window. Without removing the earlier handler, a
    // second opening would leave two of them, and one choice would send the assignment twice.
    skills.eventOnSelect.RemoveAll(this);
    skills.eventOnSelect.Add(this, [this](UICharacterSkill& ui) { OnSelectCharacterSkill(ui); });
    UICharacterItemSelectionManager& items = CacheItemSelectionManager();
    items.eventOnSelect.RemoveAll(this);
    items.eventOnSelect.Add(this, [this](UICharacterItem& ui) { OnSelectCharacterItem(ui); });
    auto& guildSkills = CacheGuildSkillSelectionManager();
    guildSkills.eventOnSelect.RemoveAll(this);
    guildSkills.eventOnSelect.Add(this, [this](UIGuildSkill& ui) { OnSelectGuildSkill(ui); });

    // C++ leaves the order of these three calls open, so none of them may rely on another having
    // run. With 3 skills, 2 items and no guild the count is 5 and the window stays; only a sum of
    // 0 can close it again.
    const int count = FillSkills(*entity) + FillItems(*entity) + FillGuildSkills();
    if (autoHideIfNothingToAssign && count == 0) {
        Hide();
    }
}

// Returns how many skills the slot accepts, not how many the character has. Entries that are
// refused are hidden and kept out of the selection manager, so they can't be chosen.
int UICharacterHotkeyAssigner::FillSkills(BasePlayerCharacterEntity& entity) {
    UIList& list = CacheSkillList();
    list.doNotRemoveContainerChildren = true;
    list.HideAll();
    UICharacterSkillSelectionManager& manager = CacheSkillSelectionManager();
    // The manager still holds the entries of the previous opening, which may have been for a slot
    // with other filters, so it is emptied before new ones are added.
    manager.DeselectAll();
    manager.Clear();
    int count = 0;
    // A copy, so nothing that runs while the entries are set up can change the map being walked.
    const SkillLevelMap levels = GetCaches(entity).Skills;
    list.Generate(levels, [&](int, const auto& pair, Engine::Node* entry) {
        auto* ui = entry ? entry->FindComponent<UICharacterSkill>() : nullptr;
        if (!ui || !pair.first) {
            return;
        }
        const CharacterSkill characterSkill = CharacterSkill::Create(*pair.first, pair.second);
        if (!uiCharacterHotkey->CanAssignCharacterSkill(characterSkill)) {
            ui->Hide();
            return;
        }
        // The place in the level map need not be the skill's place in the character's own records,
        // so the index is looked up by data id.
        ui->Setup(UICharacterSkillData(characterSkill), &entity, IndexOfSkill(entity, pair.first->DataId()));
        ui->Show();
        manager.Add(ui);
        ++count;
    });
    return count;
}

int UICharacterHotkeyAssigner::FillItems(BasePlayerCharacterEntity& entity) {
    UIList& list = CacheItemList();
    list.doNotRemoveContainerChildren = true;
    list.HideAll();
    UICharacterItemSelectionManager& manager = CacheItemSelectionManager();
    manager.DeselectAll();
    manager.Clear();
    int count = 0;
    // Copied for the same reason as the skill levels: the walk does not depend on the live bag.
    const std::vector<CharacterItem> records(entity.NonEquipItems().begin(), entity.NonEquipItems().end());
    list.Generate(records, [&](int index, const CharacterItem& record, Engine::Node* entry) {
        auto* ui = entry ? entry->FindComponent<UICharacterItem>() : nullptr;
        if (!ui) {
            return;
        }
        if (!uiCharacterHotkey->CanAssignCharacterItem(record)) {
            ui->Hide();
            return;
        }
        // `index` counts every record of the bag, refused ones too, so it still points at the
        // right bag entry. If the second of three records is refused, the third is set up with
        // index 2 while the count ends at 2.
        ui->Setup(UICharacterItemData(record, InventoryType::NonEquipItems), &entity, index);
        ui->Show();
        manager.Add(ui);
        ++count;
    });
    return count;
}

int UICharacterHotkeyAssigner::FillGuildSkills() {
    UIList& list = CacheGuildSkillList();
    list.doNotRemoveContainerChildren = true;
    list.HideAll();
    auto& manager = CacheGuildSkillSelectionManager();
    manager.DeselectAll();
    manager.Clear();
    // Tested only after the list and the manager are cleared, so skills of a guild that the player
    // has left do not linger in the window.
    if (!GameInstance::JoinedGuild) {
        return 0;
    }
    int count = 0;
    const Engine::OrderedMap<int, int> levels = GameInstance::JoinedGuild->GetSkillLevels();
    list.Generate(levels, [&](int, const auto& pair, Engine::Node* entry) {
        auto* ui = entry ? entry->FindComponent<UIGuildSkill>() : nullptr;
        if (!ui) {
            return;
        }
        // The guild's levels are keyed by data id. An id that the game data does not know gives
        // null here, and its entry is hidden like a refused one.
        GuildSkill* guildSkill = GameInstance::GuildSkills.ValueOr(pair.first);
        if (!guildSkill || !uiCharacterHotkey->CanAssignGuildSkill(guildSkill)) {
            ui->Hide();
            return;
        }
        ui->SetData({guildSkill, pair.second});
        ui->Show();
        manager.Add(ui);
        ++count;
    });
    return count;
}

// Tests the fields instead of calling the accessors, so hiding a window that was never filled does
// not ask for managers it has no use for.
void UICharacterHotkeyAssigner::OnHide() {
    if (_cacheSkillSelectionManager) {
        _cacheSkillSelectionManager->DeselectSelectedUI();
    }
    if (_cacheItemSelectionManager) {
        _cacheItemSelectionManager->DeselectSelectedUI();
    }
    if (_cacheGuildSkillSelectionManager) {
        _cacheGuildSkillSelectionManager->DeselectSelectedUI();
    }
}

// The window closes whether or not anything was assigned; the character is looked up anew because
// it may have gone since the window opened. The two handlers below do the same.
void UICharacterHotkeyAssigner::OnSelectCharacterSkill(UICharacterSkill& ui) {
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (entity && uiCharacterHotkey) {
        entity->AssignSkillHotkey(uiCharacterHotkey->HotkeyId(), ui.GetCharacterSkill());
    }
    Hide();
}

void UICharacterHotkeyAssigner::OnSelectCharacterItem(UICharacterItem& ui) {
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (entity && uiCharacterHotkey) {
        entity->AssignItemHotkey(uiCharacterHotkey->HotkeyId(), ui.GetCharacterItem());
    }
    Hide();
}

void UICharacterHotkeyAssigner::OnSelectGuildSkill(UIGuildSkill& ui) {
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    // The view's guild skill is a pointer that may be null, and the call below takes a reference,
    // hence the extra test.
    if (entity && uiCharacterHotkey && ui.Data().guildSkill) {
        entity->AssignGuildSkillHotkey(uiCharacterHotkey->HotkeyId(), *ui.Data().guildSkill);
    }
    Hide();
}

// The record's type decides, not what the slot shows: a record whose item has run out still counts
// as filled and is cleared.
void UICharacterHotkeyAssigner::OnClickUnAssign() {
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    // A slot that holds nothing has nothing to clear: the window stays open for what is to go on it.
    if (entity && uiCharacterHotkey && uiCharacterHotkey->Data().type == HotkeyType::None) {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_HOTKEY_ALREADY_EMPTY,
                                                       {uiCharacterHotkey->ShownName()});
        return;
    }
    if (entity && uiCharacterHotkey) {
        entity->UnAssignHotkey(uiCharacterHotkey->HotkeyId());
    }
    Hide();
}

void UICharacterHotkeyDropHandler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterHotkey);
}

// A slot set in the scene wins; otherwise the one on the same node is taken.
void UICharacterHotkeyDropHandler::OnStart() {
    if (!uiCharacterHotkey) {
        uiCharacterHotkey = GetNode().FindComponent<UICharacterHotkey>();
    }
}

// Looked up on first use and then kept. On a node without such a component the result is null and
// the search is repeated at each call.
Engine::RectTransform* UICharacterHotkeyDropHandler::DropRect() {
    if (!_dropRect) {
        _dropRect = GetNode().FindComponent<Engine::RectTransform>();
    }
    return _dropRect.Get();
}

void UICharacterHotkeyDropHandler::OnDrop(const Engine::PointerEvent& event) {
    UICharacterHotkey* target = uiCharacterHotkey.Get();
    if (!target) {
        Engine::Log::Warning("UICharacterHotkeyDropHandler", "`uiCharacterHotkey` is empty");
        return;
    }
    auto* dragHandler = event.dragged ? event.dragged->FindComponent<UIDragHandler>() : nullptr;
    if (!dragHandler || !dragHandler->CanDrop()) {
        return;
    }
    // Set before the slot has its say, so a drag that is refused further down also counts as
    // dropped.
    dragHandler->IsDropped = true;
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (!entity) {
        return;
    }

    // A slot that is dropped on another swaps places with it: the source gets what the target held.
    UICharacterHotkey* source = nullptr;
    bool isAccepted = false;
    if (auto* skillDrag = dynamic_cast<UICharacterSkillDragHandler*>(dragHandler)) {
        const UICharacterSkill* view = skillDrag->CacheUI();
        // Only a drag that began on a slot has a source. One from a window leaves it null, so the
        // target's former content is simply replaced.
        if (skillDrag->Location() == UICharacterSkillDragHandler::SourceLocation::Hotkey) {
            source = skillDrag->UIHotkey();
        }
        isAccepted = view && target->CanAssignCharacterSkill(view->GetCharacterSkill());
        // The skill window lists what is still to learn beside what is learnt, and both can be dragged.
        if (!isAccepted && view && view->GetSkill() && !view->GetSkill()->IsAvailable(*entity)) {
            // A skill that the character has but the slot's filter refuses is turned away without
            // a message.
            view->TellNotLearnt();
        }
        if (isAccepted) {
            // Copied before the assignment, which may change the target's record. If slot A holds
            // a skill and is dropped on slot B holding an item, B is assigned the skill and A is
            // sent B's former type and id. If B was empty, A is sent type `None`, which makes the
            // swap a plain move.
            const CharacterHotkey former = target->Data();
            entity->AssignSkillHotkey(target->HotkeyId(), view->GetCharacterSkill());
            // A slot dropped on itself is only assigned what it already had; there is nothing to
            // swap.
            if (source && source != target) {
                entity->CallCmdAssignHotkey(source->HotkeyId(), former.type, former.relateId);
            }
        }
    } else if (auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(dragHandler)) {
        const UICharacterItem* view = itemDrag->UIItem();
        // The handler may not name its view, in which case the nearest one among its parents is
        // used.
        if (!view) {
            view = itemDrag->GetNode().FindInParents<UICharacterItem>();
        }
        if (itemDrag->Location() == UICharacterItemDragHandler::SourceLocation::Hotkey) {
            source = itemDrag->UIHotkey();
        }
        // A slot whose kind of item has run out shows the kind with none left, and moves as it would with some.
        CharacterItem carried = view ? view->GetCharacterItem() : CharacterItem();
        // Only the local copy is raised from 0 to 1, so the view's own record keeps its amount. An
        // item dragged from elsewhere than a slot, or a record without item data, goes to the
        // filter as it is.
        if (source && carried.amount < 1 && carried.GetItem()) {
            carried.amount = 1;
        }
        isAccepted = view && target->CanAssignCharacterItem(carried);
        if (isAccepted) {
            const CharacterHotkey former = target->Data();
            entity->AssignItemHotkey(target->HotkeyId(), carried);
            if (source && source != target) {
                entity->CallCmdAssignHotkey(source->HotkeyId(), former.type, former.relateId);
            }
        }
    } else if (auto* guildSkillDrag = dynamic_cast<UIGuildSkillDragHandler*>(dragHandler)) {
        const UIGuildSkill* view = guildSkillDrag->CacheUI();
        if (guildSkillDrag->Location() == UIGuildSkillDragHandler::SourceLocation::Hotkey) {
            source = guildSkillDrag->UIHotkey();
        }
        GuildSkill* guildSkill = view ? view->Data().guildSkill : nullptr;
        isAccepted = target->CanAssignGuildSkill(guildSkill);
        if (isAccepted) {
            const CharacterHotkey former = target->Data();
            entity->AssignGuildSkillHotkey(target->HotkeyId(), *guildSkill);
            if (source && source != target) {
                entity->CallCmdAssignHotkey(source->HotkeyId(), former.type, former.relateId);
            }
        }
    }
}

} // namespace Fenwyr
