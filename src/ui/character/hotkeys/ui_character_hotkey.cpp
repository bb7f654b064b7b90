/*
 * Runs one slot of a hotkey bar. The stored type and id are resolved against the playing character
 * to a skill, an item or a guild skill; UpdateData keeps the result in the _using fields and shows
 * the matching view. Clicks, keys and aiming then work from those fields, so they are only as
 * fresh as the last UpdateData. A click passes through OnClickUse, which may turn it into an
 * assignment, a message or a question about the amount before it reaches Use. Channelled abilities
 * take another path: Update watches the held key and reports to the aiming state that the slots
 * share through UICharacterHotkeys.
 */
#include "ui/character/hotkeys/ui_character_hotkey.hpp"

#include "control/base_player_character_controller.hpp"
#include "control/input/input_manager.hpp"
#include "core/widget_utils.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/usable_items.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "ui/character/hotkeys/ui_character_hotkey_assigner.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/character/skills/ui_character_skill.hpp"
#include "ui/character/skills/ui_character_skill_drag_handler.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"
#include "ui/social/guild/ui_guild_skill_drag_handler.hpp"

#include <algorithm>

namespace Fenwyr {

namespace {

/// Capes of this kind are opened one at a time, however many are stacked.
constexpr std::string_view kSingleOpeningCategory = "Bravery Cape";

template <typename List, typename Value>
bool Holds(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

void UICharacterHotkey::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterHotkeyAssigner, uiCharacterSkill, uiCharacterItem, uiGuildSkill, placeHolders, key,
                  buttonName, autoAssignItem);
    fields.Action("OnClickUse", this, &UICharacterHotkey::OnClickUse);
    fields.Action("OnClickAssign", this, &UICharacterHotkey::OnClickAssign);
    fields.Action("UseWithAmount", this, &UICharacterHotkey::UseWithAmount);
    fields.Action("StartChanneledAbility", this, &UICharacterHotkey::StartChanneledAbility, Engine::Effect::None);
    fields.Action("StopChanneledAbility", this, &UICharacterHotkey::StopChanneledAbility, Engine::Effect::None);
}

void UICharacterHotkey::Setup(UICharacterHotkeys* bar, UICharacterHotkeyAssigner* assigner, CharacterHotkey data,
                              int indexOfData) {
    _bar = bar;
    // An assigner already set on the slot wins over the one passed in, and so does the one taken
    // from an earlier Setup.
    if (!uiCharacterHotkeyAssigner) {
        uiCharacterHotkeyAssigner = assigner;
    }
    _indexOfData = indexOfData;
    // Comes last, because refreshing the views reads the bar for its templates.
    SetData(std::move(data));
}

UICharacterHotkeys* UICharacterHotkey::Bar() const {
    return _bar.Get();
}

// Empty unless the slot holds a skill that exists and is in the character's cached skill levels. A
// skill listed there at level 0 still counts as assigned, so callers that want to cast have to
// check the level.
std::optional<UICharacterHotkey::AssignedSkill<BaseSkill>> UICharacterHotkey::GetAssignedSkill() const {
    const ICharacterData* character = GameInstance::PlayingCharacter();
    if (_data.type != HotkeyType::Skill || !character) {
        return std::nullopt;
    }
    BaseSkill* skill = GameInstance::Skills.ValueOr(BaseGameData::MakeDataId(_data.relateId));
    if (!skill) {
        return std::nullopt;
    }
    const SkillLevelMap& levels = GetCaches(*character).Skills;
    const auto found = levels.find(skill);
    if (found == levels.end()) {
        return std::nullopt;
    }
    return AssignedSkill<BaseSkill>{skill, found->second};
}

// The id can be read in two ways. If it names a kind of item, the slot stands for whatever the
// character has of that kind among the non-equipped items. Otherwise it is taken as the id of one
// particular item, which is looked up wherever the character keeps it.
std::optional<UICharacterHotkey::AssignedItem> UICharacterHotkey::GetAssignedItem() const {
    const ICharacterData* character = GameInstance::PlayingCharacter();
    if (_data.type != HotkeyType::Item || !character) {
        return std::nullopt;
    }
    const int dataId = BaseGameData::MakeDataId(_data.relateId);
    if (GameInstance::Items.ValueOr(dataId)) {
        const int index = IndexOfNonEquipItem(*character, dataId);
        // A known kind of which none is left gives nothing here and does not go on to the second
        // reading. UpdateCharacterItemUI tells this case apart by looking up the kind again.
        if (index < 0) {
            return std::nullopt;
        }
        return AssignedItem{InventoryType::NonEquipItems, index, character->NonEquipItems()[index]};
    }
    const std::optional<FoundItem> found = FindItemById(*character, _data.relateId);
    if (!found) {
        return std::nullopt;
    }
    return AssignedItem{found->inventoryType, found->itemIndex, found->characterItem};
}

std::optional<UICharacterHotkey::AssignedSkill<GuildSkill>> UICharacterHotkey::GetAssignedGuildSkill() const {
    if (_data.type != HotkeyType::GuildSkill || !GameInstance::JoinedGuild) {
        return std::nullopt;
    }
    GuildSkill* guildSkill = GameInstance::GuildSkills.ValueOr(BaseGameData::MakeDataId(_data.relateId));
    if (!guildSkill) {
        return std::nullopt;
    }
    // A guild that has no entry for the skill leaves the slot unassigned.
    const std::optional<int> level = GameInstance::JoinedGuild->TryGetSkillLevel(guildSkill->DataId());
    if (!level) {
        return std::nullopt;
    }
    return AssignedSkill<GuildSkill>{guildSkill, *level};
}

// Judged by the views on show, not by the stored data. An item kind with none left therefore
// counts as assigned, since its dimmed view is visible.
bool UICharacterHotkey::IsAssigned() const {
    return UI::IsVisible(uiCharacterSkill.Get()) || UI::IsVisible(uiCharacterItem.Get()) ||
           UI::IsVisible(uiGuildSkill.Get());
}

// The category filter and the type filter must both let the skill through, and an empty filter
// lets everything through. With one category listed and no types, any available skill of that
// category fits.
bool UICharacterHotkey::CanAssignCharacterSkill(const CharacterSkill& characterSkill) const {
    const UICharacterHotkeys* bar = Bar();
    ICharacterData* character = GameInstance::PlayingCharacter();
    if (!bar || bar->doNotIncludeSkills || characterSkill == CharacterSkill::Empty || !character) {
        return false;
    }
    const BaseSkill* skill = characterSkill.GetSkill();
    if (!skill || !skill->IsAvailable(*character)) {
        return false;
    }
    if (!bar->filterCategories.empty() && !Holds(bar->filterCategories, skill->category)) {
        return false;
    }
    return bar->filterSkillTypes.empty() || Holds(bar->filterSkillTypes, skill->GetSkillType());
}

bool UICharacterHotkey::CanAssignCharacterItem(const CharacterItem& characterItem) const {
    const UICharacterHotkeys* bar = Bar();
    if (!bar || bar->doNotIncludeItems || IsEmptySlot(characterItem)) {
        return false;
    }
    const BaseItem* item = characterItem.GetItem();
    if (bar->filterCategories.empty() || Holds(bar->filterCategories, item->category)) {
        return true;
    }
    return bar->filterItemTypes.empty() || Holds(bar->filterItemTypes, item->GetItemType());
}

bool UICharacterHotkey::CanAssignGuildSkill(const GuildSkill* guildSkill) const {
    const UICharacterHotkeys* bar = Bar();
    if (!bar || bar->doNotIncludeGuildSkills || !guildSkill || !GameInstance::JoinedGuild) {
        return false;
    }
    // The guild must have the skill at level 1 or more, and an empty category filter accepts any
    // category.
    return GameInstance::JoinedGuild->GetSkillLevel(guildSkill->DataId()) > 0 &&
           (bar->filterCategories.empty() || Holds(bar->filterCategories, guildSkill->category));
}

// Picks what does the aiming: an item with aim controls of its own, else an active skill of at
// least level 1. Passive skills and skills at level 0 give null.
ICustomAimController* UICharacterHotkey::AimController() const {
    if (_usingItem && _usingItem->HasCustomAimControls()) {
        return _usingItem;
    }
    if (_usingSkill.skill && _usingSkill.level > 0 && _usingSkill.skill->IsActive()) {
        return _usingSkill.skill;
    }
    return nullptr;
}

bool UICharacterHotkey::HasCustomAimControls() const {
    // An item settles the answer alone; the skill is asked only when the slot has no usable item.
    if (_usingItem) {
        return _usingItem->HasCustomAimControls();
    }
    const ICustomAimController* controller = AimController();
    return controller && controller->HasCustomAimControls();
}

bool UICharacterHotkey::IsChanneledAbility() const {
    if (_usingItem) {
        return _usingItem->IsChanneledAbility();
    }
    const ICustomAimController* controller = AimController();
    return controller && controller->IsChanneledAbility();
}

AimPosition UICharacterHotkey::UpdateAimControls(const Vector2& axes) const {
    if (_usingItem && _usingItem->HasCustomAimControls()) {
        // Items are aimed at level 0, while a skill below passes its own level.
        return _usingItem->UpdateAimControls(axes, 0);
    }
    if (ICustomAimController* controller = AimController(); controller && controller->HasCustomAimControls()) {
        return controller->UpdateAimControls(axes, _usingSkill.level);
    }
    return {};
}

void UICharacterHotkey::FinishAimControls(bool isCancel, const AimPosition& aimPosition) {
    // The casts give both pointers one common type, which the conditional needs. With neither a
    // skill nor an item the result is null and the aiming step is skipped.
    ICustomAimController* controller = _usingSkill.skill ? static_cast<ICustomAimController*>(_usingSkill.skill)
                                                         : static_cast<ICustomAimController*>(_usingItem);
    if (controller) {
        // Called on cancel as well, so that the controller can end its aiming in either case.
        controller->FinishAimControls(isCancel);
        // Letting go ends a channelled ability, so nothing more is used here.
        if (controller->IsChanneledAbility()) {
            return;
        }
    }
    if (!isCancel) {
        Use(aimPosition, 1);
    }
}

// Looks at the skill and the guild skill only, so a slot with an item never reports a cooldown
// here. The type is returned with the id because the caller needs both to name what is cooling
// down.
std::optional<std::pair<SkillUsageType, int>> UICharacterHotkey::RunningCooldown() const {
    const ICharacterData* character = GameInstance::PlayingCharacter();
    if (!character) {
        return std::nullopt;
    }
    for (const auto& [type, data] :
         {std::pair<SkillUsageType, const BaseGameData*>(SkillUsageType::Skill, _usingSkill.skill),
          std::pair<SkillUsageType, const BaseGameData*>(SkillUsageType::GuildSkill, _usingGuildSkill.skill)}) {
        if (data && HasCoolDownLeft(*character, type, data->DataId())) {
            return std::pair(type, data->DataId());
        }
    }
    return std::nullopt;
}

// The order of the checks matters. Assigning comes first, so that even an empty or cooling slot
// can be chosen for the open window; the reasons for refusing follow, and the question about the
// amount comes last, so that it is asked only for something that can be used.
void UICharacterHotkey::OnClickUse() {
    // While the assign window is open, a click on a slot chooses the slot that the window fills, as a right-click or
    // a finger's tap does, rather than using it.
    if (UI::IsVisible(uiCharacterHotkeyAssigner.Get())) {
        OnClickAssign();
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_LABEL_ASSIGNER_FILLS_THIS_HOTKEY);
        return;
    }
    // Holding and releasing the key drives these abilities in Update, so a single click does
    // nothing.
    if (IsChanneledAbility()) {
        return;
    }
    if (_data.type == HotkeyType::None) {
        // In touch play a tap on an empty slot opens the assign window, which is answer enough.
        if (!GameInstance::UseMobileInput()) {
            TellEmpty();
        }
        return;
    }
    if (const auto cooldown = RunningCooldown()) {
        // RunningCooldown gives a value only when there is a playing character, which is why the
        // pointer can be dereferenced here.
        ClientGenericActions::TellCoolingDown(*GameInstance::PlayingCharacter(), cooldown->first, cooldown->second);
        return;
    }
    // Once the question is open, its answer does the using. Going on to Use as well would spend
    // one more.
    if (AskForBulkAmount()) {
        return;
    }
    Use({}, 1);
}

