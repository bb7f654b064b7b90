/*
 * Keeps character plates in step with the entity they are given, and holds the shared rules for
 * when a plate is visible, what title it bears and which colour its name has. A plate refreshes
 * everything when its data changes, then follows single values through the entity's events; only
 * the cast bar and the game master sign are polled each frame. It also follows the playing
 * character, whose level changes refresh the title. The faction and guild add-ons read their
 * player through the plate, and refresh both on a timer and whenever the plate updates its data.
 */
#include "ui/hud/ui_entity_plates.hpp"

#include "characters/player_data.hpp"
#include "control/base_player_character_controller.hpp"
#include "core/text/shown.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "net/client/guild_info_cache_manager.hpp"
#include "records/social/social_lists.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
#include "ui/character/looks/ui_insignia.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/faction/ui_faction.hpp"
#include "ui/social/guild/guild_options.hpp"
#include "ui/social/guild/ui_guild_icon.hpp"

namespace Fenwyr {
namespace {

/// The private number that marks a game master.
constexpr int kGameMasterKey = 61;

} // namespace

namespace Plates {

const BaseGameEntity* PlayingEntity() {
    return GameInstance::PlayingCharacterEntity();
}

// Without a playing character no plate passes, not even one set to be always visible.
bool PassesVisibility(const BaseGameEntity& entity, PlateVisibility visibility, float visibleDistance) {
    const BaseGameEntity* playing = PlayingEntity();
    if (!playing) {
        return false;
    }
    // Kept as a lambda so that the distance is only worked out for the cases that need it. An
    // entity exactly at the limit still counts as near.
    const auto isNear = [&] { return Math::Distance(playing->Position(), entity.Position()) <= visibleDistance; };
    switch (visibility) {
    case PlateVisibility::AlwaysVisible:
        return true;
    case PlateVisibility::VisibleWhenNearby:
        return isNear();
    case PlateVisibility::VisibleWhenSelected: {
        const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
        const BaseGameEntity* selected = controller ? controller->SelectedGameEntity() : nullptr;
        // Being selected is not enough: a selected entity beyond the visible distance loses its
        // plate too.
        return selected && selected->GetObjectId() == entity.GetObjectId() && isNear();
    }
    }
    return false;
}

std::string TitleOf(const BaseGameEntity* entity) {
    if (!entity) {
        return {};
    }
    // A monster is titled by its database record; one without a record falls through to the
    // entity's own title, like any other entity.
    if (const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(entity);
        monster && monster->characterDatabase) {
        return monster->characterDatabase->Title();
    }
    return entity->Title();
}

// An empty result means that there was no entity or no gameplay rule to ask, which a caller must
// tell apart from a real colour.
std::optional<Color> NameColorOf(const BaseGameEntity* entity) {
    const GameInstance* game = GameInstance::Singleton();
    if (!entity || !game || !game->gameplayRule) {
        return std::nullopt;
    }
    return game->gameplayRule->GetEntityNameColor(entity);
}

} // namespace Plates

void UICharacterEntity::Describe(Engine::Fields& fields) {
    UIDamageableEntityOf::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyLevel, formatKeySkillCastDuration, uiTextLevel, uiGageMp, uiSkillCastContainer,
                  uiTextSkillCast, imageSkillCastGage, sliderSkillCastGage, uiCharacterBuffs, uiFaction, uiPlayerTitle,
                  uiGM);
}

void UICharacterEntity::OnDestroy() {
    UIDamageableEntityOf::OnDestroy();
    // The playing character and the static event can both outlive this plate. Handing in null
    // makes the plate stop following the character, and removing the handler keeps the event from
    // calling a destroyed object.
    GameInstance_onSetPlayingCharacter(nullptr);
    GameInstance::OnSetPlayingCharacterEvent.RemoveAll(this);
}

void UICharacterEntity::Update() {
    UIDamageableEntityOf::Update();
    BaseCharacterEntity* entity = Entity();
    if (!entity) {
        // The return below skips the code that hides the cast bar, so a plate that lost its entity
        // in mid-cast has to hide it here.
        UI::SetActive(uiSkillCastContainer, false);
        return;
    }
    // The target plate is handed one entity after another, and only a player can be a game master.
    const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(entity);
    UI::SetActive(uiGM, player && GetPrivateInt32(*player, kGameMasterKey) > 0);
    _castingSkillCountDown = entity->UseSkillComponent().CastingSkillCountDown();
    _castingSkillDuration = entity->UseSkillComponent().CastingSkillDuration();
    UI::SetActive(uiSkillCastContainer, _castingSkillCountDown > 0 && _castingSkillDuration > 0);
    UI::SetFormat(uiTextSkillCast, formatKeySkillCastDuration, Shown::N2(_castingSkillCountDown));
    // The countdown runs towards zero while the bar fills: with 0.5 of 2 seconds left, progress is
    // 1 - 0.25 = 0.75. A duration of zero gives an empty bar instead of a division by zero.
    const float progress = _castingSkillDuration > 0 ? 1 - _castingSkillCountDown / _castingSkillDuration : 0;
    UI::SetFill(imageSkillCastGage, progress);
    if (Engine::Slider* slider = sliderSkillCastGage) {
        slider->SetValue(progress);
    }
}

