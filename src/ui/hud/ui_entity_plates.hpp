#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/follower.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/markup.hpp"
#include "engine/widgets/canvas.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/character/character_views.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/ui_gage_value.hpp"
#include "world/npcs/npc_entity.hpp"

#include <optional>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class IPlayerCharacterData;
class UICharacterBuffs;
class UIFaction;
class UIGuildIcon;
class UIPlayerTitle;
struct GuildListEntry;

/// When a plate over an entity is drawn; the playing character's own plate always is.
FENWYR_ENUM(PlateVisibility, int, VisibleWhenSelected, VisibleWhenNearby, AlwaysVisible);

/// What the plates of every entity type share, kept out of the templates.
namespace Plates {

/// Whether the playing character is near enough, and, for a plate shown when selected, has the entity selected.
bool PassesVisibility(const BaseGameEntity& entity, PlateVisibility visibility, float visibleDistance);
/// Null when there is no playing character.
const BaseGameEntity* PlayingEntity();
std::string TitleOf(const BaseGameEntity* entity);
std::optional<Color> NameColorOf(const BaseGameEntity* entity);

} // namespace Plates

/// The plate that floats over an entity: its title in the colour that the rules give it.
///
/// It is drawn or not by switching its canvas; its node stays active, so it goes on deciding.
template <typename T>
class UIBaseGameEntityOf : public UISelectionEntry<Engine::Ref<T>> {
public:
    using Visibility = PlateVisibility;

    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextTitle;
    Visibility visibility = Visibility::VisibleWhenSelected;
    float visibleDistance = 30.0f;
    /// Raised with the entity each time the plate gets one.
    Engine::Event<T*> onSetEntity;

    void Describe(Engine::Fields& fields) override {
        UISelectionEntry<Engine::Ref<T>>::Describe(fields);
        fields.Add("formatKeyTitle", formatKeyTitle);
        fields.Add("uiTextTitle", uiTextTitle);
        fields.Add("visibility", visibility);
        fields.Add("visibleDistance", visibleDistance);
        fields.Add("onSetEntity", onSetEntity);
    }

    T* Entity() const { return this->Data().Get(); }
    Engine::Canvas& CacheCanvas() {
        if (!_cacheCanvas) {
            _cacheCanvas = &this->GetNode().template GetOrAddComponent<Engine::Canvas>();
        }
        return *_cacheCanvas;
    }
    bool IsPlateShown() { return CacheCanvas().IsEnabled(); }

protected:
    void OnCreate() override {
        UISelectionEntry<Engine::Ref<T>>::OnCreate();
        SetPlateShown(false);
    }
    void OnDestroy() override {
        RemoveEvents(_previousEntity);
        _previousEntity = nullptr;
        onSetEntity.Clear();
    }

    void UpdateData() override {
        RemoveEvents(_previousEntity);
        _previousEntity = Entity();
        onSetEntity.Raise(Entity());
        AddEvents(Entity());
        UpdateTitle();
    }

    void UpdateUI() override {
        if (!ValidateToUpdateUI()) {
            SetPlateShown(false);
            return;
        }
        ApplyVisibility();
        ShowTitleColour();
    }

    virtual void AddEvents(T* entity) {
        if (BaseGameEntity* gameEntity = entity) {
            gameEntity->OnSyncTitleChange().Add(this, &UIBaseGameEntityOf::OnSyncTitleChanged);
        }
    }
    virtual void RemoveEvents(T* entity) {
        if (BaseGameEntity* gameEntity = entity) {
            gameEntity->OnSyncTitleChange().Remove(this, &UIBaseGameEntityOf::OnSyncTitleChanged);
        }
    }
    virtual bool ValidateToUpdateUI() const { return Entity() && Plates::PlayingEntity(); }

    void UpdateTitle() {
        TextWrapper* label = uiTextTitle;
        if (!label) {
            return;
        }
        const std::string title = Plates::TitleOf(Entity());
        UI::SetActive(label, !title.empty());
        label->SetText(UI::Format(formatKeyTitle, Engine::Markup::Literal(title)));
        ShowTitleColour();
    }

    /// The colour of the name follows the entity from one refresh to the next: whether it is an ally, such as a summon
    /// whose owner a guest learns only after it appears, or how far its level lies from the viewer's. Without an entity
    /// the name takes its first colour again.
    void ShowTitleColour() {
        TextWrapper* label = uiTextTitle;
        if (!label) {
            return;
        }
        if (!_defaultTitleColor) {
            _defaultTitleColor = label->GetColor();
        }
        label->SetColor(Plates::NameColorOf(Entity()).value_or(*_defaultTitleColor));
    }

    void ApplyVisibility() {
        const T* entity = Entity();
        if (static_cast<const BaseGameEntity*>(entity) == Plates::PlayingEntity()) {
            SetPlateShown(true);
            return;
        }
        SetPlateShown(Plates::PassesVisibility(*entity, visibility, visibleDistance));
    }
    void SetPlateShown(bool isShown) { CacheCanvas().SetEnabled(isShown); }

private:
    void OnSyncTitleChanged(bool /*isInitial*/, const std::string& /*value*/) { UpdateTitle(); }

    Engine::Ref<Engine::Canvas> _cacheCanvas;
    Engine::Ref<T> _previousEntity;
    std::optional<Color> _defaultTitleColor;
};

/// A plate with the entity's hit points, which also shows for a while after each hit.
template <typename T>
class UIDamageableEntityOf : public UIBaseGameEntityOf<T> {
public:
    float visibleDurationAfterHit = 2.0f;
    UIGageValue uiGageHp;
    bool hideWhileDead = false;