// Prefers the text of the label on the child named "Key", so that a message names the slot as the
// player sees it, and falls back to the slot's id.
std::string UICharacterHotkey::ShownName() const {
    const Engine::Node* key = GetNode().FindChild("Key");
    const auto* label = key ? key->FindComponent<Engine::Label>() : nullptr;
    return label ? label->PlainText() : HotkeyId();
}

void UICharacterHotkey::TellEmpty() const {
    ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_EMPTY_HOTKEY, {ShownName()});
}

// Returns true when the question has been put and the caller must stop. False means that the
// caller goes on to use one, as with an item that does not stack, one of the category opened
// singly, or when there is no global scene to ask in.
bool UICharacterHotkey::AskForBulkAmount() {
    const auto* skillItem = dynamic_cast<const SkillItem*>(_usingItem);
    const ICharacterData* character = GameInstance::PlayingCharacter();
    if (!skillItem || skillItem->category == kSingleOpeningCategory || skillItem->maxStack <= 1 ||
        !UISceneGlobal::Singleton() || !character) {
        return false;
    }
    // The answer arrives later, when the slot may already be destroyed. The callback therefore
    // holds a reference that it tests, not a bare this.
    UICharacterItem::AskHowManyToOpen(CountNonEquipItems(*character, skillItem->DataId()),
                                      [self = Engine::Ref(this)](int amount) {
                                          if (self) {
                                              self->UseWithAmount(amount);
                                          }
                                      });
    return true;
}

