#pragma once

#include "gamedata/maps/game_spawn_area.hpp"

namespace Fenwyr {

class HarvestableEntity;

extern template class GameSpawnAreaOf<HarvestableEntity>;

/// Places resources on free ground; a place that is taken is not tried again.
class HarvestableSpawnArea : public GameSpawnAreaOf<HarvestableEntity> {
public:
    int GroundLayerMask() const override;

protected:
    HarvestableEntity* SpawnInternal(HarvestableEntity* prefab, const AddressablePrefab& addressablePrefab,
                                     int level) override;
};

} // namespace Fenwyr
