/*
 * Lets the first enhancer socketed in an item decide which ornaments its piece shows. The shared
 * base listens to the equipment entity on the same node, finds the enhancer and hands it to
 * ShowEnhancer, with null for none. One subclass rebuilds ornaments from templates, the other
 * switches nodes that already exist. Both choose through ObjectsFor and fall back on their
 * defaults, and both clear the former look first, so repeated calls do not add up.
 */
#include "models/equipment/socket_enhancer_looks.hpp"

#include "core/scene_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/instantiate.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "models/equipment/base_equipment_entity.hpp"

namespace Fenwyr {
namespace {

/// The objects that the setting of this enhancer names, or none when no setting names it with objects.
template <typename Setting, typename Objects>
const Objects* ObjectsFor(const BaseItem* enhancer, const std::vector<Setting>& settings, Objects Setting::* objects) {
    // Items are compared by data id, not by address. A matching setting without objects is passed
    // over, so a later one for the same enhancer can still count. A null enhancer matches nothing,
    // which leads the caller to its defaults.
    for (const Setting& setting : settings) {
        const BaseItem* item = setting.socketEnhancerItem;
        if (enhancer && item && item->DataId() == enhancer->DataId() && !(setting.*objects).empty()) {
            return &(setting.*objects);
        }
    }
    return nullptr;
}

} // namespace

void SocketEnhancerLook::OnCreate() {
    auto* entity = FindComponent<BaseEquipmentEntity>();
    if (!entity) {
        Engine::Log::Error("SocketEnhancerLook", "{} has no equipment entity.", GetNode().Path());
        return;
    }
    // Subscribed before the catch-up call below, which covers an item that was set before this
    // component existed.
    entity->onItemChanged.Add(this, &SocketEnhancerLook::OnItemChanged);
    // A hidden preview is dressed before its pieces are created.
    if (entity->CharacterModel()) {
        OnItemChanged(entity->Item());
    }
}

void SocketEnhancerLook::OnItemChanged(const CharacterItem& item) {
    // Socket order decides: with a plain gem, enhancer A and enhancer B in that order, A is shown
    // and B is ignored.
    for (const int dataId : item.sockets) {
        if (const BaseItem* socketed = GameInstance::Items.ValueOr(dataId); IsSocketEnhancer(socketed)) {
            ShowEnhancer(socketed);
            return;
        }
    }
    // Needed when an enhancer is taken out, or its ornaments would stay on the piece.
    ShowEnhancer(nullptr);
}

void InstantiateObjectsByEquipmentEntitySockets::ObjectSetting::Describe(Engine::Fields& fields) {
    fields.Add("prefab", prefab);
    fields.Add("localPosition", localPosition);
    fields.Add("localEulerAngles", localEulerAngles);
    fields.Add("localScale", localScale);
}

void InstantiateObjectsByEquipmentEntitySockets::Setting::Describe(Engine::Fields& fields) {
    fields.Add("socketEnhancerItem", socketEnhancerItem);
    fields.Add("instantiatingObjects", instantiatingObjects);
}

void InstantiateObjectsByEquipmentEntitySockets::Describe(Engine::Fields& fields) {
    SocketEnhancerLook::Describe(fields);
    fields.Add("defaultInstantiatingObjects", defaultInstantiatingObjects);
    fields.Add("settingsBySocketEnhancerItem", settingsBySocketEnhancerItem);
    fields.Add("container", container);
}

void InstantiateObjectsByEquipmentEntitySockets::ShowEnhancer(const BaseItem* enhancer) {
    if (!container) {
        return;
    }
    // Done even when the same enhancer comes again, so the ornaments are made anew on each item
    // change.
    GenericUtils::RemoveChildren(container);
    const auto* chosen = ObjectsFor(enhancer, settingsBySocketEnhancerItem, &Setting::instantiatingObjects);
    for (const ObjectSetting& ornament : chosen ? *chosen : defaultInstantiatingObjects) {
        if (ornament.prefab) {
            // The pose is set once the ornament has its parent, so position, angles and scale are
            // relative to the container.
            Engine::Instantiate(*ornament.prefab, {.parent = container})
                .SetLocalPose(ornament.localPosition, Math::FromEuler(ornament.localEulerAngles), ornament.localScale);
        }
    }
}

void ToggleObjectsByEquipmentEntitySockets::Setting::Describe(Engine::Fields& fields) {
    fields.Add("socketEnhancerItem", socketEnhancerItem);
    fields.Add("togglingObjects", togglingObjects);
}

void ToggleObjectsByEquipmentEntitySockets::Describe(Engine::Fields& fields) {
    SocketEnhancerLook::Describe(fields);
    fields.Add("defaultTogglingObjects", defaultTogglingObjects);
    fields.Add("settingsBySocketEnhancerItem", settingsBySocketEnhancerItem);
}

void ToggleObjectsByEquipmentEntitySockets::ShowEnhancer(const BaseItem* enhancer) {
    // Everything goes dark before the choice is lit, since a node may stand in several lists. One
    // that is in both the defaults and the chosen setting would otherwise be switched off again.
    SetAllActive(defaultTogglingObjects, false);
    for (const Setting& setting : settingsBySocketEnhancerItem) {
        SetAllActive(setting.togglingObjects, false);
    }
    const auto* chosen = ObjectsFor(enhancer, settingsBySocketEnhancerItem, &Setting::togglingObjects);
    SetAllActive(chosen ? *chosen : defaultTogglingObjects, true);
}

} // namespace Fenwyr