void UICharacterEntity::UpdateData() {
    // The caches are rebuilt before the base class and the updates below read any values from the
    // entity.
    if (BaseCharacterEntity* entity = Entity()) {
        entity->ForceMakeCaches();
    }
    UIDamageableEntityOf::UpdateData();
    UpdateLevel();
    UpdateMp();
    UpdateBuffs();
    const BaseCharacterEntity* entity = Entity();
    // The id is set before the view is shown. Without an entity the view is only hidden and keeps
    // its last id; the player title below works the same way.
    if (UIFaction* faction = uiFaction) {
        if (entity) {
            faction->SetDataByDataId(entity->FactionId());
        }
        faction->SetVisible(entity != nullptr);
    }
    if (UIPlayerTitle* title = uiPlayerTitle) {
        if (entity) {
            title->SetDataByDataId(entity->TitleDataId());
        }
        title->SetVisible(entity != nullptr);
    }
}

// Whatever is added here must be taken off again in `RemoveEvents`, or an entity that the plate
// has left would go on refreshing it.
void UICharacterEntity::AddEvents(BaseCharacterEntity* entity) {
    if (!entity) {
        return;
    }
    UIDamageableEntityOf::AddEvents(entity);
    entity->onRecached.Add(this, &UICharacterEntity::OnRecached);
    entity->onLevelChange.Add(this, &UICharacterEntity::OnLevelChange);
    entity->onCurrentMpChange.Add(this, &UICharacterEntity::OnCurrentMpChange);
    entity->onBuffsOperation.Add(this, &UICharacterEntity::OnBuffsOperation);
    if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(entity)) {
        player->onPkPointChange.Add(this, &UICharacterEntity::OnPkPointChange);
    }
    GameInstance::OnSetPlayingCharacterEvent.Add(this, &UICharacterEntity::GameInstance_onSetPlayingCharacter);
    // The event only tells of later changes, so the character that is already playing is taken up
    // by a direct call.
    GameInstance_onSetPlayingCharacter(GameInstance::PlayingCharacter());
}

void UICharacterEntity::RemoveEvents(BaseCharacterEntity* entity) {
    if (!entity) {
        return;
    }
    UIDamageableEntityOf::RemoveEvents(entity);
    entity->onRecached.RemoveAll(this);
    entity->onLevelChange.RemoveAll(this);
    entity->onCurrentMpChange.RemoveAll(this);
    entity->onBuffsOperation.RemoveAll(this);
    // The same cast as in `AddEvents`, since only players have this event.
    if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(entity)) {
        player->onPkPointChange.RemoveAll(this);
    }
    GameInstance::OnSetPlayingCharacterEvent.RemoveAll(this);
    GameInstance_onSetPlayingCharacter(nullptr);
}

void UICharacterEntity::GameInstance_onSetPlayingCharacter(IPlayerCharacterData* playingCharacter) {
    // The cast turns a playing character that is not an entity into null, the same as having none.
    // The level listener is added and the title refreshed only when `Follow` returns true.
    if (_playingCharacter.Follow(dynamic_cast<BasePlayerCharacterEntity*>(playingCharacter))) {
        _playingCharacter.Listen(&BasePlayerCharacterEntity::onLevelChange, this,
                                 &UICharacterEntity::PlayingCharacterEntity_onLevelChange);
        UpdateTitle();
    }
}

void UICharacterEntity::PlayingCharacterEntity_onLevelChange(int /*level*/) {
    UpdateTitle();
}

// Rebuilt caches can change the maximums without a change of the current values, so both gauges
// are drawn anew.
void UICharacterEntity::OnRecached() {
    UpdateHp();
    UpdateMp();
}

void UICharacterEntity::OnLevelChange(int /*level*/) {
    UpdateLevel();
}

void UICharacterEntity::OnCurrentMpChange(int /*mp*/) {
    UpdateMp();
}

void UICharacterEntity::OnBuffsOperation(ListOperation /*operation*/, int /*index*/) {
    UpdateBuffs();
}

void UICharacterEntity::UpdateBuffs() {
    if (UICharacterBuffs* buffs = uiCharacterBuffs) {
        // Null is passed on when the plate has no entity, so that the buff view is told of that as
        // well.
        buffs->UpdateData(Entity());
    }
}

void UICharacterEntity::OnPkPointChange(int /*pkPoint*/) {
    UpdateTitle();
}

void UICharacterEntity::UpdateMp() {
    const BaseCharacterEntity* entity = Entity();
    // Without an entity the gauge is given 0 of 0, so no values of the previous one remain.
    uiGageMp.Update(entity ? static_cast<float>(entity->CurrentMp()) : 0,
                    entity ? static_cast<float>(entity->MaxMp()) : 0);
}

void UICharacterEntity::UpdateLevel() {
    const BaseCharacterEntity* entity = Entity();
    UI::SetFormat(uiTextLevel, formatKeyLevel, entity ? Shown::N0(entity->Level()) : std::string("1"));
}

