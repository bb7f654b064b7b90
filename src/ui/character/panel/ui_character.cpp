/*
 * Fills the character panel from two sides. The base selection entry holds the character handle,
 * while a follower listens to the playing entity and hands the handle over again after each
 * recache or currency change. The work is split by pace: the bars are drawn in every update,
 * names, points, insignia and buttons in the UI refresh, and the sums of stats, damages and
 * currencies when the data are updated. The fall of the playing character takes a path of its own
 * through a flag that holds the health bar at 0. A small component at the end passes the playing
 * character to such a view for as long as it exists.
 */
#include "ui/character/panel/ui_character.hpp"

#include "characters/currencies.hpp"
#include "characters/player_data.hpp"
#include "control/camera/camera_effects.hpp"
#include "core/text/shown.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/application.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/looks/ui_insignia.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_class.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/faction/ui_faction.hpp"

#include <vector>

namespace Fenwyr {
namespace {

/// The private value that marks a game master.
constexpr int kGameMasterKey = 61;
// Both levels are inclusive: a player of level 10 gets the chat button and one of level 9 does
// not.
constexpr int kGlobalChatLevel = 10;
constexpr int kPlayerKillLevel = 30;

} // namespace

// May hold no function at all, so it is tested before each call.
std::function<std::optional<std::string>()> UICharacter::SelectedChannelId;

void UICharacterAttributePair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, attribute, ui);
}

void UICharacterCurrencyPair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, currency, ui);
}

void UICharacter::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyId, formatKeyName, formatKeyLevel, formatKeyStatPoint, formatKeySkillPoint,
                  formatKeyBattlePoint, formatKeyGold, formatKeyWeightLimitStats, formatKeySlotLimitStats,
                  formatKeyWeaponDamage);
    FENWYR_FIELDS(fields, uiTextId, uiTextName, uiTextLevel, uiGageExp, uiGageHp, uiGageMp, uiTextStatPoint,
                  uiTextSkillPoint, uiTextBattlePoint, uiTextGold, uiTextWeightLimit, uiTextSlotLimit, uiTextAllDamages,
                  uiRightHandDamages, uiLeftHandDamages, uiRightHandDamageRate);
    FENWYR_FIELDS(fields, uiCharacterStats, uiCharacterBuffs, uiCharacterResistances, uiCharacterArmors,
                  uiCharacterStatusEffectResistances, uiCharacterAttributes, uiCharacterCurrencies, uiCharacterClass,
                  uiPlayerIcon, uiPlayerFrame, uiPlayerTitle, uiFaction, uiChannelId, uiLeftTime, uiGMPanel, playerIcon,
                  uiBlindEffect);
    // Listed by hand because the field is private and its outside name has no leading underscore.
    fields.Add("notForOwningCharacter", _notForOwningCharacter);
    FENWYR_FIELDS(fields, showStatsWithBuffs, showAttributeWithBuffs, showResistanceWithBuffs, showArmorWithBuffs,
                  showStatusEffectResistanceWithBuffs, showDamageWithBuffs, globalChat, guildChat, partyChat,
                  auctionHouse, PK);
    fields.Action("UpdateOwningCharacterData", this, &UICharacter::UpdateOwningCharacterData);
}

// Following is set up again at once, so a view that was already listening to the playing entity
// lets go of it. The data shown do not change here; the caller sets them afterwards.
void UICharacter::SetNotForOwningCharacter(bool value) {
    _notForOwningCharacter = value;
    RegisterOwningCharacterEvents();
}

// Does nothing when the view is meant for another character or when nobody is playing, so whatever
// is shown stays. It also serves as the listener for recaches and currency changes, which is why
// it takes no arguments.
void UICharacter::UpdateOwningCharacterData() {
    if (!_notForOwningCharacter && GameInstance::PlayingCharacter()) {
        SetData(GameInstance::PlayingCharacter());
    }
}

