#pragma once

#include "engine/replication/messaging/request.hpp"
#include "records/character/small_records.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/queued_clicks.hpp"

namespace Fenwyr {

class UIArmorAmounts;
class UICharacterStats;
class UIDamageElementAmounts;
class UIResistanceAmounts;
class UIStatusEffectResistances;
struct ResponseIncreaseAttributeAmountMessage;

/// The points that a character has put into an attribute, and the amount to show for it.
struct UICharacterAttributeData {
    CharacterAttribute characterAttribute;
    float targetAmount = 0.0f;

    UICharacterAttributeData() = default;
    UICharacterAttributeData(CharacterAttribute record, float amount)
        : characterAttribute(record), targetAmount(amount) {}
    explicit UICharacterAttributeData(CharacterAttribute record)
        : UICharacterAttributeData(record, static_cast<float>(record.amount)) {}
    /// The record gets the amount rounded up.
    UICharacterAttributeData(const Attribute& attribute, float amount);
};

/// One attribute, what its amount adds, and the action that puts a stat point into it.
class UICharacterAttribute final : public UIDataForCharacter<UICharacterAttributeData>, public UIGameDataElements {
public:
    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextAmount;
    Engine::Ref<UICharacterStats> uiIncreaseStats;
    Engine::Ref<UIResistanceAmounts> uiIncreaseResistances;
    Engine::Ref<UIArmorAmounts> uiIncreaseArmors;
    Engine::Ref<UIDamageElementAmounts> uiIncreaseDamages;
    Engine::Ref<UIStatusEffectResistances> uiStatusEffectResistances;
    /// Every periodic refresh raises one of these.
    Engine::Event<> onAbleToIncrease;
    Engine::Event<> onUnableToIncrease;

    /// Lists the action `OnClickAdd`.
    void Describe(Engine::Fields& fields) override;

    /// Null when the game does not know it.
    Attribute* GetAttribute() const { return _data.characterAttribute.GetAttribute(); }
    /// One request at a time: a click made while the last is unanswered is sent once the answer has come.
    void OnClickAdd();
    /// Sends the next click that waits, unless the point was refused. The new amount comes with the character's next
    /// recalculation.
    void ResponseIncreaseAttributeAmount(const ResponseContext& context, AckResponseCode responseCode,
                                         const ResponseIncreaseAttributeAmountMessage& response);

private:
    void UpdateData() override;
    void UpdateUI() override;
    void SendAdd(const Attribute& attribute);

    QueuedClicks _clicks;
};

} // namespace Fenwyr