namespace {

/// The plates' add-ons refresh so often by themselves.
constexpr float kAddOnRefreshPeriod = 5.0f;

// Gives null for a missing plate, for a plate without an entity and for an entity that is no
// player, so the add-ons need a single check.
const BasePlayerCharacterEntity* PlayerOf(const UICharacterEntity* plate) {
    return plate ? dynamic_cast<const BasePlayerCharacterEntity*>(plate->Entity()) : nullptr;
}

} // namespace

void UIPlayerCharacterEntityFaction::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterEntity, uiFactionIcon);
    fields.Action("UpdateData", this, &UIPlayerCharacterEntityFaction::UpdateData);
}

void UIPlayerCharacterEntityFaction::UpdateData() {
    const BasePlayerCharacterEntity* player = PlayerOf(uiCharacterEntity);
    // Faction ids are hashes of their names and may be below zero; only zero means none.
    _factionId = player ? player->FactionId() : 0;
    if (UIFaction* icon = uiFactionIcon) {
        // An id of zero is passed on as well, which replaces the faction of the player shown
        // before.
        icon->SetDataByDataId(_factionId);
    }
}

void UIPlayerCharacterEntityFaction::OnEnable() {
    // One refresh per view, however often it is switched on.
    _refresh.Stop();
    _refresh = Every(0, kAddOnRefreshPeriod, [this] { UpdateData(); });
    // The timer alone could leave the old faction on show for up to five seconds after the plate
    // changes its entity; listening to the plate closes that gap.
    if (UICharacterEntity* plate = uiCharacterEntity) {
        plate->onUpdateData.Add(this, [this](const Engine::Ref<BaseCharacterEntity>&) { UpdateData(); });
    }
}

void UIPlayerCharacterEntityFaction::OnDisable() {
    if (UICharacterEntity* plate = uiCharacterEntity) {
        // Pairs with the handler added in `OnEnable`; otherwise every switching on would add one
        // more.
        plate->onUpdateData.RemoveAll(this);
    }
}

void UIPlayerCharacterEntityGuild::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, uiCharacterEntity, textGuildName, uiGuildIcon);
    fields.Action("UpdateData", this, &UIPlayerCharacterEntityGuild::UpdateData);
}

void UIPlayerCharacterEntityGuild::UpdateData() {
    const BasePlayerCharacterEntity* player = PlayerOf(uiCharacterEntity);
    if (player && player->GuildId() > 0) {
        // Stored before the request, because `OnSetGuildInfo` compares the answer with it. If the
        // plate moves from guild 7 to guild 9 while 7 is still being loaded, the late answer for 7
        // is dropped. The callback holds a reference that it checks, since the view may be gone by
        // then.
        _guildId = player->GuildId();
        GuildInfoCacheManager::LoadOrGetGuildInfoFromCache(
            _guildId, [self = Engine::Ref<UIPlayerCharacterEntityGuild>(this)](const GuildListEntry& guild) {
                if (self) {
                    self->OnSetGuildInfo(guild);
                }
            });
        return;
    }
    // Zero also makes `OnSetGuildInfo` turn away an answer that is still on its way, which would
    // otherwise bring the name back.
    _guildId = 0;
    UI::SetActive(textGuildName, false);
    if (UIGuildIcon* icon = uiGuildIcon) {
        icon->SetDataByDataId(0);
    }
}

void UIPlayerCharacterEntityGuild::OnSetGuildInfo(const GuildListEntry& guild) {
    if (_guildId == 0 || _guildId != guild.Id) {
        return;
    }
    // A guild without stored options has nothing to read and gets icon 0, the same id that stands
    // for no guild.
    const int iconId = guild.Options.empty() ? 0 : GuildOptions::Read(guild.Options).iconDataId;
    UI::SetActive(textGuildName, true);
    // The guild's name goes in as literal text, so markup characters in it are shown and do not
    // style the plate.
    UI::SetFormat(textGuildName, formatKeyTitle, Engine::Markup::Literal(guild.GuildName));
    if (UIGuildIcon* icon = uiGuildIcon) {
        icon->SetDataByDataId(iconId);
    }
}

void UIPlayerCharacterEntityGuild::OnEnable() {
    _refresh.Stop();
    _refresh = Every(0, kAddOnRefreshPeriod, [this] { UpdateData(); });
    if (UICharacterEntity* plate = uiCharacterEntity) {
        plate->onUpdateData.Add(this, [this](const Engine::Ref<BaseCharacterEntity>&) { UpdateData(); });
    }
    // This event is not tied to the guild on this plate; the id check in `OnSetGuildInfo` picks
    // out the entries that concern it.
    GuildInfoCacheManager::onSetGuildInfo.Add(this, &UIPlayerCharacterEntityGuild::OnSetGuildInfo);
}

void UIPlayerCharacterEntityGuild::OnDisable() {
    if (UICharacterEntity* plate = uiCharacterEntity) {
        plate->onUpdateData.RemoveAll(this);
    }
    GuildInfoCacheManager::onSetGuildInfo.RemoveAll(this);
}

} // namespace Fenwyr