// The entity is looked up at the moment of the call. If the playing entity is replaced later, this
// has to run again before the view hears the new one.
void UICharacter::RegisterOwningCharacterEvents() {
    _follower.Follow(_notForOwningCharacter ? nullptr : GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, &UICharacter::UpdateOwningCharacterData);
    _follower.Listen(&BasePlayerCharacterEntity::onCurrenciesOperation, this, &UICharacter::UpdateOwningCharacterData);
    // The blow that fells may land after this frame's update, and the death window opens at once over the bars.
    _follower.Listen(&BasePlayerCharacterEntity::onDead, this, &UICharacter::ShowFall);
    // Respawning ends the override even if no update ever saw the health at 0; without it the bar
    // could stay empty on a living character.
    _follower.Listen(&BasePlayerCharacterEntity::onRespawn, this, &UICharacter::ForgetFall);
}

// The flag has to be set before the bars are drawn, since ShowVitals reads it to decide on the 0.
void UICharacter::ShowFall() {
    _isFallen = true;
    ShowVitals();
}

// Only clears the flag; the true health appears with the next update.
void UICharacter::ForgetFall() {
    _isFallen = false;
}

void UICharacter::UnregisterOwningCharacterEvents() {
    _follower.Stop();
}

// The optional tells "not built yet" from "built and empty", so a panel without pairs does not
// search again each time. Pairs changed after the first use have no effect. The order of the pairs
// is kept.
const UICharacter::AttributeViews& UICharacter::CacheUICharacterAttributes() {
    if (!_cacheUICharacterAttributes) {
        AttributeViews& views = _cacheUICharacterAttributes.emplace();
        for (const UICharacterAttributePair& pair : uiCharacterAttributes) {
            const bool isTaken =
                std::ranges::any_of(views, [&](const auto& view) { return view.first == pair.attribute; });
            // Only a complete pair claims its key. With the pairs (A, no view), (A, v2), (A, v3)
            // the first is skipped, v2 is taken and v3 is left out.
            if (pair.attribute && pair.ui && !isTaken) {
                views.emplace_back(pair.attribute, pair.ui);
            }
        }
    }
    return *_cacheUICharacterAttributes;
}

// Works as the attribute cache does: built once, in the order of the pairs, with incomplete pairs
// skipped and the first complete one winning.
const UICharacter::CurrencyViews& UICharacter::CacheUICharacterCurrencies() {
    if (!_cacheUICharacterCurrencies) {
        CurrencyViews& views = _cacheUICharacterCurrencies.emplace();
        for (const UICharacterCurrencyPair& pair : uiCharacterCurrencies) {
            const bool isTaken =
                std::ranges::any_of(views, [&](const auto& view) { return view.first == pair.currency; });
            if (pair.currency && pair.ui && !isTaken) {
                views.emplace_back(pair.currency, pair.ui);
            }
        }
    }
    return *_cacheUICharacterCurrencies;
}

// The bars are reset from the character already held, then the playing character is taken over,
// and only then does the view begin to listen. Taking the data first means that changes made while
// the view was disabled are not missed.
void UICharacter::OnEnable() {
    Engine::Application::SetNeverSleeps(true);
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (playerIcon && entity) {
        playerIcon->SetSprite(entity->playerIcon);
    }
    // The fills take a rate, so any life at all starts them full until the next frame sets the true share.
    if (const ICharacterData* character = Character()) {
        uiGageHp.ResetValue(static_cast<float>(character->CurrentHp()));
        uiGageMp.ResetValue(static_cast<float>(character->CurrentMp()));
    }
    UpdateOwningCharacterData();
    RegisterOwningCharacterEvents();
    UISelectionEntry::OnEnable();
}

// Mirrors OnEnable: a disabled view must not go on refreshing itself from the entity's events.
void UICharacter::OnDisable() {
    UnregisterOwningCharacterEvents();
    UISelectionEntry::OnDisable();
}

void UICharacter::Update() {
    UISelectionEntry::Update();
    ShowVitals();
}

// Called in every update, and once more straight from the news of a fall. Without a character both
// bars get 0 of 0.
void UICharacter::ShowVitals() {
    const ICharacterData* character = Character();
    const CharacterDataCache* caches = character ? &GetCaches(*character) : nullptr;
    int hp = character ? character->CurrentHp() : 0;
    // A guest hears of his fall before his copy of the character loses its last health; until it does, the bar
    // shows the fall.
    if (_isFallen) {
        // The override lasts while health is still above 0. Suppose the fall is heard at health
        // 12: the flag stays and the bar shows 0. Once health itself reads 0 the flag goes out,
        // and from the next call the bar follows the real value again, so a later revival is not
        // hidden. Losing the character clears it too.
        _isFallen = character && hp > 0;
        hp = 0;
    }
    uiGageHp.Update(static_cast<float>(hp), caches ? static_cast<float>(caches->MaxHp()) : 0.0f);
    uiGageMp.Update(character ? static_cast<float>(character->CurrentMp()) : 0.0f,
                    caches ? static_cast<float>(caches->MaxMp()) : 0.0f);
}

