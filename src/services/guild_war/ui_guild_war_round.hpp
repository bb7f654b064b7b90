#pragma once

#include "core/text/language.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr::GuildWar {

/// The siege's corner of the screen: while a war runs on this map, how long its round has left and who holds the
/// castle, so that the end of a round comes as no surprise. Hidden elsewhere.
class UIGuildWarRound final : public Engine::Component {
public:
    NodeRef root;
    TextRef textRoundLeft;
    TextRef textHolder;
    UILocaleKeySetting formatKeyRoundLeft = UIFormatKeys::UI_FORMAT_GUILD_WAR_ROUND_LEFT;
    UILocaleKeySetting formatKeyHolder = UIFormatKeys::UI_FORMAT_GUILD_WAR_HELD_BY;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Fenwyr::GuildWar
