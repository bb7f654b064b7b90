#pragma once

#include "gamedata/dialogs/npc_dialog_menu.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr::GuildWar {

class GuildWarMapInfo;

/// Opens a menu entry only to the guild that holds a castle, as the guild-war service reports it, and there only to
/// the listed roles (all of them when none are listed).
class DefenderGuildNpcDialogCondition final : public BaseCustomNpcDialogCondition {
public:
    GuildWarMapInfo* mapInfo = nullptr;
    std::vector<std::uint8_t> availableRoles;

    void Describe(Engine::Fields& fields) override;
    Engine::Task<bool> IsPass(IPlayerCharacterData& player) override;
};

} // namespace Fenwyr::GuildWar
