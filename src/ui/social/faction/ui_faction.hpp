#pragma once

#include "engine/base/objects/event.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

namespace Fenwyr {

class Faction;
class UIFaction;

using FactionEvent = Engine::Event<Faction*>;

/// One faction's title, description and icon.
class UIFaction final : public UISelectionEntry<Faction*>, public UIGameDataElements {
public:
    void Describe(Engine::Fields& fields) override;

    /// An id that the game does not know, 0 included, shows no faction.
    void SetDataByDataId(int dataId);

protected:
    void OnDestroy() override;

private:
    void UpdateData() override;
};

using UIFactionSelectionManager = UISelectionManager<Faction*, UIFaction>;

} // namespace Fenwyr
