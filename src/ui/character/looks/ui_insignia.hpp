#pragma once

#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

namespace Fenwyr {

class PlayerFrame;
class PlayerIcon;
class PlayerTitle;

/// Shows one of the icons, frames or titles that players choose from. Without data it shows the game's first.
template <typename T>
class UIInsignia : public UISelectionEntry<T*>, public UIGameDataElements {
public:
    NodeList lockedObjects;
    NodeList unlockedObjects;
    /// Authored as `IsLocked`; `SetIsLocked` does not set it.
    bool isLocked = false;

    void Describe(Engine::Fields& fields) override;
    /// An unknown id gives the game's first.
    void SetDataByDataId(int dataId);
    void SetIsLocked(bool locked) const;

private:
    void OnEnable() override;
    void UpdateData() override;
};

extern template class UIInsignia<PlayerIcon>;
extern template class UIInsignia<PlayerFrame>;
extern template class UIInsignia<PlayerTitle>;

/// A player's portrait.
class UIPlayerIcon final : public UIInsignia<PlayerIcon> {};
/// The frame around a portrait.
class UIPlayerFrame final : public UIInsignia<PlayerFrame> {};
/// A player's title.
class UIPlayerTitle final : public UIInsignia<PlayerTitle> {};

using UIPlayerIconSelectionManager = UISelectionManager<PlayerIcon*, UIPlayerIcon>;
using UIPlayerFrameSelectionManager = UISelectionManager<PlayerFrame*, UIPlayerFrame>;
using UIPlayerTitleSelectionManager = UISelectionManager<PlayerTitle*, UIPlayerTitle>;

} // namespace Fenwyr
