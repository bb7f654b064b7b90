/*
 * Decides field by field what goes into the JSON of definitions and of the social setting. The
 * first resolver judges a field by its type, looking through lists to their elements, while the
 * second goes by the field's name alone.
 */
#include "game/definitions/contract_resolvers.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/scene/node.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/presentation/audio_clip_with_volume_settings.hpp"
#include "gamedata/presentation/equipment_model.hpp"

namespace Fenwyr {
namespace {

// Node is compared directly, so it counts whether or not it is registered; other classes count
// only when registered as components.
bool IsSceneClass(const std::type_info& type) {
    const Engine::RegisteredType* registered = Engine::Types::Find(Engine::Types::NameOf(type));
    return type == typeid(Engine::Node) || (registered && registered->isComponent);
}

bool IsPresentation(const Engine::FieldType& type) {
    using Engine::FieldKind;
    switch (type.kind) {
    case FieldKind::Colour:
    case FieldKind::Reference:
    case FieldKind::Resource:
        return true;
    case FieldKind::Pointer:
        return IsSceneClass(*type.type);
    // A list of Node pointers goes from List to Pointer to IsSceneClass, so the whole list is left
    // out.
    case FieldKind::List:
        return IsPresentation(*type.element);
    // Other records are kept whole, since their members are not looked at here.
    case FieldKind::Record:
        return *type.type == typeid(EquipmentModel) || *type.type == typeid(AudioClipWithVolumeSettings) ||
               *type.type == typeid(WeaponType::PlayableCharacterModelSettingsData);
    default:
        return false;
    }
}

} // namespace

bool GameDataContractResolver::ShouldSerialize(const Engine::Field& field) {
    return !IsPresentation(*field.type);
}

bool SocialSystemSettingContractResolver::ShouldSerialize(const Engine::Field& field) {
    // These must match the names given in SocialSystemSetting::Describe, or the field is written
    // after all.
    constexpr std::string_view kUnread[] = {"maxGuildExp", "maxGuildYang", "maxGuildStone", "maxGuildWood",
                                            "guildExpTree"};
    return std::ranges::find(kUnread, field.name) == std::end(kUnread);
}

} // namespace Fenwyr