// The lighter half of the refresh: it reads values that are ready and makes no sums. Those belong
// to UpdateData.
void UICharacter::UpdateUI() {
    // No provider and a provider without a channel are treated alike: the text stays as it was.
    if (const std::optional<std::string> channel = SelectedChannelId ? SelectedChannelId() : std::nullopt;
        uiChannelId && channel) {
        uiChannelId->SetText("CH " + *channel);
    }
    ICharacterData* character = Character();
    ShowIdentity(character);
    // Null for a character that is no player's. The points then show 0 and the insignia are
    // hidden, while the buttons and the map time are not touched.
    auto* player = dynamic_cast<IPlayerCharacterData*>(character);
    if (BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity(); player && playing) {
        UI::SetActive(uiBlindEffect, GetCaches(*playing).IsBlind);
    }
    ShowPoints(player);
    ShowInsignia(player);
    if (player) {
        ShowUnlockedButtons(*player);
        ShowMapTime();
    }
}

// Accepts null: the id and name then show the title given for nothing, and the level shows 1.
void UICharacter::ShowIdentity(const ICharacterData* character) {
    const std::string unknown = UI::TitleOf(nullptr);
    UI::SetFormat(uiTextId, formatKeyId, character ? character->Id() : unknown);
    UI::SetFormat(uiTextName, formatKeyName, character ? character->Title() : unknown);
    UI::SetFormat(uiTextLevel, formatKeyLevel, character ? Shown::N0(character->Level()) : "1");
    // The progress gives the bar its share, while the raw experience for the next level is asked
    // for separately below, because only that one is 0 at the top level. The top-level text is
    // written after the bar's update so that it is the last to be set.
    const ExpProgress exp = character ? GetProperCurrentByNextLevelExp(*character) : ExpProgress{};
    uiGageExp.Update(static_cast<float>(exp.properCurrentExp), static_cast<float>(exp.properNextLevelExp));
    // A full bar at the top of the table is no progress: it says that no level lies beyond.
    if (character && exp.properNextLevelExp > 0 && GetNextLevelExp(*character) == 0) {
        UI::SetFormat(uiGageExp.textValue, UILocaleKeySetting(UIFormatKeys::UI_FORMAT_TOP_LEVEL),
                      Shown::N0(character->Level()));
    }
}

void UICharacter::ShowPoints(const IPlayerCharacterData* player) const {
    UI::SetFormat(uiTextStatPoint, formatKeyStatPoint, player ? Shown::N0(player->StatPoint()) : "0");
    UI::SetFormat(uiTextSkillPoint, formatKeySkillPoint, player ? Shown::N0(player->SkillPoint()) : "0");
    UI::SetFormat(uiTextBattlePoint, formatKeyBattlePoint, player ? Shown::N0(GetCaches(*player).BattlePoints) : "0");
    UI::SetFormat(uiTextGold, formatKeyGold, player ? Shown::N0(player->Gold()) : "0");
    // The test for a player comes first, so the private value is not read through null and the
    // panel is hidden for everyone else.
    UI::SetActive(uiGMPanel, player && GetPrivateInt32(*player, kGameMasterKey) > 0);
}

// The four views are switched together, before the early return, so that insignia of a player
// shown earlier do not stay beside a character who has none.
void UICharacter::ShowInsignia(const IPlayerCharacterData* player) const {
    UI::SetActive(uiPlayerIcon, player != nullptr);
    UI::SetActive(uiPlayerFrame, player != nullptr);
    UI::SetActive(uiPlayerTitle, player != nullptr);
    UI::SetActive(uiFaction, player != nullptr);
    if (!player) {
        return;
    }
    if (uiPlayerIcon) {
        uiPlayerIcon->SetDataByDataId(player->IconDataId());
    }
    if (uiPlayerFrame) {
        uiPlayerFrame->SetDataByDataId(player->FrameDataId());
    }
    if (uiPlayerTitle) {
        uiPlayerTitle->SetDataByDataId(player->TitleDataId());
    }
    if (uiFaction) {
        uiFaction->SetDataByDataId(player->FactionId());
    }
}