void UICharacterHotkey::Use(const AimPosition& aimPosition, int amount) {
    BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    // Channelled abilities are refused here too, whichever path led to this call.
    if (IsChanneledAbility() || !controller || _data == CharacterHotkey::Empty || _data.type == HotkeyType::None) {
        return;
    }
    controller->UseHotkey(_data.type, _data.relateId, aimPosition, amount);
}

void UICharacterHotkey::OnClickAssign() {
    if (uiCharacterHotkeyAssigner) {
        // The window is told which slot it fills before it is shown.
        uiCharacterHotkeyAssigner->Setup(this);
        uiCharacterHotkeyAssigner->Show();
    }
}

// Auto-play's way to use the slot. It returns true only when a request has gone to the controller.
// The character must have both auto attack and auto skill on, and its target must be a living
// monster that is not hidden from it.
bool UICharacterHotkey::CheckAndUseSkill() {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // A skill given back stays on the bar at level 0; the auto-play passes it by for the skills it can cast.
    if (!player || !player->autoAttack || !player->autoSkill || !_usingSkill.skill || _usingSkill.level < 1) {
        return false;
    }
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(player->GetTargetEntity());
    if (!monster || monster->IsDead() || monster->IsDeadOrHideFrom(*player) || IsCoolingDown()) {
        return false;
    }
    BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    if (!controller || _data == CharacterHotkey::Empty || _data.type == HotkeyType::None) {
        return false;
    }
    // Sends a default aim position, as nobody is aiming during auto-play.
    controller->UseHotkey(_data.type, _data.relateId, {}, 1);
    return true;
}

