#pragma once

#include "entities/base/base_game_entity.hpp"

#include <algorithm>
#include <vector>

namespace Fenwyr {

/// Who stands in an area, in the order of entering: one `T` for each entity, which is the entity or its hit box.
template <typename T>
class AreaOccupants {
public:
    void Enter(T& occupant) {
        const BaseGameEntity* entity = occupant.Entity();
        DropGone();
        if (entity && std::ranges::count(_entries, entity, &Entry::entity) == 0) {
            _entries.push_back({entity, entity->Life(), occupant});
        }
    }

    void Leave(const BaseGameEntity* entity) {
        std::erase_if(_entries, [entity](const Entry& entry) { return entry.entity == entity; });
    }

    void Clear() { _entries.clear(); }

    /// A copy, so that they may come and go while it is walked.
    std::vector<T*> Present() {
        DropGone();
        std::vector<T*> present;
        present.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            present.push_back(entry.occupant);
        }
        return present;
    }

private:
    struct Entry {
        /// Only compared, never followed.
        const BaseGameEntity* entity;
        Engine::LifeToken life;
        Engine::Ref<T> occupant;
    };

    /// An entity that is despawned raises no exit, and begins its next life elsewhere.
    void DropGone() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.occupant || !entry.life.IsAlive(); });
    }

    std::vector<Entry> _entries;
};

} // namespace Fenwyr