// Runs on every refresh, so a button appears as soon as the level, party, guild or map allows it.
// Party and guild ids of 0 mean no membership. The auction button depends on the current map and
// not on the player shown.
void UICharacter::ShowUnlockedButtons(const IPlayerCharacterData& player) const {
    UI::SetActive(PK, player.Level() >= kPlayerKillLevel);
    UI::SetActive(globalChat, player.Level() >= kGlobalChatLevel);
    UI::SetActive(partyChat, player.PartyId() != 0);
    UI::SetActive(guildChat, player.GuildId() != 0);
    const BaseMapInfo* map = GameAccess::CurrentMapInfo();
    UI::SetActive(auctionHouse, map && map->accessToAuction);
}

void UICharacter::ShowMapTime() const {
    if (!uiLeftTime) {
        return;
    }
    const BaseMapInfo* map = GameAccess::CurrentMapInfo();
    const BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
    // A map time of 0 or less means that the map has no limit.
    if (!map || map->mapTime <= 0) {
        UI::SetActive(uiLeftTime, false);
        return;
    }
    // The entry time is kept on the playing entity under the data id of the map, so each map has
    // its own.
    const std::int64_t entered = playing ? GetPublicInt32(*playing, map->DataId()) : 0;
    const std::int64_t now = PlayerCharacterDataExtensions::ServerSeconds();
    // Until the host has recorded the character's entry and its clock is known here, no time left can be told.
    if (entered <= 0 || now <= 0) {
        UI::SetActive(uiLeftTime, false);
        return;
    }
    UI::SetActive(uiLeftTime, true);
    // The limit is in minutes and the two times are in seconds. With a limit of 30, an entry at
    // 1000 and a clock at 1600, 1800 - 600 leaves 1200 seconds. The times are subtracted as
    // integers before the conversion, since a float cannot hold every whole number above 16777216
    // and the clock could lose seconds.
    const float left = static_cast<float>(map->mapTime) * 60.0f - static_cast<float>(now - entered);
    uiLeftTime->SetText(left > 0.0f ? UI::MinutesAndSeconds(left) : "00:00");
}

// The costlier half of the refresh, with the sums and the lists. The buff and class views are
// given null too when there is no character, so that they can react to it.
void UICharacter::UpdateData() {
    ICharacterData* character = Character();
    // The shake depends on the playing character's cache, whoever the panel shows, and is asked
    // for again on each data update while the flag is set.
    if (BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
        playing && GetCaches(*playing).CameraShake) {
        if (CameraShake* shake = CameraShake::Instance()) {
            shake->TriggerShakeDelayed(0.25f, 0.25f, 0.1f);
        }
    }
    ShowLoad(character);
    ShowTotals(character);
    auto* player = dynamic_cast<IPlayerCharacterData*>(character);
    if (player) {
        ShowCurrencies(*player);
    }
    if (uiCharacterBuffs) {
        uiCharacterBuffs->UpdateData(character);
    }
    if (uiCharacterClass) {
        uiCharacterClass->SetData(character ? GetDatabase(*character) : nullptr);
    }
}

// The totals and limits come ready from the cache. With no character the two texts keep their last
// content.
void UICharacter::ShowLoad(const ICharacterData* character) const {
    if (!character) {
        return;
    }
    const CharacterDataCache& caches = GetCaches(*character);
    UI::SetFormat(uiTextWeightLimit, formatKeyWeightLimitStats, Shown::N2(caches.TotalItemWeight),
                  Shown::N2(caches.LimitItemWeight));
    UI::SetFormat(uiTextSlotLimit, formatKeySlotLimitStats, Shown::N0(caches.TotalItemSlot),
                  Shown::N0(caches.LimitItemSlot));
}

