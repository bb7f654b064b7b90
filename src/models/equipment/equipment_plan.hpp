#pragma once

#include "engine/base/ordered_map.hpp"
#include "gamedata/presentation/equipment_model.hpp"
#include "models/equipment/equipment_container.hpp"
#include "records/character/character_item.hpp"

#include <optional>
#include <span>

namespace Fenwyr {

/// All that a character wears and carries visibly.
struct CharacterOutfit {
    std::vector<CharacterItem> equipItems;
    std::vector<EquipWeapons> selectableWeaponSets;
    std::uint8_t equipWeaponSet = 0;
    bool isWeaponsSheathed = false;

    /// Empty while sheathed, and for a set past the end of the list.
    EquipWeapons WeaponsInHand() const;
};

/// The models that ask for a socket in one rebuild of a character's equipment, and which of them get it.
class EquipmentPlan {
public:
    /// One model of one item, with its run-time fields filled in.
    struct Claim {
        EquipmentModel model;
        /// The socket, or for a sheath model a key of its own within that socket.
        std::string key;
        Engine::Ref<Engine::Node> meshPrefab;
    };

    using Claims = Engine::OrderedMap<std::string, Claim>;

    /// Enters the models of one item. `sheathedWeaponSet` marks them as the sheath models of that set.
    void SetupEquippingModels(std::span<const EquipmentModel> equipmentModels, const std::string& equipPosition,
                              const CharacterItem& item, const EquipmentModelDelegate& onInstantiated = {},
                              std::optional<int> sheathedWeaponSet = {});
    /// Enters the armour, then the hands, then the sheaths.
    void AddOutfit(const CharacterOutfit& outfit);

    /// Loads the templates and gives the winner of each key. A higher priority wins, and at the same equip position so
    /// does a higher item level; otherwise the earlier claim stays.
    static Engine::Task<Claims> Resolve(EquipmentPlan plan);

private:
    void AddSheaths(const EquipWeapons& weapons, int weaponSet);

    std::vector<Claim> _claims;
};

} // namespace Fenwyr
