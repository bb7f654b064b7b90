#pragma once

#include "engine/assets/asset.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Fenwyr {

class BasePlayerCharacterEntity;

/// The chat commands of game masters.
class BaseGMCommands : public Engine::Asset {
public:
    /// The command's key, when the line is a command.
    virtual std::optional<std::string> IsGMCommand(std::string_view chatMessage) const = 0;
    virtual bool CanUseGMCommand(int userLevel, std::string_view command) const = 0;
    /// Gives the reply, or an empty text for none. `senderCharacter` is null when the sender is not on this server.
    virtual std::string HandleGMCommand(const std::string& sender, BasePlayerCharacterEntity* senderCharacter,
                                        const std::string& chatMessage) = 0;
};

} // namespace Fenwyr
