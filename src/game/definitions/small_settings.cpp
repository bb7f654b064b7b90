/*
 * Lists the fields of the network setting and of the new character setting by name, after those of
 * Asset; the values are passed on as they are, with no range checked here.
 */
#include "game/definitions/small_settings.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

void NetworkSetting::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("networkAddress", networkAddress);
    fields.Add("networkPort", networkPort);
    fields.Add("maxConnections", maxConnections);
}

void NewCharacterSetting::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("characterLevel", characterLevel);
    fields.Add("statPoints", statPoints);
    fields.Add("skillPoints", skillPoints);
    fields.Add("startGold", startGold);
    fields.Add("startCash", startCash);
    fields.Add("startItems", startItems);
}

} // namespace Fenwyr
