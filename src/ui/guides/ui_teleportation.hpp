#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class BaseMapInfo;

/// One map in the teleport panel's list.
class UITeleportItem final : public Engine::Component {
public:
    ButtonRef teleportButton;
    TextRef mapTitle;
    /// The panel leaves it to the layout.
    ImageRef mapIcon;

    void Describe(Engine::Fields& fields) override;
    /// The panel binds the button itself.
    void Teleport() {}

protected:
    void OnDestroy() override;
};

/// Lists the maps of one category by their level, and asks for a warp to the chosen one.
class UITeleportation final : public Engine::Component {
public:
    /// The details of the chosen map.
    NodeRef uiTeleportation;
    ButtonRef teleportButton;
    Engine::Ref<UITeleportItem> uiTeleportItem;
    NodeRef content;
    TextRef mapLevel;
    TextRef mapTitle;
    /// The panel leaves it to the layout.
    TextRef mapDescription;
    TextRef mapDuration;
    TextRef CPRange;
    ImageRef mapIcon;
    ImageRef ticketIcon;
    TextRef ticketTitle;
    /// Why no warp takes the player to the chosen map, such as a guest's, whom only the host leads to another map;
    /// hidden where one does.
    TextRef warpRefusal;
    std::string categoryTitle;
    std::string selectedMap;

    /// Lists the actions `SelectMap`, which takes a map's id, and `Teleport`.
    void Describe(Engine::Fields& fields) override;

    void SelectMap(const std::string& mapId);
    void Teleport();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Lists the maps of the category anew, and answers every map by its level.
    std::vector<const BaseMapInfo*> FillList();
    void AddEntry(const BaseMapInfo& map);
    /// Writes the list and the chosen map's details in the language now chosen.
    void RefreshTexts();
};

} // namespace Fenwyr