void UICharacterHotkey::OnEnable() {
    UISelectionEntry::OnEnable();
    // Follows the character that is playing at this moment and listens to its inventory, so that
    // OnNonEquipItemsOperation can fill an empty slot. OnDisable ends this again.
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onNonEquipItemsOperation, this,
                     &UICharacterHotkey::OnNonEquipItemsOperation);
}

void UICharacterHotkey::OnDisable() {
    _follower.Stop();
    // A slot disabled while its key is held never sees the release. Without this reset, the first
    // Update after enabling would find the key up and the flag still set, and would finish an aim
    // that is long over.
    if (UICharacterHotkeys::UsingHotkey() == this) {
        _channeledActionStarted = false;
        UICharacterHotkeys::ForgetHotkey(*this);
    }
    UISelectionEntry::OnDisable();
}

void UICharacterHotkey::OnDestroy() {
    placeHolders.clear();
    // The static aiming state must never point at a slot that is gone.
    UICharacterHotkeys::ForgetHotkey(*this);
    UISelectionEntry::OnDestroy();
}

void UICharacterHotkey::Update() {
    UISelectionEntry::Update();
    // Keys typed into a text field must not set off the slots.
    if (GenericUtils::IsFocusInputField()) {
        return;
    }
    const bool hasKey = key != KeyCode::None;
    const bool hasButton = !buttonName.empty();
    if (IsChanneledAbility()) {
        const bool isHeld = (hasKey && InputManager::GetKey(key)) || (hasButton && InputManager::GetButton(buttonName));
        // The flag turns a held key into two single events. The first held frame sets it and
        // starts aiming, further held frames change nothing, and the first frame with the key up
        // clears it and finishes without cancelling.
        if (isHeld && !_channeledActionStarted) {
            _channeledActionStarted = true;
            UICharacterHotkeys::SetUsingHotkey(this);
        } else if (!isHeld && _channeledActionStarted) {
            _channeledActionStarted = false;
            UICharacterHotkeys::FinishHotkeyAimControls(false);
        }
        // Keeps a channelled ability away from the key press handling below.
        return;
    }
    // Key and button share one test, so pressing both in the same frame counts as one click.
    if ((hasKey && InputManager::GetKeyDown(key)) || (hasButton && InputManager::GetButtonDown(buttonName))) {
        OnClickUse();
    }
}

