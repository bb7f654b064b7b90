/*
 * Enters the group views in the engine's type registry. The view classes, the shared character row
 * among them, go in together without names, while the selection managers are registered one at a
 * time under explicit names.
 */
#include "ui/social/groups/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/social/groups/ui_guild_role.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"
#include "ui/social/groups/ui_party.hpp"

namespace Fenwyr {

void InstallSocialGroups() {
    Engine::RegisterTypes<UISocialCharacter, UIParty, UIPartyCreate, UIPartySetting, UIPartyInvitation, UIGuildRole,
                          UIGuildRoleSetting, UIGuildSkill>();
    Engine::RegisterType<UISocialCharacterSelectionManager>("UISocialCharacterSelectionManager");
    Engine::RegisterType<UIGuildRoleSelectionManager>("UIGuildRoleSelectionManager");
    Engine::RegisterType<UIGuildSkillSelectionManager>("UIGuildSkillSelectionManager");
}

} // namespace Fenwyr
