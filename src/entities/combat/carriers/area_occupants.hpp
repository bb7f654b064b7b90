#pragma once

#include "entities/base/base_game_entity.hpp"

#include <algorithm>
#include <vector>

namespace Fenwyr {

/// Who stands in an area, in the order of entering, one entry for each entity. An entity's occupants are the entity
/// itself or its hit boxes; it stays in the area until the last of them that entered has left, and is represented by
/// the first of them that is still inside.
template <typename T>
class AreaOccupants {
public:
    void Enter(T& occupant) {
        const BaseGameEntity* entity = occupant.Entity();
        DropGone();
        if (!entity) {
            return;
        }
        const auto found = std::ranges::find(_entries, entity, &Entry::entity);
        if (found == _entries.end()) {
            _entries.push_back({entity, entity->Life(), {occupant}});
        } else if (std::ranges::count(found->inside, &occupant, &Engine::Ref<T>::Get) == 0) {
            found->inside.emplace_back(occupant);
        }
    }

    /// Does nothing for one that is not inside.
    void Leave(T* occupant) {
        for (Entry& entry : _entries) {
            std::erase_if(entry.inside, [occupant](const Engine::Ref<T>& inside) { return inside.Get() == occupant; });
        }
        DropGone();
    }

    void Clear() { _entries.clear(); }

    /// A copy, so that they may come and go while it is walked.
    std::vector<T*> Present() {
        DropGone();
        std::vector<T*> present;
        present.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            present.push_back(entry.inside.front());
        }
        return present;
    }

private:
    struct Entry {
        /// Only compared, never followed.
        const BaseGameEntity* entity;
        Engine::LifeToken life;
        std::vector<Engine::Ref<T>> inside;
    };

    /// An entity that is despawned raises no exit, and begins its next life elsewhere.
    void DropGone() {
        for (Entry& entry : _entries) {
            std::erase_if(entry.inside, [](const Engine::Ref<T>& inside) { return !inside; });
        }
        std::erase_if(_entries, [](const Entry& entry) { return entry.inside.empty() || !entry.life.IsAlive(); });
    }

    std::vector<Entry> _entries;
};

} // namespace Fenwyr