/// The sums of one character that the panel shows.
struct UICharacter::Totals {
    CharacterStats stats;
    AttributeMap attributes;
    ElementMap resistances;
    ElementMap armors;
    StatusEffectMap statusEffects;
    DamageMap rightHandDamages;
    DamageMap leftHandDamages;
    DamageMap damageRates;
    // These flags record that a hand was reported at all, which an empty map alone could not tell.
    bool hasRightHand = false;
    bool hasLeftHand = false;
};

// With no character, empty totals still go to the damage and stat views, so the numbers of the
// previous one are replaced. The attributes are skipped because their views need a character to be
// set up with.
void UICharacter::ShowTotals(ICharacterData* character) {
    Totals totals = character ? ComputeTotals(*character) : Totals{};
    ShowDamages(totals, character != nullptr);
    ShowStatViews(totals);
    if (character) {
        ShowAttributes(*character, totals.attributes);
    }
}

// Each group of views has its own switch for buffs, passed as the third argument, so the groups
// cannot share one call. The callbacks write into a local by reference and must therefore run
// before GetAllStats returns. A group without a view keeps its empty default.
UICharacter::Totals UICharacter::ComputeTotals(const ICharacterData& character) {
    Totals totals;
    // Each sum is made only for the views that show it: the heads-up copy of this view shows none of them.
    const bool showsDamages = uiTextAllDamages || uiRightHandDamages || uiLeftHandDamages || uiRightHandDamageRate;
    if (uiCharacterStats) {
        GetAllStats(character, true, showStatsWithBuffs, true,
                    {.onGetStats = [&](const CharacterStats& value) { totals.stats = value; }});
    }
    // The test uses the same cached list that ShowAttributes walks, so a skipped sum is never
    // needed there.
    if (!CacheUICharacterAttributes().empty()) {
        GetAllStats(character, true, showAttributeWithBuffs, true,
                    {.onGetAttributes = [&](AttributeMap value) { totals.attributes = std::move(value); }});
    }
    if (uiCharacterResistances) {
        GetAllStats(character, true, showResistanceWithBuffs, true,
                    {.onGetResistances = [&](ElementMap value) { totals.resistances = std::move(value); }});
    }
    if (uiCharacterArmors) {
        GetAllStats(character, true, showArmorWithBuffs, true,
                    {.onGetArmors = [&](ElementMap value) { totals.armors = std::move(value); }});
    }
    if (uiCharacterStatusEffectResistances) {
        GetAllStats(
            character, true, showStatusEffectResistanceWithBuffs, true,
            {.onGetStatusEffectResistances = [&](StatusEffectMap value) { totals.statusEffects = std::move(value); }});
    }
    // One call serves the text and the three damage views, as they share one switch for buffs.
    if (showsDamages) {
        GetAllStats(character, true, showDamageWithBuffs, true,
                    {.onGetRightHandDamages =
                         [&](DamageMap value) {
                             totals.rightHandDamages = std::move(value);
                             // Set inside the callback, so a hand for which no damages are
                             // reported stays hidden.
                             totals.hasRightHand = true;
                         },
                     .onGetLeftHandDamages =
                         [&](DamageMap value) {
                             totals.leftHandDamages = std::move(value);
                             totals.hasLeftHand = true;
                         },
                     .onGetIncreasingDamagesRate = [&](DamageMap value) { totals.damageRates = std::move(value); }});
    }
    return totals;
}

// Writes the text lines first, right hand before left. A right hand with 10 to 15 and a left hand
// with 4 to 6 give two lines, each with the sum over all damage elements of that hand.
void UICharacter::ShowDamages(const Totals& totals, bool hasCharacter) {
    std::vector<std::string> damageLines;
    for (const DamageMap* damages : {totals.hasRightHand ? &totals.rightHandDamages : nullptr,
                                     totals.hasLeftHand ? &totals.leftHandDamages : nullptr}) {
        // A hand reported with an empty map adds no line, though its own view below is still
        // shown.
        if (damages && !damages->empty()) {
            const MinMaxFloat sum = GameDataHelpers::GetSumDamages(*damages);
            damageLines.push_back(UI::Format(formatKeyWeaponDamage, Shown::N0(sum.min), Shown::N0(sum.max)));
        }
    }
    UI::SetText(uiTextAllDamages, Engine::Text::Join(damageLines, "\n"));
    // The map is taken by value, so the copy can be moved into the view while the totals stay
    // unchanged. The bonus flag is set before the data so that it already holds when they arrive.
    const auto showDamages = [](const Engine::Ref<UIDamageElementAmounts>& view, bool isShown, DamageMap damages) {
        if (view) {
            view->isBonus = false;
            view->SetVisible(isShown);
            if (isShown) {
                view->SetData(std::move(damages));
            }
        }
    };
    showDamages(uiRightHandDamages, totals.hasRightHand, totals.rightHandDamages);
    // The rate belongs to no hand flag, so the presence of a character decides whether it is
    // shown.
    showDamages(uiRightHandDamageRate, hasCharacter, totals.damageRates);
    showDamages(uiLeftHandDamages, totals.hasLeftHand, totals.leftHandDamages);
}