void UICharacterHotkey::UpdateGuildSkillUI() {
    const std::optional<AssignedSkill<GuildSkill>> assigned = GetAssignedGuildSkill();
    // Set before the view is looked at, so the cooldown check knows the guild skill even on a slot
    // without a view.
    _usingGuildSkill = assigned.value_or(AssignedSkill<GuildSkill>{});
    MakeViewIfMissing(uiGuildSkill, &UICharacterHotkeys::uiGuildSkillPrefab);
    UIGuildSkill* view = uiGuildSkill.Get();
    if (!view) {
        return;
    }
    if (!assigned) {
        view->Hide();
        return;
    }
    view->SetData({assigned->skill, assigned->level});
    view->Show();
    if (auto* dragHandler = view->GetNode().FindInChildren<UIGuildSkillDragHandler>()) {
        dragHandler->SetupForHotkey(this);
    }
}

// Each step clears its own _using field when the slot is of another type. After a full pass at
// most one of the three is set: when a slot changes from a skill to an item, the skill step
// empties _usingSkill and hides its view before the item step fills _usingItem. Running only one
// of the steps could leave two set.
void UICharacterHotkey::UpdateData() {
    UpdateGuildSkillUI();
    UpdateCharacterSkillUI();
    UpdateCharacterItemUI();
}

// Makes the view from the bar's template on first need and keeps it for later refreshes. The
// second argument is a pointer to a member, which lets one function serve all three kinds of view.
// A view already set on the slot is kept, and without a bar or a template the reference stays
// empty, which callers have to check.
template <typename View>
void UICharacterHotkey::MakeViewIfMissing(Engine::Ref<View>& view,
                                          Engine::Ref<View> UICharacterHotkeys::* viewTemplate) {
    const UICharacterHotkeys* bar = Bar();
    if (view || !bar || !(bar->*viewTemplate)) {
        return;
    }
    View& made = Instantiate(*(bar->*viewTemplate), {.parent = &GetNode()});
    auto* rect = made.GetNode().template FindComponent<Engine::RectTransform>();
    auto* ownRect = GetNode().FindComponent<Engine::RectTransform>();
    // The size is matched only when both nodes have a rectangle; otherwise the copy keeps its own
    // layout.
    if (rect && ownRect) {
        GenericUtils::SetAndStretchToParentSize(*rect, *ownRect);
    }
    made.GetNode().SetAsFirstSibling();
    view = &made;
}

