/*
 * Shows one attribute of a character and lets the player put a point into it. Two amounts run side
 * by side: the total drives the text and the bonus views, while the recorded points decide whether
 * another can be added. A click passes through a queue that allows one request at a time, and each
 * answer either sends the next waiting click or ends the chain.
 */
#include "ui/character/panel/ui_character_attribute.hpp"

#include "core/text/shown.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "gamedata/stats/attribute.hpp"
#include "net/protocol/character_messages.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/amounts/show_amounts.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

// Record amounts are whole, so an amount of 7.2 gives a record of 8 while the shown total stays
// 7.2.
UICharacterAttributeData::UICharacterAttributeData(const Attribute& attribute, float amount)
    : UICharacterAttributeData(CharacterAttribute::Create(attribute, Math::CeilToInt(amount)), amount) {}

// Both bases list fields of their own, so each has to be called by name.
void UICharacterAttribute::Describe(Engine::Fields& fields) {
    UIDataForCharacter::Describe(fields);
    UIGameDataElements::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAmount, uiTextAmount, uiIncreaseStats, uiIncreaseResistances, uiIncreaseArmors,
                  uiIncreaseDamages, uiStatusEffectResistances, onAbleToIncrease, onUnableToIncrease);
    fields.Action("OnClickAdd", this, &UICharacterAttribute::OnClickAdd);
}

void UICharacterAttribute::UpdateData() {
    const Attribute* attribute = GetAttribute();
    const float amount = _data.targetAmount;
    ShowGameData(attribute);
    UI::SetFormat(uiTextAmount, formatKeyAmount, Shown::N0(amount));
    // Without an attribute there is nothing to compute bonuses from, so the views of an earlier
    // one are hidden.
    if (!attribute) {
        UI::SetVisible(uiIncreaseStats, false);
        UI::SetVisible(uiIncreaseResistances, false);
        UI::SetVisible(uiIncreaseArmors, false);
        UI::SetVisible(uiIncreaseDamages, false);
        UI::SetVisible(uiStatusEffectResistances, false);
        return;
    }
    // The bonuses are worked out from the total, so they include what comes on top of the points
    // put in.
    UI::ShowBonus(uiIncreaseStats, GetStats(attribute, amount));
    UI::ShowBonus(uiIncreaseResistances, GetIncreaseResistances(attribute, amount));
    UI::ShowBonus(uiIncreaseArmors, GetIncreaseArmors(attribute, amount));
    UI::ShowBonus(uiIncreaseDamages, GetIncreaseDamages(attribute, amount));
    UI::ShowBonus(uiStatusEffectResistances, GetIncreaseStatusEffectResistances(attribute, amount));
}

void UICharacterAttribute::UpdateUI() {
    const Attribute* attribute = GetAttribute();
    const auto* player = dynamic_cast<const IPlayerCharacterData*>(Character());
    UITextKeys message{};
    // Asks with the recorded points and not the total: with 5 points and a total of 8, the check
    // is made for 5. A character that is no player's cannot be raised. The message is needed by
    // the call and is not shown here.
    if (attribute && player && attribute->CanIncreaseAmount(player, _data.characterAttribute.amount, message, true)) {
        onAbleToIncrease.Raise();
    } else {
        onUnableToIncrease.Raise();
    }
}

// Click says whether to send now; while a request is open the click waits in the queue instead.
void UICharacterAttribute::OnClickAdd() {
    const Attribute* attribute = GetAttribute();
    if (attribute && _clicks.Click(attribute->DataId())) {
        SendAdd(*attribute);
    }
}

// Used both for a fresh click and for one that waited.
void UICharacterAttribute::SendAdd(const Attribute& attribute) {
    IClientCharacterHandlers* handlers = GameInstance::ClientCharacterHandlers.Get();
    const bool isSent =
        handlers && handlers->RequestIncreaseAttributeAmount(
                        {.dataId = attribute.DataId()},
                        [self = Engine::Ref(this)](const ResponseContext& context, AckResponseCode responseCode,
                                                   const ResponseIncreaseAttributeAmountMessage& response) {
                            // The answer may come after the view is gone, so the captured
                            // reference is tested before use.
                            if (self) {
                                self->ResponseIncreaseAttributeAmount(context, responseCode, response);
                            }
                        });
    // A request that was never sent gets no answer, so the queue is told here; otherwise later
    // clicks would wait for one.
    if (!isSent) {
        _clicks.Drop();
    }
}

void UICharacterAttribute::ResponseIncreaseAttributeAmount(const ResponseContext&, AckResponseCode responseCode,
                                                           const ResponseIncreaseAttributeAmountMessage&) {
    // Read again instead of being kept from the request, since the view may have been given other
    // data meanwhile. With no attribute the queue is told of a failure, and it must then return
    // false, as the next line uses the pointer.
    const Attribute* attribute = GetAttribute();
    if (_clicks.Answered(responseCode == AckResponseCode::Success && attribute, attribute ? attribute->DataId() : 0)) {
        SendAdd(*attribute);
    }
}

} // namespace Fenwyr