// The display settings are written again before each handover, so a view set up differently
// elsewhere still shows plain totals here.
void UICharacter::ShowStatViews(const Totals& totals) {
    if (uiCharacterStats) {
        uiCharacterStats->displayType = UICharacterStats::DisplayType::Simple;
        uiCharacterStats->isBonus = false;
        uiCharacterStats->SetData(totals.stats);
    }
    if (uiCharacterResistances) {
        uiCharacterResistances->isBonus = false;
        uiCharacterResistances->SetData(totals.resistances);
    }
    if (uiCharacterArmors) {
        uiCharacterArmors->isBonus = false;
        uiCharacterArmors->SetData(totals.armors);
    }
    if (uiCharacterStatusEffectResistances) {
        uiCharacterStatusEffectResistances->isBonus = false;
        uiCharacterStatusEffectResistances->UpdateData(totals.statusEffects);
    }
}

// Two amounts go to each view: the record with the points put in, and the total that is displayed.
// With 5 points and 3 more from other sources, the record says 5 and the total 8.
void UICharacter::ShowAttributes(ICharacterData& character, const AttributeMap& totals) {
    for (const auto& [attribute, view] : CacheUICharacterAttributes()) {
        // Tested again although the cache took only pairs with a view, because the cached
        // reference is kept long after that test.
        if (!view) {
            continue;
        }
        const int index = IndexOfAttribute(character, attribute->DataId());
        const CharacterAttribute record =
            index >= 0 ? character.Attributes()[index] : CharacterAttribute::Create(*attribute, 0);
        view->Setup(UICharacterAttributeData(record, totals.Get(attribute)), &character, index);
        view->Show();
    }
}

// Follows the same steps as the attributes, but a currency has no separate total: the recorded
// amount is the one shown. A currency never owned appears with 0.
void UICharacter::ShowCurrencies(IPlayerCharacterData& player) {
    for (const auto& [currency, view] : CacheUICharacterCurrencies()) {
        if (!view) {
            continue;
        }
        const int index = IndexOfCurrency(player, currency->DataId());
        const CharacterCurrency record =
            index >= 0 ? player.Currencies()[index] : CharacterCurrency::Create(*currency, 0);
        view->Setup(UICharacterCurrencyData(record), &player, index);
        view->Show();
    }
}

void UIUpdateCurrentCharacter::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacter);
}

// The event tells only of later changes, so the character already playing is shown at once.
void UIUpdateCurrentCharacter::OnCreate() {
    GameInstance::OnSetPlayingCharacterEvent.Add(this, &UIUpdateCurrentCharacter::ShowPlayingCharacter);
    ShowPlayingCharacter();
}

// The event is static and outlives this component, so the listener has to be removed here. The
// view is then given null so that it does not keep a character nobody updates any more.
void UIUpdateCurrentCharacter::OnDestroy() {
    GameInstance::OnSetPlayingCharacterEvent.Remove(this, &UIUpdateCurrentCharacter::ShowPlayingCharacter);
    if (uiCharacter) {
        uiCharacter->SetData(nullptr);
    }
    uiCharacter = nullptr;
}

// Passes null on when nobody is playing, which empties the view; UpdateOwningCharacterData would
// leave the old data in place.
void UIUpdateCurrentCharacter::ShowPlayingCharacter() const {
    if (uiCharacter) {
        uiCharacter->SetData(GameInstance::PlayingCharacter());
    }
}

} // namespace Fenwyr