void UICharacterHotkey::UpdateCharacterSkillUI() {
    // Cleared before any early return, so a skill that is gone cannot still be aimed or cast.
    _usingSkill = {};
    const std::optional<AssignedSkill<BaseSkill>> assigned = GetAssignedSkill();
    if (assigned) {
        _usingSkill = *assigned;
    }
    MakeViewIfMissing(uiCharacterSkill, &UICharacterHotkeys::uiCharacterSkillPrefab);
    UICharacterSkill* view = uiCharacterSkill.Get();
    if (!view) {
        return;
    }
    if (!assigned) {
        view->Hide();
        return;
    }
    ICharacterData* character = GameInstance::PlayingCharacter();
    // A skill is assigned only when there is a playing character, so the pointer is not null past
    // the check above.
    view->Setup(UICharacterSkillData(*assigned->skill, assigned->level), character,
                IndexOfSkill(*character, assigned->skill->DataId()));
    view->Show();
    if (auto* dragHandler = view->GetNode().FindInChildren<UICharacterSkillDragHandler>()) {
        dragHandler->SetupForHotkey(*this);
    }
}

void UICharacterHotkey::UpdateCharacterItemUI() {
    // Stays null when none of the kind is left. Aiming, channelling and the question about the
    // amount are then off, and a click goes straight to Use, which needs only the stored type and
    // id.
    _usingItem = nullptr;
    const std::optional<AssignedItem> assigned = GetAssignedItem();
    if (assigned) {
        _usingItem = assigned->characterItem.GetUsableItem();
    }
    MakeViewIfMissing(uiCharacterItem, &UICharacterHotkeys::uiCharacterItemPrefab);
    UICharacterItem* view = uiCharacterItem.Get();
    if (!view) {
        return;
    }
    ICharacterData* character = GameInstance::PlayingCharacter();
    if (assigned) {
        view->Setup(UICharacterItemData(assigned->characterItem, assigned->inventoryType), character, assigned->index);
        view->Show();
    } else {
        // A kind of item of which none is left keeps its place, dimmed with a count of 0, so that the slot does not
        // look empty while a press on it says what it needs, and holds the kind again when more are had. One piece of
        // equipment that has gone leaves the slot empty.
        const BaseItem* kind = _data.type == HotkeyType::Item
                                   ? GameInstance::Items.ValueOr(BaseGameData::MakeDataId(_data.relateId))
                                   : nullptr;
        if (!kind || !character) {
            view->Hide();
            return;
        }
        view->Setup(UICharacterItemData(CharacterItem::Create(*kind, 1, 0), InventoryType::NonEquipItems), character,
                    -1);
        view->Show();
        view->ShowNoneLeft(*kind);
    }
    // Reached for a kind with none left as well, so its dimmed view is also tied to this slot for
    // dragging.
    if (auto* dragHandler = view->GetNode().FindInChildren<UICharacterItemDragHandler>()) {
        dragHandler->SetupForHotkey(*this);
    }
}

// Fills the slot by itself after a change to the inventory. A kind with none left counts as
// unassigned here, so on a slot with autoAssignItem another fitting item takes its place.
void UICharacterHotkey::OnNonEquipItemsOperation() {
    BasePlayerCharacterEntity* entity = _follower.Followed();
    if (!autoAssignItem || !entity || GetAssignedSkill() || GetAssignedItem()) {
        return;
    }
    for (const CharacterItem& item : entity->NonEquipItems()) {
        // The first item that passes the bar's filters is taken, and the search ends there because
        // the slot holds one thing.
        if (CanAssignCharacterItem(item)) {
            entity->AssignItemHotkey(HotkeyId(), item);
            return;
        }
    }
}

} // namespace Fenwyr
