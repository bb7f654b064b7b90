#include "entities/player/auto_use_potion.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "records/extensions/lookup_extensions.hpp"

#include <cmath>

namespace Fenwyr {

void AutoUsePotion::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("conditionType", conditionType);
    fields.Add("useWhenRateLessThan", useWhenRateLessThan);
    fields.Add("key", key);
}

void AutoUsePotion::Update() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!player) {
        return;
    }
    _useCooldown -= Engine::Time::UnscaledDeltaTime();
    if (_useCooldown > 0 || !(IsElixir() ? player->useAutoElixir : player->useAutoPotion)) {
        return;
    }
    // Until the answer to the item request sent last, the bag may show a slot whose stack has moved on the server, and
    // a use named by it would drink whatever lies there now. The auto-potion waits for the answer without a word.
    if (ItemAnswerWait::IsWaiting()) {
        return;
    }
    const int current = WatchesHp() ? player->CurrentHp() : player->CurrentMp();
    const int maximum = WatchesHp() ? player->MaxHp() : player->MaxMp();
    if (maximum <= 0 || current == maximum ||
        static_cast<float>(current) / static_cast<float>(maximum) >= useWhenRateLessThan) {
        return;
    }
    for (int index = 0; index < player->NonEquipItems().Count(); ++index) {
        const IPotionItem* potion = player->NonEquipItems()[index].GetPotionItem();
        // A potion that cannot be drunk yet, such as one cooling down, is passed over in silence: the player did not
        // ask for it, and the request would take the moment of his own next action.
        IUsableItem* usable = nullptr;
        UITextKeys refusal{};
        // Read before the use: the last of a stack leaves its place in the bag as it is drunk.
        const auto drunk = player->NonEquipItems()[index].dataId;
        if (potion && Fits(*potion) && ValidateUsableItemToUse(*player, index, 1, usable, refusal) &&
            player->CallCmdUseItem(index, 1)) {
            _useCooldown = potion->UseItemCooldown();
            // The player asked for none of it, so he is told what went and by which threshold, or a bag would empty
            // in a fight without a word.
            ClientGenericActions::ClientReceiveGameMessage(
                WatchesHp() ? UIFormatKeys::UI_FORMAT_DRUNK_BY_ITSELF_AT_LOW_HP
                            : UIFormatKeys::UI_FORMAT_DRUNK_BY_ITSELF_AT_LOW_MP,
                {Engine::Text::ToString(drunk),
                 Engine::Text::ToString(static_cast<int>(std::lround(useWhenRateLessThan * 100)))});
            return;
        }
    }
}

bool AutoUsePotion::Fits(const IPotionItem& potion) const {
    if (IsElixir()) {
        return potion.AutoUseKey() == key;
    }
    const Buff* buff = potion.BuffData();
    return potion.AutoUseKey().empty() && buff && (WatchesHp() ? buff->recoveryHp : buff->recoveryMp).baseAmount >= 1;
}

} // namespace Fenwyr