    void Describe(Engine::Fields& fields) override {
        UIBaseGameEntityOf<T>::Describe(fields);
        fields.Add("visibleDurationAfterHit", visibleDurationAfterHit);
        fields.Add("uiGageHp", uiGageHp);
        fields.Add("hideWhileDead", hideWhileDead);
    }

protected:
    void UpdateData() override {
        UIBaseGameEntityOf<T>::UpdateData();
        UpdateHp();
    }
    void UpdateUI() override {
        if (!ValidateToUpdateUI()) {
            this->SetPlateShown(false);
            return;
        }
        if (visibleDurationAfterHit <= 0 ||
            Engine::Time::UnscaledTime() - _receivedDamageTime < visibleDurationAfterHit) {
            this->SetPlateShown(true);
        } else {
            this->ApplyVisibility();
        }
        this->ShowTitleColour();
    }
    void AddEvents(T* entity) override {
        UIBaseGameEntityOf<T>::AddEvents(entity);
        if (DamageableEntity* damageable = entity) {
            damageable->onReceivedDamage.Add(this, &UIDamageableEntityOf::OnReceivedDamage);
            damageable->onCurrentHpChange.Add(this, &UIDamageableEntityOf::OnCurrentHpChange);
        }
    }
    void RemoveEvents(T* entity) override {
        UIBaseGameEntityOf<T>::RemoveEvents(entity);
        if (DamageableEntity* damageable = entity) {
            damageable->onReceivedDamage.RemoveAll(this);
            damageable->onCurrentHpChange.RemoveAll(this);
        }
    }
    bool ValidateToUpdateUI() const override {
        if (!UIBaseGameEntityOf<T>::ValidateToUpdateUI()) {
            return false;
        }
        const DamageableEntity* damageable = this->Entity();
        return !hideWhileDead || !damageable->IsDead();
    }

    void UpdateHp() {
        const DamageableEntity* damageable = this->Entity();
        if (damageable) {
            uiGageHp.Update(static_cast<float>(damageable->CurrentHp()), static_cast<float>(damageable->MaxHp()));
        } else {
            uiGageHp.Update(0, 0);
        }
    }

private:
    void OnReceivedDamage(const DamageHit&, DamageResult, BaseGameEntity*) {
        _receivedDamageTime = Engine::Time::UnscaledTime();
    }
    void OnCurrentHpChange(int) { UpdateHp(); }

    float _receivedDamageTime = 0;
};

/// The plate of any entity.
class UIBaseGameEntity final : public UIBaseGameEntityOf<BaseGameEntity> {};

/// The plate of an NPC, which the NPC makes over itself.
class UINpcEntity final : public UIBaseGameEntityOf<NpcEntity>, public INpcPlate {
public:
    void ShowNpc(NpcEntity& npc) override { SetData(&npc); }
};

/// The plate of a building, a harvestable or another entity with hit points.
class UIDamageableEntity final : public UIDamageableEntityOf<DamageableEntity> {};

/// The plate of a player or a monster: level, mana, skill casting, buffs, faction, title and a game-master mark.
class UICharacterEntity final : public UIDamageableEntityOf<BaseCharacterEntity>, public ICharacterPlate {
public:
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeySkillCastDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextLevel;
    UIGageValue uiGageMp;
    NodeRef uiSkillCastContainer;
    TextRef uiTextSkillCast;
    ImageRef imageSkillCastGage;
    SliderRef sliderSkillCastGage;
    Engine::Ref<UICharacterBuffs> uiCharacterBuffs;
    Engine::Ref<UIFaction> uiFaction;
    Engine::Ref<UIPlayerTitle> uiPlayerTitle;
    NodeRef uiGM;

    void Describe(Engine::Fields& fields) override;
    void ShowCharacter(BaseCharacterEntity& character) override { SetData(&character); }

private:
    void OnDestroy() override;
    void Update() override;
    void UpdateData() override;
    void AddEvents(BaseCharacterEntity* entity) override;
    void RemoveEvents(BaseCharacterEntity* entity) override;

    void GameInstance_onSetPlayingCharacter(IPlayerCharacterData* playingCharacter);
    void PlayingCharacterEntity_onLevelChange(int level);
    void OnRecached();
    void OnLevelChange(int level);
    void OnCurrentMpChange(int mp);
    void OnBuffsOperation(ListOperation operation, int index);
    void OnPkPointChange(int pkPoint);
    void UpdateBuffs();
    void UpdateMp();
    void UpdateLevel();

    float _castingSkillCountDown = 0;
    float _castingSkillDuration = 0;
    Engine::Follower<BasePlayerCharacterEntity> _playingCharacter;
};

/// Adds a player's faction to a character plate.
class UIPlayerCharacterEntityFaction final : public Engine::Component {
public:
    Engine::Ref<UICharacterEntity> uiCharacterEntity;
    Engine::Ref<UIFaction> uiFactionIcon;

    /// Lists the action `UpdateData`.
    void Describe(Engine::Fields& fields) override;

    int FactionId() const { return _factionId; }
    void UpdateData();

private:
    void OnEnable() override;
    void OnDisable() override;

    int _factionId = 0;
    Engine::Timer _refresh;
};

/// Adds a player's guild name and icon to a character plate.
class UIPlayerCharacterEntityGuild final : public Engine::Component {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    Engine::Ref<UICharacterEntity> uiCharacterEntity;
    TextRef textGuildName;
    Engine::Ref<UIGuildIcon> uiGuildIcon;

    /// Lists the action `UpdateData`.
    void Describe(Engine::Fields& fields) override;

    int GuildId() const { return _guildId; }
    void UpdateData();
    void OnSetGuildInfo(const GuildListEntry& guild);

private:
    void OnEnable() override;
    void OnDisable() override;

    int _guildId = 0;
    Engine::Timer _refresh;
};

} // namespace Fenwyr
