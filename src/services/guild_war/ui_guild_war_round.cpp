/*
 * Shows the time left in the round and the castle's holder while a war runs on a siege map, and
 * hides its root otherwise. Each update reads the war part afresh and keeps nothing for the next.
 */
#include "services/guild_war/ui_guild_war_round.hpp"

#include "core/text/language_manager.hpp"
#include "engine/render/markup.hpp"
#include "net/base_game_network_manager.hpp"
#include "services/guild_war/guild_war.hpp"
#include "services/guild_war/guild_war_map_info.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr::GuildWar {

void UIGuildWarRound::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, root, textRoundLeft, textHolder, formatKeyRoundLeft, formatKeyHolder);
}

void UIGuildWarRound::Update() {
    const GuildWarPart* war = GuildWarPart::Current();
    const bool isShown = war && war->GuildWarRunning &&
                         dynamic_cast<const GuildWarMapInfo*>(BaseGameNetworkManager::CurrentMapInfo()) != nullptr;
    UI::SetActive(root, isShown);
    if (!isShown) {
        return;
    }
    const std::optional<float> left = war->RoundSecondsLeft();
    // The arguments are built even when the time is unknown, so value_or(0) avoids reading an
    // empty optional.
    UI::SetFormatIf(left.has_value(), textRoundLeft, formatKeyRoundLeft, UI::MinutesAndSeconds(left.value_or(0)));
    if (war->DefenderGuildId > 0) {
        // A guild's name is free text, so it is made literal before it goes into the label.
        UI::SetFormat(textHolder, formatKeyHolder, Engine::Markup::Literal(war->DefenderGuildName));
    } else {
        UI::SetText(textHolder, LanguageManager::GetText(UITextKeys::UI_LABEL_GUILD_WAR_NO_HOLDER));
    }
}

} // namespace Fenwyr::GuildWar
