#pragma once

#include "game/front/base_gm_commands.hpp"

namespace Fenwyr {

/// The commands that a game master types into the local chat. Their words ignore case; their arguments do not.
class DefaultGMCommands : public BaseGMCommands {
public:
    /// The private int that shows a character its game-master panel, and marks it as a game master, while above 0.
    static constexpr int kPanelKey = 61;

    static constexpr std::string_view Help = "/help";
    static constexpr std::string_view Level = "/level";
    static constexpr std::string_view StatPoint = "/statpoint";
    static constexpr std::string_view SkillPoint = "/skillpoint";
    static constexpr std::string_view Gold = "/gold";
    static constexpr std::string_view Cash = "/cash";
    static constexpr std::string_view AddItem = "/add_item";
    static constexpr std::string_view AddSkill = "/add_skill";
    static constexpr std::string_view GiveGold = "/give_gold";
    static constexpr std::string_view GiveItem = "/give_item";
    static constexpr std::string_view GoldRate = "/gold_rate";
    static constexpr std::string_view ExpRate = "/exp_rate";
    static constexpr std::string_view DropRate = "/drop_rate";
    static constexpr std::string_view Warp = "/warp";
    static constexpr std::string_view WarpCharacter = "/warp_character";
    static constexpr std::string_view WarpToCharacter = "/warp_to_character";
    static constexpr std::string_view Summon = "/summon";
    static constexpr std::string_view Monster = "/monster";
    static constexpr std::string_view Kill = "/kill";
    static constexpr std::string_view Suicide = "/suicide";
    static constexpr std::string_view Mute = "/mute";
    static constexpr std::string_view Unmute = "/unmute";
    static constexpr std::string_view Ban = "/ban";
    static constexpr std::string_view Unban = "/unban";
    static constexpr std::string_view Kick = "/kick";
    static constexpr std::string_view Visible = "/visible";
    static constexpr std::string_view Invisible = "/invisible";
    static constexpr std::string_view GmPanel = "/gmpanel";
    static constexpr std::string_view ResetLeaderboard = "/reset_leaderboard";
    static const std::string_view HelpResponse;

    /// The help's line for a command: how it is typed, and what it does.
    static std::string UsageOf(std::string_view command);
    /// A name as one argument: its blanks become "_", which the commands read back as blanks.
    static std::string AsOnePiece(std::string_view name);

    std::optional<std::string> IsGMCommand(std::string_view chatMessage) const override;
    bool CanUseGMCommand(int userLevel, std::string_view command) const override { return userLevel > 0; }
    std::string HandleGMCommand(const std::string& sender, BasePlayerCharacterEntity* senderCharacter,
                                const std::string& chatMessage) override;
    /// `pieceCount` includes the command word.
    virtual bool IsDataLengthValid(std::string_view command, int pieceCount) const;
};

} // namespace Fenwyr
