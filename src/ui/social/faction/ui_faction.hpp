#pragma once

#include "ui/framework/selection/ui_selection_manager.hpp"

namespace Fenwyr {

class Faction;

/// One faction of the game: its title, description and icon.
class UIFaction final : public UISelectionEntry<Faction*> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    ImageRef imageIcon;

    void Describe(Engine::Fields& fields) override;

    /// None for an unknown id, 0 included.
    void SetDataByDataId(int dataId);

private:
    void UpdateData() override;
    void OnDestroy() override;
};

using UIFactionEvent = Engine::Event<UIFaction&>;
using UIFactionSelectionManager = UISelectionManager<Faction*, UIFaction>;

} // namespace Fenwyr
